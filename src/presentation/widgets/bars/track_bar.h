#pragma once

#include <functional>

#include "presentation/z_sprite.h"

namespace avg {

// A slider from 0 to 100. A press that starts on it drags it until the release, wherever the pointer goes.
class TrackBar final : public ZSprite {
public:
    // `on_change` hears of the changes that the pointer makes.
    TrackBar(const Viewport* viewport, BitmapPtr frame, BitmapPtr fill, int value,
             std::function<void(int value)> on_change);

    void set_val(int value);
    void update() override;

private:
    void draw_value();
    void move_to_pointer();

    BitmapPtr _fill;
    int _value;
    std::function<void(int)> _on_change;
    bool _dragging = false;
};

}  // namespace avg
