#include "interpreter/save/item_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace avg {
namespace {

// Items are short, and a loop finds their end sooner than a call does.
std::size_t find_bar(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '|') return at;
    }
    return std::string_view::npos;
}

// A word at a time: a list of a million items is counted in a few milliseconds.
std::size_t count_bars(std::string_view text) {
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FU;
    constexpr std::uint64_t kBars = 0x7C7C7C7C7C7C7C7CU;
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        word ^= kBars;
        // A 1 in each byte that is now zero, added up in the top byte.
        const std::uint64_t zeros = ~(((word & kLow) + kLow) | word | kLow) >> 7;
        count += static_cast<std::size_t>((zeros * 0x0101010101010101U) >> 56);
    }
    return count + static_cast<std::size_t>(
                       std::count(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), '|'));
}

}  // namespace

ItemReader::ItemReader(std::string_view list) {
    const std::size_t last_bar = list.rfind('|');
    const std::string_view tail = last_bar == std::string_view::npos ? list : list.substr(last_bar + 1);
    _is_escaped = tail == "%";
    if (tail.empty() || _is_escaped) {
        _has_items = last_bar != std::string_view::npos;
        _rest = _has_items ? list.substr(0, last_bar) : std::string_view{};
    } else {
        _has_items = true;
        _rest = list;
    }
}

std::optional<std::string_view> ItemReader::next() {
    if (!_has_items) return std::nullopt;
    const std::size_t bar = find_bar(_rest);
    const std::string_view item = _rest.substr(0, bar);
    if (bar == std::string_view::npos) {
        _has_items = false;
        _rest = {};
    } else {
        _rest.remove_prefix(bar + 1);
    }
    return item;
}

std::optional<std::string_view> ItemReader::peek() const {
    if (!_has_items) return std::nullopt;
    return _rest.substr(0, find_bar(_rest));
}

std::size_t ItemReader::remaining() const {
    return _has_items ? count_bars(_rest) + 1 : 0;
}

void ItemReader::append_text(std::string& text, std::string_view item) const {
    if (!_is_escaped) {
        text += item;
        return;
    }
    const auto code_at = [&](std::size_t at) -> char {
        const std::string_view code = item.substr(at, 3);
        return code == "%7C" ? '|' : code == "%25" ? '%' : 0;
    };
    // Sized first, as a short text needs no room of its own.
    std::size_t codes = 0;
    for (std::size_t at = 0; at < item.size(); ++at) {
        if (item[at] == '%' && code_at(at) != 0) {
            ++codes;
            at += 2;
        }
    }
    const std::size_t start = text.size();
    text.resize(start + item.size() - 2 * codes);
    char* out = text.data() + start;
    for (std::size_t at = 0; at < item.size(); ++at) {
        const char code = item[at] == '%' ? code_at(at) : 0;
        *out++ = code != 0 ? code : item[at];
        if (code != 0) at += 2;
    }
}

std::string ItemReader::text(std::string_view item) const {
    std::string text;
    append_text(text, item);
    return text;
}

}  // namespace avg
