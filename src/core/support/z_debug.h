#pragma once

#include <utility>

#include <fmt/core.h>

#include "platform/runtime/debug_log.h"

namespace avg {

// The debug log, where every failure that the game survives is reported.
class ZDebug {
public:
    static inline bool EnableLog = false;

    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (EnableLog) write_log(fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace avg
