#pragma once

#include "platform/audio/audio_source.h"

namespace avg {

// The four sound channels. Music (bgm) and ambient sound (bgs) loop; an effect (se) or a voice plays once and
// cuts off the one before it. Volumes run from 0 to 100, positions are seconds, and a null clip is silence.
class Audio {
public:
    static void Init(AudioSource& bgm, AudioSource& bgs, AudioSource& se, AudioSource& voice);
    // Lets go of the sources.
    static void Shutdown();

    // One tick of the running fades.
    static void update();

    static void bgm_play(AudioClipPtr clip, int volume, float pos = 0, bool only_changevolume = false);
    static void bgm_fade(float ms);
    static void bgm_stop();

    static void bgs_play(AudioClipPtr clip, int volume, float pos = 0);
    static void bgs_fade(float ms);
    static void bgs_stop();

    static void se_play(AudioClipPtr clip, int volume);
    static void se_stop();
    static void voice_play(AudioClipPtr clip, int volume);
    static void voice_stop();

    // The reader's settings, from 0 to 1. An effect or a voice that is playing keeps its volume.
    static void SetBgmVolumeFactor(float factor);
    static void SetBgsVolumeFactor(float factor);
    static void SetSeVolumeFactor(float factor);
    static void SetVoiceVolumeFactor(float factor);
};

}  // namespace avg
