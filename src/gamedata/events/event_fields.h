#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/support/z_array_list.h"
#include "gamedata/events/condition.h"
#include "gamedata/events/tone.h"
#include "platform/support/color.h"

namespace avg {

// The decoded arguments of events, one group for each family of commands. A jump target is the index of the
// event after a marker, or kNoTarget when the list lacks that marker.

inline constexpr int kNoTarget = -1;

// SHOW_TEXT.
struct MessageFields {
    std::optional<std::string> name_text;
    std::optional<std::string> message;
    std::optional<std::string> face_name;
    Color name_color;
    int face_pos = 0;
    int message_pos = 0;
    int speed = 0;
    bool show_msg_back = false;

    bool show_EX_msg_back = false;
    bool show_EX_pos = false;
    bool show_shock = false;
    bool show_double = false;
    bool is_click_hide = false;
    bool cast_scroll_m = false;
    int ex_X = 0;
    int ex_Y = 0;
    int shock_layer = 0;
    int msg_index = 0;
    std::string EX_msg_back;

    std::string scroll_speed;
    std::string start_r_pos;
    std::string end_r_pos;
};

struct ImageChoiceItem {
    int button = 0;  // in the global button list
    int x = 0;
    int y = 0;
};

struct ChoicePlacement {
    int index = 0;
    int x = 0;
    int y = 0;
    int center = 0;
    int sidex = 0;
    int sidey = 0;
};

struct ChoiceBackground {
    int isUse = 0;
    std::string bath;
    int x = 0;
    int y = 0;
    std::string effect;
};

// TEXT_CHOICE, whose options are its arguments; IMAGE_CHOICE; TEXT_CHOICE_EX and TEXT_CHOICE_EX2.
struct ChoiceFields {
    std::vector<ImageChoiceItem> choicelist;

    bool as_advanced = false;
    bool in_center = false;
    int limit_time = 0;
    int choice_count = 0;
    ZArrayList<std::optional<std::string>> choice_items;
    ZArrayList<std::optional<Condition>> choice_conds;
    ZArrayList<ChoicePlacement> choice_para;
    int choice_x = 0;
    int choice_y = 0;
    std::string time_bar01;
    std::string time_bar02;
    int time_bar_x = 0;
    int time_bar_y = 0;
    ChoiceBackground bg;
    int is_diy = 0;

    ZArrayList<int> a_jump_index;
    int a_branch_end_jump_index = 0;
};

enum class Relation { And, Or };

// IF, which is itself the condition, and IF_EX, which joins `diff_pars`.
struct ConditionFields : Condition {
    bool have_else = false;
    Relation relation = Relation::And;
    std::vector<std::optional<Condition>> diff_pars;

    ZArrayList<int> a_else_jump;
    int a_end_jump = 0;
};

// How the target takes the operand.
enum class Operation : int { Set = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Remainder = 5 };
// How VARIABLE_EX joins its two operands.
enum class Combination : int { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Remainder = 4 };
// Only VARIABLE_EX knows Largest and Smallest.
enum class OperandKind : int {
    Number = 0,
    Variable = 1,
    Random = 2,
    Global = 3,
    IndexedVariable = 4,
    Clock = 5,
    Largest = 7,
    Smallest = 8,
    Task = 9,
};

// The text of an operand, converted once. Whatever in it should be a number and is none counts as 0.
struct ValueText {
    int number = 0;
    std::vector<ListEntry> list;  // for Largest and Smallest, and then never empty
};

// VARIABLE_OP, VARIABLEEX_OP, VARIABLE_EX, INPUT_VARIABLE, STRING_OP and INTERNAL_STRING_INDEX_OP.
struct VariableFields {
    int vid = 0;
    bool vid_is_index = false;
    bool vid_is_ex = false;
    Operation op = Operation::Set;

    OperandKind vtype = OperandKind::Number;
    ValueText vvalue;
    int other_vid = 0;
    int global_vid = 0;
    int other_vid_index = 0;
    int rand_min = 0;
    int rand_max = 0;
    int rand_min1 = 0;
    int rand_max1 = 0;
    int task_id = 0;
    int task_value = 0;

    Combination op2 = Combination::Add;
    OperandKind vtype2 = OperandKind::Number;
    ValueText vvalue2;
    int rand_min2 = 0;
    int rand_max2 = 0;
    int task_id2 = 0;
    int task_value2 = 0;

    int recv_vid = 0;
    int sid = 0;
    int sidx = 0;
    std::string str;
};

// One action of an animated picture: a frame group's number and how to play it, both as the file words them.
struct ActionEntry {
    std::string index;
    std::string mode;
};

// SHOW_PICTURE, HIDE_PICTURE, MOVE_PICTURE and SHOW_ACTIVE_PICTURE.
struct PictureFields {
    int pid = 0;
    bool use_string = false;
    bool pos_is_var = false;
    bool mirror = false;
    int string_id = 0;
    int vid_or_x = 0;
    int vid_or_y = 0;
    float zoom_x = 0;
    float zoom_y = 0;
    int opacity = 0;
    int move_frames = 0;
    std::string filename;  // empty with `use_string`
    std::vector<ActionEntry> actionList;
    std::optional<std::string> bindname;
};

// WEATHER, SHAKE, SCREEN_FLASH, TRANS_START and ADJUST_TONE.
struct EffectFields {
    int weather_type = 0;
    int power = 0;
    int speed = 0;
    bool loop = false;
    int duration = 0;
    Color color;
    int vtype = 0;  // 0: a transition with a picture
    std::string filename;
    int vague = 0;
    Tone tone{255, 255, 255, 255};
};

// The PLAY and FADEOUT commands.
struct SoundFields {
    std::string filename;  // empty: stop the channel
    int volume = 0;
    int seconds = 0;
};

// Jumps, calls, loops, waits, menus, switches and gallery unlocks.
struct FlowFields {
    int story_id = 0;
    int break_level = 0;
    int wait_frames = 0;
    int menu_id = 0;
    int sl = 0;  // 0 saves, 1 loads
    int index = 0;
    int isdelete = 0;
    int bgm_id = 0;
    int cg_id = 0;
    bool fadeout_screen = false;
    bool fadeout_bgm = false;
    bool hide_msgbox = false;
    bool switch_value = false;
    bool life_line_switch = false;

    int a_loopbreak_jump = 0;
};

template <typename... Groups>
using OneGroupOf = std::variant<std::monostate, std::unique_ptr<Groups>...>;

// Held by pointer, so that an event pays only for its own group.
using EventFields = OneGroupOf<MessageFields, ChoiceFields, ConditionFields, VariableFields, PictureFields,
                               EffectFields, SoundFields, FlowFields>;

}  // namespace avg
