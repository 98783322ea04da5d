/*
 * Fills in the arguments of one SHOW_TEXT event. The constructor sets the first eight, and the
 * chained methods overwrite or extend them by index, so the last call for an index wins.
 */
#include "packer/script/messages.h"

namespace avg::script {

Say::Say(std::string_view text) : Script(raw(Inst::SHOW_TEXT, {"", kWhite, text, "", 0, 2, 0, 1})) {}

Say& Say::by(std::string_view name, Color color) {
    return with(0, name).with(1, color);
}

Say& Say::face(std::string_view name) {
    return with(3, name);
}

Say& Say::face_at_right(std::string_view name) {
    return face(name).with(4, 1);
}

Say& Say::position(int position) {
    return with(5, position);
}

Say& Say::speed(int speed) {
    return with(6, speed);
}

Say& Say::without_box() {
    return with(7, 0);
}

Say& Say::box(std::string_view name) {
    return with_advanced(0, {1, name});
}

Say& Say::at(int x, int y) {
    return with_advanced(1, {1, x, y});
}

Say& Say::shaking(int layer) {
    return with_advanced(2, {1, layer});
}

Say& Say::in_window(int index, bool click_hides) {
    // Window numbers are written one lower, so the usual window 0 becomes -1; the 64-bit
    // subtraction cannot overflow.
    return with_advanced(3, {1, std::int64_t{index} - 1, click_hides});
}

Say& Say::as_credits(int scroll_speed, int start, int end) {
    return with(17, joined({1, scroll_speed, start, end}, '|'));
}

Say& Say::with(std::size_t index, Arg value) {
    arg(index) = std::move(value);
    return *this;
}

Say& Say::with_advanced(std::size_t group, const Args& values) {
    // The four groups share argument 16, so it is rebuilt from all of them: at(10, 20) alone gives
    // 0|1,10,20|0|0.
    _advanced[group] = joined(values, ',');
    return with(16, joined(_advanced, '|'));
}

}  // namespace avg::script
