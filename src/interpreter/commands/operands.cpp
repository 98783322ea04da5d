/*
 * Turns the operand fields of the variable commands into numbers and does the arithmetic on them.
 * simple_operand and combined_operands gather the fields of an operand into one Operand, which a
 * shared lookup resolves through variables, random numbers, the clock or a task. Lists are reduced
 * to their largest or smallest entry, a step that conditions use too.
 */
#include "interpreter/commands/operands.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/support/numbers.h"
#include "core/support/z_array_list.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/game_variables.h"
#include "interpreter/state/global_variables.h"
#include "platform/platform.h"

namespace avg {
namespace {

// One operand, whichever fields of its command it came from.
struct Operand {
    // Selects which of the fields below count; the others are ignored.
    OperandKind kind;
    int number;  // the value itself, a table index or a date kind
    int rand_min;
    int rand_max;
    int task_id;
    int task_value;
};

int clock_value(int date_kind) {
    using namespace std::chrono;
    // Read once, so that date and time belong to the same moment, even around midnight.
    const auto now = Platform::Instance().clock().local_time();
    const local_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(floor<seconds>(now - today));
    // The position in this list is the date kind: 0 is the year, 3 the weekday with Monday as 1
    // and Sunday as 7, 4 the hour. A kind outside the list gives 0.
    const ZArrayList<std::int64_t> by_kind{
        int{date.year()},       unsigned{date.month()},
        unsigned{date.day()},   weekday(today).iso_encoding(),
        time.hours().count(),   time.minutes().count(),
        time.seconds().count(), round<seconds>(now).time_since_epoch().count() / 1000,
    };
    const std::int64_t* const value = by_kind.Item(date_kind);
    return value ? wrap_to_int(*value) : 0;
}

int task_points(int task_id, bool maximum) {
    const TaskStatus* const status = GameTemp::Instance().task_hash.Item(task_id);
    if (!status) return 0;
    return maximum ? status->max_point : status->current_point;
}

int value_of(const Operand& operand) {
    switch (operand.kind) {
        case OperandKind::Number: return operand.number;
        case OperandKind::Variable: return GameVariables::Instance().Get(operand.number);
        case OperandKind::Global: return GlobalVariables::Instance().Get(operand.number);
        case OperandKind::IndexedVariable: return GameVariables::Instance().GetIndirect(operand.number);
        case OperandKind::Random:
            return Platform::Instance().random().between(operand.rand_min, operand.rand_max);
        case OperandKind::Clock: return clock_value(operand.number);
        case OperandKind::Task: return task_points(operand.task_id, operand.task_value != 0);
        default: return 0;
    }
}

std::optional<int> value_of(const ListEntry& entry) {
    // Known types are single letters. Others return nothing, which lets the caller choose between
    // skipping the entry and replacing it.
    if (entry.type.size() != 1) return std::nullopt;
    switch (entry.type.front()) {
        case 'n': return entry.value;
        case 'v': return GameVariables::Instance().Get(entry.value);
        case 'x': return GlobalVariables::Instance().Get(entry.value);
        case 's': return GameVariables::Instance().GetIndirect(entry.value);
        default: return std::nullopt;
    }
}

// An operand of VARIABLE_EX, which may also be a list.
int extended_value(const Operand& operand, std::span<const ListEntry> list, bool is_second) {
    const bool largest = operand.kind == OperandKind::Largest;
    // Kinds other than these two are single values and ignore the list.
    if (!largest && operand.kind != OperandKind::Smallest) return value_of(operand);
    return list_extreme(list, largest, is_second ? list.front().value : 0);
}

}  // namespace

int apply_operation(int target, Operation op, int operand) {
    // Widening one side makes the calculations 64 bits wide, so they cannot overflow before
    // wrap_to_int. 2147483647 + 1 wraps to -2147483648, and the smallest int divided by -1, which
    // int cannot hold, comes back to itself. Division rounds toward zero: -7 / 2 is -3, with
    // remainder -1.
    const std::int64_t a = target;
    switch (op) {
        case Operation::Set: return operand;
        case Operation::Add: return wrap_to_int(a + operand);
        case Operation::Subtract: return wrap_to_int(a - operand);
        case Operation::Multiply: return wrap_to_int(a * operand);
        case Operation::Divide: return operand == 0 ? target : wrap_to_int(a / operand);
        case Operation::Remainder: return operand == 0 ? target : wrap_to_int(a % operand);
    }
    return target;
}

int simple_operand(const VariableFields& fields) {
    // Fits plain numbers and the clock, where it is the date kind; the three kinds below take
    // their table index from another field.
    int number = fields.vvalue.number;
    if (fields.vtype == OperandKind::Variable) number = fields.other_vid;
    if (fields.vtype == OperandKind::Global) number = fields.global_vid;
    if (fields.vtype == OperandKind::IndexedVariable) number = fields.other_vid_index;
    // Unlike the ranges of VARIABLE_EX, this one leaves out its maximum.
    const int highest = fields.rand_max > fields.rand_min ? fields.rand_max - 1 : fields.rand_min;
    // A range of 1 to 6 is passed on as 1 to 5, and 4 to 4 stays 4.
    return value_of({fields.vtype, number, fields.rand_min, highest, fields.task_id, fields.task_value});
}

int combined_operands(const VariableFields& f) {
    // Worked out before the second operand, so two random operands draw in that order.
    const int x =
        extended_value({f.vtype, f.vvalue.number, f.rand_min1, f.rand_max1, f.task_id, f.task_value},
                       f.vvalue.list, /*is_second=*/false);
    const int y =
        extended_value({f.vtype2, f.vvalue2.number, f.rand_min2, f.rand_max2, f.task_id2, f.task_value2},
                       f.vvalue2.list, /*is_second=*/true);
    switch (f.op2) {
        case Combination::Add: return apply_operation(x, Operation::Add, y);
        case Combination::Subtract: return apply_operation(x, Operation::Subtract, y);
        case Combination::Multiply: return apply_operation(x, Operation::Multiply, y);
        case Combination::Divide: return apply_operation(x, Operation::Divide, y);
        case Combination::Remainder: return apply_operation(x, Operation::Remainder, y);
    }
    // Reached with an unknown op2: the second operand has been worked out but has no effect.
    return x;
}

int list_extreme(std::span<const ListEntry> entries, bool largest, int unknown_first) {
    if (entries.empty()) return 0;
    // The replacement takes part in the comparison: with 0 for an unknown first entry, followed by
    // -5 and -3, the largest is 0.
    int result = value_of(entries.front()).value_or(unknown_first);
    for (const ListEntry& entry : entries.subspan(1)) {
        // An unknown entry is compared as the result so far and changes nothing: for 4, unknown, 9
        // the largest goes 4, 4, 9.
        const int value = value_of(entry).value_or(result);
        result = largest ? std::max(result, value) : std::min(result, value);
    }
    return result;
}

}  // namespace avg
