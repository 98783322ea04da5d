/*
 * Checks the data that belongs to the player and not to one slot: global variables, unlocked
 * pictures and music, and volumes, all kept in one preferences file. The tests write that file by
 * hand or let a story fill it, restart the player, and compare what the game then knows with what
 * is on the disk. Variables are stored as a count followed by index and value pairs, and unlocked
 * ids as an ascending list. Slots come in because saving writes this file too, while loading must
 * leave the global data alone.
 */
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "interpreter/save/item_lists.h"
#include "packer/script.h"
#include "support/machine/disk_files.h"
#include "support/slot_files.h"
#include "support/sound_level.h"
#include "support/standard_game.h"

namespace avg {
namespace {

using namespace script;

// Puts the text in place while the player is stopped, so that the restart is what reads it.
void restart_with_preferences(TestPlayer& player, std::string_view text) {
    player.stop();
    put_file(preferences_file(player.storage_dir()), text);
    player.restart();
}

TEST(GlobalData, IsOnTheDiskByTheEndOfTheFrameAndNoLoadChangesIt) {
    TestPlayer player{
        standard_game().story(1, {save_slot(0), say("before"), set(global(4), 1), unlock_picture(3),
                                  unlock_music(7), unlock_music(2), unlock_music(7), say("after")})};
    player.play_until_message("after");
    const Json stored = saved_preferences(player);
    // A count of 2, then 4 with the value 1 and 11 with 9. Nothing here sets variable 11: it
    // starts at 9 and is stored along with the rest.
    EXPECT_EQ(stored["ZOGLOBALVARIABLES"].text(), "2|4|1|11|9|");
    EXPECT_EQ(stored["ZOGLOBALCG"].text(), "3");
    // Music was unlocked in the order 7, 2, 7 and is stored ascending, with 7 once.
    EXPECT_EQ(stored["ZOGLOBALBGM"].text(), "2|7");

    player.restart();
    // Slot 0 was saved before the variable was set and the picture and music were unlocked. A load
    // that brought global data back with the game would undo all of them.
    player.load(0);
    EXPECT_EQ(player.global(4), 1);
    EXPECT_TRUE(GlobalVariables::Instance().has_cg(3));
    EXPECT_TRUE(GlobalVariables::Instance().has_bgm(7));
    EXPECT_FALSE(GlobalVariables::Instance().has_bgm(3));
}

TEST(GlobalData, TheVariableThatStartsAtNineStaysAtZero) {
    TestPlayer player{
        standard_game().story(1, {set(global(11), 0), set(global(12), -1), set(global(3), 0), say("here")})};
    EXPECT_EQ(player.global(11), 9);
    player.play_until_message("here");
    // Variable 3, set to 0, is left out, but variable 11 has to be written with its 0: without an
    // entry it would be back at 9 after the restart.
    EXPECT_EQ(saved_preferences(player)["ZOGLOBALVARIABLES"].text(), "2|11|0|12|-1|");

    player.restart();
    player.run_to_story();
    EXPECT_EQ(player.global(11), 0);
}

TEST(GlobalData, ADamagedValueCostsOnlyItsUnreadableItems) {
    TestPlayer player{standard_game().story(1, {say("here"), unlock_picture(9), say("stored")})};
    player.play_until_message("here");
    player.save(2);
    // The variables claim two billion entries, yet only what is there is read: 1 with 5 and 3 with
    // 7 survive, while 2 with "x", index -4 and the lone 8 at the end are dropped. With variable
    // 11 at 9 that makes three entries. The pictures keep 3 and 1, and the story adds 9.
    restart_with_preferences(player,
                             R"({"ZOSAVEINDEX":"x||2", "ZOGLOBALVARIABLES":"2000000000|1|5|2|x|-4|1|3|7|8", )"
                             R"("ZOGLOBALCG":"3|1|?|3|1", "ZOGLOBALBGM":"||4"})");
    player.load(2);
    player.play_until_message("stored");

    const Json stored = saved_preferences(player);
    EXPECT_EQ(stored["ZOGLOBALVARIABLES"].text(), "3|1|5|3|7|11|9|");
    EXPECT_EQ(stored["ZOGLOBALCG"].text(), "1|3|9");
    EXPECT_EQ(stored["ZOGLOBALBGM"].text(), "4");
}

// Each would be more than a file may take once written, with the player's own keys, or is as much as it may.
TEST(GlobalData, PreferencesThatCouldNotBeWrittenBackNeverStopASave) {
    const auto value_of = [](std::size_t size, std::string_view piece) {
        return preferences_of_one_value("other", size, piece);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"23 MB of bytes that are not UTF-8", value_of(23'000'000, "\x80")},
        {"40 MB of raw tabs", value_of(40'000'000, "\t")},
        {"near the bound", value_of(Preferences::kMaxFileBytes - 100, "y")},
        // Read, and then written with the player's keys besides.
        {"other keys of all their share", value_of(Preferences::kRoomForOthers - 1, "y")},
        {"unlocked music of all the player's room",
         preferences_of_one_value("ZOGLOBALBGM", Preferences::kRoomForPlayer - 64, "1|")},
    };
    TestPlayer player{standard_game().story(1, {set(global(4), 1), save_slot(0), say("saved")})};
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        player.stop();
        // Each case starts from an empty folder, or the frame of the case before would satisfy the
        // check that this one was saved.
        std::filesystem::remove_all(player.storage_dir());
        put_file(preferences_file(player.storage_dir()), text);
        player.clear_log();
        player.restart();
        player.play_until_message("saved");
        // Neither the preferences nor the slot may fail to be written, whatever was read at the
        // start.
        EXPECT_THAT(player.log(), testing::Not(testing::Contains(testing::HasSubstr("Cannot write"))));
        EXPECT_THAT(player.log(), testing::Not(testing::Contains(testing::HasSubstr("Cannot save"))));
        EXPECT_TRUE(std::filesystem::exists(frame_file(player.storage_dir(), 0)));
        EXPECT_EQ(saved_preferences(player)["ZOGLOBALVARIABLES"].text(), "2|4|1|11|9|");
    }
}

