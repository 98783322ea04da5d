/*
 * Checks fades, transitions, flashes, shakes and tone changes by running a story over a white
 * background and reading pixels, areas or game state after each tick. darkness() advances the game
 * itself, so successive calls form one timeline and a list of levels goes on where the previous
 * one ended. Fades and transitions hold the story up, which shows in a variable that the story
 * counts up or sets.
 */
#include <set>

#include <gmock/gmock.h>

#include "packer/script.h"
#include "presentation/screen/spriteset_screen.h"
#include "support/pixels.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace skin;
using testing::ElementsAre;
using testing::IsEmpty;

// Lies clear of the red and blue pictures of these tests, so what changes here comes from an
// effect on the white paper.
constexpr Vec2 kOnPaper{700, 100};

GameBuilder game_with(const Script& story) {
    return standard_game()
        .picture("Graphics/paper.png", kScreen.size(), kWhite)
        .picture("Graphics/red.png", {100, 100}, kPureRed)
        .picture("Graphics/blue.png", {100, 100}, kPureBlue)
        .picture("Graphics/Transitions/wipe.png", {8, 8}, kBlack)
        .story(1, {story, loop(wait(1))});
}

// It starts after the story's first tick, on a white background.
struct Stage : TestPlayer {
    explicit Stage(const Script& story) : TestPlayer(game_with({show_picture(0, "paper.png"), story})) {
        run_into_story();
    }

    // How much black covers the background after each of the next ticks.
    std::vector<int> darkness(int ticks) {
        std::vector<int> levels;
        while (std::ssize(levels) < ticks) {
            tick();
            // The paper is white, so black at opacity a leaves 255 - a of red, and the difference
            // is a itself.
            levels.push_back(255 - pixel(kOnPaper).r);
        }
        return levels;
    }
};

TEST(ScreenFade, MovesInWholeStepsLandsOnItsGoalAndHoldsTheGame) {
    Stage stage(loop({add(0, 1), wait(1)}));
    SpritesetScreen& screen = SpritesetScreen::Instance();
    screen.screen_fade_out(0);
    EXPECT_THAT(stage.darkness(1), ElementsAre(0));
    // The story counted once in its first tick and once in the tick above, so a fade of no length
    // does not hold it.
    ASSERT_EQ(stage.variable(0), 2);

    screen.screen_fade_out(10);
    // 255 / 10 is cut to 25 a tick, and the last tick makes up the rest. The fade in below works
    // alike: 255 / 4 gives steps of 63, down to 66, and then 0.
    EXPECT_THAT(stage.darkness(10), ElementsAre(25, 50, 75, 100, 125, 150, 175, 200, 225, 255));
    screen.screen_fade_in(4);
    EXPECT_THAT(stage.darkness(4), ElementsAre(192, 129, 66, 0));
    // The variable has stood still for all 14 ticks of the two fades.
    EXPECT_EQ(stage.variable(0), 2);
    stage.tick();
    EXPECT_EQ(stage.variable(0), 3);
}

TEST(ScreenFade, CoversEverythingAtAnyDesignSize) {
    TestPlayer player{game_with({show_picture(49, "paper.png").zoom(200), weather(Sky::Snow),
                                 say("a").by("Ann"), choice({{"one", {}}})})
                          .design_size({1280, 800})};
    // By now a zoomed picture in slot 49, snow, a message with a name and a choice are up
    // together, and the fade has to cover them all.
    player.play_until_choice();
    SpritesetScreen::Instance().screen_fade_out(1);
    player.tick();
    const Picture screen = player.screen();
    for (int y = 0; y < screen.height(); ++y) ASSERT_EQ(std::ranges::count(screen.row(y), kBlack), 1280) << y;
}

TEST(Transition, HoldsTheGameUnseenAndOnlyWhenItsPictureExists) {
    // The number is the tick in which the command after the transition runs: 30 ticks of holding
    // and one more, or at once when there is nothing to show.
    const std::vector<std::pair<Script, int>> cases{
        {transition("wipe.png", 30), 31},
        {transition("missing.png", 30), 1},
        {transition("wipe.png", 0), 1},
        {transition("wipe.png", -5), 1},
        {transition(), 1},
    };
    for (const auto& [command, ticks] : cases) {
        Stage stage({show_picture(1, "red.png"), move_picture(1, 10).at(100, 0), command, set(0, 1)});
        EXPECT_EQ(stage.pixel(kOnPaper), kWhite);
        EXPECT_EQ(stage.run_until([&] { return stage.variable(0) == 1; }), ticks);
        // The move covers 10 pixels a tick. It has made a single step even after 31 ticks, so
        // pictures stand still during a transition as well.
        EXPECT_EQ(area_of(stage.screen(), kPureRed), (Area{10, 0, 100, 100}));
    }
}

TEST(Flash, IsBlackWhateverItsColourAndDiesAway) {
    Stage stage(flash(kPureRed, 10));
    EXPECT_EQ(stage.pixel(kOnPaper), kBlack);
    // With n ticks left, a tick takes away one nth and drops the fraction: 255 * 9 / 10 is 229,
    // then 229 * 8 / 9 is 203. The last tick lands on 0.
    EXPECT_THAT(stage.darkness(11), ElementsAre(229, 203, 177, 151, 125, 100, 75, 50, 25, 0, 0));
}

