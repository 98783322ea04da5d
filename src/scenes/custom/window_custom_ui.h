#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "interpreter/game_story.h"
#include "scenes/custom/custom_control.h"

namespace avg {

// An open screen that the game defines itself: its controls, and the scripts that steer the game from it.
class WindowCustomUI {
public:
    // Runs the preload events. The controls appear with the first update.
    WindowCustomUI(int id, const UICustomData& definition);

    int menu_id() const { return _self_menu_id; }

    // Stops short once a script has started a load.
    void update();
    // Runs the preload events again, and the loaded events from their start. The controls stay.
    void reinit();

private:
    void start_scripts();
    void build_controls();
    void check_bindings();
    void rebind();
    void update_scripts();
    void update_buttons();

    int _self_menu_id;
    const UICustomData& _db_ui;
    std::optional<GameStory> _loaded_interpreter;
    std::optional<GameStory> _button_interpreter;
    std::vector<std::unique_ptr<CustomControl>> _controls;
    // The latest first, as it wins where buttons overlap. Each one's value is the index of its definition.
    std::deque<std::reference_wrapper<SpriteButton>> _ctrl_buttons;
    bool _loaded = false;
    bool _second_init = false;
    bool _ready_binding_res = false;  // the next tick is spent on loading pictures
};

}  // namespace avg
