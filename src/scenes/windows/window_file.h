#pragma once

#include <memory>

#include "interpreter/save/saved_game.h"
#include "scenes/windows/parts/scrolling_grid.h"
#include "scenes/windows/system_window.h"

namespace avg {

// The save and load screen. A story's save command uses it too, without showing it.
class WindowFile final : public SystemWindow {
public:
    explicit WindowFile(const UISaveData& layout);

    // Whether a tap on a slot saves, with that thumbnail if there is one, or loads. It loads at first.
    void set_type(bool save, PicturePtr thumbnail);
    void open() override;
    void update() override;

    // The game that was picked for loading since the window was opened. Loading it is up to the module.
    const std::shared_ptr<const SavedGame>& curr_load_savedata() const { return _curr_load_savedata; }

    // Saves the running game into any slot from 0 up, also one without a button. A failure is logged, and
    // leaves the slot as it was.
    bool save_data(int index, const PicturePtr& thumbnail, bool isHide);
    // Shows the slot as empty until the window is next opened. Its files stay.
    void delete_savedata(int index) { refresh_save_button(index, nullptr); }

private:
    void refresh_all_save();
    void refresh_save_button(int index, const SaveHeader* header);
    bool load_data(int index);

    const UISaveData& _ui_savedata;
    SimpleButton _btn_close;
    ScrollingGrid _grid;
    bool _save = false;
    PicturePtr _screen_shot;
    std::shared_ptr<const SavedGame> _curr_load_savedata;
    int _saved_number = 0;
    int _last_saved_index = -1;
};

}  // namespace avg
