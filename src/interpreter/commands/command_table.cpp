/*
 * Maps an instruction code to the GameStory member functions that carry it out. The commands are
 * written as a plain list of rows, from which a second table, indexed by code, is built at compile
 * time; a lookup is then one bounds check and one array access. Both tables are constant, so the
 * pointer handed out stays valid for the whole run and can be shared between stories. A new
 * command needs a row here, as a code without one yields null.
 */
#include <algorithm>
#include <array>

#include "interpreter/game_story.h"

namespace avg {
namespace {

// One row: a code and the steps that run it. A row names just the steps it has, in the order in
// which GameInstruction declares them, as designated initializers require; the others keep that
// type's defaults. WAIT gives start, update and finish, for example, while ELSE gives start alone.
struct Command {
    Inst code;
    GameInstruction steps;
};

// The code's number is its index. A negative number would turn into a very large one, which the
// bounds check in command_for rejects.
constexpr std::size_t place_of(Inst code) {
    return static_cast<std::size_t>(code);
}

}  // namespace

// Null means an unknown code, which is not the same as a known code without effect: COMMENT yields
// a GameInstruction that names no step. Callers have to test the pointer before they use it.
const GameInstruction* GameStory::command_for(Inst code) {
    using S = GameStory;
    // Shared by the rows without effect. Rows that change variables, the flow of the story or a
    // choice leave can_run_again at its default.
    constexpr GameInstruction kNothing{.can_run_again = true};
    // Has to be static: kByCode stores the addresses of these rows, and a constant expression may
    // hold only addresses of objects with static storage. The order of the rows carries no
    // meaning.
    static constexpr auto kCommands = std::to_array<Command>({
        // clang-format off
        {Inst::SHOW_TEXT,           {.start = &S::inst_showtext_start, .finish = &S::inst_showtext_finish}},
        {Inst::HIDE_MSGBOX,         {.start = &S::inst_hidemsgbox_start, .can_run_again = true}},
        {Inst::TEXT_CHOICE,         {.start = &S::inst_textchoice_start, .finish = &S::inst_textchoice_finish}},
        {Inst::TEXT_CHOICE_EX,      {.start = &S::inst_textchoice_ex_start, .finish = &S::inst_textchoice_finish,
                                     .need_req = &S::inst_textchoice_ex_need_req}},
        {Inst::TEXT_CHOICE_EX2,     {.start = &S::inst_textchoice_ex2_start, .finish = &S::inst_textchoice_finish,
                                     .need_req = &S::inst_textchoice_ex_need_req}},
        {Inst::IMAGE_CHOICE,        {.start = &S::inst_imagechoice_start, .finish = &S::inst_imagechoice_finish}},
        {Inst::TEXT_CHOICE_ITEM,    {.start = &S::inst_choice_item_start}},
        {Inst::IMAGE_CHOICE_ITEM,   {.start = &S::inst_choice_item_start}},
        {Inst::TEXT_CHOICE_END,     {.start = &S::inst_choice_end_start}},
        {Inst::IMAGE_CHOICE_END,    {.start = &S::inst_choice_end_start}},

        {Inst::IF,                  {.start = &S::inst_if_start, .need_req = &S::inst_if_need_req}},
        {Inst::IF_EX,               {.start = &S::inst_if_ex_start, .need_req = &S::inst_if_ex_need_req}},
        {Inst::ELSE,                {.start = &S::inst_else_start}},
        {Inst::IF_END,              {.start = &S::inst_if_end_start}},
        {Inst::LOOP,                {.start = &S::inst_loop_start}},
        {Inst::LOOP_ABOVE,          {.start = &S::inst_loopabove_start}},
        {Inst::LOOP_BREAK,          {.start = &S::inst_loopbreak_start}},
        {Inst::JUMP,                {.start = &S::inst_jumpstory_start, .finish = &S::inst_jumpstory_finish}},
        {Inst::CALL,                {.start = &S::inst_callstory_start}},
        {Inst::RETURN_TITLE,        {.start = &S::inst_totitle_start}},

        {Inst::VARIABLE_OP,         {.start = &S::inst_variable_op_start, .need_req = &S::inst_var_need_req}},
        {Inst::VARIABLEEX_OP,       {.start = &S::inst_variableex_op_start, .need_req = &S::inst_var_need_req}},
        {Inst::VARIABLE_EX,         {.start = &S::inst_variableex_ex_start, .need_req = &S::inst_var_need_req}},
        {Inst::INPUT_VARIABLE,      {.start = &S::inst_input_variable_start,
                                     .finish = &S::inst_input_variable_finish}},
        {Inst::STRING_OP,           {.start = &S::inst_string_op_start}},
        {Inst::INTERNAL_STRING_INDEX_OP, {.start = &S::inst_internal_string_index_op_start}},

        {Inst::SHOW_PICTURE,        {.start = &S::inst_showpicture_start, .can_run_again = true}},
        {Inst::SHOW_ACTIVE_PICTURE, {.start = &S::inst_showpicture_active_start, .can_run_again = true}},
        {Inst::MOVE_PICTURE,        {.start = &S::inst_movepicture_start, .can_run_again = true}},
        {Inst::HIDE_PICTURE,        {.start = &S::inst_hidepicture_start, .can_run_again = true}},
        {Inst::WEATHER,             {.start = &S::inst_weather_start, .can_run_again = true}},
        {Inst::SHAKE,               {.start = &S::inst_shake_start, .can_run_again = true}},
        {Inst::SCREEN_FLASH,        {.start = &S::inst_flash_start, .can_run_again = true}},
        {Inst::TRANS_START,         {.start = &S::inst_trans_start_start}},
        {Inst::ADJUST_TONE,         {.start = &S::inst_tone_change_start, .can_run_again = true}},
        {Inst::ADD_CG,              {.start = &S::inst_addcg_start}},

        {Inst::PLAY_BGM,            {.start = &S::inst_playbgm_start, .can_run_again = true}},
        {Inst::PLAY_SE,             {.start = &S::inst_playse_start, .can_run_again = true}},
        {Inst::PLAY_VOICE,          {.start = &S::inst_playvoice_start}},
        {Inst::PLAY_BGS,            {.start = &S::inst_playbgs_start, .can_run_again = true}},
        {Inst::FADEOUT_BGM,         {.start = &S::inst_fadebgm_start, .can_run_again = true}},
        {Inst::FADEOUT_BGS,         {.start = &S::inst_fadebgs_start, .can_run_again = true}},
        {Inst::STOP_SE,             {.start = &S::inst_stopse_start, .can_run_again = true}},
        {Inst::STOP_VOICE,          {.start = &S::inst_stopvoice_start}},
        {Inst::ADD_BGM,             {.start = &S::inst_addbgm_start}},

        {Inst::CALLMENU,            {.start = &S::inst_callmenu_start}},
        {Inst::BACKTO_GAME,         {.start = &S::inst_backto_game_start}},
        {Inst::SWITCH_FLOATBTN,     {.start = &S::inst_switch_floatbtn_start}},
        {Inst::AUTO_PLAY,           {.start = &S::inst_auto_play_start}},
        {Inst::WAIT,                {.start = &S::inst_wait_start, .update = &S::inst_wait_update,
                                     .finish = &S::inst_wait_finish}},
        {Inst::EVENT_SL,            {.start = &S::event_saveload, .finish = &S::event_saveload_finish}},

        // Known, and without effect.
        {Inst::COMMENT, kNothing},     {Inst::FAST_PLAY, kNothing},   {Inst::TIPS_BOX, kNothing},
        {Inst::OPEN_URL, kNothing},    {Inst::SWITCH_MENU_STATE, kNothing}, {Inst::SHOW_MOOD, kNothing},
        {Inst::TRANS_READY, kNothing}, {Inst::PRELOAD, kNothing},     {Inst::REFRESH_CUSTOM_UI, kNothing},
        {Inst::LIFE_LINE, kNothing},   {Inst{509}, kNothing},         {Inst{510}, kNothing},
        // clang-format on
    });
    // Counts rows, not different codes, and has to change with each row that is added or removed.
    // If a code were listed twice, the later row would win in the table below.
    static_assert(kCommands.size() == 63);

    static constexpr auto kByCode = [] {
        constexpr Inst kHighest = std::ranges::max(kCommands, {}, &Command::code).code;
        // One slot for each number from 0 to the highest code, hence the + 1: Inst{510} needs slot
        // 510, and so at least 511 slots. The braces set the slots to null, and the gaps between
        // codes stay that way.
        std::array<const GameInstruction*, place_of(kHighest) + 1> table{};
        for (const Command& command : kCommands) table[place_of(command.code)] = &command.steps;
        return table;
    }();
    // A code above the highest has no slot, so the size is tested before the array is read. A code
    // in a gap reads a null slot, which gives the same answer.
    return place_of(code) < kByCode.size() ? kByCode[place_of(code)] : nullptr;
}

}  // namespace avg
