/*
 * Implements the values that every script command is made of: text arguments and flat lists of
 * events. Nesting exists only as each event's indent, which append() raises as blocks are put into
 * one another.
 */
#include "packer/script/events.h"

namespace avg::script {

Arg::Arg(Color color) : Arg(joined({color.r, color.g, color.b, color.a}, ',')) {}

Arg joined(const Args& parts, char separator) {
    Arg whole;
    for (const Arg& part : parts) {
        // Compares addresses, not texts, so a part equal to the first still gets its separator.
        // Empty parts keep their place: a, nothing and b give "a,,b".
        if (&part != &parts.front()) whole += separator;
        whole += part;
    }
    return whole;
}

Script::Script(std::initializer_list<Script> parts) {
    for (const Script& part : parts) append(part);
}

Script& Script::append(const Script& more, int deeper) {
    // A copy, since `more` may be this script.
    for (RawEvent& event : std::vector(more._events)) {
        // Added to the indent that the event already has, so nested blocks keep their shape: 1 put
        // 2 deeper becomes 3.
        event.indent += deeper;
        _events.push_back(std::move(event));
    }
    return *this;
}

// Needs at least one event. Growing from two arguments to reach index 4 leaves 2 and 3 empty. The
// reference lasts until the arguments or events next grow.
Arg& Script::arg(std::size_t index) {
    Args& args = _events.front().args;
    if (index >= args.size()) args.resize(index + 1);
    return args[index];
}

Script raw(Inst code, Args args, int indent) {
    return Script(RawEvent{code, std::move(args), indent});
}

Script raw(int code, Args args, int indent) {
    // The number need not belong to a named Inst.
    return raw(Inst{code}, std::move(args), indent);
}

Script comment(std::string_view text) {
    return raw(Inst::COMMENT, {text});
}

Script in_comments(const Script& commands) {
    Script comments;
    for (const RawEvent& event : commands.events()) {
        // An event of code 7 with arguments a and b becomes "@i~7|2|a|b".
        Args parts{static_cast<int>(event.code), event.args.size()};
        parts.insert(parts.end(), event.args.begin(), event.args.end());
        comments.append(comment("@i~" + joined(parts, '|')), event.indent);
    }
    return comments;
}

Script repeated(int times, const Script& body) {
    Script all;
    for (int i = 0; i < times; ++i) all += body;
    return all;
}

}  // namespace avg::script
