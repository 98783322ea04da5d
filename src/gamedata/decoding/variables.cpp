/*
 * Decodes the commands that calculate with variables. operation() reads what they share, and
 * variable_op or variable_ex then fills the operand fields that fit the operand's kind. The same
 * argument may be a number, an id, a pair or a list, so the kind must be known before it is read.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "core/support/utils.h"
#include "gamedata/decoding/decoders.h"

namespace avg::decode {
namespace {

ValueText value_text(std::string_view text, OperandKind kind) {
    const auto number_in = [](std::string_view digits) { return Utils::ParseInt(digits).value_or(0); };
    if (kind != OperandKind::Largest && kind != OperandKind::Smallest) return {.number = number_in(text)};

    ValueText value;
    for (const std::string_view item : Utils::Split(text, ',')) {  // "n|3,v|0"
        // An entry without '|' gets the value 0, so "v" becomes {"v", 0}. Split has to return at
        // least one part, because parts[0] is read unchecked.
        const auto parts = Utils::Split(item, '|');
        value.list.push_back({std::string(parts[0]), parts.size() > 1 ? number_in(parts[1]) : 0});
    }
    return value;
}

std::pair<int, int> number_pair(const Arguments& args, int index) {
    const Arguments parts = args.split(index, '|');
    return {parts.number(0), parts.number(1)};
}

// Puts the bounds in order, so "9|2" gives 2 and 9. std::minmax returns references to the locals,
// and the return type copies them before they go out of scope.
std::pair<int, int> min_and_max(const Arguments& args, int index) {
    const auto [first, second] = number_pair(args, index);
    return std::minmax(first, second);
}

// The operation and the first operand's kind stand in the same places in all the numeric commands.
VariableFields operation(const Arguments& args) {
    // The casts also accept numbers without a name; such a kind then matches none of the later
    // tests for a kind.
    VariableFields fields{
        .vid_is_index = args.flag(5), .op = Operation{args.number(1)}, .vtype = OperandKind{args.number(2)}};
    if (fields.vtype == OperandKind::Task) std::tie(fields.task_id, fields.task_value) = number_pair(args, 3);
    return fields;
}

}  // namespace

VariableFields variable_op(const Arguments& args) {
    using enum OperandKind;
    VariableFields fields = operation(args);
    fields.vid = args.number(0);
    const OperandKind kind = fields.vtype;
    // Largest and Smallest are not converted here, so this command never gets a list.
    if (kind == Number || kind == Clock) fields.vvalue = value_text(args.view(3), kind);
    if (kind == Variable) fields.other_vid = args.number(3);
    if (kind == Random) std::tie(fields.rand_min, fields.rand_max) = min_and_max(args, 3);
    if (kind == Global) fields.global_vid = args.number(3);
    if (kind == IndexedVariable) fields.other_vid_index = args.number(3);
    return fields;
}

VariableFields variable_ex(const Arguments& args) {
    using enum OperandKind;
    VariableFields fields = operation(args);
    const Arguments target = args.split(0, '|');
    // "EX|12" sets vid_is_ex and vid 12; a plain "12" sets vid alone.
    fields.vid_is_ex = target.view(0) == "EX";
    fields.vid = target.number(fields.vid_is_ex ? 1 : 0);
    // Converted for every kind, unlike in variable_op: the id of a Variable operand ends up in
    // vvalue.number, and other_vid stays 0.
    fields.vvalue = value_text(args.view(3), fields.vtype);
    if (fields.vtype == Random) std::tie(fields.rand_min1, fields.rand_max1) = min_and_max(args, 3);

    // Arguments 6 to 8 are the joining operation, the second operand's kind and its text, which is
    // read by the same rules as the first.
    fields.op2 = Combination{args.number(6)};
    fields.vtype2 = OperandKind{args.number(7)};
    fields.vvalue2 = value_text(args.view(8), fields.vtype2);
    if (fields.vtype2 == Random) std::tie(fields.rand_min2, fields.rand_max2) = min_and_max(args, 8);
    if (fields.vtype2 == Task) std::tie(fields.task_id2, fields.task_value2) = number_pair(args, 8);
    return fields;
}

}  // namespace avg::decode
