/*
 * Implements Clock over the standard clocks; now() and sleep_until() count from the same `_start`,
 * fixed when the object is built.
 */
#pragma once

#include <chrono>

#include "platform/runtime/clock.h"

namespace avg {

class SystemClock final : public Clock {
public:
    Duration now() const override;
    std::chrono::local_time<Duration> local_time() const override;
    void sleep_until(Duration time) override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace avg
