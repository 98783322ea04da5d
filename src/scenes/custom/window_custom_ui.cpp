/*
 * Runs one screen whose controls and scripts come from its definition. The constructor runs the
 * preload events at once, while the controls wait for the first update. Each later update advances
 * at most one script, then refreshes what the controls show, and listens to the buttons only when
 * neither the loaded events nor a button's events are in progress.
 */
#include "scenes/custom/window_custom_ui.h"

#include <algorithm>
#include <utility>

#include "interpreter/avg_sound.h"
#include "interpreter/state/game_temp.h"
#include "presentation/widgets/sprite_button.h"
#include "presentation/z_order.h"

namespace avg {

WindowCustomUI::WindowCustomUI(int id, const UICustomData& definition)
    : _self_menu_id(id), _db_ui(definition) {
    start_scripts();
}

void WindowCustomUI::reinit() {
    _second_init = true;
    start_scripts();
}

void WindowCustomUI::start_scripts() {
    // Drops a button's script that was still under way, as the loaded events now start over.
    _button_interpreter.reset();
    _loaded_interpreter.emplace(_db_ui.loaded_events);
    GameStory::run_at_once(_db_ui.preload_events);
}

void WindowCustomUI::update() {
    // check_bindings sets this flag in one update, and the next one does nothing but rebind, so
    // scripts and buttons stand still for that tick.
    if (std::exchange(_ready_binding_res, false)) {
        rebind();
        return;
    }
    if (!std::exchange(_loaded, true)) build_controls();
    if (_second_init) check_bindings();

    update_scripts();
    if (GameTemp::Instance().is_loading()) return;
    check_bindings();
    if (_loaded_interpreter->is_finish() && !_button_interpreter) update_buttons();
}

void WindowCustomUI::build_controls() {
    for (int index = 0; const UISystemControl& ctrl : _db_ui.controls) {
        if (auto control = CustomControl::make(ctrl, ZOrder::in_row(ZOrder::kCustomScreen, index))) {
            if (SpriteButton* const button = control->button()) {
                button->extra = index;
                _ctrl_buttons.emplace_front(*button);
            }
            _controls.push_back(std::move(control));
        }
        // Counted even when no control was made, so that a button's extra still finds its own
        // definition in update_buttons.
        ++index;
    }
    rebind();
}

void WindowCustomUI::check_bindings() {
    if (std::ranges::any_of(_controls, &CustomControl::needs_resources)) {
        _ready_binding_res = true;
    } else {
        rebind();
    }
}

void WindowCustomUI::rebind() {
    for (const auto& control : _controls) control->rebind();
}

void WindowCustomUI::update_scripts() {
    if (!_loaded_interpreter->is_finish()) {
        _loaded_interpreter->update();
    } else if (_button_interpreter && !_button_interpreter->is_finish()) {
        _button_interpreter->update();
    } else {
        // A button's script that has finished is emptied one update later, and the buttons listen
        // again from that same update on.
        _button_interpreter.reset();
    }
}

void WindowCustomUI::update_buttons() {
    SpriteButton* const button = update_first_hovered(_ctrl_buttons);
    if (!button || !button->take_click()) return;
    AvgSound::se_click();
    _button_interpreter.emplace(_db_ui.controls.Item(button->extra)->click_events);
}

}  // namespace avg
