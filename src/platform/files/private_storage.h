#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/disk.h"
#include "platform/support/bytes.h"

namespace avg {

// The app's own folder of files. Whenever the power fails or the process dies, each file is whole: old or
// new.
class PrivateStorage {
public:
    struct File {
        std::string name;
        ByteView content;
        // No file of its kind is larger; one that is, is damaged. Where the folder has no hard links, the old
        // file is kept by a copy, and one above this size is not kept at all.
        std::uintmax_t largest_old = std::numeric_limits<std::uintmax_t>::max();
    };

    // What replace() did; when it succeeded, the stamps of the files that it put in place, in their order.
    struct Replacement : Written {
        std::vector<std::optional<FileStamp>> stamps;
    };

    // What replace() does: the first three for each file, then the renames, then the last once.
    enum class Step { Write, Sync, KeepOld, Rename, SyncFolder };
    // Asked before each step, with the name of its file (none for SyncFolder). False makes the step fail, as
    // an error of the disk would.
    using StepGate = std::function<bool(Step step, std::string_view name)>;

    // Makes the folder when it is missing, and throws std::runtime_error when it cannot.
    explicit PrivateStorage(std::filesystem::path folder);

    // Whether anything has that name, readable or not.
    bool contains(std::string_view name) const;
    // Nothing when nothing has the name.
    std::optional<FileStamp> stamp(std::string_view name) const;
    // The whole file, unless it has more than `max_bytes`.
    FileContent read(std::string_view name, std::size_t max_bytes) const;
    // Sorted; nothing when the folder cannot be listed.
    std::optional<std::vector<std::string>> file_names() const;

    // Replaces the files in their order and has them on the disk when it succeeds. When it fails, all of
    // them are as they were, but for an old file that was not kept: a damaged one may be gone, and one that
    // the process may not read may have been replaced.
    [[nodiscard]] Replacement replace(std::span<const File> files);
    // Moves a file to a name that nothing has yet, and answers that name.
    std::optional<std::string> set_aside(std::string_view name);

    // Lets a test watch the writes and stand in for a failing disk.
    void set_step_gate(StepGate gate) { _gate = std::move(gate); }

private:
    struct Pending;

    bool allows(Step step, std::string_view name = {}) const { return !_gate || _gate(step, name); }
    std::filesystem::path temporary(std::string_view role, std::size_t number) const;
    template <typename Make>
    std::error_code make_temporary(std::string_view role, std::filesystem::path& name, Make make);
    std::error_code prepare(const File& file, Pending& pending);
    std::error_code keep_old(const File& file, Pending& pending);
    std::error_code commit(const File& file, const Pending& pending) const;
    void roll_back(const File& file, const Pending& pending) const;
    void remove_temporaries() const;

    std::filesystem::path _folder;
    StepGate _gate;
    std::size_t _next_temporary = 0;  // the number of the next temporary name to try
};

}  // namespace avg
