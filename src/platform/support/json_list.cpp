#include "platform/support/json_list.h"

#include <algorithm>
#include <string_view>

#include "platform/support/known_keys.h"
#include "platform/support/parse_number.h"

namespace avg {
namespace {

enum class ListKey { Length };

// Of the number of an entry, which is within an int.
constexpr std::size_t kMaxEntryDigits = 9;

// "0", "1", ... as they are written; others are keys of other names.
std::optional<std::size_t> entry_number(std::string_view key) {
    if (key.empty() || key.size() > kMaxEntryDigits || (key.size() > 1 && key.front() == '0'))
        return std::nullopt;
    return parse_number<std::size_t>(key);
}

}  // namespace

void JsonList::read(JsonMembers& json, const std::function<void(std::size_t number)>& entry) {
    KnownKeys<ListKey, 1> keys({{{"length", ListKey::Length}}});
    bool is_ascending = true;
    while (json.next_key()) {
        const std::string_view key = json.key(JsonMembers::kMaxNumberBytes);
        if (keys.find(key)) {
            const auto text = json.leaf(JsonMembers::kMaxNumberBytes);
            _length = text ? parse_number<std::size_t>(*text) : std::nullopt;
            if (_length > _max_entries) throw RefusedJson();
            continue;
        }
        const auto number = entry_number(key);
        if (!number) {
            json.skip();
            continue;
        }
        if (_numbers.size() == _max_entries) throw RefusedJson();
        is_ascending = is_ascending && (_numbers.empty() || *number > _numbers.back());
        _numbers.push_back(static_cast<std::uint32_t>(*number));
        entry(*number);
    }
    if (is_ascending) return;
    std::ranges::sort(_numbers);
    if (std::ranges::adjacent_find(_numbers) != _numbers.end()) throw RefusedJson();
}

bool JsonList::is_whole() const {
    if (!_length) return false;
    // Each number is there once.
    const auto below =
        std::ranges::count_if(_numbers, [&](std::uint32_t number) { return number < *_length; });
    return static_cast<std::size_t>(below) == *_length;
}

}  // namespace avg
