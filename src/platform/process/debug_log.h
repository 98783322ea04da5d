#pragma once

#include <functional>
#include <mutex>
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

// Discards what libraries print to standard error for as long as the object lives. Lines of the log from
// other threads wait meanwhile; its own thread must neither log nor make a second one.
class MutedLibraries {
public:
    MutedLibraries();
    ~MutedLibraries();
    MutedLibraries(const MutedLibraries&) = delete;
    MutedLibraries& operator=(const MutedLibraries&) = delete;

private:
    std::scoped_lock<std::mutex> _lock;
    int _real_stderr;
};

}  // namespace avg
