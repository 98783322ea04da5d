/*
 * Runs PrivateStorage against a real folder inside a temporary directory. The fixture holds the
 * storage and the folder contents expected before and after one standard save, and save() performs
 * it. A step gate, a callback that the storage consults during a replacement, lets a test refuse,
 * record or kill a save at a chosen step. Other failures are real ones, brought about with
 * permissions, foreign owners, a file size limit or folders in the way.
 */
#include "platform/files/private_storage.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/machine/disk_files.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

using Step = PrivateStorage::Step;

class PrivateStorageTest : public testing::Test {
protected:
    // The members are built before this body runs, so the storage has already made the folder that
    // these files go into.
    PrivateStorageTest() {
        for (const auto& [name, content] : before) put_file(folder / name, content);
    }

    // Replaces a and c, which the fixture wrote, and adds b, which it did not, so undoing a save
    // means restoring two files and removing one.
    PrivateStorage::Replacement save() {
        return storage.replace(
            {{{"a", as_bytes("new a")}, {"b", as_bytes("new b")}, {"c", as_bytes("a longer c")}}});
    }

    const FolderContents before{{"a", "old a"}, {"c", "old c"}};
    const FolderContents after{{"a", "new a"}, {"b", "new b"}, {"c", "a longer c"}};
    TempDir dir;
    // The order of these members matters: the folder needs dir, and the storage needs the folder.
    // No level of this path exists yet.
    std::filesystem::path folder = dir.path() / "not/yet/there";
    PrivateStorage storage{folder};
};

TEST_F(PrivateStorageTest, AFailureAtAnyStepLeavesEveryFileAsItWas) {
    // Four gated steps for each of three files and one for the folder make 13. With fewer steps in
    // a save, the last round would refuse nothing and the save would succeed, which fails the
    // check below.
    constexpr int kSteps = 3 * 4 + 1;
    for (int failing = 0; failing < kSteps; ++failing) {
        // Each round's gate counts from 0 in its own closure and refuses one call: with failing =
        // 5 the sixth call is refused, and later ones pass.
        storage.set_step_gate(
            [failing, step = 0](Step, std::string_view) mutable { return step++ != failing; });
        EXPECT_FALSE(save()) << failing;
        EXPECT_EQ(contents_of(folder), before) << failing;
    }
    storage.set_step_gate({});
    EXPECT_TRUE(save());
    EXPECT_EQ(contents_of(folder), after);
}

TEST_F(PrivateStorageTest, SyncsEveryFileBeforeItRenamesThemInOrder) {
    std::string steps;
    // Content synced before the first rename cannot be missing from the disk when a crash follows
    // the rename. The folder comes last because its sync is what makes the renames themselves
    // durable.
    storage.set_step_gate([&](Step step, std::string_view name) {
        if (step == Step::Sync) steps.append("sync ").append(name).append(", ");
        if (step == Step::Rename) steps.append("rename ").append(name).append(", ");
        if (step == Step::SyncFolder) steps.append("sync folder");
        return true;
    });
    EXPECT_TRUE(save());
    EXPECT_EQ(steps, "sync a, sync b, sync c, rename a, rename b, rename c, sync folder");
}

TEST_F(PrivateStorageTest, ReportsAFolderInTheWay) {
    // A file cannot be renamed over a folder, so the save has to report this and still leave a, c
    // and the folder alone.
    std::filesystem::create_directory(folder / "b");
    const FolderContents with_folder = contents_of(folder);
    EXPECT_EQ(save().error, std::errc::is_a_directory);
    EXPECT_EQ(contents_of(folder), with_folder);
    EXPECT_EQ(storage.read("b", 100).status, FileContent::Status::Unreadable);
}

