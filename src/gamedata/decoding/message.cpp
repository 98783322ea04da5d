/*
 * Decodes the arguments of SHOW_TEXT. The first eight go straight into the fields, while two later
 * ones each pack a list of their own, split at '|' and, for the advanced box, again at ','. A list
 * that is absent or switched off leaves its show flags false and its values at their defaults.
 */
#include <array>

#include "core/support/numbers.h"
#include "core/support/utils.h"
#include "core/support/z_debug.h"
#include "gamedata/decoding/decoders.h"

namespace avg::decode {
namespace {

constexpr int kAdvancedBox = 16;
constexpr int kCredits = 17;

// In each of the four group decoders item 0 is the switch, so the values begin at item 1. The
// field keeps the bare name; the path with the folder serves the log alone.
void own_box(MessageFields& fields, const Arguments& group) {
    fields.show_EX_msg_back = true;
    fields.EX_msg_back = group.text(1);
    const std::string path = "Graphics/UI/" + fields.EX_msg_back;
    ZDebug::Log("额外框Key{} Value {}", Utils::RegularFilename(path), path);
}

void own_position(MessageFields& fields, const Arguments& group) {
    fields.show_EX_pos = true;
    fields.ex_X = group.number(1);
    fields.ex_Y = group.number(2);
}

void shock(MessageFields& fields, const Arguments& group) {
    fields.show_shock = true;
    fields.shock_layer = group.number(1);
}

void second_box(MessageFields& fields, const Arguments& group) {
    fields.show_double = true;
    // Adding 1.0 makes the sum a double, so 2147483647 cannot overflow an int before the clamp.
    fields.msg_index = clamp_to_int(group.number(1) + 1.0);
    fields.is_click_hide = group.view(2) == "1";
}

// Up to four groups, each of which is off when it begins with "0".
void advanced_box(MessageFields& fields, const Arguments& groups) {
    ZDebug::Log("+++++++++++高级文本框++++++++++");
    if (groups.view(0).empty()) return;
    int index = 0;
    // The order of the decoders is the order of the groups in the text. "0|1,40,60" skips own_box,
    // sets ex_X to 40 and ex_Y to 60, and then stops because there is no third group.
    for (const auto decode_group : std::array{own_box, own_position, shock, second_box}) {
        if (index == groups.count()) break;
        const Arguments group = groups.split(index++, ',');
        if (group.view(0) != "0") decode_group(fields, group);
    }
}

void credits(MessageFields& fields, const Arguments& parts) {
    // Here the switch must be exactly "1", whereas an advanced group is on for anything but "0".
    if (parts.view(0) != "1") return;
    fields.cast_scroll_m = true;
    fields.scroll_speed = parts.text(1);
    fields.start_r_pos = parts.text(2);
    fields.end_r_pos = parts.text(3);
}

}  // namespace

MessageFields message(const Arguments& args) {
    MessageFields fields{
        .name_text = args.optional_text(0),
        .message = args.optional_text(2),
        .face_name = args.optional_text(3),
        .name_color = args.color(1),
        .face_pos = args.number(4),
        .message_pos = args.number(5),
        .speed = args.number(6),
        .show_msg_back = args.flag(7),
    };
    if (args.item(kAdvancedBox)) advanced_box(fields, args.split(kAdvancedBox, '|'));
    if (args.item(kCredits)) credits(fields, args.split(kCredits, '|'));
    return fields;
}

}  // namespace avg::decode
