#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace avg {

// No text grows beyond this through its codes, and inserted text inserts more only so often, so strings that
// insert or double each other come to an end.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
inline constexpr int kMaxTextRounds = 100;

// A code of story texts: a backslash, a letter in either case or a sign, and for some an argument in
// brackets.
struct TextCode {
    enum class Argument {
        None,
        Number,  // one or more digits
        Text,    // at least one character, up to the next "]" on the line
    };

    char letter;  // in upper case
    Argument argument;
    char mark;  // the control character that stands for it while the text is drawn; 0 for none
};

namespace TextCodes {

inline constexpr TextCode kLineBreak{'N', TextCode::Argument::None, '\x01'};
inline constexpr TextCode kNothing{'M', TextCode::Argument::None, 0};
inline constexpr TextCode kColor{'C', TextCode::Argument::Text, '\x02'};
inline constexpr TextCode kVariable{'V', TextCode::Argument::Number, '\x03'};
inline constexpr TextCode kGlobal{'X', TextCode::Argument::Number, '\x08'};
inline constexpr TextCode kString{'T', TextCode::Argument::Number, '\x09'};
inline constexpr TextCode kWait{'W', TextCode::Argument::Number, '\x04'};
inline constexpr TextCode kSpeed{'S', TextCode::Argument::Number, '\x05'};
inline constexpr TextCode kShortWait{'.', TextCode::Argument::None, '\x06'};
inline constexpr TextCode kLongWait{'|', TextCode::Argument::None, '\x07'};
inline constexpr TextCode kAutoEnd{'>', TextCode::Argument::None, '\x0F'};
inline constexpr TextCode kStop{'=', TextCode::Argument::None, '\x0E'};

// In the order in which they are applied; each works on the result of the one before.
inline constexpr std::array kAll{kLineBreak, kNothing, kColor,     kVariable, kGlobal,  kString,
                                 kWait,      kSpeed,   kShortWait, kLongWait, kAutoEnd, kStop};
inline constexpr std::array kMarkup{kLineBreak, kNothing, kColor};

// Finds the arguments of one text, from left to right, in time linear in its length.
class ArgumentScanner {
public:
    ArgumentScanner(std::string_view text, TextCode::Argument kind) : _text(text), _kind(kind) {}

    // The length, with its brackets, of the argument that starts at `start`; 0 when none does.
    std::size_t length_at(std::size_t start);

private:
    std::string_view _text;
    TextCode::Argument _kind;
    std::size_t _end = 0;  // where the last search for the end of a text argument stopped
};

// Replaces each occurrence of the code by what `replacement` makes of its argument, given without brackets.
// The result is cut off at `limit` bytes.
std::string replace(std::string_view text, const TextCode& code,
                    const std::function<std::string(std::string_view)>& replacement,
                    std::size_t limit = std::string::npos);

// As much of the text as a label, a control or a picture's name takes. It is more than any screen shows, and
// little enough for hundreds of them to hold the longest string.
std::string_view field_text(std::string_view text);

// Turns each of the codes into its mark, followed by its argument.
std::string to_marks(std::string text, std::span<const TextCode> codes);

// Removes every code with its argument.
std::string replace_text(std::string text);

}  // namespace TextCodes
}  // namespace avg
