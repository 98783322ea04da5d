/*
 * Builds one mix by clearing the buffer, summing the sources and only then limiting the total.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

namespace avg {

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    for (AudioSource& source : _sources) source.add_to(samples);
    for (float& sample : samples) sample = std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace avg
