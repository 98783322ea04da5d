#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avg {

// A tree of objects, arrays and text leaves. Numbers and booleans are read as their text; an object keeps
// its members in order.
class Json {
public:
    enum class Kind { Null, Text, Array, Object };
    struct Member;

    // Deep enough for a thousand levels and their wrapping, shallow enough for the stack.
    static constexpr int kMaxDepth = 1100;

    Json() = default;
    explicit Json(std::string text);
    static Json object();

    // Nothing when the text is not JSON or nests deeper than kMaxDepth. A byte-order mark and raw control
    // characters inside strings are accepted, and invalid UTF-8 reads as U+FFFD.
    static std::optional<Json> parse(std::string_view text);

    // `{"a":"1", "b":{}}`: no white space but one blank after each comma. Only the backslash, the double
    // quote and \b \t \n \f \r are escaped.
    std::string to_line() const;

    Kind kind() const { return _kind; }
    // Nothing unless this is a leaf.
    std::optional<std::string_view> text() const;
    // Empty unless this is an array.
    const std::vector<Json>& elements() const { return _elements; }
    // Empty unless this is an object.
    const std::vector<Member>& members() const { return _members; }
    // The member of that key, or a null value, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;

    // Appends a member to an object.
    Json& add(std::string key, Json value);
    Json& add(std::string key, std::string text);

private:
    class Builder;

    void append_to(std::string& line) const;

    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<Json> _elements;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace avg
