/*
 * Checks how keys and text values are kept in preferences.json, from a plain restart to full
 * disks, damaged files and files that may not be opened. A restart is played by building another
 * Preferences on the same storage, which reads the file afresh. Changes stay in memory until
 * flush(), or until end_frame() after a save(). Damaged files are renamed with a number and kept,
 * while a file that cannot be opened is left in place and nothing is written. Several tests pair a
 * limit on writing with the same limit on reading, since a file that is written but then refused
 * would lose everything in it.
 */
#include "platform/files/preferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/machine/disk_files.h"
#include "support/machine/log_capture.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

using namespace std::string_literals;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        // The gate is asked before a step goes ahead, and false makes the step fail. The count
        // goes up first, so failed writes are counted as well.
        storage.set_step_gate([this](PrivateStorage::Step step, std::string_view) {
            if (step == PrivateStorage::Step::Write) ++writes;
            return !disk_is_full;
        });
    }

    TempDir dir;
    LogCapture log;
    PrivateStorage storage{dir.path()};
    int writes = 0;
    bool disk_is_full = false;
};

TEST_F(PreferencesTest, ValuesOutliveARestart) {
    Preferences first(storage);
    first.set_int("volume", -40);
    first.set_string("slots", "2|0");
    first.set_string("huge", "99999999999");
    ASSERT_TRUE(first.flush());

    const Preferences second(storage);
    EXPECT_EQ(second.get_int("volume"), -40);
    EXPECT_EQ(second.get_string("slots"), "2|0");
    // None of these is an int: "2|0" only begins like one, 99999999999 is above 2147483647, and
    // the last key was never set. The next line checks that such a read is not logged as trouble.
    for (const char* key : {"slots", "huge", "absent"}) EXPECT_EQ(second.get_int(key), std::nullopt) << key;
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(PreferencesTest, WritesOnceAFrameAndOnlyChangesThatAreToBeSaved) {
    Preferences preferences(storage);
    preferences.set_int("n", -1);
    // Nothing has called save() yet, so the end of the frame leaves the change in memory.
    preferences.end_frame();
    EXPECT_EQ(writes, 0);

    for (int frame = 0; frame < 2; ++frame) {
        for (int n = 0; n < 1000; ++n) {
            preferences.set_int("n", n);
            preferences.save();
        }
        preferences.end_frame();
        // The count is still 1 after the second frame: its values run from 0 to 999 again and end
        // where the file already is, so there is nothing to write.
        EXPECT_EQ(writes, 1);
    }
    EXPECT_EQ(Preferences(storage).get_int("n"), 999);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgainAtTheNextSave) {
    Preferences preferences(storage);
    preferences.set_int("n", 1);
    disk_is_full = true;
    EXPECT_FALSE(preferences.flush());
    EXPECT_FALSE(preferences.flush());
    preferences.end_frame();
    // Each flush() tried once. end_frame() did not, as no save() came after the failure; otherwise
    // a full disk would be tried again on every frame.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(log.lines().size(), 1U);

    disk_is_full = false;
    // The value has not changed since, so save() alone must be enough to bring the failed write
    // back.
    preferences.save();
    preferences.end_frame();
    EXPECT_EQ(Preferences(storage).get_int("n"), 1);
}

// The reader's scratch, which holds a decoded value, is used again for every later key and value.
TEST_F(PreferencesTest, ValuesThatNeedDecodingOutliveTheRead) {
    // In a raw string the escapes reach the file as they stand. Two values need decoding and "c"
    // does not, so both ways of reading are covered.
    put_file(dir.path() / "preferences.json", R"({"a":"x\u0041\"y", "b":"z\n\u5934", "c":"plain"})");
    Preferences preferences(storage);
    EXPECT_EQ(preferences.get_string("a"), "xA\"y");
    EXPECT_EQ(preferences.get_string("b"), "z\n头");
    preferences.set_int("n", 1);
    ASSERT_TRUE(preferences.flush());
    // Quotes and line feeds are escaped again, other characters go out as plain UTF-8, and the int
    // is stored as text.
    EXPECT_EQ(text_of(dir.path() / "preferences.json"), R"({"a":"xA\"y", "b":"z\n头", "c":"plain", "n":"1"})"
                                                        "\n");
}

