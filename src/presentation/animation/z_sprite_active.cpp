/*
 * Plays the frame groups of an animated picture by swapping the canvas object's picture.
 * set_bitmap fills the tables of groups and pictures, set_curr_action picks groups from them, and
 * each update advances all actions before the last one's step is shown. Running actions share
 * ownership of their steps, so a new picture does not disturb them.
 */
#include "presentation/animation/z_sprite_active.h"

#include <utility>

#include "core/support/utils.h"
#include "scenes/message/window_message.h"

namespace avg {

void ZSpriteActive::set_bitmap(BitmapPtr bitmap) {
    // Forgetting the number makes the next show_picture write its picture even when the number is
    // the same.
    _shown_picture.reset();
    if (!bitmap || bitmap->image_list.empty()) {
        ZSprite::set_bitmap(std::move(bitmap));
        return;
    }

    ZSprite::set_bitmap(nullptr);
    _pictures.clear();
    // Groups that this picture lacks keep the steps of an earlier one.
    for (int group = 0; const KpfFrame& frame : bitmap->image_list) {
        if (frame.Framelist) _action_table.SetItem(group, frame.Framelist);
        if (frame.bitmapData) _pictures.push_back(frame.bitmapData);
        ++group;
    }
    set_size(bitmap->size());
    show_picture(0);
}

void ZSpriteActive::update() {
    ZSprite::update();
    if (!_actions.empty()) update_frame();
}

void ZSpriteActive::set_curr_action(std::span<const ActionEntry> entries) {
    _actions.clear();
    for (const ActionEntry& entry : entries) {
        // An index that is no number becomes -1, which no group has. A mode that is no number
        // becomes 0 and plays once.
        const KpfSteps* const steps = _action_table.Item(Utils::ParseInt(entry.index).value_or(-1));
        // step() indexes the steps unchecked, so an action must have at least one.
        if (!steps || (*steps)->empty()) continue;
        _actions.push_back({*steps, Mode{Utils::ParseInt(entry.mode).value_or(0)}});
    }
}

void ZSpriteActive::update_frame() {
    for (Action& action : _actions) {
        // With a time of 3 the counter climbs from 0 to 4 in four updates, and the fifth moves on.
        // It is 64 bits wide because it passes the time by one.
        if (action.delay_counter > action.step().time) {
            action.delay_counter = 0;
            action.position = next_position(action);
        } else {
            ++action.delay_counter;
        }
    }
    show_current_step();
}

std::size_t ZSpriteActive::next_position(const Action& action) const {
    if (action.position + 1 >= action.steps->size()) {
        return action.mode == Mode::Loop || action.mode == Mode::LipSync ? 0 : action.position;
    }
    // Between the first and last step, lip-sync returns to the start when no message is being
    // typed, and freezes while another speaker talks. Without a bound name it follows every
    // speaker.
    if (action.mode != Mode::LipSync) return action.position + 1;
    if (!WindowMessage::IS_DRAWING_MSG) return 0;
    const bool is_speaking = !_bind_name || *_bind_name == WindowMessage::NOW_NAME;
    return is_speaking ? action.position + 1 : action.position;
}

void ZSpriteActive::action_reset() {
    for (Action& action : _actions) {
        if (action.mode != Mode::LipSync) continue;
        action.position = 0;
        action.delay_counter = 0;
    }
    show_current_step();
}

void ZSpriteActive::show_current_step() {
    // Step indexes count from the first part picture, so 1 is added to pass the background.
    // Widening first keeps the largest int from overflowing.
    show_picture(_actions.empty() ? 0 : std::int64_t{_actions.back().step().index} + 1);
    set_zoom_x(mirror() ? -1 : 1);
}

void ZSpriteActive::show_picture(std::int64_t number) {
    // A blank surface covers the animation too, though it has no picture to do it with.
    if (bitmap() || std::exchange(_shown_picture, number) == number) return;
    const PicturePtr* const picture = _pictures.Item(number);
    object().edit(
        [&](CanvasProperties& properties) { properties.image.picture = picture ? *picture : nullptr; });
}

}  // namespace avg
