/*
 * Packs the texts of one list end to end and keeps for each entry only where its text ends, so a
 * text begins where the one before it ends.
 */
#include "core/support/z_args.h"

namespace avg {

// An absent argument still gets an entry, which ends where the previous one does: "ab", absent,
// "c" give the ends 2, 2, 3.
void ZArgs::Add(std::optional<std::string_view> argument) {
    if (argument) _texts += *argument;
    _entries.push_back({static_cast<std::uint32_t>(_texts.size()) & 0x7FFF'FFFFU, argument.has_value()});
}

void ZArgs::reserve(std::size_t arguments, std::size_t text_bytes) {
    _entries.reserve(arguments);
    _texts.reserve(text_bytes);
}

std::optional<std::string_view> ZArgs::Item(int index) const {
    if (index < 0 || index >= Length()) return std::nullopt;
    const auto place = static_cast<std::size_t>(index);
    if (!_entries[place].present) return std::nullopt;
    const std::size_t begin = place == 0 ? 0 : _entries[place - 1].end;
    return std::string_view(_texts).substr(begin, _entries[place].end - begin);
}

ZArrayList<std::optional<std::string>> ZArgs::ToZArrayList() const {
    ZArrayList<std::optional<std::string>> list;
    for (int index = 0; index < Length(); ++index) list.emplace_back(Item(index));
    return list;
}

}  // namespace avg
