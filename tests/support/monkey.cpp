/*
 * Plays at random, turning each number drawn into one gesture and acting it out over the following
 * ticks. The same numbers against the same state of the player give the same play.
 */
#include "support/monkey.h"

#include <utility>

#include "core/support/numbers.h"

namespace avg {
namespace {

// Long enough to turn fast reading on.
constexpr int kLongPressTicks = 80;
constexpr int kSwipeLength = 150;

bool contains(const Rect& area, Vec2 point) {
    return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y &&
           point.y < area.y + area.height;
}

}  // namespace

Monkey::Monkey(TestPlayer& player, std::function<std::uint32_t()> numbers, std::vector<Vec2> buttons,
               Rect off_limits)
    : _player(player), _numbers(std::move(numbers)), _buttons(std::move(buttons)), _off_limits(off_limits) {}

void Monkey::tick() {
    // While fades hold the player, a gesture that waits for them stands still and does not age,
    // but the player ticks on.
    if (!_gesture.waits_for_fades || !TestPlayer::is_held()) move_pointer();
    _player.tick();
}

void Monkey::move_pointer() {
    // With 1 tick down and 3 after, the press comes at age 0, the release at age 1, and the next
    // gesture at age 4.
    if (_age >= _gesture.ticks_down + _gesture.ticks_after) {
        _gesture = gesture_of(_numbers());
        _age = 0;
        _player.platform().pointer().turn_wheel(_gesture.wheel);
        if (_gesture.ticks_down > 0) _player.press(_gesture.from);
    } else if (_age < _gesture.ticks_down) {
        _player.move(_gesture.to);
    } else if (_age == _gesture.ticks_down) {
        _player.release(_gesture.to);
    }
    ++_age;
}

Monkey::Gesture Monkey::gesture_of(std::uint32_t number) {
    // Splits one number into several choices, each taking the remainder and leaving the quotient.
    // From 200, `below(64)` gives 8 and leaves 3, so `below(4)` then gives 3.
    const auto below = [&](std::size_t limit) {
        return static_cast<int>(std::exchange(number, static_cast<std::uint32_t>(number / limit)) % limit);
    };
    const auto one_of = [&](const auto& list) { return list[static_cast<std::size_t>(below(list.size()))]; };

    const int kind = below(64);
    Gesture gesture{.ticks_down = 1, .ticks_after = 1 + below(4), .waits_for_fades = below(4) > 0};
    if (kind < 40) {
        // Of 64 kinds, 40 start on a button and 8 on a line of text; the others, or those 8 when
        // there are no lines, start on a grid point.
        gesture.from = one_of(_buttons);
    } else if (const auto lines = kind < 48 ? _player.lines() : decltype(_player.lines()){}; !lines.empty()) {
        gesture.from = one_of(lines).tap_point();
    } else {
        gesture.from = {to_float(8 * below(120)), to_float(6 * below(90))};
    }
    gesture.to = gesture.from;

    if (kind == 63) {
        gesture.ticks_down = kLongPressTicks;
    } else if (kind == 62) {
        gesture.ticks_down = 0;
        gesture.wheel = below(5) - 2;
    } else if (kind >= 56) {
        gesture.ticks_down = 3;
        gesture.to.x += to_float(kSwipeLength * (below(3) - 1));
        gesture.to.y += to_float(kSwipeLength * (below(3) - 1));
    }
    // Zero ticks down means neither press nor release. Only the start is checked, so a swipe may
    // still end inside the area.
    if (contains(_off_limits, gesture.from)) gesture.ticks_down = 0;
    return gesture;
}

}  // namespace avg
