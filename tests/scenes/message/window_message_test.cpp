/*
 * Measures in ticks how messages are typed, hurried, halted and dismissed. Reader puts an addition
 * behind each message, so a rising variable marks a dismissal, and the tests count ticks up to
 * that or up to each new character on the canvas. A dismissal sets up the next message in its own
 * tick, just as the constructor does with the first, so later messages are timed from the same
 * zero: at speed 0 the first character comes at tick 2.
 */
#include <gmock/gmock.h>

#include "packer/script.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRead = 0;

// Plays messages, and counts in a variable those that were dismissed. It starts in the tick that sets up the
// first one.
class Reader : public TestPlayer {
public:
    explicit Reader(std::initializer_list<Script> messages, const Script& before = {})
        : TestPlayer(standard_game().story(1, story_of(messages, before))) {
        run_into_story();
    }

    int dismissed() const { return variable(kRead); }
    // The count before is captured once, when the lambda is made, so calls in a row time one
    // message after the other.
    int ticks_to_dismissal() {
        return run_until([this, before = dismissed()] { return dismissed() > before; }, "a dismissal");
    }
    // For each character that appears within the next ticks, the tick in which it does.
    std::vector<int> typing_ticks(int ticks) {
        std::vector<int> times;
        const std::size_t before = typed();
        for (int now = 1; now <= ticks; ++now) {
            tick();
            // resize() fills the new places with the current tick: two characters in tick 5 add 5
            // twice, and a tick without one adds nothing. The difference is unsigned, so the
            // number of shown texts must not fall below the one at the start.
            times.resize(typed() - before, now);
        }
        return times;
    }
    // One tick, with the pointer just pressed.
    void press_once() {
        press();
        tick();
        release();
    }

private:
    static Script story_of(std::initializer_list<Script> messages, Script story) {
        for (const Script& message : messages) story += {message, add(kRead, 1)};
        // Keeps the story running behind its last message, so that ticks can still be counted
        // there.
        return story += loop(wait(1));
    }
    std::size_t typed() { return platform().canvas().shown_texts().size(); }
};

TEST(Typing, TakesOneStepForEachCharacterOrCodeAtTheSpeedOfTheMessage) {
    struct Case {
        const char* text;
        int speed;
        std::vector<int> ticks;
    };
    // A step takes 1, 4 or 6 ticks at speed 0, 1 or 2, and speeds outside count as the nearest.
    // Except for \M, a code here takes a step too: a comes at 2, \W[30] at 3, and b 30 + 1 later
    // at 34. \V[8] reads variable 7, which holds 42. Oversized numbers cost their step and change
    // nothing else.
    const std::vector<Case> cases{
        {"a你é", 0, {2, 3, 4}},
        {"abc", 1, {2, 6, 10}},
        {"abc", 2, {2, 8, 14}},
        {"abc", std::numeric_limits<int>::max(), {2, 8, 14}},
        {"abc", -2, {2, 3, 4}},
        {R"(a\W[30]b)", 0, {2, 34}},
        {R"(a\w[10]b)", 1, {2, 20}},
        {R"(a\.b\|c)", 0, {2, 9, 21}},
        {R"(a\S[7]bc\s[0]de)", 0, {2, 9, 15, 22, 23}},
        {R"(a\Nb\C[1,2,3]c\Md)", 0, {2, 4, 6, 7}},
        {R"(\V[8]a)", 0, {3, 4, 5}},
        {R"(a\W[99999999999]b\S[99999999999]c)", 0, {2, 4, 6}},
    };
    for (const auto& [text, speed, ticks] : cases) {
        Reader reader({say(text).speed(speed)}, set(7, 42));
        EXPECT_EQ(reader.typing_ticks(40), ticks) << text << " at speed " << speed;
        EXPECT_EQ(reader.dismissed(), 0) << text;
    }
}

TEST(Typing, APressTypesTheRestAndTheNextOneDismissesIt) {
    Reader reader({say(R"(\S[5]ab\W[500]cd)"), say("xyz")});
    // The code is taken at tick 2 and slows the text to 6 ticks a step: a comes at 8, b would at
    // 14.
    reader.tick(9);
    ASSERT_THAT(reader.texts(), ElementsAre("a"));

    reader.press_once();
    EXPECT_THAT(reader.texts(), ElementsAre("abcd"));
    reader.tick(300);
    EXPECT_EQ(reader.dismissed(), 0);

    // The next message starts in the same tick, with a speed of its own, and is not hurried by that press.
    reader.press_once();
    EXPECT_EQ(reader.dismissed(), 1);
    EXPECT_THAT(reader.texts(), IsEmpty());
    EXPECT_THAT(reader.typing_ticks(10), ElementsAre(2, 3, 4));

    reader.press_once();
    EXPECT_EQ(reader.dismissed(), 2);
    EXPECT_THAT(reader.texts(), ElementsAre("xyz"));
}

