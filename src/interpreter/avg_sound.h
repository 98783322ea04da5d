#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"

namespace avg {

// The sound that belongs to the game: its music, whose name is kept for saves, and its four system sounds.
struct AvgSound {
    // Asking for the music that is playing changes only its volume.
    static void bgm_play(std::string_view path, AudioClipPtr clip, int volume);
    static void bgm_stop();
    // The music counts as over at once, so that no save brings it back.
    static void bgm_fade(float ms);

    static void se_click();
    static void se_cancel();
    static void se_error();
    static void se_cursor();
};

}  // namespace avg
