#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace avg {

// Nothing unless the whole text is a number that the type holds, without blanks or a "+".
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace avg
