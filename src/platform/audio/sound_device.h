#pragma once

#include <cstdint>

#include "platform/audio/mixer.h"

namespace avg {

// Plays the mixer on the machine's sound device for as long as the object lives. Without a device it says
// so once in the log, and the game plays on in silence.
class SoundDevice {
public:
    explicit SoundDevice(Mixer& mixer);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    std::uint32_t _device = 0;  // 0 without a device
};

}  // namespace avg
