#pragma once

#include "gamedata/events/event_fields.h"

namespace avg {

// The condition of an IF or of an option.
bool inst_if_aux_execute_condition(const Condition& condition);

// The items of an IF_EX, evaluated as far as the one that decides. A missing item is false.
bool inst_if_ex_aux_execute_condition(const ConditionFields& condition);

// Asks for the status of the task that the condition tests, if it has to, and answers whether it did.
bool request_task_of(const Condition& condition);

}  // namespace avg
