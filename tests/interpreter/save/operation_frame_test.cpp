#include <gmock/gmock.h>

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
constexpr const char* kFailed = "存档失败 ";

GameBuilder two_saves() {
    return standard_game().story(
        1, {set(kGold, 1), save_slot(1), say("one"), set(kGold, 2), say("two"), save_slot(1), say("on")});
}

TEST(Slots, AreListedInTheOrderOfTheirFirstSave) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    for (const int slot : {2, 2, 0}) player.save(slot);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "2|0");

    // A slot whose frame is gone is empty, is listed no longer and harms no other.
    player.stop();
    std::filesystem::remove(frame_file(player.storage_dir(), 2));
    put_file(thumbnail_file(player.storage_dir(), 0), "no picture");
    player.restart();
    EXPECT_THROW(player.load(2), std::runtime_error);
    player.load(0);
    for (const int slot : {3, 2}) player.save(slot);
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "0|3|2");
}

TEST(Slots, AreThoseThatHaveAFrameWhateverTheListSays) {
    TestPlayer player{standard_game().story(1, say("here"))};
    player.play_until_message("here");
    for (const int slot : {4, 0, 2}) player.save(slot);
    player.stop();
    for (const char* name :
         {"RZKUSavedata1", "RZKUSavedata01", "RZKUSavedata-1", "RZKUSavedata+3", "RZKUSave"}) {
        put_file(player.storage_dir() / name, text_of(frame_file(player.storage_dir(), 0)));
    }
    std::filesystem::remove(frame_file(player.storage_dir(), 4));
    put_file(preferences_file(player.storage_dir()), R"({"ZOSAVEINDEX":"9|2|4|2"})");

    player.restart();
    for (const int slot : {0, 1, 2}) player.load(slot);
    EXPECT_THROW(player.load(4), std::runtime_error);
    player.stop();
    EXPECT_EQ(saved_preferences(player)["ZOSAVEINDEX"].text(), "2|0|1");
}

TEST(Slots, OutliveDamagedPreferences) {
    TestPlayer player{two_saves()};
    player.play_until_message("one");
    player.stop();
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
    GameBuilder{}.story(1, {save_slot(1), wait(60), save_slot(2), say("there")}).write(folder.path());
    PlayerProcess other({.arguments = {"--data", player.storage_dir(), folder.path()}});
    const auto has_frame = [&](int slot) {
        return std::filesystem::exists(frame_file(player.storage_dir(), slot));
    };
    other.wait_until([&] { return has_frame(1); }, "the other player's first save");

    // Either may save first. Neither hides what the other has saved, not even until a restart.
    player.save(0);
    player.load(1);
    other.wait_until([&] { return has_frame(2); }, "the other player's second save");
    const auto stored_list = [&] {
        return std::string(saved_preferences(player)["ZOSAVEINDEX"].text().value_or(""));
    };
    EXPECT_THAT(read_id_list(stored_list()), testing::UnorderedElementsAre(0, 1, 2));

    // Whatever else writes the preferences keeps the list as it stands.
    const std::string listed = stored_list();
    Preferences& preferences = player.platform().preferences();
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
        put_hollow_file(file, kHuge);
    }
    const std::uint64_t read_before = bytes_read_by_process();
    player.restart();
    player.run_to_story();
    EXPECT_LT(bytes_read_by_process() - read_before, 64 << 20);

    EXPECT_THAT(player.log(), Contains(HasSubstr("slot 1 is damaged")));
    EXPECT_THROW(player.load(1), std::runtime_error);
    for (const int slot : {0, 2}) player.load(slot);
    player.save(1);
    player.restart();
    player.load(1);
}

// Makes one step of the storage fail, counted from 0, and notes whether it came to that.
void fail_step(TestPlayer& player, int step, bool& has_failed) {
    player.platform().storage().set_step_gate([step, &has_failed](auto, auto) mutable {
        has_failed |= step == 0;
        return step-- != 0;
    });
}

TEST(Slots, KeepTheirEarlierGameWhicheverStepOfASaveFails) {
    TestPlayer player{two_saves()};
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        player.restart();
        player.clear_log();
        player.play_until_message("two");
        const FolderContents before = contents_of(player.storage_dir());
        bool has_failed = false;
        fail_step(player, step, has_failed);

        player.play_until_message("on");
        if (!has_failed) {
            EXPECT_EQ(step, 9);  // four for each of two files, and one for the folder
            EXPECT_THAT(player.log(), Not(Contains(kFailed)));
            break;
        }
        EXPECT_THAT(player.log(), Contains(kFailed));
        EXPECT_TRUE(contents_of(player.storage_dir()) == before);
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
        if (step == PrivateStorage::Step::Rename && name == "RZKUSavedata0") {
            unlocked.emplace_back(saved_preferences(player)["ZOGLOBALCG"].text().value_or(""));
        }
        return true;
    });
    player.play_until_message("here");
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
    EXPECT_FALSE(player.message());
    player.tick();
    EXPECT_EQ(player.message(), "on");

    const auto thumbnail = picture_of(player.storage_dir() / "RZKUScreenshot0");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->size(), (PixelSize{67, 37}));
    EXPECT_EQ(thumbnail->at(30, 5), kWhite);
    EXPECT_EQ(thumbnail->at(30, 30), kBlack);
    EXPECT_THAT(player.log(), Contains("已存数目0 上个存档位置-1 本次存档位置 0 ishide true"));
}

TEST(SaveCommand, WritesNoFrameThatALoadWouldRefuse) {
    // Eight texts of a mebibyte of quotes, which a frame escapes to twice their size.
    Script fill = set_string(0, std::string(1024, '"'));
    for (int round = 0; round < 10; ++round) fill += set_string(0, "\\T[1]\\T[1]");
    for (int index = 1; index < 8; ++index) fill += set_string(index, "\\T[1]");
    TestPlayer player{
        standard_game().story(1, {fill, save_slot(0), set_string(7, ""), save_slot(0), say("on")})};
    player.play_until_message("on");
    EXPECT_THAT(player.log(), Contains(kFailed).Times(1));
    EXPECT_THAT(player.log(), Contains(HasSubstr("slot 0 would have more than")));

    player.restart();
    player.load(0);
    EXPECT_EQ(player.string(6).size(), std::size_t{1} << 20);
    EXPECT_EQ(player.string(7), "");
}

TEST(SaveCommand, ServesAnySlotAlsoInAGameWithoutASaveScreen) {
    for (const int slot : {0, 4, 2'147'483'646}) {
        SCOPED_TRACE(slot);
        TestPlayer player{GameBuilder{}.story(1, {load_slot(slot, /*then_delete=*/true), say("new"),
                                                  add(kGold, 1), save_slot(slot), say("saved")})};
        player.play_until_message("saved");
        EXPECT_THAT(player.log(), Not(Contains(kFailed)));

        // Twice, as deleting removes no file.
        for (int run = 0; run < 2; ++run) {
            player.restart();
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
    player.tick();

    EXPECT_EQ(player.message(), "on");
    EXPECT_THAT(player.log(), IsEmpty());
    EXPECT_THAT(contents_of(player.storage_dir()), IsEmpty());
}

TEST(SaveCommand, FailsBelowTheFirstSlotAndGoesOn) {
    TestPlayer player{standard_game().story(1, {save_slot(-1), say("on")})};
    player.play_until_message("on");
    EXPECT_THAT(player.log(), Contains(kFailed));
    EXPECT_THAT(contents_of(player.storage_dir()), IsEmpty());
}

}  // namespace
}  // namespace avg
