/*
 * Hands log lines to a sink if one is set, otherwise to standard error under a mutex that
 * MutedLibraries holds while that descriptor points at /dev/null.
 */
#include "platform/process/debug_log.h"

#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace avg {
namespace {

LogRedirect::Sink redirected_sink;
std::mutex stderr_mutex;

}  // namespace

void write_log(std::string_view line) {
    if (redirected_sink) {
        redirected_sink(line);
        return;
    }
    // One write a line, so that a reader of the stream never sees half of one.
    const std::string whole = std::string(line) + '\n';
    const std::scoped_lock lock(stderr_mutex);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

LogRedirect::LogRedirect(Sink sink) : _previous(std::exchange(redirected_sink, std::move(sink))) {}

// Each object restores the sink that it found, so nested ones must end in reverse order.
LogRedirect::~LogRedirect() {
    redirected_sink = std::move(_previous);
}

MutedLibraries::MutedLibraries()
    : _lock(stderr_mutex), _real_stderr(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    static const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (_real_stderr >= 0) dup2(nowhere, STDERR_FILENO);
}

MutedLibraries::~MutedLibraries() {
    // Without a duplicate of the descriptor nothing was redirected, so there is nothing to put
    // back.
    if (_real_stderr < 0) return;
    dup2(_real_stderr, STDERR_FILENO);
    close(_real_stderr);
}

}  // namespace avg
