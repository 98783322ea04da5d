#include "core/input_mgr.h"

#include <gmock/gmock.h>

#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

constexpr Vec2 kStart{300, 300};

// A letter for each tick: T for a trigger, h while the press is held, and a dot otherwise.
std::string count(InputMgr& input, int ticks) {
    std::string states;
    for (; ticks > 0; --ticks) {
        input.begin_tick(true);
        states += input.is_trigger() && input.is_held() ? 'T' : input.is_held() ? 'h' : '.';
    }
    return states;
}

// What the next tick reports.
std::string next_swipe(InputMgr& input) {
    input.begin_tick(true);
    return std::string(input.is_move_up() ? "up" : "") + (input.is_move_down() ? "down" : "") +
           (input.is_move_left() ? "left" : "") + (input.is_move_right() ? "right" : "");
}

std::string swipe(InputMgr& input, Vec2 from, Vec2 by) {
    input.onMouseDown(from);
    input.onMouseUp(from + by);
    return next_swipe(input);
}

TEST(InputMgr, APressTriggersOnceHoweverLongItIsHeld) {
    InputMgr input;
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 100), "T" + std::string(99, 'h'));
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 2), "..");
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 2), "Th");
}

TEST(InputMgr, WhatHappensBetweenTwoTicksIsNotCounted) {
    InputMgr input;
    input.onMouseDown(kStart);
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 1), ".");

    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 1), "T");
    input.onMouseUp(kStart);
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 1), "h");
}

// Such as one that serves a story's request.
TEST(InputMgr, APressThatBeginsInATickThatTakesNoInputBeginsInTheNext) {
    InputMgr input;
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 1), "T");
    input.repeat_new_press();
    EXPECT_EQ(count(input, 3), "Thh");
    input.repeat_new_press();  // too late for this press
    EXPECT_EQ(count(input, 1), "h");
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 1), ".");
    EXPECT_EQ(input.presses(), 1);

    // Let go before the next tick, it is still held there, and what the finger did meanwhile follows, one
    // change a tick.
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 1), "T");
    input.repeat_new_press();
    input.onMouseUp(kStart);
    input.onMouseDown(kStart);
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 5), "T.T..");
    EXPECT_EQ(input.presses(), 3);

    // A press that a button has claimed is not carried over.
    input.onMouseDown(kStart);
    input.begin_tick(true);
    input.claim(PressOwner{});
    input.repeat_new_press();
    EXPECT_EQ(count(input, 1), "h");
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 1), ".");
}

// Ticks that take no input, such as those of a fade, let what the finger does go by uncounted, also right
// after a press that was carried over.
TEST(InputMgr, TapsInTicksThatTakeNoInputGoByUncountedAfterACarriedPress) {
    InputMgr input;
    input.onMouseDown(kStart);
    EXPECT_EQ(count(input, 1), "T");
    input.repeat_new_press();
    input.onMouseUp(kStart);
    EXPECT_EQ(count(input, 1), "T");
    for (int tick = 0; tick < 3; ++tick) {
        input.begin_tick(false);
        input.onMouseDown(kStart);
        input.onMouseUp(kStart);
    }
    input.begin_tick(false);
    EXPECT_EQ(count(input, 4), "....");
    EXPECT_EQ(input.presses(), 1);
}

// Taps far faster than the ticks take them wait their turn, and only the oldest of those that wait gives way
// to each that comes past the sixteenth change.
TEST(InputMgr, TapsThatWaitGiveWayOneAtATime) {
    InputMgr input;
    input.onMouseDown(kStart);
    input.begin_tick(true);
    input.repeat_new_press();
    input.onMouseUp(kStart);
    for (int tap = 0; tap < 12; ++tap) {
        input.onMouseDown(kStart);
        input.onMouseUp(kStart);
    }
    EXPECT_EQ(count(input, 20), "T.T.T.T.T.T.T.T.....");
    EXPECT_EQ(input.presses(), 8);
}

TEST(InputMgr, AClaimedPressTriggersOnlyForItsOwnerUntilItsRelease) {
    const PressOwner first;
    const PressOwner second;
    InputMgr input;
    input.onMouseDown(kStart);
    input.begin_tick(true);
    input.claim(first);
    input.claim(second);
    EXPECT_TRUE(input.is_trigger_for(first));
    EXPECT_FALSE(input.is_trigger_for(second));
    EXPECT_FALSE(input.is_trigger());
    EXPECT_TRUE(input.is_held());
    input.begin_tick(true);
    EXPECT_TRUE(input.is_claimed());
    // Lifted and pressed again between two ticks, the finger holds the same press.
    input.onMouseUp(kStart);
    input.onMouseDown(kStart);
    input.begin_tick(true);
    EXPECT_TRUE(input.is_claimed());

    input.onMouseUp(kStart);
    input.begin_tick(true);
    EXPECT_FALSE(input.is_claimed());
    input.onMouseDown(kStart);
    input.begin_tick(true);
    input.begin_tick(true);
    input.claim(first);  // too late for this press
    EXPECT_FALSE(input.is_claimed());
}

