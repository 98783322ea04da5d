/*
 * Kills a real player process again and again while its game does nothing but save, and checks
 * after each kill that the storage is whole. The game writes one running count into the global
 * variables and into each frame, so a torn or outdated file shows up as counts that disagree or go
 * back. The watch remembers the counts of the check before, and the storage folder is kept for all
 * the runs.
 */
#include <array>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/support/utils.h"
#include "interpreter/save/item_lists.h"
#include "interpreter/save/saved_game.h"
#include "packer/script.h"
#include "support/machine/player_process.h"
#include "support/slot_files.h"

namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSlots = 3;
// One replacement's: a new and an old name for the frame and for the thumbnail.
constexpr int kMostTemporaries = 4;

// Counts its saves in two global variables, which go on from run to run, and puts the count into each frame.
GameBuilder restless_game() {
    Script saves;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The fifth save puts 5 into global variables 0 and 1 and into variable 0, and "5" into
        // string 0, as "\V[1]" shows variable 0.
        saves += {add(global(0), 1), set(global(1), global(0)), set(0, global(0)), set_string(0, "\\V[1]"),
                  save_slot(slot)};
    }
    return GameBuilder{}.design_size({160, 90}).story(1, loop(saves));
}

// The storage as it was left, which has to be whole and no older than it was the last time.
class StorageWatch {
public:
    explicit StorageWatch(std::filesystem::path folder) : _folder(std::move(folder)) {}

    int saves() const { return _saves; }

    int temporaries() const {
        return static_cast<int>(std::ranges::count_if(names_in(_folder), [](const std::string& name) {
            return !name.starts_with("RZKU") && name != "preferences.json";
        }));
    }

    // The preferences come first, as the slots are then measured against the count read from them.
    void check() {
        const Json preferences = json_of(preferences_file(_folder));
        ASSERT_EQ(preferences["ZOSAVEINDEX"].text(), "0|1|2");
        const auto globals = read_number_pairs(preferences["ZOGLOBALVARIABLES"].text().value_or("")).entries;
        ASSERT_THAT(globals, ElementsAre(Pair(0, testing::Ge(_saves)), Pair(1, testing::_), Pair(11, 9)));
        _saves = globals[0].second;
        // Both globals are set before each save, so a difference would mean that the file holds a
        // state from between two commands.
        EXPECT_EQ(globals[1].second, _saves);

        for (int slot = 0; int& count : _slot_counts) check_slot(slot++, count);
    }

private:
    void check_slot(int slot, int& count) const {
        const auto game = SavedGame::read(text_of(frame_file(_folder, slot)));
        ASSERT_TRUE(game) << "slot " << slot;
        ASSERT_THAT(game->variables, ElementsAre(Pair(0, testing::Ge(count))));
        count = game->variables[0].second;
        // Global data goes to the disk ahead of the frame. A kill between the two may leave the
        // globals at 8 and the slot at 5, but a slot at 8 with globals at 7 must not occur.
        EXPECT_LE(count, _saves);
        EXPECT_THAT(game->strings, ElementsAre(Pair(0, std::to_string(count))));
        EXPECT_TRUE(picture_of(thumbnail_file(_folder, slot)));
    }

    std::filesystem::path _folder;
    int _saves = 0;
    std::array<int, kSlots> _slot_counts{};
};

// scripts/kill-test asks for more than these few kills.
TEST(Killing, LeavesEverySlotAndThePreferencesWhole) {
    const char* const wanted = std::getenv("AVG_KILLS");
    const int kills = Utils::ParseInt(wanted ? wanted : "").value_or(6);
    const TempDir folder;
    const std::filesystem::path game_dir = folder.path() / "game";
    const std::filesystem::path storage_dir = folder.path() / "storage";
    restless_game().write(game_dir);

    StorageWatch storage(storage_dir);
    std::mt19937 random{std::random_device{}()};
    int interrupted = 0;
    int most_temporaries = 0;
    // A failed ASSERT in the check only leaves the check, so the loop itself has to stop at the
    // first failure.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        PlayerProcess player({.arguments = {"--data", storage_dir, game_dir}});
        const std::filesystem::path last_slot = frame_file(storage_dir, kSlots - 1);
        // Once the last slot has changed, every slot has been saved at least once, which the check
        // relies on from the first kill on.
        player.wait_until([&, before = text_of(last_slot)] { return text_of(last_slot) != before; },
                          "a save");
        // Up to a tenth of a second, so that the kills fall on different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 100'000));
        ASSERT_EQ(player.stop(SIGKILL), -SIGKILL);

        storage.check();
        // A start after a kill must not report a damaged slot or unreadable preferences.
        EXPECT_THAT(player.log(), testing::Each(testing::AnyOf("Start", testing::StartsWith("已存数目"))));
        interrupted += storage.temporaries() > 0 ? 1 : 0;
        most_temporaries = std::max(most_temporaries, storage.temporaries());
    }
    // The bound is for all runs together: what one kill leaves behind must not pile up with the
    // next.
    EXPECT_LE(most_temporaries, kMostTemporaries);
    fmt::print("{} kills during {} saves; {} cut a write short and left at most {} temporary files.\n", kills,
               storage.saves(), interrupted, most_temporaries);
}

}  // namespace
}  // namespace avg
