#pragma once

#include <vector>

#include "packer/script/values.h"

namespace avg::script {

// One test, as the arguments of an IF.
struct Cond {
    Args args;
    bool needs_if_ex = false;
};

// Several tests joined into one IF_EX.
struct Conds {
    bool all = true;
    std::vector<Cond> items;
};

// On the left var(), global(), platform_id() or async_result(); on the right a number, var(), global(),
// largest() or smallest(). `comparison` is the number that the file holds.
Cond compare(const Value& left, int comparison, const Value& right);
inline Cond operator==(const Value& left, const Value& right) {
    return compare(left, 0, right);
}
inline Cond operator>=(const Value& left, const Value& right) {
    return compare(left, 1, right);
}
inline Cond operator<=(const Value& left, const Value& right) {
    return compare(left, 2, right);
}
inline Cond operator>(const Value& left, const Value& right) {
    return compare(left, 3, right);
}
inline Cond operator<(const Value& left, const Value& right) {
    return compare(left, 4, right);
}
inline Cond operator!=(const Value& left, const Value& right) {
    return compare(left, 5, right);
}

Cond task_finished(int task);

enum class Touch { Held, JustPressed };
// The format cannot give a rectangle to a choice's option.
Cond touching(int x, int y, int width, int height, Touch touch = Touch::Held);
Cond touching_picture(int slot, Touch touch = Touch::Held);

inline Conds all_of(std::vector<Cond> items) {
    return {true, std::move(items)};
}
inline Conds any_of(std::vector<Cond> items) {
    return {false, std::move(items)};
}

Script if_(const Cond& cond, const Script& then);
Script if_(const Cond& cond, const Script& then, const Script& otherwise);
Script if_(const Conds& conds, const Script& then);
Script if_(const Conds& conds, const Script& then, const Script& otherwise);

Script loop(const Script& body);
inline Script break_loop(int levels = 1) {
    return raw(Inst::LOOP_BREAK, {levels});
}

inline constexpr bool kFade = true;
inline Script jump(int story, bool fade_screen = false) {
    return raw(Inst::JUMP, {story, fade_screen});
}
inline Script call(int story, bool fade_screen = false) {
    return raw(Inst::CALL, {story, fade_screen});
}
inline Script return_to_title(bool fade_music = false) {
    return raw(Inst::RETURN_TITLE, {fade_music});
}
inline Script wait(int ticks) {
    return raw(Inst::WAIT, {ticks});
}

// A built-in menu's id, or the index of a custom screen.
inline Script menu(int menu_id) {
    return raw(Inst::CALLMENU, {menu_id});
}
inline Script back_to_game() {
    return raw(Inst::BACKTO_GAME);
}
inline Script show_float_buttons(bool shown) {
    return raw(Inst::SWITCH_FLOATBTN, {shown});
}

// Slots count from 0, as their files do.
inline Script save_slot(int slot) {
    return raw(Inst::EVENT_SL, {0, slot + 1, 0});
}
inline Script load_slot(int slot, bool then_delete = false) {
    return raw(Inst::EVENT_SL, {1, slot + 1, then_delete});
}

inline Script unlock_music(int entry) {
    return raw(Inst::ADD_BGM, {entry});
}
inline Script unlock_picture(int entry) {
    return raw(Inst::ADD_CG, {entry});
}

}  // namespace avg::script
