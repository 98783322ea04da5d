/*
 * Plays animated pictures through ZSpriteActive on an empty stage and reads the result back as
 * letters, one for the colour that shows after each update. An action pairs the index of a frame
 * group with a play mode, both given as strings. The sprite lives through a whole test, so a later
 * call of play() goes on from the step that the earlier one reached unless the action is set or
 * reset in between.
 */
#include "presentation/animation/z_sprite_active.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "scenes/message/window_message.h"
#include "support/empty_stage.h"

namespace avg {
namespace {

using packer::solid_png;

constexpr PixelSize kSize{40, 20};
const std::string kOnce = "0";
const std::string kLoop = "1";
const std::string kLipSync = "2";

// The frame groups, by what they show.
const std::string kSlowRedGreen = "0";
const std::string kRedGreenBlue = "1";
const std::string kNoSteps = "2";
const std::string kMissingPart = "3";

// A step is {time, part}. The last group points at part 3, one past the end. The blue part is just
// 4 by 4, so it can show at {5, 5} only because parts are stretched to the background's size.
GameBuilder game() {
    return GameBuilder{}.animated_picture(
        "a.kpf",
        {.background = solid_png(kSize, kWhite),
         .parts = {stripes(kSize, {kPureRed, kWhite}).encode_png(), solid_png(kSize, kPureGreen),
                   solid_png({4, 4}, kPureBlue)},
         .groups = {{"", {{2, 0}, {2, 1}}}, {"", {{0, 0}, {0, 1}, {0, 2}}}, {"", {}}, {"", {{0, 3}}}}});
}

class AnimationTest : public testing::Test {
protected:
    AnimationTest() { sprite.set_bitmap(animation); }

    void act(const std::vector<ActionEntry>& entries) { sprite.set_curr_action(entries); }

    // The initial of the colour that shows after each update; "-" for none.
    std::string play(int updates) {
        std::string seen;
        for (; updates > 0; --updates) {
            sprite.update();
            const Color color = stage.pixel({5, 5});
            // White is tested first because it contains red as well.
            seen += color == kWhite ? 'W' : color.r > 0 ? 'R' : color.g > 0 ? 'G' : color.b > 0 ? 'B' : '-';
        }
        return seen;
    }

    EmptyStage stage{game()};
    BitmapPtr animation = ModuleMgr::Cache().load_bitmap("a.kpf");
    ZSpriteActive sprite{nullptr};
};

TEST_F(AnimationTest, PlaysItsLastUsableAction) {
    // A step of time t stays for t + 2 updates, and the first step after an action is set for one
    // fewer, so time 2 gives RRR, then GGGG and RRRR. An unknown mode plays once. Groups that are
    // out of range, empty or not a number are passed over in favour of an earlier action.
    const std::pair<std::vector<ActionEntry>, std::string> cases[] = {
        {{}, "WW"},
        {{{kSlowRedGreen, kLoop}}, "RRRGGGGRRRRG"},
        {{{kRedGreenBlue, kOnce}}, "RGGBBBB"},
        {{{kRedGreenBlue, "often"}}, "RGGBBBB"},
        {{{kSlowRedGreen, kOnce}, {kRedGreenBlue, kLoop}}, "RGGBBRR"},
        {{{"9", kOnce}, {kRedGreenBlue, kLoop}, {kNoSteps, kOnce}, {"x", kOnce}}, "RGGBBRR"},
        {{{kMissingPart, kLoop}}, "--"},
    };
    for (const auto& [entries, expected] : cases) {
        act(entries);
        EXPECT_EQ(play(static_cast<int>(expected.size())), expected);
    }
}

TEST_F(AnimationTest, LipsMoveOnlyWhileTheirSpeakersTextIsTyped) {
    act({{kRedGreenBlue, kLipSync}});
    EXPECT_EQ(play(4), "RRRR");
    WindowMessage::IS_DRAWING_MSG = true;
    WindowMessage::NOW_NAME = "Bo";
    EXPECT_EQ(play(8), "RGGBBRRG");

    sprite.set_bind_name("An");
    // While someone else speaks, the lips stay at the step they had reached instead of closing.
    EXPECT_EQ(play(4), "GGGG");
    WindowMessage::NOW_NAME = "An";
    EXPECT_EQ(play(2), "GB");
    sprite.action_reset();
    EXPECT_EQ(play(2), "RG");
    WindowMessage::IS_DRAWING_MSG = false;
    // The end of typing does close them: green gets its second update, then the first step returns
    // and stays.
    EXPECT_EQ(play(4), "GRRR");
}

TEST_F(AnimationTest, HasTheBackgroundsSizeAndAHorizontalZoomOfOneOrMinusOne) {
    sprite.set_position({100, 0});
    sprite.set_zoom({3, 2});
    act({{kRedGreenBlue, kOnce}});
    play(4);
    // The zoom of 3 counts as 1 across, while the zoom of 2 doubles the height from 20 to 40.
    EXPECT_EQ(stage.drawn_area(), (Rect{100, 0, 40, 40}));

    sprite.set_mirror(true);
    act({{kRedGreenBlue, kOnce}});
    play(1);
    EXPECT_EQ(stage.drawn_area(), (Rect{60, 0, 40, 40}));
    // Mirrored, the picture extends leftwards from x = 100, and its red left half ends up on the
    // right.
    EXPECT_EQ(stage.pixel({95, 5}), kPureRed);
}

TEST_F(AnimationTest, APlainPictureOrABlankInItsPlaceCoversTheRunningAnimation) {
    act({{kRedGreenBlue, kLoop}});
    sprite.set_bitmap(bitmap_of(kSize, {kWhite}));
    EXPECT_EQ(play(2), "WW");
    sprite.set_bitmap(Bitmap::CreatOr(nullptr, 10, 10));
    EXPECT_EQ(play(2), "--");
    sprite.set_bitmap(animation);
    // The animation ran on unseen. Its updates give R, G, G, B, B, R, of which the white picture
    // hid the first two and the blank the next two.
    EXPECT_EQ(play(2), "BR");
}

TEST_F(AnimationTest, APlainSpriteShowsTheBackground) {
    sprite.set_visible(false);
    ZSprite plain(nullptr, animation);
    plain.update();
    EXPECT_EQ(stage.drawn_area(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(stage.pixel({5, 5}), kWhite);
}

}  // namespace
}  // namespace avg
