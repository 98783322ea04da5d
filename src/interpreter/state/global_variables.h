#pragma once

#include <algorithm>
#include <vector>

#include "interpreter/state/numbered_table.h"
#include "platform/support/singleton.h"

namespace avg {

// What all games and save slots share: the global integers and the galleries' unlocked entries. They live in
// the preferences.
class GlobalVariables : public Singleton<GlobalVariables> {
public:
    GlobalVariables();

    int Get(int index) const { return _data.Get(index); }
    void Set(int index, int value);

    bool has_cg(int cgi) const { return std::ranges::binary_search(_cg, cgi); }
    bool has_bgm(int bgi) const { return std::ranges::binary_search(_bgm, bgi); }
    void add_cg(int cgi) { _changed |= add(_cg, cgi); }
    void add_bgm(int bgi) { _changed |= add(_bgm, bgi); }

    // Stores what has changed in the preferences and asks for them to be saved. It runs after every tick, so
    // a tick that sets a thousand variables pays for one.
    void extra_save();
    // A damaged preference costs only the items that cannot be read.
    void user_load();

private:
    // Ascending and each once: a set would take some 40 bytes an id, where the preferences take two.
    using Ids = std::vector<int>;

    static bool add(Ids& ids, int id);

    NumberedTable<int> _data;
    Ids _cg;
    Ids _bgm;
    bool _changed = false;
};

}  // namespace avg
