/*
 * Lets a test predict and check where solid colours land in a picture. One helper paints striped
 * input, another finds the bounds of a colour, and the operators let an assertion compare and
 * print those bounds. Colours match exactly, so blended pixels at an edge stay outside the box.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "platform/canvas/picture.h"
#include "support/standard_game.h"

namespace avg {

namespace skin {

inline bool operator==(const Box& a, const Box& b) {
    return a.x == b.x && a.y == b.y && a.size() == b.size();
}

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.width << " x " << box.height << " at (" << box.x << ", " << box.y << ")";
}

}  // namespace skin

inline constexpr Color kPureRed{255, 0, 0, 255};
inline constexpr Color kPureGreen{0, 255, 0, 255};
inline constexpr Color kPureBlue{0, 0, 255, 255};

// Upright stripes of equal width, from left to right.
inline Picture stripes(PixelSize size, std::initializer_list<Color> colors) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; Color & pixel : picture.row(y)) {
            // Scales the column to an index and rounds down: with 3 colours and a width of 10,
            // columns 0 to 3 take the first, 4 to 6 the second and 7 to 9 the third.
            pixel = colors.begin()[x++ * std::ssize(colors) / size.width];
        }
    }
    return picture;
}

using Area = skin::Box;
inline constexpr Area kNowhere{};

// The smallest box around all the pixels of exactly that colour, or kNowhere.
inline Area area_of(const Picture& picture, Color color) {
    int left = picture.width();
    int top = picture.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = picture.row(y);
        const auto first = std::ranges::find(row, color);
        if (first == row.end()) continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        // Measured from the far end, so a last match in column 7 gives 8, an exclusive edge.
        right = std::max(right, static_cast<int>(row.rend() - std::find(row.rbegin(), row.rend(), color)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // Any match makes `bottom` at least 1, so 0 means none.
    return bottom == 0 ? kNowhere : Area{left, top, right - left, bottom - top};
}

}  // namespace avg
