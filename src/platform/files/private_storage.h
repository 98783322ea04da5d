#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/bytes.h"

namespace avg {

// The app's own folder of files. Whenever the power fails or the process dies, each file is whole: old or new.
class PrivateStorage {
public:
    struct File {
        std::string name;
        ByteView content;
    };

    // Makes the folder when it is missing, and throws std::runtime_error when it cannot.
    explicit PrivateStorage(std::filesystem::path folder);

    // Nothing when there is no such file or it cannot be read.
    std::optional<Bytes> read(std::string_view name) const;
    std::vector<std::string> file_names() const;

    // Replaces the files in their order and has them on the disk when it answers true. When it answers
    // false, all of them are as they were.
    [[nodiscard]] bool replace(std::span<const File> files);
};

}  // namespace avg
