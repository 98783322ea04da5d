/*
 * Turns a sound held in memory into float samples through libsndfile, which reads the bytes by
 * callbacks rather than from a file. Opening checks the first bytes, then the header; when either
 * is refused, no file is held and read() gives nothing. The callbacks work on _bytes and _offset,
 * so restart() resets the offset whenever it opens the sound again.
 */
#include "platform/audio/sound_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/process/debug_log.h"

namespace avg {
namespace {

constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 768000;

// Keeps hostile bytes away from the library's readers of two dozen other formats.
bool has_known_signature(ByteView bytes) {
    constexpr auto kSignatures =
        std::to_array<std::string_view>({"RIFF", "RIFX", "OggS", "fLaC", "ID3", "\xFF"});
    // An MP3 without a tag starts with a frame sync, whose first byte is FF. Empty input matches
    // nothing.
    return std::ranges::any_of(kSignatures,
                               [&](auto signature) { return as_text(bytes).starts_with(signature); });
}

bool is_playable(const SF_INFO& info) {
    constexpr std::array kFormats{SF_FORMAT_WAV, SF_FORMAT_WAVEX, SF_FORMAT_MPEG, SF_FORMAT_OGG,
                                  SF_FORMAT_FLAC};
    // The mask drops the sample encoding, so a 16-bit WAV, 0x010002, compares as 0x010000. The
    // lower bound on the rate also keeps length() from dividing by zero.
    return std::ranges::count(kFormats, info.format & SF_FORMAT_TYPEMASK) > 0 &&
           (info.channels == 1 || info.channels == 2) && info.samplerate >= kMinSampleRate &&
           info.samplerate <= kMaxSampleRate && info.frames > 0;
}

}  // namespace

SoundDecoder::SoundDecoder(ByteView bytes) : _bytes(bytes) {
    if (has_known_signature(bytes)) restart();
}

std::vector<float> SoundDecoder::read(std::size_t frames) {
    if (!_file) return {};
    std::vector<float> samples(frames * channels());
    const MutedLibraries muted;
    const sf_count_t count = sf_readf_float(_file.get(), samples.data(), static_cast<sf_count_t>(frames));
    // A negative count would become a huge size. When 300 stereo frames of 1000 arrive, 600 floats
    // stay.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(count, 0)) * channels());
    // NaN is tested first because clamp would hand it through.
    for (float& sample : samples) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
    return samples;
}

void SoundDecoder::seek(double seconds) {
    constexpr double kFarthest = 1e9;  // keeps the frame's number within its type
    // At 44100 Hz, 2 seconds is frame 88200. A time past the end lands on the end.
    const sf_count_t frame =
        std::min<sf_count_t>(std::llround(std::min(seconds, kFarthest) * sample_rate()), _info.frames);
    // An MP3 frame may keep its data in the frames before it, so decoding starts half a second early.
    const bool is_mp3 = (_info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    const sf_count_t run_up = is_mp3 ? std::min<sf_count_t>(frame, sample_rate() / 2) : 0;
    {
        const MutedLibraries muted;
        sf_seek(_file.get(), frame - run_up, SEEK_SET);
    }
    // Decodes the run-up and drops it: for frame 88200 at 44100 Hz, the seek goes to 66150 and
    // 22050 frames are read away.
    if (run_up > 0) read(static_cast<std::size_t>(run_up));
}

void SoundDecoder::restart() {
    _file.reset();
    _offset = 0;
    _info = {};
    SF_VIRTUAL_IO access = memory_access();
    const MutedLibraries muted;
    // The library keeps `this` for its callbacks, so the decoder must stay at one address while
    // the file is open.
    _file.reset(sf_open_virtual(&access, SFM_READ, &_info, this));
    if (!is_playable(_info)) _file.reset();
}

SF_VIRTUAL_IO SoundDecoder::memory_access() {
    static constexpr auto self = [](void* user) -> SoundDecoder& {
        return *static_cast<SoundDecoder*>(user);
    };
    const auto size = [](void* user) -> sf_count_t { return std::ssize(self(user)._bytes); };
    const auto tell = [](void* user) { return self(user)._offset; };
    const auto seek = [](sf_count_t distance, int whence, void* user) -> sf_count_t {
        SoundDecoder& decoder = self(user);
        const sf_count_t end = std::ssize(decoder._bytes);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder._offset : end;
        // A seek before the start fails and leaves the offset alone; one past the end stops there.
        // With 100 bytes, 500 onward from 40 gives 100.
        if (distance < -base) return -1;
        return decoder._offset = base + std::min(distance, end - base);
    };
    const auto read = [](void* target, sf_count_t wanted, void* user) {
        SoundDecoder& decoder = self(user);
        // At the end this gives 0, which the library takes as the end of the file.
        const auto count = std::clamp<sf_count_t>(wanted, 0, std::ssize(decoder._bytes) - decoder._offset);
        std::copy_n(decoder._bytes.begin() + decoder._offset, count, static_cast<std::uint8_t*>(target));
        decoder._offset += count;
        return count;
    };
    return {.get_filelen = size, .seek = seek, .read = read, .write = nullptr, .tell = tell};
}

}  // namespace avg

// Read by LeakSanitizer: libsndfile loses a few kilobytes each time it refuses a damaged Vorbis header.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libvorbis.so";
}
