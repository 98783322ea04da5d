/*
 * Puts sprites on an empty stage, changes their order, place, zoom, opacity and transitions, and
 * compares the pixels and the area that are really drawn. Black does not count as drawn, so the
 * area shows where something coloured is left. Transitions advance by one step with each update of
 * the sprite, while plain setters take effect without one. Pointer tests need a tick of the stage
 * before a press can be seen.
 */
#include "presentation/z_sprite.h"

#include <vector>

#include <gmock/gmock.h>

#include "core/input_mgr.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpriteTest : public testing::Test {
protected:
    // What `read` answers after each update.
    auto trace(int updates, const auto& read) {
        std::vector<decltype(read())> values;
        for (; updates > 0; --updates) {
            sprite.update();
            values.push_back(read());
        }
        return values;
    }

    EmptyStage stage;
    // Red up to x = 50 and blue beyond, which lets one pixel tell a flipped or shifted picture.
    ZSprite sprite{nullptr, bitmap_of({100, 20}, {kPureRed, kPureBlue})};
};

TEST_F(SpriteTest, TheLargerZDrawsOnTopAndOfEqualOnesTheLaterSprite) {
    const ZSprite* const earlier = &sprite;
    ZSprite later(nullptr, bitmap_of({10, 10}, {kPureGreen}));
    const auto on_top = [&](int earlier_z, int later_z) {
        later.set_z(later_z);
        // Set last on purpose: with equal values the later sprite must still win, so the order of
        // creation counts and not that of the calls.
        sprite.set_z(earlier_z);
        return stage.pixel({5, 5}) == kPureRed ? earlier : &later;
    };

    // The pairs straddle the borders of the sorting layers.
    for (const auto& [low, high] : {std::pair{-1, 0}, {29999, 30000}, {59999, 60005}, {90005, 100010}}) {
        EXPECT_EQ(on_top(high, low), earlier) << high;
        EXPECT_EQ(on_top(low, high), &later) << high;
        EXPECT_EQ(on_top(high, high), &later) << high;
    }
}

TEST_F(SpriteTest, TheOriginLandsOnThePositionAndTheZoomIsAboutIt) {
    sprite.set_position({50, 40});
    EXPECT_EQ(stage.drawn_area(), (Rect{50, 40, 100, 20}));
    sprite.set_origin({10, 4});
    EXPECT_EQ(stage.drawn_area(), (Rect{40, 36, 100, 20}));
    sprite.set_zoom({2, 0.5F});
    // The origin is scaled along with the picture: the left edge is 50 - 10 * 2 = 30 and the top
    // is 40 - 4 * 0.5 = 38.
    EXPECT_EQ(stage.drawn_area(), (Rect{30, 38, 200, 10}));
    EXPECT_EQ(stage.pixel({35, 40}), kPureRed);
}

TEST_F(SpriteTest, AMirroredPictureFlipsWithinItsAreaWhateverPictureFollows) {
    sprite.set_position({50, 40});
    sprite.set_origin({10, 0});
    sprite.set_zoom({2, 1});
    sprite.set_mirror(true);
    // The area is the same as without the mirror. Only the halves change places.
    EXPECT_EQ(stage.drawn_area(), (Rect{30, 40, 200, 20}));
    EXPECT_EQ(stage.pixel({35, 45}), kPureBlue);
    EXPECT_EQ(stage.pixel({225, 45}), kPureRed);

    sprite.set_bitmap(bitmap_of({30, 20}, {kWhite}));
    // The new picture is narrower, 30 * 2 = 60, and still begins at 30. A flip worked out from the
    // old width would shift it.
    EXPECT_EQ(stage.drawn_area(), (Rect{30, 40, 60, 20}));
}

