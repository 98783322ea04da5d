#pragma once

namespace avg {

// What the player's JSON readers take besides what the standard allows: a byte-order mark, raw control
// characters inside strings, and bytes that are not UTF-8, each of which reads as U+FFFD. An escape of a lone
// surrogate is no JSON, and neither is a NUL outside the strings. Objects and arrays nest this deep at most:
// enough for a thousand levels and their wrapping, and shallow enough for the stack.
inline constexpr int kMaxJsonDepth = 1100;

}  // namespace avg
