/*
 * Reads the object in one pass, noting each entry's number in the order it arrives while the
 * callback takes the value. If the numbers did not ascend, read() then sorts an index of their
 * places, which also brings duplicates side by side. The other methods answer from those numbers,
 * that index and the length.
 */
#include "platform/support/json_list.h"

#include <algorithm>
#include <numeric>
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
    // Nine digits reach 999999999 at most, which also fits the std::uint32_t it is stored in. With
    // "01" turned away, no two keys name the same number.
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
            // An empty optional compares below any number, so a "length" that is no number passes
            // here; the list then counts no entries and is not whole.
            if (_length > _max_entries) throw RefusedJson();
            continue;
        }
        const auto number = entry_number(key);
        if (!number) {
            json.skip();
            continue;
        }
        if (_numbers.size() == _max_entries) throw RefusedJson();
        // An equal number clears the flag too, so a duplicate cannot get past the early return
        // below.
        is_ascending = is_ascending && (_numbers.empty() || *number > _numbers.back());
        _numbers.push_back(static_cast<std::uint32_t>(*number));
        entry(*number);
    }
    if (is_ascending) return;
    const auto number_at = [&](std::uint32_t place) { return _numbers[place]; };
    _order.resize(_numbers.size());
    std::iota(_order.begin(), _order.end(), 0U);
    // Entries read as 2, 0, 1 give the order 1, 2, 0: the place of number 0 comes first.
    std::ranges::sort(_order, {}, number_at);
    if (std::ranges::adjacent_find(_order, {}, number_at) != _order.end()) throw RefusedJson();
}

void JsonList::for_each_counted(const std::function<void(std::size_t place)>& entry) const {
    const std::size_t length = _length.value_or(0);
    if (_order.empty()) {
        for (std::size_t place = 0; place < _numbers.size() && _numbers[place] < length; ++place)
            entry(place);
        return;
    }
    for (const std::uint32_t place : _order) {
        if (_numbers[place] >= length) return;
        entry(place);
    }
}

bool JsonList::is_whole() const {
    if (!_length) return false;
    // Each number is there once.
    const auto below =
        std::ranges::count_if(_numbers, [&](std::uint32_t number) { return number < *_length; });
    // Without duplicates, a full count leaves no gap: with a length of 3, the numbers 0, 1 and 5
    // count as two, so the list is not whole.
    return static_cast<std::size_t>(below) == *_length;
}

}  // namespace avg
