#pragma once

namespace avg {

// When the X server goes away, Xlib ends the process with status 1. From this call on, the line that it
// writes then says so as the player's other failures do, and names the display.
void say_when_the_x_display_goes();

}  // namespace avg
