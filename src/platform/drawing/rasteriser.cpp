#include "platform/drawing/rasteriser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace avg {
namespace {

static_assert(std::endian::native == std::endian::little);

// Pixels are worked on four at a time, in the processor's vector registers.
constexpr std::size_t kBlockPixels = 4;
using Pixels [[gnu::vector_size(16)]] = std::uint32_t;
using Channels [[gnu::vector_size(16)]] = std::uint16_t;

// Each channel has sixteen bits, which leaves room for a product.
struct Block {
    Channels red_blue;
    Channels green_alpha;
};

Block unpack(Pixels pixels) {
    const auto pairs = std::bit_cast<Channels>(pixels);
    return {pairs & 0xFF, pairs >> 8};
}

// Past the end of `colors` the block is transparent.
Block load(std::span<const Color> colors) {
    Pixels pixels{};
    if (colors.size() >= kBlockPixels) {
        std::memcpy(&pixels, colors.data(), sizeof pixels);
    } else {
        std::memcpy(&pixels, colors.data(), colors.size_bytes());
    }
    return unpack(pixels);
}

void store(Block block, std::span<Color> colors) {
    const Channels pixels = block.red_blue | block.green_alpha << 8;
    if (colors.size() >= kBlockPixels) {
        std::memcpy(static_cast<void*>(colors.data()), &pixels, sizeof pixels);
    } else {
        std::memcpy(static_cast<void*>(colors.data()), &pixels, colors.size_bytes());
    }
}

// One value for each pixel, in both of its channels.
Channels doubled(Pixels values) {
    return std::bit_cast<Channels>(values | values << 16);
}

Channels alpha_of(Block block) {
    return doubled(std::bit_cast<Pixels>(block.green_alpha) >> 16);
}

// a * b / 255, rounded.
Channels multiply(Channels a, Channels b) {
    const Channels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// Filtering colours that are weighted by their alpha keeps the colour of transparent pixels out of the
// result.
Block premultiplied(Block block) {
    constexpr Channels kKeepAlpha{0, 255, 0, 255, 0, 255, 0, 255};
    const Channels alpha = alpha_of(block);
    return {multiply(block.red_blue, alpha), multiply(block.green_alpha, alpha | kKeepAlpha)};
}

// `weight` is the share of `b`, out of 256.
Block mix(Block a, Block b, Channels weight) {
    const Channels rest = 256 - weight;
    return {(a.red_blue * rest + b.red_blue * weight + 128) >> 8,
            (a.green_alpha * rest + b.green_alpha * weight + 128) >> 8};
}

// Lays over `row` the premultiplied blocks that `block_at(first pixel)` gives.
void blend(std::span<Color> row, Color color, auto block_at) {
    const bool tinted = color != kWhite;
    const Block tint = premultiplied(unpack(Pixels{} + std::bit_cast<std::uint32_t>(color)));
    for (std::size_t x = 0; x < row.size(); x += kBlockPixels) {
        Block over = block_at(x);
        if (tinted) {
            over = {multiply(over.red_blue, tint.red_blue), multiply(over.green_alpha, tint.green_alpha)};
        }
        const Block under = load(row.subspan(x));
        const Channels rest = 255 - alpha_of(over);
        store({over.red_blue + multiply(under.red_blue, rest),
               over.green_alpha + multiply(under.green_alpha, rest)},
              row.subspan(x));
    }
}

std::span<Color> row_of(Picture& frame, const PixelBox& box, int y) {
    return frame.row(y).subspan(static_cast<std::size_t>(box.left), static_cast<std::size_t>(box.width()));
}

// The two neighbouring source pixels between which the centre of a pixel of the frame falls.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;  // of the second, out of 256

    // `position` is in the source, which runs from `begin` to `end`.
    Sample(double position, int begin, int end) {
        const auto fixed =
            static_cast<int>(std::lround(std::clamp<double>(position - 0.5, begin, end - 1) * 256));
        first = fixed / 256;
        second = std::min(first + 1, end - 1);
        weight = static_cast<std::uint32_t>(fixed % 256);
    }
};

// Rows of a quad's source, stretched to the pixels of `box`. The last two are kept, as the rows of the frame
// ask for each several times over.
class StretchedRows {
public:
    StretchedRows(const Quad& quad, const Transform& to_source, const PixelBox& box)
        : _picture(*quad.picture) {
        for (int x = box.left; x < box.right || _columns.size() % kBlockPixels != 0; ++x) {
            _columns.emplace_back(to_source.x + (x + 0.5) * to_source.scale_x, quad.source.left,
                                  quad.source.right);
        }
    }

