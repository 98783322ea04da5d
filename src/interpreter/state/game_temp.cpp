/*
 * Queues task requests for the interpreters and drops them all again.
 */
#include "interpreter/state/game_temp.h"

#include "interpreter/game_story.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {

GameTemp::GameTemp() = default;

// Defined here, where the types held by the unique_ptr members are complete.
GameTemp::~GameTemp() = default;

bool GameTemp::request_task(int task_id) {
    // An unknown task and an unfinished one are both asked for, even if already queued.
    const TaskStatus* const status = task_hash.Item(task_id);
    if (status && status->is_finish) return false;
    need_req_taskid.push_back(task_id);
    in_inst_req_task = true;
    return true;
}

void GameTemp::clear_requests() {
    in_inst_req_task = false;
    in_inst_req_time = false;
    in_inst_req_as = false;
    need_req_taskid.clear();
}

}  // namespace avg
