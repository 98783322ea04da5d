#pragma once

#include <string_view>

#include "platform/runtime/pointer.h"

namespace avg {

// What the frame loop drives. Every call arrives on the main thread.
class Scene {
public:
    virtual ~Scene() = default;

    // Before each tick.
    virtual void read_pointer(const PointerState& pointer) = 0;
    // Sixty times a second.
    virtual void GameUpdate() = 0;
    // A text that Platform::post_message addressed to `method`.
    virtual void receive_message(std::string_view method, std::string_view text) = 0;
    // Once a frame, after it has been drawn.
    virtual void end_of_frame() = 0;
};

}  // namespace avg
