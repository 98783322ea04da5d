/*
 * Expands variable, global and string codes in a text, round after round, until a round replaces
 * nothing or a bound is met. The digits of each code go through inserted_text(), which reads the
 * matching state table.
 */
#include "interpreter/show_string.h"

#include "core/support/utils.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_variables.h"
#include "interpreter/state/global_variables.h"

namespace avg {
namespace {

// A hundred rounds over the longest text would take seconds.
constexpr std::size_t kMaxWork = 16 * kMaxTextBytes;

}  // namespace

std::string inserted_text(const TextCode& code, std::string_view number) {
    // Unreadable digits count as 0, which becomes index -1 and reads as 0 or as empty text; number
    // 3 reads index 2.
    const int index = index_of_number(Utils::ParseInt(number).value_or(0));
    if (code.mark == TextCodes::kString.mark) return GameStrings::Instance().Get(index);
    const bool is_global = code.mark == TextCodes::kGlobal.mark;
    return std::to_string(is_global ? GlobalVariables::Instance().Get(index)
                                    : GameVariables::Instance().Get(index));
}

std::string expand_show_string(std::string_view str, std::size_t* work) {
    std::string text(str);
    std::size_t own_work = 0;
    std::size_t& spent = work ? *work : own_work;
    bool replaced = text.find('\\') != std::string::npos;
    // The work bound is tested between rounds only, so the round that passes it still finishes.
    for (int round = 0; replaced && round < kMaxTextRounds && spent < kMaxWork; ++round) {
        replaced = false;
        // Strings come last, so a \V code that a string brings in waits for the next round.
        for (const TextCode& code : {TextCodes::kVariable, TextCodes::kGlobal, TextCodes::kString}) {
            const auto value = [&](std::string_view number) {
                replaced = true;
                return inserted_text(code, number);
            };
            text = TextCodes::replace(text, code, value, kMaxTextBytes);
            spent += text.size();
        }
    }
    return text;
}

}  // namespace avg
