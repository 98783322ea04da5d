#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/support/numbers.h"
#include "platform/support/geometry.h"

namespace avg {

// Takes a value, an int or a Vec2, to its goal in equal steps, one a tick. The last step lands exactly.
template <typename Value>
class Transition {
public:
    bool running() const { return _frames > 0; }

    // Replaces a running transition. Does nothing unless `frames` is above 0.
    void start(Value from, Value goal, int frames) {
        if (frames <= 0) return;
        _current = from;
        _goal = goal;
        _step = step_of(from, goal, frames);
        _frames = frames;
    }

    // One tick. Answers the new value, and nothing when no transition runs.
    std::optional<Value> update() {
        if (_frames <= 1) return finish();
        --_frames;
        return _current = _current + _step;
    }

    // Answers the goal, and nothing when no transition runs.
    std::optional<Value> finish() {
        return std::exchange(_frames, 0) > 0 ? std::optional(_goal) : std::nullopt;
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

    Value _current{};
    Value _goal{};
    Value _step{};
    int _frames = 0;
};

}  // namespace avg
