/*
 * Writes a tree of JSON as one line of text by walking it depth first and appending to a single
 * string. Arrays and objects call the same function again for what they hold, so the depth of the
 * tree is the depth of the calls.
 */
#include "support/json_line.h"

#include <string_view>
#include <utility>

#include "platform/support/json_writer.h"

namespace avg {
namespace {

void append_line(std::string& line, const Json& json) {
    // Empty until the first element has taken it, then ", ", so no comma leads or trails and an
    // empty array is `[]`.
    std::string_view separator;
    switch (json.kind()) {
        case Json::Kind::Null: line += "null"; break;
        case Json::Kind::Text: append_quoted(line, *json.text()); break;
        case Json::Kind::Array:
            line += '[';
            for (const Json& element : json.elements()) {
                line += std::exchange(separator, ", ");
                append_line(line, element);
            }
            line += ']';
            break;
        case Json::Kind::Object:
            line += '{';
            for (const auto& [key, value] : json.members()) {
                line += std::exchange(separator, ", ");
                append_quoted(line, key);
                line += ':';
                append_line(line, value);
            }
            line += '}';
            break;
    }
}

}  // namespace

std::string to_line(const Json& json) {
    std::string line;
    append_line(line, json);
    return line;
}

}  // namespace avg
