/*
 * Builds a game folder on disk and checks which file an asset name leads to, when the store looks
 * at a folder again, and which paths it must refuse. Each file's text is the name it was added
 * under, so a load tells which file was picked. The last test loads in the background and takes
 * the results after the store is gone.
 */
#include "platform/files/asset_store.h"

#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/machine/disk_files.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

std::string shown(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(as_text(*bytes)) : "(missing)";
}

class AssetStoreTest : public testing::Test {
protected:
    // Each file holds its own name.
    void add(std::initializer_list<std::string> names) const {
        for (const std::string& name : names) put_file(game / name, name);
    }

    TempDir dir;
    // Built from dir, so it has to be declared after it.
    fs::path game = dir.path() / "game";
};

TEST_F(AssetStoreTest, PrefersTheExactNameThenTheFirstExtension) {
    // The folders res/d and res/d.bin must be passed over for the file res/d.ogg. Asking for res/c
    // must find neither c.1.png, whose stem is c.1, nor cc.png, which merely starts alike.
    add({"res/a", "res/a.png", "res/b.png", "res/b.jpg", "res/c.1.png", "res/cc.png", "res/d/x",
         "res/d.bin/x", "res/d.ogg"});
    const AssetStore store(game);

    EXPECT_EQ(shown(store.load("res/a")), "res/a");
    EXPECT_EQ(shown(store.load("res/b")), "res/b.jpg");
    EXPECT_EQ(shown(store.load("res/c.1")), "res/c.1.png");
    EXPECT_EQ(shown(store.load("res/d")), "res/d.ogg");
    EXPECT_FALSE(store.contains("res/c"));
}

TEST_F(AssetStoreTest, ListsAFolderAgainOnlyWhenItHasChanged) {
    add({"a.png"});
    const AssetStore store(game);
    // This makes the store list the folder; the steps below check how long that list is kept.
    EXPECT_FALSE(store.contains("b"));

    const auto listed = fs::last_write_time(game);
    add({"b.png"});
    // With its old time put back the folder looks unchanged, so the new file stays unseen until
    // the time moves on.
    fs::last_write_time(game, listed);
    EXPECT_FALSE(store.contains("b"));
    fs::last_write_time(game, listed + 1s);
    EXPECT_TRUE(store.contains("b"));
}

TEST_F(AssetStoreTest, OpensOnlyRegularFilesInsideItsFolder) {
    // The name .hidden is an extension with nothing before it, which a request for "res/" must not
    // match.
    add({"res/a", "res/.hidden", "../game2/secret"});
    const fs::path secret = dir.path() / "game2/secret";
    fs::create_symlink(secret, game / "link");
    fs::create_symlink(secret, game / "picture.png");
    fs::create_symlink(secret.parent_path(), game / "door");
    fs::create_symlink("circle", game / "circle");
    fs::create_symlink("res/a", game / "inner");
    fs::create_symlink(game, dir.path() / "shortcut");
    // Opening a pipe that nobody writes to normally blocks, so a store that tried it could hang
    // here.
    ASSERT_EQ(mkfifo((game / "pipe").c_str(), 0600), 0);
    const AssetStore store(dir.path() / "shortcut");

    EXPECT_EQ(shown(store.load("inner")), "res/a");
    // The s suffix keeps the zero byte in "res/a\0b"; cut off there, the path would name a file
    // that exists. "../game/res/a" is refused although it leads back inside.
    for (const std::string& path : {"../game2/secret"s, "res/../../game2/secret"s, "../game/res/a"s,
                                    (game / "res/a").string(), "link"s, "picture"s, "door/secret"s, "circle"s,
                                    "pipe"s, "res"s, "res/"s, ""s, "res/a\0b"s, std::string(5000, 'a')}) {
        EXPECT_FALSE(store.contains(path)) << path;
        EXPECT_FALSE(store.load(path)) << path;
    }
    // Without its leading slash the path would lead to the secret file if a missing folder were
    // taken for the root.
    EXPECT_FALSE(AssetStore(dir.path() / "nowhere").contains(secret.relative_path().string()));
}

TEST_F(AssetStoreTest, BackgroundLoadsRunSideBySideAndOutliveTheStore) {
    add({"a.png"});
    for (const std::launch policy : {std::launch::async, std::launch::deferred}) {
        std::vector<AssetStore::Request> requests;
        {
            const AssetStore store(game, policy);
            // Odd requests ask for a file that does not exist, so failures and successes are under
            // way together.
            for (int i = 0; i < 10; ++i) requests.push_back(store.load_in_background(i % 2 ? "b" : "a"));
        }
        for (std::size_t i = 0; i < requests.size(); ++i) {
            while (!requests[i].is_done()) std::this_thread::yield();
            EXPECT_EQ(shown(requests[i].take()), i % 2 ? "(missing)" : "a.png");
        }
    }
}

}  // namespace
}  // namespace avg
