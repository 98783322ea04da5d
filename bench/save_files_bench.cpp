// What the files of the data folder cost to read and to write, beside a plain JSON parse and write of the
// same text. The largest frame is the one that the player writes of the largest state that it takes.
//
// With AVG_DATA_FOLDERS=DIR, a run also leaves in DIR a data folder for each kind of file, for measuring a
// start of the real player on them.

#include <cstdlib>
#include <filesystem>
#include <limits>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/app/game_folder.h"
#include "core/config/ex.h"
#include "interpreter/save/frame_writer.h"
#include "interpreter/save/operation_frame.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_variables.h"
#include "platform/files/preferences.h"
#include "support/machine/disk_files.h"
#include "support/machine/temp_dir.h"
#include "support/repeated_text.h"
#include "support/slot_files.h"
#include "support/standard_game.h"

namespace avg {

namespace {

using namespace script;

constexpr std::size_t kFrameBound = SavedGame::kMaxFrameBytes;
constexpr std::size_t kPreferencesBound = Preferences::kMaxFileBytes;
// Of a file of one of the player's own keys that is read: all that the player writes of it, in its quotes,
// its key and the braces.
std::size_t own_preferences_bound(std::string_view key) {
    for (const Preferences::OwnKey& own : own_preference_keys()) {
        if (own.name == key) return own.max_value_bytes + key.size() + 7;
    }
    return 0;
}

double heap_in_use() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Every variable holds the longest number, every string is of "|", which a frame writes as "%7C", and the
// recent messages are as many and as long as the player keeps.
class LargestGame {
public:
    LargestGame() : _player(standard_game().story(1, {say("full"), say("on")})) {
        _player.play_until_message("full");
        constexpr int kMaxIndex = NumberedTable<int>::kMaxIndex;
        constexpr auto kEntries = std::size_t{kMaxIndex} + 1;
        const std::size_t longer = GameStrings::kMaxTotalBytes % kEntries;
        for (int index = 0; index <= kMaxIndex; ++index) {
            GameVariables::Instance().Set(index, std::numeric_limits<int>::min());
            GameStrings::Instance().Set(index,
                                        std::string(GameStrings::kMaxTotalBytes / kEntries +
                                                        (static_cast<std::size_t>(index) < longer ? 1 : 0),
                                                    '|'));
        }
        const std::string entry(cut_to_whole(repeated_text(6000, "长")));
        _replay.assign(SavedGame::kMaxReplayEntries, entry);
    }

    // Builds the frame, reads it back, writes and syncs it, as every save does.
    bool save() {
        return OPerationFrame::Instance().DeParseFrameInfo(0, nullptr, SavedGame::kNoCustomScreen, {},
                                                           _replay);
    }
    std::filesystem::path frame_file() const { return avg::frame_file(_player.storage_dir(), 0); }

private:
    static std::string_view cut_to_whole(const std::string& text) {
        return std::string_view(text).substr(0, SavedGame::kMaxReplayEntryBytes / 3 * 3);
    }

