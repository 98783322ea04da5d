/*
 * Asks the reader for the event that the caller expects and throws RefusedJson when the text does
 * not fit, so that callers need not test each step. The reader only moves forward, so the value of
 * a key has to be consumed before next_key() is called again.
 */
#include "platform/support/json_members.h"

namespace avg {

void JsonMembers::open_root() {
    if (_json.next() != Event::ObjectStart) throw RefusedJson();
}

void JsonMembers::close_root() {
    if (_json.next() != Event::End) throw RefusedJson();
}

bool JsonMembers::next_key() {
    const Event event = _json.next();
    if (event == Event::ObjectEnd) return false;
    if (event != Event::Key) throw RefusedJson();
    return true;
}

void JsonMembers::skip() {
    if (!_json.skip_value()) throw RefusedJson();
}

bool JsonMembers::opens_object() {
    const Event event = _json.next();
    if (event == Event::ObjectStart) return true;
    if (event != Event::String) throw RefusedJson();
    return false;
}

std::optional<std::string_view> JsonMembers::leaf(std::size_t max_bytes) {
    if (opens_object()) {
        skip_open_object();
        return std::nullopt;
    }
    return _json.text_within(max_bytes);
}

std::optional<std::string_view> JsonMembers::leaf_prefix(std::size_t max_bytes) {
    if (opens_object()) {
        skip_open_object();
        return std::nullopt;
    }
    return _json.text_prefix(max_bytes);
}

void JsonMembers::skip_open_object() {
    // The object has already raised the depth, so its own end is the one that brings it back to
    // `outer`. Opened at depth 2, it ends at depth 1, while objects inside it end at 2 or deeper.
    for (const int outer = _json.depth() - 1;;) {
        const Event event = _json.next();
        if (event == Event::Refused) throw RefusedJson();
        if (event == Event::ObjectEnd && _json.depth() == outer) return;
    }
}

}  // namespace avg
