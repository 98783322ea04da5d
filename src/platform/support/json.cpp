/*
 * Turns JSON text into a Json tree: the text passes through to_valid_utf8, has the raw control
 * characters in its strings escaped, and is then fed to nlohmann's event parser, which drives a
 * Builder. The Builder keeps a stack of pointers to the open containers and writes each value into
 * the slot that the innermost one offers. A refusal at either later step comes out of parse() as
 * nothing, and a half-built tree goes with its Builder.
 */
#include "platform/support/json.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/support/unicode.h"

namespace avg {
namespace {

// The text with the raw control characters of its strings escaped, as the parser wants them. Nothing when
// there is a NUL outside the strings, which the parser would take for the end.
std::optional<std::string> to_strict_json(std::string_view text) {
    std::string strict;
    strict.reserve(text.size());
    bool in_string = false;
    bool escaped = false;
    for (const char byte : text) {
        if (!in_string && byte == '\0') return std::nullopt;
        if (in_string && !escaped && static_cast<unsigned char>(byte) < ' ') {
            strict += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            strict += byte;
        }
        if (byte == '"' && !escaped) in_string = !in_string;
        // An escaped backslash escapes nothing itself: after two backslashes the flag is false
        // again, so a quote that follows ends the string.
        escaped = byte == '\\' && !escaped;
    }
    return strict;
}

}  // namespace

// Grows the tree from the parser's events. Answering false ends the parse.
class Json::Builder final : public nlohmann::json::json_sax_t {
public:
    Json take_root() { return std::move(_root); }

    bool null() override { return leaf(Json{}); }
    bool boolean(bool value) override { return leaf(Json{value ? "true" : "false"}); }
    bool number_integer(number_integer_t value) override { return leaf(Json{std::to_string(value)}); }
    bool number_unsigned(number_unsigned_t value) override { return leaf(Json{std::to_string(value)}); }
    // Keeps the number as it was spelled, so 1.50 stays "1.50" and loses nothing to rounding.
    bool number_float(number_float_t, const string_t& text) override { return leaf(Json{text}); }
    bool string(string_t& text) override { return leaf(Json{std::move(text)}); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Kind::Object); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Kind::Array); }
    bool end_array() override { return close(); }
    bool key(string_t& key) override {
        // The null value pushed here is the slot that next_value() hands out next. A repeated key
        // adds a second member.
        _open.back()->_members.push_back({std::move(key), Json{}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    // Where the next value belongs.
    Json& next_value() {
        if (_open.empty()) return _root;
        Json& parent = *_open.back();
        return parent._kind == Kind::Array ? parent._elements.emplace_back() : parent._members.back().value;
    }

    bool leaf(Json value) {
        next_value() = std::move(value);
        return true;
    }

    bool open(Kind kind) {
        Json& value = next_value();
        value._kind = kind;
        _open.push_back(&value);
        // Counts the container just opened, so exactly kMaxJsonDepth of them may be open at once.
        return std::ssize(_open) <= kMaxJsonDepth;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;  // only the innermost grows, so none of them moves
};

Json::Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}

std::optional<Json> Json::parse(std::string_view text) {
    const auto strict = to_strict_json(to_valid_utf8(text));
    Builder builder;
    if (!strict || !nlohmann::json::sax_parse(*strict, &builder)) return std::nullopt;
    return builder.take_root();
}

std::optional<std::string_view> Json::text() const {
    if (_kind != Kind::Text) return std::nullopt;
    return _text;
}

const Json& Json::operator[](std::string_view key) const {
    // Has no members itself, so a further lookup on it ends here again.
    static const Json null;
    // Of members with the same key, the first is found.
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member == _members.end() ? null : member->value;
}

}  // namespace avg
