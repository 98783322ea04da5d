/*
 * Plays clips of known samples and checks the level that comes out of the mixer, so volume,
 * position and fades can all be read from one number. The looping tests run once for the music and
 * once for the background channel, through a table of functions. Time passes in two ways: mixing
 * moves the clips on, and a tick moves a fade on. Measuring a level mixes a short piece too, so
 * each look at a ramp finds it a little further along.
 */
#include "core/audio/audio.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/support/numbers.h"
#include "interpreter/avg_sound.h"
#include "support/empty_stage.h"
#include "support/sound_level.h"

namespace avg {
namespace {

// What TestPlayer::sound_level() mixes.
constexpr float kGlance = 0.01F;

// One second that rises from 0 to 1, so that a sample tells the position.
Bytes ramp_wav() {
    // One sample for each frame of a second, so the sample at 0.25 s is 0.25.
    std::vector<float> samples(Mixer::kSampleRate);
    for (int frame = 0; float& sample : samples) sample = to_float(frame++) / Mixer::kSampleRate;
    return packer::wav(samples, 1, Mixer::kSampleRate);
}

AudioClipPtr ramp() {
    return AudioClip::open(ramp_wav());
}

AudioClipPtr level(float value) {
    // A tenth of a second long, so a test that mixes more than that hears whether the clip loops
    // or ends.
    return AudioClip::open(packer::constant_wav(value, 0.1, Mixer::kSampleRate));
}

// The two looping channels are to behave alike.
struct Looping {
    const char* name;
    void (*play)(AudioClipPtr clip, int volume, float pos);
    void (*fade)(float ms);
    void (*set_factor)(float factor);
};

void PrintTo(const Looping& channel, std::ostream* out) {
    *out << channel.name;
}

class LoopingTest : public testing::TestWithParam<Looping> {
protected:
    EmptyStage stage;
    const Looping& channel = GetParam();
};

TEST_P(LoopingTest, StartsAtThePositionAndLoopsWithoutAGap) {
    // The clip lasts one second. A position past its end wraps, so 1.5 starts at 0.5 and 1 starts
    // at 0, while a negative one starts at the beginning.
    for (const auto& [asked, start] : {std::pair{0.25F, 0.25F}, {-1, 0}, {1, 0}, {1.5F, 0.5F}}) {
        channel.play(ramp(), 100, asked);
        EXPECT_THAT(stage.mix(kGlance).front(), Level(start)) << asked;
    }
    channel.play(level(0.5F), 100, 0);
    // Covers three ends of the clip, and a gap at one of them would show as a sample other than
    // 0.5.
    EXPECT_THAT(stage.mix(0.35), testing::Each(0.5F));
}

TEST_P(LoopingTest, TheSameClipPlaysOnAtTheNewVolumeAndTheSettingActsAtOnce) {
    const AudioClipPtr clip = ramp();
    channel.play(clip, 100, 0);
    // Stops one glance short of 0.4 s, as the next measurement mixes that glance itself.
    stage.mix(0.4 - kGlance);
    // The position 0 has no effect on a clip that is already playing: the ramp goes on to 0.4 and
    // only the volume is halved.
    channel.play(clip, 50, 0);
    EXPECT_THAT(stage.sound_level(), Level(0.4F * 0.5F));
    channel.set_factor(0.5F);
    // One glance later the ramp is at 0.41, and the half volume and the half setting make a
    // quarter.
    EXPECT_THAT(stage.sound_level(), Level(0.41F * 0.25F));

    // No clip means silence, and after it the same clip starts from the beginning again.
    channel.play(nullptr, 100, 0);
    EXPECT_EQ(stage.sound_level(), 0);
    channel.play(clip, 100, 0);
    EXPECT_THAT(stage.sound_level(), Level(kGlance * 0.5F));
}

TEST_P(LoopingTest, AFadeFallsInEqualStepsOfOneTickAndStopsInItsLast) {
    channel.set_factor(0.5F);
    // The full level is 0.5 * 0.8 * 0.5 = 0.2, from the sample, the volume and the setting.
    channel.play(level(0.5F), 80, 0);
    channel.fade(1000);
    // 1000 ms are 60 ticks. After the first one 59/60 of the level is left, and the sixtieth
    // brings silence.
    for (int ticks_left = 59; ticks_left > 0; --ticks_left) {
        stage.tick();
        ASSERT_THAT(stage.sound_level(), Level(0.2F * to_float(ticks_left) / 60));
    }
    stage.tick();
    EXPECT_EQ(stage.sound_level(), 0);
}

TEST_P(LoopingTest, AFadeShorterThanATickStopsAtOnceAndPlayingEndsAFade) {
    const AudioClipPtr clip = level(0.5F);
    // A tick lasts about 16.7 ms, so not even 16 ms fills one.
    for (const float ms : {16.F, 0.F, -5.F}) {
        channel.play(clip, 100, 0);
        channel.fade(ms);
        EXPECT_EQ(stage.sound_level(), 0) << ms;
    }
    channel.play(clip, 100, 0);
    // 100 ms are six ticks. The clip is played again after five of them, and five more would have
    // silenced it if the fade had gone on.
    channel.fade(100);
    stage.tick(5);
    channel.play(clip, 100, 0);
    stage.tick(5);
    EXPECT_EQ(stage.sound_level(), 0.5F);
}

INSTANTIATE_TEST_SUITE_P(Audio, LoopingTest,
                         testing::Values(Looping{"bgm",
                                                 [](AudioClipPtr clip, int volume, float pos) {
                                                     Audio::bgm_play(std::move(clip), volume, pos);
                                                 },
                                                 Audio::bgm_fade, Audio::SetBgmVolumeFactor},
                                         Looping{"bgs", Audio::bgs_play, Audio::bgs_fade,
                                                 Audio::SetBgsVolumeFactor}));

TEST(Audio, AnEffectOrAVoicePlaysOnceAtItsStartingVolumeAndCutsOffTheOneBefore) {
    EmptyStage stage;
    for (const auto& [play, set_factor] : {std::pair{&Audio::se_play, &Audio::SetSeVolumeFactor},
                                           {&Audio::voice_play, &Audio::SetVoiceVolumeFactor}}) {
        play(level(0.5F), 50);
        // Set after the sound has started, so that one stays at 0.5 * 0.5 = 0.25. The next starts
        // with the setting and gets 0.25 * 0.5 * 0.5 = 0.0625.
        set_factor(0.5F);
        EXPECT_EQ(stage.sound_level(), 0.25F);
        play(level(0.25F), 50);
        EXPECT_EQ(stage.sound_level(), 0.0625F);
        // The measurement above has used up part of the 0.1 s, so this mix runs past the end and
        // finds silence.
        EXPECT_EQ(stage.mix(0.1).back(), 0);

        play(level(0.5F), 100);
        play(nullptr, 100);
        EXPECT_EQ(stage.sound_level(), 0);
    }
}

TEST(Audio, TheFourChannelsSoundTogetherAndStopOneByOne) {
    EmptyStage stage;
    Audio::bgm_play(level(0.5F), 100);
    Audio::bgs_play(level(0.25F), 100);
    Audio::se_play(level(0.125F), 100);
    Audio::voice_play(level(0.0625F), 100);

    // The levels are powers of two, so their sums are exact and can be compared with EXPECT_EQ.
    float sum = 0.9375F;
    for (float own = 0.5F;
         const auto stop : {Audio::bgm_stop, Audio::bgs_stop, Audio::se_stop, Audio::voice_stop}) {
        EXPECT_EQ(stage.sound_level(), sum);
        stop();
        // Takes off the level of the channel just stopped and halves it for the next: 0.9375,
        // 0.4375, 0.1875, 0.0625 and then 0.
        sum -= std::exchange(own, own / 2);
    }
    EXPECT_EQ(stage.sound_level(), 0);
}

TEST(Audio, MusicThatLeftTheCachePlaysOnAndRestartsOnlyAfterItsEnd) {
    GameBuilder game = GameBuilder{}.resource("music", ramp_wav());
    for (int i = 0; i < 10; ++i) game.resource(std::to_string(i), packer::constant_wav(0, 0.01));
    EmptyStage stage(game);
    ZoCache& cache = ModuleMgr::Cache();
    const auto play = [&](std::string_view path, int volume) {
        AvgSound::bgm_play(path, cache.load_sound(path), volume);
    };

    play("music", 100);
    // Ten other sounds push the music out of the cache while it plays.
    for (int i = 0; i < 10; ++i) cache.load_sound(std::to_string(i));
    ASSERT_FALSE(ZoCache::is_have_resource("music"));
    EXPECT_THAT(stage.mix(0.5).back(), Level(0.5F));

    // The cache has to load the clip anew and the path is written in capitals, yet it counts as
    // the same music: the ramp goes on from 0.5 to 0.51.
    play("MUSIC", 50);
    EXPECT_THAT(stage.sound_level(), Level(0.51F * 0.5F));

    // 50 ms are three ticks, so the music has ended by the time it is asked for again and starts
    // from the beginning.
    Audio::bgm_fade(50);
    stage.tick(3);
    play("music", 100);
    EXPECT_THAT(stage.sound_level(), Level(kGlance));
}

}  // namespace
}  // namespace avg
