/*
 * Runs the title screen as a chain of steps: each tick calls the procedure that _update_proc
 * holds, and a step moves on by storing the next one. With a logo the chain fades it in, holds it,
 * fades it out and pauses; without one it starts at the title itself. From then on control
 * alternates between the buttons and the one window that they opened. Starting or loading a game
 * leaves through a fade to the game module, which finds a chosen save in GameTemp.
 */
#include "scenes/modules/module_title.h"

#include "core/audio/audio.h"
#include "gamedata/data_game.h"
#include "interpreter/avg_sound.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "scenes/modules/module_switch.h"

namespace avg {

namespace {

// A title without music stops whatever was playing before, so that it does not run on under the
// title.
void play_title_music(const ItemMusic& bgm) {
    const std::string& name = bgm.filename.name;
    if (name.empty()) {
        AvgSound::bgm_stop();
    } else {
        AvgSound::bgm_play(Folder::kBgm + name, ModuleMgr::Cache().bgm(name), bgm.volume);
    }
}

}  // namespace

ModuleTitle::ModuleTitle() : _db_ui_title(DataGame::Instance().system.ui_title) {}

void ModuleTitle::Init() {
    // Both the switch and an image name are needed, so a logo that is switched on without a
    // picture is skipped.
    const bool has_logo = _db_ui_title.show_logo && !_db_ui_title.logo_image.name.empty();
    _update_proc = has_logo ? &ModuleTitle::update_waiting_for_show_logo : &ModuleTitle::update_start_normal;
}

void ModuleTitle::update_waiting_for_show_logo() {
    _update_proc = &ModuleTitle::update_start_logo;
}

void ModuleTitle::update_start_logo() {
    _sp_logo.emplace(nullptr, ModuleMgr::Cache().ui(_db_ui_title.logo_image.name));
    _update_proc = &ModuleTitle::update_screen_fadein;
    SpritesetScreen::Instance().screen_fade_in(30);
}

void ModuleTitle::update_screen_fadein() {
    _wait_count = 60;
    _update_proc = &ModuleTitle::update_logo_wait;
}

void ModuleTitle::update_logo_wait() {
    // The count is tested before it drops: from 60, sixty ticks return here and the sixty-first
    // starts the fade-out.
    if (_wait_count-- > 0) return;
    _update_proc = &ModuleTitle::update_screen_fadeout;
    SpritesetScreen::Instance().screen_fade_out(30);
}

void ModuleTitle::update_screen_fadeout() {
    // The fade-out has ended by now, so the logo goes unseen.
    _sp_logo.reset();
    _wait_count = 20;
    _update_proc = &ModuleTitle::update_delay;
}

void ModuleTitle::update_delay() {
    if (_wait_count-- > 0) return;
    _update_proc = &ModuleTitle::update_start_normal;
}

void ModuleTitle::update_start_normal() {
    // Everything is built before the fade-in starts, and update_normal relies on the buttons and
    // windows being there.
    _sp_bg.emplace(nullptr, ModuleMgr::Cache().background(_db_ui_title.title_image.name));
    _buttons.emplace(_db_ui_title.ui_buttons, HitTest::OpaquePixels, nullptr);
    _windows.emplace();
    play_title_music(_db_ui_title.bgm);
    _update_proc = &ModuleTitle::update_normal;
    SpritesetScreen::Instance().screen_fade_in(20);
}

void ModuleTitle::update_normal() {
    switch (_buttons->update().value_or(-1)) {
        case UITitle::kNewGame: onCmdNewGame(); break;
        case UITitle::kContinue: open_window(_windows->file()); break;
        case UITitle::kPictureGallery: open_window(_windows->cg()); break;
        case UITitle::kMusicGallery: open_window(_windows->bgm()); break;
        case UITitle::kSettings: open_window(_windows->setting()); break;
        case UITitle::kExit: onCmdExit(); break;
        default: break;
    }
}

void ModuleTitle::update_window() {
    _window->update();
    // The comparison also guards against a null file, since open_window never stores a null
    // window.
    if (const WindowFile* const file = _windows->file(); _window == file && file->curr_load_savedata()) {
        GameTemp::Instance()._loading_savedata = file->curr_load_savedata();
        fade_to_module(ModuleList::EModuleGame);
    }
    // The title is already here, so the request just closes the window.
    if (WindowSetting* const setting = _windows->setting(); setting && setting->is_totitle_clicked()) {
        AvgSound::se_click();
        setting->close();
    }
    if (!_window->visible()) _update_proc = &ModuleTitle::update_normal;
}

void ModuleTitle::onCmdNewGame() {
    AvgSound::se_click();
    Audio::bgm_fade(2000);
    GameSystem::Instance().NewGameInit();
    fade_to_module(ModuleList::EModuleGame);
}

void ModuleTitle::onCmdExit() {
    AvgSound::se_click();
    fade_to_module(ModuleList::EModuleInvalid);
}

// A button for a window that the game does not have does nothing.
void ModuleTitle::open_window(SystemWindow* window) {
    if (!window) return;
    AvgSound::se_click();
    // The buttons get no update while a window is open, so a selection left on one would last
    // until it closes.
    _buttons->cancel_select();
    _window = window;
    _window->open();
    _update_proc = &ModuleTitle::update_window;
}

}  // namespace avg
