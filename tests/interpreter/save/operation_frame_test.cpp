/*
 * Checks saving and loading of slots against the files they leave: a frame, a thumbnail and an
 * entry in the list kept in the preferences. The Slots tests damage, hide, lock or enlarge these
 * files, or make single storage steps fail, and expect that other slots and earlier saves survive.
 * The SaveCommand tests run the save and load commands from a story, including the largest game, a
 * full disk and slots that are empty or invalid. Throughout, the frames decide which slots exist,
 * and the list gives their order.
 */
#include <algorithm>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <unistd.h>

#include "gamedata/constant.h"
#include "interpreter/save/item_lists.h"
#include "packer/script.h"
#include "support/machine/disk_files.h"
#include "support/machine/player_process.h"
#include "support/slot_files.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kGold = 0;
// Matched as a whole log line, including the space at its end.
constexpr const char* kFailed = "存档失败 ";

// Saves slot 1 twice with different gold. Up to "two" the slot holds 1, and from "on" it holds 2,
// so a test can stop between the messages and tell from the gold which save it loads.
GameBuilder two_saves() {
    return standard_game().story(
        1, {set(kGold, 1), save_slot(1), say("one"), set(kGold, 2), say("two"), save_slot(1), say("on")});
}

TEST(Slots, AreListedInTheOrderOfTheirFirstSave) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    // The second save of slot 2 neither lists it twice nor moves it.
    for (const int slot : {2, 2, 0}) player.save(slot);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "2|0");

    // A slot whose frame is gone is empty, is listed no longer and harms no other.
    player.stop();
    std::filesystem::remove(frame_file(player.storage_dir(), 2));
    put_file(thumbnail_file(player.storage_dir(), 0), "no picture");
    player.restart();
    EXPECT_THROW(player.load(2), std::runtime_error);
    // Slot 0 has lost only its thumbnail, which a load does not need.
    player.load(0);
    // Slot 2 gave up its place along with its frame, so it now comes last, behind 3.
    for (const int slot : {3, 2}) player.save(slot);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "0|3|2");
}

TEST(Slots, AreThoseThatHaveAFrameWhateverTheListSays) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    for (const int slot : {4, 0, 2}) player.save(slot);
    player.stop();
    // Of these names only the first is that of a slot. A leading zero, a sign or a missing number
    // makes it something else, which must not be taken for slot 1 or 3.
    for (const char* name :
         {"RZKUSavedata1", "RZKUSavedata01", "RZKUSavedata-1", "RZKUSavedata+3", "RZKUSave"}) {
        put_file(player.storage_dir() / name, text_of(frame_file(player.storage_dir(), 0)));
    }
    std::filesystem::remove(frame_file(player.storage_dir(), 4));
    // The list names 9, which never had a frame, 4, whose frame is gone, and 2 twice, but not 0
    // and 1, which do have frames.
    put_file(preferences_file(player.storage_dir()), R"({"ZOSAVEINDEX":"9|2|4|2"})");

    player.restart();
    for (const int slot : {0, 1, 2}) player.load(slot);
    EXPECT_THROW(player.load(4), std::runtime_error);
    player.stop();
    // What is left of the list keeps its place, and the slots found only on the disk follow in
    // ascending order.
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "2|0|1");
}

TEST(Slots, OutliveDamagedPreferences) {
    TestPlayer player{two_saves()};
    player.play_until_message("one");
    player.stop();
    // The text breaks off inside a key, so no list can be read from it and slot 1 has to be found
    // by its frame.
    put_file(preferences_file(player.storage_dir()), "{\"ZOSAVE");

    player.restart();
    player.load(1);
    player.save(0);
    EXPECT_EQ(player.variable(kGold), 1);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "1|0");
}

