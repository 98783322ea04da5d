#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/support/bytes.h"

namespace avg {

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

// The sorted names of what the folder holds; none when it cannot be read.
std::vector<std::string> list_folder(const std::filesystem::path& folder);

}  // namespace avg
