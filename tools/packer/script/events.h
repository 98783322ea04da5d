#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/events/inst.h"
#include "platform/support/color.h"

namespace avg::script {

// One argument of an event. The file does not tell an empty one from an absent one.
struct Arg : std::string {
    using std::string::basic_string;
    Arg() = default;
    Arg(std::string text) : std::string(std::move(text)) {}
    Arg(std::string_view text) : std::string(text) {}
    Arg(std::integral auto number) : std::string(std::to_string(number)) {}
    Arg(Color color);
};
using Args = std::vector<Arg>;

// One argument made of parts.
Arg joined(const Args& parts, char separator);

struct RawEvent {
    Inst code{};
    Args args;
    int indent = 0;
};

// A run of events. Every command is one, and a braced list of them is their concatenation.
class Script {
public:
    Script() = default;
    Script(std::initializer_list<Script> parts);
    explicit Script(RawEvent event) { _events.push_back(std::move(event)); }

    // Adds `more` at the end, `deeper` levels further in.
    Script& append(const Script& more, int deeper = 0);
    Script& operator+=(const Script& more) { return append(more); }

    const std::vector<RawEvent>& events() const { return _events; }

protected:
    // An argument of the first event, whose list grows to hold it.
    Arg& arg(std::size_t index);

private:
    std::vector<RawEvent> _events;
};

// Any event at all, for stories that are broken on purpose. The indent adds to that of the enclosing block.
Script raw(Inst code, Args args = {}, int indent = 0);
Script raw(int code, Args args = {}, int indent = 0);

Script comment(std::string_view text);
// The same commands, each stored in a comment. Their arguments must not hold a "|", and a number that is left
// empty reads as an error there.
Script in_comments(const Script& commands);

// `body` written out `times` times.
Script repeated(int times, const Script& body);

}  // namespace avg::script
