/*
 * Builds choices as flat runs of events: a head that lists the options, a marker and a body for
 * each branch, and an end. TextChoice keeps its options and settings beside the events and writes
 * all the events anew after each change. Settings therefore come first: events appended to a
 * TextChoice are lost at the next setting.
 */
#include "packer/script/choices.h"

#include <algorithm>

namespace avg::script {
namespace {

// The marker stands one level inside the head and the body two, while the end marker stays level
// with the head.
void append_branch(Script& script, Inst marker, const Script& body) {
    script.append(raw(marker), 1).append(body, 2);
}

}  // namespace

TextChoice::TextChoice(std::vector<TextOption> options) : _options(std::move(options)) {
    const auto has_condition = [](const TextOption& option) { return option.offered_if.has_value(); };
    // The arguments of a plain TEXT_CHOICE are just the texts, with no room for a condition.
    if (std::ranges::any_of(_options, has_condition)) _code = Inst::TEXT_CHOICE_EX;
    rebuild();
}

TextChoice& TextChoice::at(int x, int y) {
    // The leading 0 replaces the default 1, which stands for a centred choice.
    _place = {0, x, y};
    return extend();
}

TextChoice& TextChoice::timeout(int seconds, Script body) {
    _seconds = seconds;
    _timeout_body = std::move(body);
    return extend();
}

TextChoice& TextChoice::time_bar(std::string_view back, std::string_view moving, int x, int y) {
    _bar = {back, moving, x, y};
    return extend();
}

TextChoice& TextChoice::as(Inst code) {
    _code = code;
    rebuild();
    return *this;
}

TextChoice& TextChoice::extend() {
    // Only the plain form is raised, so a TEXT_CHOICE_EX2 chosen earlier through as() survives
    // later settings.
    return as(_code == Inst::TEXT_CHOICE ? Inst::TEXT_CHOICE_EX : _code);
}

void TextChoice::rebuild() {
    // Assigns the base part alone: the old events go, the options and settings stay.
    Script::operator=(raw(_code, head_args()));
    for (const TextOption& option : _options) append_branch(*this, Inst::TEXT_CHOICE_ITEM, option.body);
    // The timeout is one more branch after the options, so head_args() must count it under the
    // same test. With 0 seconds there is none.
    if (_seconds > 0) append_branch(*this, Inst::TEXT_CHOICE_ITEM, _timeout_body);
    append(raw(Inst::TEXT_CHOICE_END));
}

Args TextChoice::head_args() const {
    Args args;
    if (_code == Inst::TEXT_CHOICE) {
        for (const TextOption& option : _options) args.emplace_back(option.text);
        return args;
    }

    const bool second_form = _code == Inst::TEXT_CHOICE_EX2;
    const Arg branches = _options.size() + (_seconds > 0 ? 1 : 0);
    // Two options and a timeout make 3 branches, written "0|3" here and 3 in the second form.
    args.push_back(second_form ? branches : joined({0, branches}, '|'));
    args.insert(args.end(), _place.begin(), _place.end());
    args.emplace_back(_seconds);
    args.insert(args.end(), _bar.begin(), _bar.end());
    if (second_form) args.insert(args.end(), {0, "", 0, 0, "", 0});  // no background, no placements
    for (const TextOption& option : _options) {
        args.emplace_back(option.text);
        // An empty argument holds the place of a missing condition, so each option takes the same
        // number of arguments. Commas part the condition's fields, which is why a rectangle,
        // itself full of commas, does not fit.
        args.push_back(option.offered_if ? joined(option.offered_if->args, ',') : Arg{});
        if (second_form) args.emplace_back();
    }
    return args;
}

Script image_choice(const std::vector<ImageOption>& options) {
    Args args;
    for (const ImageOption& option : options) {
        // Button 3 at 100, 200 gives "3,100,200". These arguments and the branches below must keep
        // the same order.
        args.push_back(joined({option.button, option.x, option.y}, ','));
    }
    Script script = raw(Inst::IMAGE_CHOICE, args);
    for (const ImageOption& option : options) append_branch(script, Inst::IMAGE_CHOICE_ITEM, option.body);
    script += raw(Inst::IMAGE_CHOICE_END);
    return script;
}

}  // namespace avg::script
