#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/resources/zo_cache.h"
#include "gamedata/events/event.h"
#include "gamedata/story.h"
#include "interpreter/indent_records.h"

namespace avg {

class GameStory;
class WindowBaseChoice;

// The steps of one command. They read their event from the interpreter, and any of them may be absent.
struct GameInstruction {
    bool (GameStory::*start)() = nullptr;     // true: the command blocks, and is polled from the next tick on
    void (GameStory::*update)() = nullptr;    // each tick while it blocks
    bool (GameStory::*finish)() = nullptr;    // true, or absent: it is complete
    bool (GameStory::*need_req)() = nullptr;  // true: a request has to be served before it can start
    // It changes only what shows and what plays, and waits for nothing, so that a load may run it once more.
    bool can_run_again = false;
};

// The interpreter. It runs events back to back until one blocks; a called story runs in an interpreter of its
// own, inside the caller's.
class GameStory {
public:
    // Runs a story of the game.
    explicit GameStory(const Story& story);
    // Runs a script of a custom screen. The game screen stands still meanwhile, so messages and choices are
    // skipped.
    explicit GameStory(const EventList& script);
    // For a story that `caller` calls.
    GameStory(const Story& story, GameStory& caller);
    ~GameStory();
    GameStory(const GameStory&) = delete;
    GameStory& operator=(const GameStory&) = delete;

    // Runs a script to its end within this call. Nothing in it waits, and one that would never end is
    // abandoned.
    static void run_at_once(const EventList& script);
    // Whether a script holds anything to run. Comments, the commands that the player passes over, the marks
    // that close a block and codes that it does not know do nothing.
    static bool has_commands(const EventList& script);

    // One tick.
    void update();
    bool is_finish() const { return _stop; }
    std::string curr_story_name() const { return _db_story ? _db_story->name : ""; }

    CallStack user_dump() const;
    // Every story in `save` exists.
    void user_load(const CallStack& save);
    // How many of the latest messages a load of user_dump() shows again, as it runs them once more.
    int messages_shown_again() const;

private:
    enum class Mode { Story, Script, AtOnce };

    // The most that one tick runs, counted in plain events; a command that costs much more is charged for it.
    static constexpr int kEventsPerTick = 250'000;
    static constexpr int kLogCost = 50;
    static constexpr int kWeatherCost = 50;
    static constexpr int kSoundCost = 500;
    static constexpr int kPictureLoadCost = 4'000;  // one tick can still fill every slot
    static constexpr int kSaveCost = 2'500;
    static constexpr std::size_t kBytesPerEvent = 256;
    static constexpr std::size_t kPixelsPerEvent = 512;  // for pictures larger than 1920 x 1080
    // So many endless lists are run at once before a tick has no room for another.
    static constexpr int kListsPerTick = 4;
    // In all the calls together. A story that calls itself would multiply its own by a thousand.
    static constexpr std::size_t kMaxOpenBlocks = 50'000;

    static const GameInstruction* command_for(Inst code);

    void step();
    void update_normal();
    void pop_inst(bool isn);
    void fetch_event();
    bool start(const GameInstruction& command);
    void release_request();
    void enter_story(const Story& story);
    void jump_to(int target);
    int resume_index() const;
    int with_its_voice(int message) const;
    bool is_choosing() const;
    std::size_t open_blocks() const { return _outer_blocks + _indent_stack.size(); }
    void spend(std::size_t cost);

    // commands/flow_commands.cpp
    template <typename Record>
    std::optional<Record> aux_fetch();
    template <typename Record>
    bool end_branch();
    bool enter_if(bool holds);
    bool inst_if_start();
    bool inst_if_need_req();
    bool inst_if_ex_start();
    bool inst_if_ex_need_req();
    bool inst_else_start();
    bool inst_if_end_start();
    bool inst_loop_start();
    bool inst_loopabove_start();
    bool inst_loopbreak_start();
    bool inst_choice_item_start();
    bool inst_choice_end_start();
    bool inst_jumpstory_start();
    bool inst_jumpstory_finish();
    bool inst_callstory_start();
    bool inst_totitle_start();

    // commands/text_commands.cpp
    bool can_ask_reader() const;
    void leave_message(const MessageFields& message);
    bool open_choice(const WindowBaseChoice& window);
    bool skip_choice();
    bool take_choice(const WindowBaseChoice& window);
    bool inst_showtext_start();
    bool inst_showtext_finish();
    bool inst_hidemsgbox_start();
    bool inst_textchoice_start();
    bool inst_textchoice_finish();
    bool inst_imagechoice_start();
    bool inst_imagechoice_finish();
    bool inst_textchoice_ex_start();
    bool inst_textchoice_ex2_start();
    bool inst_textchoice_ex_need_req();

    // commands/variable_commands.cpp
    std::string expand(std::string_view text);
    bool inst_variable_op_start();
    bool inst_variableex_op_start();
    bool inst_variableex_ex_start();
    bool inst_var_need_req();
    bool inst_string_op_start();
    bool inst_internal_string_index_op_start();
    bool inst_input_variable_start();
    bool inst_input_variable_finish();

    // commands/picture_commands.cpp
    BitmapPtr load_picture(const std::string& path);
    std::string picture_name(int string_index);
    bool inst_showpicture_start();
    bool inst_showpicture_active_start();
    bool inst_movepicture_start();
    bool inst_hidepicture_start();
    bool inst_weather_start();
    bool inst_shake_start();
    bool inst_flash_start();
    bool inst_trans_start_start();
    bool inst_tone_change_start();
    bool inst_addcg_start();

    // commands/sound_commands.cpp
    AudioClipPtr load_sound();
    bool inst_playbgm_start();
    bool inst_playse_start();
    bool inst_playvoice_start();
    bool inst_playbgs_start();
    bool inst_fadebgm_start();
    bool inst_fadebgs_start();
    bool inst_stopse_start();
    bool inst_stopvoice_start();
    bool inst_addbgm_start();

    // commands/system_commands.cpp
    bool inst_callmenu_start();
    bool inst_backto_game_start();
    bool inst_switch_floatbtn_start();
    bool inst_auto_play_start();
    bool inst_wait_start();
    void inst_wait_update();
    bool inst_wait_finish();
    bool event_saveload();
    bool event_saveload_finish();

    const Story* _db_story = nullptr;  // null while a script runs
    const EventList* _events;
    Mode _mode;
    GameStory& _root;  // the outermost interpreter, which keeps the tick's budget
    std::size_t _call_depth = 0;
    std::size_t _outer_blocks = 0;  // those that its callers have open
    int _budget = 0;

    int _curr_event_index = 0;  // of the next event to fetch
    const Event* _db_curr_event = nullptr;
    const Event* _db_last_event = nullptr;        // the one fetched before it
    const GameInstruction* _curr_inst = nullptr;  // the command that blocks
    bool _held = false;                           // the current event waits for a request to be served
    bool _stop = false;
    IndentStack _indent_stack;
    std::unique_ptr<GameStory> _sub_story;

    int _wait_count = 0;
    // Turns true when the save that was asked for is over. Shared, as the interpreter may be gone by then.
    std::shared_ptr<bool> isEventScreenshot;
};

}  // namespace avg
