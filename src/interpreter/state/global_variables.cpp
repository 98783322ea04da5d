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

}  // namespace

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
    preferences.set_string(Ex::KEY_ZOGLOBALBGM, write_id_list({_bgm.begin(), _bgm.end()}));
    preferences.set_string(Ex::KEY_ZOGLOBALCG, write_id_list({_cg.begin(), _cg.end()}));
    preferences.save();
}

void GlobalVariables::user_load() {
    const auto stored = [](std::string_view key) {
        return Platform::Instance().preferences().get_string(key).value_or("");
    };
    for (const auto& [index, value] : read_number_pairs(stored(Ex::KEY_ZOGLOBALVARIABLES)).entries) {
        _data.Set(index, value);
    }
    for (const int id : read_id_list(stored(Ex::KEY_ZOGLOBALBGM))) _bgm.insert(id);
    for (const int id : read_id_list(stored(Ex::KEY_ZOGLOBALCG))) _cg.insert(id);
}

}  // namespace avg
