/*
 * Picks the field group for a command code and fills it from the command's raw arguments. Short
 * groups are built by the helpers here or in the switch itself, longer ones by the decode
 * functions, and hold() moves the result to the heap. The group chosen for a code must be the one
 * that the Event accessors and the jump analysis ask for, because std::get throws on a mismatch.
 */
#include "gamedata/decoding/generate_args.h"

#include <memory>
#include <utility>

#include "gamedata/decoding/arguments.h"
#include "gamedata/decoding/decoders.h"

namespace avg {
namespace {

// A wait of this many ticks hides the message window.
constexpr int kLongWait = 30;

// The pointer's type alone selects the alternative of EventFields, so a helper must return exactly
// the group its command is meant to have.
template <typename Group>
EventFields hold(Group group) {
    return std::make_unique<Group>(std::move(group));
}

// The condition fills the base class; argument 4 becomes have_else, which the jump analysis
// compares with the number of ELSE markers it found.
ConditionFields simple_if(const Arguments& args) {
    return {decode::make_if_args(args), args.flag(4)};
}

FlowFields wait(const Arguments& args) {
    const int frames = args.number(0);
    // 29 frames keep the window, 30 hide it.
    return {.wait_frames = frames, .hide_msgbox = frames >= kLongWait};
}

// Unlike a jump, a call takes any text but "0" as a wish to fade.
FlowFields call(const Arguments& args) {
    // A missing argument counts as "0" and gives no fade, while "2" gives one.
    return {.story_id = args.number(0), .fadeout_screen = args.item(1).value_or("0") != "0"};
}

EffectFields shake(const Arguments& args) {
    return {
        .power = args.number(0), .speed = args.number(1), .loop = args.flag(2), .duration = args.number(3)};
}

EffectFields transition(const Arguments& args) {
    // A type other than 0 leaves duration, filename and vague at their defaults. Event::set_flags
    // counts a transition as a resource event for type 0 alone.
    if (const int vtype = args.number(0); vtype != 0) return {.vtype = vtype};
    return {.duration = args.number(1), .filename = args.text(2), .vague = args.number(3)};
}

EffectFields adjust_tone(const Arguments& args) {
    const Color color = args.color(0);
    // The fourth part of the tone comes from argument 1, not from the colour.
    return {.duration = args.number(2), .tone = {color.r, color.g, color.b, args.number(1)}};
}

SoundFields play(const Arguments& args) {
    // An empty name must stay empty, since that is what stops the channel; with the folder in
    // front it would look like a file.
    return {.filename = args.view(0).empty() ? "" : "Audio/" + args.text(0), .volume = args.number(1)};
}

}  // namespace

EventFields generate_args(Inst code, const ZArgs& argv) {
    using enum Inst;
    const Arguments a(argv);
    // clang-format off
    switch (code) {
        case SHOW_TEXT:           return hold(decode::message(a));

        // The options stay in the raw arguments, but the group must exist even so: analyse_all
        // writes the jump targets into it.
        case TEXT_CHOICE:         return hold(ChoiceFields{});
        case IMAGE_CHOICE:        return hold(decode::image_choice(a));
        case TEXT_CHOICE_EX:      return hold(decode::text_choice_ex(a));
        case TEXT_CHOICE_EX2:     return hold(decode::text_choice_ex2(a));

        case IF:                  return hold(simple_if(a));
        case IF_EX:               return hold(decode::make_if_ex_args(a));

        case VARIABLE_OP:
        case VARIABLEEX_OP:       return hold(decode::variable_op(a));
        case VARIABLE_EX:         return hold(decode::variable_ex(a));
        case INPUT_VARIABLE:      return hold(VariableFields{.recv_vid = a.number(0)});
        case STRING_OP:           return hold(VariableFields{.sid = a.number(0), .str = a.text(1)});
        case INTERNAL_STRING_INDEX_OP: return hold(VariableFields{.sidx = a.number(0), .str = a.text(1)});

        case SHOW_PICTURE:        return hold(decode::show_picture(a));
        case SHOW_ACTIVE_PICTURE: return hold(decode::show_active_picture(a));
        case MOVE_PICTURE:        return hold(decode::move_picture(a));
        case HIDE_PICTURE:        return hold(PictureFields{.pid = a.number(0)});

        case WEATHER:             return hold(EffectFields{.weather_type = a.number(0)});
        case SHAKE:               return hold(shake(a));
        // Designated initializers have to follow the order of the members, so argument 1 stands
        // before argument 0.
        case SCREEN_FLASH:        return hold(EffectFields{.duration = a.number(1), .color = a.color(0)});
        case TRANS_START:         return hold(transition(a));
        case ADJUST_TONE:         return hold(adjust_tone(a));

        case PLAY_BGM:
        case PLAY_SE:
        case PLAY_VOICE:
        case PLAY_BGS:            return hold(play(a));
        case FADEOUT_BGM:
        case FADEOUT_BGS:         return hold(SoundFields{.seconds = a.number(0)});

        case JUMP:                return hold(FlowFields{.story_id = a.number(0), .fadeout_screen = a.flag(1)});
        case CALL:                return hold(call(a));
        case RETURN_TITLE:        return hold(FlowFields{.fadeout_bgm = a.flag(0)});
        // Empty here as well; analyse_all needs the group to store a_loopbreak_jump.
        case LOOP:                return hold(FlowFields{});
        case LOOP_BREAK:          return hold(FlowFields{.break_level = a.number(0)});
        case WAIT:                return hold(wait(a));
        case AUTO_PLAY:
        case FAST_PLAY:           return hold(FlowFields{.switch_value = a.flag(0)});
        case LIFE_LINE:           return hold(FlowFields{.life_line_switch = a.number(0) == 1});
        case CALLMENU:            return hold(FlowFields{.menu_id = a.number(0)});
        case EVENT_SL:            return hold(FlowFields{.sl = a.number(0), .index = a.number(1),
                                                         .isdelete = a.number(2)});
        case ADD_BGM:             return hold(FlowFields{.bgm_id = a.number(0)});
        case ADD_CG:              return hold(FlowFields{.cg_id = a.number(0)});

        // Markers such as ELSE and IF_END end up here, as do numbers that Inst does not name, and
        // get the empty std::monostate.
        default:                  return {};
    }
    // clang-format on
}

}  // namespace avg
