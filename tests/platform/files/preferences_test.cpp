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
    for (const char* key : {"slots", "huge", "absent"}) EXPECT_EQ(second.get_int(key), std::nullopt) << key;
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(PreferencesTest, WritesOnceAFrameAndOnlyChangesThatAreToBeSaved) {
    Preferences preferences(storage);
    preferences.set_int("n", -1);
    preferences.end_frame();
    EXPECT_EQ(writes, 0);

    for (int frame = 0; frame < 2; ++frame) {
        for (int n = 0; n < 1000; ++n) {
            preferences.set_int("n", n);
            preferences.save();
        }
        preferences.end_frame();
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
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(log.lines().size(), 1U);

    disk_is_full = false;
    preferences.save();
    preferences.end_frame();
    EXPECT_EQ(Preferences(storage).get_int("n"), 1);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    FolderContents expected{{"preferences.json", "{\"m\":\"2\"}\n"}};
    std::string too_many_keys = "{";
    for (std::size_t key = 0; key <= Preferences::kMaxKeys; ++key)
        too_many_keys += fmt::format(R"("{}":"", )", key);
    too_many_keys.replace(too_many_keys.size() - 2, 2, "}");
    for (const std::string& damaged :
         {R"({"n":"1)"s, ""s, "[]"s, R"({"n":"1", "x":{}})"s, R"({"n":"1", "n":"1"})"s, R"({"n":1})"s,
          R"({"n":["1", "2"]})"s, R"({"n":null})"s, R"("n")"s, too_many_keys}) {
        put_file(dir.path() / "preferences.json", damaged);
        Preferences preferences(storage);
        preferences.set_int("m", 2);
        EXPECT_TRUE(preferences.flush());

        const std::string aside = "preferences.json.damaged-" + std::to_string(expected.size());
        expected[aside] = damaged;
        EXPECT_EQ(contents_of(dir.path()), expected);
        EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr(aside)));
    }
}

TEST_F(PreferencesTest, AnOversizedFileIsDamagedWithoutBeingRead) {
    constexpr std::uintmax_t kSize = std::uintmax_t{3} << 30;
    put_hollow_file(dir.path() / "preferences.json", kSize);
    const std::uint64_t read_before = bytes_read_by_process();
    Preferences preferences(storage);
    EXPECT_LT(bytes_read_by_process() - read_before, 1 << 20);
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "preferences.json.damaged-1"), kSize);

    // Nor is one written that the next start would not read.
    preferences.set_int("n", 1);
    ASSERT_TRUE(preferences.flush());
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
            for (int n = 0; n < 3; ++n) {
                preferences.set_int("n", n);
                preferences.save();
                preferences.end_frame();
            }
            EXPECT_EQ(preferences.get_int("n"), 2);
            EXPECT_TRUE(preferences.flush());
        }
        EXPECT_EQ(writes, 0);
        if (!is_folder) std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        EXPECT_EQ(contents_of(dir.path()), before);
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::StartsWith("Cannot open preferences.json")));
    }
}

}  // namespace
}  // namespace avg
