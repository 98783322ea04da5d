/*
 * Empties the queue of task requests and records each task as finished, so that
 * GameTemp::request_task() no longer asks for it.
 */
#include "interpreter/wait_async_loading.h"

#include <utility>

#include "core/support/z_debug.h"
#include "interpreter/state/game_temp.h"

namespace avg {

bool WaitAsyncLoading::serve_task_and_time() {
    GameTemp& temp = GameTemp::Instance();
    // Taken before the queue is emptied below. The request flags stay set;
    // GameTemp::clear_requests() resets them.
    const bool has_tasks = temp.in_inst_req_task && !temp.need_req_taskid.empty();
    for (const int taskid : std::exchange(temp.need_req_taskid, {})) req_task(taskid);
    return has_tasks || temp.in_inst_req_time;
}

void WaitAsyncLoading::req_task(int taskid) {
    constexpr std::string_view kBanner = "++++++++++++++++++指令请求++++++++++++++++++++++++";
    ZDebug::Log(kBanner);
    GameTemp::Instance().task_hash.SetItem(taskid,
                                           {.is_finish = true, .max_point = 100, .current_point = 100});
    ZDebug::Log(kBanner);
}

}  // namespace avg
