#include "interpreter/save/item_reader.h"

#include <algorithm>

namespace avg {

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
    const std::size_t bar = _rest.find('|');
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
    return _rest.substr(0, _rest.find('|'));
}

std::size_t ItemReader::remaining() const {
    return _has_items ? static_cast<std::size_t>(std::ranges::count(_rest, '|')) + 1 : 0;
}

void ItemReader::append_text(std::string& text, std::string_view item) const {
    if (!_is_escaped) {
        text += item;
        return;
    }
    for (std::size_t percent = item.find('%'); percent != std::string_view::npos; percent = item.find('%')) {
        text += item.substr(0, percent);
        const std::string_view code = item.substr(percent, 3);
        if (code == "%7C" || code == "%25") {
            text += code == "%7C" ? '|' : '%';
            item.remove_prefix(percent + 3);
        } else {
            text += '%';
            item.remove_prefix(percent + 1);
        }
    }
    text += item;
}

std::string ItemReader::text(std::string_view item) const {
    std::string text;
    append_text(text, item);
    return text;
}

}  // namespace avg
