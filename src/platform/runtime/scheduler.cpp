#include "platform/runtime/scheduler.h"

#include <optional>
#include <utility>

namespace avg {

struct Scheduler::Entry {
    std::function<bool()> step;   // answers whether the task is done, and is empty from then on
    std::optional<Duration> due;  // absent: in the next run
    Duration interval{};          // zero: once in each run
};

Scheduler::Task Scheduler::after(Duration delay, std::function<void()> call) {
    auto step = [call = std::move(call)] {
        call();
        return true;
    };
    return add({.step = std::move(step), .due = _clock.now() + delay});
}

Scheduler::Task Scheduler::every(Duration interval, std::function<void()> call) {
    auto step = [call = std::move(call)] {
        call();
        return false;
    };
    return add({.step = std::move(step), .interval = interval});
}

Scheduler::Task Scheduler::until_done(std::function<bool()> step) {
    return add({.step = std::move(step)});
}

void Scheduler::run() {
    const Duration now = _clock.now();
    // By index, as a call may add entries; those wait for the next run.
    const std::size_t count = _entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Locked anew for each call, as the one before may have cancelled the task.
        while (const Task task = _entries[index].lock()) {
            const Duration due = task->due.value_or(now);
            if (due > now) break;
            task->due = due + task->interval;
            if (task->step()) {
                task->step = nullptr;
                _entries[index].reset();
            }
            if (task->interval <= Duration::zero()) break;
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry.expired(); });
}

Scheduler::Task Scheduler::add(Entry entry) {
    Task task = std::make_shared<Entry>(std::move(entry));
    _entries.push_back(task);
    return task;
}

}  // namespace avg
