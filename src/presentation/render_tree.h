#pragma once

#include <cstdint>

#include "platform/canvas/canvas_object.h"

namespace avg {

// Places the canvas objects behind sprites and viewports in the drawing order.
struct RenderTree {
    // A larger total draws over a smaller one.
    static constexpr SortKey sort_key(std::int64_t total_z) {
        constexpr int kLayerSpan = 30000;
        return {static_cast<int>(total_z / kLayerSpan), static_cast<int>(total_z % kLayerSpan)};
    }

    // A new object under `owner` that takes its own place in the order.
    static CanvasObject Add(const CanvasObject& owner, std::int64_t total_z) {
        CanvasObject object = owner.add_child();
        Sort(object, total_z);
        return object;
    }

    static void Sort(const CanvasObject& object, std::int64_t total_z) {
        object.edit([&](CanvasProperties& properties) { properties.sorting = sort_key(total_z); });
    }
};

}  // namespace avg
