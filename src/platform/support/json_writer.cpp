#include "platform/support/json_writer.h"

#include <array>
#include <cstdint>
#include <cstring>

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

// Where the first byte that is escaped stands, or the text's size. A word at a time, as the texts that matter
// are megabytes long and have few escapes or none.
std::size_t find_escaped(std::string_view text, std::size_t from = 0) {
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHighs = 0x8080808080808080U;
    const auto has_zero = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; };
    std::size_t at = from;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        // A byte below \r + 1, a double quote or a backslash may be one.
        const bool is_candidate = ((word - kOnes * ('\r' + 1)) & ~word & kHighs) != 0 ||
                                  has_zero(word ^ (kOnes * '"')) || has_zero(word ^ (kOnes * '\\'));
        if (!is_candidate) continue;
        for (std::size_t byte = at; byte < at + 8; ++byte) {
            if (escape_of(text[byte]) != 0) return byte;
        }
    }
    for (; at < text.size(); ++at) {
        if (escape_of(text[at]) != 0) return at;
    }
    return text.size();
}

}  // namespace

void append_quoted(std::string& line, std::string_view text) {
    line += '"';
    // Runs of plain bytes go in whole.
    for (std::size_t run = 0; run < text.size();) {
        const std::size_t special = find_escaped(text, run);
        line.append(text.substr(run, special - run));
        if (special == text.size()) break;
        line += {'\\', escape_of(text[special])};
        run = special + 1;
    }
    line += '"';
}

std::size_t quoted_size(std::string_view text) {
    std::size_t size = text.size() + 2;
    for (std::size_t at = find_escaped(text); at < text.size(); at = find_escaped(text, at + 1)) ++size;
    return size;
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
    if (find_escaped(written) == written.size()) {
        _line += '"';
        return;
    }
    const std::string text(written);
    _line.resize(start - 1);
    append_quoted(_line, text);
}

}  // namespace avg
