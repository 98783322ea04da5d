#include "interpreter/save/item_lists.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/support/utils.h"

namespace avg {
namespace {

constexpr std::string_view kEscapedMark = "%";

std::string write_entries(const auto& entries) {
    if (entries.empty()) return "";
    std::vector<std::string> items{std::to_string(entries.size())};
    for (const auto& [index, value] : entries) {
        items.push_back(std::to_string(index));
        items.push_back(fmt::to_string(value));
    }
    return write_items(items);
}

// The number of pairs that the list declares.
std::optional<std::size_t> pair_count(const std::vector<std::string>& items) {
    if (items.empty()) return 0;
    const auto count = Utils::ParseInt(items.front());
    return count ? std::optional(static_cast<std::size_t>(std::max(*count, 0))) : std::nullopt;
}

}  // namespace

std::string write_items(const std::vector<std::string>& items) {
    const bool escaped = std::ranges::any_of(
        items, [](const std::string& item) { return item.find('|') != std::string::npos; });
    std::string text;
    for (const std::string& item : items) {
        text += escaped ? Utils::ReplaceAll(Utils::ReplaceAll(item, "%", "%25"), "|", "%7C") : item;
        text += '|';
    }
    return escaped ? text.append(kEscapedMark) : text;
}

std::vector<std::string> read_items(std::string_view text) {
    auto parts = Utils::Split(text, '|');
    const bool escaped = parts.back() == kEscapedMark;
    if (escaped || parts.back().empty()) parts.pop_back();
    std::vector<std::string> items(parts.begin(), parts.end());
    if (escaped) {
        for (std::string& item : items) {
            item = Utils::ReplaceAll(Utils::ReplaceAll(item, "%7C", "|"), "%25", "%");
        }
    }
    return items;
}

std::string write_pair_list(const TableEntries<int>& entries) {
    return write_entries(entries);
}

std::string write_pair_list(const TableEntries<std::string>& entries) {
    return write_entries(entries);
}

PairList<int> read_number_pairs(std::string_view text) {
    const std::vector<std::string> items = read_items(text);
    const auto count = pair_count(items);
    PairList<int> list;
    for (std::size_t pair = 0; pair < count.value_or(items.size()) && 2 * pair + 2 < items.size(); ++pair) {
        const auto index = Utils::ParseInt(items[2 * pair + 1]);
        const auto value = Utils::ParseInt(items[2 * pair + 2]);
        if (index && value) list.entries.emplace_back(*index, *value);
    }
    list.is_whole = list.entries.size() == count;
    return list;
}

PairList<std::string> read_text_pairs(std::string_view text) {
    const std::vector<std::string> items = read_items(text);
    const auto count = pair_count(items);
    if (count == 0U) return {};
    if (!count || 2 * *count >= items.size()) return {.is_whole = false};

    PairList<std::string> list;
    std::size_t spare = items.size() - 1 - 2 * *count;
    for (auto item = items.begin() + 1; list.entries.size() < *count;) {
        const auto index = Utils::ParseInt(*item++);
        if (!index) return {.is_whole = false};
        std::string& value = list.entries.emplace_back(*index, *item++).second;
        // Spare items are pieces of a text whose "|" is not escaped; it runs on until a higher index.
        const bool is_last = list.entries.size() == *count;
        for (; spare > 0 && (is_last || Utils::ParseInt(*item) <= index); --spare) value += '|' + *item++;
    }
    return list;
}

std::string write_id_list(const std::vector<int>& ids) {
    return fmt::to_string(fmt::join(ids, "|"));
}

std::vector<int> read_id_list(std::string_view text) {
    std::vector<int> ids;
    for (const std::string_view part : Utils::Split(text, '|')) {
        if (const auto id = Utils::ParseInt(part)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace avg
