#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <SDL_audio.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_decoder.h"

namespace avg {

// One run through a clip, or round and round it, in the mixer's format.
class Playback {
public:
    Playback(AudioClipPtr clip, AudioSource::Repeat repeat, float start_seconds);

    // Adds the next samples, times `volume`, to `samples`.
    void add_to(std::span<float> samples, float volume);
    // Never true of a loop, even one that has nothing left to decode.
    bool has_finished() const { return !_loops && _clip_ended && frames_due() == 0; }

private:
    std::size_t frames_due() const;
    bool feed_converter();
    bool decode_block();

    AudioClipPtr _clip;
    bool _loops;
    SoundDecoder _decoder;
    std::size_t _sample_rate;
    std::size_t _channels;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> _converter;

    std::vector<float> _block;  // decoded, and fed up to _block_offset
    std::size_t _block_offset = 0;
    bool _block_is_whole_clip = false;
    bool _clip_ended = false;
    std::size_t _frames_fed = 0;    // at the clip's rate
    std::size_t _frames_mixed = 0;  // at the mixer's
};

}  // namespace avg
