#pragma once

#include <utility>
#include <vector>

#include "core/support/z_debug.h"

namespace avg {

// The entries of a table that are not 0 or empty, as index and value.
template <typename Value>
using TableEntries = std::vector<std::pair<int, Value>>;

// Values numbered from 0. It grows when it is written to, and what was never written reads as 0 or empty.
template <typename Value>
class NumberedTable {
public:
    // One wild index must not cost gigabytes.
    static constexpr int kMaxIndex = 1'000'000;

    const Value& Get(int index) const {
        static const Value kUnset{};
        const auto place = static_cast<std::size_t>(index);
        return place < _data.size() ? _data[place] : kUnset;
    }

    // A write outside 0 to kMaxIndex is logged and ignored.
    void Set(int index, Value value) {
        // Swapped in, as an assignment would keep the room of a long text for a short one.
        if (check(index)) std::swap(_data[static_cast<std::size_t>(index)], value);
    }

    TableEntries<Value> user_dump() const {
        TableEntries<Value> entries;
        for (int index = 0; const Value& value : _data) {
            if (value != Value{}) entries.emplace_back(index, value);
            ++index;
        }
        return entries;
    }

    void clear() { _data.clear(); }

private:
    bool check(int index) {
        if (static_cast<std::size_t>(index) < _data.size()) return true;
        if (index < 0 || index > kMaxIndex) {
            ZDebug::Log("There is no variable {}; the write is ignored.", index);
            return false;
        }
        _data.resize(static_cast<std::size_t>(index) + 1);
        return true;
    }

    std::vector<Value> _data;
};

// The table index of a variable whose number counts from 1.
constexpr int index_of_number(int number) {
    return number > 0 ? number - 1 : -1;
}

}  // namespace avg
