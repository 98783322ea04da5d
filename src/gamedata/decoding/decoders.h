#pragma once

#include "gamedata/decoding/arguments.h"
#include "gamedata/events/event_fields.h"

// The decoders of the commands that take more than a line.
namespace avg::decode {

MessageFields message(const Arguments& args);

ChoiceFields image_choice(const Arguments& args);
ChoiceFields text_choice_ex(const Arguments& args);
ChoiceFields text_choice_ex2(const Arguments& args);

// The test of an IF, or of a choice's option.
Condition make_if_args(const Arguments& args);
ConditionFields make_if_ex_args(const Arguments& args);

VariableFields variable_op(const Arguments& args);
VariableFields variable_ex(const Arguments& args);

PictureFields show_picture(const Arguments& args);
PictureFields show_active_picture(const Arguments& args);
PictureFields move_picture(const Arguments& args);

}  // namespace avg::decode
