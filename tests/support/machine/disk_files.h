#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "platform/files/disk.h"

namespace avg {

// Also makes the folders above the file.
inline void put_file(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Empty when there is no such file.
inline std::string text_of(const std::filesystem::path& file) {
    return std::string(as_text(read_file(file).value_or(Bytes{})));
}

using FolderContents = std::map<std::string, std::string>;

// Everything in the folder, by name; what is not a file reads as empty.
inline FolderContents contents_of(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const std::string& name : list_folder(folder)) contents[name] = text_of(folder / name);
    return contents;
}

}  // namespace avg