TEST(InputMgr, ASwipeIsLongerThanTwentyPixelsAndLastsOneTick) {
    // A list scrolls against the finger, so a drag toward the bottom is "up".
    const std::vector<std::pair<Vec2, std::string_view>> cases{
        {{0, 0}, ""},       {{20, 20}, ""},      {{-20, -20}, ""},     {{21, 0}, "right"},
        {{-21, 0}, "left"}, {{0, 21}, "up"},     {{0, -21}, "down"},   {{30, 29}, "right"},
        {{30, 30}, "up"},   {{30, -30}, "down"}, {{-30, -10}, "left"}, {{-30, 30}, "up"},
    };
    InputMgr input;
    for (const auto& [by, kind] : cases) {
        EXPECT_EQ(swipe(input, kStart, by), kind) << by.x << ", " << by.y;
        EXPECT_EQ(next_swipe(input), "");
    }
}

TEST(InputMgr, WhileSwipesAreOffAReleaseIsMeasuredFromTheLastTrackedPress) {
    constexpr Vec2 kFarLeft{10, 300};
    InputMgr input;
    ASSERT_EQ(swipe(input, kStart, {0, 50}), "up");
    input.set_gesture_enable(false);
    EXPECT_FALSE(input.is_move_up());
    EXPECT_EQ(swipe(input, kFarLeft, {0, 0}), "left");

    input.set_gesture_enable(true);
    EXPECT_EQ(swipe(input, kFarLeft, {0, 0}), "");
}

TEST(InputMgr, APressThatGoesFartherThanASwipeIsOneUntilTheTickAfterItsRelease) {
    InputMgr input;
    // A letter for the tick: S while the press is a swipe, R in the tick after the release, and a dot else.
    const auto next = [&] {
        input.begin_tick(true);
        return std::string(input.is_swiping() ? "S" : "") + (input.is_release() ? "R" : "") +
               (input.is_swiping() || input.is_release() ? "" : ".");
    };
    std::string ticks;
    for (const float x : {0.F, 20.F, 21.F, 0.F}) {
        input.onMouseDown(kStart);
        input.onMouseMove(kStart + Vec2{x / 2, 0});
        ticks += next();
        input.onMouseMove(kStart + Vec2{x, 0});
        ticks += next();
        input.onMouseUp(kStart);
        ticks += next();
        ticks += next() + "|";
    }
    // The third press is released where it began, and is a swipe all the same; the next one is not.
    EXPECT_EQ(ticks, "..R.|..R.|.SSR.|..R.|");
    EXPECT_EQ(input.presses(), 4);

    // Lifted and put down again between two ticks, the finger goes on with the same swipe.
    input.onMouseDown(kStart);
    input.onMouseMove(kStart + Vec2{30, 0});
    ticks = next();
    input.onMouseUp(kStart);
    input.onMouseDown(kStart);
    ticks += next();
    input.onMouseUp(kStart);
    ticks += next();
    EXPECT_EQ(ticks, "SSSR");
}

TEST(InputMgr, TheWheelScrollsForOneTick) {
    TestPlayer player{GameBuilder{}.story(1, say("waiting"))};
    player.run_to_story();
    const InputMgr& input = InputMgr::Instance();

    player.turn_wheel(2);
    EXPECT_EQ(input.scroll_direction(), -1);
    player.turn_wheel(-1);
    EXPECT_EQ(input.scroll_direction(), 1);
    player.tick();
    EXPECT_EQ(input.scroll_direction(), 0);
}

TEST(InputMgr, AnAreaIsHitWhileThePointerIsPressedStrictlyInside) {
    TestPlayer player{GameBuilder{}.design_size({400, 300}).story(1, say("waiting"))};
    player.platform().canvas().set_window_size({1000, 600});  // twice the size, between two bars
    const InputMgr& input = InputMgr::Instance();
    constexpr Rect kArea{100, 50, 40, 20};

    const std::vector<std::pair<Vec2, bool>> cases{
        {{100.5, 50.5}, true}, {{139.5, 69.5}, true}, {{100, 60}, false},
        {{140, 60}, false},    {{120, 50}, false},    {{120, 70}, false},
    };
    for (const auto& [point, is_hit] : cases) {
        player.press(point);
        player.tick();
        EXPECT_EQ(input.HitTestRect(kArea), is_hit) << point.x << ", " << point.y;
        player.release(point);
        player.tick();
        EXPECT_FALSE(input.HitTestRect(Rect{-9000, -9000, 18000, 18000}));
    }
}

}  // namespace
}  // namespace avg
