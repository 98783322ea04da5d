#pragma once

#include <optional>

#include "core/modules/module_base.h"
#include "presentation/z_sprite.h"
#include "scenes/modules/system_windows.h"
#include "scenes/windows/parts/layout_buttons.h"

namespace avg {

// The logo, if the game has one, and then the title screen with the windows that it opens.
class ModuleTitle final : public ModuleBase {
public:
    ModuleTitle();

    void Init() override;
    void Update() override { (this->*_update_proc)(); }

private:
    // Modules do not run while the screen fades, so a step that starts a fade is followed when it ends.
    void update_waiting_for_show_logo();
    void update_start_logo();
    void update_screen_fadein();
    void update_logo_wait();
    void update_screen_fadeout();
    void update_delay();
    void update_start_normal();

    void update_normal();
    void update_window();

    static void onCmdNewGame();
    static void onCmdExit();
    void open_window(SystemWindow* window);

    const UITitle& _db_ui_title;
    void (ModuleTitle::*_update_proc)() = nullptr;
    int _wait_count = 0;
    std::optional<ZSprite> _sp_logo;
    std::optional<ZSprite> _sp_bg;
    std::optional<LayoutButtons> _buttons;
    std::optional<SystemWindows> _windows;
    SystemWindow* _window = nullptr;  // the one that was opened last
};

}  // namespace avg
