/*
 * Wires the click of each box to check_index, which sets the boxes in turn so that at most one
 * stays checked.
 */
#include "presentation/widgets/sprite_group_box.h"

namespace avg {

SpriteCheckBox& SpriteGroupBox::add_checkbox(const ButtonImages& images, const Viewport* viewport) {
    const int index = static_cast<int>(_checkbox_list.size());
    SpriteCheckBox& box = _checkbox_list.emplace_back(images, viewport);
    box.click_event = [this, index] { check_index(index, true); };
    return box;
}

void SpriteGroupBox::check_index(int idx, bool fire_event) {
    int index = 0;
    // With idx 1 of three boxes this sets false, true, false; boxes whose state stays the same
    // fire nothing.
    for (SpriteCheckBox& box : _checkbox_list) box.set_check(index++ == idx, fire_event);
}

void SpriteGroupBox::update() {
    for (SpriteCheckBox& box : _checkbox_list) box.update();
}

}  // namespace avg
