#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/z_array_list.h"

namespace avg {

// The text arguments of one event. An argument may be absent, which differs from empty. A game holds
// hundreds of thousands of these lists, so all the texts of one share a buffer.
class ZArgs {
public:
    void Add(std::optional<std::string_view> argument);
    void reserve(std::size_t arguments, std::size_t text_bytes);

    int Length() const { return static_cast<int>(_entries.size()); }
    std::size_t text_bytes() const { return _texts.size(); }
    // Absent outside the list. The view lives until the list changes.
    std::optional<std::string_view> Item(int index) const;

    ZArrayList<std::optional<std::string>> ToZArrayList() const;

private:
    struct Entry {
        std::uint32_t end : 31;
        std::uint32_t present : 1;
    };

    std::string _texts;
    std::vector<Entry> _entries;
};

}  // namespace avg
