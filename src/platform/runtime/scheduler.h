#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/clock.h"

namespace avg {

// Timers and resumable routines, run on the main thread once a frame. A call may schedule or cancel any
// task, its own included.
class Scheduler {
    struct Entry;

public:
    // A scheduled call. Dropping or replacing the handle cancels it.
    using Task = std::shared_ptr<Entry>;

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    [[nodiscard]] Task after(Duration delay, std::function<void()> call);
    // First in the next run, then once for each `interval` that has passed.
    [[nodiscard]] Task every(Duration interval, std::function<void()> call);
    // Stepped once in each run, from the next one on, until it answers true.
    [[nodiscard]] Task until_done(std::function<bool()> step);

    void run();

private:
    Task add(Entry entry);

    const Clock& _clock;
    std::vector<std::weak_ptr<Entry>> _entries;
};

}  // namespace avg
