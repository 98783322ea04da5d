#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/module_base.h"
#include "platform/support/singleton.h"
#include "scenes/custom/window_custom_ui.h"
#include "scenes/modules/system_buttons.h"
#include "scenes/modules/system_windows.h"
#include "scenes/windows/window_game_menu.h"
#include "scenes/windows/window_playback.h"

namespace avg {

// Runs one game. Each tick belongs to one procedure: to the story, to a window or to a custom screen.
// Whatever else there is stands still meanwhile.
class ModuleGame final : public ModuleBase, public Singleton<ModuleGame> {
public:
    void Init() override { _update_proc = &ModuleGame::update_init; }
    void Update() override;
    void Destroy() override;

    // The open custom screen's menu id, or SavedGame::kNoCustomScreen.
    int custom_ui_id() const {
        return _win_custom_ui ? _win_custom_ui->menu_id() : SavedGame::kNoCustomScreen;
    }
    // The custom screen that a save reopens: the open one, or the one that the open window returns to.
    int saved_custom_ui_id() const;
    // The message box that a save records: as the reader sees it once the open system window closes.
    ShownMessage saved_message() const;
    // Notes a message for the replay list of saves.
    void _add_repaly(std::string text, std::string name);
    std::vector<std::string> _play_back() const { return _win_playback->play_text(); }

    // A story's save command. The slot is written at the end of the frame, when its thumbnail can be taken,
    // and `on_done` is called whether or not that succeeds.
    static void save_slot(int slot, std::function<void()> on_done);
    // A story's load command. Answers whether the load has started.
    bool load_slot(int slot, bool isdelete);

private:
    using Procedure = void (ModuleGame::*)();

    void update_init();
    void update_normal();
    void update_inst_req();
    void update_gamemenu();
    void update_window();
    void wait_screenshot() {}
    void update_custom_ui();

    void claim_presses();
    bool serve_system_buttons();
    bool is_window_open() const;
    bool hold_for_request(bool was_served);
    bool can_open(int menu_id);
    void dispatch(int menu_id);
    void open_gamemenu();
    void open_window(SystemWindow& window);
    void open_save_window();
    void show_save_window(PicturePtr thumbnail);
    void open_custom_ui(int menu_id);
    void close_custom_ui();
    void return_to_story();
    void return_from_window();
    static void return_to_title();

    // module_game_loading.cpp
    void event_loadfile(std::shared_ptr<const SavedGame> savedata);
    void start_update_loading();
    void update_loading();
    void process_loadgame(const SavedGame& savedata);

    Procedure _update_proc = nullptr;
    Procedure _old_proc = nullptr;  // the one that a request has interrupted

    std::optional<WindowGameMenu> _win_gamemenu;
    std::optional<WindowPlayback> _win_playback;
    std::optional<SystemWindows> _windows;
    std::optional<SystemButtons> _system_buttons;
    std::optional<WindowCustomUI> _win_custom_ui;
    SystemWindow* _window = nullptr;  // the one that was opened last
};

}  // namespace avg
