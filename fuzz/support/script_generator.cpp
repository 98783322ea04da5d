/*
 * Turns draws from the dice into event lists. Both events() and story() come down to command(),
 * which draws one of the private builders; a builder that needs nested events goes back through
 * block() to events(), and _depth ends that recursion. The picture names and button places drawn
 * here match what stock.cpp sets up, so the two have to change together. The order of the draws
 * gives an input its meaning: adding, removing or moving one changes the game that the same bytes
 * produce.
 */
#include "fuzz/support/script_generator.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "fuzz/support/stock.h"
#include "gamedata/constant.h"

namespace avg::fuzz {

using namespace script;

namespace {

// Blocks nest three deep at most. The list that events() writes for a caller outside is at depth
// 0.
constexpr int kMaxDepth = 3;

// Stories and loops share this one counter, and play() gives a game up by it. damaged() recognises
// the event by its arguments, so both have to build it here.
Script count_turn() {
    return add(kTurns, 1);
}

}  // namespace

Script ScriptGenerator::events(int most_commands) {
    Script all;
    // The count is drawn once, from 0 to most_commands. It is of commands, not events: one command
    // can add several events, or none when its operand is refused.
    for (int count = _dice.below(most_commands + 1); count > 0; --count) all += command();
    return all;
}

Script ScriptGenerator::story(int most_commands) {
    return {count_turn(), events(most_commands)};
}

std::string ScriptGenerator::text() {
    std::string text;
    // One to four pieces, none of them empty, so the result is never empty; message() has to ask
    // for "" by itself.
    for (int pieces = 1 + _dice.below(4); pieces > 0; --pieces) {
        if (_dice.one_in(3)) {
            // A complete code: the draws 'v' and 2 give \v[2].
            text += fmt::format("\\{}[{}]", _dice.one_of({'v', 'X', 't', 'T', 'w', 'S', 'c'}), index());
        } else if (_dice.one_in(8)) {
            // Any byte at all, zero included, so the text need not be valid UTF-8.
            text += static_cast<char>(_dice.below(256));
        } else {
            // Many of these are halves that only mean something beside their neighbours: "\\t",
            // "[" and "1]" drawn in a row join into \t[1], and a lone "[" stays open.
            text += _dice.one_of({"a",   "头发",   " ",      "\n",  "|",          "%",        "\"",  "[",
                                  "1]",  "\u0301", "/c0c0/", "\\",  "\\n",        "\\N",      "\\m", "\\.",
                                  "\\|", "\\>",    "\\=",    "\\t", "\\c[1,2,3]", "plain.png"});
        }
    }
    return text;
}

// The first four exist in each picture folder that stock_game() fills. "absent.png" must stay out
// of them, since it stands for a missing file.
std::string ScriptGenerator::picture_name() {
    return _dice.one_of({"plain.png", "moving.kpf", "resized.png", "garbage.png", "absent.png", ""});
}

Script ScriptGenerator::block() {
    // Without this limit a choice or branch could go on opening blocks inside its own blocks.
    if (_depth == kMaxDepth) return {};
    ++_depth;
    Script body = events(3);
    // Always reached after a refused operand, because the nested command() catches
    // std::invalid_argument itself and events() carries on.
    --_depth;
    return body;
}

Script ScriptGenerator::command() {
    using G = ScriptGenerator;
    // Repeating an entry is its weight: three of the fourteen are messages, while choices,
    // branches and sounds have one each.
    const auto family = _dice.one_of({&G::message, &G::message, &G::message, &G::choice, &G::branch, &G::flow,
                                      &G::screen, &G::screen, &G::variable, &G::variable, &G::picture,
                                      &G::picture, &G::effect, &G::sound});
    // A refusal drops the whole command, along with the blocks already written for it.
    try {
        const Script command = (this->*family)();
        return _dice.one_in(16) ? damaged(command) : command;
    } catch (const std::invalid_argument&) {
        return {};  // the dice have chosen an operand that the command does not have
    }
}

Script ScriptGenerator::message() {
    Say message = say(_dice.one_in(16) ? "" : text());
    if (_dice.toss()) message.by(text());
    // Values 0 and 11 to 13 have no case, so four in fourteen leave the message as it is.
    switch (_dice.below(14)) {
        case 1: return message.face(picture_name());
        case 2: return message.face_at_right(picture_name());
        case 3: return message.speed(_dice.number(3));
        case 4: return message.position(_dice.number(3)).without_box();
        case 5: return message.box(picture_name()).at(_dice.number(200), _dice.number(200));
        case 6: return message.shaking(_dice.number(8));
        case 7: return message.in_window(_dice.number(3), _dice.toss());
        case 8: return message.as_credits(_dice.number(3));
        case 9: return {message, hide_message()};
        case 10: return {auto_play(_dice.toss()), message};
        default: return message;
    }
}

Script ScriptGenerator::choice() {
    if (_dice.one_in(4)) {
        // Zero options is a deliberate draw here, as it is for text choices below.
        std::vector<ImageOption> options(_dice.one_of({1U, 2U, 0U}));
        for (ImageOption& option : options) {
            // The options sit where play() taps: place 1 is at x 700, y 20, and buttons() aims at
            // 704, 24. Two options may draw the same place.
            option = {_dice.number(3), x_of_place(_dice.below(kPlaces)), kYOfPlaces, block()};
        }
        return image_choice(options);
    }
    std::vector<TextOption> options(_dice.one_of({2U, 1U, 3U, 0U}));
    for (TextOption& option : options) {
        option = {text(), block()};
        if (_dice.one_in(4)) option.offered_if = condition();
    }
    TextChoice choice(std::move(options));
    if (_dice.one_in(4)) choice.at(_dice.number(200), _dice.number(200));
    if (_dice.one_in(4))
        choice.timeout(_dice.number(2), block()).time_bar(picture_name(), picture_name(), 0, 0);
    if (_dice.one_in(4)) choice.as(Inst::TEXT_CHOICE_EX2);
    return choice;
}

Script ScriptGenerator::branch() {
    switch (_dice.below(4)) {
        case 0: return if_(condition(), block());
        case 1: return if_(condition(), block(), block());
        case 2: return if_(Conds{_dice.toss(), {condition(), condition()}}, block(), block());
        // The counter runs across the whole game, not per loop. A loop entered with the count at 5
        // raises it to 6 and so meets its break at the end of the first pass.
        default: return loop({count_turn(), block(), if_(var(kTurns) > 5, break_loop(_dice.number(3)))});
    }
}

Script ScriptGenerator::flow() {
    switch (_dice.below(8)) {
        case 0: return wait(_dice.number(4));
        // Ids run from 1 to 4, one more than kStories, so some jumps and calls name a story past
        // the last one.
        case 1: return jump(1 + _dice.below(kStories + 1), _dice.toss());
        case 2: return break_loop(_dice.number(3));
        case 3: return _dice.one_in(4) ? return_to_title(_dice.toss()) : raw(_dice.wild_number());
        case 4: return in_comments(block());
        // A story may call itself. Since each story starts by counting a turn, such a recursion
        // shows in kTurns.
        default: return call(1 + _dice.below(kStories + 1), _dice.toss());
    }
}

Script ScriptGenerator::screen() {
    switch (_dice.below(10)) {
        case 0: return show_float_buttons(!_dice.one_in(4));
        case 1: return menu(Constant::MENUID_GAMEMENU + _dice.below(9));
        // The unlocking comes first, so that the gallery opens with an entry to show.
        case 2: return {unlock_picture(_dice.number(3)), menu(Constant::MENUID_CG)};
        case 3: return {unlock_music(_dice.number(3)), menu(Constant::MENUID_BGM)};
        // Slots run from -1 to 4, which takes in a negative one.
        case 4: return save_slot(_dice.below(6) - 1);
        case 5: return load_slot(_dice.below(6) - 1, _dice.one_in(4));
        case 6: return {save_slot(0), block(), load_slot(0)};
        case 7: return back_to_game();
        default: return menu(_dice.number(kCustomScreens));
    }
}

Script ScriptGenerator::variable() {
    // Drawn before the switch, so the string cases spend this draw too.
    const int operation = _dice.number(6);
    switch (_dice.below(6)) {
        case 0: return set_string(index(), text());
        case 1: return _dice.toss() ? set_string_at(_dice.below(4), text()) : input_variable(index());
        case 2: return change(plain_value(), operation, {value(), _dice.number(5), value()});
        default: return change(plain_value(), operation, value());
    }
}

Script ScriptGenerator::picture() {
    const int slot = _dice.number(8);
    if (_dice.one_in(8)) return hide_picture(slot);
    const Inst code = _dice.one_of({Inst::SHOW_PICTURE, Inst::SHOW_ACTIVE_PICTURE, Inst::MOVE_PICTURE});
    // The name is drawn without regard to the code, so a still picture can be asked to play as an
    // animated one and the other way round.
    PictureCommand command(code, slot, "Other/" + picture_name(), _dice.number(8));
    if (code == Inst::SHOW_ACTIVE_PICTURE) {
        command.action(_dice.number(3), static_cast<PlayMode>(_dice.below(3)));
        if (_dice.one_in(4)) command.speaker("a");
    }
    // Not every code has each of these operands; one that lacks it throws, and command() then
    // writes nothing.
    switch (_dice.below(7)) {
        case 1: return command.at(_dice.number(200), _dice.number(200));
        case 2: return command.at_vars(index(), index());
        case 3: return command.zoom(_dice.number(200), _dice.number(200));
        case 4: return command.opacity(_dice.number(256));
        case 5: return command.mirrored();
        case 6: return command.named_by_string(index());
        default: return command;
    }
}

Script ScriptGenerator::effect() {
    switch (_dice.below(6)) {
        case 0: return weather(Sky{_dice.number(4)});
        case 1: return shake(_dice.number(9), _dice.number(9), _dice.number(30));
        case 2: return shake_forever(_dice.number(9), _dice.number(9));
        case 3: return flash(kWhite, _dice.number(9));
        case 4: return tint(kWhite, _dice.number(9), _dice.number(9));
        default: return _dice.toss() ? transition(picture_name(), _dice.number(9)) : transition();
    }
}

Script ScriptGenerator::sound() {
    switch (_dice.below(4)) {
        case 0: return _dice.one_of({fade_bgm, fade_bgs})(_dice.number(2));
        case 1: return _dice.one_of({stop_se, stop_voice})();
        default:
            // Any player can get any path, a voice the title music for example. The paths are
            // relative to Audio/, where stock_game() puts the garbage one.
            return _dice.one_of({play_bgm, play_bgs, play_se, play_voice})(
                _dice.one_of({"SE/click.wav", "BGM/title.wav", "SE/garbage.wav", "SE/absent.wav", ""}),
                _dice.number(101));
    }
}

// One of the events is lost, doubled or moved to another level, or its arguments change. The count
// of turns is spared.
Script ScriptGenerator::damaged(const Script& sound_events) {
    std::vector<RawEvent> events = sound_events.events();
    if (events.empty()) return {};
    // Needs a list that is not empty, which the return above ensures for the events and the switch
    // below for the arguments.
    const auto any_of = [&](auto& list) { return list.begin() + _dice.below(static_cast<int>(list.size())); };
    const auto event = any_of(events);
    // Losing or changing this event would let a story run on uncounted. Only the arguments are
    // compared, so a different event with the same ones is spared as well.
    if (event->args == count_turn().events().front().args) return sound_events;
    // Cases from 3 up touch an argument, so an event without any draws from the first three only.
    switch (_dice.below(event->args.empty() ? 3 : 7)) {
        case 0: events.erase(event); break;
        case 1: events.insert(event, RawEvent(*event)); break;
        case 2: event->indent += _dice.one_of({1, -1, 100}); break;
        // Cuts from the drawn argument to the end: drawing 1 of three leaves one, and drawing 0
        // leaves none.
        case 3: event->args.erase(any_of(event->args), event->args.end()); break;
        case 4: *any_of(event->args) = ""; break;
        default: *any_of(event->args) = _dice.number(12); break;
    }
    Script script;
    for (RawEvent& each : events) script += Script(std::move(each));
    return script;
}

// Also the target of change(), so it offers only places that hold a value, never a constant or a
// date.
Value ScriptGenerator::plain_value() {
    return _dice.one_of({var, var, global, var_at, global_at})(index());
}

Value ScriptGenerator::value() {
    switch (_dice.below(12)) {
        case 0:
        case 1: return plain_value();
        case 2: return random_between(_dice.number(4), _dice.number(9));
        case 3: return date_part(DatePart{_dice.number(8)});
        case 4: return _dice.one_of({task_points, task_max_points})(index());
        // The operand comes from plain_value(), not value(), so values do not nest without end.
        case 5: return _dice.one_of({largest, smallest})({plain_value(), _dice.number(9)});
        case 6:
        case 7: return _dice.wild_number();
        // Cases 8 to 11: a third of the values are small constants from 0 to 4.
        default: return _dice.below(5);
    }
}

Cond ScriptGenerator::condition() {
    const Touch touch = _dice.one_of({Touch::Held, Touch::JustPressed});
    switch (_dice.below(10)) {
        case 1: return task_finished(index());
        case 2:
            return touching(_dice.number(9), _dice.number(9), _dice.number(256), _dice.number(256), touch);
        case 3: return touching_picture(_dice.number(8), touch);
        case 4: return compare(_dice.one_of({platform_id, async_result})(), _dice.number(6), 0);
        case 5: return compare(global(index()), _dice.number(6), value());
        // Half of the conditions land here, on the few variables that variable() also writes, so
        // they can change during play.
        default: return compare(var(index()), _dice.number(6), _dice.number(3));
    }
}

}  // namespace avg::fuzz
