#pragma once

#include "platform/audio/audio_clip.h"

namespace avg {

// One voice of the mixer. It keeps its clip alive while it plays.
class AudioSource {
public:
    enum class Repeat { Once, Loop };

    // Replaces whatever was playing.
    void play(AudioClipPtr clip, Repeat repeat, float start_seconds = 0);
    void stop();
    bool is_playing() const;

    // Clamped to 0..1.
    void set_volume(float volume);
};

}  // namespace avg
