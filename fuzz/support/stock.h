#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "packer/game_builder.h"
#include "support/test_player.h"

// What the targets and their seeds have in common.
namespace avg::fuzz {

// The standard skin with its system buttons, and the pictures and sounds that generated stories name.
GameBuilder stock_game();
packer::AnimatedPicture stock_animation();
// Rich in what a save holds: it waits in a called story, inside a loop, a condition and a choice.
GameBuilder game_for_saves();

// Where a generated game puts its own buttons.
inline constexpr int kPlaces = 4;
constexpr int x_of_place(int place) {
    return 640 + 60 * place;
}
inline constexpr int kYOfPlaces = 20;

// A story counts the turns of its loops and calls in this variable. One that has run away is not played on,
// since each of its ticks would cost as much as a hundred other games.
inline constexpr int kTurns = 20;
inline constexpr int kMaxTurns = 2'000;

// Shrinks the window, so that a capture costs little.
void use_small_window(TestPlayer& player);

inline constexpr std::size_t kBytesPerGesture = sizeof(std::uint32_t);
// Plays until the gestures are used up or the player quits.
void play(TestPlayer& player, ByteView gestures);

// The start of an input of the whole-player target is its gestures, and the rest is its game.
inline constexpr std::size_t kGestureBytes = 96 * kBytesPerGesture;

}  // namespace avg::fuzz
