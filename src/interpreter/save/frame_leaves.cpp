/*
 * Turns the text of single leaves into numbers, blocks, layers, messages and times. Lists of items
 * are taken apart with ItemReader, and their numbers go through read_integer and read_decimal,
 * which throw DamagedLeaf on text that does not read. That exception passes through the block and
 * layer readers to the caller, while read_message catches it and read_save_time answers with
 * nothing, so neither of these two costs the game.
 */
#include "interpreter/save/frame_leaves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/support/utils.h"
#include "interpreter/save/item_reader.h"
#include "interpreter/save/saved_game.h"
#include "platform/support/parse_number.h"

namespace avg {

int read_integer(std::string_view text) {
    const auto value = Utils::ParseInt(text);
    if (!value) throw DamagedLeaf();
    return *value;
}

float read_decimal(std::string_view text) {
    const auto value = parse_number<float>(text);
    // A number can parse and still be infinite or NaN, and neither may reach a position or a zoom.
    if (!value || !std::isfinite(*value)) throw DamagedLeaf();
    return *value;
}

std::optional<IndentRecord> read_indent_record(std::string_view text, std::size_t max_targets) {
    if (text.find('|') == std::string_view::npos) return std::nullopt;
    // Numbers read the same from escaped items.
    ItemReader items(text);
    const auto number = [&] { return read_integer(items.next().value_or("")); };
    const int kind = number();
    if (kind == kIf) return IFInfo{number()};
    if (kind == kLoop) {
        const int loop_index = number();
        return LoopInfo{loop_index, number()};
    }
    if (kind != kBranch) return std::nullopt;
    // After the kind: the count of options, which the targets tell, each target, and the end.
    std::size_t targets = items.remaining();
    // Checked before the subtraction, which would wrap below zero. In "2|3|10|20|30|99|" five
    // items follow the kind, so there are three targets; the written count 3 is then skipped
    // without being compared.
    if (targets < 2 || targets - 2 > max_targets) throw DamagedLeaf();
    items.next();
    BranchInfo block;
    block.choice_jump_index.reserve(targets - 2);
    for (targets -= 2; targets > 0; --targets) block.choice_jump_index.push_back(number());
    block.finish_jump_index = number();
    return block;
}

ShownMessage read_message(std::string_view text) {
    try {
        ItemReader items(text);
        // Exactly four, so that each next() below has an item to dereference.
        if (items.remaining() != 4) return {};
        std::array<std::string_view, 4> fields;
        for (std::string_view& field : fields) field = *items.next();
        ShownMessage message{.shown_again = std::max(read_integer(fields[2]), 0),
                             .is_cleared = fields[3] == "1"};
        if (!fields[0].empty() || !fields[1].empty())
            message.shown = {read_integer(fields[0]), read_integer(fields[1])};
        return message;
    } catch (const DamagedLeaf&) {
        return {};
    }
}

LayerStates read_layers(std::string_view text) {
    ItemReader items(text);
    LayerStates layers;
    // Too few items lose the game; items after the last layer are not looked at.
    for (LayerState& layer : layers) {
        std::array<std::string_view, kFieldsPerLayer> field;
        for (std::string_view& item : field) {
            const auto next = items.next();
            if (!next) throw DamagedLeaf();
            item = *next;
        }
        layer = {.path = items.text(field[0]),
                 .position = {read_decimal(field[1]), read_decimal(field[2])},
                 .opacity = read_integer(field[3]),
                 .visible = read_integer(field[4]) == 1,
                 .zoom = {read_decimal(field[5]), read_decimal(field[6])}};
    }
    return layers;
}

std::optional<std::chrono::local_seconds> read_save_time(std::string_view text) {
    using namespace std::chrono;
    constexpr local_seconds kEarliest = local_days(year(1) / 1 / 1);
    constexpr local_seconds kLatest = local_days(year(9999) / 12 / 31);
    const auto count = parse_number<std::int64_t>(text);
    if (!count) return std::nullopt;
    const local_seconds time{seconds(*count)};
    // Counts before 1970 are negative and pass, down to the first day of year 1.
    if (time < kEarliest || time > kLatest) return std::nullopt;
    return time;
}

}  // namespace avg
