#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/color.h"

namespace avg::Utils {

// The form in which resources are looked up: lower case, each run of backslashes one "/".
std::string RegularFilename(std::string_view filename);

// Lower case, without any backslash or "/".
std::string RemoveSlash(std::string_view str);

// "r,g,b" or "r,g,b,a". The empty text is transparent and any other number of parts black. Nothing when a
// part is not a number from 0 to 255.
std::optional<Color> ParseColor(std::string_view colorStr);

// A 32-bit decimal integer; blanks around it and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);

// The parts between the separators, empty ones included: always at least one. They are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// `from` is not empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace avg::Utils
