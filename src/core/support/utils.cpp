/*
 * Text helpers for paths, colours, numbers and lists, which keep no state between calls.
 * ParseColor builds on Split and ParseInt, and ParseInt turns to the more lenient parse_any_int
 * when the text is not a short run of plain digits. The parts that Split returns are views, so the
 * text given to it must outlive them.
 */
#include "core/support/utils.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/support/parse_number.h"
#include "platform/support/unicode.h"

namespace avg::Utils {
namespace {

// With blanks around it, a "+" or many digits.
std::optional<int> parse_any_int(std::string_view text) {
    const auto is_blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus, since dropping it would leave a plain -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parse_number<int>(text);
}

}  // namespace

std::string RegularFilename(std::string_view filename) {
    std::string regular;
    regular.reserve(filename.size());
    char previous = 0;
    for (const char c : to_lower(filename)) {
        // A run of backslashes becomes one slash, while forward slashes are all copied: "A\\B"
        // gives "a/b" and "a//b" stays.
        if (c != '\\') {
            regular += c;
        } else if (previous != '\\') {
            regular += '/';
        }
        previous = c;
    }
    return regular;
}

std::string RemoveSlash(std::string_view str) {
    std::string bare = to_lower(str);
    std::erase_if(bare, [](char c) { return c == '\\' || c == '/'; });
    return bare;
}

std::optional<Color> ParseColor(std::string_view colorStr) {
    if (colorStr.empty()) return kTransparent;
    const auto parts = Split(colorStr, ',');
    // A wrong number of parts gives black, whereas a bad channel gives nothing: "1,2" is black,
    // "256,0,0" is no colour.
    if (parts.size() != 3 && parts.size() != 4) return kBlack;

    // Three parts leave the alpha at 255.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value || !std::in_range<std::uint8_t>(*value)) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(*value);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<int> ParseInt(std::string_view text) {
    // Saves hold millions of plain numbers.
    constexpr std::size_t kMaxDigits = 10;
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Ten digits hold every int and cannot overflow the 64-bit sum below.
    if (digits.empty() || digits.size() > kMaxDigits) return parse_any_int(text);
    std::int64_t value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return parse_any_int(text);
        value = value * 10 + (digit - '0');
    }
    value = negative ? -value : value;
    // Checked after the sign is applied, so -2147483648 passes and 2147483648 does not.
    if (!std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is always a part, even when empty: "a,,b," gives "a", "", "b" and "".
    parts.push_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Replaced text is not searched again. `from` must not be empty, as it would match at 0
    // without end.
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace avg::Utils
