#pragma once

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/files/disk.h"

namespace avg {

// Also makes the folders above the file.
inline void put_file(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Preferences of one value, {"key":"..."} with the piece again and again, of at most that many bytes.
inline std::string preferences_of_one_value(std::string_view key, std::size_t size, std::string_view piece) {
    std::string text = "{\"" + std::string(key) + "\":\"";
    while (text.size() + piece.size() + 2 <= size) text += piece;
    return text + "\"}";
}

// Empty when there is no such file.
inline std::string text_of(const std::filesystem::path& file) {
    return std::string(as_text(read_file(file).value_or(Bytes{})));
}

// The sorted names of what the folder holds. A folder that cannot be listed fails the test.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::optional<std::vector<std::string>> names = list_folder(folder);
    if (!names) throw std::runtime_error("cannot list " + folder.string());
    return std::move(*names);
}

using FolderContents = std::map<std::string, std::string>;

// Everything in the folder, by name; what is not a file reads as empty.
inline FolderContents contents_of(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const std::string& name : names_in(folder)) contents[name] = text_of(folder / name);
    return contents;
}

// A file of that size that takes no room on the disk: it reads as zeros.
inline void put_hollow_file(const std::filesystem::path& path, std::uintmax_t size) {
    put_file(path, "");
    std::filesystem::resize_file(path, size);
}

// What the process has read so far, from files and from anything else. Where the system does not count it,
// the test fails rather than pass unchecked.
inline std::uint64_t bytes_read_by_process() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t count = 0;
    while (io >> key >> count) {
        if (key == "rchar:") return count;
    }
    throw std::runtime_error("/proc/self/io does not say what the process has read");
}

// For as long as the object lives, the thread that made it meets the permissions and owners of files, also
// as root. Throws std::system_error when the thread cannot give up its rights.
class ObeyedPermissions {
public:
    ObeyedPermissions() {
        if (syscall(SYS_capget, &_header, _rights.data()) != 0) fail("cannot read the thread's rights");
        auto fewer = _rights;
        fewer[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        if (syscall(SYS_capset, &_header, fewer.data()) != 0) fail("cannot give up the thread's rights");
    }
    // A thread that stayed without its rights would fail whatever ran on it next for no reason of its own.
    ~ObeyedPermissions() {
        if (syscall(SYS_capset, &_header, _rights.data()) != 0) {
            std::perror("cannot give the thread its rights back");
            std::abort();
        }
    }
    ObeyedPermissions(const ObeyedPermissions&) = delete;
    ObeyedPermissions& operator=(const ObeyedPermissions&) = delete;

private:
    [[noreturn]] static void fail(const char* what) {
        throw std::system_error(errno, std::generic_category(), what);
    }

    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rights{};
};

}  // namespace avg
