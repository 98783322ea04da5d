/*
 * Runs the commands that steer a story: conditions, loops, the markers of choices, jumps, calls
 * and the return to the title. Open blocks stand on _indent_stack, innermost last, each with the
 * index at which the story goes on once the block is left. Opening a block pushes a record; the
 * markers and breaks take it off again. Whatever leaves a block has to drop the records inside it
 * as well, since later markers look for the nearest record of their kind.
 */
#include <algorithm>
#include <utility>

#include "core/audio/audio.h"
#include "core/modules/module_mgr.h"
#include "gamedata/data_game.h"
#include "interpreter/avg_sound.h"
#include "interpreter/commands/conditions.h"
#include "interpreter/game_story.h"
#include "interpreter/state/game_temp.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/message/window_message.h"

namespace avg {
namespace {

template <typename Record>
void log_outside_block() {
    ZDebug::Log("无效指令：不在[{}]主体内。", Record::kBlockName);
}

bool is_loop(const IndentRecord& record) {
    return std::holds_alternative<LoopInfo>(record);
}

}  // namespace

// Closes the innermost block of that kind, and every block that is open inside it. Logs only when no block
// at all is open.
template <typename Record>
std::optional<Record> GameStory::aux_fetch() {
    if (_indent_stack.empty()) log_outside_block<Record>();
    std::optional<Record> found;
    while (!found && !_indent_stack.empty()) {
        // Moved out before pop_back destroys it. With an IF, a LOOP and a choice open, in that
        // order, fetching IFInfo removes all three.
        if (auto* const record = std::get_if<Record>(&_indent_stack.back())) found = std::move(*record);
        _indent_stack.pop_back();
    }
    return found;
}

// The marker that starts the next branch is reached only at the end of the one that was taken.
template <typename Record>
bool GameStory::end_branch() {
    // Taken before the fetch, which can empty the stack. If it was empty from the start, aux_fetch
    // has logged already, and this keeps the message from appearing twice.
    const bool had_blocks = !_indent_stack.empty();
    if (const auto block = aux_fetch<Record>()) {
        jump_to(block->finish_jump_index);
    } else if (had_blocks) {
        log_outside_block<Record>();
    }
    return false;
}

bool GameStory::enter_if(bool holds) {
    const ConditionFields& block = _db_curr_event->condition();
    const int* const else_branch = block.have_else ? block.a_else_jump.Item(0) : nullptr;
    // A false condition without an else branch skips the whole block, so no record is opened for
    // it.
    if (holds || else_branch) _indent_stack.emplace_back(IFInfo{block.a_end_jump});
    if (!holds) jump_to(else_branch ? *else_branch : block.a_end_jump);
    return false;
}

bool GameStory::inst_if_start() {
    return enter_if(inst_if_aux_execute_condition(_db_curr_event->condition()));
}

bool GameStory::inst_if_need_req() {
    return request_task_of(_db_curr_event->condition());
}

bool GameStory::inst_if_ex_start() {
    return enter_if(inst_if_ex_aux_execute_condition(_db_curr_event->condition()));
}

bool GameStory::inst_if_ex_need_req() {
    bool requested = false;
    for (const auto& item : _db_curr_event->condition().diff_pars) {
        if (!item) continue;
        // Ends the search at once, so the tasks of later items are not asked for.
        if (item->src_type == ConditionSource::AsyncResult) {
            GameTemp::Instance().in_inst_req_as = true;
            return true;
        }
        // The |= calls request_task_of even when an earlier item has made a request, so one pass
        // can ask for several tasks.
        requested |= request_task_of(*item);
    }
    return requested;
}

bool GameStory::inst_else_start() {
    return end_branch<IFInfo>();
}

bool GameStory::inst_if_end_start() {
    aux_fetch<IFInfo>();
    return false;
}

bool GameStory::inst_loop_start() {
    _indent_stack.emplace_back(LoopInfo{_curr_event_index, _db_curr_event->flow().a_loopbreak_jump});
    return false;
}

bool GameStory::inst_loopabove_start() {
    const auto loop = std::find_if(_indent_stack.rbegin(), _indent_stack.rend(), is_loop);
    if (loop == _indent_stack.rend()) {
        log_outside_block<LoopInfo>();
        return false;
    }
    jump_to(std::get<LoopInfo>(*loop).loop_index);
    // loop.base() points just behind the loop's own record, so the loop stays open and only the
    // blocks inside it close: IF, LOOP, IF becomes IF, LOOP.
    _indent_stack.erase(loop.base(), _indent_stack.end());
    return false;
}

// Example: LOOP, IF, LOOP are open and break_level is 2. The search goes from the inside out,
// passes over the IF and leaves through the first LOOP, which clears the stack. With break_level 3
// it logs, and still leaves the loops that it found. Levels below 1 count as 1.
bool GameStory::inst_loopbreak_start() {
    int levels = std::max(_db_curr_event->flow().break_level, 1);
    auto outermost = _indent_stack.end();
    for (auto record = _indent_stack.end(); levels > 0 && record != _indent_stack.begin();) {
        if (!is_loop(*--record)) continue;
        outermost = record;
        --levels;
    }
    if (levels > 0) log_outside_block<LoopInfo>();
    if (outermost != _indent_stack.end()) {
        // Read before the erase, which destroys the record.
        jump_to(std::get<LoopInfo>(*outermost).break_index);
        _indent_stack.erase(outermost, _indent_stack.end());
    }
    return false;
}

bool GameStory::inst_choice_item_start() {
    return end_branch<BranchInfo>();
}

bool GameStory::inst_choice_end_start() {
    aux_fetch<BranchInfo>();
    return false;
}

bool GameStory::inst_jumpstory_start() {
    if (_db_curr_event->flow().fadeout_screen) SpritesetScreen::Instance().screen_fade_out(30);
    return true;
}

bool GameStory::inst_jumpstory_finish() {
    const FlowFields& jump = _db_curr_event->flow();
    if (jump.fadeout_screen) {
        SpritesetScreen& screen = SpritesetScreen::Instance();
        screen.hide_all_pictures();
        screen.window_message().hide();
        // Comes before the story is looked up, so that the screen is faded in even if the story is
        // missing.
        screen.screen_fade_in(10);
    }
    if (const Story* const story = DataGame::Instance().getStoryFromId(jump.story_id)) {
        enter_story(*story);
    } else {
        ZDebug::Log("无效指令：跳转的剧情ID不存在。");
    }
    return true;
}

// The limits on depth and open blocks keep a story that calls itself from nesting without end. A
// refused call is logged and creates no sub-story.
bool GameStory::inst_callstory_start() {
    const int story_id = _db_curr_event->flow().story_id;
    const Story* const story = DataGame::Instance().getStoryFromId(story_id);
    if (!story) {
        ZDebug::Log("无效指令：呼叫的剧情ID不存在。");
    } else if (_call_depth >= kMaxCallDepth || open_blocks() > kMaxOpenBlocks) {
        ZDebug::Log("Calls are nested {} deep; the call of story {} is skipped.", _call_depth, story_id);
    } else {
        _sub_story = std::make_unique<GameStory>(*story, *this);
    }
    return _sub_story != nullptr;
}

bool GameStory::inst_totitle_start() {
    SpritesetScreen::Instance().screen_fade_out(30);
    // The time is in milliseconds, so the music takes two seconds to fade.
    if (_db_curr_event->flow().fadeout_bgm) AvgSound::bgm_fade(2000);
    Audio::bgs_fade(300);
    ModuleMgr::Instance().ChangeToModule(ModuleList::title_or_start(DataGame::Instance().system.skip_title));
    return true;
}

}  // namespace avg
