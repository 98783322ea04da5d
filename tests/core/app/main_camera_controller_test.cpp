/*
 * Holds a finger on the screen while a story of endless messages runs, and checks when fast
 * reading starts and stops. Variable 0 counts the messages read, so its growth shows the story
 * moving and its standing still shows that fast reading has ended. Fast reading is a state of the
 * shared GameSystem instance, which is why the last test looks at what a restart leaves behind.
 */
#include <gmock/gmock.h>

#include "presentation/language/z_language.h"
#include "presentation/screen/spriteset_screen.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using namespace std::chrono_literals;

GameBuilder long_read() {
    return GameBuilder{}.story(1, loop({say("on and on"), add(0, 1)}));
}

bool reads_fast() {
    return GameSystem::Instance().IsFastRunMode();
}

TEST(LongPress, ReadsFastFromAfterItsFirstSecondUntilTheRelease) {
    TestPlayer player{long_read()};
    player.run_to_story();
    player.press(skin::kScreen.centre());
    player.tick();
    // The tick that follows adds its own duration, so it falls at one second and not past it.
    player.clock().advance(1s - kTickDuration);
    player.tick();
    EXPECT_FALSE(reads_fast());  // at exactly one second
    player.tick();
    EXPECT_TRUE(reads_fast());

    const int read_before = player.variable(0);
    player.tick(30);
    const int read = player.variable(0);
    // Ten messages in 30 ticks is one in three ticks at the slowest.
    EXPECT_GE(read, read_before + 10);

    player.release(skin::kScreen.centre());
    player.tick(30);
    EXPECT_FALSE(reads_fast());
    EXPECT_EQ(player.variable(0), read);
}

TEST(LongPress, EachPressIsTimedByItself) {
    TestPlayer player{long_read()};
    player.run_to_story();
    // Two holds of 50 ticks would pass the 60 of a second if their times were added up.
    for (int press = 0; press < 2; ++press) {
        player.press(skin::kScreen.centre());
        player.tick(50);
        EXPECT_FALSE(reads_fast());
        player.release(skin::kScreen.centre());
        player.tick();
    }
}

TEST(LongPress, OutlastsWhateverSwitchesFastReadingOff) {
    TestPlayer player{long_read()};
    player.press(skin::kScreen.centre());
    player.tick(70);
    ASSERT_TRUE(reads_fast());

    // The finger stays down, so the tick after the reset has to find fast reading on.
    GameSystem::Instance().NewGameInit();
    player.tick();
    EXPECT_TRUE(reads_fast());
}

// The ticks see the release only after the fade, as they count nothing in it; the finger had gone before.
TEST(LongPress, EndsWithTheFingerThoughTheTicksSeeTheReleaseLater) {
    TestPlayer player{long_read()};
    player.run_to_story();
    player.press(skin::kScreen.centre());
    player.tick(70);
    ASSERT_TRUE(reads_fast());

    SpritesetScreen::Instance().screen_fade_out(12);
    player.tick(2);
    player.release(skin::kScreen.centre());
    player.settle();
    const int read = player.variable(0);
    player.tick(30);
    EXPECT_FALSE(reads_fast());
    EXPECT_EQ(player.variable(0), read);
}

TEST(Scene, ASecondRunStartsAsTheFirstDid) {
    TestPlayer player{long_read()};
    // Counted before the story runs, so an object that outlives the restart shows as a difference.
    const std::size_t objects = player.platform().canvas().object_count();
    player.play_until_message("on and on");
    player.press(skin::kScreen.centre());
    player.tick(70);
    ZLanguage::isSTC = true;
    player.clear_log();

    player.restart();

    EXPECT_EQ(player.platform().canvas().object_count(), objects);
    EXPECT_EQ(player.variable(0), 0);
    EXPECT_FALSE(reads_fast() || ZLanguage::isSTC);
    player.play_until_message("on and on");
    EXPECT_THAT(player.log(), testing::ElementsAre("Start"));
}

}  // namespace
}  // namespace avg
