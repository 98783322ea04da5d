/*
 * Encodes short sounds with libsndfile, opens them as clips and mixes them through sources into
 * stereo blocks, whose samples are compared with what a formula gives. The encoding tests run for
 * each container, rate and channel count in the list at their end. Most tests call the mixer
 * themselves, so time passes only as frames are asked for. The last two attach a sound device
 * through SDL, one that runs without hardware and one that can't be opened.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/audio/sound_device.h"
#include "platform/files/disk.h"
#include "support/machine/log_capture.h"
#include "support/machine/scoped_variable.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

using Repeat = AudioSource::Repeat;
using Samples = std::vector<float>;
using testing::Each;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kOpus = SF_FORMAT_OGG | SF_FORMAT_OPUS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

struct Encoding {
    int format = kWav;
    int rate = Mixer::kSampleRate;
    int channels = 1;
};

// GoogleTest finds this by overload and uses it to print the parameter of a test, with the format
// in hex.
void PrintTo(const Encoding& encoding, std::ostream* out) {
    *out << std::hex << encoding.format << std::dec << '-' << encoding.rate << 'x' << encoding.channels;
}

// Samples are interleaved, so their number must be a multiple of the channel count. The file has
// to be closed before it is read back, as libsndfile completes the header only then.
Bytes encode(const Samples& samples, Encoding encoding = {}) {
    const TempDir dir;
    const auto path = dir.path() / "sound";
    SF_INFO info{.samplerate = encoding.rate, .channels = encoding.channels, .format = encoding.format};
    SNDFILE* const file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return read_file(path).value();
}

// One second of a 220 Hz tone that swells and fades; the right channel is the left one upside down.
float tone_at(double seconds, int channel) {
    // The loudness runs from 0.2 at either end to 0.6 in the middle. Both waves complete whole
    // periods in one second, so the formula also holds for a looped clip at any later time.
    const double angle = 2 * std::numbers::pi * seconds;
    return static_cast<float>((channel == 0 ? 1 : -1) * (0.4 - 0.2 * std::cos(angle)) *
                              std::sin(220 * angle));
}

Bytes tone(Encoding encoding) {
    Samples samples;
    for (int frame = 0; frame < encoding.rate; ++frame) {
        for (int channel = 0; channel < encoding.channels; ++channel) {
            samples.push_back(tone_at(static_cast<double>(frame) / encoding.rate, channel));
        }
    }
    return encode(samples, encoding);
}

class MixerTest : public testing::Test {
protected:
    // In blocks of an awkward size, so that their seams fall everywhere.
    Samples mix(std::size_t frames) {
        // Counted in floats: 701 stereo frames, so that a block never splits a frame.
        constexpr std::size_t kBlock = 2 * 701;
        Samples samples(2 * frames);
        for (std::size_t at = 0; at < samples.size(); at += kBlock) {
            mixer.mix(std::span(samples).subspan(at, std::min(kBlock, samples.size() - at)));
        }
        return samples;
    }

    Mixer mixer;
    // Bound to the mixer above, which must therefore be declared first.
    AudioSource& source = mixer.source(0);
};

class EncodingTest : public MixerTest, public testing::WithParamInterface<Encoding> {
protected:
    // The largest error of the mixed samples, past the first twentieth of a second in which filters settle.
    static float distance_from_tone(const Samples& samples, double start_seconds) {
        float distance = 0;
        // The index counts floats, two to a frame, so a tenth of the sample rate is a twentieth of
        // a second.
        for (std::size_t i = Mixer::kSampleRate / 10; i < samples.size(); ++i) {
            const std::size_t frame = i / 2;
            const double seconds = start_seconds + static_cast<double>(frame) / Mixer::kSampleRate;
            // For a stereo clip, even samples are left and odd ones right. For a mono clip the
            // remainder is always 0, so both sides must carry the same tone.
            const float expected = tone_at(seconds, static_cast<int>(i) % GetParam().channels);
            distance = std::max(distance, std::abs(samples[i] - expected));
        }
        return distance;
    }

    static float tolerance() {
        // Vorbis, Opus and MP3 are lossy and get twenty times the room.
        return GetParam().format == kWav || GetParam().format == kFlac ? 0.003F : 0.06F;
    }
};

TEST_P(EncodingTest, LoopsFromAStartPositionWithoutAGap) {
    auto clip = AudioClip::open(tone(GetParam()));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 1, 0.001);

    source.play(std::move(clip), Repeat::Loop, 0.6F);
    // Starting at 0.6, three seconds cross the seam three times, after 0.4, 1.4 and 2.4 seconds. A
    // gap or a slip at any of them would shift the tone away from the formula.
    EXPECT_LT(distance_from_tone(mix(3 * Mixer::kSampleRate), 0.6), tolerance());
    EXPECT_TRUE(source.is_playing());
}

TEST_P(EncodingTest, PlaysOnceToItsVeryEnd) {
    source.play(AudioClip::open(tone(GetParam())), Repeat::Once);
    // Stops 50 frames short of the end. The source must still be playing there and must be done
    // after exactly 50 more, whatever rate or padding the encoding has.
    EXPECT_LT(distance_from_tone(mix(Mixer::kSampleRate - 50), 0), tolerance());
    EXPECT_TRUE(source.is_playing());
    mix(50);
    EXPECT_FALSE(source.is_playing());
    EXPECT_THAT(mix(100), Each(0));
}

TEST_P(EncodingTest, DamagedSoundsAreRefusedOrPlayedQuietlyAsFarAsTheyGo) {
    const Bytes whole = tone(GetParam());
    testing::internal::CaptureStderr();
    // Starts with one byte missing and cuts a third off each time, down to a single byte.
    for (std::size_t kept = whole.size() - 1; kept > 0; kept = kept * 2 / 3) {
        for (const std::size_t size : {kept, whole.size()}) {
            Bytes damaged(whole.data(), whole.data() + kept);
            // In the second round of the inner loop this fills the lost part with 0xFF, so that
            // the size is right but the data is not. In the first it changes nothing.
            damaged.resize(size, 0xFF);
            const auto clip = AudioClip::open(damaged);
            mixer.source(0).play(clip, Repeat::Once);
            mixer.source(1).play(clip, Repeat::Loop, 0.9F);
            // A NaN would fail this comparison too. The frames must also outlast the clip, since
            // source 0 has to be finished afterwards.
            EXPECT_TRUE(std::ranges::all_of(mix(60'000), [](float sample) { return std::abs(sample) <= 1; }));
            EXPECT_FALSE(mixer.source(0).is_playing()) << kept;
            // Source 1 may still be looping from the round before, so a refused clip, which is
            // null, has to silence it.
            EXPECT_EQ(mixer.source(1).is_playing(), clip != nullptr) << kept;
        }
    }
    // The decoders must not print complaints of their own.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(, EncodingTest,
                         testing::Values(Encoding{kWav, 48000, 2}, Encoding{kWav, 8000, 1},
                                         Encoding{kWav, 44105, 1}, Encoding{kFlac, 22050, 1},
                                         Encoding{kFlac, 96000, 2}, Encoding{kVorbis, 44100, 2},
                                         Encoding{kOpus, 48000, 2}, Encoding{kMp3, 44100, 2}));

TEST(AudioClip, RefusesWhatItCannotPlay) {
    // 60 samples are whole frames for one channel and for six.
    const Samples some(60, 0.5F);
    EXPECT_FALSE(AudioClip::open({}));
    // In turn: bytes in no known format, a sound without frames, a format that libsndfile knows
    // but the clip doesn't take, rates far too low and far too high, and too many channels.
    EXPECT_FALSE(AudioClip::open(Bytes(500, 'x')));
    EXPECT_FALSE(AudioClip::open(encode({})));
    EXPECT_FALSE(AudioClip::open(encode(some, {.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16})));
    EXPECT_FALSE(AudioClip::open(encode(some, {.rate = 1})));
    EXPECT_FALSE(AudioClip::open(encode(some, {.rate = 2'000'000'000})));
    EXPECT_FALSE(AudioClip::open(encode(some, {.channels = 6})));
}

TEST_F(MixerTest, VolumesApplyToTheNextBlockAndTheSumIsClamped) {
    const auto one_frame = AudioClip::open(encode({0.75F}));
    source.play(one_frame, Repeat::Loop);
    // A looped clip of one frame gives a constant level, 0.75 times the volume. Volumes are held
    // between 0 and 1, so 7 sounds like 1, while -1 and NaN are silent.
    for (const auto& [volume, level] :
         {std::pair{0.5F, 0.375F}, {7.0F, 0.75F}, {-1.0F, 0.0F}, {NAN, 0.0F}, {1.0F, 0.75F}}) {
        source.set_volume(volume);
        EXPECT_THAT(mix(100), Each(level)) << volume;
    }

    mixer.source(3).play(one_frame, Repeat::Loop);
    // 0.75 + 0.75 = 1.5 is cut to 1.
    EXPECT_THAT(mix(100), Each(1));
    source.stop();
    EXPECT_FALSE(source.is_playing());
    EXPECT_THAT(mix(100), Each(0.75F));
}

TEST_F(MixerTest, ALoopStartedBeyondItsEndStartsOver) {
    source.play(AudioClip::open(encode({0.25F, 0.5F})), Repeat::Loop, INFINITY);
    // Each mono frame fills a left and a right sample, and the third frame is the first one again.
    EXPECT_THAT(mix(3), testing::ElementsAre(0.25F, 0.25F, 0.5F, 0.5F, 0.25F, 0.25F));
}

TEST_F(MixerTest, ADeviceMixesWhileTheSourcesAreDriven) {
    // SDL's dummy driver needs no hardware but still asks for samples on a thread of its own.
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    const LogCapture log;
    const auto blip = AudioClip::open(encode(Samples(500, 0.5F), {.rate = 44100}));
    const SoundDevice device(mixer);
    ASSERT_THAT(log.lines(), testing::IsEmpty());

    for (int round = 0; round < 5; ++round) {
        source.play(blip, Repeat::Once);
        // This loop ends only because the device's thread mixes the blip to its end. Meanwhile the
        // other source is restarted and changed over and over, so that calls from both threads
        // overlap.
        while (source.is_playing()) {
            mixer.source(1).play(blip, Repeat::Loop);
            mixer.source(1).set_volume(0.5F);
            std::this_thread::yield();
        }
    }
    EXPECT_TRUE(mixer.source(1).is_playing());
}

TEST_F(MixerTest, WithoutADeviceThereIsOneLineInTheLog) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    // SDL takes the name of the ALSA card from this variable, so opening the device fails.
    const ScopedVariable card("AUDIODEV", "no-such-card");
    testing::internal::CaptureStderr();
    const SoundDevice device(mixer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "There is no sound device; playing on in silence.\n");
}

}  // namespace
}  // namespace avg
