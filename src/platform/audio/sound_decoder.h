#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <sndfile.h>

#include "platform/support/bytes.h"

namespace avg {

// Decodes a stored sound, piece by piece, at its own rate and with its own channels.
class SoundDecoder {
public:
    // The bytes must outlive the decoder.
    explicit SoundDecoder(ByteView bytes);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // False when the bytes are no sound that can be played; there is then nothing to read.
    bool is_open() const { return _file != nullptr; }
    int sample_rate() const { return _info.samplerate; }
    std::size_t channels() const { return static_cast<std::size_t>(_info.channels); }
    // In seconds, as the header claims.
    double length() const { return static_cast<double>(_info.frames) / _info.samplerate; }

    // Samples from -1 to 1, the channels in turn. Fewer frames than asked for only where the sound ends.
    std::vector<float> read(std::size_t frames);
    void seek(double seconds);
    // Opens the sound anew, which also works where a damaged end has left the decoder unable to seek.
    void restart();

private:
    static SF_VIRTUAL_IO memory_access();

    ByteView _bytes;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, &sf_close};
};

}  // namespace avg
