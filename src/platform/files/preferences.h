#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/private_storage.h"

namespace avg {

// Integers and texts by key, kept in one file of the private storage.
class Preferences {
public:
    // Far more than a game stores: a million numbers take some 19 MB. A larger file is damaged, and none is
    // written.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    // A player stores a few keys. A file with more is damaged: a store that is read holds no more.
    static constexpr std::size_t kMaxKeys = 256;

    // A damaged file, one that is no JSON object of texts or has a key twice or more than kMaxKeys, is set
    // aside under another name, and the store starts empty. It starts empty too when
    // the file cannot be opened; that file is left where it is and never written over, so the values last
    // only as long as the process.
    explicit Preferences(PrivateStorage& storage);

    std::optional<std::string> get_string(std::string_view key) const;
    // The same without a copy; it lasts until the key is next set.
    std::optional<std::string_view> find_string(std::string_view key) const;
    // Nothing when the key is absent or its value is no integer.
    std::optional<int> get_int(std::string_view key) const;
    void set_string(std::string_view key, std::string value);
    void set_int(std::string_view key, int value);

    // Asks for the values to be on the disk by the end of the frame.
    void save();
    // Serves the frame's save() calls with one write.
    void end_frame();
    // Writes what has changed at once, and answers why that failed, if it did.
    [[nodiscard]] Written flush();
    // Runs before each write, and may set values: those that tell of something outside the store are then
    // brought up to date with it. It runs at every flush, so it is to be cheap.
    void before_write(std::function<void()> update) { _before_write = std::move(update); }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    static std::optional<Values> read_values(const FileContent& file);
    Written write_file();
    bool has_changed() const;
    bool set_damaged_file_aside();

    PrivateStorage& _storage;
    std::function<void()> _before_write;
    Values _values;
    // What the disk holds of the keys that have been set since, or nothing for a key that it lacks.
    std::map<std::string, std::optional<std::string>, std::less<>> _stored;
    bool _save_requested = false;
    bool _damaged_file_in_place = false;
    bool _is_file_left_alone = false;
    bool _last_write_failed = false;
};

}  // namespace avg
