#pragma once

#include <optional>

#include "scenes/galleries/window_bgm.h"
#include "scenes/galleries/window_cg.h"
#include "scenes/windows/window_file.h"
#include "scenes/windows/window_setting.h"

namespace avg {

// The windows that both the title and the game can open, as far as the game uses them. A story is read late
// and may turn out to use another, which is then built on its first request.
class SystemWindows {
public:
    SystemWindows();

    // Null for a window that the game does not use.
    WindowFile* file();
    WindowSetting* setting();
    WindowCG* cg();
    WindowBGM* bgm();

    // For a story's save command, which works without a save screen.
    WindowFile& file_for_story();

private:
    std::optional<WindowFile> _win_file;
    std::optional<WindowSetting> _win_setting;
    std::optional<WindowCG> _win_cg;
    std::optional<WindowBGM> _win_bgm;
};

}  // namespace avg
