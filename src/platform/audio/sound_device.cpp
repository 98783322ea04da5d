/*
 * Opens SDL's default output and lets SDL's audio thread pull samples from the mixer through
 * fill_buffer(). The device keeps a bare pointer to the mixer, so the mixer must outlive this
 * object. Closing the device comes before leaving the subsystem, and stops the callbacks.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>

#include "platform/process/debug_log.h"

namespace avg {
namespace {

constexpr Uint16 kBufferFrames = 1024;

void fill_buffer(void* mixer, Uint8* buffer, int size) {
    // SDL gives the size in bytes: 8192 bytes are 2048 floats.
    const std::size_t count = static_cast<std::size_t>(size) / sizeof(float);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), count});
}

// The device, paused, or 0.
SDL_AudioDeviceID open_device(Mixer& mixer) {
    const MutedLibraries muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::kChannels,
                               .samples = kBufferFrames,
                               .callback = fill_buffer,
                               .userdata = &mixer};
    // With no changes allowed, SDL converts for the hardware itself, so the callback can rely on
    // the format asked for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : _device(open_device(mixer)) {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, SDL_FALSE);
    } else {
        write_log("There is no sound device; playing on in silence.");
    }
}

SoundDevice::~SoundDevice() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace avg
