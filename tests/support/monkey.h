#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "support/test_player.h"

namespace avg {

// Taps, holds and swipes without a plan. Each gesture is made of one number, so the same numbers play the
// same game.
class Monkey {
public:
    // Most taps go to `buttons` or to text on the screen. No press lands in `off_limits`.
    Monkey(TestPlayer& player, std::function<std::uint32_t()> numbers, std::vector<Vec2> buttons,
           Rect off_limits = {});

    // One tick of the player, and of the gesture that is under way.
    void tick();

private:
    struct Gesture {
        Vec2 from;
        Vec2 to;
        int ticks_down = 0;
        int ticks_after = 0;
        int wheel = 0;
        bool waits_for_fades = false;
    };

    Gesture gesture_of(std::uint32_t number);
    void move_pointer();

    TestPlayer& _player;
    std::function<std::uint32_t()> _numbers;
    std::vector<Vec2> _buttons;
    Rect _off_limits;
    Gesture _gesture;
    int _age = 0;  // of the gesture, in ticks
};

}  // namespace avg
