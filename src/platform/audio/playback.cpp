#include "platform/audio/playback.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/audio/mixer.h"

namespace avg {
namespace {

constexpr std::size_t kBlockFrames = 4096;
constexpr std::size_t kMixerRate = Mixer::kSampleRate;
constexpr std::size_t kMixerChannels = Mixer::kChannels;

// The converter starts each piece at phase zero, so a piece must last a whole number of frames at both rates
// or every seam would click.
std::size_t piece_frames(std::size_t sample_rate) {
    const std::size_t period = sample_rate / std::gcd(sample_rate, kMixerRate);
    const std::size_t least = std::max<std::size_t>(1024, sample_rate / 40);
    return (least + period - 1) / period * period;
}

// The converter keeps this much of its input back to look ahead, so the first piece is longer by as much.
std::size_t look_ahead_frames(std::size_t sample_rate) {
    constexpr std::size_t kFilterReach = 512;
    return (kFilterReach * std::max(sample_rate, kMixerRate) + kMixerRate - 1) / kMixerRate;
}

int byte_size(std::span<const float> samples) {
    return static_cast<int>(samples.size_bytes());
}

}  // namespace

Playback::Playback(AudioClipPtr clip, AudioSource::Repeat repeat, float start_seconds)
    : _clip(std::move(clip)),
      _loops(repeat == AudioSource::Repeat::Loop),
      _decoder(_clip->bytes()),
      _sample_rate(static_cast<std::size_t>(_decoder.sample_rate())),
      _channels(_decoder.channels()),
      _converter(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(_channels), _decoder.sample_rate(),
                                    AUDIO_F32SYS, Mixer::kChannels, Mixer::kSampleRate),
                 &SDL_FreeAudioStream) {
    if (start_seconds > 0) _decoder.seek(start_seconds);
}

void Playback::add_to(std::span<float> samples, float volume) {
    if (!_decoder.is_open() || !_converter) return;
    while (SDL_AudioStreamAvailable(_converter.get()) < byte_size(samples)) {
        if (!feed_converter()) return;
    }
    const std::size_t frames = std::min(samples.size() / kMixerChannels, frames_due());
    std::vector<float> converted(samples.size());
    SDL_AudioStreamGet(_converter.get(), converted.data(), byte_size(converted));
    for (std::size_t i = 0; i < frames * kMixerChannels; ++i) samples[i] += converted[i] * volume;
    _frames_mixed += frames;
}

// How much of what was fed has yet to be mixed.
std::size_t Playback::frames_due() const {
    return _frames_fed == 0 ? 0 : _frames_fed * kMixerRate / _sample_rate - _frames_mixed;
}

// Silence follows the clip's end, and pushes out the frames that the converter holds back.
bool Playback::feed_converter() {
    const std::size_t look_ahead = _frames_fed == 0 ? look_ahead_frames(_sample_rate) : 0;
    std::vector<float> piece((piece_frames(_sample_rate) + look_ahead) * _channels);
    std::size_t filled = 0;
    while (filled < piece.size() && !_clip_ended) {
        const std::size_t count = std::min(piece.size() - filled, _block.size() - _block_offset);
        std::copy_n(_block.data() + _block_offset, count, piece.data() + filled);
        filled += count;
        _block_offset += count;
        if (_block_offset == _block.size()) _clip_ended = !decode_block();
    }
    _frames_fed += filled / _channels;
    return SDL_AudioStreamPut(_converter.get(), piece.data(), byte_size(piece)) == 0;
}

bool Playback::decode_block() {
    _block_offset = 0;
    // A loop of a few frames would otherwise be opened thousands of times a second.
    if (_block_is_whole_clip) return true;
    _block = _decoder.read(kBlockFrames);
    if (_block.empty() && _loops) {
        _decoder.restart();
        _block = _decoder.read(kBlockFrames);
        _block_is_whole_clip = _block.size() < kBlockFrames * _channels;
    }
    return !_block.empty();
}

}  // namespace avg
