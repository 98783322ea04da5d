/*
 * Makes small media files in memory: flat PNG pictures, 16-bit WAV sounds and animated pictures.
 * The two sound generators fill a mono buffer of floats and leave the file layout to wav().
 */
#include "packer/media.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "packer/byte_writer.h"
#include "platform/canvas/picture.h"

namespace avg::packer {
namespace {

std::size_t sample_count(double seconds, int rate) {
    // Rounds, so that a product just under a whole number does not lose a sample. `seconds` must
    // not be negative, as the count is unsigned.
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

}  // namespace

Bytes solid_png(PixelSize size, Color color) {
    return Picture(size, color).encode_png();
}

Bytes wav(std::span<const float> samples, int channels, int rate) {
    constexpr int kPcm = 1;
    const int frame_bytes = 2 * channels;

    ByteWriter format;
    format.s16(kPcm, channels).s32(rate, rate * frame_bytes).s16(frame_bytes, 16);
    ByteWriter data;
    // 1.0 scales to 32768, one more than 16 bits can hold, and is clamped to 32767; -1.0 fits
    // exactly as -32768.
    for (const float sample : samples) data.s16(std::clamp(std::lround(sample * 32768), -32768L, 32767L));
    ByteWriter chunks;
    chunks.raw("WAVE").raw("fmt ").block(format.bytes()).raw("data").block(data.bytes());
    // The RIFF length counts "WAVE" and both chunks but not its own eight bytes: one mono sample
    // gives 38 in a file of 46 bytes.
    return ByteWriter{}.raw("RIFF").block(chunks.bytes()).bytes();
}

Bytes constant_wav(float level, double seconds, int rate) {
    return wav(std::vector<float>(sample_count(seconds, rate), level), 1, rate);
}

Bytes sine_wav(double hertz, double seconds, float amplitude, int rate) {
    std::vector<float> samples(sample_count(seconds, rate));
    double phase = 0;
    for (float& sample : samples) {
        sample = amplitude * static_cast<float>(std::sin(phase));
        // At 441 Hz and a rate of 44100 a period takes 100 samples. The first sample is 0.
        phase += 2 * std::numbers::pi * hertz / rate;
    }
    return wav(samples, 1, rate);
}

Bytes encode(const AnimatedPicture& picture) {
    ByteWriter out;
    // The marker has no length before it, so one of another length shifts all that follows. Every
    // later list and string is preceded by its count or length.
    out.raw(picture.marker).s16(0).s32(picture.pairs.size());
    for (const auto& [key, value] : picture.pairs) out.text(key).text(value);
    out.text(picture.text).block(picture.background).s32(picture.groups.size());
    for (const FrameGroup& group : picture.groups) {
        out.text(group.name).s32(group.steps.size());
        for (const FrameStep& step : group.steps) out.s32(step.time, step.index);
    }
    out.s32(picture.parts.size());
    for (const Bytes& part : picture.parts) out.block(part);
    return out.bytes();
}

}  // namespace avg::packer
