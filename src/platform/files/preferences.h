#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/private_storage.h"

namespace avg {

// Integers and texts by key, kept in one file of the private storage.
class Preferences {
public:
    // A key that the program itself stores, with the most that it writes of its value.
    struct OwnKey {
        std::string name;
        std::size_t max_value_bytes = 0;
    };

    // Far more than a game stores: a million numbers take some 19 MB. A larger file is damaged, and none is
    // written.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    // A player stores a few keys. A file with more is damaged: a store that is read holds no more.
    static constexpr std::size_t kMaxKeys = 256;
    // Of a key, which the player names in a few words.
    static constexpr std::size_t kMaxKeyBytes = 1024;
    // The file is shared out between the keys that the player stores, its own, and any others, each share
    // bounded as it would be written, values escaped and invalid UTF-8 as U+FFFD. Each own value is bounded
    // by what the player writes of it at the most, and together they fit into their room; the others cannot
    // take it. So a file that is read can take whatever the player writes, and still be read again.
    static constexpr std::size_t kRoomForPlayer = std::size_t{24} << 20;
    // The share of the other programs' keys.
    static constexpr std::size_t kRoomForOthers = kMaxFileBytes - kRoomForPlayer;

    // A damaged file, one that is no JSON object of texts or has a key twice, a longer one than kMaxKeyBytes,
    // more keys than kMaxKeys less the room of the own keys, an own value longer than its bound, or more than
    // its shares once written, is set aside under another name, and the store starts empty; when it cannot
    // be set aside, that is said at once. It starts empty too when the file cannot be opened; that file is
    // left where it is and never written over, so the values last only as long as the process.
    explicit Preferences(PrivateStorage& storage, std::vector<OwnKey> own_keys = {});
    // Its values may be pieces of the file that it read.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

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
    // Writes what has changed at once, and answers why that failed, if it did. What the store would set aside
    // when reading it is not written: a key too long, an own value past its bound, or more values than the
    // shares hold.
    [[nodiscard]] Written flush();
    // Runs before each write, and may set values: those that tell of something outside the store are then
    // brought up to date with it. It runs at every flush, so it is to be cheap.
    void before_write(std::function<void()> update) { _before_write = std::move(update); }

private:
    // As the file holds it, or as it was set or had to be decoded. The file's text is kept, so that a store
    // that is read takes little more than its file.
    class Value {
    public:
        Value() = default;
        explicit Value(std::string text) : _owned(std::move(text)) {}
        static Value in_file(std::string_view piece);

        std::string_view text() const { return _owned ? std::string_view(*_owned) : _in_file; }

    private:
        std::string_view _in_file;
        std::optional<std::string> _owned;
    };
    using Values = std::map<std::string, Value, std::less<>>;

    // The file as it would be written, key by key, against the bounds of its shares.
    class Shares {
    public:
        explicit Shares(const Preferences& preferences) : _preferences(preferences) {}

        // Answers whether a key of that name, with a value yet to come, still fits.
        bool add_key(std::string_view key);
        // What the value of the last key may take once written.
        std::size_t room_for_value() const;
        // Answers whether the value of the last key fits.
        bool add_value(std::string_view value);
        // Whether what failed to fit was the bytes of a share rather than a key or an own value.
        bool is_too_large() const { return _is_too_large; }

    private:
        std::size_t share_room() const;

        const Preferences& _preferences;
        const OwnKey* _own = nullptr;  // the last key, when it is one of the program's
        bool _is_too_large = false;
        std::size_t _others = 0;
        std::size_t _own_written = 0;
        // The braces and the line feed, less the comma and blank that no member has before the first.
        std::size_t _others_written = 1;
    };

    const OwnKey* own_key(std::string_view key) const;
    std::optional<Values> read_values() const;
    Written write_file();
    bool has_changed() const;
    bool set_damaged_file_aside();

    PrivateStorage& _storage;
    std::vector<OwnKey> _own_keys;
    std::function<void()> _before_write;
    Bytes _file;  // as it was read
    Values _values;
    // What the disk holds of the keys that have been set since, or nothing for a key that it lacks.
    std::map<std::string, std::optional<Value>, std::less<>> _stored;
    bool _save_requested = false;
    bool _damaged_file_in_place = false;
    bool _is_file_left_alone = false;
    bool _last_write_failed = false;
};

}  // namespace avg
