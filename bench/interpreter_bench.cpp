#include <benchmark/benchmark.h>

#include "packer/script.h"
#include "support/test_player.h"

namespace avg {

namespace {

using namespace script;

void InterpreterLoop(benchmark::State& state) {
    enum { kRounds, kSum, kParity };
    // Four operations, the condition, the marker that ends its branch, and the end of the loop.
    constexpr int kEventsPerRound = 7;
    TestPlayer player{
        GameBuilder{}.story(1, loop({
                                   add(kRounds, 1),
                                   set(kParity, var(kRounds) % 2),
                                   if_(var(kParity) == 0, add(kSum, var(kRounds)), subtract(kSum, 3)),
                                   multiply(kSum, 3),
                               }))};
    player.run_to_story();

    for ([[maybe_unused]] auto round : state) player.tick();
    state.SetItemsProcessed(std::int64_t{player.variable(kRounds)} * kEventsPerRound);
}
BENCHMARK(InterpreterLoop)->Unit(benchmark::kMillisecond);

void ThousandGlobalVariables(benchmark::State& state) {
    Script changes;
    for (int index = 0; index < 1000; ++index) changes += add(global(index), 1);
    TestPlayer player{GameBuilder{}.story(1, loop({changes, script::wait(1)}))};
    player.run_to_story();

    double writes = 0;
    player.platform().storage().set_step_gate([&](PrivateStorage::Step step, std::string_view) {
        if (step == PrivateStorage::Step::Write) ++writes;
        return true;
    });
    for ([[maybe_unused]] auto round : state) player.tick();
    state.counters["writes_per_tick"] = {writes, benchmark::Counter::kAvgIterations};
    player.stop();
}
BENCHMARK(ThousandGlobalVariables)->Unit(benchmark::kMillisecond)->UseRealTime();

// A round that tests many areas of its own, while the finger taps all over them, every other tick a change.
void TouchTestsOfManyAreas(benchmark::State& state) {
    const int areas = static_cast<int>(state.range(0));
    Script tests;
    for (int area = 0; area < areas; ++area) {
        tests += if_(touching(area % 40 * 24, area / 40 % 22 * 24, 30, 30, Touch::JustPressed), add(0, 1));
    }
    TestPlayer player{GameBuilder{}.story(1, loop({tests, script::wait(1)}))};
    player.run_to_story();

    int tick = 0;
    for ([[maybe_unused]] auto round : state) {
        const Vec2 point{static_cast<float>(tick * 37 % 960), static_cast<float>(tick * 53 % 528)};
        tick % 2 == 0 ? player.press(point) : player.release(point);
        ++tick;
        player.tick();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * areas);
    state.counters["new_presses"] = {static_cast<double>(player.variable(0)),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(TouchTestsOfManyAreas)->Arg(10)->Arg(100)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace avg
