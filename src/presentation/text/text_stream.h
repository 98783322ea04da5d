#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/support/color.h"
#include "presentation/text/text_codes.h"

namespace avg {

// A text with its codes turned into marks, consumed from the front as it is drawn.
class TextStream {
public:
    explicit TextStream(std::string text);

    bool empty() const { return _front == _text.size(); }

    // Removes the first character of a stream that is not empty.
    std::string take_character();
    // Removes the first argument that the code could take, wherever it stands, and answers it without
    // brackets.
    std::optional<std::string> take_argument(const TextCode& code);
    // Likewise for a colour code; nothing also when its argument is no colour.
    std::optional<Color> take_color();
    // Does nothing once the stream has grown too much, or inserted text has inserted more too often.
    void put_in_front(std::string_view text);

private:
    // Takes `bytes` from the allowance, or answers false.
    bool afford(std::size_t bytes);

    std::string _text;
    std::size_t _front = 0;
    // The bytes that may still be inserted or searched through. Once they are spent, codes with an argument
    // do nothing, so that every text ends.
    std::size_t _allowance = kMaxTextBytes;
    std::size_t _own_bytes;  // at the end of the text, that no code inserted, as of the last insertion
    int _rounds = 0;
};

}  // namespace avg
