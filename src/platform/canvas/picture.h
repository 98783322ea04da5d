#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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
    static std::size_t pixel_count(PixelSize size);
    static constexpr PixelSize kLargestSquare{8000, 8000};
    // Whether the size is valid, and all the pictures that exist would stay within 1 GB with it. A few small
    // files can ask for more memory than the machine has.
    static bool has_room_for(PixelSize size);

    // PNG or JPEG, told by content. Nothing when the bytes are cut short, garbage or declare a size that
    // there is no room for; the size is checked before anything is allocated.
    static std::optional<Picture> decode(ByteView bytes);
    // The same, and nothing either when the picture is wider or higher than `largest`.
    static std::optional<Picture> decode(ByteView bytes, PixelSize largest);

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
    // Counts its picture's pixels among those that exist.
    class Claim {
    public:
        explicit Claim(std::size_t pixels) : _count(pixels) { total += _count; }
        Claim(const Claim& other) : Claim(other._count) {}
        Claim(Claim&& other) noexcept : _count(std::exchange(other._count, 0)) {}
        Claim& operator=(Claim other) noexcept {
            std::swap(_count, other._count);
            return *this;
        }
        ~Claim() { total -= _count; }

        static inline std::atomic<std::size_t> total = 0;

    private:
        std::size_t _count;
    };

    PixelSize _size;
    std::vector<Color> _pixels;
    Claim _claim{_pixels.size()};
};

// A picture on its way to the screen never changes, so it can be shared and uploaded once.
using PicturePtr = std::shared_ptr<const Picture>;

// Null when the bytes do not decode.
PicturePtr decode_shared(ByteView bytes);
PicturePtr decode_shared(ByteView bytes, PixelSize largest);

}  // namespace avg