    TestPlayer _player;
    std::vector<std::string> _replay;
};

const std::string& largest_frame() {
    static const std::string text = [] {
        LargestGame game;
        if (!game.save()) std::abort();
        return text_of(game.frame_file());
    }();
    return text;
}

std::string filled(std::string_view start, std::string_view piece, std::string_view end, std::size_t size) {
    std::string text(start);
    text.reserve(size);
    while (text.size() + piece.size() + end.size() <= size) text += piece;
    return text += end;
}

// A small frame that loads, grown after `place` to as long as a frame may be.
std::string frame_grown_after(std::string_view place, std::string_view start, std::string_view piece,
                              std::string_view end) {
    std::string text = write_frame(SavedGame{.logic = {{.story_id = 1}}});
    const std::size_t at = text.find(place) + place.size();
    return text.insert(at, filled(start, piece, end, kFrameBound - text.size()));
}

// What another writer might have put into the folder, or the disk have made of a frame.
enum Shape {
    kListMember,
    kLongReplay,
    kControlCharacters,
    kLongStoryName,
    kDamagedList,
    kInvalidKey,
    kInvalidStoryName,
    kShapes
};

std::string odd_frame(Shape shape) {
    constexpr std::string_view kReplay = R"("RePlay":{"length":"0")";
    switch (shape) {
        case kListMember:
            return frame_grown_after(R"("RePlay":{"length":"0"})", R"(, "Extra":[0)", ",0", "]");
        case kLongReplay: return frame_grown_after(kReplay, "", R"(, "0":"")", "");
        // In a text variable, as a story may set it.
        case kControlCharacters: return frame_grown_after(R"("String":")", "1|0|", "\x01\x02\x1F", "|");
        case kLongStoryName: return frame_grown_after(R"("StoryName":")", "", "n", "");
        case kDamagedList: return filled("[0", ",0", "]", kFrameBound);
        // Not UTF-8: each byte reads as a character of three.
        case kInvalidKey: return frame_grown_after(R"("RePlay":{"length":"0"})", R"(, ")", "\x80", R"(":"")");
        case kInvalidStoryName: return frame_grown_after(R"("StoryName":")", "", "\x80", "");
        case kShapes: break;
    }
    return "";
}

constexpr const char* kShapeNames[] = {"list member",
                                       "RePlay of millions",
                                       "control characters",
                                       "story name at the bound",
                                       "damaged, of the list shape",
                                       "a key of bytes that are not UTF-8",
                                       "a story name of bytes that are not UTF-8"};

// Four choice blocks of eight million options, each entry within its bound.
std::string choice_blocks_frame() {
    std::string text = write_frame(SavedGame{.logic = {{.story_id = 1}}});
    const std::string block = "2|8000000|" + repeated_text(8'000'000, "0|") + "0|";
    std::string entries = R"({"length":"4")";
    for (int entry = 0; entry < 4; ++entry) entries += fmt::format(R"(, "{}":"{}")", entry, block);
    const std::string empty = R"({"length":"0"})";
    return text.replace(text.find(empty), empty.size(), entries + "}");
}

// A million variables of indexes beyond those that a game has.
std::string foreign_variables_frame() {
    std::string text = write_frame(SavedGame{.logic = {{.story_id = 1}}});
    constexpr int kFirst = NumberedTable<int>::kMaxIndex + 1;
    std::string list = "1000000|";
    for (int index = kFirst; index < kFirst + 1'000'000; ++index) list += std::to_string(index) + "|1|";
    const std::string empty = R"("Vars":"")";
    return text.replace(text.find(empty), empty.size(), R"("Vars":")" + list + '"');
}

// One value of bytes that are not UTF-8, each of which would be written as a character of three.
std::string invalid_preferences() {
    return filled(R"({"ZOGLOBALCG":")", "\x80", R"("})", kPreferencesBound);
}

// Global variables of indexes that no game has, as many as fit into a file of that size.
std::string foreign_globals_preferences(std::size_t size) {
    std::string pairs;
    int count = 0;
    for (int index = NumberedTable<int>::kMaxIndex + 1; pairs.size() + 48 < size; ++index, ++count)
        pairs += std::to_string(index) + "|1|";
    return R"({"ZOGLOBALVARIABLES":")" + std::to_string(count) + '|' + pairs + R"("})";
}

std::string list_preferences() {
    return filled("[0", ",0", "]", kPreferencesBound);
}

// One value as long as the preferences that are read may be.
std::string long_preferences() {
    return filled(R"({"ZOGLOBALCG":")", "7|", R"("})", own_preferences_bound(Ex::KEY_ZOGLOBALCG));
}

// A hundred thousand unlocked pictures, and then one of them named again and again.
std::string repeated_ids_preferences() {
    std::string text = R"({"ZOGLOBALCG":")";
    for (int id = 1; id < 100'000; ++id) text += std::to_string(id) + '|';
    return filled(text, "1|", R"(1"})", own_preferences_bound(Ex::KEY_ZOGLOBALCG));
}

void ReadLargestFrame(benchmark::State& state) {
    const std::string& text = largest_frame();
    for ([[maybe_unused]] auto round : state) {
        const double before = heap_in_use();
        auto game = SavedGame::read(text);
        if (!game) state.SkipWithError("the frame does not read");
        state.counters["game_MB"] = (heap_in_use() - before) / 1e6;
    }
    state.counters["frame_MB"] = static_cast<double>(text.size()) / 1e6;
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ReadLargestFrame)->Unit(benchmark::kMillisecond);

// The baseline: a general parse into a tree.
void PlainParseOfLargestFrame(benchmark::State& state) {
    const std::string& text = largest_frame();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(PlainParseOfLargestFrame)->Unit(benchmark::kMillisecond);

// What start-up reads of each slot.
void SlotHeaderOfLargestFrame(benchmark::State& state) {
    const std::string& text = largest_frame();
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(SaveHeader::read(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(SlotHeaderOfLargestFrame)->Unit(benchmark::kMillisecond);

void SaveLargestGame(benchmark::State& state) {
    LargestGame game;
    for ([[maybe_unused]] auto round : state) {
        if (!game.save()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveLargestGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: a general tree written out and synced.
void PlainWriteOfLargestFrame(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(largest_frame());
    const TempDir folder;
    const std::string file = folder.path() / "frame";
    for ([[maybe_unused]] auto round : state) {
        const std::string text = tree.dump() + '\n';
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool is_written = descriptor >= 0 &&
                                ::write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                                ::fsync(descriptor) == 0;
        if (descriptor >= 0) ::close(descriptor);
        if (!is_written) state.SkipWithError("the write failed");
    }
}
BENCHMARK(PlainWriteOfLargestFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up reads the header, which checks the whole frame; a load reads all of it.
void ReadOddFrame(benchmark::State& state) {
    const auto shape = static_cast<Shape>(state.range(0));
    state.SetLabel(kShapeNames[shape]);
    const std::string text = odd_frame(shape);
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(SaveHeader::read(text));
        benchmark::DoNotOptimize(SavedGame::read(text));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ReadOddFrame)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

void ReadOddPreferences(benchmark::State& state) {
    const std::string text = list_preferences();
    const TempDir folder;
    PrivateStorage storage(folder.path());
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder.path());
        put_file(preferences_file(folder.path()), text);
        state.ResumeTiming();
        const Preferences preferences(storage);
    }
    state.SetLabel("damaged, of the list shape");
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ReadOddPreferences)->Unit(benchmark::kMillisecond)->UseRealTime();

// As start-up reads them: the store, then the unlocked ids.
void ReadLongPreferences(benchmark::State& state) {
    const std::string text = state.range(0) == 0 ? long_preferences() : repeated_ids_preferences();
    state.SetLabel(state.range(0) == 0 ? "one long value" : "a hundred thousand ids, and one named again");
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        TestPlayer player{standard_game().story(1, say("on"))};
        player.stop();
        put_file(preferences_file(player.storage_dir()), text);
        state.ResumeTiming();
        player.restart();
        player.finish_start_up();
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(ReadLongPreferences)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One file, and as many links to it as there are slots.
void put_slots(const std::filesystem::path& folder, std::string_view frame, int slots) {
    put_file(frame_file(folder, 0), frame);
    for (int slot = 1; slot < slots; ++slot)
        std::filesystem::create_hard_link(frame_file(folder, 0), frame_file(folder, slot));
}

void WriteDataFolders(benchmark::State& state, const std::filesystem::path& root) {
    for ([[maybe_unused]] auto round : state) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "none");
        put_slots(root / "largest", largest_frame(), 1);
        put_slots(root / "ten largest", largest_frame(), 10);
        put_slots(root / "list member", odd_frame(kListMember), 1);
        put_slots(root / "long replay", odd_frame(kLongReplay), 1);
        put_slots(root / "control characters", odd_frame(kControlCharacters), 1);
        put_slots(root / "hundred long names", odd_frame(kLongStoryName), 100);
        put_slots(root / "twenty damaged lists", odd_frame(kDamagedList), 20);
        put_slots(root / "key not UTF-8", odd_frame(kInvalidKey), 1);
        put_slots(root / "story name not UTF-8", odd_frame(kInvalidStoryName), 1);
        put_slots(root / "choice blocks", choice_blocks_frame(), 1);
        put_slots(root / "foreign variables", foreign_variables_frame(), 1);
        put_file(preferences_file(root / "list preferences"), list_preferences());
        put_file(preferences_file(root / "long preferences"), long_preferences());
        put_file(preferences_file(root / "repeated ids"), repeated_ids_preferences());
        put_file(preferences_file(root / "preferences not UTF-8"), invalid_preferences());
        put_file(preferences_file(root / "foreign globals"), foreign_globals_preferences(kPreferencesBound));
        put_file(preferences_file(root / "foreign globals at the own bound"),
                 foreign_globals_preferences(own_preferences_bound(Ex::KEY_ZOGLOBALVARIABLES)));
    }
}

// A start on the frame of a file, or on preferences, its load and a save into another slot, alone in its
// process for the peak of its memory.
void LoadAndSave(benchmark::State& state, const std::filesystem::path& file) {
    const std::string text = text_of(file);
    const bool is_frame = file.filename() != "preferences.json";
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        TestPlayer player{standard_game().story(1, {say("on"), say("off")})};
        player.stop();
        put_file(is_frame ? frame_file(player.storage_dir(), 0) : preferences_file(player.storage_dir()),
                 text);
        player.clear_log();
        state.ResumeTiming();
        player.restart();
        player.finish_start_up();
        try {
            player.load(0);
            state.counters["loaded"] = 1;
        } catch (const std::runtime_error&) {
            state.counters["loaded"] = 0;
        }
        player.save(1);
        state.counters["log_lines"] = static_cast<double>(player.log().size());
    }
}

const bool kLoadsAndSaves = [] {
    if (const char* const file = std::getenv("AVG_LOAD_FILE")) {
        benchmark::RegisterBenchmark("LoadAndSave", LoadAndSave, std::filesystem::path(file))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

const bool kWritesDataFolders = [] {
    if (const char* const root = std::getenv("AVG_DATA_FOLDERS")) {
        benchmark::RegisterBenchmark("WriteDataFolders", WriteDataFolders, std::filesystem::path(root))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace

}  // namespace avg