// Read and written again, these would pass the bound of a file; the player adds its own keys besides.
TEST_F(PreferencesTest, AFileThatWouldBeTooLargeOnceWrittenIsDamaged) {
    const auto file_of = [](std::size_t size, std::string_view piece) {
        return preferences_of_one_value("v", size, piece);
    };
    // Size on disk is not what counts: a raw tab is one byte here but two once escaped, so 40 MB
    // of them would be written as 80 MB.
    const std::pair<const char*, std::string> cases[] = {
        {"23 MB of bytes that are not UTF-8", file_of(23'000'000, "\xFF")},
        {"40 MB of raw tabs", file_of(40'000'000, "\t")},
        {"a file near the bound", file_of(Preferences::kMaxFileBytes - 100, "x")},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(dir.path());
        put_file(dir.path() / "preferences.json", text);
        Preferences preferences(storage, {{"ZOGLOBALVARIABLES", Preferences::kRoomForPlayer}});
        EXPECT_EQ(preferences.get_string("v"), std::nullopt);
        // The player's own value takes nearly all of its room, and still the file must be readable
        // afterwards.
        preferences.set_string("ZOGLOBALVARIABLES", std::string(Preferences::kRoomForPlayer - 100, '1'));
        EXPECT_TRUE(preferences.flush());
        EXPECT_TRUE(Preferences(storage, {{"ZOGLOBALVARIABLES", Preferences::kRoomForPlayer}})
                        .get_string("ZOGLOBALVARIABLES"));
    }
    // {"v":"..."} and a line feed, at the bound once written, is read; a byte more is not.
    const std::string at_bound = std::string((Preferences::kRoomForOthers - 10) / 2, '\t') + 'x';
    // Each tab is written as two bytes. For an even kRoomForOthers the tabs come to kRoomForOthers
    // - 10, the x adds 1, and the braces, quotes, key, colon and line feed add 9, which is exactly
    // the bound. On disk the tabs are still raw, so the file itself is only about half as long.
    for (const std::string& value : {at_bound, at_bound + 'x'}) {
        std::filesystem::remove_all(dir.path());
        put_file(dir.path() / "preferences.json", R"({"v":")" + value + R"("})");
        EXPECT_EQ(Preferences(storage).get_string("v").has_value(), value == at_bound);
    }
}

