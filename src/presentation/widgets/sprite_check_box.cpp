/*
 * Works out hover and highlight on each update and raises the events from them. A click only calls
 * click_event; the checked state changes through set_check alone.
 */
#include "presentation/widgets/sprite_check_box.h"

#include <utility>

#include "core/input_mgr.h"

namespace avg {

SpriteCheckBox::SpriteCheckBox(const ButtonImages& images, const Viewport* viewport)
    : ZSprite(viewport, images.a), _images(images) {
    set_visible(false);
}

void SpriteCheckBox::update() {
    // exchange answers the hover of the last update, so a box that was already hovered or checked
    // does not call enter_event again.
    const bool was_highlighted = std::exchange(_hovered, IsMouseIn()) || _checked;
    show(_hovered || _checked);
    if (!_hovered) return;
    if (!was_highlighted && enter_event) enter_event();
    if (InputMgr::Instance().is_trigger() && click_event) click_event();
}

void SpriteCheckBox::set_check(bool ischeck, bool callevent) {
    if (ischeck == _checked) return;
    _checked = ischeck;
    show(_checked);
    if (callevent && check_event) check_event(_checked);
}

void SpriteCheckBox::show(bool second_picture) {
    const BitmapPtr& target = second_picture ? _images.b : _images.a;
    if (bitmap() != target) set_bitmap(target);
}

}  // namespace avg
