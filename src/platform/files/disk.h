#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/support/bytes.h"

namespace avg {

// An open file or folder, closed with the object. When opening has failed, so does every call.
class Descriptor {
public:
    // A file that is made gets the usual permissions, as the process's mask leaves them.
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool is_open() const { return _number >= 0; }
    int number() const { return _number; }
    // Why opening failed.
    std::error_code error() const { return {_open_error, std::generic_category()}; }

    // False when the file ends early or cannot be read.
    bool read_all(std::span<std::uint8_t> bytes) const;
    bool write(ByteView bytes) const;
    // Has what was written on the disk.
    bool sync() const;
    // Waits for other processes to give up their lock. A file system without locks goes without.
    void lock() const;

private:
    int _number;
    int _open_error;
};

// Whether a write was done, and else why not.
struct Written {
    std::error_code error;

    explicit operator bool() const { return !error; }
};

// A file read whole, or why it was not.
struct FileContent {
    enum class Status {
        Read,
        Missing,
        TooLarge,
        // Something has the name, but it cannot be read as a file: it is refused to the process, a folder, or
        // the disk fails.
        Unreadable,
    };

    Status status = Status::Missing;
    Bytes bytes;  // all of the file, once read

    explicit operator bool() const { return status == Status::Read; }
};

// Tells one state of a file from another: a file put in place by a rename, written to or given other
// permissions has another stamp.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    bool operator==(const FileStamp&) const = default;
};

// Of whatever has the name, a link itself rather than what it leads to; nothing when nothing has it.
std::optional<FileStamp> stamp_of(const std::filesystem::path& path);

// A regular file of at most `max_bytes`. One that is larger is found so from its size, without being read.
FileContent read_file(const std::filesystem::path& path, std::size_t max_bytes);
// Nothing unless the path names a regular file that can be read whole.
std::optional<Bytes> read_file(const std::filesystem::path& path);

// The sorted names of what the folder holds; nothing when it cannot be read to its end, so that an empty
// folder and one that cannot be listed are told apart.
std::optional<std::vector<std::string>> list_folder(const std::filesystem::path& folder);

}  // namespace avg