TEST(Flash, CoversOnlyTheFirstTenSlots) {
    Stage stage(
        {show_picture(9, "red.png"), show_picture(10, "blue.png").at(200, 0), flash(kPureRed, 10), say("a")});
    const Picture screen = stage.screen();
    // Slot 9 is fully covered at the start of the flash, while slot 10 and the message box stay
    // untouched.
    EXPECT_EQ(area_of(screen, kPureRed), kNowhere);
    EXPECT_EQ(area_of(screen, kPureBlue), (Area{200, 0, 100, 100}));
    EXPECT_EQ(area_of(screen, kMessageBoxColor), kMessageBox);
}

TEST(Flash, IsEndedByOneWithoutADurationAndByFastReading) {
    Stage stage({flash(kPureRed, 100), wait(2), flash(kPureRed, 0), wait(1), flash(kPureRed, 100)});
    // The first flash fades to 252, the one without a duration clears it to 0, and the third
    // starts at 255 and fades again.
    EXPECT_THAT(stage.darkness(4), ElementsAre(252, 0, 255, 252));
    GameSystem::Instance().fast = true;
    EXPECT_THAT(stage.darkness(1), ElementsAre(0));
}

TEST(Shake, ThrowsOnlyThePicturesEitherWayOnBothAxesAndEndsAtRest) {
    Stage stage({show_picture(1, "red.png").at(200, 100), shake(5, 10, 13), say("a")});
    std::set<std::pair<bool, bool>> directions;
    // A swing goes out to 15 in steps of 5 and back. The duration of 13 runs out during the third
    // swing, which is still finished at tick 18, and the last two ticks show that no other
    // follows.
    for (const int reach : {5, 10, 15, 10, 5, 0, 5, 10, 15, 10, 5, 0, 5, 10, 15, 10, 5, 0, 0, 0}) {
        stage.tick();
        const Picture screen = stage.screen();
        const Area picture = area_of(screen, kPureRed);
        EXPECT_EQ(std::abs(picture.x - 200), reach);
        EXPECT_EQ(std::abs(picture.y - 100), reach);
        // At rest there is no direction to record.
        if (reach > 0) directions.emplace(picture.x > 200, picture.y > 100);
        if (reach == 15) {
            EXPECT_EQ(area_of(screen, kMessageBoxColor), kMessageBox);
        }
    }
    // If both axes moved in lockstep, at most two of the four combinations could turn up.
    EXPECT_GE(directions.size(), 3U);
}

TEST(Tone, EasesFromZeroToItsTargetAndIsNotDrawn) {
    Stage stage({tint({120, 60, 0, 255}, -180, 60), wait(60), tint(kBlack, 0, 10), wait(5),
                 tint({40, 0, 0, 255}, 0, 60), wait(60), tint({1, 2, 3, 255}, 4, 0)});
    const GameSystem& system = GameSystem::Instance();
    stage.tick(2);
    // The tint starts in the story's first tick and moves from the next one on, by 120 / 60 = 2,
    // 1, 0 and -180 / 60 = -3 a tick.
    EXPECT_EQ(system.tone, (Tone{4, 2, 0, -6}));

    // A change to no tone at all only switches it off.
    stage.tick(60);
    EXPECT_EQ(system.tone, (Tone{120, 60, 0, -180}));
    EXPECT_FALSE(system.tone_enable);

    // A first step that is too small to count ends the change.
    stage.tick(62);
    // Change starts from zero and not from the old 120, and 40 / 60 is less than 1, so the tone is
    // left at zero.
    EXPECT_EQ(system.tone, Tone{});
    EXPECT_FALSE(system.tone_enable);

    stage.tick();
    // A duration of 0 sets the tone in the same tick.
    EXPECT_EQ(system.tone, (Tone{1, 2, 3, 4}));
    EXPECT_EQ(stage.pixel(kOnPaper), kWhite);
}

TEST(GameScreen, StartsEachGameEmpty) {
    TestPlayer player{standard_game()
                          .picture("Graphics/red.png", {100, 100}, kPureRed)
                          .story(1, {wait(2), show_picture(1, "red.png"), weather(Sky::Snow),
                                     flash(kPureRed, 1000), say("a").by("Ann")})};
    EXPECT_THAT(player.read_to_end(), ElementsAre("a"));
    // The second game begins with a wait, so anything drawn now would be left over from the first
    // one, whose flash lasts 1000 ticks.
    player.run_into_story();
    EXPECT_THAT(player.platform().canvas().draw_list(), IsEmpty());
}

TEST(GameScreen, StandsStillUnderAMenu) {
    Stage stage({weather(Sky::Rain), flash(kPureRed, 100), shake_forever(5, 5),
                 move_picture(0, 100).at(100, 0), wait(5), menu(Constant::MENUID_GAMEMENU)});
    // Long enough for the wait of 5 to pass and the menu to open, with the rain, flash, shake and
    // move all still under way.
    stage.tick(10);
    const DrawList before = stage.platform().canvas().draw_list();
    stage.tick(10);
    EXPECT_TRUE(stage.platform().canvas().draw_list() == before);
}

}  // namespace
}  // namespace avg
