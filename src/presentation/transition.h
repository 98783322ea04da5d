#pragma once

#include <functional>
#include <utility>

#include "core/support/numbers.h"
#include "platform/support/geometry.h"

namespace avg {

// Takes a value, an int or a Vec2, to its goal in equal steps, one a tick. The last step lands exactly.
template <typename Value>
class Transition {
public:
    bool running() const { return _frames > 0; }

    // `frames` is above 0. Replaces a running transition, whose callback is never called.
    void start(Value from, Value goal, int frames, int delay, std::function<void()> on_end) {
        _current = from;
        _goal = goal;
        _step = step_of(from, goal, frames);
        _frames = frames;
        _delay = delay;
        _on_end = std::move(on_end);
    }

    // One tick. Hands the new value, if there is one, to `apply`.
    void update(const auto& apply) {
        if (!running()) return;
        if (_delay > 0) {
            --_delay;
        } else if (_frames == 1) {
            finish(apply);
        } else {
            --_frames;
            _current = sum(_current, _step);
            apply(_current);
        }
    }

    void finish(const auto& apply) {
        if (!running()) return;
        _frames = 0;
        apply(_goal);
        if (const auto on_end = std::exchange(_on_end, nullptr)) on_end();
    }

    // The value stays where it is.
    void stop() { _frames = 0; }

private:
    static int step_of(int from, int goal, int frames) {
        return wrap_to_int((std::int64_t{goal} - from) / frames);
    }
    static Vec2 step_of(Vec2 from, Vec2 goal, int frames) {
        return {(goal.x - from.x) / to_float(frames), (goal.y - from.y) / to_float(frames)};
    }
    static int sum(int a, int b) { return a + b; }
    static Vec2 sum(Vec2 a, Vec2 b) { return a + b; }

    Value _current{};
    Value _goal{};
    Value _step{};
    int _frames = 0;
    int _delay = 0;
    std::function<void()> _on_end;
};

}  // namespace avg
