/*
 * Turns conditions into the arguments of IF or IF_EX and lays out the blocks around them. A Cond
 * already has the argument list of an IF, with the place for the else flag left at 0. simple_if()
 * fills that place, whereas extended_if() packs each whole condition into one argument and puts
 * the flag among its own.
 */
#include "packer/script/flow.h"

namespace avg::script {
namespace {

// Each maker of a Cond below must supply at least five arguments with this one free; at() throws
// if the list is shorter.
constexpr std::size_t kHaveElse = 4;

int value_kind(const Value& value) {
    switch (value.kind) {
        case Value::Number: return 0;
        case Value::Var: return 1;
        case Value::Global: return 2;
        case Value::Largest: return 3;
        case Value::Smallest: return 4;
        default: reject_value("the right side of a comparison");
    }
}

Script branches(Script head, const Script& then, const Script* otherwise) {
    head.append(then, 1);
    // An empty `otherwise` still writes an ELSE, in step with the flag in the head, which also
    // depends only on the pointer.
    if (otherwise) head.append(raw(Inst::ELSE)).append(*otherwise, 1);
    head += raw(Inst::IF_END);
    return head;
}

Script extended_if(const Conds& conds, const Script& then, const Script* otherwise) {
    Args args{conds.all, otherwise != nullptr, 0, conds.items.size()};
    // Two conditions under all_of() without an else give 1, 0, 0, 2 and then one argument for
    // each, its fields parted by "&".
    for (const Cond& item : conds.items) args.push_back(joined(item.args, '&'));
    return branches(raw(Inst::IF_EX, args), then, otherwise);
}

Script simple_if(const Cond& cond, const Script& then, const Script* otherwise) {
    // A lone condition reads the same under all_of() and any_of(), so wrapping it does not alter
    // the test.
    if (cond.needs_if_ex) return extended_if(all_of({cond}), then, otherwise);
    Args args = cond.args;
    args.at(kHaveElse) = otherwise != nullptr;
    return branches(raw(Inst::IF, args), then, otherwise);
}

}  // namespace

Cond compare(const Value& left, int comparison, const Value& right) {
    // Comparing a variable with >= 5 gives its text, 1, 0, 5, 0: the third field is the kind of
    // the right side, here a number.
    Cond cond{{left.text, comparison, value_kind(right), right.text, 0},
              right.kind == Value::Largest || right.kind == Value::Smallest};
    switch (left.kind) {
        case Value::Var: break;
        case Value::Global: cond.args[0] = "EX|" + left.text; break;
        case Value::Platform: cond.args[0] = "PT"; break;
        // Keeps the left text in front and adds two fields, so "AS" lands in the seventh place,
        // where task_finished() puts its "TA" field.
        case Value::Async: cond.args.insert(cond.args.end(), {0, "AS"}); break;
        default: reject_value("the left side of a comparison");
    }
    return cond;
}

Cond task_finished(int task) {
    return {{0, 0, 0, 0, 0, 0, joined({"TA", task}, '|')}};
}

Cond touching(int x, int y, int width, int height, Touch touch) {
    // The rectangle is a single argument such as "10,20,100,50". The 0 before it marks a
    // rectangle, where touching_picture() has 1 and a slot.
    return {{"MO", 0, joined({x, y, width, height}, ','), touch == Touch::JustPressed, 0}};
}

Cond touching_picture(int slot, Touch touch) {
    return {{"MO", 1, slot, touch == Touch::JustPressed, 0}};
}

Script if_(const Cond& cond, const Script& then) {
    return simple_if(cond, then, nullptr);
}

Script if_(const Cond& cond, const Script& then, const Script& otherwise) {
    return simple_if(cond, then, &otherwise);
}

Script if_(const Conds& conds, const Script& then) {
    return extended_if(conds, then, nullptr);
}

Script if_(const Conds& conds, const Script& then, const Script& otherwise) {
    return extended_if(conds, then, &otherwise);
}

Script loop(const Script& body) {
    // LOOP_ABOVE closes the block at the level of LOOP, with the body one level further in.
    return raw(Inst::LOOP).append(body, 1).append(raw(Inst::LOOP_ABOVE));
}

}  // namespace avg::script
