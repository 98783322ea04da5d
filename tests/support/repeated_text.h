/*
 * Joins copies of a piece; a count of zero or less gives an empty text.
 */
#pragma once

#include <string>
#include <string_view>

namespace avg {

inline std::string repeated_text(int times, std::string_view piece) {
    std::string text;
    for (; times > 0; --times) text += piece;
    return text;
}

}  // namespace avg
