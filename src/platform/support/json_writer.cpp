#include "platform/support/json_writer.h"

#include <algorithm>
#include <array>

namespace avg {
namespace {

// The letter after the backslash, or 0 for a byte that stands as it is.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    escapes['\\'] = '\\';
    escapes['"'] = '"';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    return escapes;
}();

char escape_of(char byte) {
    return kEscapes[static_cast<unsigned char>(byte)];
}

}  // namespace

void append_quoted(std::string& line, std::string_view text) {
    line += '"';
    // Runs of plain bytes go in whole.
    for (auto run = text.begin(); run != text.end();) {
        const auto special = std::find_if(run, text.end(), [](char byte) { return escape_of(byte) != 0; });
        line.append(run, special);
        if (special == text.end()) break;
        line += {'\\', escape_of(*special)};
        run = special + 1;
    }
    line += '"';
}

void JsonWriter::open_object() {
    _line += '{';
    _is_first = true;
}

void JsonWriter::close_object() {
    _line += '}';
    _is_first = false;
}

void JsonWriter::key(std::string_view key) {
    if (!_is_first) _line += ", ";
    _is_first = false;
    append_quoted(_line, key);
    _line += ':';
}

void JsonWriter::string(std::string_view text) {
    append_quoted(_line, text);
}

// `start` follows the opening quote.
void JsonWriter::close_written(std::size_t start) {
    const std::string_view written = std::string_view(_line).substr(start);
    if (std::ranges::none_of(written, [](char byte) { return escape_of(byte) != 0; })) {
        _line += '"';
        return;
    }
    const std::string text(written);
    _line.resize(start - 1);
    append_quoted(_line, text);
}

}  // namespace avg
