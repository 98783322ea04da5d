#pragma once

#include <vector>

#include "packer/script/events.h"

namespace avg::script {

// A number that a command reads. Not every command knows every kind; one that does not throws
// std::invalid_argument.
struct Value {
    enum Kind {
        Number,
        Var,
        Global,
        VarAt,
        GlobalAt,
        Random,
        Date,
        Largest,
        Smallest,
        Task,
        Platform,
        Async
    };

    Value(int number) : kind(Number), text(number) {}
    Value(Kind value_kind, Arg value_text) : kind(value_kind), text(std::move(value_text)) {}

    Kind kind;
    Arg text;
};

enum class DatePart { Year, Month, Day, Weekday, Hour, Minute, Second, Kiloseconds };

inline Value var(int index) {
    return {Value::Var, index};
}
inline Value global(int index) {
    return {Value::Global, index};
}
// The variable whose number, counted from 1, is the value of the variable `index` of the same table.
inline Value var_at(int index) {
    return {Value::VarAt, index};
}
inline Value global_at(int index) {
    return {Value::GlobalAt, index};
}
inline Value random_between(int min, int max) {
    return {Value::Random, joined({min, max}, '|')};
}
inline Value date_part(DatePart part) {
    return {Value::Date, static_cast<int>(part)};
}
inline Value task_points(int task) {
    return {Value::Task, joined({task, 0}, '|')};
}
inline Value task_max_points(int task) {
    return {Value::Task, joined({task, 1}, '|')};
}
inline Value platform_id() {
    return {Value::Platform, ""};
}
inline Value async_result() {
    return {Value::Async, ""};
}
// Of numbers, var(), global() and var_at().
Value largest(const std::vector<Value>& values);
Value smallest(const std::vector<Value>& values);

// What a command throws for a value that its arguments cannot express.
[[noreturn]] void reject_value(std::string_view role);

}  // namespace avg::script
