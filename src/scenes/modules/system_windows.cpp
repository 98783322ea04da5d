/*
 * Builds each shared window in place from its layout in the game's system data and hands out that
 * same object on later requests. The constructor runs each getter once, so the windows that the
 * game uses exist before any is asked for.
 */
#include "scenes/modules/system_windows.h"

#include "gamedata/data_game.h"

namespace avg {

namespace {

// The layout is read only while `window` is empty.
template <typename Window, typename Layout>
Window& built(std::optional<Window>& window, Layout AvgSystem::*layout) {
    return window ? *window : window.emplace(DataGame::Instance().system.*layout);
}

}  // namespace

SystemWindows::SystemWindows() {
    file();
    setting();
    cg();
    bgm();
}

WindowFile* SystemWindows::file() {
    return DataGame::Instance().has_ui_file ? &file_for_story() : nullptr;
}

WindowSetting* SystemWindows::setting() {
    return DataGame::Instance().has_ui_setting ? &built(_win_setting, &AvgSystem::ui_option) : nullptr;
}

WindowCG* SystemWindows::cg() {
    return DataGame::Instance().has_ui_cg ? &built(_win_cg, &AvgSystem::ui_cg) : nullptr;
}

WindowBGM* SystemWindows::bgm() {
    return DataGame::Instance().has_ui_bgm ? &built(_win_bgm, &AvgSystem::ui_bgm) : nullptr;
}

// Skips the check in file() but fills the same member, so both answer one window.
WindowFile& SystemWindows::file_for_story() {
    return built(_win_file, &AvgSystem::ui_savedata);
}

}  // namespace avg
