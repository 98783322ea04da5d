#pragma once

#include "core/support/numbers.h"
#include "gamedata/data_game.h"
#include "platform/support/geometry.h"

namespace avg {

// The size that the game lays its screens out in.
inline PixelSize design_size() {
    const Header& header = DataGame::Instance().header;
    return {header.design_width, header.design_height};
}

inline Rect design_area() {
    return {0, 0, to_float(design_size().width), to_float(design_size().height)};
}

// A position that the story file or a variable gives.
constexpr Vec2 point_at(std::int64_t x, std::int64_t y) {
    return {to_float(x), to_float(y)};
}

}  // namespace avg
