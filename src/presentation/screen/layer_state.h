#pragma once

#include <array>
#include <string>

#include "gamedata/constant.h"
#include "platform/support/geometry.h"

namespace avg {

// What a save keeps of one picture slot.
struct LayerState {
    std::string path;
    Vec2 position;
    int opacity = 0;
    bool visible = false;
    Vec2 zoom{1, 1};

    // A slot that faded out keeps its picture, as the story may fade it in again. One that is hidden while
    // still opaque was erased, and only its path lingers.
    bool has_picture() const { return !path.empty() && (visible || opacity <= 0); }
};

using LayerStates = std::array<LayerState, Constant::SCREEN_IMAGE_INIT_COUNT>;

// What a save keeps of the game screen.
struct ScreenState {
    bool float_buttons_shown = false;
    int weather_type = 0;
    LayerStates layers;
};

}  // namespace avg
