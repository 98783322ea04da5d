#pragma once

#include <cstddef>
#include <utility>

#include <fmt/core.h>

#include "platform/process/debug_log.h"

namespace avg {

// The debug log, where every failure that the game survives is reported.
class ZDebug {
public:
    static inline bool EnableLog = false;

    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (!EnableLog) return;
        ++_lines_written;
        write_log(fmt::format(format, std::forward<Args>(args)...));
    }

    static std::size_t lines_written() { return _lines_written; }

private:
    static inline std::size_t _lines_written = 0;
};

}  // namespace avg
