#pragma once

#include <utility>

#include "platform/canvas/canvas.h"
#include "platform/support/singleton.h"

namespace avg {

// The two display roots that sprites and viewports attach to.
class Core : public Singleton<Core> {
public:
    // The extent of the unscaled root.
    static constexpr Vec2 Size = Canvas::kFixedUnits;

    Core(CanvasObject owner, CanvasObject unscaleOwner)
        : _owner(std::move(owner)), _unscale_owner(std::move(unscaleOwner)) {}

    static const CanvasObject& Owner() { return Instance()._owner; }
    static const CanvasObject& UnscaleOwner() { return Instance()._unscale_owner; }

private:
    CanvasObject _owner;
    CanvasObject _unscale_owner;
};

}  // namespace avg
