#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/state/numbered_table.h"

namespace avg {

// The lists inside save frames and preferences.

// Every item followed by "|". Only when an item holds a "|" itself are the items escaped ("%7C", "%25"), and
// a final "%" says so; no plain list can end that way. ItemReader reads them.
std::string write_items(const std::vector<std::string>& items);

// A count, then index and value of each entry, as items. No entries give the empty text.
void append_pair_list(std::string& text, const TableEntries<int>& entries);
void append_pair_list(std::string& text, const TableEntries<std::string>& entries);
std::string write_pair_list(const TableEntries<int>& entries);
std::string write_pair_list(const TableEntries<std::string>& entries);

// What a list held besides the entries that a table takes.
struct PairFaults {
    bool is_whole = true;
    std::size_t foreign = 0;  // entries of an index that no table has, which are passed over
};
template <typename Value>
struct PairList : PairFaults {
    TableEntries<Value> entries;  // those that could be read
};
// A list that counts more entries than a table has indexes is not whole, and is read no further.
PairList<int> read_number_pairs(std::string_view text);
PairList<std::string> read_text_pairs(std::string_view text);
// Hands over each pair that can be read, of any number of them.
PairFaults read_number_pairs(std::string_view text, const std::function<void(int index, int value)>& take);

// The most that a frame takes for the pair list of a table whose indexes run up to `max_index`, with its
// texts quoted: of numbers, or of texts of `text_bytes` in all, of which each byte takes three at most
// ("%7C").
constexpr std::size_t longest_number_list(int max_index);
constexpr std::size_t longest_text_list(int max_index, std::size_t text_bytes);

// Numbers with "|" between them. What is no number is passed over.
std::string write_id_list(std::span<const int> ids);
std::vector<int> read_id_list(std::string_view text);
void read_ids(std::string_view text, const std::function<void(int)>& take);

// Of a list of ids that the player stores, of the slots or of unlocked entries: a hundred thousand ids and
// more. The preferences read none longer, and its writer leaves out what would take it further.
inline constexpr std::size_t kMaxIdListBytes = std::size_t{1} << 20;
// What the id takes in a list, besides the "|" before it.
constexpr std::size_t id_bytes(int id);
// How many of the ids, from the first, a list of at most `max_bytes` takes.
std::size_t ids_within(std::span<const int> ids, std::size_t max_bytes);

namespace item_lists {

constexpr std::size_t digits(std::size_t number) {
    std::size_t count = 1;
    for (; number >= 10; number /= 10) ++count;
    return count;
}

// Of all numbers from 0 to `last` together.
constexpr std::size_t digits_up_to(std::size_t last) {
    std::size_t total = 0;
    for (std::size_t low = 0, high = 10, length = 1;; low = high, high *= 10, ++length) {
        total += (std::min(last + 1, high) - low) * length;
        if (last < high) return total;
    }
}

// Its count, and each index, followed by "|".
constexpr std::size_t longest_items_besides_values(int max_index) {
    const auto entries = static_cast<std::size_t>(max_index) + 1;
    return digits(entries) + 1 + digits_up_to(entries - 1) + entries;
}

}  // namespace item_lists

constexpr std::size_t longest_number_list(int max_index) {
    constexpr std::size_t kLongestNumber = 11;  // -2147483648
    const auto entries = static_cast<std::size_t>(max_index) + 1;
    return item_lists::longest_items_besides_values(max_index) + entries * (kLongestNumber + 1);
}

constexpr std::size_t id_bytes(int id) {
    const auto magnitude = static_cast<std::size_t>(id < 0 ? -static_cast<long long>(id) : id);
    return item_lists::digits(magnitude) + (id < 0 ? 1 : 0);
}

// Each text is followed by "|", and the whole by the mark of an escaped list.
constexpr std::size_t longest_text_list(int max_index, std::size_t text_bytes) {
    const auto entries = static_cast<std::size_t>(max_index) + 1;
    return item_lists::longest_items_besides_values(max_index) + entries + 3 * text_bytes + 1;
}

}  // namespace avg
