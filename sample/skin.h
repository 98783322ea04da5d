#pragma once

#include "packer/records.h"

namespace avg::sample {

inline constexpr Color kCream{255, 244, 220, 255};
inline constexpr Color kGold{255, 212, 119, 255};
inline constexpr Color kBark{69, 38, 47, 255};

// Entries of the global button list, of the picture gallery and of the music gallery.
enum SharedButton { kChoiceButton, kMitten, kBell, kBook, kGinger, kHoney, kBlossom, kServeButton };
enum Scenery { kShore, kKitchen, kLampRoom, kBeam, kHomeStar, kDawn };
enum Music { kSnowWaltz, kKettleSong, kWayHome };

const packer::PictureEntry& entry_of(Scenery scenery);
const packer::MusicEntry& entry_of(Music music);

// Lays out the title, the message box and every window.
void apply_skin(packer::System& system);

}  // namespace avg::sample
