#pragma once

#include <string>
#include <vector>

#include "core/support/z_debug.h"
#include "platform/process/debug_log.h"

namespace avg {

// Switches the debug log on and collects its lines for as long as the object lives.
class LogCapture {
public:
    LogCapture() { ZDebug::EnableLog = true; }
    ~LogCapture() { ZDebug::EnableLog = false; }

    const std::vector<std::string>& lines() const { return _lines; }
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    LogRedirect _redirect{[this](std::string_view line) { _lines.emplace_back(line); }};
};

}  // namespace avg
