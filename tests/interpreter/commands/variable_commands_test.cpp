/*
 * Drives the variable and string commands with tables of cases and reads the results back from the
 * player. The arithmetic and operand tables send each case through the plain, the global and the
 * extended two-operand command, whose rules differ in places that later tests pin down. A trace
 * lets the story run through before results are read. Indexes given directly count from 0, while
 * those in text codes and those stored in a variable count from 1.
 */
#include <chrono>
#include <limits>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"

namespace avg {
namespace {

using namespace script;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kResults = 300;  // the first of the variables that take a table's results

TEST(VariableCommands, ArithmeticTruncatesWrapsAndSurvivesZero) {
    enum { kSet, kAdd, kSubtract, kMultiply, kDivide, kRemainder };
    struct Case {
        int a, operation, b, result;
    };
    // Division truncates toward zero, so 7 by -2 is -3, and the remainder takes the sign of the
    // left side. Results beyond the range wrap round. Dividing by zero and the unknown operation 6
    // leave the old value. The smallest int divided by -1 is undefined in plain C++, so it needs
    // handling of its own.
    const std::vector<Case> cases{
        {7, kSet, -2, -2},        {7, kAdd, -2, 5},          {7, kSubtract, -2, 9},
        {7, kMultiply, -2, -14},  {7, kDivide, -2, -3},      {-7, kRemainder, 2, -1},
        {7, kRemainder, -2, 1},   {kMax, kAdd, 1, kMin},     {kMin, kSubtract, 1, kMax},
        {kMax, kMultiply, 2, -2}, {kMin, kDivide, -1, kMin}, {kMin, kRemainder, -1, 0},
        {7, kDivide, 0, 7},       {7, kRemainder, 0, 7},     {7, 6, 2, 7},
    };
    // Each case four times: in the three commands, and between the two operands of the extended one.
    Script story;
    for (int at = kResults; const auto& [a, operation, b, result] : cases) {
        story += {set(at, a), change(at, operation, b), set(global(at), a), change(global(at), operation, b)};
        // Adding 0 turns the value into a formula, which is stored by the extended command.
        story += {set(at + 1, a), change(at + 1, operation, Value(b) + 0)};
        // A formula numbers its operations from adding at 0, one below the change command, and has
        // none for setting.
        story += set(at + 2, operation == kSet ? Formula(b) : Formula(a, operation - 1, b));
        at += 3;
    }
    TestPlayer player{GameBuilder{}.story(1, story)};
    trace(player);
    for (int at = kResults; const auto& [a, operation, b, result] : cases) {
        EXPECT_THAT((std::array{player.variable(at), player.global(at), player.variable(at + 1),
                                player.variable(at + 2)}),
                    testing::Each(result))
            << a << ' ' << operation << ' ' << b;
        at += 3;
    }
}

TEST(VariableCommands, ReadEachKindOfOperandInEachPlace) {
    // Text that is no number, or one too large for an int, reads as 0. Variable 0 holds 2, so
    // var_at(0) leads to variable 1 and its 8; variable 5 holds 0, which points at no variable and
    // gives 0. In a list, entries of unknown kind are skipped after the first.
    const std::vector<std::pair<Value, int>> cases{
        {-12, -12},
        {Value(Value::Number, " +12 "), 12},
        {Value(Value::Number, "twelve"), 0},
        {Value(Value::Number, "99999999999"), 0},
        {var(1), 8},
        {global(1), 6},
        {var_at(0), 8},
        {var_at(5), 0},
        {random_between(4, 4), 4},
        {task_points(1), 100},
        {task_max_points(2), 100},
        {date_part(DatePart::Year), 2023},
        {date_part(DatePart::Month), 12},
        {date_part(DatePart::Day), 31},
        {date_part(DatePart::Weekday), 7},
        {date_part(DatePart::Hour), 17},
        {date_part(DatePart::Minute), 45},
        {date_part(DatePart::Kiloseconds), 1'704'044},
        {date_part(DatePart{8}), 0},
        {date_part(DatePart{-1}), 0},
        {largest({3, var(1), -2}), 8},
        {smallest({3, var(1), -2}), -2},
        {largest({-5, global(1)}), 6},
        {smallest({9, var_at(0)}), 8},
        {Value(Value::Smallest, "n|4,q|1,,n|7"), 4},
        {Value(Value::Largest, ""), 0},
    };
    Script story{set(0, 2), set(1, 8), set(global(1), 6)};
    for (int at = kResults; const auto& [value, result] : cases) {
        story += {set(at, value), set(global(at), value), set(at + 1, value + 0), set(at + 2, 0 + value)};
        at += 3;
    }
    TestPlayer player{GameBuilder{}.story(1, story)};
    // This is a Sunday, counted as weekday 7. Read as UTC it is 1'704'044'700 seconds after the
    // start of 1970, so 1'704'044 whole thousands.
    player.clock().set_local_time(std::chrono::local_days{2023y / 12 / 31} + 17h + 45min);
    trace(player);
    for (int at = kResults; const auto& [value, result] : cases) {
        EXPECT_THAT((std::array{player.variable(at), player.global(at), player.variable(at + 1),
                                player.variable(at + 2)}),
                    testing::Each(result))
            << "kind " << value.kind << ": " << value.text;
        at += 3;
    }
}

TEST(VariableCommands, TheClockIsReadWhenTheCommandRuns) {
    TestPlayer player{GameBuilder{}.story(
        1, {set(0, date_part(DatePart::Second)), wait(180), set(1, date_part(DatePart::Second)),
            set(2, date_part(DatePart::Weekday)), note("\\V[1] \\V[2] \\V[3]")})};
    player.run_to_story();
    // Three seconds of waiting carry 58 past the minute to 1, so a time read in advance would
    // show. The day is a Monday, weekday 1.
    player.clock().set_local_time(std::chrono::local_days{2024y / 1 / 1} + 58s);
    EXPECT_EQ(trace(player), "+186 58 1 1");
}

TEST(VariableCommands, FindTheirTargets) {
    // As the left operand this gives the larger of 0 and -5, as the right one the larger of 1 and
    // -5.
    const Value odd_list(Value::Largest, "q|1,n|-5");
    expect_traces({
        {"through a variable", {set(0, 4), set(var_at(0), 7), note("\\V[4]")}, "7"},
        {"through a global variable",
         {set(0, 3), set(global(0), 4), set(global_at(0), 7), note("\\X[3] \\X[4]")},
         "0 7"},
        {"the extended command always looks into the global table",
         {set(0, 3), set(global(0), 4), set(var_at(0), Value(7) + 0), set(global_at(0), Value(8) + 0),
          note("\\V[3] \\V[4] \\X[4]")},
         "0 7 8"},
        {"the global variable that starts at 9", {add(global(11), 1), note("\\X[12]")}, "10"},
        {"an input answers 99 a tick later", {input_variable(2), note("\\V[3]")}, "+1 99"},
        {"an unknown first entry starts the first list at 0, and the second at its number",
         {set(0, odd_list + 0), set(1, 0 + odd_list), note("\\V[1] \\V[2]")},
         "0 1"},
        {"unknown kinds of operand, and lists outside the extended command, are 0",
         {set(0, 5), set(1, 5), set(2, 5), raw(Inst::VARIABLE_OP, {0, 0, 7, "n|3"}),
          raw(Inst::VARIABLE_OP, {1, 0, 10, 3}), raw(Inst::VARIABLE_EX, {2, 0, 6, 3}),
          note("\\V[1] \\V[2] \\V[3]")},
         "0 0 0"},
    });
}

std::set<int> values_drawn(const Formula& formula) {
    constexpr int kDraws = 200;
    // Variable 0 is raised before each write and counts from 1, so 301 is the variable at
    // kResults. The draw goes through variable 1 because an extended command would take the index
    // from global variable 0 instead.
    TestPlayer player{GameBuilder{}.story(
        1, {set(0, kResults), repeated(kDraws, {add(0, 1), set(1, formula), set(var_at(0), var(1))})})};
    trace(player);
    std::set<int> values;
    for (int draw = 0; draw < kDraws; ++draw) values.insert(player.variable(kResults + draw));
    return values;
}

TEST(VariableCommands, OnlyTheExtendedRandomRangeIncludesItsMaximum) {
    // The plain range accepts its ends in either order but stops before the larger one. With 200
    // even draws, missing one of so few values is next to impossible.
    EXPECT_THAT(values_drawn(random_between(6, 1)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(values_drawn(random_between(1, 6) + 0), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(values_drawn(0 + random_between(kMax - 1, kMax)), ElementsAre(kMax - 1, kMax));
    EXPECT_THAT(values_drawn(random_between(kMin, kMin)), ElementsAre(kMin));
    for (const Formula& widest : {Formula(random_between(kMin, kMax)), random_between(kMin, kMax) + 0}) {
        const std::set<int> values = values_drawn(widest);
        // The full range is wider than an int can count; draws in the lowest and the highest
        // quarter show that the span did not overflow.
        EXPECT_LT(*values.begin(), kMin / 2);
        EXPECT_GT(*values.rbegin(), kMax / 2);
    }
}

TEST(VariableCommands, AWildIndexReadsAsNothingAndItsWriteIsLoggedAndIgnored) {
    constexpr int kLast = 1'000'000;
    // Variable 0 holds 0, one below the first index, and variable 1 holds the smallest int, where
    // stepping down to an index from 0 would overflow.
    const Script wild_writes{set(-1, 1),          set(kLast + 1, 1),          set(global(kMax), 1),
                             set(var_at(0), 1),   set(var_at(1), 1),          input_variable(kMin),
                             set_string(-1, "a"), set_string(kLast + 1, "a"), set_string_at(-1, "a")};
    TestPlayer player{GameBuilder{}.story(
        1, {set(1, kMin), wild_writes, set(kLast, 5), set(2, var(kLast + 1) + global(kMax)),
            note(fmt::format("\\V[3] \\V[{}] \\V[{}] [\\T[{}]] \\V[0]", kLast + 1, kLast + 2, kLast + 2))})};
    player.run_to_story();
    player.clear_log();
    // Text codes count from 1, so kLast + 1 names the last variable and its 5, and kLast + 2 is
    // the first beyond it. The one tick belongs to the input command.
    EXPECT_EQ(trace(player), "+1 0 5 0 [] 0");
    // One entry for each bad write, and none for the bad reads.
    EXPECT_THAT(player.log(), SizeIs(wild_writes.events().size()));
}

TEST(StringCommands, StoreTheirTextExpanded) {
    // String 0 keeps its 7 although variable 0 changes afterwards, since codes are replaced when
    // the text is stored. Variable 1 holds 5, so the indirect write lands in string 4. In string 3
    // a lone backslash is put before V[2], and the code formed that way is expanded too, to 5.
    TestPlayer player{GameBuilder{}.story(
        1, {set(0, 7), set(1, 5), set(global(2), -3), set_string(0, "金\\V[1]\\x[3]\\N"), set(0, 8),
            set_string(1, "\\t[1]!"), set_string_at(1, "\\V[1]"), set_string(2, "gone"), set_string(2, ""),
            // A code that only comes about by an insertion.
            set_string(3, "\\"), set_string(3, "\\T[4]V[2]")})};
    trace(player);
    EXPECT_EQ(player.string(0), "金7-3\\N");
    EXPECT_EQ(player.string(1), "金7-3\\N!");
    EXPECT_EQ(player.string(2), "");
    EXPECT_EQ(player.string(3), "5");
    EXPECT_EQ(player.string(4), "8");
}

TEST(StringCommands, StringsThatDoubleStopAtAMebibyteAndFillOnlySoMuchMemory) {
    // The character takes 3 bytes, so doubling leads to 786'432 bytes, and the next step would
    // pass 1'048'576. The cut falls at 1'048'575, which is 349'525 whole characters.
    Script story{set_string(0, "字"), repeated(40, set_string(0, "\\T[1]\\T[1]"))};
    for (int copy = 1; copy <= 40; ++copy) story += set_string(copy, "\\T[1]");
    // Emptying string 1 gives its memory back, which lets string 41 be stored where string 40 was
    // not.
    TestPlayer player{GameBuilder{}.story(1, {story, set_string(1, ""), set_string(41, "\\T[1]")})};
    trace(player);
    EXPECT_THAT(player.string(0), SizeIs((1 << 20) - 1));  // whole characters only
    EXPECT_EQ(player.string(40), "");
    EXPECT_THAT(player.log(), testing::Contains(testing::HasSubstr("string 40 is ignored")));
    EXPECT_TRUE(player.string(41) == player.string(0));  // there is room again
}

}  // namespace
}  // namespace avg
