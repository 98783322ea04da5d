/*
 * Passes a playback between the thread that controls it and the one that mixes, with the lock held
 * only while members are read or replaced.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/audio/playback.h"

namespace avg {

void AudioSource::play(AudioClipPtr clip, Repeat repeat, float start_seconds) {
    auto playback = clip ? std::make_shared<Playback>(std::move(clip), repeat, start_seconds) : nullptr;
    const std::scoped_lock lock(_mutex);
    // The old playback leaves through the local, which is destroyed after the lock is released.
    _playback.swap(playback);
}

void AudioSource::stop() {
    play(nullptr, Repeat::Once);
}

bool AudioSource::is_playing() const {
    const std::scoped_lock lock(_mutex);
    return _playback != nullptr;
}

void AudioSource::set_volume(float volume) {
    const std::scoped_lock lock(_mutex);
    // NaN fails the comparison and becomes 0.
    _volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void AudioSource::add_to(std::span<float> samples) {
    std::unique_lock lock(_mutex);
    const auto playback = _playback;
    const float volume = _volume;
    lock.unlock();
    if (!playback) return;

    playback->add_to(samples, volume);
    if (!playback->has_finished()) return;
    const std::scoped_lock finishing(_mutex);
    // play() may have put in another playback meanwhile, which must stay.
    if (_playback == playback) _playback.reset();
}

}  // namespace avg