TEST(Slots, OfTwoPlayersOnOneFolderAreAllKept) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    const TempDir folder;
    // The wait leaves time for this test's player to save between the other's two saves.
    GameBuilder{}.story(1, {save_slot(1), wait(60), save_slot(2), say("there")}).write(folder.path());
    PlayerProcess other({.arguments = {"--data", player.storage_dir(), folder.path()}});
    const auto has_frame = [&](int slot) {
        return std::filesystem::exists(frame_file(player.storage_dir(), slot));
    };
    other.wait_until([&] { return has_frame(1); }, "the other player's first save");

    // Either may save first. Neither hides what the other has saved, not even until a restart.
    player.save(0);
    // Slot 1 was saved by the other process after this player had started, and has to load without
    // a restart.
    player.load(1);
    other.wait_until([&] { return has_frame(2); }, "the other player's second save");
    const auto stored_list = [&] {
        return std::string(saved_preferences(player)["ZOSAVEINDEX"].text().value_or(""));
    };
    // The order depends on who saved first, so only the set of slots is fixed.
    EXPECT_THAT(read_id_list(stored_list()), testing::UnorderedElementsAre(0, 1, 2));

    // Whatever else writes the preferences keeps the list as it stands.
    const std::string listed = stored_list();
    Preferences& preferences = player.platform().preferences();
    // This player's own view of the list may be older than the file, as the other process has
    // saved since. Writing a volume must not put such a view back.
    preferences.set_int("ZOBGMVOLUME", 40);
    ASSERT_TRUE(preferences.flush());
    EXPECT_EQ(stored_list(), listed);
    player.restart();
    for (const int slot : {0, 1, 2}) player.load(slot);
    EXPECT_EQ(stored_list(), listed);
}

TEST(Slots, StayListedWhileTheFolderCannotBeListed) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    player.save(0);
    player.stop();
    namespace fs = std::filesystem;
    // Without the right to read, the folder cannot be listed, but with the right to enter it a
    // file can still be opened by its name. The frame therefore loads, and its slot must not be
    // dropped merely because the search found nothing.
    fs::permissions(player.storage_dir(), fs::perms::owner_write | fs::perms::owner_exec);
    {
        const ObeyedPermissions as_any_reader;
        player.restart();
        player.load(0);
        player.stop();
    }
    fs::permissions(player.storage_dir(), fs::perms::owner_all);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "0");
}

TEST(Slots, OfAnyFileSizeCostAMomentAtStartUp) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    for (const int slot : {0, 1, 2}) player.save(slot);
    player.stop();
    constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;
    for (const auto& file : {frame_file(player.storage_dir(), 1), thumbnail_file(player.storage_dir(), 2),
                             preferences_file(player.storage_dir())}) {
        // Three files of 3 GiB each: a frame, another slot's thumbnail and the preferences.
        // Reading even one of them whole would go far past the 64 MiB allowed below.
        put_hollow_file(file, kHuge);
    }
    const std::uint64_t read_before = bytes_read_by_process();
    player.restart();
    player.run_to_story();
    EXPECT_LT(bytes_read_by_process() - read_before, 64 << 20);

    EXPECT_THAT(player.log(), Contains(HasSubstr("slot 1 is damaged")));
    EXPECT_THROW(player.load(1), std::runtime_error);
    // Slot 2 has only an oversized thumbnail, and both slots are found though the preferences are
    // unusable.
    for (const int slot : {0, 2}) player.load(slot);
    // A damaged slot can be saved over and is then as good as any other.
    player.save(1);
    player.restart();
    player.load(1);
}

// Slots of ten digits, each with its "|", list 1 MiB in some 95,000 of them.
TEST(Slots, BeyondWhatTheListTakesAreStillSavedAndAsManyDamagedAreSaidInOneLine) {
    constexpr int kFirst = 1'000'000'000;
    // At eleven bytes each they would need 1,056,000 bytes, more than the 1,048,576 of the list,
    // so it is full before the story saves slots 0 and 1.
    constexpr int kEmptySlots = 96'000;
    TestPlayer player{standard_game().story(1, {save_slot(0), say("saved"), save_slot(1), say("again")})};
    player.stop();
    for (int slot = kFirst; slot < kFirst + kEmptySlots; ++slot) {
        // The stream is closed at once and leaves an empty file, which counts as a frame but
        // cannot be loaded.
        std::ofstream(frame_file(player.storage_dir(), slot));
    }
    player.clear_log();
    player.restart();
    player.play_until_message("saved");
    player.play_until_message("again");

    // Two saves find the list full, but it is said once.
    EXPECT_THAT(player.log(), Contains(HasSubstr("no room to list")).Times(1));
    EXPECT_THAT(player.log(), Contains("The saves in 96000 slots are damaged and cannot be loaded."));
    EXPECT_LT(player.log().size(), 10U);
    EXPECT_THAT(player.log(), Not(Contains(HasSubstr("Cannot"))));
    const std::string listed(saved_preferences(player)["ZOSAVEINDEX"].text().value_or(""));
    EXPECT_LE(listed.size(), kMaxIdListBytes);
    EXPECT_TRUE(listed.starts_with("1000000000|1000000001|"));
    // Neither slot is in the list, so their frames alone have to be enough.
    for (const int slot : {0, 1}) player.load(slot);
}

