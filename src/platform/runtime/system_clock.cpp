/*
 * Measures time on the steady clock from the moment the object was built, and asks the system
 * clock only for the date on the wall.
 */
#include "platform/runtime/system_clock.h"

#include <ctime>
#include <thread>

namespace avg {

Duration SystemClock::now() const {
    return std::chrono::steady_clock::now() - _start;
}

std::chrono::local_time<Duration> SystemClock::local_time() const {
    const auto universal = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(universal);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    // The offset is in seconds east of UTC: at 3600, 12:00 UTC becomes 13:00. The fraction of a
    // second is kept.
    return std::chrono::local_time<Duration>{universal.time_since_epoch() +
                                             std::chrono::seconds{calendar.tm_gmtoff}};
}

void SystemClock::sleep_until(Duration time) {
    std::this_thread::sleep_until(_start + time);
}

}  // namespace avg
