#include "presentation/text/text_stream.h"

#include <algorithm>
#include <utility>

#include "core/support/utils.h"
#include "platform/support/unicode.h"

namespace avg {

TextStream::TextStream(std::string text) : _text(std::move(text)), _own_bytes(_text.size()) {}

std::string TextStream::take_character() {
    const std::size_t start = _front;
    next_character(_text, _front);
    return _text.substr(start, _front - start);
}

std::optional<std::string> TextStream::take_argument(const TextCode& code) {
    const std::string_view rest = std::string_view(_text).substr(_front);
    TextCodes::ArgumentScanner scanner(rest, code.argument);
    // An argument right behind its mark is free; only a mark that was written bare has to search.
    std::size_t start = 0;
    std::size_t length = _allowance > 0 ? scanner.length_at(0) : 0;
    while (length == 0 && ++start < rest.size() && afford(1)) length = scanner.length_at(start);
    if (length == 0) return std::nullopt;

    std::string argument(rest.substr(start + 1, length - 2));
    char* const front = _text.data() + _front;
    std::copy_backward(front, front + start, front + start + length);
    _front += length;
    return argument;
}

std::optional<Color> TextStream::take_color() {
    const auto argument = take_argument(TextCodes::kColor);
    return argument ? Utils::ParseColor(*argument) : std::nullopt;
}

void TextStream::put_in_front(std::string_view text) {
    const std::size_t rest = _text.size() - _front;
    const bool was_code_inserted = rest >= _own_bytes;
    _own_bytes = std::min(_own_bytes, rest);
    if ((was_code_inserted && ++_rounds > kMaxTextRounds) || !afford(text.size())) return;
    if (text.size() > _front) {
        // Room for more than this insertion, so that a run of them does not move the text each time.
        const std::size_t room = text.size() + _text.size();
        _text.insert(0, room, '\0');
        _front += room;
    }
    _front -= text.size();
    _text.replace(_front, text.size(), text);
}

bool TextStream::afford(std::size_t bytes) {
    const bool affordable = bytes <= _allowance;
    _allowance = affordable ? _allowance - bytes : 0;
    return affordable;
}

}  // namespace avg
