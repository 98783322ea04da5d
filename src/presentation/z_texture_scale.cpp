/*
 * Scales a picture by sampling it along two separate axes. The positions for the columns and rows
 * are worked out once, before the pixels. The output rows are then split into bands, filled by
 * worker threads and by the calling thread. The bands read the old picture and write disjoint rows
 * of a new one, so they need no lock. The new picture replaces the old one after the workers have
 * been joined.
 */
#include "presentation/z_texture_scale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "core/support/numbers.h"

namespace avg {
namespace {

using Channels = std::array<float, 4>;

// Where a row or column of the new picture lies between two of the source.
struct Sample {
    int first;
    int second;
    float blend;
};

// The step is last / new_length, so the first source pixel is hit exactly and the last is
// approached but not reached. From 4 pixels to 8 the step is 3 / 8 = 0.375, and index 7 lies at
// 2.625: pixels 2 and 3, blend 0.625. A source of one pixel gets step 0, which avoids a division
// by zero.
std::vector<Sample> samples(int source_length, int new_length) {
    const int last = source_length - 1;
    const float ratio = last > 0 ? 1 / (to_float(new_length) / to_float(last)) : 0;
    std::vector<Sample> all;
    for (int i = 0; i < new_length; ++i) {
        const float place = to_float(i) * ratio;
        const int first = std::min(static_cast<int>(place), last);
        all.push_back({first, std::min(first + 1, last), place - to_float(first)});
    }
    return all;
}

Channels channels_of(Color color) {
    return {to_float(color.r), to_float(color.g), to_float(color.b), to_float(color.a)};
}

// Adding a half before the cut rounds to the nearest value: 127.5 becomes 128, while 255 becomes
// 255.5 and is cut back to 255.
Color color_of(const Channels& channels) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a channel is never negative, and lround() is a call.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(channels[i] + 0.5F); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Channels ColorLerpUnclamped(Channels c1, const Channels& c2, float value) {
    for (std::size_t i = 0; i < c1.size(); ++i) c1[i] += (c2[i] - c1[i]) * value;
    return c1;
}

Channels blend_in_row(std::span<const Color> row, const Sample& column) {
    return ColorLerpUnclamped(channels_of(row[static_cast<std::size_t>(column.first)]),
                              channels_of(row[static_cast<std::size_t>(column.second)]), column.blend);
}

}  // namespace

void ZTextureScale::Bilinear(Picture& tex, PixelSize size) {
    const std::vector<Sample> columns = samples(tex.width(), size.width);
    const std::vector<Sample> rows = samples(tex.height(), size.height);
    const Picture& source = tex;
    Picture scaled(size);

    // The filter is anchored at the bottom left corner, so rows count from the bottom here.
    const auto BilinearScale = [&](int start, int end) {
        for (int y = start; y < end; ++y) {
            const Sample& row = rows[static_cast<std::size_t>(y)];
            const auto lower = source.row(source.height() - 1 - row.first);
            const auto upper = source.row(source.height() - 1 - row.second);
            std::ranges::transform(
                columns, scaled.row(size.height - 1 - y).begin(), [&](const Sample& column) {
                    return color_of(ColorLerpUnclamped(blend_in_row(lower, column),
                                                       blend_in_row(upper, column), row.blend));
                });
        }
    };

    // hardware_concurrency() may return 0, hence the lower bound of 1. The upper bound leaves no
    // band without rows.
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, size.height);
    const int slice = size.height / count;
    {
        // The closing brace of this block joins the threads; they read `tex` through `source`, so
        // it must not be replaced earlier.
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<std::size_t>(count));
        for (int band = 0; band < count - 1; ++band) {
            workers.emplace_back(BilinearScale, band * slice, (band + 1) * slice);
        }
        // The last band takes the remainder too: 10 rows in 4 bands give slices of 2, and this
        // call does rows 6 to 9.
        BilinearScale((count - 1) * slice, size.height);
    }
    tex = std::move(scaled);
}

}  // namespace avg
