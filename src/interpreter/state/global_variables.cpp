#include "interpreter/state/global_variables.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "core/config/ex.h"
#include "core/support/z_debug.h"
#include "interpreter/save/item_lists.h"
#include "platform/platform.h"

namespace avg {
namespace {

// The one global variable that does not start at 0.
constexpr int kPresetIndex = 11;
constexpr int kPresetValue = 9;

// Sorts in the ids after the first `sorted`, which ascend, each once.
void merge_ids(std::vector<int>& ids, std::size_t sorted) {
    const auto middle = ids.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::sort(middle, ids.end());
    ids.erase(std::unique(middle, ids.end()), ids.end());
    std::inplace_merge(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(sorted), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// The player writes them ascending. Any other id is looked up among those sorted, and the new ones are sorted
// in whenever they are as many: a list that names one id a million times costs no more than the ids
// themselves, and no more time than a sort.
void read_ids_in_order(std::string_view text, std::vector<int>& ids) {
    std::size_t sorted = ids.size();
    read_ids(text, [&](int id) {
        if (sorted == ids.size() && (ids.empty() || id > ids.back())) {
            ids.push_back(id);
            ++sorted;
            return;
        }
        if (id == ids.back() ||
            std::binary_search(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(sorted), id))
            return;
        ids.push_back(id);
        if (ids.size() - sorted >= std::max<std::size_t>(sorted, 1024)) {
            merge_ids(ids, sorted);
            sorted = ids.size();
        }
    });
    merge_ids(ids, sorted);
    ids.shrink_to_fit();
}

}  // namespace

bool GlobalVariables::add(Unlocked& unlocked, int id, std::string_view what) {
    std::vector<int>& ids = unlocked.ids;
    const auto place = std::ranges::lower_bound(ids, id);
    if (place != ids.end() && *place == id) return false;
    const std::size_t list_bytes = unlocked.list_bytes + (ids.empty() ? 0 : 1) + id_bytes(id);
    if (list_bytes > kMaxIdListBytes) {
        if (!std::exchange(unlocked.is_full, true)) {
            ZDebug::Log(
                "The preferences have no room for unlocked {} {}, nor for any later one that does not fit.",
                what, id);
        }
        return false;
    }
    ids.insert(place, id);
    unlocked.list_bytes = list_bytes;
    return true;
}

// A list that was read is within its bound, and its ids take no more once written again.
void GlobalVariables::read_unlocked(std::string_view text, Unlocked& unlocked) {
    read_ids_in_order(text, unlocked.ids);
    unlocked.list_bytes = unlocked.ids.empty() ? 0 : unlocked.ids.size() - 1;
    for (const int id : unlocked.ids) unlocked.list_bytes += id_bytes(id);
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
    std::string list = write_pair_list(entries);
    assert(list.size() <= kMaxListBytes);
    preferences.set_string(Ex::KEY_ZOGLOBALVARIABLES, std::move(list));
    preferences.set_string(Ex::KEY_ZOGLOBALBGM, write_id_list(_bgm.ids));
    preferences.set_string(Ex::KEY_ZOGLOBALCG, write_id_list(_cg.ids));
    preferences.save();
}

void GlobalVariables::user_load() {
    const auto stored = [](std::string_view key) {
        return Platform::Instance().preferences().find_string(key).value_or("");
    };
    const PairFaults faults = read_number_pairs(stored(Ex::KEY_ZOGLOBALVARIABLES),
                                                [&](int index, int value) { _data.Set(index, value); });
    if (faults.foreign > 0)
        ZDebug::Log("The preferences name {} global variables that no game has; they are passed over.",
                    faults.foreign);
    read_unlocked(stored(Ex::KEY_ZOGLOBALBGM), _bgm);
    read_unlocked(stored(Ex::KEY_ZOGLOBALCG), _cg);
}

}  // namespace avg
