#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace avg {

// Text is UTF-8 throughout, and a character is a code point.

// The text with each invalid sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

// The character at byte `offset` (below the text's size), which is moved past it. An invalid byte reads as
// U+FFFD.
char32_t next_character(std::string_view text, std::size_t& offset);

// The longest start of a valid text that takes at most `max_bytes` and ends after a whole character.
std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes);

// Lower-cases every cased letter, of any alphabet, whatever the user's locale.
std::string to_lower(std::string_view text);

}  // namespace avg
