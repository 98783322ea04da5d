#pragma once

#include <deque>

#include "presentation/widgets/sprite_check_box.h"

namespace avg {

// Owns check boxes and checks the one that is clicked. A radio group unchecks the others.
class SpriteGroupBox {
public:
    explicit SpriteGroupBox(bool isradio) : _radiobox(isradio) {}
    SpriteGroupBox(const SpriteGroupBox&) = delete;
    SpriteGroupBox& operator=(const SpriteGroupBox&) = delete;

    SpriteCheckBox& add_checkbox(const ButtonImages& images, const Viewport* viewport);
    void check_index(int idx, bool fire_event);
    void update();

private:
    bool _radiobox;
    std::deque<SpriteCheckBox> _checkbox_list;
};

}  // namespace avg
