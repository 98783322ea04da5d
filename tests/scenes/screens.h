#pragma once

#include <gmock/gmock.h>

#include "gamedata/constant.h"
#include "packer/script.h"
#include "support/sound_level.h"
#include "support/standard_game.h"
#include "support/test_player.h"

// What the tests of the screens around the story share.
namespace avg::skin {

// Where every screen shows its background.
inline constexpr Vec2 kBare{10, 300};
// Where the message box has no text.
inline constexpr Vec2 kInMessageBox{30, 520};

inline constexpr Sound kNoSound;

// With a title that plays no music, so that the system sounds are heard alone.
inline GameBuilder titled_game() {
    return standard_game().skip_title(false).system([](packer::System& system) { system.ui_title.bgm = {}; });
}

// Adds a picture of the box's size under "Graphics/Other/".
inline void add_other(GameBuilder& game, const std::string& name, const Box& box, Color color) {
    game.picture("Graphics/Other/" + name, box.size(), color);
}

// The level of what sounds now. A system sound is over afterwards.
inline float heard(TestPlayer& player) {
    const float level = player.sound_level();
    player.mix(kClickSound.seconds);
    return level;
}

inline auto Is(const Sound& sound) {
    return Level(sound.level);
}

// Swipes along the left edge, where no button stands, so that a list moves on or back.
inline void swipe_on(TestPlayer& player, int times = 1) {
    for (; times > 0; --times) player.drag({10, 300}, {10, 200});
}
inline void swipe_back(TestPlayer& player, int times = 1) {
    for (; times > 0; --times) player.drag({10, 200}, {10, 300});
}

}  // namespace avg::skin
