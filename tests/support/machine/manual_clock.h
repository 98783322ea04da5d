#pragma once

#include <algorithm>
#include <chrono>

#include "platform/runtime/clock.h"

namespace avg {

// A clock that moves only when it is told to, or slept on.
class ManualClock final : public Clock {
public:
    Duration now() const override { return _now; }
    std::chrono::local_time<Duration> local_time() const override { return _local_start + _now; }
    void sleep_until(Duration time) override { _now = std::max(_now, time); }

    void advance(Duration time) { _now += time; }
    // The wall's time runs on from there.
    void set_local_time(std::chrono::local_time<Duration> time) { _local_start = time - _now; }

private:
    Duration _now{};
    std::chrono::local_time<Duration> _local_start = std::chrono::local_days{std::chrono::year{2024} / 1 / 1};
};

}  // namespace avg
