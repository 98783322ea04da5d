#include "platform/runtime/debug_log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace avg {
namespace {

LogRedirect::Sink redirected_sink;

}  // namespace

void write_log(std::string_view line) {
    if (redirected_sink) {
        redirected_sink(line);
        return;
    }
    // One write a line, so that a reader of the stream never sees half of one.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

LogRedirect::LogRedirect(Sink sink) : _previous(std::exchange(redirected_sink, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    redirected_sink = std::move(_previous);
}

}  // namespace avg
