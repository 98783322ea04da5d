#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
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

    // False when the file ends early or cannot be read.
    bool read_all(std::span<std::uint8_t> bytes) const;
    bool write(ByteView bytes) const;
    // Has what was written on the disk.
    bool sync() const;
    // Waits for other processes to give up their lock. A file system without locks goes without.
    void lock() const;

private:
    int _number;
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

// A regular file of at most `max_bytes`. One that is larger is found so from its size, without being read.
FileContent read_file(const std::filesystem::path& path, std::size_t max_bytes);
// Nothing unless the path names a regular file that can be read whole.
std::optional<Bytes> read_file(const std::filesystem::path& path);

// The sorted names of what the folder holds; nothing when it cannot be read to its end, so that an empty
// folder and one that cannot be listed are told apart.
std::optional<std::vector<std::string>> list_folder(const std::filesystem::path& folder);

}  // namespace avg
