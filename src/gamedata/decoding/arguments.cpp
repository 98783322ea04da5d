/*
 * Reads an event's own argument list, or the parts cut from one argument, through the same calls.
 * _argv is null for parts, which decides how an index past the end is treated and how an error is
 * worded.
 */
#include "gamedata/decoding/arguments.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/support/utils.h"

namespace avg {
namespace {

constexpr int kMaxEmptyEntries = 16;

}  // namespace

std::optional<std::string_view> Arguments::item(int index) const {
    if (_argv) return _argv->Item(index);
    if (index >= count()) {
        if (_ends_open) return std::nullopt;
        fail(index, "is missing");
    }
    return _parts[static_cast<std::size_t>(index)];
}

int Arguments::number(int index) const {
    const auto digits = item(index);
    if (!digits) return 0;
    const auto value = Utils::ParseInt(*digits);
    if (!value) fail(index, "is not a number");
    return *value;
}

Color Arguments::color(int index) const {
    const auto value = Utils::ParseColor(view(index));
    if (!value) fail(index, "is not a colour");
    return *value;
}

Arguments Arguments::split(int index, char separator) const {
    const auto whole = item(index);
    if (!whole) fail(index, "is missing");
    // Parts that are split again keep the number of the event's argument they came from, so an
    // error names that one.
    return {Utils::Split(*whole, separator), _argv ? index : _whole, /*ends_open=*/false};
}

Arguments Arguments::split_as_arguments(int index, char separator) const {
    Arguments parts = split(index, separator);
    parts._ends_open = true;
    return parts;
}

// Rounds the remaining arguments up to whole entries: 14 arguments with first 9 and stride 2 leave
// five, which make 3 entries, so a declared 1000 becomes 19 and a negative count 0.
int Arguments::list_length(int declared, int first, int stride) const {
    const int given = (std::max(count() - first, 0) + stride - 1) / stride;
    return std::clamp(declared, 0, given + kMaxEmptyEntries);
}

void Arguments::fail(int index, std::string_view fault) const {
    throw ArgumentError(_argv ? fmt::format("argument {} {}", index, fault)
                              : fmt::format("a part of argument {} {}", _whole, fault));
}

}  // namespace avg
