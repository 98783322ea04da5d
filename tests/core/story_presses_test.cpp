#include "core/story_presses.h"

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
const TouchArea kSlot2{.slot = 2};

bool tapped(StoryPresses& presses, const TouchArea& area) {
    return presses.test(area, TouchKind::Tapped, /*is_held_now=*/false);
}

// Each test of an area answers in its first tick alike, also once another area has ended the round.
TEST(StoryPresses, AnswerAlikeWithinATickAfterTheRoundHasComeRound) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1);
    EXPECT_TRUE(tapped(presses, kAreaLeft));
    presses.begin_tick(2);
    EXPECT_TRUE(tapped(presses, kAreaRight));
    // Left again, in a later tick: the round has come round, and the press is no more new to anything.
    EXPECT_FALSE(tapped(presses, kAreaLeft));
    EXPECT_TRUE(tapped(presses, kAreaRight));
    presses.begin_tick(3);
    EXPECT_FALSE(tapped(presses, kAreaRight));
}

TEST(StoryPresses, SeeAPressHeldAndTappedApart) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1);
    presses.release(1, kInBoth);
    presses.begin_tick(2);
    // Come and gone, it was held once, and it is still new to a tap test.
    EXPECT_TRUE(presses.test(kAreaLeft, TouchKind::Held, false));
    presses.begin_tick(4);
    EXPECT_TRUE(tapped(presses, kAreaLeft));
    presses.begin_tick(5);
    EXPECT_FALSE(presses.test(kAreaLeft, TouchKind::Held, false));
    presses.begin_tick(6);
    EXPECT_TRUE(presses.test(kAreaLeft, TouchKind::Held, /*is_held_now=*/true));
}

TEST(StoryPresses, LeaveOutWhatIsNotTheStorys) {
    StoryPresses presses;
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1);
    presses.give_away(1);
    presses.add(2, kInBoth, 1);
    presses.keep_to_this_tick(2);
    presses.begin_tick(2);
    EXPECT_FALSE(tapped(presses, kAreaLeft));

    presses.add(3, kInBoth, 2);
    presses.keep_to_this_tick(3);
    EXPECT_TRUE(tapped(presses, kAreaRight));
    presses.add(4, kInBoth, 2);
    presses.forget();
    presses.begin_tick(3);
    EXPECT_FALSE(tapped(presses, kAreaLeft));
}

// A slot is tested where its picture stood as the press began, wherever it has gone since.
TEST(StoryPresses, FindAPictureWhereItStoodAsThePressBegan) {
    StoryPresses presses;
    std::vector<Rect> pictures(3);
    presses.set_picture_areas([&] { return pictures; });
    presses.begin_tick(1);
    presses.add(1, kInBoth, 1);  // before the picture came
    pictures[2] = {150, 150, 100, 100};
    presses.add(2, {200, 200}, 1);
    pictures[2] = kLeft;
    presses.add(3, kInBoth, 1);
    pictures[2] = {500, 500, 100, 100};

    // Presses 2 and 3, one in each round, and then none; nor does a slot without a picture see any.
    std::string answers;
    for (int tick = 2; tick <= 4; ++tick) {
        presses.begin_tick(tick);
        answers += tapped(presses, kSlot2) ? 'T' : '.';
        answers += tapped(presses, TouchArea{.slot = 7}) ? 'T' : '.';
    }
    EXPECT_EQ(answers, "T.T...");
}

}  // namespace
}  // namespace avg
