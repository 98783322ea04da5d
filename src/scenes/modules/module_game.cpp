#include "scenes/modules/module_game.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/audio/audio.h"
#include "core/input_mgr.h"
#include "core/support/z_debug.h"
#include "gamedata/data_game.h"
#include "gamedata/game_data_error.h"
#include "interpreter/avg_sound.h"
#include "interpreter/save/operation_frame.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/wait_async_loading.h"
#include "presentation/design_area.h"
#include "scenes/message/window_message.h"
#include "scenes/modules/module_switch.h"

namespace avg {

namespace {

// What each entry of the game menu asks for, by UIGameMenu::Button.
constexpr std::array kMenuRequests{Constant::MENUID_SAVE,     Constant::MENUID_LOAD,
                                   Constant::MENUID_PLAYBACK, Constant::MENUID_AUTOPLAY,
                                   Constant::MENUID_SETTING,  Constant::MENUID_INVALID};

const AvgSystem& layouts() {
    return DataGame::Instance().system;
}

WindowMessage& window_message() {
    return SpritesetScreen::Instance().window_message();
}

}  // namespace

void ModuleGame::Update() {
    GameTemp::Instance().events_run_at_once = 0;
    GameTemp::Instance().slots_saved_at_once.clear();
    (this->*_update_proc)();
    // A load can start deep inside one of the custom screen's scripts, so the screen goes only once they have
    // returned. Whatever else the tick has asked for gives way to the load.
    if (GameTemp::Instance().is_loading()) {
        _win_custom_ui.reset();
        if (_system_buttons) _system_buttons->drop_press();
        _update_proc = &ModuleGame::update_loading;
    }
    if (_system_buttons) _system_buttons->show(!is_window_open());
}

void ModuleGame::Destroy() {
    GameTemp& temp = GameTemp::Instance();
    temp._loading_savedata = nullptr;
    temp.story_interpreter.reset();
    SpritesetScreen::Instance().dispose_other();
}

int ModuleGame::saved_custom_ui_id() const {
    if (_win_custom_ui) return _win_custom_ui->menu_id();
    const GameSystem& system = GameSystem::Instance();
    return system.IsInCustomUI() ? system.last_menu_id : SavedGame::kNoCustomScreen;
}

ShownMessage ModuleGame::saved_message() const {
    const Event* const shown = window_message().shown_message(_update_proc == &ModuleGame::update_window);
    // Saved before the story has shown again all that a load shows again, the rest counts too.
    const int shown_again = GameTemp::Instance().story_interpreter->messages_shown_again() +
                            _win_playback->messages_yet_shown_again();
    return {.shown = shown ? std::optional(shown->pos) : std::nullopt,
            .shown_again = shown_again,
            .is_cleared = window_message().is_cleared()};
}

void ModuleGame::_add_repaly(std::string text, std::string name) {
    _win_playback->add_replay(std::move(text), std::move(name));
}

void ModuleGame::save_slot(int slot, std::function<void()> on_done) {
    SpritesetScreen::screenshot(
        thumbnail_size(clamp_to_int), [slot, done = std::move(on_done)](const PicturePtr& thumbnail) {
            if (HasInstance()) {
                Instance()._windows->file_for_story().save_data(slot, thumbnail, /*isHide=*/true);
            }
            done();
        });
}

void ModuleGame::update_init() {
    const Story* const story = DataGame::Instance().getStoryFromId(layouts().start_story_id);
    if (!story) throw GameDataError(fmt::format("the start story, {}, is missing", layouts().start_story_id));

    SpritesetScreen& screen = SpritesetScreen::Instance();
    screen.init_others();
    GameTemp::Instance().story_interpreter = std::make_unique<GameStory>(*story);
    _win_gamemenu.emplace(layouts().ui_gamemenu);
    _win_playback.emplace(layouts().ui_replay);
    _windows.emplace();
    _system_buttons.emplace();
    return_to_story();
    if (GameTemp::Instance().is_loading()) start_update_loading();
    screen.screen_fade_in(20);
}

void ModuleGame::update_normal() {
    GameTemp& temp = GameTemp::Instance();
    // The story's menu request had the tick in which a system button took its press.
    if (_system_buttons->has_press() && serve_system_buttons()) return;
    claim_presses();
    // Both a floating button and the story can start a load.
    SpritesetScreen::Instance().update();
    if (temp.is_loading()) return;
    temp.story_interpreter->update();
    if (temp.is_loading()) return;

    if (hold_for_request(WaitAsyncLoading::serve_task_and_time() || temp.in_inst_req_as)) return;
    if (temp.story_interpreter->is_finish()) {
        return_to_title();
    } else if (temp.call_menu_id >= 0) {
        GameSystem::Instance().last_menu_id = Constant::MENUID_INVALID;
        if (can_open(temp.call_menu_id)) dispatch(temp.call_menu_id);
        temp.call_menu_id = GameTemp::kNoMenuRequest;
    } else {
        serve_system_buttons();
    }
}

void ModuleGame::update_inst_req() {
    _update_proc = std::exchange(_old_proc, nullptr);
    // No new press is seen in this tick: one that begins in it is new to the story, the custom screen or the
    // button that it began on in the next.
    InputMgr::Instance().repeat_new_press();
    // The request had the tick in which a system button took its press.
    if (_update_proc == &ModuleGame::update_normal && _system_buttons->has_press()) serve_system_buttons();
}

// A press on a system button or a floating button is that button's alone, though the buttons are served
// after the story, and a floating button under a system button gets none.
void ModuleGame::claim_presses() {
    _system_buttons->claim_press();
    SpritesetScreen::Instance().claim_presses();
}

// Answers whether the game menu has opened.
bool ModuleGame::serve_system_buttons() {
    if (!_system_buttons->update()) return false;
    open_gamemenu();
    return true;
}

void ModuleGame::update_gamemenu() {
    // What is pressed on a window, or before it, is none of the story's touch areas' once the window closes.
    InputMgr::Instance().forget_story_presses();
    _win_gamemenu->update();
    const std::optional<int> entry = _win_gamemenu->chosen();
    if (!entry || std::cmp_greater_equal(*entry, kMenuRequests.size())) return;

    AvgSound::se_click();
    const int menu_id = kMenuRequests[static_cast<std::size_t>(*entry)];
    if (!can_open(menu_id)) return;
    _win_gamemenu->close();
    if (*entry == UIGameMenu::kBack) {
        return_to_story();
    } else {
        dispatch(menu_id);
    }
}

void ModuleGame::update_window() {
    InputMgr::Instance().forget_story_presses();
    _window->update();
    WindowFile* const file = _windows->file();
    const WindowSetting* const setting = _windows->setting();
    if (_window == file && file->curr_load_savedata()) {
        file->close();
        event_loadfile(file->curr_load_savedata());
    } else if (setting && setting->is_totitle_clicked()) {
        AvgSound::se_click();
        return_to_title();
    } else if (!_window->visible()) {
        // The gallery's piece gives way to the story's own music, as it was asked for, or to silence.
        if (_window == _windows->bgm() && _windows->bgm()->has_played()) AvgSound::bgm_play_recorded();
        return_from_window();
    }
}

void ModuleGame::update_custom_ui() {
    GameTemp& temp = GameTemp::Instance();
    _win_custom_ui->update();
    if (temp.is_loading() || hold_for_request(WaitAsyncLoading::serve_task_and_time())) return;

    const int menu_id = temp.call_menu_id;
    if (menu_id == Constant::MENUID_INVALID) {
        close_custom_ui();
    } else if (menu_id == _win_custom_ui->menu_id()) {
        temp.call_menu_id = GameTemp::kNoMenuRequest;
        _win_custom_ui->reinit();
    } else if (menu_id >= 0) {
        if (can_open(menu_id)) {
            GameSystem::Instance().last_menu_id = _win_custom_ui->menu_id();
            _win_custom_ui.reset();
            dispatch(menu_id);
        }
        temp.call_menu_id = GameTemp::kNoMenuRequest;
    }
}

// A menu, a system window or a custom screen covers the story.
bool ModuleGame::is_window_open() const {
    return _win_custom_ui || _update_proc == &ModuleGame::update_gamemenu ||
           _update_proc == &ModuleGame::update_window;
}

// An interpreter's request takes the rest of its tick and the next, in which nothing else happens. What was
// new in the tick has been seen by all but the story's touch areas after the request, which see each press
// by themselves.
bool ModuleGame::hold_for_request(bool was_served) {
    if (!was_served) return false;
    _old_proc = std::exchange(_update_proc, &ModuleGame::update_inst_req);
    return true;
}

// False for a window that the game does not use. A request for one is ignored.
bool ModuleGame::can_open(int menu_id) {
    switch (menu_id) {
        case Constant::MENUID_CG: return _windows->cg() != nullptr;
        case Constant::MENUID_BGM: return _windows->bgm() != nullptr;
        case Constant::MENUID_SAVE:
        case Constant::MENUID_LOAD: return _windows->file() != nullptr;
        case Constant::MENUID_SETTING: return _windows->setting() != nullptr;
        default: return true;
    }
}

void ModuleGame::dispatch(int menu_id) {
    switch (menu_id) {
        case Constant::MENUID_GAMEMENU: open_gamemenu(); break;
        case Constant::MENUID_PLAYBACK: open_window(*_win_playback); break;
        case Constant::MENUID_CG: open_window(*_windows->cg()); break;
        case Constant::MENUID_BGM: open_window(*_windows->bgm()); break;
        case Constant::MENUID_SAVE: open_save_window(); break;
        case Constant::MENUID_LOAD:
            _windows->file()->set_type(/*save=*/false, nullptr);
            open_window(*_windows->file());
            break;
        case Constant::MENUID_SETTING: open_window(*_windows->setting()); break;
        case Constant::MENUID_EXITGAME: fade_to_module(ModuleList::EModuleInvalid); break;
        case Constant::MENUID_AUTOPLAY:
            GameSystem::Instance().auto_ = !GameSystem::Instance().auto_;
            return_to_story();
            break;
        default: open_custom_ui(menu_id); break;
    }
}

void ModuleGame::open_gamemenu() {
    if (layouts().menu_index != Constant::MENUID_GAMEMENU) {
        open_custom_ui(layouts().menu_index);
        return;
    }
    _win_gamemenu->open();
    _update_proc = &ModuleGame::update_gamemenu;
}

void ModuleGame::open_window(SystemWindow& window) {
    window_message().hide();
    _window = &window;
    _window->open();
    _update_proc = &ModuleGame::update_window;
}

// The message window stays, so that the thumbnail shows it.
void ModuleGame::open_save_window() {
    if (!layouts().ui_savedata.show_screenshot) {
        show_save_window(nullptr);
        return;
    }
    _update_proc = &ModuleGame::wait_screenshot;
    SpritesetScreen::screenshot(thumbnail_size(round_to_int), [](PicturePtr thumbnail) {
        if (HasInstance()) Instance().show_save_window(std::move(thumbnail));
    });
}

void ModuleGame::show_save_window(PicturePtr thumbnail) {
    _windows->file()->set_type(/*save=*/true, std::move(thumbnail));
    _window = _windows->file();
    _window->open();
    _update_proc = &ModuleGame::update_window;
}

void ModuleGame::open_custom_ui(int menu_id) {
    const UICustomData* const definition = layouts().ui_custom_datas.Item(menu_id);
    if (!definition) {
        ZDebug::Log("无效指令：自定义UI编号不存在。");
        return_to_story();
        return;
    }
    // The story's presses are not the screen's, nor the screen's the story's once it closes.
    InputMgr::Instance().forget_story_presses();
    _win_custom_ui.emplace(menu_id, *definition);
    _update_proc = &ModuleGame::update_custom_ui;
}

void ModuleGame::close_custom_ui() {
    InputMgr::Instance().forget_story_presses();
    _win_custom_ui.reset();
    GameTemp::Instance().call_menu_id = GameTemp::kNoMenuRequest;
    return_to_story();
}

void ModuleGame::return_to_story() {
    GameSystem::Instance().last_menu_id = Constant::MENUID_INVALID;
    _update_proc = &ModuleGame::update_normal;
}

// To the custom screen that the window was opened from, if it was.
void ModuleGame::return_from_window() {
    const int last_menu_id = GameSystem::Instance().last_menu_id;
    window_message().show();
    return_to_story();
    if (last_menu_id != Constant::MENUID_INVALID) open_custom_ui(last_menu_id);
}

void ModuleGame::return_to_title() {
    Audio::bgs_fade(300);
    fade_to_module(ModuleList::title_or_start(layouts().skip_title));
}

}  // namespace avg
