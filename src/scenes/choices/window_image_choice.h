#pragma once

#include <span>

#include "gamedata/events/event_fields.h"
#include "scenes/choices/window_base_choice.h"

namespace avg {

// Buttons of the game's global list, each where its item puts it.
class WindowImageChoice final : public WindowBaseChoice {
public:
    // An item that names no button keeps its number, and is not offered.
    void setup_choice(std::span<const ImageChoiceItem> arr);
};

}  // namespace avg
