/*
 * Pins the folder that a game's key maps to, as read from XDG_DATA_HOME or, failing that, HOME,
 * and checks that awkward keys stay apart and inside the player's folder.
 */
#include "platform/files/folders.h"

#include <set>

#include <gtest/gtest.h>

#include "support/machine/scoped_variable.h"

namespace avg {
namespace {

using namespace std::string_literals;

TEST(UserDataFolder, StaysWhereEarlierSavesAre) {
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    // Written out in full because any change to it would cut players off from the saves they have.
    EXPECT_EQ(user_data_folder("foobar"), "/data/avg-player/foobar_85944171f73967e8");

    const ScopedVariable relative_data("XDG_DATA_HOME", "data");
    const ScopedVariable home("HOME", "/home/mei");
    EXPECT_EQ(user_data_folder("foobar").parent_path(), "/home/mei/.local/share/avg-player");

    const ScopedVariable no_home("HOME", "");
    EXPECT_THROW(user_data_folder("foobar"), std::runtime_error);
}

TEST(UserDataFolder, EveryKeyGetsASafeFolderOfItsOwn) {
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    const std::string tail(1000, 'x');
    std::set<std::filesystem::path> seen;
    for (const std::string& key :
         {""s, ".."s, "../.."s, "/a"s, "_a"s, "\0a"s, "头"s, "发"s, "a" + tail, "b" + tail}) {
        // c_str() ends at the first zero byte, so a folder name that kept one would be compared as
        // the system would see it.
        const std::filesystem::path folder = user_data_folder(key).lexically_normal().c_str();
        EXPECT_EQ(folder.parent_path(), "/data/avg-player") << key;
        EXPECT_LT(folder.filename().string().size(), 100U) << key;
        EXPECT_TRUE(seen.insert(folder).second) << key;
    }
}

}  // namespace
}  // namespace avg
