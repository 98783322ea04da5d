/*
 * Pulls events one at a time out of a JSON text made of objects and strings; arrays, numbers and
 * bare words are refused. next() acts on a state that says what may follow, and a refusal is
 * final. Scanning a string only checks its escapes and marks its raw range, while decoding waits
 * until the text is asked for, so a value passed over is never copied. The text handed out lies
 * either in the input or in a scratch buffer that a later decoding overwrites.
 */
#include "platform/support/json_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <utf8.h>

#include "platform/support/unicode.h"

namespace avg {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_white_space(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

// A word at a time: the loop is what the compiler turns into vector code.
bool has_high_byte(std::string_view text) {
    std::uint64_t bits = 0;
    std::size_t at = 0;
    for (; at + sizeof bits <= text.size(); at += sizeof bits) {
        std::uint64_t word = 0;
        // Copied, as the text need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data() + at, sizeof word);
        bits |= word;
    }
    // The last bytes, fewer than eight, all fall into the lowest byte of `bits`, which the mask
    // covers too.
    for (; at < text.size(); ++at) bits |= static_cast<unsigned char>(text[at]);
    return (bits & 0x8080808080808080U) != 0;
}

// Nothing when fewer than four characters are left or one of them is no hex digit. Each digit
// shifts in four bits, so "00e9" gives 0xE9.
std::optional<char32_t> hex_number(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t number = 0;
    for (const char digit : text.substr(at, 4)) {
        number <<= 4;
        if (digit >= '0' && digit <= '9') {
            number |= static_cast<char32_t>(digit - '0');
        } else if (digit >= 'a' && digit <= 'f') {
            number |= static_cast<char32_t>(digit - 'a' + 10);
        } else if (digit >= 'A' && digit <= 'F') {
            number |= static_cast<char32_t>(digit - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return number;
}

bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character of the escape at `at`, which has been checked, and the place after it.
char32_t escaped_character(std::string_view raw, std::size_t& at) {
    const char letter = raw[at + 1];
    at += 2;
    switch (letter) {
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'u': break;
        default: return static_cast<char32_t>(letter);
    }
    const char32_t unit = *hex_number(raw, at);
    at += 4;
    if (!is_high_surrogate(unit)) return unit;
    // `at` stands on the backslash of the second escape, so its digits begin two further on.
    const char32_t low = *hex_number(raw, at + 2);
    at += 6;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which is
    // 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

// The places of the next quote and backslash start as npos, which means not searched for yet. A
// search that finds none stores the size of the text instead.
JsonReader::JsonReader(std::string_view text, int max_depth)
    : _text(text),
      _at(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0),
      _max_depth(max_depth),
      _next_quote(std::string_view::npos),
      _next_backslash(std::string_view::npos) {}

JsonReader::Event JsonReader::next() {
    switch (_state) {
        case State::Value: return value();
        case State::FirstMember: return member(true);
        case State::NextMember: return member(false);
        case State::AfterRoot:
            skip_white_space();
            if (_at != _text.size()) return refuse();
            _state = State::Done;
            return Event::End;
        case State::Done: return Event::End;
        case State::Refused: break;
    }
    return Event::Refused;
}

bool JsonReader::skip_value() {
    // When ObjectEnd arrives, close() has already lowered the depth, so an equal depth means that
    // the object opened here has ended and not one inside it.
    const int outer = _depth;
    Event event = next();
    if (event == Event::String) return true;
    if (event != Event::ObjectStart) return false;
    while ((event = next()) != Event::Refused) {
        if (event == Event::ObjectEnd && _depth == outer) return true;
    }
    return false;
}

std::optional<std::string_view> JsonReader::text_within(std::size_t max_bytes) {
    const Decoded text = decoded(max_bytes);
    return text.is_whole ? std::optional(text.text) : std::nullopt;
}

JsonReader::Event JsonReader::refuse() {
    _state = State::Refused;
    return Event::Refused;
}

JsonReader::Event JsonReader::value() {
    skip_white_space();
    if (_at == _text.size()) return refuse();
    if (_text[_at] == '{') {
        ++_at;
        // The root object counts as depth 1, so a limit of 2 allows one level of objects inside
        // it.
        if (++_depth > _max_depth) return refuse();
        _state = State::FirstMember;
        return Event::ObjectStart;
    }
    if (_text[_at] != '"') return refuse();
    ++_at;
    if (!scan_string()) return refuse();
    // A string at depth 0 is the root itself, and only white space may follow it.
    _state = _depth == 0 ? State::AfterRoot : State::NextMember;
    return Event::String;
}

JsonReader::Event JsonReader::member(bool is_first) {
    skip_white_space();
    if (_at == _text.size()) return refuse();
    if (_text[_at] == '}') {
        ++_at;
        return close();
    }
    if (!is_first) {
        if (_text[_at] != ',') return refuse();
        ++_at;
        skip_white_space();
    }
    // After a comma only a key will do, so {"a":"b",} is refused here, as is a comma before the
    // first member.
    if (_at == _text.size() || _text[_at] != '"') return refuse();
    ++_at;
    if (!scan_string()) return refuse();
    skip_white_space();
    if (_at == _text.size() || _text[_at] != ':') return refuse();
    ++_at;
    _state = State::Value;
    return Event::Key;
}

JsonReader::Event JsonReader::close() {
    --_depth;
    _state = _depth == 0 ? State::AfterRoot : State::NextMember;
    return Event::ObjectEnd;
}

// From after the opening quote to after the closing one. Only quotes and backslashes are looked at one by
// one.
bool JsonReader::scan_string() {
    const std::size_t start = _at;
    bool has_escape = false;
    bool has_high = false;
    for (;;) {
        // The nearer of the two ends a run. In a\"b" the backslash at 1 comes first and
        // scan_escape() moves on to 3; the quote remembered at 2 now lies behind, so a new search
        // finds the closing one at 4.
        const std::size_t quote = find_from('"', _next_quote);
        const std::size_t backslash = find_from('\\', _next_backslash);
        const std::size_t stop = std::min(quote, backslash);
        // Neither a quote nor a backslash is left, so the string has no end.
        if (stop == _text.size()) return false;
        // Only the runs between escapes need the test, as an escape that passes scan_escape() is
        // plain ASCII. Raw control characters are let through as they stand.
        has_high = has_high || has_high_byte(_text.substr(_at, stop - _at));
        _at = stop;
        if (stop == quote) break;
        if (!scan_escape()) return false;
        has_escape = true;
    }
    _raw = _text.substr(start, _at - start);
    ++_at;
    _needs_decoding = has_escape;
    _is_valid_utf8 = true;
    // Checked only for a text that is read, and only when it is not plain ASCII.
    _validity_unknown = has_high;
    // The scratch buffer may still hold an earlier string, which decoded() must not hand out for
    // this one.
    _decoded_whole = false;
    return true;
}

// Steps over one escape. escaped_character() later decodes it without testing again, so what is
// accepted here has to match what that function can read.
bool JsonReader::scan_escape() {
    if (_at + 1 >= _text.size()) return false;
    switch (_text[_at + 1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't': _at += 2; return true;
        case 'u': break;
        default: return false;
    }
    const auto unit = hex_number(_text, _at + 2);
    // A low surrogate with no high one before it stands for no character.
    if (!unit || is_low_surrogate(*unit)) return false;
    _at += 6;
    if (!is_high_surrogate(*unit)) return true;
    // A high surrogate stands only before a low one.
    if (_text.substr(_at, 2) != "\\u") return false;
    const auto low = hex_number(_text, _at + 2);
    if (!low || !is_low_surrogate(*low)) return false;
    _at += 6;
    return true;
}

void JsonReader::skip_white_space() {
    while (_at < _text.size() && is_white_space(_text[_at])) ++_at;
}

std::size_t JsonReader::find_from(char byte, std::size_t& cached) {
    // A remembered place not yet passed is still the nearest one. Thus a text without backslashes
    // is searched for them once to its end, and not again for each string.
    if (cached == std::string_view::npos || cached < _at) {
        const void* const found = std::memchr(_text.data() + _at, byte, _text.size() - _at);
        cached =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - _text.data()) : _text.size();
    }
    return cached;
}

// Gives the last string scanned, decoded, or a prefix that fits into `max_bytes` and is marked as
// not whole.
JsonReader::Decoded JsonReader::decoded(std::size_t max_bytes) {
    if (_validity_unknown) {
        // Checked once for each string. A failure sends the text through the loop below even when
        // it has no escapes.
        _validity_unknown = false;
        _is_valid_utf8 = utf8::is_valid(_raw.begin(), _raw.end());
        _needs_decoding = _needs_decoding || !_is_valid_utf8;
    }
    if (!_needs_decoding) {
        // Without escapes or bad bytes the raw range is the text already, and nothing is copied.
        if (_raw.size() <= max_bytes) return {_raw, true};
        return {cut_to_bytes(_raw, max_bytes), false};
    }
    // A finished decoding serves again for the same string if it fits this limit. A cut one does
    // not, as it depends on the limit it was made for.
    if (_decoded_whole && _scratch.size() <= max_bytes) return {_scratch, true};

    _scratch.clear();
    _decoded_whole = false;
    const auto append = [&](char32_t character) {
        char bytes[4];
        const char* const end = utf8::append(static_cast<std::uint32_t>(character), bytes);
        const auto length = static_cast<std::size_t>(end - bytes);
        // Tested before anything is added, so a character is kept whole or left out: one of two
        // bytes does not go in when 2 of 3 are used.
        if (_scratch.size() + length > max_bytes) return false;
        _scratch.append(bytes, length);
        return true;
    };
    for (std::size_t at = 0; at < _raw.size();) {
        const auto byte = static_cast<unsigned char>(_raw[at]);
        if (byte == '\\') {
            if (!append(escaped_character(_raw, at))) return {_scratch, false};
        } else if (byte < 0x80 || _is_valid_utf8) {
            // A run of bytes that stand as they are.
            const std::string_view rest = _raw.substr(at);
            // In valid text a run goes on to the next backslash. Otherwise it also stops at the
            // first byte of 0x80 or above, which is left to next_character().
            const std::size_t length =
                _is_valid_utf8
                    ? std::min(rest.find('\\'), rest.size())
                    : static_cast<std::size_t>(
                          std::ranges::find_if(
                              rest,
                              [](char c) { return c == '\\' || static_cast<unsigned char>(c) >= 0x80; }) -
                          rest.begin());
            const std::string_view run = rest.substr(0, length);
            if (_scratch.size() + run.size() > max_bytes) {
                // The scratch buffer never grows beyond `max_bytes`, so this subtraction cannot
                // wrap around.
                _scratch += cut_to_bytes(run, max_bytes - _scratch.size());
                return {_scratch, false};
            }
            _scratch += run;
            at += run.size();
        } else if (!append(next_character(_raw, at))) {
            return {_scratch, false};
        }
    }
    // Set only once the loop has reached the end, so that a cut text is never reused as a whole
    // one.
    _decoded_whole = true;
    return {_scratch, true};
}

}  // namespace avg
