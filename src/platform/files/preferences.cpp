/*
 * Keeps the game's text values in memory and writes them to one JSON file when they differ from
 * what it holds. The constructor loads the file; set_string() changes values and remembers in
 * `_stored` what the file has for them; save() only asks for a write, which end_frame() passes on
 * to flush(). Shares applies the same limits to reading and to writing, so that a file written
 * here is not refused for its size later. Values that were read may point into `_file`, which
 * therefore has to stay unchanged as long as they are in use.
 */
#include "platform/files/preferences.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/process/debug_log.h"
#include "platform/support/json_reader.h"
#include "platform/support/json_writer.h"
#include "platform/support/parse_number.h"

namespace avg {
namespace {

constexpr const char* kFileName = "preferences.json";

// Why the last move of a file failed.
std::error_code move_error() {
    // Falls back to EIO because an error code of zero would make a Written look like a success.
    // The callers clear errno before the move, so that an older error is not reported.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

Preferences::Preferences(PrivateStorage& storage, std::vector<OwnKey> own_keys)
    : _storage(storage), _own_keys(std::move(own_keys)) {
    FileContent file = _storage.read(kFileName, kMaxFileBytes);
    if (file.status == FileContent::Status::Missing) return;
    // Its content is unknown: it may well be whole, once the process is allowed to read it.
    if (file.status == FileContent::Status::Unreadable) {
        // From here on flush() returns at once, without an error, and the file is never replaced.
        _is_file_left_alone = true;
        write_log(
            fmt::format("Cannot open {}; it is left as it is, and the player goes on with the defaults "
                        "without saving them.",
                        kFileName));
        return;
    }
    // A file that is too large leaves `_file` empty, so read_values() fails and the file is set
    // aside like a damaged one.
    if (file) _file = std::move(file.bytes);
    if (auto values = read_values()) {
        _values = std::move(*values);
        return;
    }
    _file = {};
    errno = 0;
    _damaged_file_in_place = !set_damaged_file_aside();
    if (_damaged_file_in_place) {
        write_log(
            fmt::format("Cannot read {}, nor set it aside: {}. The game starts from its defaults, and "
                        "each save tries to set it aside again.",
                        kFileName, move_error().message()));
    }
}

std::optional<std::string> Preferences::get_string(std::string_view key) const {
    const auto text = find_string(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string_view> Preferences::find_string(std::string_view key) const {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return std::nullopt;
    // The view is good only until the key is set again; get_string() hands out a copy.
    return entry->second.text();
}

std::optional<int> Preferences::get_int(std::string_view key) const {
    return parse_number<int>(get_string(key).value_or(""));
}

void Preferences::set_string(std::string_view key, std::string value) {
    const auto entry = _values.find(key);
    // Only the first change since the last write records the old value. For a key the file lacks,
    // setting "1" and then "2" leaves nothing as its stored value. Moving the old value out is
    // fine, as the entry is overwritten below.
    if (!_stored.contains(key)) {
        _stored.emplace(key, entry == _values.end() ? std::nullopt : std::optional(std::move(entry->second)));
    }
    if (entry == _values.end()) {
        _values.emplace(key, Value(std::move(value)));
    } else {
        entry->second = Value(std::move(value));
    }
}

void Preferences::set_int(std::string_view key, int value) {
    set_string(key, std::to_string(value));
}

void Preferences::save() {
    // However many saves a frame asks for, end_frame() writes once.
    _save_requested = true;
}

void Preferences::end_frame() {
    // A failure is in the log, and the next save tries again.
    if (_save_requested) static_cast<void>(flush());
}

Written Preferences::flush() {
    // Cleared before the callback runs, so a save() made from there stays requested for the next
    // end_frame().
    _save_requested = false;
    if (_is_file_left_alone) return {};
    // Comes before the check for changes, so that values set by the callback are part of this
    // write.
    if (_before_write) _before_write();
    if (!has_changed()) return {};
    const Written written = write_file();
    if (written) {
        // Dropped only after a successful write; after a failure the differences remain, and the
        // next flush() tries them again.
        _stored.clear();
    } else if (!_last_write_failed) {
        write_log(fmt::format("Cannot write {}: {}. The next save will try again.", kFileName,
                              written.error.message()));
    }
    // Of several failures in a row only the first is logged; a successful write makes the next
    // failure count as a first one again.
    _last_write_failed = !written;
    return written;
}

bool Preferences::has_changed() const {
    return std::ranges::any_of(_stored, [&](const auto& stored) {
        const auto value = find_string(stored.first);
        // The texts are compared, so a value changed from "a" to "b" and back to "a" causes no
        // write.
        return stored.second ? value != stored.second->text() : value.has_value();
    });
}

Preferences::Value Preferences::Value::in_file(std::string_view piece) {
    Value value;
    value._in_file = piece;
    return value;
}

const Preferences::OwnKey* Preferences::own_key(std::string_view key) const {
    const auto found = std::ranges::find(_own_keys, key, &OwnKey::name);
    return found == _own_keys.end() ? nullptr : &*found;
}

// Has to precede add_value(), which charges the value to the share that this key selected. The
// player's own keys and the others have separate shares, so neither can use up the room of the
// other. Own keys are not counted in `_others`, but their number is taken off what the others may
// have.
bool Preferences::Shares::add_key(std::string_view key) {
    if (key.size() > kMaxKeyBytes) return false;
    _own = _preferences.own_key(key);
    if (!_own && ++_others > kMaxKeys - std::min(_preferences._own_keys.size(), kMaxKeys)) return false;
    // A comma and a blank before it, wherever it stands, and a colon after it.
    (_own ? _own_written : _others_written) += 2 + quoted_size(key) + 1;
    _is_too_large = share_room() == 0;
    return !_is_too_large;
}

std::size_t Preferences::Shares::share_room() const {
    const auto [written, bound] =
        _own ? std::pair(_own_written, kRoomForPlayer) : std::pair(_others_written, kRoomForOthers);
    // Gives 0 rather than wrapping around once the share is overdrawn: with a bound of 100 and 120
    // written, 100 - 100.
    return bound - std::min(written, bound);
}

std::size_t Preferences::Shares::room_for_value() const {
    return _own ? std::min(share_room(), _own->max_value_bytes + 2) : share_room();
}

bool Preferences::Shares::add_value(std::string_view value) {
    const std::size_t size = quoted_size(value);
    // Fails without setting `_is_too_large`, which lets write_file() tell a value that is too long
    // from a share that is full.
    if (_own && size > _own->max_value_bytes + 2) return false;
    _is_too_large = _is_too_large || size > share_room();
    (_own ? _own_written : _others_written) += size;
    return !_is_too_large;
}

std::optional<Preferences::Values> Preferences::read_values() const {
    // The file is one flat object whose values are strings; anything else makes the whole of it
    // unreadable, and no part is kept.
    JsonReader json(as_text(_file), /*max_depth=*/1);
    if (json.next() != JsonReader::Event::ObjectStart) return std::nullopt;
    Values values;
    Shares shares(*this);
    for (JsonReader::Event event; (event = json.next()) != JsonReader::Event::ObjectEnd;) {
        if (event != JsonReader::Event::Key) return std::nullopt;
        const auto key = json.text_within(kMaxKeyBytes);
        if (!key || !shares.add_key(*key)) return std::nullopt;
        const auto [entry, is_new] = values.try_emplace(std::string(*key));
        // A key that appears twice is refused, rather than letting one of its values win.
        if (!is_new || json.next() != JsonReader::Event::String) return std::nullopt;
        // Decoded no further than its share, which a value of bytes that are not UTF-8 may pass threefold.
        const auto text = json.text_within(shares.room_for_value());
        if (!text || !shares.add_value(*text)) return std::nullopt;
        // Text that stands in the file as it is gets a view into `_file`; text that had to be
        // decoded is copied.
        entry->second = json.is_text_in_place() ? Value::in_file(*text) : Value(std::string(*text));
    }
    if (json.next() != JsonReader::Event::End) return std::nullopt;
    return values;
}

Written Preferences::write_file() {
    // The damaged file has to be out of the way before replace() takes its name, or its content
    // would be lost. When it is already gone, there is nothing to move.
    if (_damaged_file_in_place && _storage.contains(kFileName)) {
        errno = 0;
        // The damaged file stays in the way, for the reason that the move gave.
        if (!set_damaged_file_aside()) return {move_error()};
    }
    // From now on the name belongs to a good file, which a later write must not set aside.
    _damaged_file_in_place = false;

    // The shares add up to the file's bound, and count the text as it is written.
    Shares shares(*this);
    // Stops at the first entry that does not fit, before anything is written, so the file in place
    // stays as it was.
    const bool is_readable = std::ranges::all_of(_values, [&](const auto& entry) {
        return shares.add_key(entry.first) && shares.add_value(entry.second.text());
    });
    if (!is_readable) {
        return {std::make_error_code(shares.is_too_large() ? std::errc::file_too_large
                                                           : std::errc::value_too_large)};
    }
    std::string text;
    JsonWriter json(text);
    json.open_object();
    for (const auto& [key, value] : _values) json.member(key, value.text());
    json.close_object();
    text += '\n';
    return _storage.replace(std::array{PrivateStorage::File{kFileName, as_bytes(text), kMaxFileBytes}});
}

bool Preferences::set_damaged_file_aside() {
    // On failure nothing is logged here, which leaves errno as it is for the callers to read
    // through move_error().
    const auto name = _storage.set_aside(kFileName);
    if (name) write_log(fmt::format("Cannot read {}; it is kept as {}.", kFileName, *name));
    return name.has_value();
}

}  // namespace avg
