#pragma once

#include <cstdint>
#include <string_view>

#include "packer/game_builder.h"
#include "platform/support/color.h"
#include "platform/support/geometry.h"

namespace avg {

// A game of 960 x 540 with no stories and a complete skin, made of what `skin` names. Like any other it skips
// its title unless told otherwise. The logo is laid out but switched off, and so are the system buttons.
GameBuilder standard_game();
GameBuilder with_system_buttons(GameBuilder game);

// Every picture of the skin is one solid colour of its own, so a pixel tells what is showing.
namespace skin {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr PixelSize size() const { return {width, height}; }
    // The point at that share of the width, half way down.
    constexpr Vec2 along(float share) const {
        return {static_cast<float>(x) + static_cast<float>(width) * share,
                static_cast<float>(y) + static_cast<float>(height) / 2};
    }
    constexpr Vec2 centre() const { return along(0.5F); }
};

struct Button : Box {
    std::uint8_t id = 0;

    // The first picture and the second. A check box of the settings shows the first while it is checked.
    constexpr Color color() const { return {id, 100, 60, 255}; }
    constexpr Color hover_color() const { return {id, 200, 120, 255}; }
};

// A scrolling list, whose cells all look like `cell`.
struct Grid {
    Box area;
    int columns = 1;
    Button cell;  // its x and y are the distances from one cell to the next

    // Before any scrolling.
    constexpr Box at(int index) const {
        return {area.x + cell.x * (index % columns), area.y + cell.y * (index / columns), cell.width,
                cell.height};
    }
};

// A sound of one level throughout.
struct Sound {
    std::string_view path;
    float level = 0;
    double seconds = 0;
};

inline constexpr Box kScreen{0, 0, 960, 540};

inline constexpr Sound kClickSound{"Audio/SE/click.wav", 1.0F / 16, 0.05};
inline constexpr Sound kMoveSound{"Audio/SE/move.wav", 1.0F / 32, 0.05};
inline constexpr Sound kCancelSound{"Audio/SE/cancel.wav", 1.0F / 64, 0.05};
inline constexpr Sound kErrorSound{"Audio/SE/error.wav", 1.0F / 128, 0.05};

inline constexpr Color kLogoColor{90, 90, 90, 255};
inline constexpr Color kTitleColor{20, 40, 120, 255};
inline constexpr Sound kTitleMusic{"Audio/BGM/title.wav", 0.125F, 0.25};
inline constexpr Button kTitleNewGame{{60, 120, 160, 40}, 10};
inline constexpr Button kTitleContinue{{60, 180, 160, 40}, 15};
inline constexpr Button kTitlePictures{{60, 240, 160, 40}, 20};
inline constexpr Button kTitleMusicGallery{{60, 300, 160, 40}, 25};
inline constexpr Button kTitleSettings{{60, 360, 160, 40}, 30};
inline constexpr Button kTitleExit{{60, 420, 160, 40}, 35};

// The player's own buttons, once they are switched on.
inline constexpr Box kMenuSwitch{900, 28, 48, 48};
inline constexpr Box kAutoSwitch{900, 188, 48, 48};
inline constexpr Box kScriptSwitch{900, 268, 48, 48};

inline constexpr Color kMenuColor{20, 80, 40, 255};
inline constexpr Button kMenuSave{{400, 90, 160, 40}, 40};
inline constexpr Button kMenuLoad{{400, 150, 160, 40}, 45};
inline constexpr Button kMenuTextLog{{400, 210, 160, 40}, 50};
inline constexpr Button kMenuAutoPlay{{400, 270, 160, 40}, 55};
inline constexpr Button kMenuSettings{{400, 330, 160, 40}, 60};
inline constexpr Button kMenuBack{{400, 390, 160, 40}, 65};

// Closes the save screen, the text log, the settings and both galleries.
inline constexpr Button kClose{{820, 480, 120, 40}, 70};

// Where the boxes stand for a message at the bottom.
inline constexpr Box kMessageBox{20, 390, 920, 140};
inline constexpr Color kMessageBoxColor{30, 30, 60, 255};
inline constexpr Box kNameBox{40, 350, 200, 40};
inline constexpr Color kNameBoxColor{60, 30, 60, 255};
inline constexpr int kTextInset = 20;
// Entry 0 of the global button list. The choice window decides where it stands.
inline constexpr Button kChoiceButton{{0, 0, 400, 48}, 75};

inline constexpr Color kSaveScreenColor{100, 40, 20, 255};
inline constexpr Grid kSlots{{60, 60, 840, 400}, 2, {{420, 200, 400, 180}, 80}};
// Within a slot.
inline constexpr Box kSlotThumbnail{10, 10, 96, 54};

inline constexpr Color kTextLogColor{40, 40, 40, 255};
inline constexpr Box kTextLogArea{60, 40, 840, 420};

inline constexpr Color kSettingsColor{20, 80, 100, 255};
inline constexpr Button kFullScreen{{200, 60, 160, 40}, 85};
inline constexpr Button kWindowed{{400, 60, 160, 40}, 90};
inline constexpr Button kAutoOn{{200, 130, 160, 40}, 95};
inline constexpr Button kAutoOff{{400, 130, 160, 40}, 100};
inline constexpr Button kToTitle{{640, 480, 160, 40}, 105};
inline constexpr Box kMusicSlider{200, 220, 400, 30};
inline constexpr Box kEffectsSlider{200, 290, 400, 30};
inline constexpr Box kVoiceSlider{200, 360, 400, 30};
inline constexpr Color kSliderEmptyColor{70, 70, 70, 255};
inline constexpr Color kSliderFullColor{230, 200, 40, 255};

// Both galleries hold more entries than fit, so they scroll.
inline constexpr int kGalleryEntries = 8;

inline constexpr Color kPictureGalleryColor{80, 20, 80, 255};
inline constexpr Grid kPictures{{60, 60, 660, 300}, 3, {{220, 140, 200, 120}, 110}};
// Within a cell.
inline constexpr Box kPictureThumbnail{20, 15, 160, 90};
inline constexpr Color kLockedColor{50, 50, 50, 255};
inline constexpr PixelSize kFullPictureSize{320, 180};
constexpr Color thumbnail_color(int entry) {
    return {200, static_cast<std::uint8_t>(20 * entry), 0, 255};
}
constexpr Color full_picture_color(int entry) {
    return {0, static_cast<std::uint8_t>(20 * entry), 200, 255};
}

inline constexpr Color kMusicGalleryColor{80, 80, 20, 255};
inline constexpr Grid kTracks{{60, 60, 400, 300}, 1, {{0, 60, 360, 48}, 115}};
inline constexpr Box kCover{600, 60, 160, 160};
constexpr Color cover_color(int entry) {
    return {200, static_cast<std::uint8_t>(20 * entry), 200, 255};
}
constexpr float track_level(int entry) {
    return static_cast<float>(entry + 5) / 32;
}

}  // namespace skin
}  // namespace avg
