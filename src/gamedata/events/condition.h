#pragma once

#include <string>
#include <vector>

namespace avg {

// The enumerations of event fields hold whatever number the file gives, also one without a name.

enum class ConditionKind : int { Comparison = 0, TouchArea = 1 };
enum class ConditionSource : int { Variable = 0, Global = 1, Platform = 3, Task = 4, AsyncResult = 5 };
enum class Comparison : int { Equal = 0, AtLeast = 1, AtMost = 2, Greater = 3, Less = 4, NotEqual = 5 };
// Only the items of an extended condition know Largest and Smallest.
enum class ConditionValue : int { Number = 0, Variable = 1, Global = 2, Largest = 3, Smallest = 4 };

// One entry of a list whose largest or smallest value is taken.
struct ListEntry {
    std::string type;  // "n" a number, "v" a variable, "x" a global variable, "s" the variable that one names
    int value = 0;
};

// A test of an IF, of one item of an IF_EX, or of one option of a choice.
struct Condition {
    ConditionKind op_type = ConditionKind::Comparison;

    ConditionSource src_type = ConditionSource::Variable;
    int vid = 0;
    int task_id = 0;
    Comparison op = Comparison::Equal;
    ConditionValue vtype = ConditionValue::Number;
    int vvalue = 0;  // a text that is no number counts as 0
    int other_vid = 0;
    int global_vid = 0;
    std::vector<ListEntry> maxmin;

    bool is_rect = false;
    std::vector<int> rect;  // x, y, width and height, when the file gives them all
    int pic_id = 0;
    int tri_type = 0;  // 1: a press counts once, in the first tick that tests the area after it began
};

}  // namespace avg
