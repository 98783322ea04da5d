#pragma once

#include <deque>

#include "presentation/widgets/sprite_check_box.h"

namespace avg {

// A radio group. It owns its check boxes, checks the one that is clicked and unchecks the others.
class SpriteGroupBox {
public:
    SpriteGroupBox() = default;
    SpriteGroupBox(const SpriteGroupBox&) = delete;
    SpriteGroupBox& operator=(const SpriteGroupBox&) = delete;

    SpriteCheckBox& add_checkbox(const ButtonImages& images, const Viewport* viewport);
    // An index outside the list unchecks every box.
    void check_index(int idx, bool fire_event);
    void update();

private:
    std::deque<SpriteCheckBox> _checkbox_list;
};

}  // namespace avg
