#pragma once

#include <compare>

#include "platform/support/geometry.h"

namespace avg {

// A rectangle given by its edges, which may be any numbers at all. It is mirrored when they are out of order.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }

    bool operator==(const Box&) const = default;
};

// Whole pixels, without the right and the bottom edge.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelBox of(PixelSize size) { return {0, 0, size.width, size.height}; }
    // The largest box of the proportions of `content` that fits into `room`, centred there.
    static PixelBox fitted(PixelSize content, PixelSize room);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PixelSize size() const { return {width(), height()}; }
    bool empty() const { return right <= left || bottom <= top; }
    Box edges() const;

    PixelBox intersected(const PixelBox& other) const;
    PixelBox united(const PixelBox& other) const;
    // Those of the pixels whose centres lie in `box`; none when that is not finite.
    PixelBox covered_by(const Box& box) const;

    auto operator<=>(const PixelBox&) const = default;
};

// A scale, then a shift.
struct Transform {
    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;

    // The transform that lays `from` over `to`.
    static Transform between(const Box& from, const Box& to);

    // Of a space whose origin and scale are given in this one.
    Transform nested(Vec2 origin, Vec2 scale) const {
        return {x + origin.x * scale_x, y + origin.y * scale_y, scale_x * scale.x, scale_y * scale.y};
    }
    Box apply(const Box& box) const {
        return {x + box.left * scale_x, y + box.top * scale_y, x + box.right * scale_x,
                y + box.bottom * scale_y};
    }
};

}  // namespace avg