// As root, only a thread that has given up its rights meets the permissions of a file, and only root can give
// a file to another owner. The folder lets the player replace what it holds all the same.
TEST(Slots, ThatThePlayerMayNotReadAreSavedOverAndNotCalledDamaged) {
    namespace fs = std::filesystem;
    const struct {
        const char* whose;
        std::optional<uid_t> owner;
        fs::perms perms;
    } cases[] = {
        {"its own", std::nullopt, fs::perms::none},
        {"another owner's, as a run as root leaves them", 4321,
         fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& [whose, owner, perms] : cases) {
        SCOPED_TRACE(whose);
        TestPlayer player{two_saves()};
        player.play_until_message("one");
        player.stop();
        for (const auto& file :
             {frame_file(player.storage_dir(), 1), thumbnail_file(player.storage_dir(), 1)}) {
            // Giving a file away fails for an ordinary user, and the case then has nothing to
            // test.
            if (owner && chown(file.c_str(), *owner, *owner) != 0) {
                GTEST_SKIP() << "only root may give a file to another owner";
            }
            fs::permissions(file, perms);
        }
        player.clear_log();
        {
            const ObeyedPermissions as_any_user;
            player.restart();
            // The story saves slot 1 on its way to this message, over the files that it may not
            // read.
            player.play_until_message("one");
            player.stop();
        }
        // A frame that may not be read says nothing about its contents, so the log has to name the
        // real cause.
        EXPECT_THAT(player.log(), Contains(HasSubstr("slot 1 cannot be read")));
        EXPECT_THAT(player.log(), Not(Contains(HasSubstr("damaged"))));
        EXPECT_THAT(player.log(), Not(Contains(kFailed)));
        // Outside the block the test has its own rights again and can check what the limited run
        // wrote.
        player.restart();
        player.load(1);
        EXPECT_EQ(player.variable(kGold), 1);
    }
}

TEST(Slots, AndThePreferencesAreSavedPastNamesOfTheirTemporariesThatSomethingHolds) {
    TestPlayer player{two_saves()};
    for (const char* name :
         {".replacing-new-0", ".replacing-old-1", ".replacing-new-2", ".replacing-old-3"}) {
        // Each name becomes a folder with a file in it, which can be neither replaced by a file
        // nor removed as an empty folder. The save has to pass on to names that are free.
        put_file(player.storage_dir() / name / "kept", "");
    }
    player.play_until_message("on");
    EXPECT_THAT(player.log(), Not(Contains(kFailed)));
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "1");
    player.restart();
    player.load(1);
    EXPECT_EQ(player.variable(kGold), 2);
    // What holds the name is not the player's and has to stay.
    EXPECT_TRUE(std::filesystem::exists(player.storage_dir() / ".replacing-old-3" / "kept"));
}

// Makes one step of the storage fail, counted from 0, and notes whether it came to that.
void fail_step(TestPlayer& player, int step, bool& has_failed) {
    // The lambda counts down its own copy of the step. With 2 it lets two steps pass, refuses the
    // third and lets all later ones pass, since the count goes on below zero.
    player.platform().storage().set_step_gate([step, &has_failed](auto, auto) mutable {
        has_failed |= step == 0;
        return step-- != 0;
    });
}

