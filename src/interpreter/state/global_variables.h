#pragma once

#include <set>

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

    bool has_cg(int cgi) const { return _cg.contains(cgi); }
    bool has_bgm(int bgi) const { return _bgm.contains(bgi); }
    void add_cg(int cgi) { _changed |= _cg.insert(cgi).second; }
    void add_bgm(int bgi) { _changed |= _bgm.insert(bgi).second; }

    // Stores what has changed in the preferences and asks for them to be saved. It runs after every tick, so
    // a tick that sets a thousand variables pays for one.
    void extra_save();
    // A damaged preference costs only the items that cannot be read.
    void user_load();

private:
    NumberedTable<int> _data;
    std::set<int> _cg;
    std::set<int> _bgm;
    bool _changed = false;
};

}  // namespace avg
