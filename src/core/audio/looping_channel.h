#pragma once

#include "platform/audio/audio_source.h"

namespace avg {

// The channel of the music or of the ambient sound: it loops, and can fade out.
class LoopingChannel {
public:
    explicit LoopingChannel(AudioSource& source) : _source(source) {}

    // Asking for the clip that is playing changes only the volume. A null clip stops the channel.
    void play(AudioClipPtr clip, int volume, float pos, bool only_changevolume);
    void stop();
    void fade(float ms);
    // One tick of a running fade.
    void update();
    void set_volume_factor(float factor);

private:
    void apply_volume();

    AudioSource& _source;
    AudioClipPtr _clip;
    float _volume = 1;
    float _volume_factor = 1;

    int _fade_frames = 0;
    float _fade_tmp_v = 0;  // in hundredths, as is the step
    float _fade_diff = 0;
};

}  // namespace avg