// Ids of six digits, 100000 and on, each with its "|", fill a list to four bytes short of its bound: room for
// an id of four digits.
TEST(GlobalData, AnUnlockThatItsListHasNoRoomForIsLeftOutAndAllElseIsSaved) {
    // Six digits and a "|" take seven bytes, so 149,796 ids fit into the bound of 1,048,576 bytes
    // and four bytes are left over. The ids run from 100,000 to 249,795.
    constexpr std::size_t kSixDigitIds = kMaxIdListBytes / 7;
    ASSERT_EQ(kMaxIdListBytes - 7 * kSixDigitIds, 4U);
    std::vector<int> full(kSixDigitIds);
    std::iota(full.begin(), full.end(), 100'000);
    const std::string stored = write_id_list(full);
    const struct {
        const char* key;
        Script (*unlock)(int);
        bool (GlobalVariables::*has)(int) const;
        const char* said;
    } cases[] = {
        {"ZOGLOBALCG", unlock_picture, &GlobalVariables::has_cg, "unlocked picture 5,"},
        {"ZOGLOBALBGM", unlock_music, &GlobalVariables::has_bgm, "unlocked music 5,"},
    };
    for (const auto& [key, unlock, has, said] : cases) {
        SCOPED_TRACE(key);
        // 1234 takes the last of the room, so 5 finds none, and neither does 7 after the save. The
        // commands between and after them still have to take effect.
        TestPlayer player{
            standard_game().story(1, {say("here"), unlock(1234), unlock(5), unlock(-6), set(global(4), 1),
                                      save_slot(0), unlock(7), say("saved")})};
        restart_with_preferences(player, fmt::format(R"({{"{}":"{}"}})", key, stored));
        player.play_until_message("here");
        // A setting from outside the story, which has to reach the disk in the same file as the
        // full list.
        player.platform().preferences().set_int("ZOSEVOLUME", 40);
        player.clear_log();
        player.play_until_message("saved");

        // Two unlocks find no room, but the log says so once, for the first of them.
        EXPECT_THAT(player.log(), testing::Contains(testing::HasSubstr("no room")).Times(1));
        EXPECT_THAT(player.log(), testing::Contains(testing::HasSubstr(said)));
        EXPECT_THAT(player.log(), testing::Not(testing::Contains(testing::HasSubstr("Cannot"))));
        EXPECT_FALSE((GlobalVariables::Instance().*has)(5));
        const Json preferences = saved_preferences(player);
        // The id and its "|" add five bytes in front of a list that ends without a "|", which
        // brings it to the bound exactly.
        EXPECT_TRUE(preferences[key].text() == "1234|" + stored);  // too long to be shown
        EXPECT_EQ(preferences["ZOGLOBALVARIABLES"].text(), "2|4|1|11|9|");
        EXPECT_EQ(preferences["ZOSEVOLUME"].text(), "40");
        EXPECT_EQ(preferences["ZOSAVEINDEX"].text(), "0");

        // The list at its bound reads again whole.
        player.restart();
        player.load(0);
        EXPECT_TRUE((GlobalVariables::Instance().*has)(1234));
        // The last id of the list: a reader that stopped short of the bound would lose it.
        EXPECT_TRUE((GlobalVariables::Instance().*has)(249'795));
    }
}

TEST(GlobalData, VariablesThatNoGameHasAreSaidInOneLine) {
    TestPlayer player{standard_game().story(1, {say("here")})};
    // The count of 3002 covers variable 4, the 3000 indices from 1,000,001 to 1,003,000, and -5 at
    // the end. All but the first are unknown, hence the 3001 in the log.
    std::string list = "3002|4|1|";
    for (int index = 0; index < 3000; ++index) list += std::to_string(index + 1'000'001) + "|1|";
    player.clear_log();
    restart_with_preferences(player, R"({"ZOGLOBALVARIABLES":")" + list + R"(-5|1|"})");
    player.play_until_message("here");
    EXPECT_EQ(player.global(4), 1);
    EXPECT_THAT(player.log(),
                testing::Contains("The preferences name 3001 global variables that no game has; "
                                  "they are passed over."));
    EXPECT_THAT(player.log(), testing::Not(testing::Contains(testing::HasSubstr("There is no variable"))));
}

// Ids in any order, named any number of times, are each unlocked once.
TEST(GlobalData, UnlockedIdsReadInAnyOrderAreStoredAscendingAndOnce) {
    TestPlayer player{standard_game().story(1, {say("here"), unlock_picture(0), say("stored")})};
    std::vector<int> ids;
    // The even ids come descending and twice each with a 7 in between, then the odd ones
    // ascending. Together with 0 from the story they are the 5001 ids from 0 to 5000.
    for (int id = 5000; id > 0; id -= 2) ids.insert(ids.end(), {id, 7, id});
    for (int id = 1; id <= 5000; id += 2) ids.push_back(id);
    restart_with_preferences(player, R"({"ZOGLOBALCG":")" + write_id_list(ids) + R"("})");
    player.play_until_message("stored");

    std::vector<int> expected(5001);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(saved_preferences(player)["ZOGLOBALCG"].text(), write_id_list(expected));
}

// As root, only a thread that has given up its rights meets the permissions of a file.
TEST(GlobalData, ThatCannotBeOpenedIsLeftAsItIsWhileTheGamePlaysAndSaves) {
    TestPlayer player{standard_game().story(1, {unlock_picture(9), save_slot(0), say("here")})};
    const std::filesystem::path file = preferences_file(player.storage_dir());
    restart_with_preferences(player, R"({"ZOGLOBALCG":"3"})");
    player.stop();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        const ObeyedPermissions as_any_reader;
        player.restart();
        player.play_until_message("here");
        // Picture 3 stands only in the file that could not be opened, while 9 was unlocked by this
        // run and holds as long as it lasts.
        EXPECT_FALSE(GlobalVariables::Instance().has_cg(3));
        EXPECT_TRUE(GlobalVariables::Instance().has_cg(9));
        player.stop();
    }
    EXPECT_THAT(player.log(), testing::Contains(testing::HasSubstr("preferences")).Times(1));

    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The run unlocked a picture and saved a slot, and still must not have written over the file
    // it could not read.
    EXPECT_EQ(text_of(file), R"({"ZOGLOBALCG":"3"})");
    player.restart();
    // The slot itself was saved, so it loads. Picture 9 is gone, since it had no file to go to,
    // and 3 is back.
    player.load(0);
    EXPECT_TRUE(GlobalVariables::Instance().has_cg(3));
    EXPECT_FALSE(GlobalVariables::Instance().has_cg(9));
}

TEST(GlobalData, StoredVolumesHoldFromTheStart) {
    // All cases play the same track, so the level differs by the factor alone: a stored "40" gives
    // 0.4 of the track's level. Background sounds follow the music's volume, while effects and
    // voices each have their own. A value that is no number, or 900, leaves the volume full.
    const struct {
        Script sound;
        const char* preferences;
        float factor;
    } cases[] = {
        {play_bgm("BGM/track3.wav"), R"({"ZOBGMVOLUME":"0"})", 0},
        {play_bgs("BGM/track3.wav"), R"({"ZOBGMVOLUME":"40"})", 0.4F},
        {play_se("BGM/track3.wav"), R"({"ZOSEVOLUME":"20", "ZOVOICEVOLUME":"60"})", 0.2F},
        {play_voice("BGM/track3.wav"), R"({"ZOSEVOLUME":"20", "ZOVOICEVOLUME":"60"})", 0.6F},
        {play_bgm("BGM/track3.wav"), R"({"ZOBGMVOLUME":"loud"})", 1},
        {play_bgm("BGM/track3.wav"), R"({"ZOBGMVOLUME":"900"})", 1},
    };
    for (const auto& [sound, preferences, factor] : cases) {
        SCOPED_TRACE(preferences);
        TestPlayer player{standard_game().story(1, {sound, say("here")})};
        restart_with_preferences(player, preferences);
        player.play_until_message("here");
        EXPECT_THAT(player.sound_level(), Level(factor * skin::track_level(3)));
    }
}

}  // namespace
}  // namespace avg
