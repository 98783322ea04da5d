/*
 * Turns a list of values into the single text that largest() and smallest() carry, and throws for
 * kinds that a command cannot express.
 */
#include "packer/script/values.h"

#include <stdexcept>

namespace avg::script {
namespace {

const char* list_key(const Value& value) {
    switch (value.kind) {
        case Value::Number: return "n";
        case Value::Var: return "v";
        case Value::Global: return "x";
        case Value::VarAt: return "s";
        // reject_value() never returns, so no path leaves the switch without a key.
        default: reject_value("an entry of a list");
    }
}

Arg list_text(const std::vector<Value>& values) {
    Args entries;
    // An entry is its key and its text, so 5 and var(3) become n|5,v|3.
    for (const Value& value : values) entries.push_back(joined({list_key(value), value.text}, '|'));
    return joined(entries, ',');
}

}  // namespace

Value largest(const std::vector<Value>& values) {
    return {Value::Largest, list_text(values)};
}

Value smallest(const std::vector<Value>& values) {
    return {Value::Smallest, list_text(values)};
}

void reject_value(std::string_view role) {
    throw std::invalid_argument("a value of this kind cannot be " + std::string(role));
}

}  // namespace avg::script
