#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>

#include "platform/support/json_reader.h"

namespace avg {

// The text is no JSON of objects and strings, or breaks a rule of its members.
struct RefusedJson : std::exception {};

// Walks the members of a JSON text's objects, for readers that know the keys they want. Whatever is no JSON
// throws RefusedJson where it stands.
class JsonMembers {
public:
    // Of a leaf or a key that is read as a number: more than any number within 64 bits takes, with its sign.
    static constexpr std::size_t kMaxNumberBytes = 32;

    explicit JsonMembers(std::string_view text) : _json(text) {}

    // The root opens; after the last member, nothing but white space follows it.
    void open_root();
    void close_root();

    // False at the end of the innermost open object.
    bool next_key();
    // The last key, or the empty text, which no reader knows, for one longer than that.
    std::string_view key(std::size_t max_bytes) { return _json.text_within(max_bytes).value_or(""); }

    // After a key: passes over its value.
    void skip();
    // After a key that ought to name an object: false, with its value read, when it names a string.
    bool opens_object();
    // After a key that ought to name a string: nothing for an object, which is passed over, or for a string
    // longer than that once decoded. It lasts until the next call.
    std::optional<std::string_view> leaf(std::size_t max_bytes);
    // The same, cut to that many bytes after a whole character.
    std::optional<std::string_view> leaf_prefix(std::size_t max_bytes);

private:
    using Event = JsonReader::Event;

    // After the value of a key has opened an object.
    void skip_open_object();

    JsonReader _json;
};

}  // namespace avg
