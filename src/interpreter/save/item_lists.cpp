/*
 * Writes and reads lists of items parted by "|": plain items, tables as a count followed by pairs
 * of index and value, and bare lists of ids. A writer decides once for a whole list whether its
 * texts need escaping, and a mark at the end tells the reader. Pair readers do not throw; they
 * report whether the list was whole and how many pairs had an index outside the table, and the
 * caller decides what that means.
 */
#include "interpreter/save/item_lists.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "core/support/utils.h"
#include "interpreter/save/item_reader.h"

namespace avg {
namespace {

// An unescaped list ends in a bar, even if its last text ends in "%", so the mark cannot be
// confused with an item.
constexpr std::string_view kEscapedMark = "%";

template <typename Value>
constexpr std::size_t kMaxEntries = static_cast<std::size_t>(NumberedTable<Value>::kMaxIndex) + 1;

void append_number(std::string& text, std::integral auto number) {
    // Room for the longest number, so the result of to_chars needs no check: for int this is 12,
    // and -2147483648 takes 11.
    char digits[std::numeric_limits<decltype(number)>::digits10 + 3];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, end);
    text += '|';
}

void append_item(std::string& text, std::string_view item, bool escaped) {
    if (!escaped) {
        text += item;
        text += '|';
        return;
    }
    // Counted first so that the text grows once. Each special character takes three bytes instead
    // of one, and the bar one more: "a|b%" needs 4 + 2 * 2 + 1 = 9 bytes for "a%7Cb%25|". The "%"
    // is escaped too, or a text that holds "%7C" itself would come back as a bar.
    const auto specials =
        static_cast<std::size_t>(std::ranges::count_if(item, [](char c) { return c == '%' || c == '|'; }));
    const std::size_t start = text.size();
    text.resize(start + item.size() + 2 * specials + 1);
    char* out = text.data() + start;
    for (const char c : item) {
        if (c == '%' || c == '|') {
            *out++ = '%';
            *out++ = c == '%' ? '2' : '7';
            *out++ = c == '%' ? '5' : 'C';
        } else {
            *out++ = c;
        }
    }
    *out = '|';
}

// The number of pairs that the list declares: nothing when its first item is no number.
std::optional<std::size_t> pair_count(ItemReader& items) {
    const auto first = items.next();
    if (!first) return 0;
    const auto count = Utils::ParseInt(*first);
    // A negative count becomes 0 before the cast, which would make it huge.
    return count ? std::optional(static_cast<std::size_t>(std::max(*count, 0))) : std::nullopt;
}

template <typename Value>
bool has_index(int index) {
    return index >= 0 && index <= NumberedTable<Value>::kMaxIndex;
}

// Stops when `take` says no. Pairs of an index that no table has are only counted.
PairFaults read_pairs(std::string_view text, const std::function<bool(int index, int value)>& take) {
    ItemReader items(text);
    const auto count = pair_count(items);
    std::size_t taken = 0;
    PairFaults faults;
    // Without a readable count the pairs are taken up to the end of the text, but the list is
    // never whole.
    for (std::size_t pair = 0; pair < count.value_or(std::numeric_limits<std::size_t>::max()); ++pair) {
        const auto index_item = items.next();
        const auto value_item = items.next();
        // A value implies the index before it, so this one check covers both dereferences below.
        if (!value_item) break;
        const auto index = Utils::ParseInt(*index_item);
        const auto value = Utils::ParseInt(*value_item);
        if (!index || !value) continue;
        ++taken;
        if (!has_index<int>(*index)) {
            ++faults.foreign;
        } else if (!take(*index, *value)) {
            return {.is_whole = false, .foreign = faults.foreign};
        }
    }
    // A pair that does not read is not in `taken`, while one with a foreign index is. A count of 3
    // with two readable pairs is therefore not whole, nor is an empty count, which equals no
    // number.
    faults.is_whole = count == taken;
    return faults;
}

}  // namespace

std::string write_items(const std::vector<std::string>& items) {
    const bool escaped = std::ranges::any_of(
        items, [](const std::string& item) { return item.find('|') != std::string::npos; });
    std::string text;
    for (const std::string& item : items) append_item(text, item, escaped);
    return escaped ? text.append(kEscapedMark) : text;
}

void append_pair_list(std::string& text, const TableEntries<int>& entries) {
    if (entries.empty()) return;
    append_number(text, entries.size());
    for (const auto& [index, value] : entries) {
        append_number(text, index);
        append_number(text, value);
    }
}

