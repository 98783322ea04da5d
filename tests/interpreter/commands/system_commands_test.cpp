/*
 * Checks the commands that steer the running of a story: waits, automatic and fast reading, the
 * menu, the message window and the floating buttons. Traces are enough for the waits; elsewhere a
 * player advances by ticks or up to a condition, and the screen, the message or a variable shows
 * what happened.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

// Zero and negative waits take no tick, and waits in a row add up: 2 and 100 give 102.
TEST(SystemCommands, AWaitLastsItsTicks) {
    expect_traces({{"waits",
                    {wait(0), wait(-5), note("a"), wait(1), note("b"), wait(2), wait(100), note("c")},
                    "a +1 b +102 c"}});
}

TEST(SystemCommands, FastReadingEndsTheRunningWaitAndCutsLaterOnesToATick) {
    TestPlayer player{
        GameBuilder{}.story(1, {wait(1000), note("a"), wait(1000), note("b"), wait(0), note("c")})};
    player.run_to_story();
    player.press();
    EXPECT_THAT(trace(player), testing::MatchesRegex("\\+6[01] a \\+1 b c"));  // a press of one second
}

TEST(SystemCommands, OnlyALongWaitOrTheCommandHidesTheMessageWindow) {
    // A wait of 29 ticks leaves the window up and one of 30 takes it down; after the hide command
    // the wait of 1 is too short to be the cause.
    for (const auto& [then, expected] : {std::pair{wait(29), skin::kMessageBoxColor},
                                         {wait(30), kBlack},
                                         {Script{hide_message(), wait(1)}, kBlack}}) {
        TestPlayer player{standard_game().story(1, {say("text\\>"), set(0, 1), then})};
        player.run_until([&] { return player.variable(0) == 1; });
        EXPECT_EQ(player.pixel(skin::kMessageBox.centre()), expected);
    }
}

TEST(SystemCommands, AStorySwitchesAutomaticReadingWithoutANotice) {
    const Script toggle = menu(Constant::MENUID_AUTOPLAY);
    // The menu entry switches back and forth, so the same script serves for both on and off.
    for (const auto& [on, off] : {std::pair{auto_play(true), auto_play(false)}, {toggle, toggle}}) {
        TestPlayer player{standard_game().story(1, {on, say("passes"), off, say("stays"), say("never")})};
        player.run_until([&] { return player.message() == "passes"; });
        player.tick(30);
        EXPECT_THAT(player.texts(), testing::ElementsAre("passes"));
        player.tick(500);
        EXPECT_EQ(player.message(), "stays");
    }
}

TEST(SystemCommands, TheStoryStandsStillWhileItsMenuIsOpen) {
    TestPlayer player{standard_game().story(1, {menu(Constant::MENUID_GAMEMENU), add(0, 1), wait(100)})};
    player.run_into_story(100);
    EXPECT_EQ(player.variable(0), 0);
    player.tap(skin::kMenuBack.centre());
    EXPECT_EQ(player.variable(0), 1);
}

TEST(SystemCommands, OnlyTheTextOneBringsTheFloatingButtonsOnScreen) {
    Script story;
    for (const char* const argument : {"1", "0", "1", "yes", "01"}) {
        story += raw(Inst::SWITCH_FLOATBTN, {argument});
    }
    TestPlayer player{GameBuilder{}
                          .float_button({.x = 100, .y = 50, .element_list = {{.x = 30, .image = "b.png"}}})
                          .picture("Graphics/Other/b.png", {10, 10}, kWhite)
                          .story(1, story)};
    player.run_to_story();
    // Each switch ends its tick, so the five arguments are seen one by one. The button covers 130
    // to 140 across and 50 to 60 down, and "yes" takes it away just as "0" does.
    for (const Color expected : {kWhite, kBlack, kWhite, kBlack, kBlack}) {
        player.tick();
        EXPECT_EQ(player.pixel({135, 55}), expected);
    }
}

}  // namespace
}  // namespace avg
