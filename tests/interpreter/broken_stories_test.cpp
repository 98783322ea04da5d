/*
 * Plays stories whose blocks, targets or numbers are wrong and checks that the interpreter logs
 * the problem and goes on, or ends just the list, story or game concerned. Most cases go through
 * expect_traces, which pairs a story with the trace it should leave and the log lines it should
 * cause; the others drive a TestPlayer by hand. Notes are the probes: "end" shows that play went
 * on, and "never" must not appear in a trace.
 */
#include <limits>

#include <gmock/gmock.h>

#include "gamedata/game_data_error.h"
#include "interpreter/story_trace.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using testing::Contains;

// A marker at an indent where it belongs to no block.
Script stray(Inst marker) {
    return raw(marker, {}, 20);
}

// Opens a condition and writes no end for it. The fifth argument tells whether an else is
// announced, so the condition must bring at least five arguments. Indent 10 matches the bare ELSE
// that one of the cases below adds.
Script unclosed_if(const Cond& condition, bool have_else = false) {
    Args args = condition.args;
    args[4] = have_else;
    return raw(Inst::IF, args, 10);
}

// A break in a called story cannot reach the caller's loop: it is logged once, and the break after
// the call then leaves that loop. A stray else inside a loop closes the loop while looking for its
// condition, so the loop's own end finds nothing to close and logs kNoLoop.
TEST(BrokenStories, AMarkerWithoutItsBlockIsLoggedAndPassedOver) {
    const Script end = note("end");
    expect_traces(
        {
            {"else", {stray(Inst::ELSE), end}, "end", {kNoCondition}},
            {"the end of a condition", {stray(Inst::IF_END), end}, "end", {kNoCondition}},
            {"the end of a loop", {stray(Inst::LOOP_ABOVE), end}, "end", {kNoLoop}},
            {"a break", {break_loop(), end}, "end", {kNoLoop}},
            {"the markers of choices",
             {stray(Inst::TEXT_CHOICE_ITEM), stray(Inst::TEXT_CHOICE_END), stray(Inst::IMAGE_CHOICE_ITEM),
              stray(Inst::IMAGE_CHOICE_END), end},
             "end",
             {4, kNoChoice}},
            {"a loop's markers inside a condition",
             if_(kTrue, {break_loop(), stray(Inst::LOOP_ABOVE), end}, note("never")),
             "end",
             {kNoLoop, kNoLoop}},
            {"a break in a story that a loop calls", {loop({call(2), break_loop()}), end}, "end", {kNoLoop}},
            // These two close whatever blocks they find while they look for their own.
            {"else inside a loop", {loop(stray(Inst::ELSE)), end}, "end", {kNoCondition, kNoLoop}},
            {"the end of a condition inside a loop", {loop(stray(Inst::IF_END)), end}, "end", {kNoLoop}},
        },
        GameBuilder{}.story(2, break_loop()));
}

TEST(BrokenStories, ABlockWithoutItsEndEndsItsList) {
    const Script never = note("never");
    // The break has no loop end to jump behind, so it ends the whole list and the last note stays
    // unplayed. When story 2 holds this list, only that story ends and its caller goes on with
    // "back".
    const Script unclosed_loop{raw(Inst::LOOP), note("a"), break_loop(), never};
    expect_traces(
        {
            {"a false condition", {note("a"), unclosed_if(kFalse), never}, "a"},
            {"a true one runs on", {unclosed_if(kTrue), note("a")}, "a"},
            {"as far as its else",
             {unclosed_if(kTrue, true), note("a"), raw(Inst::ELSE, {}, 10), never},
             "a"},
            {"a loop", unclosed_loop, "a"},
            {"a choice that offers nothing", {raw(Inst::TEXT_CHOICE), never}, ""},
            {"only the called story ends", {call(2), note("back")}, "a back"},
        },
        GameBuilder{}.story(2, unclosed_loop));
}

TEST(BrokenStories, GoOnAfterWhatCannotBeDone) {
    const Script end = note("end");
    // The condition is false, so play looks for the announced else, meets the end marker instead
    // and goes on behind it.
    const Script no_else{raw(Inst::IF, {9, 0, 0, 1, /*have_else=*/1}), note("never"), raw(Inst::IF_END)};
    const Script timed_without_branches{raw(Inst::TEXT_CHOICE_EX, {"0|0", 1, 0, 0, /*seconds=*/1}),
                                        raw(Inst::TEXT_CHOICE_END)};
    // In the loop case a condition is left open on each of the first two turns; the stray end
    // after the loop still logs kNoCondition, so none of them outlives the loop. A break of 5
    // levels leaves both loops but not the condition around them, and breaks of 0 or -1 levels act
    // as a break of one.
    expect_traces({
        {"a jump to a missing story",
         if_(kTrue, {jump(404), end}, note("never")),
         "+1 end",
         {"无效指令：跳转的剧情ID不存在。"}},
        {"the same with a fade",
         {jump(404, kFade), end, wait(1)},
         "+31 end +11",
         {"无效指令：跳转的剧情ID不存在。"}},
        {"a call of a missing story", {call(404), end}, "end", {"无效指令：呼叫的剧情ID不存在。"}},
        {"a missing custom screen", {menu(404), end}, "+1 end", {"无效指令：自定义UI编号不存在。"}},
        {"a negative menu", {menu(-5), end}, "+1 end"},
        {"an else that is announced and missing", {no_else, end}, "end"},
        {"a condition left open in a loop",
         {loop({add(0, 1), note("\\V[1]"), if_(var(0) == 3, break_loop()), unclosed_if(kTrue)}),
          stray(Inst::IF_END)},
         "1 2 3",
         {kNoCondition}},
        {"a break of too many levels",
         if_(kTrue, {loop({loop(break_loop(5)), note("never")}), end}, note("never")),
         "end",
         {kNoLoop}},
        {"a break of no levels", {loop({loop(break_loop(0)), note("a"), break_loop(-1)}), end}, "a end"},
        {"a countdown without its branch",
         {timed_without_branches, end},
         "+60 end",
         {"错误数据：无效的选择项。"}},
        {"a save command that neither saves nor loads", {raw(Inst::EVENT_SL, {2, 1, 0}), end}, "end"},
    });
}