TEST(Slots, KeepTheirEarlierGameWhicheverStepOfASaveFails) {
    TestPlayer player{two_saves()};
    // Has no upper bound: it ends with the first step number that a save no longer reaches, which
    // shows that every step before it was tried.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        player.restart();
        player.clear_log();
        player.play_until_message("two");
        // Taken after the first save and before the second, so it holds the game with 1 gold.
        const FolderContents before = contents_of(player.storage_dir());
        bool has_failed = false;
        fail_step(player, step, has_failed);

        // The story reaches its next message even when the save before it fails.
        player.play_until_message("on");
        if (!has_failed) {
            EXPECT_EQ(step, 9);  // four for each of two files, and one for the folder
            EXPECT_THAT(player.log(), Not(Contains(kFailed)));
            break;
        }
        EXPECT_THAT(player.log(), Contains(kFailed));
        // The whole folder is compared, so a temporary file left behind counts as a failure too.
        EXPECT_TRUE(contents_of(player.storage_dir()) == before);
        // Loaded once in the same run and once after a restart, as neither the running player nor
        // the disk may have moved on to the failed save.
        player.load(1);
        EXPECT_EQ(player.variable(kGold), 1);
        player.restart();
        player.load(1);
        EXPECT_EQ(player.variable(kGold), 1);
    }
}

TEST(Slots, StayEmptyWhenTheirFirstSaveFailsAndCanBeSavedAgain) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    constexpr int kSteps = 14;  // five more, for the list of slots
    // The slot number is also the number of the step that fails. Each step thus meets a slot that
    // was never saved, and the second save below fills it.
    for (int slot = 0; slot < kSteps; ++slot) {
        SCOPED_TRACE(slot);
        bool has_failed = false;
        player.clear_log();
        fail_step(player, slot, has_failed);
        player.save(slot);

        EXPECT_THAT(player.log(), Contains(kFailed));
        EXPECT_FALSE(std::filesystem::exists(frame_file(player.storage_dir(), slot)));
        EXPECT_THAT(read_id_list(saved_preferences(player)["ZOSAVEINDEX"].text().value_or("")),
                    Not(Contains(slot)));
        // The failed slot must be unknown to the running player too, not just missing from the
        // disk.
        EXPECT_THROW(player.load(slot), std::runtime_error);
        player.save(slot);
    }
    player.restart();
    for (int slot = 0; slot < kSteps; ++slot) player.load(slot);
}

// A load resumes below the command that unlocked it, so the picture would be lost for good.
TEST(Slots, NeverReachTheDiskAheadOfTheGlobalData) {
    TestPlayer player{standard_game().story(1, {save_slot(0), unlock_picture(3), save_slot(0), say("here")})};
    std::vector<std::string> unlocked;
    player.platform().storage().set_step_gate([&](PrivateStorage::Step step, std::string_view name) {
        // The rename is what puts the new frame in place. At that moment the preferences are read
        // from the disk, to see what a kill right after it would leave.
        if (step == PrivateStorage::Step::Rename && name == "RZKUSavedata0") {
            unlocked.emplace_back(saved_preferences(player)["ZOGLOBALCG"].text().value_or(""));
        }
        // No step is refused: this gate only watches.
        return true;
    });
    player.play_until_message("here");
    // The first save comes before the unlock and the second after it. A frame that went ahead of
    // the global data would give an empty text both times.
    EXPECT_THAT(unlocked, ElementsAre("", "3"));
}

TEST(SaveCommand, WritesAThumbnailCutToWholePixelsAndGoesOnInTheNextTick) {
    TestPlayer player{standard_game()
                          .system([](packer::System& system) {
                              system.ui_savedata.zoom = 7;
                              system.ui_savedata.show_screenshot = false;
                          })
                          .picture("Graphics/Other/top.png", {960, 270}, kWhite)
                          .story(1, {show_picture(0, "Other/top.png"), save_slot(0), say("on")})};
    player.run_into_story();
    // The save ends its tick, so the message comes only with the next one.
    EXPECT_FALSE(player.message());
    player.tick();
    EXPECT_EQ(player.message(), "on");

    const auto thumbnail = picture_of(player.storage_dir() / "RZKUScreenshot0");
    ASSERT_TRUE(thumbnail);
    // At a zoom of 7 percent a width of 960 gives 67.2, which is cut to 67 and not rounded up. The
    // white picture is 270 high and so ends near row 19 of the thumbnail: row 5 is white and row
    // 30 black.
    EXPECT_EQ(thumbnail->size(), (PixelSize{67, 37}));
    EXPECT_EQ(thumbnail->at(30, 5), kWhite);
    EXPECT_EQ(thumbnail->at(30, 30), kBlack);
    EXPECT_THAT(player.log(), Contains("已存数目0 上个存档位置-1 本次存档位置 0 ishide true"));
}

