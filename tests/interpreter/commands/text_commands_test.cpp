/*
 * Runs messages and choices in a story and answers them by pressing the line or button found on
 * screen. The notes that follow show which branch was taken, and a stray choice end, logged only
 * with no block open, shows that the choice was closed. Several tests put more than one form of
 * the choice command through the same steps, where the forms have to agree. Timed choices are
 * measured in ticks, 60 to the second.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr std::array kExtendedForms{Inst::TEXT_CHOICE_EX, Inst::TEXT_CHOICE_EX2};

// The branch starts in the tick of the press.
std::string trace_after_press(TestPlayer& player, Vec2 point) {
    player.press(point);
    return trace(player);
}

TEST(TextCommands, TheEventAfterAMessageRunsInTheTickThatDismissesIt) {
    TestPlayer player{standard_game().story(1, {say("one"), set(0, 1), say("two")})};
    player.play_until_message("one");
    player.tick(200);
    EXPECT_EQ(player.variable(0), 0);

    player.press();
    // This stops in the first tick without the message, so the variable and the second message
    // checked below were set within that tick.
    player.run_until([&] { return player.message() != "one"; });
    EXPECT_EQ(player.variable(0), 1);
    EXPECT_EQ(player.message(), "two");
}

TEST(TextCommands, EachFormOfChoiceRunsOnlyTheBranchThatWasPicked) {
    const Script probe = raw(Inst::TEXT_CHOICE_END, {}, 9);  // is logged unless a block was left open
    // B holds a block of its own, so skipping or leaving it must not mistake that inner end for
    // the end of the choice.
    TextChoice options = choice({{"A", note("A")}, {"B", if_(kTrue, note("B"))}, {"C", note("C")}});
    for (const Inst form : {Inst::TEXT_CHOICE, Inst::TEXT_CHOICE_EX, Inst::TEXT_CHOICE_EX2}) {
        for (const std::string label : {"A", "B", "C"}) {
            SCOPED_TRACE(static_cast<int>(form));
            TestPlayer player{standard_game().story(1, {options.as(form), probe, note("end")})};
            player.play_until_choice();
            // Clearing here leaves the probe's message as the one entry expected below.
            player.clear_log();
            EXPECT_EQ(trace_after_press(player, player.line(label).tap_point()), label + " end");
            EXPECT_THAT(player.log(), ElementsAre(kNoChoice));
        }
    }
}

TEST(TextCommands, ChoicesNestAndCanBeLeftByABreak) {
    // The break leaves two choices and the loop at once; after "again", the loop comes round and
    // offers the outer choice once more.
    const Script inner = choice({{"again", say("once more")}, {"leave", break_loop()}});
    TestPlayer player{standard_game().story(
        1, {loop(choice({{"outer", {inner, say("after inner")}}, {"other", say("never")}})), say("out")})};
    player.choose("outer");
    player.choose("again");
    EXPECT_THAT(player.read_to_end(), ElementsAre("once more", "after inner"));
    player.choose("outer");
    player.choose("leave");
    EXPECT_THAT(player.read_to_end(), ElementsAre("out"));
}

TEST(TextCommands, AnOptionThatIsNotOfferedKeepsItsBranch) {
    for (const Inst form : kExtendedForms) {
        // The first choice leaves an answer behind that would lead elsewhere.
        TestPlayer player{standard_game().story(
            1, {choice({{"first", {}}}),
                choice({{"A", note("A"), kTrue}, {"B", note("B"), kFalse}, {"C \\V[1]", note("C")}}).as(form),
                note("end")})};
        player.choose("first");
        player.tick(100);
        EXPECT_THAT(player.texts(), UnorderedElementsAre("A", "C 0"));
        // C is the second line on screen but the third option. Counting only what is shown would
        // lead to B's branch.
        EXPECT_EQ(trace_after_press(player, player.line("C 0").tap_point()), "C end");
    }
}

TEST(TextCommands, TheSecondExtendedFormIgnoresItsBackgroundAndPlacements) {
    const auto screen_of = [](const Script& story) {
        TestPlayer player{standard_game().story(1, story)};
        player.play_until_choice();
        return player.screen().encode_png();
    };
    const Script decorated{
        raw(Inst::TEXT_CHOICE_EX2,
            {2,   0,  100,           50,  0,  "",       "", 0, 0, 1, "menu.png", 0, 0, "", 1,
             "A", "", "0,500,300,0", "B", "", "0,9,9,0"}),
        raw(Inst::TEXT_CHOICE_END)};
    // The two images are compared as encoded bytes, and a plain truth check keeps those out of the
    // failure message.
    EXPECT_TRUE(screen_of(decorated) == screen_of(choice({{"A", {}}, {"B", {}}}).at(100, 50)));
}

TEST(TextCommands, ATimedChoiceTakesItsLastBranchWhenTimeRunsOut) {
    for (const Inst form : kExtendedForms) {
        const Script timed = choice({{"A", note("A")}, {"B", note("B")}}).timeout(3, note("late")).as(form);
        TestPlayer player{
            standard_game().story(1, {timed, set(0, 1), timed, choice({{"C", {}}}), note("end")})};
        player.play_until_choice();
        // Three seconds at 60 ticks each; the variable is set once the late branch is done.
        EXPECT_EQ(player.run_until([&] { return player.variable(0) == 1; }), 180);
        EXPECT_EQ(trace(player, /*stop_at_choice=*/true), "late");

        // An answer in time ends the countdown, so the next choice waits for as long as it takes.
        player.tap_text("B");
        // Longer than the 180 ticks of the countdown, which would otherwise have had time to
        // strike during the next choice.
        player.tick(400);
        EXPECT_EQ(trace_after_press(player, player.line("C").tap_point()), "B end");
    }
}

