#include "platform/files/private_storage.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/files/disk.h"

namespace avg {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".replacing-";
constexpr std::string_view kNew = "new";
constexpr std::string_view kOld = "old";

// Keeps a second player that uses the same folder out for as long as the object lives.
class LockedFolder : public Descriptor {
public:
    explicit LockedFolder(const fs::path& folder) : Descriptor(folder, O_RDONLY | O_DIRECTORY) {
        if (is_open()) lock();
    }
};

// Of the call that has just failed.
std::error_code last_error() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// A step that the gate refuses fails as the disk would.
std::error_code refused() {
    return std::make_error_code(std::errc::io_error);
}

bool move_file(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool is_temporary(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

}  // namespace

// What becomes of the file that a new one replaces.
struct PrivateStorage::Pending {
    enum class Old {
        None,     // there is none
        Kept,     // it has a second name, or a copy, until the new one is in place
        Damaged,  // larger than any whole one of its kind: not worth a copy that takes as long as it is large
        Unreadable,  // the process may neither link nor read it, though a rename can put the new one over it
    };

    fs::path fresh;   // the new content
    fs::path backup;  // the old, when it is kept
    Old old = Old::None;
};

PrivateStorage::PrivateStorage(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    fs::create_directories(_folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot make the folder for the saves, {}: {}", _folder.string(), error.message()));
    }
    // A write beyond the limit on file sizes is to fail like any other, not to end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    const LockedFolder locked(_folder);
    remove_temporaries();
}

bool PrivateStorage::contains(std::string_view name) const {
    std::error_code ignored;
    return fs::symlink_status(_folder / name, ignored).type() != fs::file_type::not_found;
}

std::optional<FileStamp> PrivateStorage::stamp(std::string_view name) const {
    return stamp_of(_folder / name);
}

FileContent PrivateStorage::read(std::string_view name, std::size_t max_bytes) const {
    return read_file(_folder / name, max_bytes);
}

std::optional<std::vector<std::string>> PrivateStorage::file_names() const {
    auto names = list_folder(_folder);
    if (names) std::erase_if(*names, is_temporary);
    return names;
}

PrivateStorage::Replacement PrivateStorage::replace(std::span<const File> files) {
    Replacement replacement;
    const LockedFolder folder(_folder);
    if (!folder.is_open()) {
        replacement.error = folder.error();
        return replacement;
    }
    remove_temporaries();
    _next_temporary = 0;

    std::vector<Pending> pending(files.size());
    std::error_code error;
    for (std::size_t i = 0; !error && i < files.size(); ++i) error = prepare(files[i], pending[i]);
    std::size_t committed = 0;
    while (!error && committed < files.size()) {
        error = commit(files[committed], pending[committed]);
        if (!error) ++committed;
    }
    if (!error && !allows(Step::SyncFolder)) error = refused();
    if (!error && !folder.sync()) error = last_error();

    replacement.error = error;
    if (error) {
        while (committed-- > 0) roll_back(files[committed], pending[committed]);
        folder.sync();
    } else {
        for (const File& file : files) replacement.stamps.push_back(stamp(file.name));
    }
    remove_temporaries();
    return replacement;
}

std::optional<std::string> PrivateStorage::set_aside(std::string_view name) {
    const LockedFolder folder(_folder);
    if (!folder.is_open()) return std::nullopt;
    const auto numbered = [&](int number) { return fmt::format("{}.damaged-{}", name, number); };
    // Without knowing every name, the one picked might be another file's.
    const auto taken = file_names();
    if (!taken) return std::nullopt;
    int number = 1;
    while (std::ranges::binary_search(*taken, numbered(number))) ++number;
    if (!move_file(_folder / name, _folder / numbered(number))) return std::nullopt;
    folder.sync();
    return numbered(number);
}

fs::path PrivateStorage::temporary(std::string_view role, std::size_t number) const {
    return _folder / fmt::format("{}{}-{}", kTemporaryPrefix, role, number);
}

// Makes a file under the first temporary name that nothing has: a name that something keeps, such as a
// folder, is passed over. `make` answers 0 or why it failed.
template <typename Make>
std::error_code PrivateStorage::make_temporary(std::string_view role, fs::path& name, Make make) {
    int error = EEXIST;
    while (error == EEXIST) {
        name = temporary(role, _next_temporary++);
        error = make(name);
    }
    return {error, std::generic_category()};
}

// Everything that needs room on the disk happens here, before any file has changed.
std::error_code PrivateStorage::prepare(const File& file, Pending& pending) {
    std::optional<Descriptor> fresh;
    const std::error_code made = make_temporary(kNew, pending.fresh, [&](const fs::path& name) {
        fresh.emplace(name, O_WRONLY | O_CREAT | O_EXCL);
        return fresh->is_open() ? 0 : fresh->error().value();
    });
    if (made) return made;
    if (!allows(Step::Write, file.name)) return refused();
    if (!fresh->write(file.content)) return last_error();
    if (!allows(Step::Sync, file.name)) return refused();
    if (!fresh->sync()) return last_error();
    if (!allows(Step::KeepOld, file.name)) return refused();
    return keep_old(file, pending);
}

// Gives the old file, if there is one, a second name; where the folder has no hard links, a copy.
std::error_code PrivateStorage::keep_old(const File& file, Pending& pending) {
    using Old = Pending::Old;
    const fs::path path = _folder / file.name;
    const std::error_code linked = make_temporary(kOld, pending.backup, [&](const fs::path& backup) {
        return link(path.c_str(), backup.c_str()) == 0 ? 0 : errno;
    });
    if (!linked || linked == std::errc::no_such_file_or_directory) {
        pending.old = linked ? Old::None : Old::Kept;
        return {};
    }

    std::error_code error;
    // No rename could put a file over it.
    if (fs::is_directory(fs::symlink_status(path, error)))
        return std::make_error_code(std::errc::is_a_directory);
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > file.largest_old) {
        pending.old = Old::Damaged;
        return {};
    }
    // Another owner's file, such as one left by a run as root, can be neither linked nor read.
    const Descriptor old(path, O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (!old.is_open() &&
        (old.error() == std::errc::permission_denied || old.error() == std::errc::operation_not_permitted)) {
        pending.old = Old::Unreadable;
        return {};
    }
    pending.old = Old::Kept;
    return make_temporary(kOld, pending.backup, [&](const fs::path& backup) {
        std::error_code failure;
        if (!fs::copy_file(path, backup, failure)) return failure ? failure.value() : EIO;
        return Descriptor(backup, O_RDONLY).sync() ? 0 : errno;
    });
}

std::error_code PrivateStorage::commit(const File& file, const Pending& pending) const {
    if (!allows(Step::Rename, file.name)) return refused();
    return move_file(pending.fresh, _folder / file.name) ? std::error_code{} : last_error();
}

// Puts back what the name held. Of an old file that was not kept, only a damaged one's absence can be put
// back: over one that the process could not read, the new file stays, as the only whole one left.
void PrivateStorage::roll_back(const File& file, const Pending& pending) const {
    const fs::path path = _folder / file.name;
    switch (pending.old) {
        case Pending::Old::Kept: move_file(pending.backup, path); break;
        case Pending::Old::None:
        case Pending::Old::Damaged: unlink(path.c_str()); break;
        case Pending::Old::Unreadable: break;
    }
}

// Also those that a killed process has left. The folder must be locked.
void PrivateStorage::remove_temporaries() const {
    for (const std::string& name : list_folder(_folder).value_or(std::vector<std::string>{})) {
        if (is_temporary(name)) unlink((_folder / name).c_str());
    }
}

}  // namespace avg
