#include <algorithm>

#include "core/input_mgr.h"
#include "gamedata/constant.h"
#include "interpreter/game_story.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/message/window_message.h"
#include "scenes/modules/module_game.h"

namespace avg {
namespace {

constexpr int kSave = 0;
constexpr int kLoad = 1;

}  // namespace

// The game module serves the request at the end of this tick, and holds the interpreter while the menu is
// open.
bool GameStory::inst_callmenu_start() {
    GameTemp::Instance().call_menu_id = _db_curr_event->flow().menu_id;
    return true;
}

bool GameStory::inst_backto_game_start() {
    GameTemp::Instance().call_menu_id = Constant::MENUID_INVALID;
    return true;
}

bool GameStory::inst_switch_floatbtn_start() {
    SpritesetScreen::Instance().show_float_buttons(_db_curr_event->argv.Item(0) == "1");
    return true;
}

bool GameStory::inst_auto_play_start() {
    GameSystem::Instance().auto_ = _db_curr_event->flow().switch_value;
    return false;
}

bool GameStory::inst_wait_start() {
    const FlowFields& wait = _db_curr_event->flow();
    if (wait.hide_msgbox) SpritesetScreen::Instance().window_message().hide();
    _wait_count = GameSystem::Instance().IsFastRunMode() ? std::min(wait.wait_frames, 1) : wait.wait_frames;
    const bool waits = _wait_count > 0 && _mode != Mode::AtOnce;
    if (waits) InputMgr::Instance().story_waits();
    return waits;
}

void GameStory::inst_wait_update() {
    --_wait_count;
}

bool GameStory::inst_wait_finish() {
    return _wait_count <= 0 || GameSystem::Instance().IsFastRunMode();
}

// After a load has started, this interpreter is not updated again as it is.
bool GameStory::event_saveload() {
    const FlowFields& fields = _db_curr_event->flow();
    const int slot = index_of_number(fields.index);
    if (fields.sl == kLoad) return ModuleGame::Instance().load_slot(slot, fields.isdelete != 0);
    if (fields.sl != kSave) return false;

    spend(kSaveCost);
    // The slot is written at the end of the frame, so a second save would write the same again.
    if (_mode == Mode::AtOnce && !GameTemp::Instance().slots_saved_at_once.insert(slot).second) return false;
    isEventScreenshot = std::make_shared<bool>(false);
    ModuleGame::save_slot(slot, [is_over = isEventScreenshot] { *is_over = true; });
    return _mode != Mode::AtOnce;
}

bool GameStory::event_saveload_finish() {
    return isEventScreenshot && *isEventScreenshot;
}

}  // namespace avg
