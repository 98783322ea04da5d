/*
 * Types messages into their boxes and waits for the reader. talk() sets up an event, and update()
 * then moves it through its stages: start, typing, pauses within the text, the wait at the end,
 * dismissal. recall() types the whole text in one call and waits for nothing. _db_curr_event marks
 * a message in progress, _typing holds its progress once typing has started, and _parts points to
 * the box in use.
 */
#include "scenes/message/window_message.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/input_mgr.h"
#include "core/support/numbers.h"
#include "core/support/utils.h"
#include "gamedata/constant.h"
#include "gamedata/data_game.h"
#include "interpreter/show_string.h"
#include "interpreter/state/game_system.h"
#include "platform/support/unicode.h"
#include "presentation/language/z_language.h"
#include "presentation/screen/picture_slots.h"
#include "presentation/screen/spriteset_screen.h"
#include "scenes/modules/module_game.h"

namespace avg {

namespace {

constexpr int kSlowestSpeed = 5;
constexpr int kShortWaitTicks = 5;
constexpr int kLongWaitTicks = 10;

// Every box keeps its name and its text on the screen, so together these bound what a frame has to draw.
constexpr std::size_t kMaxBoxes = 64;
constexpr std::size_t kMaxNameBytes = 1024;

TextStream gsub_text(const std::string& text) {
    return TextStream(ZLanguage::Convert(TextCodes::to_marks(text, TextCodes::kAll)));
}

bool is_hurried() {
    return InputMgr::Instance().is_trigger() || GameSystem::Instance().IsFastRunMode();
}

}  // namespace

WindowMessage::WindowMessage()
    : _parts(&_boxes.try_emplace(0, 0).first->second),
      _line_height(surface().line_height()),
      _line_space(clamp_to_int(double{Constant::LINE_SPACE_FACTOR} * _line_height)) {}

WindowMessage::~WindowMessage() {
    IS_DRAWING_MSG = false;
    NOW_NAME.clear();
}

void WindowMessage::talk(const Event& ev) {
    set_up(ev);
    // NOW_NAME is filled by set_up, so this has to follow it.
    ModuleGame::Instance()._add_repaly(TextCodes::replace_text(ev.message().message.value_or("")), NOW_NAME);
}

void WindowMessage::recall(const Event& ev) {
    set_up(ev);
    if (!_db_curr_event) return;
    // The loop below looks at neither pauses nor waits, so it runs to the end of the text. The
    // dismissal then leaves the text on its surface, with nothing for update() to wait for.
    start_typing(ev.message());
    while (is_text_drawing()) type_character();
    dismiss();
}

void WindowMessage::set_up(const Event& ev) {
    const MessageFields& message = ev.message();
    // Hidden boxes come back before the new message is arranged; a later show() would otherwise
    // overwrite the visibility that arrange() sets.
    show();
    const bool has_room = _boxes.size() < kMaxBoxes || _boxes.contains(message.msg_index);
    // A message without show_double goes to box 0 whatever its index. Once kMaxBoxes boxes exist,
    // a new index falls back to box 0, while the existing ones stay usable.
    const int draw_sp_index = message.show_double && has_room ? message.msg_index : 0;
    _parts = &_boxes.try_emplace(draw_sp_index, draw_sp_index).first->second;
    // Without a text the box is only arranged, and update() has nothing to do. An empty string
    // still counts as a text. Only the address is kept, so the event must outlive its use here.
    _db_curr_event = message.message ? &ev : nullptr;
    _shown = &ev;
    _is_cleared = false;

    surface().font.color = DataGame::Instance().system.font_talk_color;
    if (std::exchange(_has_typed, false)) surface().clear();
    NOW_NAME = cut_to_bytes(expand_show_string(message.name_text.value_or("")), kMaxNameBytes);
    _parts->arrange(message, NOW_NAME);
}

void WindowMessage::update() {
    if (!_db_curr_event) return;
    // A press while a message shows is the message's: the story's touch areas see it only in its first tick.
    InputMgr::Instance().keep_press_to_this_tick();

    // Judged by the state that the last update left, so a pause reached in this call shows up in
    // the next one.
    IS_DRAWING_MSG = !_typing || !(_typing->pause || _typing->wait_press);
    if (!_typing) {
        start_typing(_db_curr_event->message());
    } else if (_typing->pause) {
        // The press only ends the pause; typing goes on with the next update.
        _typing->pause = !InputMgr::Instance().is_trigger();
    } else if (_typing->wait_press) {
        update_end_wait();
    } else {
        update_typing();
    }
}

void WindowMessage::hide() {
    for (auto& [index, box] : _boxes) box.hide();
    _shown_before_hide = std::exchange(_shown, nullptr);
}

void WindowMessage::show() {
    for (auto& [index, box] : _boxes) box.show();
    // The optional tells whether hide() has run, and the pointer in it may itself be null. It is
    // emptied here, so a further show() leaves _shown alone.
    if (_shown_before_hide) _shown = *std::exchange(_shown_before_hide, std::nullopt);
}

double WindowMessage::MsgBoxHeight() const {
    const double back_y = DataGame::Instance().system.ui_msg.win_message.back_y;
    return _parts->box().bitmap()->height() + back_y;
}

void WindowMessage::user_load() {
    dismiss();
    IS_DRAWING_MSG = false;
    NOW_NAME.clear();
    _boxes.clear();
    // Clearing the boxes destroyed the one that _parts pointed to, so box 0 is made again at once.
    _parts = &_boxes.try_emplace(0, 0).first->second;
    _shown = nullptr;
    _shown_before_hide.reset();
    _is_cleared = false;
    _has_typed = false;
}

bool WindowMessage::has_text() const {
    // An empty optional would also differ from "", but set_up keeps only events whose message has
    // a value.
    return _db_curr_event && _db_curr_event->message().message != "";
}

void WindowMessage::start_typing(const MessageFields& message) {
    // A scrolling caption is not drawn; its message takes its time unseen.
    if (message.cast_scroll_m) _parts->text_surface().set_visible(false);
    surface().clear();
    _typing.emplace(Typing{gsub_text(message.message.value_or("")), clamp_to_int(message.speed * 3.0)});
}

void WindowMessage::update_typing() {
    Typing& typing = *_typing;
    if (is_hurried()) {
        SpritesetScreen::Instance().pictures().test_stop_pic();
        // Wait codes met in the loop below add to this again without slowing it; only a stop code
        // breaks off the rush.
        typing.draw_wait = 0;
        while (is_text_drawing() && !typing.pause) type_character();
    } else if (typing.draw_wait > 0) {
        --typing.draw_wait;
        return;
    } else if (is_text_drawing()) {
        type_character();
    }
    // A message speed of 1 gives a draw_speed of 3, so three updates pass idle between two
    // characters. A speed of 2 gives 6, which is cut to kSlowestSpeed.
    typing.draw_wait += std::clamp(typing.draw_speed, 0, kSlowestSpeed);

    if (!is_text_drawing()) {
        // A text that ends on a stop code has both flags set. update() looks at the pause first,
        // so the reader ends that and then the wait.
        typing.wait_press = true;
        GameSystem::Instance().replay.add(_db_curr_event->pos);
    }
}

void WindowMessage::update_end_wait() {
    // The wait at a line's end runs only while automatic reading is on, so that switching it on leaves the
    // reader the rest of that wait.
    const bool is_auto = GameSystem::Instance().auto_;
    if (is_auto && _typing->auto_wait_count > 0) --_typing->auto_wait_count;
    const bool was_read = is_auto && _typing->auto_wait_count == 0;
    if (was_read || is_hurried() || _typing->auto_end) dismiss();
}

void WindowMessage::type_character() {
    Typing& typing = *_typing;
    const std::string character = typing.showing_text.take_character();
    // The first byte tells whether this is a code. A code uses up the call without drawing, so in
    // normal typing it takes a turn like any character.
    if (perform_code(character.front())) return;

    const int width = surface().text_width(character);
    // With draw_x at 40 and a face offset of 200 the character lands at 240. draw_x itself leaves
    // the offset out, so a line break can simply return it to 0. The sum is made in double to
    // avoid overflow before the clamp.
    const int x = clamp_to_int(static_cast<double>(typing.draw_x) + _parts->face_ofs_x());
    surface().draw_text_normal(x, typing.draw_y, width, _line_height, character);
    typing.draw_x = clamp_to_int(static_cast<double>(typing.draw_x) + width);
    _has_typed = true;
}

// False for a character that is no code's mark.
bool WindowMessage::perform_code(char mark) {
    using namespace TextCodes;
    Typing& typing = *_typing;
    switch (mark) {
        case '\n':
        case kLineBreak.mark:
            typing.draw_x = 0;
            typing.draw_y = clamp_to_int(static_cast<double>(typing.draw_y) + _line_space);
            break;
        case kColor.mark:
            // Where no colour can be read, the present one stays.
            surface().font.color = typing.showing_text.take_color().value_or(surface().font.color);
            break;
        case kVariable.mark: insert_value(kVariable); break;
        case kGlobal.mark: insert_value(kGlobal); break;
        case kString.mark: insert_value(kString); break;
        case kWait.mark: typing.draw_wait += take_number(kWait).value_or(0); break;
        case kSpeed.mark: typing.draw_speed = take_number(kSpeed).value_or(typing.draw_speed); break;
        case kShortWait.mark: typing.draw_wait += kShortWaitTicks; break;
        case kLongWait.mark: typing.draw_wait += kLongWaitTicks; break;
        case kAutoEnd.mark: typing.auto_end = true; break;
        case kStop.mark: typing.pause = true; break;
        default: return false;
    }
    return true;
}

std::optional<int> WindowMessage::take_number(const TextCode& code) {
    return Utils::ParseInt(_typing->showing_text.take_argument(code).value_or(""));
}

// An inserted string is typed as it is written, but for its line breaks.
void WindowMessage::insert_value(const TextCode& code) {
    TextStream& text = _typing->showing_text;
    const auto number = text.take_argument(code);
    if (!number) return;
    std::string value = inserted_text(code, *number);
    if (code.mark == TextCodes::kString.mark) {
        value = TextCodes::to_marks(std::move(value), std::array{TextCodes::kLineBreak});
    }
    // The value joins the text still to be typed, so it appears character by character: a variable
    // holding 42 before " gold" leaves "42 gold" to type.
    text.put_in_front(value);
}

void WindowMessage::dismiss() {
    // The boxes and their text stay on the screen. Emptying _typing as well makes the next message
    // begin with start_typing.
    _db_curr_event = nullptr;
    _typing.reset();
}

}  // namespace avg
