#pragma once

#include "presentation/z_sprite.h"

namespace avg {

// A frame picture with a second picture filled from the left, between empty and full.
class StatusBar final : public ZSprite {
public:
    StatusBar(const Viewport* viewport, BitmapPtr frame, BitmapPtr fill, int tval, int tmaxval);

    // A maximum below 1 counts as 1.
    void set_values(int tval, int tmaxval);

private:
    float fill_width() const;

    BitmapPtr _fill;
    int _value;
    int _max_value;
};

}  // namespace avg
