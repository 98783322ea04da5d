/*
 * Builds small scripts whose branches note T or F, runs them and compares the notes with an
 * expected string. Comparisons, value sources and lists go through both the simple and the
 * extended branch, which holds the two to one answer. Touch conditions depend on time and place
 * instead, so a player presses a point and counts, in variable 0, the ticks in which the condition
 * held.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"

namespace avg {
namespace {

using namespace script;

// Variables 0 to 2 hold 3, 8 and 2, and global variable 0 holds 5.
const Script kSetUp{set(0, 3), set(1, 8), set(2, 2), set(global(0), 5)};

Script answer(const auto& condition) {
    return if_(condition, note("T"), note("F"));
}

// Each condition as an IF and as the one item of an IF_EX, which have to agree.
void expect_answers(const std::vector<Cond>& conditions, std::string_view answers) {
    Script simple = kSetUp;
    Script extended = kSetUp;
    for (const Cond& condition : conditions) {
        simple += answer(condition);
        extended += answer(all_of({condition}));
    }
    expect_traces({{"IF", simple, answers}, {"IF_EX", extended, answers}});
}

TEST(Conditions, CompareBelowAtAndAboveTheValue) {
    std::vector<Cond> conditions;
    // Variable 0 holds 3, so each comparison sees 3 against 2, 3 and 4: for >= that gives T T F.
    // Code 6 matches no comparison and is false for all three.
    for (int comparison = 0; comparison <= 6; ++comparison) {
        for (const int value : {2, 3, 4}) conditions.push_back(compare(var(0), comparison, value));
    }
    //                          ==    >=    <=    >     <     !=    unknown
    expect_answers(conditions, "F T F T T F F T T T F F F F T T F T F F F");
}

TEST(Conditions, ReadEachKindOfValue) {
    expect_answers({global(0) == 5, global(11) == 9, platform_id() == 2, var(1) > var(0), var(0) == var(1),
                    var(1) > global(0), var(0) > global(0), var(-1) == 0, var(2'000'000) == 0,
                    var(7) == Value(Value::Number, "many")},
                   "T T T T F T F T T T");
}

TEST(Conditions, TakeTheLargestOrSmallestOfAList) {
    // An index kept in a variable counts from 1: variable 2 holds 2, which leads to variable 1 and
    // its 8.
    const std::vector<Value> list{4, var(0), global(0), var_at(2)};  // 4, 3, 5 and 8
    expect_answers({var(1) == largest(list), var(0) == smallest(list), global(0) == largest({-1, global(0)}),
                    // An unknown first entry leaves 0 to be beaten; a later one is skipped.
                    var(7) == Value(Value::Smallest, "q|1,n|5,n|9"),
                    global(0) == Value(Value::Smallest, "n|5,q|1,nn|1")},
                   "T T T T T");
}

TEST(Conditions, JoinItemsAndStopAtTheOneThatDecides) {
    const Cond yes = var(0) == 0;
    const Cond no = var(0) == 1;
    // Nothing is set up here, so variable 0 is 0 and this comparison holds. Evaluating it leaves a
    // message, which would show up if a joined condition went on past the item that decides.
    const Cond logs{{0, 0, 77, 0, 0}};  // an unknown kind of value, which counts as 0
    // An empty item counts as false: it fails the "and", while the "or" goes on to the next item.
    const Cond missing{};
    const std::string logged = "异常数据：未知的目的操作数类型。";
    expect_traces({
        {"and", {answer(all_of({yes, yes})), answer(all_of({yes, no, logs})), answer(all_of({}))}, "T F T"},
        {"or", {answer(any_of({no, no})), answer(any_of({no, yes, logs})), answer(any_of({}))}, "F T F"},
        {"a missing item", {answer(all_of({yes, missing})), answer(any_of({missing, yes}))}, "F T"},
        {"an unknown value",
         {answer(logs), answer(all_of({logs}))},
         "T T",
         {logged, logged + "[高级条件分歧]"}},
        {"only an item knows lists", answer(Cond{{0, 0, 3, "n|5", 0}}), "T", {logged}},
    });
}

// The ticks in which the condition holds, out of three with the pointer down at the point.
int ticks_touched(const Script& stage, const Cond& condition, Vec2 point) {
    TestPlayer player{
        GameBuilder{}
            .picture("Graphics/Other/a.png", {40, 20}, kWhite)
            .animated_picture("Graphics/Other/a.kpf", {.background = packer::solid_png({40, 20}, kWhite)})
            .story(1, {stage, loop({if_(condition, add(0, 1)), wait(1)})})};
    player.run_into_story(2);
    player.press(point);
    player.tick(3);
    player.release(point);
    // Two more ticks after the release would raise the count if the touch lingered.
    player.tick(2);
    return player.variable(0);
}

TEST(Conditions, ATouchCountsWhileItLastsOrOnlyInItsFirstTick) {
    EXPECT_EQ(ticks_touched({}, touching(100, 200, 50, 30), {145, 225}), 3);
    EXPECT_EQ(ticks_touched({}, touching(100, 200, 50, 30, Touch::JustPressed), {105, 205}), 1);
    EXPECT_EQ(ticks_touched({}, touching(100, 200, 50, 30), {145, 235}), 0);
    // A negative size is not turned round: the point would lie inside a box reaching left and up
    // from 100,200.
    EXPECT_EQ(ticks_touched({}, touching(100, 200, -50, -30), {90, 190}), 0);
    EXPECT_EQ(ticks_touched({}, Cond{{"MO", 0, "100,200", 0, 0}}, {105, 205}), 0);
}

TEST(Conditions, APictureIsTouchedWhereItIsDrawn) {
    // 40 by 20 at 200 and 300 percent covers 80 by 60, so x runs from 100 to 180 and y from 200 to
    // 260.
    const Script doubled = show_picture(4, "Other/a.png").at(100, 200).zoom(200, 300);
    EXPECT_EQ(ticks_touched(doubled, touching_picture(4), {175, 255}), 3);
    EXPECT_EQ(ticks_touched(doubled, touching_picture(4), {185, 255}), 0);
    EXPECT_EQ(ticks_touched({doubled, hide_picture(4)}, touching_picture(4), {105, 205}), 0);
    EXPECT_EQ(ticks_touched(doubled, touching_picture(50), {105, 205}), 0);
    // Asking does not take an animated picture off the screen.
    EXPECT_EQ(ticks_touched(show_animated(4, "Other/a.kpf").at(100, 200), touching_picture(4), {105, 205}),
              3);
}

}  // namespace
}  // namespace avg
