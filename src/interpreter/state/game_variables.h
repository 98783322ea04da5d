#pragma once

#include "interpreter/state/numbered_table.h"
#include "platform/support/singleton.h"

namespace avg {

// The numeric variables of one game.
class GameVariables : public Singleton<GameVariables>, public NumberedTable<int> {
public:
    // Replaces the whole table.
    void user_load(const TableEntries<int>& entries) {
        clear();
        for (const auto& [index, value] : entries) Set(index, value);
    }

    // The variable whose number, counted from 1, is held by variable `index`.
    int GetIndirect(int index) const { return Get(index_of_number(Get(index))); }
};

}  // namespace avg