TEST_F(SpriteTest, OpacityBlendsThePictureAloneWhileHidingTakesAllThatIsOnIt) {
    sprite.blt({60, 0}, bitmap_of({10, 10}, {kPureGreen}));
    sprite.bitmap()->draw_text(0, 20, "label");

    sprite.set_opacity(51);
    // An opacity of 51 is a fifth of 255, so over black a fifth of the red remains. The green
    // piece and the text keep their full strength.
    EXPECT_EQ(stage.pixel({5, 5}), (Color{51, 0, 0, 255}));
    EXPECT_EQ(stage.pixel({65, 5}), kPureGreen);
    EXPECT_THAT(stage.texts(), ElementsAre("label"));

    sprite.set_visible(false);
    EXPECT_EQ(stage.drawn_area(), Rect{});
}

TEST_F(SpriteTest, AViewportMovesRaisesAndHidesItsSpritesButDoesNotClipThem) {
    sprite.set_z(90004);
    Viewport viewport({20, 10, 5, 5}, 90000);
    ZSprite inside(&viewport, bitmap_of({40, 60}, {kPureGreen}));
    // The viewport adds its own z: 90000 + 0 is below the other sprite's 90004, and 90000 + 5 is
    // above it.
    EXPECT_EQ(stage.pixel({25, 15}), kPureRed);
    inside.set_z(5);
    EXPECT_EQ(stage.pixel({25, 15}), kPureGreen);

    sprite.set_visible(false);
    EXPECT_EQ(stage.drawn_area(), (Rect{20, 10, 40, 60}));
    viewport.set_ox(-4);
    viewport.set_oy(8);
    // The offsets are subtracted: 20 - (-4) = 24 and 10 - 8 = 2.
    EXPECT_EQ(stage.drawn_area(), (Rect{24, 2, 40, 60}));

    viewport.set_visible(false);
    EXPECT_EQ(stage.drawn_area(), Rect{});
    // The sprite's own flag stays as it was, although the viewport hides it.
    EXPECT_TRUE(inside.visible());
}

TEST_F(SpriteTest, AFadeTakesWholeStepsLandsExactlyAndSetsTheVisibility) {
    const auto shown_opacity = [&] { return sprite.visible() ? sprite.opacity() : -1; };

    sprite.fade_to(0, 4);
    // 255 / 4 is cut to a step of 63. The fourth step would stop at 3, so it goes straight to the
    // goal, and reaching 0 hides the sprite.
    EXPECT_THAT(trace(5, shown_opacity), ElementsAre(192, 129, 66, -1, -1));
    sprite.fade_to(255, 4);
    // Fading in makes the sprite visible with the first step.
    EXPECT_THAT(trace(3, shown_opacity), ElementsAre(63, 126, 189));
    EXPECT_TRUE(sprite.Fading());

    sprite.fade_to(0, 0);  // no fade at all, so the running one goes on
    EXPECT_THAT(trace(1, shown_opacity), ElementsAre(255));
    EXPECT_FALSE(sprite.Fading());
}

TEST_F(SpriteTest, TransitionsRunSideBySideAndCanBeStoppedOrFinished) {
    sprite.slide_to({100, 40}, 4);
    sprite.scale_to({2, 3}, 2);
    sprite.update();
    // A quarter of the slide and half of the scaling are done: the position is (25, 10) and the
    // zoom (1.5, 2).
    EXPECT_EQ(stage.drawn_area(), (Rect{25, 10, 150, 40}));

    sprite.stop_trans();
    // The transitions are gone by now, so there is no goal left to jump to.
    sprite.stop_to_goal();
    sprite.update();
    EXPECT_EQ(stage.drawn_area(), (Rect{25, 10, 150, 40}));

    sprite.slide_to({100, 40}, 30);
    sprite.scale_to({2, 3}, 30);
    sprite.fade_to(102, 30);
    sprite.stop_to_goal();
    sprite.update();
    EXPECT_EQ(stage.drawn_area(), (Rect{100, 40, 200, 60}));
    EXPECT_EQ(stage.pixel({105, 45}), (Color{102, 0, 0, 255}));
}

