/*
 * Turns the course of a story into one line of text that a test can compare. Notes gather in a
 * game string, which the tracing loop empties after each tick while it counts the ticks between
 * them.
 */
#include "interpreter/story_trace.h"

#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "interpreter/game_story.h"

namespace avg {
namespace {

constexpr int kNotes = 200;

}  // namespace

script::Script note(std::string_view text) {
    // The string puts its own old value first, so notes of one tick add up: " b", then " b c".
    // Codes count from one, hence the + 1.
    return script::set_string(kNotes, fmt::format("\\T[{}] {}", kNotes + 1, text));
}

std::string trace(TestPlayer& player, bool stop_at_choice) {
    player.run_to_story();
    std::string result;
    int gap = 0;
    const auto is_over = [&] {
        const GameStory* const story = GameTemp::Instance().story_interpreter.get();
        return !story || story->is_finish() || (stop_at_choice && player.is_choosing());
    };
    // The first tick runs uncounted, so a note in it gets no "+n".
    player.tick();
    player.run_until(
        [&] {
            if (is_over() || !player.string(kNotes).empty()) {
                if (const int ticks = std::exchange(gap, 0)) result += fmt::format(" +{}", ticks);
                result += player.string(kNotes);
                GameStrings::Instance().Set(kNotes, "");
            }
            ++gap;
            return is_over();
        },
        "the story's end");
    // Drops the leading space.
    return result.erase(0, 1);
}

void expect_traces(const std::vector<TraceCase>& cases, const GameBuilder& game) {
    for (const TraceCase& each : cases) {
        SCOPED_TRACE(each.what);
        TestPlayer player{GameBuilder(game).story(1, each.story)};
        player.run_to_story();
        player.clear_log();
        EXPECT_EQ(trace(player), each.trace);
        EXPECT_EQ(player.log(), each.log);
    }
}

}  // namespace avg
