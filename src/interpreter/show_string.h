#pragma once

#include <string>
#include <string_view>

#include "presentation/text/text_codes.h"

namespace avg {

// What the code \V, \X or \T inserts for the digits `number`, which count from 1.
std::string inserted_text(const TextCode& code, std::string_view number);

// Replaces those three codes by their values, also the ones that an inserted string brings along. Bounded in
// rounds, in length and in `work`, to which it adds the bytes that it went through; texts may share that
// bound.
std::string expand_show_string(std::string_view str, std::size_t* work = nullptr);

}  // namespace avg
