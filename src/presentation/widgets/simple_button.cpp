/*
 * Swaps between two pictures as the pointer comes and goes, and passes the hover on to the tap.
 */
#include "presentation/widgets/simple_button.h"

#include "core/input_mgr.h"

namespace avg {

void SimpleButton::update() {
    ZSprite::update();
    _mouse_on = IsMouseIn();
    _tap.update(_mouse_on, _press_owner);
    const BitmapPtr& target = _mouse_on ? _images.b : _images.a;
    // The current picture tells whether the hover is new, so enter_event does not repeat while it
    // lasts.
    if (!visible() || bitmap() == target) return;
    set_bitmap(target);
    if (_mouse_on && enter_event) enter_event();
}

bool SimpleButton::is_clicked() const {
    return _mouse_on && InputMgr::Instance().is_trigger();
}

}  // namespace avg
