#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/support/bytes.h"

namespace avg {

// Nothing unless the path names a regular file that can be read whole.
std::optional<Bytes> read_file(const std::filesystem::path& path);

// The sorted names of what the folder holds; none when it cannot be read.
std::vector<std::string> list_folder(const std::filesystem::path& folder);

}  // namespace avg
