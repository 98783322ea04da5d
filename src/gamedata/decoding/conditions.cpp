/*
 * Builds the conditions of a lone IF, of a choice's option and of the items of IF_EX. All go
 * through make_condition, which first sets touch tests apart, then takes the source from one
 * argument and the comparison and its value from others. The items of IF_EX are cut at "&" first,
 * so a part missing there is an error, where an absent argument of an IF reads as 0 or empty.
 */
#include "core/support/utils.h"
#include "gamedata/decoding/decoders.h"

namespace avg::decode {
namespace {

// A condition by itself, or an item of IF_EX. The two differ in the sources and values that they know.
enum class Form { Simple, Item };

constexpr int kLateSource = 6;

Condition touch_area(const Arguments& args) {
    Condition condition{
        .op_type = ConditionKind::TouchArea, .is_rect = !args.flag(1), .tri_type = args.number(3)};
    // A 0 in argument 1 makes argument 2 a list of numbers such as "10,20,30,40", kept at whatever
    // length it has; otherwise argument 2 is one picture number.
    if (condition.is_rect) {
        const Arguments parts = args.split(2, ',');
        for (int index = 0; index < parts.count(); ++index) condition.rect.push_back(parts.number(index));
    } else {
        condition.pic_id = args.number(2);
    }
    return condition;
}

// With this many arguments the first is not read: a source other than these two is game variable 0.
Condition late_source(const Arguments& parts) {
    if (parts.view(0).starts_with("TA")) {
        return {.src_type = ConditionSource::Task, .task_id = parts.number(1)};
    }
    if (parts.view(0).starts_with("AS")) return {.src_type = ConditionSource::AsyncResult};
    return {};
}

// The order of the tests matters: a known prefix wins over argument 6, and a plain number in
// argument 0 counts only when there are at most six arguments. "EX|5" gives global variable 5, and
// "12" gives variable 12.
Condition source(const Arguments& args, Form form) {
    using enum ConditionSource;
    const std::string_view name = args.view(0);
    if (name.starts_with("EX")) return {.src_type = Global, .vid = args.split(0, '|').number(1)};
    if (name.starts_with("PT")) return {.src_type = Platform};
    if (form == Form::Simple && name.starts_with("PA")) return {.vid = args.split(0, '|').number(1)};
    if (form == Form::Item && name.starts_with("TA")) return {.src_type = Task};
    if (form == Form::Item && name.starts_with("AS")) return {.src_type = AsyncResult};
    if (args.count() > kLateSource) return late_source(args.split(kLateSource, '|'));
    return {.vid = args.number(0)};
}

std::vector<ListEntry> list_entries(const Arguments& parts) {
    std::vector<ListEntry> entries;
    for (int index = 0; index < parts.count(); ++index) {
        const Arguments entry = parts.split(index, '|');
        entries.push_back({entry.text(0), entry.number(1)});
    }
    return entries;
}

Condition make_condition(const Arguments& args, Form form) {
    // Comes first because a touch test has its own layout, in which argument 1 is a flag and not a
    // comparison.
    if (args.view(0).starts_with("MO")) return touch_area(args);

    Condition condition = source(args, form);
    condition.op = Comparison{args.number(1)};
    condition.vtype = ConditionValue{args.number(2)};
    switch (condition.vtype) {
        // Unlike number(), this takes a text that is not a number as 0 and does not throw.
        case ConditionValue::Number: condition.vvalue = Utils::ParseInt(args.view(3)).value_or(0); break;
        case ConditionValue::Variable: condition.other_vid = args.number(3); break;
        case ConditionValue::Global: condition.global_vid = args.number(3); break;
        case ConditionValue::Largest:
        case ConditionValue::Smallest:
            if (form == Form::Item) condition.maxmin = list_entries(args.split(3, ','));
            break;
    }
    return condition;
}

}  // namespace

Condition make_if_args(const Arguments& args) {
    return make_condition(args, Form::Simple);
}

ConditionFields make_if_ex_args(const Arguments& args) {
    constexpr int kFirstItem = 4;

    ConditionFields fields;
    fields.relation = args.view(0) == "0" ? Relation::Or : Relation::And;
    fields.have_else = args.flag(1);
    const int end = kFirstItem + args.list_length(args.number(3), kFirstItem, 1);
    for (int index = kFirstItem; index < end; ++index) {
        // Added before the test, so that an absent item keeps its place: with six arguments and
        // three declared items, the third stays as it was made.
        auto& item = fields.diff_pars.emplace_back();
        if (args.item(index)) item = make_condition(args.split(index, '&'), Form::Item);
    }
    return fields;
}

}  // namespace avg::decode
