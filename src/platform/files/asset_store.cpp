/*
 * Turns a path into a file inside one folder and reads it, at once or as a task. Both contains()
 * and load() go through find(), which refuses paths that lead out, resolves the parent folder, and
 * tries the exact name before the names with an extension. Listings spares that second try from
 * listing an unchanged folder again. A mutex guards it, as background loads share it with the
 * store.
 */
#include "platform/files/asset_store.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/disk.h"

namespace avg {

namespace fs = std::filesystem;

// Remembers what each folder holds until the folder changes.
class AssetStore::Listings {
public:
    // The names in `folder` that are `stem` and one extension, sorted.
    std::vector<std::string> with_extension(const fs::path& folder, const std::string& stem) {
        std::error_code ignored;
        // Read before the listing, so that a change which moves the folder's time meanwhile is
        // noticed by the next call.
        const auto changed = fs::last_write_time(folder, ignored);
        const std::scoped_lock lock(_mutex);
        Listing& listing = _by_folder[folder];
        if (listing.changed != changed)
            listing = {changed, list_folder(folder).value_or(std::vector<std::string>{})};

        const std::string prefix = stem + '.';
        std::vector<std::string> names;
        for (auto name = std::ranges::lower_bound(listing.names, prefix);
             name != listing.names.end() && name->starts_with(prefix); ++name) {
            // The last dot must end the stem: for "bg", "bg.png" has it at 2 and counts, while
            // "bg.old.png" has it at 6 and does not.
            if (name->rfind('.') == stem.size()) names.push_back(*name);
        }
        return names;
    }

private:
    struct Listing {
        std::optional<fs::file_time_type> changed;
        std::vector<std::string> names;
    };

    std::mutex _mutex;
    std::map<fs::path, Listing> _by_folder;
};

bool AssetStore::Request::is_done() const {
    // A deferred task reports neither ready nor timeout, and so counts as done.
    return _result.wait_for(std::chrono::seconds{0}) != std::future_status::timeout;
}

AssetStore::AssetStore(const fs::path& folder, std::launch background)
    : _background(background), _listings(std::make_shared<Listings>()) {
    std::error_code ignored;
    _folder = fs::canonical(folder, ignored);  // empty when there is no such folder
}

bool AssetStore::contains(std::string_view path) const {
    return find(path).has_value();
}

std::optional<Bytes> AssetStore::load(std::string_view path) const {
    const auto file = find(path);
    return file ? read_file(*file) : std::nullopt;
}

AssetStore::Request AssetStore::load_in_background(std::string_view path) const {
    // The task gets copies of the store and of the path, as the caller's own may be gone before it
    // runs.
    return Request{std::async(_background, &AssetStore::load, *this, std::string(path))};
}

std::optional<fs::path> AssetStore::find(std::string_view path) const {
    const fs::path relative = fs::path(path).lexically_normal();
    // An empty path has no filename, and is refused before begin() is dereferenced. Normalising
    // turns "a/../../b" into "../b", so a look at the first part is enough.
    if (_folder.empty() || path.find('\0') != std::string_view::npos || !relative.has_filename() ||
        relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    const auto folder = resolve(_folder / relative.parent_path());
    if (!folder) return std::nullopt;

    const auto regular_file = [&](const fs::path& name) {
        std::error_code ignored;
        const auto file = resolve(*folder / name);
        return file && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
    };
    if (auto file = regular_file(relative.filename())) return file;
    // The names come sorted, so "bg.jpg" is tried before "bg.png"; one that is a folder or leads
    // outside is passed over.
    for (const std::string& name : _listings->with_extension(*folder, relative.filename())) {
        if (auto file = regular_file(name)) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> AssetStore::resolve(const fs::path& path) const {
    std::error_code error;
    fs::path real = fs::canonical(path, error);
    // Compared part by part: with /data/game as the folder, /data/game2/x is refused, though its
    // text starts the same.
    if (error || std::ranges::mismatch(_folder, real).in1 != _folder.end()) return std::nullopt;
    return real;
}

}  // namespace avg
