/*
 * Helpers for tests of the sample: where it lies, where to tap a spot, and what the screen shows
 * without weather.
 */
#pragma once

#include <filesystem>

#include "presentation/design_area.h"
#include "presentation/screen/spriteset_screen.h"
#include "sample/layout.h"
#include "support/test_player.h"

namespace avg::sample {

inline std::filesystem::path sample_dir() {
    return std::filesystem::path(AVG_RESOURCE_DIR) / "sample";
}

inline Vec2 center_of(Spot spot) {
    return point_at(spot.center_x(), spot.center_y());
}

// Without the weather, which is never the same twice.
inline Picture screen_in_fair_weather(TestPlayer& player) {
    // Outside the game module the screen is taken as it is.
    if (player.module() != ModuleList::EModuleGame) return player.screen();
    SpriteWeather& weather = SpritesetScreen::Instance().weather();
    const int type = weather.type();
    weather.set_type(0);
    Picture screen = player.screen();
    // The weather is shared with the running game, so its type is put back after the picture is
    // drawn.
    weather.set_type(type);
    return screen;
}

}  // namespace avg::sample