// Other programs' keys cannot take the room of the player's own: what the player writes over them it reads
// again.
TEST_F(PreferencesTest, OtherKeysLeaveRoomForThePlayersOwn) {
    // The three allowances add up to 10 more than kRoomForPlayer, so values that each fit can
    // still be too much together.
    const std::vector<Preferences::OwnKey> own{
        {"own1", Preferences::kRoomForPlayer / 2}, {"own2", Preferences::kRoomForPlayer / 2}, {"own3", 10}};
    // For a count of 2 this gives {"0":"1", "1":"1"}, the last comma and space being replaced by
    // the brace. The count must be at least 1, or the position wraps round and replace() throws.
    const auto file_with_keys = [](std::size_t count) {
        std::string text = "{";
        for (std::size_t key = 0; key < count; ++key) text += fmt::format(R"("{}":"1", )", key);
        text.replace(text.size() - 2, 2, "}");
        return text;
    };
    // As many other keys as the own ones leave room for, and one more.
    for (const std::size_t others :
         {Preferences::kMaxKeys - own.size() + 1, Preferences::kMaxKeys - own.size()}) {
        std::filesystem::remove_all(dir.path());
        put_file(dir.path() / "preferences.json", file_with_keys(others));
        Preferences preferences(storage, own);
        EXPECT_EQ(preferences.get_int("0").has_value(), others + own.size() == Preferences::kMaxKeys);
    }
    // Reads the file from the loop's second round, the one that fits, so the order of the two
    // counts above matters.
    Preferences counted(storage, own);
    counted.set_int("own1", 1);
    counted.set_int("own2", 2);
    ASSERT_TRUE(counted.flush());
    const Preferences recounted(storage, own);
    EXPECT_EQ(recounted.get_int("0"), 1);
    EXPECT_EQ(recounted.get_int("own2"), 2);

    // Another program's value of all that its share takes, and the player's values of nearly all of theirs.
    std::filesystem::remove_all(dir.path());
    // Nine bytes go to the wrapping and the line feed, and each x is written as one byte, so the
    // value fills the others' share to the last byte.
    const std::string others_full(Preferences::kRoomForOthers - std::string_view(R"({"v":""})"
                                                                                 "\n")
                                                                    .size(),
                                  'x');
    put_file(dir.path() / "preferences.json", R"({"v":")" + others_full + R"("})");
    Preferences full(storage, own);
    ASSERT_EQ(full.get_string("v"), others_full);
    full.set_string("own1", std::string(Preferences::kRoomForPlayer / 2, '1'));
    // The 100 bytes left over pay for the keys, quotes and separators of the player's values.
    full.set_string("own2", std::string(Preferences::kRoomForPlayer / 2 - 100, '2'));
    ASSERT_TRUE(full.flush());
    const Preferences reread(storage, own);
    EXPECT_EQ(reread.get_string("v"), others_full);
    EXPECT_EQ(reread.get_string("own2")->size(), Preferences::kRoomForPlayer / 2 - 100);
    // The player's own values past their room would not be read again, and are not written.
    full.set_string("own2", std::string(Preferences::kRoomForPlayer / 2, '2'));
    // Two full halves leave nothing for their keys and quotes, so the write is refused and the
    // file keeps the shorter value.
    EXPECT_EQ(full.flush().error, std::errc::file_too_large);
    EXPECT_EQ(Preferences(storage, own).get_string("own2")->size(), Preferences::kRoomForPlayer / 2 - 100);

    // Nor is an own value longer than the player writes of it read, or written.
    full.set_string("own2", "2");
    // own2 is made short first, so that the total fits and only the length of own3, 11 against 10,
    // can be the reason for the error.
    full.set_string("own3", std::string(11, '3'));
    EXPECT_EQ(full.flush().error, std::errc::value_too_large);
    std::filesystem::remove_all(dir.path());
    put_file(dir.path() / "preferences.json", R"({"own3":"33333333333"})");
    EXPECT_EQ(Preferences(storage, own).get_string("own3"), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.json.damaged-1"));
}

TEST_F(PreferencesTest, WritesNoFileThatItsReaderWouldSetAside) {
    for (const bool is_key_long : {false, true}) {
        SCOPED_TRACE(is_key_long ? "a key too long" : "too many keys");
        std::filesystem::remove(dir.path() / "preferences.json");
        Preferences preferences(storage);
        preferences.set_int("n", 1);
        ASSERT_TRUE(preferences.flush());
        if (is_key_long) {
            // A key of exactly the greatest length is written; the one after it is a byte longer
            // and is not.
            preferences.set_int(std::string(Preferences::kMaxKeyBytes, 'k'), 1);
            ASSERT_TRUE(preferences.flush());
            preferences.set_int(std::string(Preferences::kMaxKeyBytes + 1, 'k'), 1);
        } else {
            // Starts at 1 because "n" already takes a place: with 1 to kMaxKeys - 1 the file is
            // exactly full.
            for (std::size_t key = 1; key < Preferences::kMaxKeys; ++key)
                preferences.set_int(std::to_string(key), 1);
            ASSERT_TRUE(preferences.flush());
            preferences.set_int("one more", 1);
        }
        EXPECT_EQ(preferences.flush().error, std::errc::value_too_large);
        // The refused write must leave the file of the last good flush(), which still holds this
        // key.
        EXPECT_EQ(
            Preferences(storage).get_int(is_key_long ? std::string(Preferences::kMaxKeyBytes, 'k') : "255"),
            1);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "preferences.json.damaged-1"));
    }
}

