/*
 * Shows, moves, hides and replaces pictures in numbered slots, then checks the drawn area and
 * single pixels after exact numbers of ticks. A stage has already run the story's first tick, so
 * commands before the first wait have taken effect when a test begins to look. A long wait at the
 * end of the story keeps the result on screen. The last two tests look at the timing of
 * transitions and at unlocked entries that outlast a restart.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"
#include "support/pixels.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

constexpr PixelSize kSize{40, 20};

// The flag is red on its left half and green on its right, which makes mirroring visible in one
// pixel; the lamp's action 0 shows red and action 1 green.
GameBuilder game_with(const Script& story) {
    return GameBuilder{}
        .resource("Graphics/Other/flag.png", stripes(kSize, {kPureRed, kPureGreen}).encode_png())
        .picture("Graphics/Other/blue7.png", kSize, kPureBlue)
        .picture("Graphics/Transitions/wipe.png", kSize, kWhite)
        .animated_picture("Graphics/Other/lamp.kpf", {.background = packer::solid_png(kSize, kWhite),
                                                      .parts = {packer::solid_png(kSize, kPureRed),
                                                                packer::solid_png(kSize, kPureGreen)},
                                                      .groups = {{"red", {{0, 0}}}, {"green", {{0, 1}}}}})
        .story(1, {story, wait(1000)});
}

// A player that has run the story's first tick.
struct Stage : TestPlayer {
    explicit Stage(const Script& story) : TestPlayer(game_with(story)) { run_into_story(); }
};

// At 200 and 300 percent, 40 by 20 becomes 80 by 60. Then variables 5 and 6 supply the place
// 30,70; mirroring brings green to the left, and opacity 51 over black leaves a green of 51. The
// second path differs in case and slash, yet finds the same file.
TEST(PictureCommands, ShowAPictureWithItsPlaceZoomMirrorAndOpacity) {
    Stage stage{{show_picture(3, "Other/flag.png").at(100, 50).zoom(200, 300), wait(1), set(5, 30),
                 set(6, 70), show_picture(3, "OTHER\\Flag.png").at_vars(5, 6).mirrored().opacity(51), wait(1),
                 hide_picture(3)}};
    EXPECT_EQ(stage.drawn_area(), (Rect{100, 50, 80, 60}));
    EXPECT_EQ(stage.pixel({110, 60}), kPureRed);
    stage.tick();
    EXPECT_EQ(stage.drawn_area(), (Rect{30, 70, 40, 20}));
    EXPECT_EQ(stage.pixel({35, 80}), (Color{0, 51, 0, 255}));
    stage.tick();
    EXPECT_EQ(stage.drawn_area(), Rect{});
}

TEST(PictureCommands, AStringCanNameThePictureAndAHigherSlotCoversALowerOne) {
    Stage stage{{set(0, 7), set_string(2, "blue\\V[1].png"), show_picture(49).named_by_string(2).at(20, 0),
                 show_picture(48, "Other/flag.png")}};
    EXPECT_EQ(stage.pixel({10, 10}), kPureRed);
    // The flag lies here too and would be green; slot 49 wins although slot 48 was shown after it.
    EXPECT_EQ(stage.pixel({30, 10}), kPureBlue);
}

TEST(PictureCommands, AMissingPictureLeavesABlankOfTenByTen) {
    Stage stage{{show_picture(0, "Other/flag.png"), show_picture(0, "Other/none.png"),
                 loop({if_(touching_picture(0, Touch::JustPressed), add(0, 1)), wait(1)})}};
    // Nothing is drawn and the flag is gone, but the slot still answers touches: 9,9 counts and
    // 11,9 lies outside.
    EXPECT_EQ(stage.drawn_area(), Rect{});
    stage.tap({9, 9});
    stage.tap({11, 9});
    EXPECT_EQ(stage.variable(0), 1);
}

TEST(PictureCommands, AMoveTakesItsTicksWhileTheStoryGoesOn) {
    Stage stage{{show_picture(0, "Other/blue7.png"), move_picture(0, 10).at(200, 100).zoom(300).opacity(55)}};
    EXPECT_EQ(stage.drawn_area(), (Rect{0, 0, 40, 20}));
    // Half of the 10 ticks: the place is halfway to 200,100, the zoom is 200 percent, and the
    // opacity is 155, midway between 255 and 55.
    stage.tick(5);
    EXPECT_EQ(stage.drawn_area(), (Rect{100, 50, 80, 40}));
    EXPECT_EQ(stage.pixel({110, 60}).b, 155);
    stage.tick(5);
    EXPECT_EQ(stage.drawn_area(), (Rect{200, 100, 120, 60}));
    EXPECT_EQ(stage.pixel({210, 110}).b, 55);
}

TEST(PictureCommands, TheNextCommandOnASlotEndsItsMove) {
    const Script moving{show_picture(0, "Other/flag.png"), move_picture(0, 10).at(200, 100), wait(5)};
    const std::vector<std::pair<Script, Rect>> cases{
        {move_picture(0, 0).at(7, 8).zoom(50), {7, 8, 20, 10}},
        {move_picture(0, 10).at(100, 50).zoom(200), {100, 50, 80, 40}},  // where it stands by then
        {show_picture(0, "Other/blue7.png").at(7, 8), {7, 8, 40, 20}},
        {{hide_picture(0), move_picture(0, 5).opacity(100)}, {}},
    };
    for (const auto& [next, expected] : cases) {
        Stage stage{{moving, next}};
        // Thirty ticks outlast the moves, so a first move still running would have dragged the
        // picture on to 200,100.
        stage.tick(30);
        EXPECT_EQ(stage.drawn_area(), expected);
    }
}

TEST(PictureCommands, AMoveMirrorsAtOnce) {
    Stage stage{{show_picture(0, "Other/flag.png"), move_picture(0, 100).at(200, 0).mirrored()}};
    EXPECT_EQ(stage.pixel({5, 5}), kPureGreen);
}

TEST(PictureCommands, AnAnimatedPictureMovesAndKeepsItsPictureUnderAnEmptyString) {
    Stage stage{{show_picture(2, "Other/flag.png").at(300, 200),
                 show_animated(2, "Other/lamp.kpf").action(0, PlayMode::Loop), move_picture(2, 4).at(100, 50),
                 wait(10), show_animated(2).named_by_string(0).at(10, 20).action(1, PlayMode::Loop), wait(10),
                 show_picture(2, "Other/blue7.png")}};
    // Nine ticks after the first make ten, the last before the wait ends; the next block of ten
    // likewise stops just short of the blue picture.
    stage.tick(9);
    EXPECT_EQ(stage.drawn_area(), (Rect{100, 50, 40, 20}));
    EXPECT_EQ(stage.pixel({110, 60}), kPureRed);
    stage.tick(10);
    EXPECT_EQ(stage.drawn_area(), (Rect{10, 20, 40, 20}));
    EXPECT_EQ(stage.pixel({20, 30}), kPureGreen);
    stage.tick();
    EXPECT_EQ(stage.drawn_area(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(stage.pixel({5, 5}), kPureBlue);
}

TEST(PictureCommands, ASlotThatDoesNotExistIsLeftAlone) {
    Script story = show_picture(5, "Other/blue7.png");
    // Slots run from 0 to 49, so these lie just outside on both sides and far beyond.
    for (const int slot : {-1, 50, 80'000}) {
        story +=
            {show_picture(slot, "Other/flag.png").at(9, 9), show_animated(slot, "Other/lamp.kpf").at(9, 9),
             move_picture(slot, 0).at(9, 9), hide_picture(slot)};
    }
    EXPECT_EQ(Stage(story).drawn_area(), (Rect{0, 0, 40, 20}));
}

TEST(PictureCommands, OnlyATransitionWhosePictureExistsHoldsTheStory) {
    // The wipe takes its 20 ticks and one more; a missing picture, or none at all, costs a single
    // tick.
    TestPlayer player{game_with({prepare_transition(), transition("wipe.png", 20), note("a"),
                                 transition("none.png", 20), note("b"), transition(), note("c")})};
    EXPECT_EQ(trace(player), "+21 a +1 b +1 c +1000");
}

TEST(PictureCommands, AnUnlockedEntryOutlivesTheApp) {
    Stage stage{{unlock_picture(3), unlock_music(4)}};
    stage.restart();
    stage.run_to_story();
    const GlobalVariables& globals = GlobalVariables::Instance();
    EXPECT_TRUE(globals.has_cg(3) && globals.has_bgm(4));
    // Pictures and music keep separate records, so unlocking number 3 in one must not unlock it in
    // the other.
    EXPECT_FALSE(globals.has_cg(4) || globals.has_bgm(3));
}

}  // namespace
}  // namespace avg