TEST(BrokenStories, CallsNestAThousandDeep) {
    // Variable 0 counts the entries into story 2 and variable 1 the returns from its inner call.
    // Equal counts of 1000 show that the refused call, logged once, lets every level finish.
    TestPlayer player{
        GameBuilder{}.story(1, {call(2), note("\\V[1] \\V[2]")}).story(2, {add(0, 1), call(2), add(1, 1)})};
    player.run_to_story();
    // Whatever start-up logged must not count towards the single line expected below.
    player.clear_log();
    EXPECT_EQ(trace(player), "1000 1000");
    EXPECT_THAT(player.log(), testing::SizeIs(1));
}

TEST(BrokenStories, AStoryThatCallsItselfTwiceStillLetsEachTickEnd) {
    // With two calls at each level the runs double with depth, so the story cannot be played to
    // its end. The test asks only that 20 ticks return and that the count still grows.
    TestPlayer player{GameBuilder{}.story(1, {add(0, 1), call(1), call(1)})};
    player.run_into_story();
    const int calls = player.variable(0);
    player.tick(20);
    EXPECT_GT(player.variable(0), calls);
}

// Under the sanitizers this finds the arithmetic that overflows and the index that is not checked.
TEST(BrokenStories, EveryCommandSurvivesExtremeNumbers) {
    constexpr int kArguments = 14;
    for (const int n : {std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(n);
        Script story;
        for (const int code : {103, 105, 112, 200, 201, 207, 209, 213, 215, 216, 219, 301, 302,
                               307, 308, 400, 401, 402, 406, 501, 502, 503, 504, 505, 508, 3001}) {
            // The same number fills every argument, and the wait gives each command time to act
            // before the next.
            story += {raw(code, Args(kArguments, n)), wait(2)};
        }
        // ~n is -n - 1, which fits for every int where -n would overflow for the smallest. It
        // sends the picture from one extreme to the other, so the steps between cover the widest
        // distance.
        story += {show_picture(3, "UI/name.png").at(n, n).zoom(n).opacity(n),
                  flash(kWhite, n),
                  move_picture(3, 3).at(~n, ~n).zoom(~n).opacity(~n),
                  tint(kWhite, n, n),
                  wait(5),
                  say("a\\>").at(n, n).shaking(3).position(n).speed(n).in_window(1),
                  choice({{"a", {}}}).at(n, n).timeout(1, {}).time_bar("", "", n, n),
                  note("end")};
        TestPlayer player{standard_game().story(1, story)};
        player.run_to_story();
        // Drawing at several moments also exercises the screen while effects are still under way.
        for (int look = 0; look < 4; ++look) {
            player.tick(16);
            player.screen();
        }
        EXPECT_THAT(trace(player), testing::EndsWith("end"));
    }
}

// The title needs no start story, so its absence is only logged there; the throw comes after the
// tap on new game.
TEST(BrokenStories, AGameWithoutItsStartStoryShowsItsTitleAndEndsWhenItIsStarted) {
    TestPlayer player{standard_game().skip_title(false).story(2, {})};
    player.run_to_title();
    EXPECT_THAT(player.log(), Contains("游戏异常：起始剧情不存在。"));
    player.tap(skin::kTitleNewGame.centre());
    EXPECT_THROW(player.tick(100), GameDataError);
}

TEST(BrokenStories, AMalformedStoryEndsTheGameOnlyWhenItIsEntered) {
    for (const Script& enter : {call(2), jump(2)}) {
        TestPlayer player{
            GameBuilder{}.story(1, {set(global(0), 7), enter}).story(2, raw(Inst::WAIT, {"long"}))};
        // Reaching story 1 does not throw, although story 2 holds a word where its wait needs a
        // number.
        player.run_to_story();
        EXPECT_THROW(player.tick(2), GameDataError);

        player.restart();
        player.run_to_story();
        // The first run set this just before it entered the malformed story, so the value outlived
        // the exception.
        EXPECT_EQ(player.global(0), 7);
    }
}

}  // namespace
}  // namespace avg