// As root, only a thread that has given up its rights meets the permissions of a folder.
TEST_F(PreferencesTest, DamagedPreferencesThatCannotBeSetAsideAreSaidAtOnce) {
    put_file(dir.path() / "preferences.json", R"({"n":"1", "n":"2"})");
    // The file can be read but not renamed, as a rename needs the right to write to the folder.
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        const ObeyedPermissions as_any_reader;
        Preferences preferences(storage);
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::StartsWith(
                                     "Cannot read preferences.json, nor set it aside: Permission denied.")));
        EXPECT_EQ(preferences.get_int("n"), std::nullopt);
        preferences.set_int("n", 3);
        // The damaged text could not be kept under another name, so writing now would destroy it.
        EXPECT_FALSE(preferences.flush());
    }
    // Given back only after the block, once the thread has its own rights again.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(text_of(dir.path() / "preferences.json"), R"({"n":"1", "n":"2"})");
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    FolderContents expected{{"preferences.json", "{\"m\":\"2\"}\n"}};
    std::string too_many_keys = "{";
    // Counts up to and including kMaxKeys, which makes one key too many.
    for (std::size_t key = 0; key <= Preferences::kMaxKeys; ++key)
        too_many_keys += fmt::format(R"("{}":"", )", key);
    too_many_keys.replace(too_many_keys.size() - 2, 2, "}");
    // One bad part condemns the whole file. Some of these hold a proper "n":"1" beside the fault,
    // yet the file written afterwards has only "m".
    for (const std::string& damaged :
         {R"({"n":"1)"s, ""s, "[]"s, R"({"n":"1", "x":{}})"s, R"({"n":"1", "n":"1"})"s, R"({"n":1})"s,
          R"({"n":["1", "2"]})"s, R"({"n":null})"s, R"("n")"s, too_many_keys,
          fmt::format(R"({{"{}":""}})", std::string(Preferences::kMaxKeyBytes + 1, 'k'))}) {
        put_file(dir.path() / "preferences.json", damaged);
        Preferences preferences(storage);
        preferences.set_int("m", 2);
        EXPECT_TRUE(preferences.flush());

        // expected starts with one entry, the live file, so the first damaged file gets number 1
        // and each later round one more. Comparing the whole folder also shows that earlier ones
        // are not overwritten.
        const std::string aside = "preferences.json.damaged-" + std::to_string(expected.size());
        expected[aside] = damaged;
        EXPECT_EQ(contents_of(dir.path()), expected);
        EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr(aside)));
    }
}

TEST_F(PreferencesTest, AnOversizedFileIsDamagedWithoutBeingRead) {
    // Three GiB, 3,221,225,472 bytes, is more than an int holds, so the shift is done in the wider
    // type.
    constexpr std::uintmax_t kSize = std::uintmax_t{3} << 30;
    put_hollow_file(dir.path() / "preferences.json", kSize);
    const std::uint64_t read_before = bytes_read_by_process();
    Preferences preferences(storage);
    // Less than 1 MiB may be read in all, so the file has to be judged by its size.
    EXPECT_LT(bytes_read_by_process() - read_before, 1 << 20);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "preferences.json.damaged-1"), kSize);

    // Nor is one written that the next start would not read.
    preferences.set_int("n", 1);
    ASSERT_TRUE(preferences.flush());
    // The value alone is as large as a file may be, and its key and quotes take it over.
    preferences.set_string("huge", std::string(Preferences::kMaxFileBytes, 'x'));
    EXPECT_EQ(preferences.flush().error, std::errc::file_too_large);
    EXPECT_EQ(Preferences(storage).get_int("n"), 1);
}

// As root, only a thread that has given up its rights meets the permissions of a file.
TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsLeftAsItIsAndNeverWrittenOver) {
    const std::filesystem::path file = dir.path() / "preferences.json";
    for (const bool is_folder : {false, true}) {
        SCOPED_TRACE(is_folder ? "a folder" : "a file that the process may not read");
        std::filesystem::remove_all(file);
        if (is_folder) {
            put_file(file / "inside", "kept");
        } else {
            put_file(file, R"({"n":"7"})");
        }
        // Read while it can be, also by a user who is not root.
        const FolderContents before = contents_of(dir.path());
        if (!is_folder) std::filesystem::permissions(file, std::filesystem::perms::none);
        log.clear();
        {
            const ObeyedPermissions as_any_reader;
            Preferences preferences(storage);
            EXPECT_EQ(preferences.get_int("n"), std::nullopt);
            // Values work as usual in memory, but none of the three saved frames may write over a
            // file whose content is unknown.
            for (int n = 0; n < 3; ++n) {
                preferences.set_int("n", n);
                preferences.save();
                preferences.end_frame();
            }
            EXPECT_EQ(preferences.get_int("n"), 2);
            // Reports success although nothing is written, unlike a file that is damaged and
            // cannot be moved away.
            EXPECT_TRUE(preferences.flush());
        }
        EXPECT_EQ(writes, 0);
        if (!is_folder) std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        EXPECT_EQ(contents_of(dir.path()), before);
        // Exactly one line, from the start: the saves that follow do not log the trouble again.
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::StartsWith("Cannot open preferences.json")));
    }
}

}  // namespace
}  // namespace avg
