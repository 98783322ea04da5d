#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace avg {

// Sizes, positions and counts come from game data and may be anything, so sums of them are formed in a wider
// type and brought back through one of these.

// The whole part, or the nearest value that an int holds.
inline int clamp_to_int(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The nearest integer, halves to the even one.
inline int round_to_int(double value) {
    return clamp_to_int(std::nearbyint(value));
}

// The low 32 bits: how a story's arithmetic overflows.
constexpr int wrap_to_int(std::int64_t value) {
    return static_cast<int>(value);
}

constexpr float to_float(std::int64_t value) {
    return static_cast<float>(value);
}

}  // namespace avg
