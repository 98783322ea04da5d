#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/json_text.h"

namespace avg {

// A tree of objects, arrays and text leaves, read from JSON as json_text.h tells. Numbers and booleans are
// read as their text; an object keeps its members in order.
class Json {
public:
    enum class Kind { Null, Text, Array, Object };
    struct Member;

    Json() = default;
    explicit Json(std::string text);

    // Nothing when the text is not JSON or nests deeper than kMaxJsonDepth.
    static std::optional<Json> parse(std::string_view text);

    Kind kind() const { return _kind; }
    // Nothing unless this is a leaf.
    std::optional<std::string_view> text() const;
    // Empty unless this is an array.
    const std::vector<Json>& elements() const { return _elements; }
    // Empty unless this is an object.
    const std::vector<Member>& members() const { return _members; }
    // The member of that key, or a null value, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;

private:
    class Builder;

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
