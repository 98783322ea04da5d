#pragma once

#include <chrono>

namespace avg {

using Duration = std::chrono::nanoseconds;

inline constexpr int kTicksPerSecond = 60;
inline constexpr Duration kTickDuration =
    std::chrono::ceil<Duration>(std::chrono::duration<int, std::ratio<1, kTicksPerSecond>>{1});

// The program's only source of time.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since the start; never runs backwards.
    virtual Duration now() const = 0;
    // The date and time on the wall.
    virtual std::chrono::local_time<Duration> local_time() const = 0;
    virtual void sleep_until(Duration time) = 0;
};

}  // namespace avg