// Every variable holds the longest number, and every string is of "|", which a frame writes as "%7C".
TEST(SaveCommand, WritesTheLargestGameThatThePlayerTakesAndLoadsItAgain) {
    constexpr int kMaxIndex = NumberedTable<int>::kMaxIndex;
    // The lowest int has a sign and ten digits, and no other int is written with more characters.
    constexpr int kLongest = std::numeric_limits<int>::min();
    TestPlayer player{standard_game().story(1, {say("full"), say("on")})};
    player.play_until_message("full");
    GameVariables& variables = GameVariables::Instance();
    GameStrings& strings = GameStrings::Instance();
    // As many bytes as the strings hold in all, spread over every one of them.
    constexpr auto kEntries = std::size_t{kMaxIndex} + 1;
    // The remainder of the division goes to the first strings, one byte each. Ten bytes over four
    // strings would be 3, 3, 2 and 2.
    const std::size_t longer = GameStrings::kMaxTotalBytes % kEntries;
    for (int index = 0; index <= kMaxIndex; ++index) {
        variables.Set(index, kLongest);
        strings.Set(index, std::string(GameStrings::kMaxTotalBytes / kEntries +
                                           (static_cast<std::size_t>(index) < longer ? 1 : 0),
                                       '|'));
    }
    // The last string has the shorter length. Times the number of strings, plus the remainder, it
    // must give the full limit, which also shows that the table refused none of them.
    ASSERT_EQ(strings.Get(kMaxIndex).size() * kEntries + longer, GameStrings::kMaxTotalBytes);

    player.save(0);
    EXPECT_THAT(player.log(), Not(Contains(kFailed)));
    // Guards the test itself: the frame has to be really large, as each "|" takes three bytes in
    // it.
    EXPECT_GT(std::filesystem::file_size(frame_file(player.storage_dir(), 0)), std::size_t{48} << 20);
    player.restart();
    player.load(0);
    // The game was saved while "full" was shown, so the loaded story starts with that message
    // again.
    EXPECT_THAT(player.read_to_end(), ElementsAre("full", "on"));
    const TableEntries<int> loaded = GameVariables::Instance().user_dump();
    EXPECT_EQ(loaded.size(), kEntries);
    EXPECT_TRUE(std::ranges::all_of(loaded, [](const auto& entry) { return entry.second == kLongest; }));
    EXPECT_EQ(player.string(0), std::string(GameStrings::kMaxTotalBytes / kEntries + 1, '|'));
    EXPECT_EQ(player.string(kMaxIndex), std::string(GameStrings::kMaxTotalBytes / kEntries, '|'));
    EXPECT_EQ(GameStrings::Instance().user_dump().size(), kEntries);
}

// Runs the player, as often as `script` says, in a file system of its own that only it sees, with the game in
// "game" and the data folder in "disk". What the disk holds at the end is copied to "data".
int play_on_own_disk(const std::filesystem::path& folder, const std::string& script,
                     std::vector<std::string>& log) {
    // The shell takes the argument after its script as "$0", which is how the player's path gets
    // into play(). With "set -e" a failing command ends the run, so the status tells of it. The
    // copy has to be made inside, as the mounted disk is gone once the process ends.
    PlayerProcess player({.arguments = {"--user", "--map-root-user", "--mount", "sh", "-c",
                                        "set -e; mkdir -p data disk; play() { \"$0\" --data disk game; }; " +
                                            script + "; cp -a disk/. data/",
                                        AVG_PLAYER_PROGRAM},
                          .working_dir = folder,
                          .program = "unshare"});
    const int status = player.wait();
    log = player.log();
    return status;
}

