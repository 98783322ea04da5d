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
    explicit LockedFolder(const fs::path& folder) : Descriptor(folder, O_RDONLY | O_DIRECTORY) { lock(); }
};

// Gives the file, if there is one, a second name; where there are no hard links, a copy, unless it is larger
// than any whole one, which would cost as long to copy as it is large.
bool keep_old(const fs::path& file, const fs::path& backup, std::uintmax_t largest) {
    if (link(file.c_str(), backup.c_str()) == 0 || errno == ENOENT) return true;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > largest) return true;
    return fs::copy_file(file, backup, error) && Descriptor(backup, O_RDONLY).sync();
}

bool move_file(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool is_temporary(std::string_view name) {
    return name.starts_with(kTemporaryPrefix);
}

}  // namespace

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

FileContent PrivateStorage::read(std::string_view name, std::size_t max_bytes) const {
    return read_file(_folder / name, max_bytes);
}

std::optional<std::vector<std::string>> PrivateStorage::file_names() const {
    auto names = list_folder(_folder);
    if (names) std::erase_if(*names, is_temporary);
    return names;
}

bool PrivateStorage::replace(std::span<const File> files) {
    const LockedFolder folder(_folder);
    if (!folder.is_open()) return false;
    remove_temporaries();

    std::size_t prepared = 0;
    while (prepared < files.size() && prepare(files[prepared], prepared)) ++prepared;
    std::size_t committed = 0;
    if (prepared == files.size()) {
        while (committed < files.size() && commit(files[committed], committed)) ++committed;
    }
    const bool replaced = committed == files.size() && allows(Step::SyncFolder) && folder.sync();
    if (!replaced) {
        while (committed-- > 0) roll_back(files[committed], committed);
        folder.sync();
    }
    remove_temporaries();
    return replaced;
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

fs::path PrivateStorage::temporary(std::string_view role, std::size_t index) const {
    return _folder / fmt::format("{}{}-{}", kTemporaryPrefix, role, index);
}

// Everything that needs room on the disk happens here, before any file has changed.
bool PrivateStorage::prepare(const File& file, std::size_t index) const {
    const Descriptor fresh(temporary(kNew, index), O_WRONLY | O_CREAT | O_EXCL);
    if (!fresh.is_open() || !allows(Step::Write, file.name) || !fresh.write(file.content)) return false;
    if (!allows(Step::Sync, file.name) || !fresh.sync()) return false;
    return allows(Step::KeepOld, file.name) &&
           keep_old(_folder / file.name, temporary(kOld, index), file.largest_old);
}

bool PrivateStorage::commit(const File& file, std::size_t index) const {
    return allows(Step::Rename, file.name) && move_file(temporary(kNew, index), _folder / file.name);
}

void PrivateStorage::roll_back(const File& file, std::size_t index) const {
    const fs::path path = _folder / file.name;
    const bool had_no_old_file = !move_file(temporary(kOld, index), path) && errno == ENOENT;
    if (had_no_old_file) unlink(path.c_str());
}

// Also those that a killed process has left. The folder must be locked.
void PrivateStorage::remove_temporaries() const {
    for (const std::string& name : list_folder(_folder).value_or(std::vector<std::string>{})) {
        if (is_temporary(name)) unlink((_folder / name).c_str());
    }
}

}  // namespace avg
