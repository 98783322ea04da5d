/*
 * Checks how a story's events are shared out among ticks: which commands end a tick, and how much
 * an endless loop may do in one. A trace shows each note as its text and passing ticks as "+n", so
 * "a +1 b" says that b came one tick after a. The loop tests count their passes in a game variable
 * instead and read it between ticks.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

constexpr int kCount = 1;

TEST(GameStory, RunsEventsBackToBackUntilOneBlocks) {
    Script without_effect;
    // Had one of these codes taken a tick, the case that uses them would show a "+1" between its
    // notes instead of "a b +5".
    for (const int code : {106, 107, 110, 111, 150, 304, 403, 405, 509, 510}) without_effect += raw(code);
    without_effect += {fast_play(true), life_line(true)};

    expect_traces({
        {"an empty story", {}, ""},
        {"commands without effect", {note("a"), without_effect, note("b"), wait(5)}, "a b +5"},
        {"effects and sounds do not wait",
         {show_picture(0, "none.png"), move_picture(0, 60).at(9, 9), hide_picture(0), weather(Sky::Rain),
          shake(5, 5, 60), flash(kWhite, 60), tint(kWhite, 0, 60), fade_bgm(1), fade_bgs(1), stop_se(),
          stop_voice(), hide_message(), unlock_music(1), unlock_picture(1), auto_play(true), note("a")},
         "a"},
        {"commands of one tick",
         {back_to_game(), note("a"), show_float_buttons(true), note("b"), transition(), note("c"),
          input_variable(0), note("d"), menu(Constant::MENUID_AUTOPLAY), note("e")},
         "+1 a +1 b +1 c +1 d +1 e"},
        {"an unknown code takes a tick",
         {note("a"), raw(404), note("b"), raw(-7), raw(3002), note("c")},
         "a +1 b +2 c",
         {"无效指令：不能识别的指令编号：404", "无效指令：不能识别的指令编号：-7",
          "无效指令：不能识别的指令编号：3002"}},
        {"commands stored in comments", in_comments({note("a"), wait(2), note("b")}), "a +2 b"},
    });
}

TEST(GameStory, AnEndlessLoopGoesOnInTheNextTickAfterAQuarterMillionEvents) {
    // Each pass is two events in the caller and two in the called story.
    TestPlayer player{GameBuilder{}.story(1, loop(call(2))).story(2, {add(kCount, 1), comment("")})};
    player.run_into_story();
    // 250,000 events at four a pass make 62,500 passes. The called story's events count too: with
    // the caller's two alone it would be 125,000.
    EXPECT_EQ(player.variable(kCount), 250'000 / 4);
}

TEST(GameStory, LosesAndRepeatsNoEventWhereATickRunsOut) {
    // 270,000 events take two ticks, and the caller goes on in the one after.
    TestPlayer player{GameBuilder{}
                          .story(1, {call(2), note("\\V[2]")})
                          .story(2, loop({add(kCount, 1), if_(var(kCount) == 90'000, break_loop())}))};
    // 90,000 passes of three events make the 270,000. An addition lost or run twice at the tick's
    // end would shift the pass on which the loop breaks, and with it the ticks counted.
    EXPECT_EQ(trace(player), "+2 90000");
}

TEST(GameStory, ALoopOfCostlyCommandsRunsFarFewerOfThemInATick) {
    struct Case {
        Script body;
        int most_passes;
    };
    // Each bound is an upper limit on the passes of one tick, well below what the plain event
    // limit would let through.
    for (const auto& [body, most_passes] : std::vector<Case>{
             {show_picture(0, "garbage.png"), 100},  // is never cached
             {play_se("click.wav"), 1'000},
             {set(-1, 5), 10'000},  // logs
             {{weather(Sky::Rain), weather(Sky::Snow)}, 5'000},
             {set_string(0, "\\T[1]\\T[1]text"), 100},
         }) {
        TestPlayer player{
            GameBuilder{}.resource("Graphics/garbage.png", Bytes(8)).story(1, loop({add(kCount, 1), body}))};
        player.run_into_story();
        const int passes = player.variable(kCount);
        EXPECT_LE(passes, most_passes) << static_cast<int>(body.events().front().code);
        // The limit only puts the rest off, so the loop has to go on in the next tick.
        player.tick();
        EXPECT_GT(player.variable(kCount), passes);
    }
}

TEST(GameStory, OneTickCanLoadAPictureIntoEverySlot) {
    GameBuilder game;
    Script story = repeated(2, wait(1));  // out of the prefetch's reach
    for (int slot = 0; slot < 50; ++slot) {
        const std::string path = "Graphics/Other/" + std::to_string(slot) + ".png";
        game.picture(path, {4, 4}, kWhite);
        story += show_picture(slot, path);
    }
    TestPlayer player{game.story(1, story)};
    // The two waits account for both ticks, so the 50 pictures add none.
    EXPECT_EQ(trace(player), "+2");
}

TEST(GameStory, TheReaderCanStillOpenTheMenuDuringAnEndlessLoop) {
    TestPlayer player{with_system_buttons(standard_game()).story(1, loop(add(kCount, 1)))};
    player.run_to_story();
    player.tap(skin::kMenuSwitch.centre());
    EXPECT_EQ(player.pixel(skin::kMenuSave.centre()), skin::kMenuSave.color());
}

}  // namespace
}  // namespace avg
