#pragma once

#include <optional>
#include <string_view>

#include "packer/script/values.h"

namespace avg::script {

// The variable that a command changes: var(), global(), var_at(), global_at(), or a game variable's index.
struct Target : Value {
    Target(int index) : Value(var(index)) {}
    Target(Value value) : Value(std::move(value)) {}
};

// One value, or two joined by + - * / %. Two values, or a list, make the command a VARIABLE_EX, in which a
// random range includes its end and var_at() as the target looks into the global variables.
struct Formula {
    Formula(int number) : first(number) {}
    Formula(Value value) : first(std::move(value)) {}
    Formula(Value x, int op, Value y) : first(std::move(x)), combination(op), second(std::move(y)) {}

    Value first;
    int combination = 0;
    std::optional<Value> second;
};

inline Formula operator+(const Value& x, const Value& y) {
    return {x, 0, y};
}
inline Formula operator-(const Value& x, const Value& y) {
    return {x, 1, y};
}
inline Formula operator*(const Value& x, const Value& y) {
    return {x, 2, y};
}
inline Formula operator/(const Value& x, const Value& y) {
    return {x, 3, y};
}
inline Formula operator%(const Value& x, const Value& y) {
    return {x, 4, y};
}

// `operation` is the number that the file holds; the functions below name the usual ones.
Script change(const Target& target, int operation, const Formula& formula);
inline Script set(const Target& target, const Formula& formula) {
    return change(target, 0, formula);
}
inline Script add(const Target& target, const Formula& formula) {
    return change(target, 1, formula);
}
inline Script subtract(const Target& target, const Formula& formula) {
    return change(target, 2, formula);
}
inline Script multiply(const Target& target, const Formula& formula) {
    return change(target, 3, formula);
}

inline Script input_variable(int index) {
    return raw(Inst::INPUT_VARIABLE, {index});
}
inline Script set_string(int index, std::string_view text) {
    return raw(Inst::STRING_OP, {index, text});
}
// The string whose number, counted from 1, is the value of the game variable `index`.
inline Script set_string_at(int index, std::string_view text) {
    return raw(Inst::INTERNAL_STRING_INDEX_OP, {index + 1, text});
}

}  // namespace avg::script
