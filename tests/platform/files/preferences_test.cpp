#include "platform/files/preferences.h"

#include <gmock/gmock.h>

#include "support/machine/disk_files.h"
#include "support/machine/log_capture.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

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
    for (const char* damaged : {R"({"n":"1)", "", "[]", R"({"n":"1", "x":{}})"}) {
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

TEST_F(PreferencesTest, WhatCannotBeReadIsSetAsideToo) {
    put_file(dir.path() / "preferences.json/inside", "kept");
    Preferences preferences(storage);
    preferences.set_int("n", 1);
    EXPECT_TRUE(preferences.flush());
    EXPECT_EQ(contents_of(dir.path() / "preferences.json.damaged-1").at("inside"), "kept");
}

}  // namespace
}  // namespace avg
