#include "core/story_presses.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace avg {
namespace {

constexpr Rect kLeft{0, 0, 100, 100};
constexpr Rect kRight{50, 0, 100, 100};
constexpr Vec2 kInBoth{75, 50};

const TouchArea kAreaLeft{.rect = kLeft};
const TouchArea kAreaRight{.rect = kRight};

bool tapped(StoryPresses& presses, const TouchArea& area) {
    return presses.test(area, area.rect, TouchKind::Tapped, /*is_held_now=*/false);
}
bool held(StoryPresses& presses, const TouchArea& area, bool is_held_now = false) {
    return presses.test(area, area.rect, TouchKind::Held, is_held_now);
}

// Each test of an area answers in its first tick alike, also once another area has ended the round.
TEST(StoryPresses, AnswerAlikeWithinATickAfterTheRoundHasComeRound) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1, {});
    EXPECT_TRUE(tapped(presses, kAreaLeft));
    presses.begin_tick(2);
    EXPECT_TRUE(tapped(presses, kAreaRight));
    // Left again, in a later tick: the round has come round, and the press is no more new to anything.
    EXPECT_FALSE(tapped(presses, kAreaLeft));
    EXPECT_TRUE(tapped(presses, kAreaRight));
    presses.begin_tick(3);
    EXPECT_FALSE(tapped(presses, kAreaRight));
}

// A held test and a tap test of one area each see the press once, and neither ends it for the other.
TEST(StoryPresses, SeeAPressHeldAndTappedApart) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1, {});
    presses.release(1, kInBoth);
    presses.begin_tick(2);
    EXPECT_TRUE(held(presses, kAreaLeft));  // it came and went
    presses.begin_tick(3);
    EXPECT_FALSE(held(presses, kAreaLeft));
    EXPECT_TRUE(tapped(presses, kAreaLeft));
    presses.begin_tick(4);
    EXPECT_FALSE(tapped(presses, kAreaLeft));
    // A held test follows the finger within a tick.
    presses.add(2, kInBoth, 4, {});
    EXPECT_TRUE(held(presses, kAreaLeft, /*is_held_now=*/true));
    EXPECT_FALSE(held(presses, kAreaLeft, /*is_held_now=*/false));
}

TEST(StoryPresses, LeaveOutWhatIsNotTheStorys) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1, {});
    presses.give_away(1);
    presses.add(2, kInBoth, 1, {});
    presses.keep_to_this_tick(2);
    presses.begin_tick(2);
    EXPECT_FALSE(tapped(presses, kAreaLeft));

    presses.add(3, kInBoth, 2, {});
    presses.keep_to_this_tick(3);
    EXPECT_TRUE(tapped(presses, kAreaRight));
    presses.add(4, kInBoth, 2, {});
    presses.forget();
    presses.begin_tick(3);
    EXPECT_FALSE(tapped(presses, kAreaLeft));
}

// Ticks of the story's own end the turn of every press for the kinds of test that it has been new to, and of
// no other.
TEST(StoryPresses, EndWithAWaitOnceTheyHaveBeenNewToAnArea) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1, {});
    presses.add(2, {300, 300}, 1, {});
    EXPECT_TRUE(tapped(presses, kAreaLeft));
    EXPECT_TRUE(held(presses, kAreaLeft, /*is_held_now=*/true));
    presses.add(3, kInBoth, 1, {});
    presses.release(3, kInBoth);
    presses.end_turn_of_seen_presses();
    presses.begin_tick(3);
    EXPECT_TRUE(tapped(presses, TouchArea{.rect = {250, 250, 100, 100}}));
    // Press 3 only: 1 had its turn with both kinds.
    EXPECT_TRUE(tapped(presses, kAreaRight));
    EXPECT_TRUE(held(presses, kAreaRight));
    presses.begin_tick(4);
    EXPECT_FALSE(tapped(presses, kAreaRight));

    // A held test that saw a press leaves it to a tap test after the wait.
    presses.add(4, kInBoth, 4, {});
    EXPECT_TRUE(held(presses, kAreaLeft, /*is_held_now=*/true));
    presses.end_turn_of_seen_presses();
    presses.begin_tick(6);
    EXPECT_TRUE(tapped(presses, kAreaLeft));
}

// A slot is tested where its picture stood as the press was read, or where it stands in the press's first
// tick, wherever it has gone since.
TEST(StoryPresses, FindAPictureWhereItStoodAsThePressBegan) {
    constexpr Rect kGone{500, 500, 100, 100};
    const TouchArea slot{.slot = 2};
    const auto tapped_slot = [&](StoryPresses& presses, const Rect& now) {
        return presses.test(slot, now, TouchKind::Tapped, false) ? 'T' : '.';
    };
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1, {});  // before the picture came
    presses.add(2, {200, 200}, 1, {{}, {}, {150, 150, 100, 100}});
    presses.add(3, kInBoth, 1, {{}, {}, kLeft});

    // Presses 2 and 3, one in each round, and then none.
    std::string answers;
    for (int tick = 2; tick <= 4; ++tick) {
        presses.begin_tick(tick);
        answers += tapped_slot(presses, kGone);
    }
    EXPECT_EQ(answers, "TT.");
    EXPECT_FALSE(presses.test(TouchArea{.slot = 7}, kGone, TouchKind::Tapped, false));

    // Shown in the tick in which it is tested, the picture takes a press of that tick.
    presses.begin_tick(5);
    presses.add(4, {550, 550}, 5, {});
    EXPECT_EQ(tapped_slot(presses, kGone), 'T');
}

// Taps that never stop, on a rectangle that moves with every tick, keep records of the areas that the open
// taps saw, and not of every place that the rectangle has been.
TEST(StoryPresses, KeepRecordsNoLongerThanTheirPresses) {
    StoryPresses presses;
    std::size_t most = 0;
    int serial = 0;
    for (int tick = 1; tick <= 10'000; ++tick) {
        presses.begin_tick(tick);
        if (tick % 24 == 1) presses.add(++serial, {50, 50}, tick, {});
        const Rect moving{static_cast<float>(tick) / 1000, 0, 100, 100};
        presses.test(TouchArea{.rect = moving}, moving, TouchKind::Tapped, false);
        most = std::max(most, presses.records());
    }
    EXPECT_LT(most, 200U);
}

}  // namespace
}  // namespace avg
