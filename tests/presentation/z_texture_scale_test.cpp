/*
 * Scales small pictures in place and checks the blended values and that every target pixel is
 * filled.
 */
#include "presentation/z_texture_scale.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

namespace avg {
namespace {

using testing::ElementsAre;

std::vector<int> reds(const Picture& picture, int y) {
    std::vector<int> row;
    for (const Color pixel : picture.row(y)) row.push_back(pixel.r);
    return row;
}

TEST(TextureScale, BlendsFromTheBottomLeftCorner) {
    Picture picture({2, 2}, kBlack);
    picture.row(1)[1].r = 160;
    picture.row(0)[0].r = 64;
    ZTextureScale::Bilinear(picture, {4, 4});

    // The columns sample the source at 0, 0.25, 0.5 and 0.75, so the bottom row stops at 160 *
    // 0.75 = 120.
    EXPECT_THAT(reds(picture, 3), ElementsAre(0, 40, 80, 120));
    // The top row takes three quarters of the upper source row: its second pixel is 48 * 0.75 + 40
    // * 0.25 = 46.
    EXPECT_THAT(reds(picture, 0), ElementsAre(48, 46, 44, 42));
}

TEST(TextureScale, FillsEveryRowFromWithinTheSourceWhateverTheSizes) {
    constexpr Color kColor{10, 200, 30, 99};
    const std::vector<PixelSize> sizes{{1, 1}, {1, 7}, {7, 1}, {2, 2}, {50, 101}};
    for (const PixelSize from : sizes) {
        for (const PixelSize to : sizes) {
            Picture picture(from, kColor);
            ZTextureScale::Bilinear(picture, to);
            ASSERT_EQ(picture.size(), to);
            for (int y = 0; y < to.height; ++y) {
                // Blending equal colours gives the same colour, so any other pixel was left
                // unfilled or read from outside the source.
                EXPECT_EQ(std::ranges::count(picture.row(y), kColor), to.width);
            }
        }
    }
}

}  // namespace
}  // namespace avg
