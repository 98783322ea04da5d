#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/script.h"
#include "support/test_player.h"

// Tells which way a story went, and when. A test puts notes between the commands that it is about:
//
//     {note("a"), wait(3), note("b"), note("c")}   gives the trace   "a +3 b c"
namespace avg {

// As long as the story leaves variable 9 alone.
inline const script::Cond kTrue = script::var(9) == 0;
inline const script::Cond kFalse = script::var(9) == 1;

// What a marker logs that stands in no block of its kind.
inline const std::string kNoCondition = "无效指令：不在[条件分歧]主体内。";
inline const std::string kNoLoop = "无效指令：不在[循环]主体内。";
inline const std::string kNoChoice = "无效指令：不在[分支]主体内。";

// Adds the text, its variable codes expanded, to a string that is set aside for it. It takes no time.
script::Script note(std::string_view text);

// Plays on without a tap until the story ends, or offers a choice when `stop_at_choice`. Answers the notes on
// the way, with "+n" wherever n ticks lie between one and the next, or between the last and the end.
std::string trace(TestPlayer& player, bool stop_at_choice = false);

// One line of a table of stories.
struct TraceCase {
    std::string_view what;
    script::Script story;
    std::string_view trace;
    std::vector<std::string> log;  // all that it logs from its first tick on
};

// Plays each as story 1 of `game`.
void expect_traces(const std::vector<TraceCase>& cases, const GameBuilder& game = {});

}  // namespace avg
