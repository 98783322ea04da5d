#pragma once

#include <cstddef>

#include "platform/canvas/canvas_object.h"

namespace avg {

// The retained tree of everything on screen. Its three roots all cover the same area: the design size fitted
// into the window.
class Canvas {
public:
    static constexpr Vec2 kFixedUnits{960, 540};

    // In design units.
    CanvasObject scaled_root() const;
    // In kFixedUnits, whatever the design size. Shares one drawing order with the scaled root.
    CanvasObject unscaled_root() const;
    // In design units, and above everything else.
    CanvasObject overlay_root() const;

    Vec2 design_size() const;
    // The objects alive, the roots aside.
    std::size_t object_count() const;
};

}  // namespace avg
