#pragma once

#include "presentation/viewport.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// The player's own three buttons at the right edge: the game menu, automatic reading and the script. The two
// switches keep a state of their own, which starts off with each game.
class SystemButtons {
public:
    SystemButtons();

    // Serves a click on a switch, and answers whether the game menu was asked for.
    [[nodiscard]] bool update();

private:
    Viewport _menu_viewport;
    SpriteButton _btn_game_menu;
    SpriteButton _btn_autoplay_menu;
    SpriteButton _btn_language_menu;
};

}  // namespace avg
