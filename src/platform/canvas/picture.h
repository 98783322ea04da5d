#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/support/bytes.h"
#include "platform/support/color.h"
#include "platform/support/geometry.h"

namespace avg {

// 32-bit RGBA pixels, row by row from the top.
class Picture {
public:
    // At least one pixel, no side above 16384 and no more than 64 million pixels.
    static bool is_valid_size(PixelSize size);

    // PNG or JPEG, told by content. Nothing when the bytes are cut short, garbage or declare an invalid
    // size; the size is checked before anything is allocated.
    static std::optional<Picture> decode(ByteView bytes);

    // `size` must be valid.
    explicit Picture(PixelSize size, Color fill = kTransparent);

    Bytes encode_png() const;

    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }
    Color at(int x, int y) const { return row(y)[static_cast<std::size_t>(x)]; }
    std::span<const Color> row(int y) const;
    std::span<Color> row(int y);

private:
    PixelSize _size;
    std::vector<Color> _pixels;
};

// A picture on its way to the screen never changes, so it can be shared and uploaded once.
using PicturePtr = std::shared_ptr<const Picture>;

// Null when the bytes do not decode.
PicturePtr decode_shared(ByteView bytes);

}  // namespace avg
