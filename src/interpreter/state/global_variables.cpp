#include "interpreter/state/global_variables.h"

#include <algorithm>
#include <utility>

#include "core/config/ex.h"
#include "interpreter/save/item_lists.h"
#include "platform/platform.h"

namespace avg {
namespace {

// Every global variable at its longest fits into the preferences, with room for the rest of them.
static_assert(longest_number_list(NumberedTable<int>::kMaxIndex) + (std::size_t{16} << 20) <=
              Preferences::kMaxFileBytes);

// The one global variable that does not start at 0.
constexpr int kPresetIndex = 11;
constexpr int kPresetValue = 9;

void sort_ids(std::vector<int>& ids) {
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Also a list that names one id a million times costs no more than the ids themselves.
void read_unlocked(std::string_view text, std::vector<int>& ids) {
    read_ids(text, [&](int id) {
        if (ids.size() == ids.capacity()) sort_ids(ids);
        ids.push_back(id);
    });
    sort_ids(ids);
    ids.shrink_to_fit();
}

}  // namespace

bool GlobalVariables::add(Ids& ids, int id) {
    const auto place = std::ranges::lower_bound(ids, id);
    if (place != ids.end() && *place == id) return false;
    ids.insert(place, id);
    return true;
}

GlobalVariables::GlobalVariables() {
    _data.Set(kPresetIndex, kPresetValue);
}

void GlobalVariables::Set(int index, int value) {
    _data.Set(index, value);
    _changed = true;
}

void GlobalVariables::extra_save() {
    if (!std::exchange(_changed, false)) return;

    TableEntries<int> entries = _data.user_dump();
    if (Get(kPresetIndex) == 0) {
        const std::pair cleared{kPresetIndex, 0};
        entries.insert(std::ranges::lower_bound(entries, cleared), cleared);
    }
    Preferences& preferences = Platform::Instance().preferences();
    preferences.set_string(Ex::KEY_ZOGLOBALVARIABLES, write_pair_list(entries));
    preferences.set_string(Ex::KEY_ZOGLOBALBGM, write_id_list(_bgm));
    preferences.set_string(Ex::KEY_ZOGLOBALCG, write_id_list(_cg));
    preferences.save();
}

void GlobalVariables::user_load() {
    const auto stored = [](std::string_view key) {
        return Platform::Instance().preferences().find_string(key).value_or("");
    };
    read_number_pairs(stored(Ex::KEY_ZOGLOBALVARIABLES),
                      [&](int index, int value) { _data.Set(index, value); });
    read_unlocked(stored(Ex::KEY_ZOGLOBALBGM), _bgm);
    read_unlocked(stored(Ex::KEY_ZOGLOBALCG), _cg);
}

}  // namespace avg