    // Stays valid while only the rows next to it are asked for.
    std::span<const Block> at(int y) {
        Row& row = _rows[static_cast<std::size_t>(y % 2)];
        if (std::exchange(row.y, y) != y) stretch(_picture.row(y), row.blocks);
        return row.blocks;
    }

private:
    struct Row {
        int y = -1;
        std::vector<Block> blocks;
    };

    void stretch(std::span<const Color> source, std::vector<Block>& blocks) const {
        const auto pixel = [&](int x) {
            return std::bit_cast<std::uint32_t>(source[static_cast<std::size_t>(x)]);
        };
        blocks.resize(_columns.size() / kBlockPixels);
        auto column = _columns.begin();
        for (Block& block : blocks) {
            const Sample& a = *column++;
            const Sample& b = *column++;
            const Sample& c = *column++;
            const Sample& d = *column++;
            const Pixels first{pixel(a.first), pixel(b.first), pixel(c.first), pixel(d.first)};
            const Pixels second{pixel(a.second), pixel(b.second), pixel(c.second), pixel(d.second)};
            block = mix(premultiplied(unpack(first)), premultiplied(unpack(second)),
                        doubled(Pixels{a.weight, b.weight, c.weight, d.weight}));
        }
    }

    const Picture& _picture;
    std::vector<Sample> _columns;
    std::array<Row, 2> _rows;
};

void paint_stretched(const Quad& quad, const PixelBox& box, Picture& frame) {
    const Transform to_source = Transform::between(quad.target, quad.source.edges());
    StretchedRows rows{quad, to_source, box};
    for (int y = box.top; y < box.bottom; ++y) {
        const Sample sample{to_source.y + (y + 0.5) * to_source.scale_y, quad.source.top, quad.source.bottom};
        const std::span upper = rows.at(sample.first);
        const std::span lower = rows.at(sample.second);
        const Channels weight = doubled(Pixels{} + sample.weight);
        blend(row_of(frame, box, y), quad.tint,
              [&](std::size_t x) { return mix(upper[x / kBlockPixels], lower[x / kBlockPixels], weight); });
    }
}

void paint_unstretched(const Quad& quad, const PixelBox& box, Picture& frame) {
    const auto left =
        static_cast<std::size_t>(quad.source.left + box.left - static_cast<int>(quad.target.left));
    const int shift_y = quad.source.top - static_cast<int>(quad.target.top);
    for (int y = box.top; y < box.bottom; ++y) {
        const std::span source = quad.picture->row(y + shift_y).subspan(left);
        blend(row_of(frame, box, y), quad.tint,
              [&](std::size_t x) { return premultiplied(load(source.subspan(x))); });
    }
}

}  // namespace

[[gnu::flatten]] void rasterise(const DrawList& list, const PixelBox& region, Picture& frame) {
    for (int y = region.top; y < region.bottom; ++y) std::ranges::fill(row_of(frame, region, y), kBlack);
    for (const Quad& quad : list) {
        const PixelBox box = quad.visible.intersected(region);
        if (box.empty()) continue;
        if (quad.target.width() == quad.source.width() && quad.target.height() == quad.source.height()) {
            paint_unstretched(quad, box, frame);
        } else {
            paint_stretched(quad, box, frame);
        }
    }
}

}  // namespace avg
