#pragma once

#include "platform/drawing/draw_list.h"

namespace avg {

// A way to get frames into a window.
class Screen {
public:
    virtual ~Screen() = default;

    // The window's size in pixels.
    virtual PixelSize size() = 0;
    // Shows the list in `area` and black around it. With `damaged`, nothing that the window showed before can
    // be relied on.
    virtual void show(const DrawList& list, const PixelBox& area, bool damaged) = 0;
};

}  // namespace avg
