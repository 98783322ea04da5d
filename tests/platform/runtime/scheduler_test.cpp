/*
 * Checks when the scheduler makes its calls, using a clock that moves only when told to. run_after
 * advances the clock, runs the scheduler once and returns the marks that the calls left. A task
 * lasts as long as its handle, so the tests keep the handles in variables.
 */
#include "platform/runtime/scheduler.h"

#include <string>

#include <gtest/gtest.h>

#include "support/machine/manual_clock.h"

namespace avg {
namespace {

using namespace std::chrono_literals;

class Scheduling : public testing::Test {
protected:
    // The calls that the run made.
    std::string run_after(Duration time) {
        calls.clear();
        clock.advance(time);
        scheduler.run();
        return calls;
    }

    ManualClock clock;
    Scheduler scheduler{clock};
    std::string calls;
};

TEST_F(Scheduling, ADelayedCallComesOnceUnlessItsHandleIsReplaced) {
    auto task = scheduler.after(1s, [&] { calls += 'a'; });
    // Replacing the handle cancels the first call, which would otherwise show as "a" in the run
    // just before 2s.
    task = scheduler.after(2s, [&] { calls += 'b'; });

    EXPECT_EQ(run_after(2s - 1ns), "");
    EXPECT_EQ(run_after(1ns), "b");
    EXPECT_EQ(run_after(9s), "");
}

TEST_F(Scheduling, ARepeatingCallStartsInTheNextRunAndCatchesUp) {
    const auto task = scheduler.every(1s, [&] { calls += 'a'; });

    // The 5s before the first run are not caught up. Later calls count from this run: 3s after it,
    // three are due.
    EXPECT_EQ(run_after(5s), "a");
    EXPECT_EQ(run_after(500ms), "");
    EXPECT_EQ(run_after(2500ms), "aaa");
}

TEST_F(Scheduling, ARoutineStepsOnceARunUntilItIsDone) {
    int steps = 0;
    const auto task = scheduler.until_done([&] { return ++steps == 2; });

    run_after(9s);
    EXPECT_EQ(steps, 1);
    run_after(0s);
    run_after(0s);
    EXPECT_EQ(steps, 2);
}

TEST_F(Scheduling, ACallMayCancelAndScheduleTasks) {
    Scheduler::Task first;
    Scheduler::Task second;
    first = scheduler.every(1s, [&] {
        if (clock.now() > 0s) {
            // Cancels the task whose function is running. The function still uses its captures
            // below, so it has to outlive its own handle until it returns.
            first = scheduler.after(0s, [&] { calls += 'c'; });
            second = nullptr;
        }
        calls += 'a';
    });
    second = scheduler.every(1s, [&] { calls += 'b'; });

    EXPECT_EQ(run_after(0s), "ab");
    // Three calls of first were due, but it cancelled itself in the first of them. It also
    // cancelled second before its turn, and the new call waits for the next run although its delay
    // is 0s.
    EXPECT_EQ(run_after(3s), "a");
    EXPECT_EQ(run_after(0s), "c");
}

}  // namespace
}  // namespace avg
