#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/canvas/picture.h"
#include "support/machine/player_process.h"
#include "support/machine/temp_dir.h"

namespace avg {

// An X server of its own (Xvfb), without a window manager, and a mouse on it (xdotool).
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    // The value for DISPLAY.
    const std::string& display() const { return _display; }

    // Waits for the window that has `title` in its title, and puts it in the top left corner.
    void place_window(PlayerProcess& owner, const std::string& title, PixelSize size);
    // Down and up at once, as a touchpad does it.
    void click(int x, int y);
    // Down, and up again after that long.
    void hold(int x, int y, std::chrono::milliseconds time);
    // Of the top left corner.
    Picture screenshot(PixelSize size) const;

private:
    // Answers whether it succeeded.
    bool xdotool(const std::vector<std::string>& arguments);

    TempDir _folder;
    PlayerProcess _server;
    std::string _display;
};

}  // namespace avg
