/*
 * Wraps the POSIX calls that read, write, lock and stamp files, and reports their failures in
 * return values. A Descriptor owns one open file number. read_file() checks and reads through the
 * same one, so that its checks hold for the file it reads, even when the name passes to another
 * file meanwhile. list_folder() gives all the names or none.
 */
#include "platform/files/disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace avg {
namespace {

namespace fs = std::filesystem;
using Status = FileContent::Status;

// After a failed open: a link to nothing still has the name.
Status why_not_opened(const fs::path& path) {
    // Has to run straight after the failed open, before another call changes errno. ENOENT alone
    // leaves it unclear whether the name is missing or is a link whose target is.
    if (errno != ENOENT) return Status::Unreadable;
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found ? Status::Missing
                                                                                : Status::Unreadable;
}

}  // namespace

// _number is declared before _open_error and so is set first, which lets the second initialiser
// read errno right after open(). The mode counts only when the flags ask for the file to be made.
Descriptor::Descriptor(const fs::path& path, int flags)
    : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)), _open_error(_number < 0 ? errno : 0) {}

Descriptor::~Descriptor() {
    if (is_open()) close(_number);
}

bool Descriptor::read_all(std::span<std::uint8_t> bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::read(_number, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the file ended before the span was full.
        if (count <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

bool Descriptor::write(ByteView bytes) const {
    while (!bytes.empty()) {
        // The system may take only a part: when 4 of 10 bytes are taken, the next round offers the
        // other 6.
        const ssize_t count = ::write(_number, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// EINVAL comes from a file system that has no way to sync, and there is no more to be done on it.
bool Descriptor::sync() const {
    return fsync(_number) == 0 || errno == EINVAL;
}

void Descriptor::lock() const {
    // A signal can break off the wait, which then starts again; any other error ends the loop
    // without a lock.
    while (flock(_number, LOCK_EX) != 0 && errno == EINTR) {
    }
}

std::optional<FileStamp> stamp_of(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    return FileStamp{.device = info.st_dev,
                     .inode = info.st_ino,
                     .size = static_cast<std::uintmax_t>(info.st_size),
                     .modified_ns = nanoseconds(info.st_mtim),
                     .changed_ns = nanoseconds(info.st_ctim)};
}

FileContent read_file(const fs::path& path, std::size_t max_bytes) {
    // Without waiting for a writer, should the name be a pipe's.
    const Descriptor file(path, O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (!file.is_open()) return {why_not_opened(path)};
    struct stat info {};
    // A folder can be opened for reading too, so the kind is checked here.
    if (fstat(file.number(), &info) != 0 || !S_ISREG(info.st_mode)) return {Status::Unreadable};
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > max_bytes) return {Status::TooLarge};
    try {
        // The size is the one fstat() gave: bytes appended since are left out, and a file cut
        // short since makes read_all() fail.
        FileContent content{Status::Read, Bytes(static_cast<std::size_t>(size))};
        if (!file.read_all(content.bytes)) return {Status::Unreadable};
        return content;
    } catch (const std::bad_alloc&) {
        return {Status::Unreadable};
    }
}

std::optional<Bytes> read_file(const fs::path& path) {
    FileContent content = read_file(path, std::numeric_limits<std::size_t>::max());
    if (!content) return std::nullopt;
    return std::move(content.bytes);
}

std::optional<std::vector<std::string>> list_folder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    // An error part of the way through ends the loop as well, and the names found until then are
    // dropped.
    if (error) return std::nullopt;
    // AssetStore searches the names by halves and depends on this order.
    std::ranges::sort(names);
    return names;
}

}  // namespace avg
