#pragma once

#include "core/press_owner.h"

namespace avg {

// Whether a press that began on a widget has ended as a tap, that is without becoming a swipe on the way.
// Scrolling lists act on taps rather than on clicks, so that a swipe over them only scrolls.
class Tap {
public:
    // In each of the widget's updates, with whether the widget is hovered in it. A press that another has
    // claimed is none of the widget's.
    void update(bool hovered, const PressOwner& owner);
    // In the tick after the press.
    bool is_done() const;

private:
    int _press = 0;  // the last press that began on the widget, as InputMgr counts them
};

}  // namespace avg
