#pragma once

#include <string_view>

#include "presentation/z_sprite.h"

namespace avg {

// The texts of custom screens and floating buttons. Each call gives the sprite a new surface that fits.

// Follows the codes for line breaks and colours.
void draw_ctrl_string(ZSprite& vs, std::string_view str, Color color);
void draw_ctrl_variable(ZSprite& vs, int val, Color color);
// From a strip of the ten digits.
void draw_ctrl_digits(ZSprite& vs, int val, BitmapPtr digits);

}  // namespace avg
