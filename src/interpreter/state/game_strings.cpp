/*
 * Keeps the byte total in step with the table, so that a single write and a load can both refuse
 * text beyond the limit.
 */
#include "interpreter/state/game_strings.h"

#include <utility>

namespace avg {

void GameStrings::Set(int index, std::string value) {
    const std::size_t others = _total_bytes - Get(index).size();
    if (others + value.size() > kMaxTotalBytes) {
        ZDebug::Log("The strings are full; the write to string {} is ignored.", index);
        return;
    }
    value.shrink_to_fit();
    _table.Set(index, std::move(value));
    // Read back from the table, which ignores an index out of range; the total then stays as it
    // was.
    _total_bytes = others + Get(index).size();
}

void GameStrings::user_load(const TableEntries<std::string>& entries) {
    _table.clear();
    _total_bytes = 0;
    std::size_t ignored = 0;
    for (const auto& [index, value] : entries) {
        // Tested ahead of Set(), so that a full table logs one line for the whole load.
        if (_total_bytes - Get(index).size() + value.size() > kMaxTotalBytes) {
            ++ignored;
        } else {
            Set(index, value);
        }
    }
    if (ignored > 0) ZDebug::Log("The strings are full; {} of those saved are left out.", ignored);
}

}  // namespace avg
