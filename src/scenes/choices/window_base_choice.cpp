/*
 * Runs a choice from tick to tick until a button is clicked or the countdown runs out. Both ends
 * go through finish(), which stores the answer and removes the buttons and the bar, and their
 * absence is what marks the choice as finished.
 */
#include "scenes/choices/window_base_choice.h"

#include "core/input_mgr.h"
#include "core/modules/module_mgr.h"
#include "interpreter/avg_sound.h"
#include "presentation/design_area.h"
#include "presentation/z_order.h"

namespace avg {

void WindowBaseChoice::setup_timebar(int frames, const std::string& bar01, const std::string& bar02, int tx,
                                     int ty) {
    _time_bar.reset();
    if (frames < 1) return;
    ZoCache& cache = ModuleMgr::Cache();
    _curframe = _maxframe = frames;
    _time_bar.emplace(nullptr, or_blank(cache.other(bar01)), or_blank(cache.other(bar02)), frames, frames);
    _time_bar->set_position(point_at(tx, ty));
    _time_bar->set_z(ZOrder::kCountdown);
}

void WindowBaseChoice::update() {
    // A press while the options show is theirs, also beside them: the story's touch areas see it only in its
    // first tick.
    if (!IsFinish()) InputMgr::Instance().keep_press_to_this_tick();
    if (_time_bar) {
        // Counts before it tests: a countdown of 3 shows 2, then 1, and ends in the third update.
        // Time running out empties the button list, so a click in that same tick no longer counts.
        _time_bar->set_values(--_curframe, _maxframe);
        if (_curframe < 1) finish(std::nullopt);
    }
    if (SpriteButton* const button = update_first_hovered(_btn_list); button && button->take_click()) {
        AvgSound::se_click();
        finish(button->extra);
    }
}

SpriteButton& WindowBaseChoice::add_button(const ButtonImages& images, int value, Vec2 position, int z) {
    SpriteButton& button = _btn_list.emplace_front(images, HitTest::OpaquePixels);
    button.extra = value;
    button.enter_event = AvgSound::se_cursor;
    button.set_z(z);
    button.show_at(position);
    return button;
}

// Takes the answer by value, because clear() destroys the button that it was read from.
void WindowBaseChoice::finish(std::optional<int> choice_index) {
    _choice_index = choice_index;
    _btn_list.clear();
    _time_bar.reset();
}

}  // namespace avg
