/*
 * Finds backslash codes in a text and swaps each for what a callback returns. replace() handles a
 * single code in one pass from left to right, with ArgumentScanner measuring the bracketed
 * argument; to_marks() and replace_text() chain such passes, each working on the result of the one
 * before.
 */
#include "presentation/text/text_codes.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/support/unicode.h"

namespace avg::TextCodes {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Returns the length with both brackets, or 0 if no argument of at least one byte is closed there.
std::size_t ArgumentScanner::length_at(std::size_t start) {
    if (start + 2 >= _text.size() || _text[start] != '[' || _text[start + 1] == '\n') return 0;
    if (_kind == TextCode::Argument::Number) {
        _end = _text.find_first_not_of("0123456789", start + 1);
    } else if (_end < start + 2) {
        // The end found earlier is reused while it still lies ahead, so many codes before one
        // distant bracket do not each scan the text again. This relies on start never going
        // backwards.
        _end = _text.find_first_of("]\n", start + 2);
    }
    return _end != kNowhere && _end > start + 1 && _text[_end] == ']' ? _end + 1 - start : 0;
}

std::string replace(std::string_view text, const TextCode& code,
                    const std::function<std::string(std::string_view)>& replacement, std::size_t limit) {
    ArgumentScanner scanner(text, code.argument);
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = text.find('\\'); at != kNowhere && result.size() < limit;
         at = text.find('\\', std::max(at + 1, done))) {
        if (at + 1 == text.size() || to_upper(text[at + 1]) != code.letter) continue;
        const bool has_argument = code.argument != TextCode::Argument::None;
        const std::size_t length = has_argument ? scanner.length_at(at + 2) : 0;
        if (has_argument && length == 0) continue;

        result += text.substr(done, at - done);
        // For a numeric code at position 0 followed by [12], length is 4, the argument is the 2
        // bytes from position 3, and copying resumes at 6.
        result += replacement(has_argument ? text.substr(at + 3, length - 2) : "");
        done = at + 2 + length;
    }
    result += text.substr(done);
    result.resize(cut_to_bytes(result, limit).size());
    return result;
}

std::string_view field_text(std::string_view text) {
    constexpr std::size_t kMaxFieldBytes = 32 << 10;
    return cut_to_bytes(text, kMaxFieldBytes);
}

std::string to_marks(std::string text, std::span<const TextCode> codes) {
    for (const TextCode& code : codes) {
        text = replace(text, code, [&](std::string_view argument) {
            if (code.mark == 0) return std::string();
            return argument.empty() ? std::string(1, code.mark) : fmt::format("{}[{}]", code.mark, argument);
        });
    }
    return text;
}

std::string replace_text(std::string text) {
    for (const TextCode& code : kAll) {
        text = replace(text, code, [](std::string_view) { return std::string(); });
    }
    return text;
}

}  // namespace avg::TextCodes