TEST(Typing, APressBeforeTheTypingHasStartedIsLost) {
    Reader reader({say("abc").speed(1)});
    reader.press_once();
    // The press used up tick 1, so the usual 2, 6 and 10 are counted as 1, 5 and 9.
    EXPECT_THAT(reader.typing_ticks(10), ElementsAre(1, 5, 9));
}

TEST(Typing, AStopHoldsUntilAPressThatDoesNothingElse) {
    Reader reader({say(R"(a\=bc\=)")}, auto_play(true));
    EXPECT_THAT(reader.typing_ticks(200), ElementsAre(2));

    reader.press_once();
    EXPECT_THAT(reader.texts(), ElementsAre("a"));
    EXPECT_THAT(reader.typing_ticks(200), ElementsAre(1, 2));

    // The wait at the end begins only behind the last stop.
    reader.press_once();
    EXPECT_EQ(reader.ticks_to_dismissal(), 120);
}

TEST(Typing, APressTypesOnlyAsFarAsAStopAndTheWaitsItPassedAreTakenBehindIt) {
    Reader reader({say(R"(ab\W[20]c\=de)").speed(1)});
    reader.tick(2);
    reader.press_once();
    EXPECT_THAT(reader.texts(), ElementsAre("abc"));

    reader.tick();
    reader.press_once();
    // The first press jumped over \W[20], whose 20 ticks are now due: d follows them by one step
    // of 4 ticks, and e by another.
    EXPECT_THAT(reader.typing_ticks(40), ElementsAre(20 + 3 + 1, 28));
}

TEST(Typing, EndsWithoutAPressAfterTheAutoEndCodeOrWithoutText) {
    Reader reader({say(R"(ab\>)"), say(R"(\>ab)").speed(1), say(""), say("ab")});
    // Here a, b and the code take ticks 2, 3 and 4. In the next message, at speed 1, they end at
    // tick 10, hence 11.
    EXPECT_EQ(reader.ticks_to_dismissal(), 5);
    EXPECT_EQ(reader.ticks_to_dismissal(), 11);
    EXPECT_EQ(reader.ticks_to_dismissal(), 1);
    reader.tick(200);
    EXPECT_EQ(reader.dismissed(), 3);
}

TEST(AutomaticReading, DismissesAMessage120TicksAfterItsLastCharacter) {
    Reader reader({say("abc"), say(R"(\M\m)"), say("a\n"), say("a").as_credits(), say("abc")},
                  auto_play(true));
    EXPECT_EQ(reader.ticks_to_dismissal(), 4 + 120);
    EXPECT_EQ(reader.ticks_to_dismissal(), 2 + 120);
    EXPECT_EQ(reader.ticks_to_dismissal(), 3 + 120);
    EXPECT_EQ(reader.ticks_to_dismissal(), 2 + 120);

    reader.tick(10);
    reader.press_once();
    EXPECT_EQ(reader.dismissed(), 5);
}

TEST(AutomaticReading, CountsAMessagesWaitOnlyWhileItIsOn) {
    for (const int waited : {50, 500}) {
        Reader reader({say("a")});
        reader.tick(2 + waited);
        GameSystem::Instance().auto_ = true;
        reader.tick(60);
        GameSystem::Instance().auto_ = false;
        reader.tick(100);
        GameSystem::Instance().auto_ = true;
        // The 60 ticks from before the pause count, the 100 within it do not: 60 + 60 = 120.
        EXPECT_EQ(reader.ticks_to_dismissal(), 60);
    }
}

TEST(FastReading, TakesThreeTicksAMessageWhileAPressLastsAndHaltsAtAStop) {
    const Script slow = say(R"(ab\W[500]cd)").speed(2);
    Reader reader({say("a"), slow, slow, slow, say(R"(ab\=cd)").speed(2)});
    reader.tick(2);
    reader.press();
    // Held this long, the press has dismissed one message like a short one, and the next is still
    // typed at its own pace up to \W[500]. Fast reading sets in within the following 10 ticks.
    reader.tick(55);
    EXPECT_EQ(reader.dismissed(), 1);
    EXPECT_THAT(reader.texts(), ElementsAre("ab"));

    EXPECT_LT(reader.ticks_to_dismissal(), 10);
    EXPECT_EQ(reader.ticks_to_dismissal(), 3);
    EXPECT_EQ(reader.ticks_to_dismissal(), 3);
    reader.tick(100);
    EXPECT_THAT(reader.texts(), ElementsAre("ab"));

    reader.release();
    reader.tick();
    reader.press_once();
    EXPECT_THAT(reader.typing_ticks(20), ElementsAre(6, 12));
}

TEST(Typing, EntersAMessageInTheTextLogOnceWithItsLastCharacter) {
    Reader reader({say(""), say("abc")});
    const auto& entries = GameSystem::Instance().replay.view_list;
    // The empty message ends after 1 tick without an entry, and the last character of the other
    // comes at its tick 4.
    EXPECT_EQ(reader.run_until([&] { return !entries.empty(); }), 1 + 4);
    reader.tick(5);
    reader.tap();
    EXPECT_THAT(entries, ElementsAre(EventPosition{1, 2}));
}

}  // namespace
}  // namespace avg
