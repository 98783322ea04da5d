#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/support/json_text.h"

namespace avg {

// Reads JSON that holds only objects and strings, as json_text.h tells, event by event, from a text that
// outlives it. An array, a number, true, false or null is refused where it stands, as is an object nested
// deeper than the bound, and what is not JSON.
class JsonReader {
public:
    enum class Event { ObjectStart, ObjectEnd, Key, String, End, Refused };

    explicit JsonReader(std::string_view text, int max_depth = kMaxJsonDepth);

    // End follows the root once nothing but white space is left. After Refused, every event is Refused.
    Event next();
    // After a key: passes over its value and all that it holds without decoding it. False when refused.
    bool skip_value();

    // The key or string of the last event, decoded. It lasts until the next event, or the next of these
    // calls.
    std::string_view text() { return decoded(std::string_view::npos).text; }
    // At most that many bytes of it, ending after a whole character.
    std::string_view text_prefix(std::size_t max_bytes) { return decoded(max_bytes).text; }
    // Nothing when it is longer than that.
    std::optional<std::string_view> text_within(std::size_t max_bytes);
    // Whether text() is a piece of the text being read, which then outlives the reader.
    bool is_text_in_place() {
        decoded(std::string_view::npos);
        return !_needs_decoding;
    }

    // Of objects that are open.
    int depth() const { return _depth; }

private:
    enum class State { Value, FirstMember, NextMember, AfterRoot, Done, Refused };
    struct Decoded {
        std::string_view text;
        bool is_whole;
    };

    Event refuse();
    Event value();
    Event member(bool is_first);
    Event close();
    bool scan_string();
    bool scan_escape();
    void skip_white_space();
    std::size_t find_from(char byte, std::size_t& cached);
    Decoded decoded(std::size_t max_bytes);

    std::string_view _text;
    std::size_t _at = 0;
    int _depth = 0;
    int _max_depth;
    State _state = State::Value;
    // The next of each at or after _at, or the text's size when there is none.
    std::size_t _next_quote = 0;
    std::size_t _next_backslash = 0;

    std::string_view _raw;  // the last key or string as written, without its quotes
    bool _needs_decoding = false;
    bool _is_valid_utf8 = true;
    bool _validity_unknown = false;
    std::string _scratch;
    bool _decoded_whole = false;  // the scratch holds all of _raw
};

}  // namespace avg
