#pragma once

#include <string>

#include "fuzz/support/dice.h"
#include "packer/script.h"

namespace avg::fuzz {

inline constexpr int kStories = 3;
inline constexpr int kCustomScreens = 2;

// Writes event lists that are mostly well formed, with every kind of command, and damages a few of the
// events.
class ScriptGenerator {
public:
    explicit ScriptGenerator(Dice& dice) : _dice(dice) {}

    script::Script events(int most_commands);
    // Starts by counting a turn, as every loop does.
    script::Script story(int most_commands);

    // Of a variable or a string.
    int index() { return _dice.number(4); }
    std::string text();
    std::string picture_name();

private:
    script::Script block();
    script::Script command();
    script::Script message();
    script::Script choice();
    script::Script branch();
    script::Script flow();
    script::Script screen();
    script::Script variable();
    script::Script picture();
    script::Script effect();
    script::Script sound();
    script::Script damaged(const script::Script& sound_events);

    script::Value plain_value();
    script::Value value();
    script::Cond condition();

    Dice& _dice;
    int _depth = 0;
};

}  // namespace avg::fuzz
