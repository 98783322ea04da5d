#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/support/z_hashtable.h"
#include "platform/support/singleton.h"

namespace avg {

class GameStory;
class SpritesetScreen;
struct SavedGame;

struct TaskStatus {
    bool is_finish = false;
    int max_point = 0;
    int current_point = 0;
};

// The links and requests of the running game that no save holds.
class GameTemp : public Singleton<GameTemp> {
public:
    GameTemp();
    ~GameTemp();

    static constexpr int kNoMenuRequest = -1;
    // The menu that a story or a custom screen has asked the game module for.
    int call_menu_id = kNoMenuRequest;
    // Set from the moment a slot is chosen until the game has been restored from it.
    std::shared_ptr<const SavedGame> _loading_savedata;
    bool is_loading() const { return _loading_savedata != nullptr; }

    // What an interpreter waits for before it can run its current event. The game module answers.
    bool in_inst_req_task = false;
    bool in_inst_req_time = false;
    bool in_inst_req_as = false;
    std::vector<int> need_req_taskid;
    ZHashtable<int, TaskStatus> task_hash;

    // What the lists that run at once have done in this tick: their events, and the slots that they save to.
    int events_run_at_once = 0;
    std::set<int> slots_saved_at_once;

    // Counts the interpreters written to saves.
    int save_depth = -1;

    std::unique_ptr<SpritesetScreen> spriteset_screen;
    std::unique_ptr<GameStory> story_interpreter;

    // Asks for the task's status unless that is known, and answers whether it did.
    bool request_task(int task_id);
    void clear_requests();
};

}  // namespace avg
