#pragma once

#include "gamedata/data_game.h"
#include "presentation/bitmap.h"

namespace avg {

// The font of labels and system text, as the game sets it.
inline ZFont system_font() {
    const AvgSystem& system = DataGame::Instance().system;
    return {system.fontsize, system.font_ui_color};
}

}  // namespace avg