TEST_F(PrivateStorageTest, PassesOverTheNamesOfItsTemporariesThatSomethingHolds) {
    // Folders, which it cannot remove, and which read as empty.
    const auto with_held_names = [](FolderContents contents) {
        for (const char* name :
             {".replacing-new-0", ".replacing-old-1", ".replacing-new-2", ".replacing-old-4"}) {
            contents[name] = "";
        }
        return contents;
    };
    // A file inside each folder keeps it from being removed as an empty one.
    for (const auto& [name, content] : with_held_names({})) put_file(folder / name / "kept", content);

    // Refusing the last step means that the renames are already made and have to be undone.
    storage.set_step_gate([](Step step, std::string_view) { return step != Step::SyncFolder; });
    EXPECT_FALSE(save());
    EXPECT_EQ(contents_of(folder), with_held_names(before));
    storage.set_step_gate({});
    EXPECT_TRUE(save());
    EXPECT_EQ(contents_of(folder), with_held_names(after));
}

TEST_F(PrivateStorageTest, ReadsAWholeFileOrSaysWhyNot) {
    using Status = FileContent::Status;
    std::filesystem::create_directory(folder / "folder");
    // The link's target does not exist, yet its case expects Unreadable and not Missing: the link
    // itself is judged, not what it points to.
    std::filesystem::create_symlink(folder / "nowhere", folder / "link");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);  // would hold up an open that waits for a writer
    // Six bytes fit the limit of 6 in its case, which leaves the permissions as the reason for
    // failure.
    put_file(folder / "refused", "secret");
    std::filesystem::permissions(folder / "refused", std::filesystem::perms::none);
    put_hollow_file(folder / "huge", std::uintmax_t{3} << 30);

    // The limit is inclusive: "old a" has 5 bytes, so 5 reads it and 4 is too small.
    const struct {
        const char* name;
        std::size_t max_bytes;
        Status status;
    } cases[] = {
        {"a", 5, Status::Read},
        {"a", 4, Status::TooLarge},
        {"none", 5, Status::Missing},
        {"folder", 5, Status::Unreadable},
        {"link", 5, Status::Unreadable},
        {"pipe", 5, Status::Unreadable},
        {"refused", 6, Status::Unreadable},
        {"huge", 16 << 20, Status::TooLarge},
    };
    const ObeyedPermissions as_any_reader;
    const std::uint64_t read_before = bytes_read_by_process();
    for (const auto& [name, max_bytes, status] : cases) {
        const FileContent content = storage.read(name, max_bytes);
        EXPECT_EQ(content.status, status) << name;
        EXPECT_EQ(as_text(content.bytes), status == Status::Read ? "old a" : "") << name;
    }
    // Reading huge up to its limit of 16 MiB would break this bound of 1 MiB, so its size has to
    // settle the case.
    EXPECT_LT(bytes_read_by_process() - read_before, 1 << 20);
}

TEST_F(PrivateStorageTest, ListsItsFilesOrSaysThatItCannot) {
    put_file(folder / ".replacing-new-0", "left by a killed process");
    EXPECT_THAT(storage.file_names(), testing::Optional(testing::ElementsAre("a", "c")));
    // A missing folder gives nullopt and an empty one an empty list, so a caller can tell failure
    // from having no files.
    EXPECT_THAT(list_folder(dir.path() / "empty"), testing::Eq(std::nullopt));
    std::filesystem::create_directory(dir.path() / "empty");
    EXPECT_THAT(list_folder(dir.path() / "empty"), testing::Optional(testing::IsEmpty()));

    // Its files can still be opened by name, but not told apart from an empty folder by their names.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    {
        const ObeyedPermissions as_any_reader;
        EXPECT_EQ(storage.file_names(), std::nullopt);
        EXPECT_EQ(storage.set_aside("a"), std::nullopt);
        EXPECT_TRUE(storage.read("a", 5));
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(
        contents_of(folder),
        (FolderContents{{".replacing-new-0", "left by a killed process"}, {"a", "old a"}, {"c", "old c"}}));
}

