#pragma once

#include <string_view>

#include "packer/script/events.h"

namespace avg::script {

// A message: in a visible box at the bottom, typed at the highest speed, unless told otherwise.
class Say : public Script {
public:
    explicit Say(std::string_view text);

    Say& by(std::string_view name, Color color = kWhite);
    // A picture under "Graphics/Face/".
    Say& face(std::string_view name);
    Say& face_at_right(std::string_view name);
    // 0 is the fastest.
    Say& speed(int speed);
    // 0 the top, 1 the middle, 2 the bottom.
    Say& position(int position);
    Say& without_box();

    // A picture under "Graphics/UI/".
    Say& box(std::string_view name);
    Say& at(int x, int y);
    Say& shaking(int layer);
    // In the message window with that index; the usual one is 0.
    Say& in_window(int index, bool click_hides = false);
    Say& as_credits(int scroll_speed = 1, int start = 0, int end = 0);

private:
    Say& with(std::size_t index, Arg value);
    Say& with_advanced(std::size_t group, const Args& values);

    Args _advanced{0, 0, 0, 0};
};

inline Say say(std::string_view text) {
    return Say(text);
}
inline Script hide_message() {
    return raw(Inst::HIDE_MSGBOX);
}
inline Script auto_play(bool on) {
    return raw(Inst::AUTO_PLAY, {on});
}
inline Script fast_play(bool on) {
    return raw(Inst::FAST_PLAY, {on});
}
inline Script life_line(bool on) {
    return raw(Inst::LIFE_LINE, {on});
}

}  // namespace avg::script