TEST_F(SpriteTest, TheEmphasisHoldsTheZoomAgainstAScaleUntilItIsSwitchedOff) {
    sprite.set_shock(true);
    sprite.scale_to({3, 3}, 2);
    // The scale would be finished after two updates. The third shows that its end does not break
    // through either.
    EXPECT_THAT(trace(3, [&] { return sprite.zoom().y; }), testing::Each(1.15F));
    sprite.set_shock(false);
    EXPECT_EQ(stage.drawn_area(), (Rect{0, 0, 100, 20}));
}

TEST_F(SpriteTest, OnlyAPressOnAShownSpriteHitsAndThePixelTestFollowsZoomAndMirror) {
    enum class Hit { Nothing, Rectangle, Pixel };
    const auto hit_at = [&](Vec2 point) {
        // Releasing first ends the press of the previous call, so each point is tried with a fresh
        // one.
        stage.release(point);
        stage.tick();
        EXPECT_FALSE(sprite.IsMouseIn());
        stage.press(point);
        stage.tick();
        if (!sprite.IsMouseIn()) return Hit::Nothing;
        return sprite.covers(InputMgr::Instance().MousePoint(), /*by_opacity=*/true) ? Hit::Pixel
                                                                                     : Hit::Rectangle;
    };
    // An opacity of 1 is the least that still counts as a hit by pixel.
    sprite.set_bitmap(bitmap_of({20, 10}, {{255, 0, 0, 1}, kTransparent}));
    sprite.set_position({100, 50});
    sprite.set_zoom({4, 4});

    EXPECT_EQ(hit_at({99, 60}), Hit::Nothing);
    // Each corner rounds to a point on the very edge of the picture.
    EXPECT_EQ(hit_at({101, 51}), Hit::Pixel);
    // The picture covers 80 by 40 here. The row is (89 - 50) / 4 = 9.75, which rounds to 10, one
    // past the last row, and must still find the bottom one.
    EXPECT_EQ(hit_at({101, 89}), Hit::Pixel);
    EXPECT_EQ(hit_at({179, 51}), Hit::Rectangle);
    EXPECT_EQ(hit_at({179, 89}), Hit::Rectangle);

    sprite.set_mirror(true);
    EXPECT_EQ(hit_at({110, 60}), Hit::Rectangle);
    EXPECT_EQ(hit_at({170, 60}), Hit::Pixel);

    sprite.set_bitmap(Bitmap::CreatOr(nullptr, 20, 10));
    // A surface without a picture counts as solid everywhere, even where the mirrored picture was
    // transparent.
    EXPECT_EQ(hit_at({110, 60}), Hit::Pixel);
    sprite.set_visible(false);
    EXPECT_EQ(hit_at({110, 60}), Hit::Nothing);
}

TEST_F(SpriteTest, ABlankSurfaceShowsNothingUntilItIsPaintedBlack) {
    ZSprite cover(nullptr, Bitmap::CreatOr(nullptr, 30, 30));
    EXPECT_EQ(stage.pixel({5, 5}), kPureRed);

    cover.paint_black();
    EXPECT_EQ(stage.drawn_area(), (Rect{30, 0, 70, 20}));
    cover.set_opacity(204);
    // An opacity of 204 is four fifths of black, which leaves 255 / 5 = 51 of the red beneath.
    EXPECT_EQ(stage.pixel({5, 5}), (Color{51, 0, 0, 255}));
}

TEST_F(SpriteTest, ABitmapOutlivesItsSpriteAndLeavesNothingBehind) {
    const BitmapPtr surface = Bitmap::CreatOr(nullptr, 100, 40);
    const auto show_and_drop = [&] {
        const Viewport viewport({}, 0);
        ZSprite brief(&viewport, surface);
        brief.blt({}, sprite.bitmap());
        surface->draw_text(0, 0, "brief");
    };
    show_and_drop();
    // Counted after a first round, so that the second shows whether each sprite and viewport
    // leaves objects behind.
    const std::size_t objects = stage.platform().canvas().object_count();
    show_and_drop();

    surface->draw_text(0, 0, "on no sprite");
    EXPECT_THAT(stage.texts(), IsEmpty());
    EXPECT_EQ(stage.platform().canvas().object_count(), objects);
}

}  // namespace
}  // namespace avg