void append_pair_list(std::string& text, const TableEntries<std::string>& entries) {
    if (entries.empty()) return;
    const bool escaped = std::ranges::any_of(
        entries, [](const auto& entry) { return entry.second.find('|') != std::string::npos; });
    // Entries 3 "a" and 5 "b" give "2|3|a|5|b|"; a single entry 3 "a|b" gives "1|3|a%7Cb|%".
    append_number(text, entries.size());
    for (const auto& [index, value] : entries) {
        append_number(text, index);
        append_item(text, value, escaped);
    }
    if (escaped) text += kEscapedMark;
}

std::string write_pair_list(const TableEntries<int>& entries) {
    std::string text;
    append_pair_list(text, entries);
    return text;
}

std::string write_pair_list(const TableEntries<std::string>& entries) {
    std::string text;
    append_pair_list(text, entries);
    return text;
}

PairFaults read_number_pairs(std::string_view text, const std::function<void(int index, int value)>& take) {
    return read_pairs(text, [&](int index, int value) {
        take(index, value);
        return true;
    });
}

PairList<int> read_number_pairs(std::string_view text) {
    PairList<int> list;
    // Each pair takes four bytes at least.
    list.entries.reserve(std::min(text.size() / 4, kMaxEntries<int>));
    // Only the base part is assigned, after the callback has filled the entries, so they are kept.
    static_cast<PairFaults&>(list) = read_pairs(text, [&](int index, int value) {
        list.entries.emplace_back(index, value);
        // More entries than the table has indexes must repeat some; the reading stops there and
        // the list is not whole.
        return list.entries.size() <= kMaxEntries<int>;
    });
    return list;
}

PairList<std::string> read_text_pairs(std::string_view text) {
    ItemReader items(text);
    const std::size_t size = items.remaining();
    const auto count = pair_count(items);
    if (count == 0U) return {};
    // The count itself is one item, so count pairs need more than 2 * count items. This check is
    // what lets next() and peek() be dereferenced unchecked below.
    if (!count || 2 * *count >= size || *count > kMaxEntries<std::string>) return {{.is_whole = false}};

    PairList<std::string> list;
    list.entries.reserve(*count);
    // In "2|1|a|b|5|c|" there are six items, so 6 - 1 - 4 = 1 is spare: the "b", which joins "a"
    // to give "a|b" again.
    std::size_t spare = size - 1 - 2 * *count;
    for (std::size_t read = 0; read < *count;) {
        const auto index = Utils::ParseInt(*items.next());
        if (!index) return {{.is_whole = false}};
        std::string& value = list.entries.emplace_back(*index, items.text(*items.next())).second;
        // Spare items are pieces of a text whose "|" is not escaped; it runs on until a higher index.
        const bool is_last = ++read == *count;
        // An empty optional compares as less than any number, so an item that is no number joins
        // the text as well. The last pair takes whatever is left.
        for (; spare > 0 && (is_last || Utils::ParseInt(*items.peek()) <= index); --spare) {
            value += '|';
            items.append_text(value, *items.next());
        }
        // Dropped only now, after its spare pieces have been consumed, so that the next pair
        // starts at its own index.
        if (!has_index<std::string>(*index)) {
            list.entries.pop_back();
            ++list.foreign;
        }
    }
    return list;
}

std::string write_id_list(std::span<const int> ids) {
    return fmt::to_string(fmt::join(ids, "|"));
}

void read_ids(std::string_view text, const std::function<void(int)>& take) {
    for (std::size_t bar = 0; bar != std::string_view::npos; text.remove_prefix(bar + 1)) {
        bar = text.find('|');
        // Pieces that are no number are passed over: "3|x|7" gives 3 and 7.
        if (const auto id = Utils::ParseInt(text.substr(0, bar))) take(*id);
        if (bar == std::string_view::npos) break;
    }
}

std::size_t ids_within(std::span<const int> ids, std::size_t max_bytes) {
    std::size_t bytes = 0;
    for (std::size_t kept = 0; kept < ids.size(); ++kept) {
        // The bar before an id counts towards it. Ids of 2, 3 and 1 bytes add up to 2, 6 and 8, so
        // a limit of 6 keeps two.
        bytes += (kept > 0 ? 1 : 0) + id_bytes(ids[kept]);
        if (bytes > max_bytes) return kept;
    }
    return ids.size();
}

std::vector<int> read_id_list(std::string_view text) {
    std::vector<int> ids;
    read_ids(text, [&](int id) { ids.push_back(id); });
    return ids;
}

}  // namespace avg
