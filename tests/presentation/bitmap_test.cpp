/*
 * Draws text, pictures and numbers onto one bitmap of 200 by 60 that a sprite shows, and checks
 * the outcome on an empty stage as pixels, as the area covered or as a list of texts. The expected
 * text sizes follow from the bitmap's own font of size 40, and numbers are drawn from a strip that
 * holds ten digits side by side.
 */
#include "presentation/bitmap.h"

#include <gmock/gmock.h>

#include "presentation/text/bitmap_number.h"
#include "presentation/z_sprite.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BitmapTest : public testing::Test {
protected:
    EmptyStage stage;
    BitmapPtr surface = std::make_shared<Bitmap>(PixelSize{200, 60}, ZFont{40, kPureGreen});
    ZSprite sprite{nullptr, surface};
};

TEST_F(BitmapTest, MeasuresTextInItsOwnFontAndABlankAsAQuarterOfACharacter) {
    EXPECT_EQ(surface->text_width("我们"), 80);
    EXPECT_EQ(surface->text_width(" "), 10);
    EXPECT_LT(surface->text_width("ill"), surface->text_width("WWW") / 2);
    EXPECT_GE(surface->line_height(), 40);

    surface->font.size = 21;
    // A quarter of 21 is 5.25, which is rounded up. The changed size counts at once, without a new
    // bitmap.
    EXPECT_EQ(surface->text_width(" "), 6);
    EXPECT_LT(surface->line_height(), 40);
}

TEST_F(BitmapTest, DrawsTextInItsColourWhereItsSpriteStands) {
    sprite.set_position({30, 20});
    // A cross, whose ink is centred in its square.
    surface->draw_text_normal(10, 0, 100, 60, "十");
    const Rect left = stage.drawn_area();
    // The sprite stands at 30, the text starts at 10 and half a character is 20, which makes 60.
    // Down the screen it is 20 plus half of the height of 60.
    EXPECT_NEAR(left.x + left.width / 2, 60, 1);
    EXPECT_NEAR(left.y + left.height / 2, 50, 3);
    EXPECT_NEAR(left.width, 36, 4);
    EXPECT_EQ(stage.pixel({59.5F, 60}), kPureGreen);

    surface->clear();
    surface->draw_text_normal(10, 0, 100, 60, "十", TextAlign::Center);
    // Centring shares out the free width: (100 - 40) / 2 = 30.
    EXPECT_EQ(stage.drawn_area(), (Rect{left.x + 30, left.y, left.width, left.height}));

    sprite.set_zoom({2, 2});
    EXPECT_NEAR(stage.drawn_area().width, 2 * left.width, 2);
}

TEST_F(BitmapTest, DropsTextThatStartsOutsideIt) {
    surface->draw_text(-1, 0, "left");
    surface->draw_text(0, -1, "above");
    surface->draw_text(201, 0, "right");
    surface->draw_text(0, 61, "below");
    // A start exactly on the far edge still counts as inside.
    surface->draw_text(200, 60, "corner");
    EXPECT_THAT(stage.texts(), ElementsAre("corner"));
}

TEST_F(BitmapTest, TextStaysUntilTheBitmapIsClearedOrReplaced) {
    surface->draw_text(0, 0, "kept");
    sprite.set_bitmap(surface);
    EXPECT_THAT(stage.texts(), ElementsAre("kept"));

    // Taking the bitmap off its sprite drops the text, whereas setting the same bitmap again above
    // did not.
    sprite.set_bitmap(nullptr);
    sprite.set_bitmap(surface);
    EXPECT_THAT(stage.texts(), IsEmpty());

    // The fields are used again, and carry nothing over from their last use.
    sprite.blt({}, bitmap_of({10, 10}, {kWhite}));
    surface->draw_picture(0, 0, bitmap_of({10, 10}, {kWhite})->bitmap_data(), {0, 0, 10, 10});
    const std::size_t objects = stage.platform().canvas().object_count();
    surface->clear();
    // A blank has no ink, so any area drawn now would be left over from the earlier text or
    // pictures.
    surface->draw_text(0, 0, " ");
    EXPECT_EQ(stage.drawn_area(), Rect{});
    EXPECT_EQ(stage.platform().canvas().object_count(), objects);
}

TEST_F(BitmapTest, ANumberIsDrawnFromTheCellsOfAStripAndItsMinusSignIsAGap) {
    const BitmapNumber number(bitmap_of({120, 16}, {kPureRed, kWhite, kWhite, kWhite, kPureGreen, kWhite,
                                                    kWhite, kWhite, kWhite, kPureBlue}));
    number.draw(*surface, 5, 7, -409);

    EXPECT_EQ(number.calc_digit_width(-409), 48);
    // Four cells of 12 start at x = 5. The minus sign leaves the first one empty, so the ink runs
    // from 17 to 53.
    EXPECT_EQ(stage.drawn_area(), (Rect{17, 7, 36, 16}));
    EXPECT_EQ(stage.pixel({17, 7}), kPureGreen);
    EXPECT_EQ(stage.pixel({29, 7}), kPureRed);
    EXPECT_EQ(stage.pixel({52, 22}), kPureBlue);
    EXPECT_THAT(stage.log(), ElementsAre("+++++++++++BitmapNumber+++++++++++"));
}

TEST_F(BitmapTest, TheCellsOfAStripRoundToEvenAndNeverReachBeyondIt) {
    struct Case {
        int strip_width, cell_width;
        float width_of_nine;
    };
    // A cell is a tenth of the strip, so 12.5 becomes 12 and 13.5 becomes 14. With cells of 14 the
    // nine starts at 126 and is cut off at 135, which leaves 9; with cells of 2 it would start at
    // 18, beyond a strip of 15.
    for (const Case& c : {Case{125, 12, 12}, {135, 14, 9}, {15, 2, 0}, {4, 0, 0}}) {
        const BitmapNumber number(bitmap_of({c.strip_width, 16}, {kWhite}));
        surface->clear();
        number.draw(*surface, 0, 0, 9);
        EXPECT_EQ(number.calc_digit_width(9), c.cell_width);
        EXPECT_EQ(stage.drawn_area().width, c.width_of_nine) << c.strip_width;
    }
}

}  // namespace
}  // namespace avg
