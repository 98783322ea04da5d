/*
 * Plays a story that counts its own ticks and the taps it sees, and uses these counts to check
 * what one tick of the game lets through. A running fade or transition holds back the story, and
 * the tests measure by how many ticks. The screen and the input are shared instances, so a test
 * can start a fade from outside the story.
 */
#include <gmock/gmock.h>

#include "core/modules/module_list.h"
#include "presentation/screen/spriteset_screen.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;

constexpr int kTicksSeen = 0;
constexpr int kTapsSeen = 1;

// Its story counts the ticks and the taps that reach it, while the music fades over one second.
GameBuilder counting_game() {
    // The area is the whole screen, so a tap anywhere counts, in the first tick of its press only.
    const Script count_tap = if_(touching(0, 0, 960, 540, Touch::JustPressed), add(kTapsSeen, 1));
    return GameBuilder{}
        .picture("Graphics/Transitions/wipe.png", {1, 1}, kWhite)
        .resource("Audio/BGM/drone.wav", packer::constant_wav(0.6F, 1))
        .story(1, {play_bgm("BGM/drone.wav"), fade_bgm(1), loop({add(kTicksSeen, 1), count_tap, wait(1)})});
}

// Returns how many ticks pass until the count changes, the tick of the change included.
int ticks_until_the_story_moves(TestPlayer& player) {
    const int seen = player.variable(kTicksSeen);
    return player.run_until([&] { return player.variable(kTicksSeen) != seen; });
}

TEST(Tick, AFadeHoldsTheStoryTheMusicAndThePointer) {
    TestPlayer player{counting_game()};
    player.run_into_story(10);
    const int seen = player.variable(kTicksSeen);
    const float level = player.sound_level();
    ASSERT_GT(level, 0);

    SpritesetScreen::Instance().screen_fade_out(12);
    player.tap(skin::kScreen.centre());  // over before the fade is
    player.press(skin::kScreen.centre());
    player.tick(10);
    EXPECT_EQ(player.variable(kTicksSeen), seen);
    // The music is fading by itself, so an unchanged level means that its fade stands still as
    // well.
    EXPECT_EQ(player.sound_level(), level);
    EXPECT_FALSE(InputMgr::Instance().is_held());

    player.tick();
    EXPECT_LT(player.sound_level(), level);
    // The press began during the fade but triggers only now, in the first tick that takes input
    // again.
    EXPECT_TRUE(InputMgr::Instance().is_trigger());
    player.tick(5);
    // The one counted is the press that was still held, and the tap that ended within the fade is
    // lost.
    EXPECT_EQ(player.variable(kTapsSeen), 1);
}

TEST(Tick, ATransitionIsServedBeforeARunningFade) {
    TestPlayer player{counting_game()};
    player.run_into_story();
    SpritesetScreen& screen = SpritesetScreen::Instance();
    screen.screen_fade_out(10);
    player.tick(4);
    screen.start_transition(30, "wipe.png");

    EXPECT_EQ(player.run_until([&] { return !screen.is_screen_transition(); }), 30);
    // The fade had used 4 of its 10 ticks and lost none of the other 6 during the 30 of the
    // transition.
    EXPECT_EQ(player.run_until([&] { return !screen.is_screen_fadeing(); }), 6);
    EXPECT_EQ(ticks_until_the_story_moves(player), 1);
}

TEST(Tick, ClicksThatComeWithinOneFrameAllCount) {
    TestPlayer player{counting_game()};
    player.run_to_story();
    for (int click = 0; click < 3; ++click) {
        player.press(skin::kScreen.centre());
        player.release(skin::kScreen.centre());
    }
    // Three clicks are six changes, a press and a release each, and six ticks must be enough for
    // them.
    player.tick(6);
    EXPECT_EQ(player.variable(kTapsSeen), 3);
}

TEST(Tick, AGameThatSkipsItsTitleStartsAfterTwoFadesOfTwentyTicks) {
    TestPlayer player{counting_game()};
    player.run_until([&] { return player.module() == ModuleList::EModuleWaitStart; });

    // The fade-in, the update that asks for the switch, the fade-out, and the switch.
    EXPECT_EQ(player.run_until([&] { return player.module() == ModuleList::EModuleGame; }), 20 + 1 + 20 + 1);
}

TEST(Tick, TheAppEndsInTheTickAfterItsLastFade) {
    TestPlayer player{standard_game().skip_title(false).story(1, say("hello"))};
    player.run_to_title();
    player.press(skin::kTitleExit.centre());

    // One tick takes the press, 30 fade the screen out, and the next one ends the app.
    EXPECT_EQ(player.run_until([&] { return player.platform().quitting(); }), 1 + 30 + 1);
}

}  // namespace
}  // namespace avg
