/*
 * Decides whether a condition of the story holds. It is a touch on an area, the state of a task,
 * or a comparison of two numbers. Plain conditions and the items of an IF_EX share one evaluation,
 * in which a flag marks the items, as they alone may compare with the extreme of a list. Task
 * states are just read during the evaluation, so request_task_of has to be called before it.
 */
#include "interpreter/commands/conditions.h"

#include <algorithm>

#include "core/input_mgr.h"
#include "gamedata/constant.h"
#include "interpreter/commands/operands.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/game_variables.h"
#include "interpreter/state/global_variables.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {
namespace {

// Empty when there is nothing to touch.
Rect touch_rect(const Condition& condition) {
    if (condition.is_rect) {
        const std::vector<int>& rect = condition.rect;
        if (rect.size() < 4) return {};
        return {to_float(rect[0]), to_float(rect[1]), to_float(rect[2]), to_float(rect[3])};
    }
    return SpritesetScreen::Instance().pictures().touch_area(condition.pic_id);
}

// Every test of the same rectangle, or of the same picture slot, sees the same presses.
TouchArea touch_area(const Condition& condition, const Rect& rect) {
    return condition.is_rect ? TouchArea{.rect = rect} : TouchArea{.slot = condition.pic_id};
}

bool is_touched(const Condition& condition) {
    const Rect rect = touch_rect(condition);
    // A rectangle with fewer than four numbers and a picture slot with nothing to touch both
    // arrive here as an empty rectangle.
    if (!(rect.width > 0 && rect.height > 0)) return false;
    const TouchKind kind = condition.tri_type == 1 ? TouchKind::Tapped : TouchKind::Held;
    return InputMgr::Instance().touch(touch_area(condition, rect), rect, kind);
}

int first_value(const Condition& condition) {
    switch (condition.src_type) {
        case ConditionSource::Variable: return GameVariables::Instance().Get(condition.vid);
        case ConditionSource::Global: return GlobalVariables::Instance().Get(condition.vid);
        case ConditionSource::Platform: return Constant::PLATFORM_ID;
        case ConditionSource::AsyncResult: return 0;
        default: ZDebug::Log("异常数据：未知的源操作数类型。"); return 0;
    }
}

int second_value(const Condition& condition, bool is_item) {
    switch (condition.vtype) {
        case ConditionValue::Number: return condition.vvalue;
        case ConditionValue::Variable: return GameVariables::Instance().Get(condition.other_vid);
        case ConditionValue::Global: return GlobalVariables::Instance().Get(condition.global_vid);
        case ConditionValue::Largest:
        case ConditionValue::Smallest:
            // For a plain condition these two kinds fall out of the switch, are logged as unknown
            // and count as 0.
            if (is_item) return list_extreme(condition.maxmin, condition.vtype == ConditionValue::Largest, 0);
    }
    ZDebug::Log("异常数据：未知的目的操作数类型。{}", is_item ? "[高级条件分歧]" : "");
    return 0;
}

bool compare(int a, Comparison op, int b) {
    switch (op) {
        case Comparison::Equal: return a == b;
        case Comparison::AtLeast: return a >= b;
        case Comparison::AtMost: return a <= b;
        case Comparison::Greater: return a > b;
        case Comparison::Less: return a < b;
        case Comparison::NotEqual: return a != b;
    }
    return false;
}

// Touch and task tests come first because they use neither the operands nor the comparison.
bool holds(const Condition& condition, bool is_item) {
    if (condition.op_type == ConditionKind::TouchArea) return is_touched(condition);
    if (condition.src_type == ConditionSource::Task) {
        const TaskStatus* const status = GameTemp::Instance().task_hash.Item(condition.task_id);
        // A task without a recorded status counts as unfinished.
        return status && status->is_finish;
    }
    // Kept in a local so that the first operand is read before the second; the language does not
    // fix the order of two call arguments.
    const int a = first_value(condition);
    return compare(a, condition.op, second_value(condition, is_item));
}

bool inst_if_ex_aux_get_condition_item(const std::optional<Condition>& item) {
    return item && holds(*item, /*is_item=*/true);
}

}  // namespace

bool inst_if_aux_execute_condition(const Condition& condition) {
    return holds(condition, /*is_item=*/false);
}

// Without items, Or gives false and the other relation true, as any_of and all_of do for an empty
// list. With the items false, true, true, Or stops at the second and the other relation at the
// first.
bool inst_if_ex_aux_execute_condition(const ConditionFields& condition) {
    return condition.relation == Relation::Or
               ? std::ranges::any_of(condition.diff_pars, inst_if_ex_aux_get_condition_item)
               : std::ranges::all_of(condition.diff_pars, inst_if_ex_aux_get_condition_item);
}

bool request_task_of(const Condition& condition) {
    // Tested first, so that conditions on other sources send no request.
    return condition.src_type == ConditionSource::Task &&
           GameTemp::Instance().request_task(condition.task_id);
}

}  // namespace avg
