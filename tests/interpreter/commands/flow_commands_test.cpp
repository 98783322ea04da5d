/*
 * Runs scripts of branches, loops, jumps, calls and returns to the title, and checks the order of
 * their notes and the ticks between them. The first two tests compare traces, in which +n stands
 * for n ticks going by, and use a stray block end as a probe for blocks left open. The later ones
 * drive a player by hand to look at pixels, modules and variables. A text code such as \V[1]
 * counts from 1, so it shows the variable that scripts here call 0.
 */
#include <gmock/gmock.h>

#include "core/modules/module_list.h"
#include "interpreter/story_trace.h"
#include "presentation/screen/spriteset_screen.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

constexpr int kOuter = 0;
constexpr int kInner = 1;

// A block that was left open would swallow this marker, which is otherwise logged.
const Script kProbe = raw(Inst::IF_END, {}, 9);
const std::vector<std::string> kNoneOpen{kNoCondition};

// The test for the end comes before the step and the body, so the body runs count times and sees
// the counter as 1 to count: times(3, ...) notes 1 2 3. The counter is reset here, which lets an
// inner loop start afresh on each round of the outer one.
Script times(int count, int counter, const Script& body) {
    return {set(counter, 0), loop({if_(var(counter) == count, break_loop()), add(counter, 1), body})};
}

TEST(FlowCommands, BlocksTakeTheRightWayAndLeaveNothingOpen) {
    std::vector<TraceCase> cases{
        {"true", if_(kTrue, note("then")), "then end"},
        {"false", if_(kFalse, note("then")), "end"},
        {"true with an else", if_(kTrue, note("then"), note("else")), "then end"},
        {"false with an else", if_(kFalse, note("then"), note("else")), "else end"},
        {"extended",
         {if_(all_of({kTrue}), note("a"), note("b")), if_(all_of({kFalse}), note("c"), note("d")),
          if_(all_of({kFalse}), note("e"))},
         "a d end"},
        {"nested",
         if_(kTrue, {if_(kFalse, note("a"), if_(kTrue, note("b"), note("c"))), note("d")}, note("e")),
         "b d end"},
        {"a loop", times(3, kOuter, note("\\V[1]")), "1 2 3 end"},
        {"a loop that waits", times(2, kOuter, {note("\\V[1]"), wait(4)}), "1 +4 2 +4 end"},
        {"a break leaves only the innermost loop", times(2, kOuter, times(2, kInner, note("\\V[1]\\V[2]"))),
         "11 12 21 22 end"},
        {"a break of two levels",
         times(2, kOuter,
               {loop({loop(if_(kFalse, {}, if_(kTrue, break_loop(2)))), note("never")}), note("\\V[1]")}),
         "1 2 end"},
        {"a break keeps the blocks around its loop", if_(kTrue, {loop(break_loop()), note("a")}, note("b")),
         "a end"},
    };
    // The probe goes behind each story and before its last note. An open block would take it as
    // its own end, and the expected log entry would be missing.
    for (TraceCase& each : cases) {
        each.story += {kProbe, note("end")};
        each.log = kNoneOpen;
    }
    expect_traces(cases);
}

TEST(FlowCommands, JumpsAndCallsKeepTheirTiming) {
    // A jump costs a tick at once, whereas a call that finishes without waiting costs none. Once
    // the called story has waited, returning costs a tick for each level: story 4 calls 3, so
    // there is one before middle and one before back.
    expect_traces(
        {
            {"a jump takes a tick and does not come back", {note("a"), jump(2), note("never")}, "a +1 quick"},
            {"a jump closes every block", loop(if_(kTrue, jump(6))), "+1", kNoneOpen},
            {"a jump to the story itself",
             {add(kOuter, 1), note("\\V[1]"), if_(var(kOuter) < 3, jump(1))},
             "1 +1 2 +1 3"},
            {"a call that ends at once", {call(2), call(2), note("back")}, "quick quick back"},
            {"a call that waits", {note("a"), call(3), note("back")}, "a slow +2 done +1 back"},
            {"each level takes a tick to return", {call(4), note("back")}, "slow +2 done +1 middle +1 back"},
            {"a jump within a called story", {call(5), note("back")}, "+1 quick +1 back"},
            {"a called story has blocks of its own", if_(kTrue, {call(6), note("a")}, note("b")), "a",
             kNoneOpen},
            {"a call never fades", {call(2, kFade), note("back")}, "quick back"},
        },
        GameBuilder{}
            .story(2, note("quick"))
            .story(3, {note("slow"), wait(2), note("done")})
            .story(4, {call(3), note("middle")})
            .story(5, jump(2))
            .story(6, kProbe));
}

TEST(FlowCommands, AFadedJumpClearsTheScreenInTheDark) {
    // Story 404 is not defined; the jump then still clears the screen, and the events after it go
    // on.
    for (const int target : {2, 404}) {
        SCOPED_TRACE(target);
        const Script after{set(kOuter, 1), wait(20)};
        TestPlayer player{standard_game()
                              .picture("Graphics/Other/a.png", {50, 50}, kWhite)
                              .story(1, {show_picture(0, "Other/a.png"), say("bye"), jump(target, kFade),
                                         target == 2 ? Script{} : after})
                              .story(2, {after, show_picture(0, "Other/a.png"), wait(20)})};
        player.play_until_message("bye");
        player.tick(5);
        player.press();
        player.run_until([&] { return !player.message(); });
        player.release();
        EXPECT_EQ(player.pixel({10, 10}), kWhite);

        // Both targets take the same 31 ticks, so the script goes on equally late whether or not
        // the story exists.
        EXPECT_EQ(player.run_until([&] { return player.variable(kOuter) == 1; }), 31);
        player.tick(10);
        EXPECT_EQ(player.pixel({10, 10}), kBlack);
        EXPECT_EQ(player.pixel(skin::kMessageBox.centre()), kBlack);
        // The fade is over, so the black seen above comes from an emptied screen and not from a
        // dark overlay.
        EXPECT_FALSE(SpritesetScreen::Instance().is_screen_fadeing());
        if (target != 2) continue;
        // Thirty ticks have then gone by since the variable was set, past the wait of 20, so the
        // picture shown after it is visible.
        player.tick(20);
        EXPECT_EQ(player.pixel({10, 10}), kWhite);
    }
}

TEST(FlowCommands, ReturningToTheTitleRunsNoFurtherEvent) {
    TestPlayer player{
        standard_game().skip_title(false).story(1, call(2)).story(2, {return_to_title(), set(global(0), 1)})};
    player.run_to_title();
    player.tap(skin::kTitleNewGame.centre());
    player.run_to_story();
    // The command's own tick, the fade, and the switch.
    EXPECT_EQ(player.run_until([&] { return player.module() == ModuleList::EModuleTitle; }), 1 + 30 + 1);
    EXPECT_EQ(player.global(0), 0);
}

TEST(FlowCommands, VariablesSurviveAReturnToTheStartWhenTheTitleIsSkipped) {
    for (const Script& ending : {return_to_title(), Script{}}) {
        TestPlayer player{GameBuilder{}.story(1, {add(kOuter, 1), ending})};
        player.run_to_story();
        player.run_until([&] { return player.module() == ModuleList::EModuleWaitStart; });
        player.run_into_story();
        // Each pass adds 1, so 2 means that the value of the first pass was kept.
        EXPECT_EQ(player.variable(kOuter), 2);
    }
}

}  // namespace
}  // namespace avg
