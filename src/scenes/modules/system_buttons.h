#pragma once

#include <array>

#include "presentation/viewport.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// The player's own three buttons at the right edge: the game menu, automatic reading and the script. They
// belong to the story, and each switch shows the state that it controls, whatever changed it.
class SystemButtons {
public:
    SystemButtons();

    // Takes a press that lands on one of them, before the story can see it. The press waits for update()
    // from then on, also where the story's request had its tick.
    void claim_press();
    // Whether one of them has taken a press that has yet to be served.
    bool has_press() const { return _pressed != nullptr; }
    // Serves the press that one of them took, on a switch at once, and answers whether the game menu was
    // asked for.
    [[nodiscard]] bool update();
    // Shows them only over the story. Called once a tick, after whatever may have changed a switch's state. A
    // press that they took and a window has covered since goes with them.
    void show(bool over_story);
    // The press of a game that has given way to a load, or to a window.
    void drop_press() { _pressed = nullptr; }

private:
    // In the order in which they take a press.
    std::array<SpriteButton*, 3> buttons() {
        return {&_btn_game_menu, &_btn_autoplay_menu, &_btn_language_menu};
    }

    Viewport _menu_viewport;
    SpriteButton _btn_game_menu;
    SpriteButton _btn_autoplay_menu;
    SpriteButton _btn_language_menu;
    SpriteButton* _pressed = nullptr;
};

}  // namespace avg
