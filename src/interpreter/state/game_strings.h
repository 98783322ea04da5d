#pragma once

#include <string>

#include "interpreter/state/numbered_table.h"
#include "platform/support/singleton.h"

namespace avg {

// The text variables of one game.
class GameStrings : public Singleton<GameStrings> {
public:
    // Of all strings together. Every save writes them all, and reads them back.
    static constexpr std::size_t kMaxTotalBytes = std::size_t{8} << 20;

    const std::string& Get(int index) const { return _table.Get(index); }
    // A write that would take the table beyond its memory limit is logged and ignored.
    void Set(int index, std::string value);

    TableEntries<std::string> user_dump() const { return _table.user_dump(); }
    // Replaces the whole table.
    void user_load(const TableEntries<std::string>& entries);

private:
    NumberedTable<std::string> _table;
    std::size_t _total_bytes = 0;
};

}  // namespace avg
