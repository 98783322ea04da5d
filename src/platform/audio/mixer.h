#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/audio/audio_source.h"

namespace avg {

// Sums its sources into one stereo signal. The main thread drives the sources while the sound device's
// thread mixes.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr std::size_t kSourceCount = 4;

    AudioSource& source(std::size_t index) { return _sources.at(index); }

    // Fills `samples`, left and right in turn, and moves the sources on by as much.
    void mix(std::span<float> samples);

private:
    std::array<AudioSource, kSourceCount> _sources;
};

}  // namespace avg
