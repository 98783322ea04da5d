/*
 * Computes and stores numbers and strings for the current event. The number commands share
 * operate, which reads the target, applies the operation and writes the result back; they differ
 * in the table they use and in how the operand is formed. Operands that come from a task or the
 * clock are requested beforehand, and the command starts once they are served. Strings pass
 * through expand, which charges the tick's budget for the work.
 */
#include "interpreter/commands/operands.h"
#include "interpreter/game_story.h"
#include "interpreter/show_string.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/game_variables.h"
#include "interpreter/state/global_variables.h"

namespace avg {
namespace {

// The player has no keyboard; this is what every input answers.
constexpr int kInputAnswer = 99;

// `numbers` is the table in which a target that is named through a variable is looked up.
void operate(auto& table, const auto& numbers, const VariableFields& fields, int operand) {
    // With a vid of 5 and vid_is_index set, a 12 stored in variable 5 is turned into the target's
    // index; without the flag the target is 5 itself.
    const int target = fields.vid_is_index ? index_of_number(numbers.Get(fields.vid)) : fields.vid;
    table.Set(target, apply_operation(table.Get(target), fields.op, operand));
}

bool request_operand(OperandKind kind, int task_id) {
    if (kind == OperandKind::Task) return GameTemp::Instance().request_task(task_id);
    if (kind != OperandKind::Clock) return false;
    GameTemp::Instance().in_inst_req_time = true;
    return true;
}

}  // namespace

bool GameStory::inst_variable_op_start() {
    const VariableFields& fields = _db_curr_event->variable();
    operate(GameVariables::Instance(), GameVariables::Instance(), fields, simple_operand(fields));
    return false;
}

bool GameStory::inst_variableex_op_start() {
    const VariableFields& fields = _db_curr_event->variable();
    operate(GlobalVariables::Instance(), GlobalVariables::Instance(), fields, simple_operand(fields));
    return false;
}

// Whichever table the target lies in, its number comes from the global one.
bool GameStory::inst_variableex_ex_start() {
    const VariableFields& fields = _db_curr_event->variable();
    GlobalVariables& globals = GlobalVariables::Instance();
    if (fields.vid_is_ex) {
        operate(globals, globals, fields, combined_operands(fields));
    } else {
        operate(GameVariables::Instance(), globals, fields, combined_operands(fields));
    }
    return false;
}

bool GameStory::inst_var_need_req() {
    const VariableFields& fields = _db_curr_event->variable();
    // Both requests are made before the answers are joined. Calling them inside the `||` would
    // skip the second whenever the first answers true.
    const bool first = request_operand(fields.vtype, fields.task_id);
    const bool second = request_operand(fields.vtype2, fields.task_id2);
    return first || second;
}

std::string GameStory::expand(std::string_view text) {
    // Begins at the length of the text, and expand_show_string can change it through the pointer.
    // A final count of 1000 costs 3, and one below 256 costs nothing.
    std::size_t work = text.size();
    std::string expanded = expand_show_string(text, &work);
    spend(work / kBytesPerEvent);
    return expanded;
}

bool GameStory::inst_string_op_start() {
    const VariableFields& fields = _db_curr_event->variable();
    GameStrings::Instance().Set(fields.sid, expand(fields.str));
    return false;
}

bool GameStory::inst_internal_string_index_op_start() {
    const VariableFields& fields = _db_curr_event->variable();
    // Two steps lead to the target: if sidx names variable 7 and that holds 3, the text goes to
    // the string that 3 selects.
    const int number = GameVariables::Instance().Get(index_of_number(fields.sidx));
    GameStrings::Instance().Set(index_of_number(number), expand(fields.str));
    return false;
}

// Blocks although there is nothing to wait for, so the answer is stored by the finish method at
// the interpreter's next step.
bool GameStory::inst_input_variable_start() {
    return true;
}

bool GameStory::inst_input_variable_finish() {
    GameVariables::Instance().Set(_db_curr_event->variable().recv_vid, kInputAnswer);
    return true;
}

}  // namespace avg
