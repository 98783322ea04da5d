#pragma once

#include <functional>
#include <string_view>

namespace avg {

// Writes the line, as it stands, to standard error.
void write_log(std::string_view line);

// Sends the log elsewhere for as long as the object lives.
class LogRedirect {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink _previous;
};

}  // namespace avg