TEST(TextCommands, AChoiceThatOffersNothingIsPassedOrTimesOut) {
    // Without a countdown such a choice takes no time and no branch. With one it still waits, here
    // two seconds or 120 ticks, and then takes the late branch.
    TextChoice none = choice({{"A", note("A"), kFalse}, {"B", note("B"), kFalse}});
    expect_traces({
        {"no options", {choice({}), note("end")}, "end"},
        {"no condition holds", {none, note("end")}, "end"},
        {"the same in the second form", {TextChoice(none).as(Inst::TEXT_CHOICE_EX2), note("end")}, "end"},
        {"no such button", {image_choice({{999, 0, 0, note("A")}}), note("end")}, "end"},
        {"with a countdown", {none.timeout(2, note("late")), note("end")}, "+120 late end"},
    });
}

TEST(TextCommands, AnImageChoiceBranchesByThePositionOfItsItem) {
    const Script pictures = image_choice(
        {{0, 0, 0, note("top")}, {999, 0, 100, note("no such button")}, {0, 0, 200, note("low")}});
    for (const auto& [y, expected] : {std::pair{20.F, "top end"}, {220.F, "low end"}}) {
        TestPlayer player{standard_game().story(1, {pictures, note("end")})};
        player.play_until_choice();
        // The place of the missing button takes no press: the choice stays open, and the lower
        // button still leads to the third branch.
        player.tap({100, 120});
        EXPECT_EQ(trace_after_press(player, {100, y}), expected);
    }
}

TEST(TextCommands, AnAnswerWithoutABranchIsLoggedAndTheStoryGoesOnAfterTheChoice) {
    // Two options but a branch for just the first. Picking B finds none, and the story goes on
    // behind the choice, still inside the surrounding block.
    const Script short_of_one{raw(Inst::TEXT_CHOICE, {"A", "B"}), raw(Inst::TEXT_CHOICE_ITEM, {}, 1),
                              note("A"), raw(Inst::TEXT_CHOICE_END)};
    TestPlayer player{standard_game().story(1, if_(kTrue, {short_of_one, note("end")}, note("never")))};
    player.play_until_choice();
    player.clear_log();
    EXPECT_EQ(trace_after_press(player, player.line("B").tap_point()), "end");
    EXPECT_THAT(player.log(), ElementsAre("错误数据：无效的选择项。"));
}

}  // namespace
}  // namespace avg
