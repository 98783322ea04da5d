/*
 * Encodes an operation on a variable as one event, choosing between a short form for a single
 * plain operand and the longer VARIABLE_EX.
 */
#include "packer/script/variables.h"

namespace avg::script {
namespace {

int operand_kind(const Value& value) {
    // These numbers do not follow the order of the enum: Random is 5 there and 2 here, so a cast
    // would not do.
    switch (value.kind) {
        case Value::Number: return 0;
        case Value::Var: return 1;
        case Value::Random: return 2;
        case Value::Global: return 3;
        case Value::VarAt: return 4;
        case Value::Date: return 5;
        case Value::Largest: return 7;
        case Value::Smallest: return 8;
        case Value::Task: return 9;
        default: reject_value("an operand");
    }
}

}  // namespace

Script change(const Target& target, int operation, const Formula& formula) {
    const bool is_global = target.kind == Value::Global || target.kind == Value::GlobalAt;
    const bool is_indexed = target.kind == Value::VarAt || target.kind == Value::GlobalAt;
    if (!is_global && !is_indexed && target.kind != Value::Var) reject_value("a target");

    const Value& first = formula.first;
    Args args{target.text, operation, operand_kind(first), first.text, 0, is_indexed};
    if (!formula.second && first.kind != Value::Largest && first.kind != Value::Smallest) {
        return raw(is_global ? Inst::VARIABLEEX_OP : Inst::VARIABLE_OP, args);
    }

    // The long form has one code for both tables, so the prefix marks a global target.
    if (is_global) args[0] = "EX|" + target.text;
    // A lone list gets + 0 as its second half, which leaves its result unchanged.
    const Value second = formula.second.value_or(0);
    args.insert(args.end(), {formula.combination, operand_kind(second), second.text});
    return raw(Inst::VARIABLE_EX, args);
}

}  // namespace avg::script
