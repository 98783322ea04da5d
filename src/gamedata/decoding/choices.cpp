/*
 * Turns the arguments of the picture choice and of the two extended text choices into
 * ChoiceFields. The text choices share extended_choice, then read their options in strides from a
 * fixed first index, as many as option_count and list_length allow. Arguments that do not fit
 * throw ArgumentError out of these functions.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "core/support/utils.h"
#include "core/support/z_debug.h"
#include "gamedata/decoding/decoders.h"

namespace avg::decode {
namespace {

// What the debug log calls the arguments of TEXT_CHOICE_EX2.
constexpr auto kLabels = std::to_array<std::string_view>({
    " Ex Text Choice 分歧数量：",
    "\n 是否居中（0-不居中用后面xy,1-居中)：",
    "\n  x：",
    "\n  y：",
    "\n  倒计时时间（大于0倒计时功能生效）：",
    "\n 计时条底图：",
    "\n 计时条滚动图：",
    "\n 计时条x ：",
    "\n 计时条y ：",
    "\n 是否开启底图（1-是 0-否：",
    "\n 相对路径（在UI夹下：",
    "\n 底图x ：",
    "\n 底图y ：",
    "\n 底图出现效果 ：",
    "\n 是否开启每项自定义(1-开 0-关)：",
    "\n 选项1：",
});

// Labels and arguments pair by position, so the last label, at index 15, goes with the first
// option's text.
void log_arguments(const Arguments& args) {
    std::string line;
    int index = 0;
    for (const std::string_view label : kLabels) line.append(label).append(args.view(index++));
    // The line is an argument of "{}", so braces in the game's texts are printed as they are.
    ZDebug::Log("{}", line);
}

// The arguments 1 to 8, which both extended choices share.
ChoiceFields extended_choice(const Arguments& args, int choice_count) {
    return {
        .as_advanced = true,
        .in_center = args.flag(1),
        .limit_time = args.number(4),
        .choice_count = std::max(choice_count, 0),
        .choice_x = args.number(2),
        .choice_y = args.number(3),
        .time_bar01 = Utils::RemoveSlash(args.view(5)),
        .time_bar02 = Utils::RemoveSlash(args.view(6)),
        .time_bar_x = args.number(7),
        .time_bar_y = args.number(8),
    };
}

// The last branch of a choice with a countdown is taken when time runs out, and has no option.
int option_count(const ChoiceFields& fields) {
    // Three branches with a countdown give two options. No branches with a countdown give -1,
    // which list_length raises to 0.
    return fields.limit_time > 0 ? fields.choice_count - 1 : fields.choice_count;
}

// Its parts are read as the arguments of an IF are.
std::optional<Condition> option_condition(const Arguments& args, int index) {
    // Tested first because splitting an absent argument throws, while an option may well have no
    // condition.
    if (!args.item(index)) return std::nullopt;
    return make_if_args(args.split_as_arguments(index, ','));
}

ChoicePlacement placement(const Arguments& parts) {
    ChoicePlacement place{parts.number(0), parts.number(1), parts.number(2), parts.number(3)};
    // The last two parts are read only here, as a missing part throws: "0,0,10,20" is complete,
    // but "1,0,10,20" is an error.
    if (place.center == 1) {
        place.sidex = parts.number(4);
        place.sidey = parts.number(5);
    }
    return place;
}

}  // namespace

ChoiceFields image_choice(const Arguments& args) {
    ChoiceFields fields;
    for (int index = 0; index < args.count(); ++index) {
        const Arguments parts = args.split(index, ',');
        // An argument with another number of parts is passed over, so "1,2" adds no choice. One
        // that is absent throws in split.
        if (parts.count() == 3) {
            fields.choicelist.push_back({parts.number(0), parts.number(1), parts.number(2)});
        }
    }
    return fields;
}

ChoiceFields text_choice_ex(const Arguments& args) {
    constexpr int kFirstOption = 9;
    constexpr int kStride = 2;  // text, condition

    // The count is the second part of argument 0: "x|3" gives 3, and a text without the bar
    // throws.
    ChoiceFields fields = extended_choice(args, args.split(0, '|').number(1));
    const int options = args.list_length(option_count(fields), kFirstOption, kStride);
    for (int option = 0; option < options; ++option) {
        const int text = kFirstOption + kStride * option;
        fields.choice_items.push_back(args.optional_text(text));
        fields.choice_conds.push_back(option_condition(args, text + 1));
    }
    return fields;
}

ChoiceFields text_choice_ex2(const Arguments& args) {
    constexpr int kFirstOption = 15;
    constexpr int kStride = 3;  // text, condition, placement

    // Logged before decoding, so the arguments are on record even when one of them throws.
    log_arguments(args);
    ChoiceFields fields = extended_choice(args, args.number(0));
    const int options = args.list_length(option_count(fields), kFirstOption, kStride);
    for (int option = 0; option < options; ++option) {
        const int text = kFirstOption + kStride * option;
        fields.choice_items.push_back(args.optional_text(text));
        // Options past the last argument get an item but no condition, so choice_conds can be the
        // shorter list; its indexes still match those of choice_items.
        if (text < args.count()) fields.choice_conds.push_back(option_condition(args, text + 1));
        // An option without a placement leaves no gap: the later placements move up.
        if (args.item(text + 2)) fields.choice_para.push_back(placement(args.split(text + 2, ',')));
    }
    fields.bg = {args.number(9), args.text(10), args.number(11), args.number(12), args.text(13)};
    fields.is_diy = args.number(14);
    return fields;
}

}  // namespace avg::decode
