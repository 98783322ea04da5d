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

WindowSetting::Slider::Slider(WindowSetting& window, const UIOption& layout, int GameSystem::*setting,
                              std::string_view key)
    : volume(setting),
      bar(window.viewport(), or_blank(ModuleMgr::Cache().ui(layout.bar_none.name)),
          or_blank(ModuleMgr::Cache().ui(layout.bar_move.name)), GameSystem::Instance().*setting,
          [&window, setting, key](int value) { window.volume_change(setting, key, value); }) {}

WindowSetting::WindowSetting(const UIOption& layout)
    : SystemWindow(layout.back_image),
      _btn_close(layout.btn_close, HitTest::OpaquePixels, viewport()),
      _btn_totitle(layout.btn_totitle, HitTest::OpaquePixels, viewport()) {
    // The window's mode is the desktop's business; these two only click.
    add_checkbox(_cb_winmode, layout.btn_fullscreen);
    add_checkbox(_cb_winmode, layout.btn_windowmode);
    _cb_winmode.check_index(1, /*fire_event=*/false);

    add_checkbox(_cb_autorun, layout.btn_auto_on, [] { GameSystem::Instance().auto_ = true; });
    add_checkbox(_cb_autorun, layout.btn_auto_off, [] { GameSystem::Instance().auto_ = false; });

    const auto add_slider = [&](int GameSystem::*volume, std::string_view key, int x, int y) {
        _sliders.emplace_back(*this, layout, volume, key).bar.set_position(point_at(x, y));
    };
    if (layout.show_bgm)
        add_slider(&GameSystem::bgm_volume, Ex::KEY_ZOBGMVOLUME, layout.tb_bgm_x, layout.tb_bgm_y);
    if (layout.show_se)
        add_slider(&GameSystem::se_volume, Ex::KEY_ZOSEVOLUME, layout.tb_se_x, layout.tb_se_y);
    if (layout.show_voice) {
        add_slider(&GameSystem::voice_volume, Ex::KEY_ZOVOICEVOLUME, layout.tb_voice_x, layout.tb_voice_y);
    }
}

WindowSetting::~WindowSetting() {
    InputMgr::Instance().set_gesture_enable(true);
}

void WindowSetting::open() {
    const GameSystem& system = GameSystem::Instance();
    _cb_autorun.check_index(system.auto_ ? 0 : 1, /*fire_event=*/false);
    for (Slider& slider : _sliders) slider.bar.set_val(system.*slider.volume);
    InputMgr::Instance().set_gesture_enable(false);
    SystemWindow::open();
}

void WindowSetting::update() {
    _btn_close.update();
    for (Slider& slider : _sliders) slider.bar.update();
    _btn_totitle.update();
    _cb_winmode.update();
    _cb_autorun.update();

    // One write for a whole drag.
    if (!InputMgr::Instance().is_press() && std::exchange(_volumes_changed, false)) {
        Platform::Instance().preferences().save();
    }
    if (_btn_close.is_clicked()) cancel();
}

void WindowSetting::close() {
    InputMgr::Instance().set_gesture_enable(true);
    SystemWindow::close();
}

void WindowSetting::add_checkbox(SpriteGroupBox& group, const UIButton& layout,
                                 std::function<void()> on_check) {
    // A layout's first picture is the checked one.
    const auto [checked, unchecked] = ButtonImages::of(layout);
    SpriteCheckBox& box = group.add_checkbox({unchecked, checked}, viewport());
    box.set_position(point_at(layout.x, layout.y));
    box.set_visible(true);
    box.enter_event = AvgSound::se_cursor;
    box.check_event = [action = std::move(on_check)](bool is_checked) {
        if (!is_checked) return;
        AvgSound::se_click();
        if (action) action();
    };
}

void WindowSetting::volume_change(int GameSystem::*volume, std::string_view key, int value) {
    GameSystem& system = GameSystem::Instance();
    system.*volume = value;
    system.apply_volumes();
    Platform::Instance().preferences().set_int(key, value);
    _volumes_changed = true;
}

}  // namespace avg
