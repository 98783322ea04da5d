/*
 * Swaps the process's handlers for three signals on construction and restores the earlier ones on
 * destruction, while a process-wide flag carries the request from the handler to received().
 */
#include "platform/process/quit_signals.h"

#include <atomic>
#include <csignal>

namespace avg {
namespace {

std::atomic<bool> signalled = false;

void note_signal(int /*number*/) {
    signalled = true;
}

}  // namespace

QuitSignals::QuitSignals()
    : _previous_interrupt(std::signal(SIGINT, note_signal)),
      _previous_terminate(std::signal(SIGTERM, note_signal)),
      _previous_pipe(std::signal(SIGPIPE, SIG_IGN)) {}

QuitSignals::~QuitSignals() {
    std::signal(SIGINT, _previous_interrupt);
    std::signal(SIGTERM, _previous_terminate);
    std::signal(SIGPIPE, _previous_pipe);
    // Cleared after the old handlers are back, so that a later object starts with no request
    // pending.
    signalled = false;
}

bool QuitSignals::received() {
    return signalled;
}

}  // namespace avg
