#include "interpreter/game_story.h"

#include <algorithm>
#include <utility>

#include "core/support/numbers.h"
#include "gamedata/data_game.h"
#include "gamedata/events/jump_analysis.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/wait_async_loading.h"

namespace avg {

GameStory::GameStory(const Story& story)
    : _db_story(&story), _events(&story.events), _mode(Mode::Story), _root(*this) {}

GameStory::GameStory(const EventList& script) : _events(&script), _mode(Mode::Script), _root(*this) {}

GameStory::GameStory(const Story& story, GameStory& caller)
    : _db_story(&story),
      _events(&story.events),
      _mode(caller._mode),
      _root(caller._root),
      _call_depth(caller._call_depth + 1),
      _outer_blocks(caller.open_blocks()) {}

GameStory::~GameStory() {
    release_request();
}

void GameStory::run_at_once(const EventList& script) {
    GameStory interpreter(script);
    interpreter._mode = Mode::AtOnce;
    // A floating button's list, and the preload of a custom screen that it opens, run in the same tick.
    int& spent_in_tick = GameTemp::Instance().events_run_at_once;
    const int budget = std::min(kEventsPerTick, kListsPerTick * kEventsPerTick - spent_in_tick);
    interpreter._budget = budget;
    // A load is the end of the game that the script belongs to.
    while (!interpreter.is_finish() && !GameTemp::Instance().is_loading()) {
        if (interpreter._budget <= 0) {
            ZDebug::Log("A script that does not end is abandoned.");
            break;
        }
        interpreter.step();
        WaitAsyncLoading::serve_task_and_time();
    }
    spent_in_tick += budget - interpreter._budget;
}

bool GameStory::has_commands(const EventList& script) {
    return std::ranges::any_of(script, [](const Event& event) {
        const GameInstruction* const command = command_for(event.code);
        return command && command->start && !is_block_end(event.code);
    });
}

void GameStory::update() {
    _budget = kEventsPerTick;
    step();
}

void GameStory::step() {
    if (_stop) return;
    if (!_sub_story) {
        update_normal();
        return;
    }
    _sub_story->step();
    if (_sub_story->is_finish()) _sub_story.reset();
}

void GameStory::update_normal() {
    do {
        _sub_story.reset();
        if (const GameInstruction* const command = _curr_inst) {
            if (command->update) (this->*command->update)();
            if (!command->finish || (this->*command->finish)()) pop_inst(true);
        } else if (!_held) {
            pop_inst(true);
        } else if (GameTemp::Instance().need_req_taskid.empty()) {
            release_request();
            pop_inst(false);
        }
        // A story that was just called starts at once, and when it ends at once its caller goes on too.
        if (_sub_story) _sub_story->step();
    } while (_sub_story && _sub_story->is_finish());
}

// Runs events until one blocks. It begins with the next one, or else with the current one, whose request has
// been served.
void GameStory::pop_inst(bool isn) {
    _curr_inst = nullptr;
    for (;; isn = true) {
        if (isn) {
            if (_root._budget <= 0) return;
            fetch_event();
        }
        if (!_db_curr_event) {
            _stop = true;
            return;
        }
        const GameInstruction* const command = command_for(_db_curr_event->code);
        if (!command) {
            ZDebug::Log("无效指令：不能识别的指令编号：{}", static_cast<int>(_db_curr_event->code));
            return;
        }
        if (isn && command->need_req && (this->*command->need_req)()) {
            _held = true;
            return;
        }
        if (start(*command)) {
            if (!_sub_story) _curr_inst = command;
            return;
        }
    }
}

void GameStory::fetch_event() {
    _db_last_event = std::exchange(_db_curr_event, _events->Item(_curr_event_index));
    if (_db_last_event && _db_last_event->code == Inst::SHOW_TEXT) leave_message(_db_last_event->message());
    if (!_db_curr_event) return;
    ++_curr_event_index;
    spend(1 + _db_curr_event->argv.text_bytes() / kBytesPerEvent);
}

// Answers whether the command blocks. One that logs pays for it, or a fault in a loop would flood the log.
bool GameStory::start(const GameInstruction& command) {
    const std::size_t lines_before = ZDebug::lines_written();
    const bool blocks = command.start && (this->*command.start)();
    if (ZDebug::lines_written() != lines_before) spend(kLogCost);
    return blocks;
}

// The flags are shared, but only the interpreter that raised them waits for them and clears them.
void GameStory::release_request() {
    if (std::exchange(_held, false)) GameTemp::Instance().clear_requests();
}

void GameStory::spend(std::size_t cost) {
    _root._budget -= static_cast<int>(std::min<std::size_t>(cost, kEventsPerTick));
}

void GameStory::enter_story(const Story& story) {
    _db_story = &story;
    _events = &story.events;
    _curr_event_index = 0;
    _indent_stack.clear();
}

// A block without its end marker ends the list.
void GameStory::jump_to(int target) {
    _curr_event_index = target >= 0 ? target : _events->Count();
}

CallStack GameStory::user_dump() const {
    CallStack save;
    int& depth = GameTemp::Instance().save_depth;
    for (const GameStory* level = this; level; level = level->_sub_story.get()) {
        depth = wrap_to_int(std::int64_t{depth} + 1);
        save.push_back({depth, level->_db_story->id, level->resume_index(), level->_indent_stack});
        // The choice starts anew, and opens its block again.
        if (level->is_choosing()) save.back().indent_stack.pop_back();
    }
    return save;
}

// An index from which a load can run on without repeating or losing anything. Showing the message before the
// current event once more is harmless, and reminds the reader where the story stood.
int GameStory::resume_index() const {
    if (!_curr_inst && !_held) return _curr_event_index;
    const Event& current = *_db_curr_event;
    if (current.code == Inst::CALLMENU || current.code == Inst::EVENT_SL) return _curr_event_index;

    const EventPosition above{current.pos.story_id, current.pos.index - 1};
    const bool follows_message =
        _db_last_event && _db_last_event->code == Inst::SHOW_TEXT && _db_last_event->pos == above;
    if (follows_message) return with_its_voice(above.index);
    return current.code == Inst::SHOW_TEXT ? with_its_voice(current.pos.index) : current.pos.index;
}

// Only the innermost story runs anything again: its callers go on below their calls.
int GameStory::messages_shown_again() const {
    const GameStory* level = this;
    while (level->_sub_story) level = level->_sub_story.get();
    int count = 0;
    for (int index = level->resume_index(); index < level->_curr_event_index; ++index) {
        const Event* const event = level->_events->Item(index);
        if (event && event->code == Inst::SHOW_TEXT) ++count;
    }
    return count;
}

// A message starts anew together with the voice that speaks it: the PLAY_VOICE above it, when all that stands
// between them can run once more unnoticed. A branch, a loop or a jump lands only just below a marker or an
// opener, none of which can run again, so the voice is sure to have played on the way to the message.
int GameStory::with_its_voice(int message) const {
    for (int index = message - 1; index >= 0; --index) {
        const Event& event = *_events->Item(index);
        if (event.code == Inst::PLAY_VOICE) return event.sound().filename.empty() ? message : index;
        const GameInstruction* const command = command_for(event.code);
        if (!command || !command->can_run_again) break;
    }
    return message;
}

// Of the commands that open a block, only the choices wait.
bool GameStory::is_choosing() const {
    return _curr_inst && _db_curr_event->is_branch_event;
}

void GameStory::user_load(const CallStack& save) {
    release_request();
    _sub_story.reset();
    _db_curr_event = nullptr;
    _db_last_event = nullptr;
    _curr_inst = nullptr;
    _stop = false;

    GameStory* level = nullptr;
    for (const StoryState& state : save) {
        const Story& story = *DataGame::Instance().getStoryFromId(state.story_id);
        if (level) level->_sub_story = std::make_unique<GameStory>(story, *level);
        level = level ? level->_sub_story.get() : this;
        level->enter_story(story);
        level->_curr_event_index = state.pos;
        level->_indent_stack = state.indent_stack;
    }
}

}  // namespace avg
