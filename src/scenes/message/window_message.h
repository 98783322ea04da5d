#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "gamedata/events/event.h"
#include "presentation/text/text_stream.h"
#include "scenes/message/message_parts.h"

namespace avg {

// Types the story's messages into one of its boxes, and waits for the reader.
class WindowMessage {
public:
    // What pictures with moving lips follow.
    static inline bool IS_DRAWING_MSG = false;
    static inline std::string NOW_NAME;

    WindowMessage();
    ~WindowMessage();
    WindowMessage(const WindowMessage&) = delete;
    WindowMessage& operator=(const WindowMessage&) = delete;

    // Sets up the message of a SHOW_TEXT. Typing starts with the next update.
    void talk(const Event& ev);
    // Puts up the message of a SHOW_TEXT as it stands once typed and read, with nothing left to wait for. The
    // replay list and the text log do not hear of it.
    void recall(const Event& ev);
    // From talk() until the message is dismissed. What was typed stays on the screen afterwards.
    bool Showing() const { return _typing || has_text(); }
    bool has_started() const { return _typing.has_value(); }
    bool is_text_drawing() const { return _typing && !_typing->showing_text.empty(); }
    void update();

    // For every box. show() brings back what the last hide() took away.
    void hide();
    void show();
    // Makes the current box's pictures transparent until its next message. They still stand where they are.
    void clear_msg() {
        _parts->set_alpha(0);
        _is_cleared = true;
    }
    bool is_cleared() const { return _is_cleared; }
    // The message that the latest box was set up with, even if transparent since, unless the story has hidden
    // it; or, with `once_shown`, as show() leaves it when the system window over the story closes.
    const Event* shown_message(bool once_shown) const {
        return once_shown && _shown_before_hide ? *_shown_before_hide : _shown;
    }

    bool MsgBoxIsShowing() const { return _parts->box().visible() || has_text(); }
    // With the gap below it.
    double MsgBoxHeight() const;

    // Drops the message and every box, so that nothing of the game that is left stays on the screen.
    void user_load();

private:
    static constexpr int AUTO_WAIT_FRAMES = 120;

    // A message from the start of its typing to its dismissal.
    struct Typing {
        TextStream showing_text;  // what is still to be typed
        int draw_speed = 0;       // ticks between two steps
        std::int64_t draw_wait = 0;
        int draw_x = 0;
        int draw_y = 0;
        bool pause = false;       // a stop code waits for a press
        bool wait_press = false;  // all is typed
        bool auto_end = false;
        int auto_wait_count = AUTO_WAIT_FRAMES;
    };

    void set_up(const Event& ev);
    bool has_text() const;
    Bitmap& surface() { return *_parts->text_surface().bitmap(); }

    void start_typing(const MessageFields& message);
    void update_typing();
    void update_end_wait();
    void type_character();
    bool perform_code(char mark);
    std::optional<int> take_number(const TextCode& code);
    void insert_value(const TextCode& code);
    void dismiss();

    std::map<int, MessageParts> _boxes;
    MessageParts* _parts;  // the box of the latest message
    int _line_height;
    int _line_space;
    const Event* _db_curr_event = nullptr;  // null between messages
    const Event* _shown = nullptr;
    std::optional<const Event*> _shown_before_hide;  // until show()
    std::optional<Typing> _typing;
    bool _has_typed = false;   // since talk() last cleared a surface
    bool _is_cleared = false;  // since the latest message was set up
};

}  // namespace avg
