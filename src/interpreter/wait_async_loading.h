#pragma once

namespace avg {

// Answers the interpreters' requests, at once and from local data: every task is reported finished, and the
// clock and the asynchronous result need no answer.
class WaitAsyncLoading {
public:
    // Answers whether there was a request.
    static bool serve_task_and_time();

private:
    static void req_task(int taskid);
};

}  // namespace avg