TEST_F(PrivateStorageTest, CopiesNoOldFileLargerThanItsKindWhereItCannotLinkIt) {
    // Where links are guarded, another owner's file that the process may not write cannot be linked: it
    // stands in for a file system without hard links.
    constexpr uid_t kSomeoneElse = 4321;
    constexpr std::uintmax_t kHuge = std::uintmax_t{32} << 20;
    // One byte more than b's limit of kHuge - 1 below, while the 5 bytes of a meet its limit
    // exactly.
    put_hollow_file(folder / "b", kHuge);
    for (const char* name : {"a", "b"}) {
        if (chown((folder / name).c_str(), kSomeoneElse, kSomeoneElse) != 0) {
            ASSERT_EQ(errno, EPERM);
            GTEST_SKIP() << "only root may give a file to another owner";
        }
        // Others may read these files but not write them, which rules out a guarded link and still
        // permits a copy.
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    }
    const std::array files{PrivateStorage::File{"a", as_bytes("new a"), 5},
                           PrivateStorage::File{"b", as_bytes("new b"), kHuge - 1}};
    storage.set_step_gate([](Step step, std::string_view) { return step != Step::SyncFolder; });
    {
        const ObeyedPermissions as_any_owner;
        if (link((folder / "a").c_str(), (dir.path() / "a").c_str()) == 0)
            GTEST_SKIP() << "links are not guarded";
        EXPECT_FALSE(storage.replace(files));
        // The undo restores a from a copy. The old b was too large to copy, so its name is gone
        // afterwards instead of holding the new content of a failed save.
        EXPECT_EQ(contents_of(folder), (FolderContents{{"a", "old a"}, {"c", "old c"}}));
        storage.set_step_gate({});
        EXPECT_TRUE(storage.replace(files));
    }
    EXPECT_EQ(contents_of(folder), (FolderContents{{"a", "new a"}, {"b", "new b"}, {"c", "old c"}}));
}

TEST_F(PrivateStorageTest, ReportsAWriteThatIsCutShort) {
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    // "new a" and "new b" fit in 7 bytes, but "a longer c" needs 10. The hard limit stays, since
    // an unprivileged process could not raise it again.
    const rlimit tight{.rlim_cur = 7, .rlim_max = usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const PrivateStorage::Replacement saved = save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(saved.error, std::errc::file_too_large);
    EXPECT_EQ(contents_of(folder), before);
}

TEST_F(PrivateStorageTest, AKilledProcessLeavesWholeFilesAndTheNextOneClearsUp) {
    storage.set_step_gate([](Step step, std::string_view name) {
        // By now a has its new content, while b and c still wait for their renames.
        if (step == Step::Rename && name == "b") std::raise(SIGKILL);
        return true;
    });
    // The save runs in a child process, so the kill spares this one, but what the child did to the
    // folder remains.
    EXPECT_EXIT(save(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(storage.file_names().value(), testing::ElementsAre("a", "c"));

    // Building a storage clears the temporaries, which contents_of would show. The new a stays
    // beside the old c: each file is whole, though the set is mixed.
    const PrivateStorage restarted(folder);
    EXPECT_EQ(contents_of(folder), (FolderContents{{"a", "new a"}, {"c", "old c"}}));
}

TEST_F(PrivateStorageTest, TwoPlayersOnOneFolderTakeTurns) {
    // Each round builds a new storage, and its clearing up must not take temporaries that the
    // other thread is still using.
    const auto keep_saving = [this](const std::string& content) {
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(
                PrivateStorage(folder).replace({{{"a", as_bytes(content)}, {"c", as_bytes(content)}}}));
        }
    };
    std::thread other(keep_saving, "one");
    keep_saving("another");
    other.join();

    // Either thread may save last, but a and c must come from the same save.
    EXPECT_THAT(contents_of(folder), testing::AnyOf(FolderContents{{"a", "one"}, {"c", "one"}},
                                                    FolderContents{{"a", "another"}, {"c", "another"}}));
}

TEST_F(PrivateStorageTest, ThrowsWhenItsFolderCannotBeMade) {
    // A file already has this name, so no folder can be made there.
    EXPECT_THROW(PrivateStorage{folder / "a"}, std::runtime_error);
}

}  // namespace
}  // namespace avg
