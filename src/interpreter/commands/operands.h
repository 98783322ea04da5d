#pragma once

#include <span>

#include "gamedata/events/event_fields.h"

namespace avg {

// The arithmetic of the variable commands. It wraps around on overflow, and a division or remainder by zero
// gives the left operand.

int apply_operation(int target, Operation op, int operand);

// The operand of VARIABLE_OP and VARIABLEEX_OP.
int simple_operand(const VariableFields& fields);

// The two operands of VARIABLE_EX, combined.
int combined_operands(const VariableFields& fields);

// The largest or smallest value of a list. Entries of an unknown type are skipped; when the first is one,
// `unknown_first` takes its place.
int list_extreme(std::span<const ListEntry> entries, bool largest, int unknown_first);

}  // namespace avg
