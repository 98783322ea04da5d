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
    // Gives the channel back to the music that is recorded, at the volume that it was asked at, or to
    // silence. That music goes on if it is still playing.
    static void bgm_play_recorded();

    static void se_click();
    static void se_cancel();
    static void se_error();
    static void se_cursor();
};

}  // namespace avg
