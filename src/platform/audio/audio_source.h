#pragma once

#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/audio_clip.h"

namespace avg {

class Playback;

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

    // Adds the next samples to the mixer's. Only one thread mixes.
    void add_to(std::span<float> samples);

private:
    // Guards the members, and is never held while sound is decoded.
    mutable std::mutex _mutex;
    std::shared_ptr<Playback> _playback;
    float _volume = 1;
};

}  // namespace avg
