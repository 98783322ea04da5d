#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "packer/script.h"
#include "presentation/language/z_language.h"
#include "sample/sample_game.h"
#include "scenes/modules/module_game.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {

namespace {

// These open a window and a sound device, of whatever drivers the environment names.

using namespace script;

using WallClock = std::chrono::steady_clock;

// Holds the player to its 60 ticks a second for as long as the task lives. A late frame is never caught up
// on.
Scheduler::Task keep_real_time(TestPlayer& player) {
    return player.platform().scheduler().until_done([next = WallClock::now()]() mutable {
        next = std::max(next + kTickDuration, WallClock::now());
        std::this_thread::sleep_until(next);
        return false;
    });
}

// The time reported is what start-up takes beyond its ticks, opening the window included.
void LaunchToTitle(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const WallClock::time_point start = WallClock::now();
        TestPlayer player{sample::sample_dir(), 1, TestPlayer::Output::Window};
        const Scheduler::Task pacing = keep_real_time(player);
        player.run_to_title();
        state.SetIterationTime(
            std::chrono::duration<double>(WallClock::now() - start - player.clock().now()).count());
    }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
    player.run_into_story(kTicksPerSecond);

    const std::uint64_t frames_before = player.platform().frames_drawn();
    const std::clock_t processor_before = std::clock();
    const Scheduler::Task pacing = keep_real_time(player);
    for ([[maybe_unused]] auto round : state) player.tick();
    const double busy = static_cast<double>(std::clock() - processor_before) / CLOCKS_PER_SEC;
    state.counters["percent_of_a_core"] =
        100 * busy * kTicksPerSecond / static_cast<double>(state.iterations());
    state.counters["redraws"] = static_cast<double>(player.platform().frames_drawn() - frames_before);
}
BENCHMARK(WaitingOnAMessage)->Unit(benchmark::kMillisecond)->Iterations(std::int64_t{10} * kTicksPerSecond);

// From the title to an ending, in traditional script, with a save at every choice.
void read_the_sample(TestPlayer& player) {
    using namespace sample;
    ZLanguage::isSTC = true;
    player.run_to_title();
    player.tap(center_of(kTitleButtons[kTitleStart]));
    player.run_to_story();
    while (player.module() == ModuleList::EModuleGame) {
        if (ModuleGame::Instance().custom_ui_id() != SavedGame::kNoCustomScreen) {
            player.tap(center_of(kServe));
        } else if (player.is_choosing()) {
            player.save(0);
            player.tap(center_of(kGifts[0]));
            if (player.is_choosing()) player.tap(center_of(kChoices[0]));
        } else {
            player.tap();
        }
    }
}

void WholeSample(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        TestPlayer player{sample::sample_dir(), 1, TestPlayer::Output::Window};
        read_the_sample(player);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_resident_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}
BENCHMARK(WholeSample)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

}  // namespace avg
