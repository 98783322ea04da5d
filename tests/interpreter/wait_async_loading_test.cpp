/*
 * Plays stories whose events need an answer from outside, such as a task's state or the clock, and
 * checks that such an event waits two ticks and then takes effect once. Most tests read the timing
 * from a trace and the number of runs from variables that each run adds to. The later ones let a
 * custom screen or a floating button ask as well, to see that their requests and the story's stay
 * apart.
 */
#include <gmock/gmock.h>

#include "interpreter/story_trace.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

// Written as \V[2] in a text, since the codes there count from one.
constexpr int kCount = 1;
const Value kYear = date_part(DatePart::Year);

// What serving that many tasks logs.
std::vector<std::string> served(std::size_t tasks) {
    // Each task served logs this line twice, so two tasks make four lines.
    return std::vector<std::string>(2 * tasks, "++++++++++++++++++指令请求++++++++++++++++++++++++");
}

TEST(Requests, HoldTheirEventForTwoTicksAndThenRunItOnce) {
    const Script count = note("\\V[2]");
    // Adding, rather than setting, shows up an event that runs twice: the clock case goes from
    // 2024 by 1 + 2024 to 4049. A task's answer is kept, so the second question about task 7 costs
    // no ticks, while each use of the clock costs two again. In the case with call(2), the five
    // ticks are the called story's wait(1) and the wait(3) after it, plus one more, and 2125 shows
    // that the call was made once.
    expect_traces(
        {
            {"a task is asked for only once",
             {note("a"), if_(task_finished(7), note("b")), if_(task_finished(7), note("c")),
              set(kCount, task_points(7)), count},
             "a +2 b c 100",
             served(1)},
            {"the clock is asked for each time",
             {add(kCount, kYear), count, add(global(0), kYear), note("\\X[1]"), add(kCount, 1 + kYear),
              count},
             "+2 2024 +2 2024 +2 4049"},
            {"two tasks at once",
             {add(kCount, task_points(1) + task_max_points(2)), count},
             "+2 200",
             served(2)},
            {"an unknown task that is named twice is served twice",
             if_(all_of({task_finished(3), task_finished(3)}), note("a")), "+2 a", served(2)},
            {"the asynchronous result", if_(all_of({async_result() == 0}), note("a")), "+2 a"},
            {"a simple condition does not ask for it", if_(async_result() == 0, note("a")), "a"},
            {"no task behind it is asked for",
             if_(all_of({async_result() == 0, task_finished(4)}), note("a"), note("b")), "+2 b"},
            {"a task and the clock",
             {add(kCount, task_points(1) + kYear), count, call(2), wait(3), count},
             "+2 2124 +5 2125",
             served(1)},
            {"a task and the asynchronous result",
             {if_(all_of({task_finished(1), async_result() == 0}), note("a")), call(2), count},
             "+2 a +2 1",
             served(1)},
            {"in a called story", {call(3), count}, "+3 2024"},
            {"the last event of a story", add(kCount, kYear), "+2"},
        },
        GameBuilder{}.story(2, {add(kCount, 1), wait(1)}).story(3, add(kCount, kYear)));
}

TEST(Requests, AChoiceAsksForTheTasksOfItsOptions) {
    TestPlayer player{standard_game().story(
        1, choice({{"one", note("1"), task_finished(1)}, {"two", note("2"), task_finished(2)}}))};
    // Both tasks are fetched in the same two ticks, before the choice appears.
    EXPECT_EQ(trace(player, /*stop_at_choice=*/true), "+2");
    EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("one", "two"));
}

TEST(Requests, TheScreenStandsStillForTheTickThatServesOne) {
    TestPlayer player{GameBuilder{}.story(1, {flash(kWhite, 10), set(kCount, kYear), wait(100)})};
    player.run_to_story();
    std::vector<int> flash_left;
    for (int tick = 0; tick < 4; ++tick) {
        player.tick();
        flash_left.push_back(GameSystem::Instance().flash_duration);
    }
    // The first tick starts the flash and asks for the year. The second serves the request and
    // leaves the flash at 10; from the third on it counts down again.
    EXPECT_THAT(flash_left, testing::ElementsAre(10, 10, 9, 8));
}

TEST(Requests, ThoseOfACustomScreenDoNotRepeatAnEventOfTheStory) {
    const Script asks{add(2, kYear), add(3, task_points(1) + kYear),
                      if_(all_of({async_result() == 0}), add(4, 1))};
    TestPlayer player{
        standard_game()
            .custom_screen({.preload_events = asks, .loaded_events = {asks, back_to_game()}})
            .story(1, {add(kCount, 1), menu(0), add(kCount, 1), call(2), wait(5), add(kCount, 1)})
            .story(2, {add(kCount, 1), wait(1)})};
    trace(player);
    // Three additions in story 1 and one in story 2. A repeated event on either side of the menu
    // would make it more.
    EXPECT_EQ(player.variable(kCount), 4);
    EXPECT_EQ(player.variable(2), 2 * 2024);
    // The script runs once while preloading and once when loaded, each time adding 100 + 2024.
    EXPECT_EQ(player.variable(3), 2 * 2124);
    EXPECT_EQ(player.variable(4), 2);
}

TEST(Requests, OneWhoseScreenHasClosedHoldsUpNothing) {
    // The story's request to close lingers, so the screen goes in the very tick in which its script asks.
    TestPlayer player{with_system_buttons(GameBuilder{})
                          .custom_screen({.preload_events = set(kCount, 1),
                                          .loaded_events = if_(all_of({async_result() == 0}), note("never"))})
                          .system([](packer::System& system) { system.menu_index = 0; })
                          .story(1, {back_to_game(), wait(20), note("a"), wait(5), note("b")})};
    player.run_into_story(2);
    player.tap(skin::kMenuSwitch.centre());
    // Proves that the screen did open and ran its preload events.
    EXPECT_EQ(player.variable(kCount), 1);
    // The five ticks are just those of wait(5), so no request left over from the closed screen
    // delays the story.
    EXPECT_THAT(trace(player), testing::EndsWith(" a +5 b"));
}

TEST(Requests, AFloatingButtonsScriptDoesNotDisturbTheStorysOwn) {
    TestPlayer player{standard_game()
                          .float_button({.element_list = {{.image = "b.png"}},
                                         .event_list = add(2, task_points(1) + kYear)})
                          .picture("Graphics/Other/b.png", {40, 40}, kWhite)
                          .story(1, {show_float_buttons(true), add(kCount, kYear), wait(5)})};
    player.run_into_story(3);
    player.press({20, 20});  // in the very tick in which the story's event gets its answer
    // The whole wait is still to come, so the button's request neither shortened nor lengthened
    // it.
    EXPECT_EQ(trace(player), "+5");
    EXPECT_EQ(player.variable(kCount), 2024);
    EXPECT_EQ(player.variable(2), 2124);
}

}  // namespace
}  // namespace avg
