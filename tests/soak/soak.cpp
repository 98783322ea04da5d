// Plays the sample at random in one unbroken run, and fails unless memory and the canvas stay level.
// Usage: avg-soak TICKS [SEED]

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "core/modules/module_list.h"
#include "core/support/numbers.h"
#include "sample/layout.h"
#include "scenes/modules/module_game.h"
#include "support/monkey.h"

// A sanitizer brings an allocator of its own, and this function with it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace avg {
namespace {

using namespace sample;

// One stretch of play is enough to fill the caches.
constexpr long kStretchTicks = 100'000;

// The weak symbol is null unless a sanitizer is linked in, so the test picks the allocator that is
// really in use. For glibc, blocks that were mapped on their own are counted apart from the rest,
// and both figures are added so that large buffers are not missed.
std::size_t heap_bytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

Rect area_of(const Spot& spot) {
    return {to_float(spot.x), to_float(spot.y), to_float(spot.size.width), to_float(spot.size.height)};
}

// The points are where the monkey may tap, whether or not the button is on the screen at that
// moment.
std::vector<Vec2> sample_buttons() {
    // The player's own three.
    std::vector<Vec2> points{{924, 52}, {924, 212}, {924, 292}};
    // Right of the middle, where no button overlaps the title's one that quits.
    const auto add = [&](const Spot& spot) {
        // The multiplication comes first, since 3 / 4 alone is 0 in whole numbers. A spot at x 100
        // with a width of 200 gives 250.
        points.push_back({to_float(spot.x + spot.size.width * 3 / 4), to_float(spot.center_y())});
    };
    for (const Spot& spot : {kClose, kToTitle, kServe, kLogButton}) add(spot);
    // The counts are written out here, so a button added to a grid is not tapped until its count
    // goes up too.
    for (const auto& [grid, count] : {std::pair{kTitleButtons, 5},
                                      {kMenuButtons, 6},
                                      {kSaveSlots, 4},
                                      {kPictures, 6},
                                      {kTracks, 3},
                                      {kSliders, 3},
                                      {kAutoReading, 2},
                                      {kChoices, 2},
                                      {kGifts, 3},
                                      {kIngredients, 3}}) {
        for (int index = 0; index < count; ++index) add(grid[index]);
    }
    return points;
}

// What happened in a stretch of play, and the most that the player held in it.
struct Stretch {
    long messages = 0;
    long custom_screens = 0;
    long saves = 0;
    long loads = 0;
    long titles = 0;
    std::size_t objects = 0;
    std::size_t heap = 0;
};

// One seed feeds both the player and the monkey's numbers. State carries over from one stretch to
// the next, so growth in a later stretch can be compared with the first.
class Soak {
public:
    explicit Soak(std::uint32_t seed) : _numbers(seed), _player(AVG_RESOURCE_DIR "/sample", seed) {
        _player.run_to_title();
    }

    Stretch play() {
        Stretch stretch;
        for (long tick = 0; tick < kStretchTicks; ++tick) {
            _monkey.tick();
            // Takes one tick's length of sound, so that the sound keeps pace with the play.
            _player.mix(1.0 / kTicksPerSecond);
            observe(stretch);
        }
        return stretch;
    }

private:
    void observe(Stretch& stretch) {
        // True only at the step from false to true: false, true, true, false, true counts twice.
        // The exchange runs on every call, so the old state is always up to date.
        const auto began = [](bool& was, bool is) { return !std::exchange(was, is) && is; };
        const auto message = _player.message();
        // A change to no message is stored but not counted. The same text counts again only if
        // something else, or nothing, stood in between.
        stretch.messages += std::exchange(_message, message) != message && message;
        stretch.custom_screens +=
            began(_was_on_custom_screen, ModuleGame::HasInstance() && ModuleGame::Instance().custom_ui_id() !=
                                                                          SavedGame::kNoCustomScreen);
        // Saves are known only by their log lines. The log is emptied right after, or the same
        // line would count again on the next tick and the log itself would grow the heap.
        stretch.saves += std::ranges::count_if(
            _player.log(), [](const std::string& line) { return line.starts_with("已存数目"); });
        _player.clear_log();
        stretch.loads += began(_was_loading, GameTemp::Instance().is_loading());
        stretch.titles += began(_was_at_title, _player.module() == ModuleList::EModuleTitle);
        stretch.objects = std::max(stretch.objects, _player.platform().canvas().object_count());
        stretch.heap = std::max(stretch.heap, heap_bytes());
    }

    std::mt19937 _numbers;
    TestPlayer _player;
    // Declared after the numbers and the player because it refers to both. `std::ref` keeps the
    // function from copying the generator.
    Monkey _monkey{_player, std::ref(_numbers), sample_buttons(), area_of(kTitleButtons[kTitleQuit])};
    std::optional<std::string> _message;
    bool _was_on_custom_screen = false;
    bool _was_loading = false;
    // The constructor has already run to the title, so that first arrival is not counted.
    bool _was_at_title = true;
};

// A later stretch may come upon a screen or a text that the first has not seen, but not upon much.
bool is_level(std::size_t first, std::size_t later) {
    // The tenth is rounded down: after a first 1005, up to 1105 passes.
    return later <= first + first / 10;
}

std::optional<std::string_view> fault_of(const Stretch& stretch, const Stretch& first) {
    // Custom screens are not asked for, so a stretch without one passes. One zero among the other
    // four is enough to fail.
    if (std::min({stretch.messages, stretch.saves, stretch.loads, stretch.titles}) == 0)
        return "Play is stuck.";
    if (!is_level(first.objects, stretch.objects)) return "The canvas grows.";
    if (!is_level(first.heap, stretch.heap)) return "The heap grows.";
    return std::nullopt;
}

int soak(long ticks, std::uint32_t seed) {
    Soak game(seed);
    std::optional<Stretch> first;
    fmt::print("    ticks  messages  custom screens  saves  loads  to title  most objects  most heap (kB)\n");
    // Only whole stretches are played: 250'000 ticks become three of them, or 300'000.
    for (long played = 0; played < ticks; played += kStretchTicks) {
        const Stretch s = game.play();
        fmt::print("{:9} {:9} {:15} {:6} {:6} {:9} {:13} {:15}\n", played + kStretchTicks, s.messages,
                   s.custom_screens, s.saves, s.loads, s.titles, s.objects, s.heap / 1000);
        std::fflush(stdout);
        // The first stretch is compared with itself, so it can fail only for being stuck.
        if (!first) first = s;
        if (const auto fault = fault_of(s, *first)) {
            fmt::print("{}\n", *fault);
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace avg

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "Usage: avg-soak TICKS [SEED]\n");
        return 2;
    }
    return avg::soak(std::stol(argv[1]), argc > 2 ? static_cast<std::uint32_t>(std::stoul(argv[2])) : 1);
}
