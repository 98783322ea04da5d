/*
 * Decodes UTF-8 one character at a time and builds repaired or lower-cased copies from the result.
 * next_character alone decides how faults are read, so to_valid_utf8 and to_lower put U+FFFD in
 * the same places. cut_to_bytes decodes nothing and looks only for trail bytes, which is why it
 * needs valid text.
 */
#include "platform/support/unicode.h"

#include <clocale>
#include <cwctype>
#include <iterator>

#include <utf8.h>

namespace avg {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// ASCII needs no locale. Other characters share one that is made on first use and kept; if it
// cannot be made, they stay as they are.
char32_t lower_character(char32_t character) {
    if (character < 0x80) return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towlower_l(character, unicode) : character;
}

}  // namespace

std::string to_valid_utf8(std::string_view bytes) {
    if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
    std::string text;
    for (std::size_t offset = 0; offset < bytes.size();) utf8::append(next_character(bytes, offset), text);
    return text;
}

char32_t next_character(std::string_view text, std::size_t& offset) {
    const char* const first = text.data() + offset;
    const char* const end = text.data() + text.size();
    const char* next = first;
    std::uint32_t character = 0;
    const auto status = utf8::internal::validate_next(next, end, character);
    if (status == utf8::internal::UTF8_OK) {
        offset += static_cast<std::size_t>(next - first);
        return character;
    }
    // A sequence that is cut short counts as one fault, however much of it is there.
    ++offset;
    // E6 88 at the end of the text is passed over whole and gives one U+FFFD. Other faults move on
    // by one byte, so ED A0 80, a surrogate, gives three.
    if (status == utf8::internal::NOT_ENOUGH_ROOM || status == utf8::internal::INCOMPLETE_SEQUENCE) {
        while (offset < text.size() && utf8::internal::is_trail(text[offset])) ++offset;
    }
    return kReplacement;
}

std::string_view cut_to_bytes(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    // For two characters of three bytes and a bound of 4, byte 4 is a trail byte, so the end steps
    // back to 3.
    std::size_t end = max_bytes;
    while (end > 0 && utf8::internal::is_trail(text[end])) --end;
    return text.substr(0, end);
}

std::string to_lower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        utf8::append(lower_character(next_character(text, offset)), lower);
    }
    return lower;
}

}  // namespace avg
