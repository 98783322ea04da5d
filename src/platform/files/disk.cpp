#include "platform/files/disk.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace avg {
namespace {

namespace fs = std::filesystem;
using Status = FileContent::Status;

// Open for reading, without waiting for a writer should the name be a pipe's.
class OpenFile {
public:
    explicit OpenFile(const fs::path& path)
        : _number(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
    ~OpenFile() {
        if (is_open()) close(_number);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool is_open() const { return _number >= 0; }
    int number() const { return _number; }

    // False when the file ends early or cannot be read.
    bool read_all(Bytes& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(_number, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

private:
    int _number;
};

// After a failed open: a link to nothing still has the name.
Status why_not_opened(const fs::path& path) {
    if (errno != ENOENT) return Status::Unreadable;
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found ? Status::Missing
                                                                                : Status::Unreadable;
}

}  // namespace

FileContent read_file(const fs::path& path, std::size_t max_bytes) {
    const OpenFile file(path);
    if (!file.is_open()) return {why_not_opened(path)};
    struct stat info {};
    if (fstat(file.number(), &info) != 0 || !S_ISREG(info.st_mode)) return {Status::Unreadable};
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > max_bytes) return {Status::TooLarge};
    try {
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

std::vector<std::string> list_folder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace avg
