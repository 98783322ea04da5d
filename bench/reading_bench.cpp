#include <benchmark/benchmark.h>
#include <malloc.h>

#include "gamedata/reading.h"
#include "packer/script.h"

namespace avg {

namespace {

using namespace script;

// What a scene of a story is made of, over and over.
Bytes mixed_story(std::int64_t events) {
    const Script scene{
        show_picture(0, "Background/harbour_at_dusk.png"),
        play_bgm("BGM/evening.ogg"),
        say("灯芯湿透了，怎么点也点不着。奶奶说过：天大的事，先烧水。").by("阿栗").face("chestnut.png"),
        move_picture(3, 20).at(120, 40),
        say("就在这时，有什么东西从云里掉了下来。"),
        if_(var(1) > 3, {add(2, 1), say("你的口袋里有饼干渣。")}, set(3, var(1) + var(2))),
        choice({{"把她捂进怀里", add(1, 1)}, {"请她帮忙点灯", play_se("SE/match.ogg")}}),
        script::wait(10),
        say("走，进屋。").by("阿栗"),
        set_string(1, "米粒"),
    };
    return GameBuilder{}
        .story(1, repeated(static_cast<int>(events / std::ssize(scene.events())), scene))
        .story_file();
}

double heap_in_use() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void ReadAndAnalyse(benchmark::State& state) {
    const Bytes file = mixed_story(state.range(0));
    std::optional<ReadGame> game;
    int events = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        game.emplace(file);
        const double before = heap_in_use();
        state.ResumeTiming();

        events = game->getStoryFromId(1)->events.Count();

        state.PauseTiming();
        state.counters["bytes_per_event"] = (heap_in_use() - before) / events;
        game.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(ReadAndAnalyse)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace avg
