#include <chrono>
#include <ctime>
#include <thread>

#include "benchmark/benchmark.h"
#include "packer/script.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {

namespace {

// These open a window and a sound device, of whatever drivers the environment names.

using namespace script;

const std::filesystem::path kSample = std::filesystem::path(AVG_RESOURCE_DIR) / "sample";

// No tick sleeps here, so the time is all that start-up can add to its ticks, opening the window included.
void LaunchToTitle(benchmark::State& state) {
    std::optional<TestPlayer> player;
    for ([[maybe_unused]] auto round : state) {
        player.emplace(kSample, 1, TestPlayer::Output::Window).run_to_title();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

void WaitingOnAMessage(benchmark::State& state) {
    const packer::FloatButton panel{.element_list = {{.image = "tile.png"},
                                                     {.ctype = packer::ElementKind::String, .x = 70},
                                                     {.ctype = packer::ElementKind::Variable, .x = 140}}};
    TestPlayer player{standard_game()
                          .picture("Graphics/Other/tile.png", {64, 64}, kWhite)
                          .resource("Audio/BGM/tune.wav", packer::sine_wav(440, 5))
                          .float_button(panel)
                          .story(1, {play_bgm("BGM/tune.wav"), set_string(0, "金币"),
                                     show_float_buttons(true), say("冬至，一年里最长的一夜。")}),
                      1, TestPlayer::Output::Window};
    player.run_to_story();
    player.tick(kTicksPerSecond);

    const std::uint64_t frames_before = player.platform().frames_drawn();
    const std::clock_t processor_before = std::clock();
    auto next_tick = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto round : state) {
        std::this_thread::sleep_until(next_tick += kTickDuration);
        player.tick();
    }
    const double busy = static_cast<double>(std::clock() - processor_before) / CLOCKS_PER_SEC;
    state.counters["percent_of_a_core"] =
        100 * busy * kTicksPerSecond / static_cast<double>(state.iterations());
    state.counters["redraws"] = static_cast<double>(player.platform().frames_drawn() - frames_before);
}
BENCHMARK(WaitingOnAMessage)->Unit(benchmark::kMillisecond)->Iterations(std::int64_t{10} * kTicksPerSecond);

}  // namespace

}  // namespace avg
