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

}  // namespace

}  // namespace avg
