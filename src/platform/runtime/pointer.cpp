/*
 * Keeps button changes in a queue that next_state() empties one per call, while the latest
 * position and the summed wheel skip the queue.
 */
#include "platform/runtime/pointer.h"

#include <utility>

namespace avg {

void Pointer::press(Vec2 position) {
    set_button(true, position);
}

void Pointer::release(Vec2 position) {
    set_button(false, position);
}

void Pointer::move(Vec2 position) {
    _position = position;
}

void Pointer::turn_wheel(int notches) {
    _wheel += notches;
}

PointerState Pointer::next_state() {
    PointerState state{.position = _position};
    if (!_changes.empty()) {
        // Keeps the place where the button changed, even when the pointer has moved on since.
        state = _changes.front();
        _changes.pop();
    }
    state.wheel = std::exchange(_wheel, 0);
    return state;
}

void Pointer::set_button(bool down, Vec2 position) {
    move(position);
    // A repeated press or release only moves the pointer, so queued changes alternate between down
    // and up.
    if (std::exchange(_down, down) == down) return;
    _changes.push({.position = position, .went_down = down, .went_up = !down});
}

}  // namespace avg
