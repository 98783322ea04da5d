#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "interpreter/save/item_lists.h"
#include "interpreter/state/numbered_table.h"
#include "platform/support/singleton.h"

namespace avg {

// What all games and save slots share: the global integers and the galleries' unlocked entries. They live in
// the preferences.
class GlobalVariables : public Singleton<GlobalVariables> {
public:
    GlobalVariables();

    // Their list in the preferences at its longest: every index, with the longest number. Nothing that a game
    // does takes it further, and so the list that is read is bounded.
    static constexpr std::size_t kMaxListBytes = longest_number_list(NumberedTable<int>::kMaxIndex);

    int Get(int index) const { return _data.Get(index); }
    void Set(int index, int value);

    bool has_cg(int cgi) const { return std::ranges::binary_search(_cg.ids, cgi); }
    bool has_bgm(int bgi) const { return std::ranges::binary_search(_bgm.ids, bgi); }
    // An id that the preferences have no more room for is not kept, and the log says so once.
    void add_cg(int cgi) { _changed |= add(_cg, cgi, "picture"); }
    void add_bgm(int bgi) { _changed |= add(_bgm, bgi, "music"); }

    // Stores what has changed in the preferences and asks for them to be saved. It runs after every tick, so
    // a tick that sets a thousand variables pays for one.
    void extra_save();
    // A damaged preference costs only the items that cannot be read.
    void user_load();

private:
    struct Unlocked {
        // Ascending and each once: a set would take some 40 bytes an id, where the preferences take two.
        std::vector<int> ids;
        std::size_t list_bytes = 0;  // of their list in the preferences
        bool is_full = false;        // the log has said that one was left out
    };

    // Whether the id is new, and fits.
    static bool add(Unlocked& unlocked, int id, std::string_view what);
    static void read_unlocked(std::string_view text, Unlocked& unlocked);

    NumberedTable<int> _data;
    Unlocked _cg;
    Unlocked _bgm;
    bool _changed = false;
};

}  // namespace avg
