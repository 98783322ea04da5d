/*
 * Four integer channels, zero by default, that compare equal member by member.
 */
#pragma once

namespace avg {

struct Tone {
    int red = 0;
    int green = 0;
    int blue = 0;
    int gray = 0;

    bool operator==(const Tone&) const = default;
};

}  // namespace avg