TEST(SaveCommand, SaysWhyADiskThatIsFullOrReadOnlyTakesNoSaveAndLosesNothing) {
    // A trial run that does nothing but create the namespaces, since many systems forbid this to
    // ordinary users.
    if (PlayerProcess({.arguments = {"--user", "--map-root-user", "--mount", "true"}, .program = "unshare"})
            .wait() != 0) {
        GTEST_SKIP() << "this user may not make a file system of its own";
    }
    const Script quit{menu(Constant::MENUID_EXITGAME), wait(600)};
    // In the first case a small save fits into 256 KiB, and then a string of 1 MiB makes the
    // second too large. In the other the disk is writable for the first run only, so the second
    // counts to 2 but cannot store it.
    const struct {
        const char* disk;
        GameBuilder game;
        const char* script;
        const char* reason;
    } cases[] = {
        {"full",
         standard_game().story(
             1, {set(kGold, 1), save_slot(1), set_string(0, std::string(1 << 20, 's')), save_slot(1), quit}),
         "mount -t tmpfs -o size=256k none disk; play", "No space left on device"},
        // Each run counts itself in a global variable, which the second cannot store.
        {"read-only",
         standard_game().story(1, {add(global(0), 1), set(kGold, global(0)), save_slot(1), quit}),
         "mount -t tmpfs none disk; play; mount -o remount,bind,ro disk; play", "Read-only file system"},
    };
    for (const auto& [disk, game, script, reason] : cases) {
        SCOPED_TRACE(disk);
        const TempDir folder;
        game.write(folder.path() / "game");
        std::vector<std::string> log;
        // A failed save does not end the player with an error.
        EXPECT_EQ(play_on_own_disk(folder.path(), script, log), 0);
        EXPECT_THAT(log, Contains(fmt::format("Cannot save the game into slot 1: {}.", reason)));
        EXPECT_THAT(log, Contains(kFailed));
        // One variable, with index 0 and value 1: in both cases the frame is that of the save that
        // succeeded.
        EXPECT_EQ(json_of(frame_file(folder.path() / "data", 1))["SystemDefine"]["Vars"].text(), "1|0|1|");
    }
}

TEST(SaveCommand, ServesAnySlotAlsoInAGameWithoutASaveScreen) {
    // The first slot, one in between, and the number just below the largest int.
    for (const int slot : {0, 4, 2'147'483'646}) {
        SCOPED_TRACE(slot);
        TestPlayer player{GameBuilder{}.story(1, {load_slot(slot, /*then_delete=*/true), say("new"),
                                                  add(kGold, 1), save_slot(slot), say("saved")})};
        // On the first run the slot is empty, so the load does nothing and the story passes "new"
        // on its way here.
        player.play_until_message("saved");
        EXPECT_THAT(player.log(), Not(Contains(kFailed)));

        // Twice, as deleting removes no file.
        for (int run = 0; run < 2; ++run) {
            player.restart();
            // Now the load at the start finds the frame and resumes behind the save. "saved" is
            // then the first message and the gold stays 1; a load that failed would show "new"
            // first.
            player.run_until([&] { return player.message().has_value(); });
            EXPECT_EQ(player.message(), "saved");
            EXPECT_EQ(player.variable(kGold), 1);
        }
    }
}

TEST(SaveCommand, AnEmptySlotOrAnUnknownModeHoldsNothingUp) {
    TestPlayer player{
        standard_game().story(1, {load_slot(2), load_slot(-1), raw(Inst::EVENT_SL, {2, 1, 0}), say("on")})};
    player.run_to_story();
    player.clear_log();
    // One tick has to take the story past all three commands to the message.
    player.tick();

    EXPECT_EQ(player.message(), "on");
    EXPECT_THAT(player.log(), IsEmpty());
    EXPECT_THAT(contents_of(player.storage_dir()), IsEmpty());
}

TEST(SaveCommand, FailsBelowTheFirstSlotAndGoesOn) {
    TestPlayer player{standard_game().story(1, {save_slot(-1), say("on")})};
    player.play_until_message("on");
    // A negative slot is refused when saving with a line in the log, unlike a load from one, which
    // passes silently.
    EXPECT_THAT(player.log(), Contains(kFailed));
    EXPECT_THAT(contents_of(player.storage_dir()), IsEmpty());
}

}  // namespace
}  // namespace avg
