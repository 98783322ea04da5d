#include <utility>

#include "core/audio/audio.h"
#include "core/modules/module_mgr.h"
#include "gamedata/data_game.h"
#include "interpreter/avg_sound.h"
#include "interpreter/cache_module_game.h"
#include "interpreter/save/operation_frame.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/message/window_message.h"
#include "scenes/modules/module_game.h"

namespace avg {

namespace {

// A box that was cleared still stands, and the choices keep above it.
void recall(const Event& message, bool is_cleared) {
    WindowMessage& window = SpritesetScreen::Instance().window_message();
    window.recall(message);
    if (is_cleared) window.clear_msg();
}

}  // namespace

// A load takes two ticks with a fade-out between them. The first queues the resources around the saved
// position, and the second restores the game.

bool ModuleGame::load_slot(int slot, bool isdelete) {
    auto savedata = OPerationFrame::Instance().loadable_game(slot);
    if (!savedata) return false;
    event_loadfile(std::move(savedata));
    if (isdelete) _windows->file_for_story().delete_savedata(slot);
    return true;
}

void ModuleGame::event_loadfile(std::shared_ptr<const SavedGame> savedata) {
    GameTemp::Instance()._loading_savedata = std::move(savedata);
    SpritesetScreen::Instance().screen_fade_out(20);
    start_update_loading();
}

void ModuleGame::start_update_loading() {
    // The innermost called story is the one that runs on, from the event that it fetches first.
    const StoryState& resumed = GameTemp::Instance()._loading_savedata->logic.back();
    GameManager::Instance().CacheGame().AddEventResourceCurrent({resumed.story_id, resumed.pos});
    _update_proc = &ModuleGame::update_loading;
}

void ModuleGame::update_loading() {
    GameTemp& temp = GameTemp::Instance();
    SpritesetScreen::Instance().screen_fade_in(20);
    process_loadgame(*std::exchange(temp._loading_savedata, nullptr));
    // A request of the game that was left must not open a menu in this one.
    temp.call_menu_id = GameTemp::kNoMenuRequest;

    _update_proc = &ModuleGame::update_normal;
    if (const GameSystem& system = GameSystem::Instance(); system.IsInCustomUI()) {
        open_custom_ui(system.last_menu_id);
    }
}

void ModuleGame::process_loadgame(const SavedGame& savedata) {
    GameSystem& system = GameSystem::Instance();
    GameStory& story = *GameTemp::Instance().story_interpreter;
    story.user_load(savedata.logic);
    SpritesetScreen::Instance().user_load(savedata.canvas);
    system.user_load(savedata);
    system.apply_volumes();
    // The game screen has no update during the fade-in, nor under a custom screen that the load reopens.
    SpritesetScreen::Instance().refresh_float_buttons();
    // With the variables that its text may show. One that the story shows again has yet to be typed, unless a
    // custom screen that the load reopens stands over it meanwhile.
    const ShownMessage box = savedata.message.value_or(ShownMessage{});
    if (box.shown && (box.shown_again == 0 || system.IsInCustomUI())) {
        const Event* const message = DataGame::Instance().getEvent(*box.shown);
        if (message && message->code == Inst::SHOW_TEXT) recall(*message, box.is_cleared);
    }
    _win_playback->set_play_text(savedata.replay,
                                 savedata.message ? std::optional(box.shown_again) : std::nullopt);

    // A line that was still speaking belongs to the game that was left.
    Audio::voice_stop();
    Audio::bgm_stop();
    // The reader's volume is in the channel's factor already.
    if (!savedata.bgm.empty()) {
        AvgSound::bgm_play(savedata.bgm, ModuleMgr::Cache().load_sound(savedata.bgm), 100);
    }
}

}  // namespace avg
