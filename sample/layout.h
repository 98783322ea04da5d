#pragma once

#include "platform/support/geometry.h"

// Where the sample's buttons are, for its skin and for the tests that press them.
namespace avg::sample {

struct Spot {
    int x = 0;
    int y = 0;
    PixelSize size;

    constexpr int center_x() const { return x + size.width / 2; }
    constexpr int center_y() const { return y + size.height / 2; }
};

// Buttons of one size in rows, counted from 0 at the top left.
struct Grid {
    Spot first;
    int columns = 1;
    int column_step = 0;
    int row_step = 0;

    constexpr Spot operator[](int index) const {
        return {first.x + index % columns * column_step, first.y + index / columns * row_step, first.size};
    }
};

inline constexpr PixelSize kPill{200, 52};
inline constexpr PixelSize kCard{150, 170};

// The player gives these buttons their meaning by their order.
enum TitleButton { kTitleStart, kTitleContinue, kTitlePictures, kTitleMusic, kTitleSettings, kTitleQuit };
enum MenuButton { kMenuSave, kMenuLoad, kMenuLog, kMenuAuto, kMenuSettings, kMenuResume };
inline constexpr Grid kTitleButtons{{72, 290, kPill}, 2, 214, 66};
inline constexpr Grid kMenuButtons{{50, 132, kPill}, 1, 0, 64};

// Closes every window but the menu.
inline constexpr Spot kClose{56, 20, {300, 56}};
inline constexpr Grid kSaveSlots{{60, 104, {840, 98}}, 1, 0, 106};
inline constexpr Grid kPictures{{60, 116, {268, 156}}, 3, 286, 174};
inline constexpr Grid kTracks{{60, 128, {520, 84}}, 1, 0, 102};

// Music, effects and voices.
inline constexpr Grid kSliders{{444, 131, {420, 40}}, 1, 0, 78};
// On and off.
inline constexpr Grid kAutoReading{{444, 359, kPill}, 2, 220};
inline constexpr Spot kToTitle{380, 448, kPill};

// Choices take the place of the message box, so that they hide nobody's face.
inline constexpr Grid kChoices{{130, 386, {700, 60}}, 1, 0, 75};
inline constexpr Grid kGifts{{225, 352, kCard}, 3, 180};
inline constexpr Grid kIngredients{{380, 125, kCard}, 3, 165};
inline constexpr Spot kServe{660, 434, kPill};
// The text log's button is the sample's, in the column of the player's own.
inline constexpr Spot kMenuButton{900, 28, {48, 48}};
inline constexpr Spot kLogButton{900, 108, {48, 48}};
inline constexpr Spot kAutoButton{900, 188, {48, 48}};
inline constexpr Spot kScriptButton{900, 268, {48, 48}};
// Pip's light, once she has come.
inline constexpr Spot kLightBadge{20, 28, {48, 48}};

}  // namespace avg::sample
