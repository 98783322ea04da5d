/*
 * Lets the player change automatic reading and the volumes, each of which takes effect at once in
 * GameSystem. open() first brings the controls in line with the current state, since it may have
 * changed elsewhere. Volume changes also go to the preferences, which update() saves once the
 * pointer is let go. Gestures are off from open() until close() or the destructor.
 */
#include "scenes/windows/window_setting.h"

#include <utility>

#include "core/config/ex.h"
#include "core/input_mgr.h"
#include "core/modules/module_mgr.h"
#include "interpreter/avg_sound.h"
#include "interpreter/state/game_system.h"
#include "platform/platform.h"
#include "presentation/design_area.h"

namespace avg {

WindowSetting::Pair::Pair(const Viewport* viewport, const UIButton& first, const UIButton& second,
                          const std::function<void(bool is_first)>& on_choice) {
    for (const bool is_first : {true, false}) {
        const UIButton& layout = is_first ? first : second;
        // A layout's first picture is the checked one.
        const auto [checked, unchecked] = ButtonImages::of(layout);
        // The layout lists the checked picture first, while the box takes the unchecked one first,
        // so they are swapped here.
        SpriteCheckBox& box = boxes.add_checkbox({unchecked, checked}, viewport);
        box.set_position(point_at(layout.x, layout.y));
        box.set_visible(true);
        box.enter_event = AvgSound::se_cursor;
        // Copies `on_choice`, which is a reference to the caller's argument and would be gone when
        // a box is clicked later.
        box.check_event = [on_choice, is_first](bool is_checked) {
            // A choice also unchecks the other box; only the box that becomes checked may act.
            if (!is_checked) return;
            AvgSound::se_click();
            on_choice(is_first);
        };
    }
    // Starts on the second box without the event, so building the window neither clicks nor
    // changes a setting.
    boxes.check_index(1, /*fire_event=*/false);
}

// The bar's callback keeps a reference to the window, so the window has to stay at its address for
// as long as the slider exists.
WindowSetting::Slider::Slider(WindowSetting& window, const UIOption& layout, int GameSystem::*setting,
                              std::string_view key)
    : volume(setting),
      bar(window.viewport(), or_blank(ModuleMgr::Cache().ui(layout.bar_none.name)),
          or_blank(ModuleMgr::Cache().ui(layout.bar_move.name)), GameSystem::Instance().*setting,
          [&window, setting, key](int value) { window.volume_change(setting, key, value); }) {}

WindowSetting::WindowSetting(const UIOption& layout)
    : SystemWindow(layout.back_image),
      // The window's mode is the desktop's business; these two only click.
      _cb_winmode(viewport(), layout.btn_fullscreen, layout.btn_windowmode, [](bool) {}),
      _cb_autorun(viewport(), layout.btn_auto_on, layout.btn_auto_off,
                  [](bool on) { GameSystem::Instance().auto_ = on; }),
      _btn_close(layout.btn_close, HitTest::OpaquePixels, viewport()),
      _sliders(make_sliders(layout)),
      _btn_totitle(layout.btn_totitle, HitTest::OpaquePixels, viewport()) {}

// The window may be destroyed while open, without close(), and gestures would then stay off for
// the whole game.
WindowSetting::~WindowSetting() {
    InputMgr::Instance().set_gesture_enable(true);
}

void WindowSetting::open() {
    // Box 0 is on and box 1 is off. Firing the event would play the click sound on each opening.
    _cb_autorun.boxes.check_index(GameSystem::Instance().auto_ ? 0 : 1, /*fire_event=*/false);
    refresh_track_bar();
    InputMgr::Instance().set_gesture_enable(false);
    SystemWindow::open();
}

void WindowSetting::update() {
    _btn_close.update();
    for (Slider& slider : _sliders) slider.bar.update();
    _btn_totitle.update();
    _cb_winmode.boxes.update();
    _cb_autorun.boxes.update();

    // One write for a whole drag.
    if (!InputMgr::Instance().is_held() && std::exchange(_volumes_changed, false)) {
        Platform::Instance().preferences().save();
    }
    if (_btn_close.take_click()) cancel();
    // Set anew on each update, so a click on this button is reported for one update only.
    _is_totitle_clicked = _btn_totitle.take_click();
}

void WindowSetting::close() {
    InputMgr::Instance().set_gesture_enable(true);
    SystemWindow::close();
}

// A slider that the layout hides is not made at all, and its volume keeps its value. The deque
// builds each slider in place and does not move it when the next is added.
std::deque<WindowSetting::Slider> WindowSetting::make_sliders(const UIOption& layout) {
    std::deque<Slider> sliders;
    const auto add = [&](int GameSystem::*volume, std::string_view key, int x, int y) {
        sliders.emplace_back(*this, layout, volume, key).bar.set_position(point_at(x, y));
    };
    if (layout.show_bgm) add(&GameSystem::bgm_volume, Ex::KEY_ZOBGMVOLUME, layout.tb_bgm_x, layout.tb_bgm_y);
    if (layout.show_se) add(&GameSystem::se_volume, Ex::KEY_ZOSEVOLUME, layout.tb_se_x, layout.tb_se_y);
    if (layout.show_voice) {
        add(&GameSystem::voice_volume, Ex::KEY_ZOVOICEVOLUME, layout.tb_voice_x, layout.tb_voice_y);
    }
    return sliders;
}

// Each slider remembers which GameSystem member it stands for, so one loop serves whichever
// sliders exist.
void WindowSetting::refresh_track_bar() {
    for (Slider& slider : _sliders) slider.bar.set_val(GameSystem::Instance().*slider.volume);
}

// Runs for each step of a drag, so the new volume is heard at once; the flag leaves the saving to
// update().
void WindowSetting::volume_change(int GameSystem::*volume, std::string_view key, int value) {
    GameSystem& system = GameSystem::Instance();
    system.*volume = value;
    system.apply_volumes();
    Platform::Instance().preferences().set_int(key, value);
    _volumes_changed = true;
}

}  // namespace avg
