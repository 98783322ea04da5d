#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/state/numbered_table.h"

namespace avg {

// The lists inside save frames and preferences.

// Every item followed by "|". Only when an item holds a "|" itself are the items escaped ("%7C", "%25"), and
// a final "%" says so; no plain list can end that way.
std::string write_items(const std::vector<std::string>& items);
std::vector<std::string> read_items(std::string_view text);

// A count, then index and value of each entry, as items. No entries give the empty text.
std::string write_pair_list(const TableEntries<int>& entries);
std::string write_pair_list(const TableEntries<std::string>& entries);

template <typename Value>
struct PairList {
    TableEntries<Value> entries;  // those that could be read
    bool is_whole = true;
};
PairList<int> read_number_pairs(std::string_view text);
PairList<std::string> read_text_pairs(std::string_view text);

// Numbers with "|" between them. What is no number is passed over.
std::string write_id_list(const std::vector<int>& ids);
std::vector<int> read_id_list(std::string_view text);

}  // namespace avg
