#pragma once

#include <queue>

#include "platform/support/geometry.h"

namespace avg {

// What the pointer did before one tick. At most one of `went_down` and `went_up` is set.
struct PointerState {
    Vec2 position;  // in the window's pixels
    bool went_down = false;
    bool went_up = false;
    int wheel = 0;  // above 0 away from the user
};

// The one pointer that the mouse and the first finger feed. Button changes are queued and handed over one a
// tick, so that a click shorter than a tick is still seen held.
class Pointer {
public:
    void press(Vec2 position);
    void release(Vec2 position);
    void move(Vec2 position);
    void turn_wheel(int notches);

    PointerState next_state();

private:
    void set_button(bool down, Vec2 position);

    std::queue<PointerState> _changes;
    Vec2 _position;
    bool _down = false;
    int _wheel = 0;
};

}  // namespace avg
