/*
 * Queues loads and gives the oldest to the first idle item of the pool; each finished load starts
 * the next.
 */
#include "core/resources/binary_loader.h"

#include <algorithm>
#include <utility>

namespace avg {

void BinaryLoader::add_task(std::string url, BinaryItem::Callback FinshAction) {
    _task_queue_list.push_back({std::move(url), std::move(FinshAction)});
    start_next_task();
}

void BinaryLoader::start_next_task() {
    auto* const item = std::ranges::find_if(_pool_item_list, &BinaryItem::isDone);
    // With no idle item the task stays queued until a finishing load calls this again.
    if (item == _pool_item_list.end() || _task_queue_list.empty()) return;

    Task task = std::move(_task_queue_list.front());
    _task_queue_list.pop_front();
    item->Request(task.url, [this, finish = std::move(task.FinshAction)](std::optional<Bytes> bytes) {
        finish(std::move(bytes));
        start_next_task();
    });
}

}  // namespace avg
