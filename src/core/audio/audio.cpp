/*
 * Plays the game's sound through four channels: two looping ones for bgm and bgs, and two that
 * play a clip once, for se and voice. The static functions pass their calls on to channels that
 * exist only between Init and Shutdown, so no other call may come outside that span. The looping
 * channels also need update() to be called regularly.
 */
#include "core/audio/audio.h"

#include <optional>
#include <utility>

#include "core/audio/looping_channel.h"
#include "core/support/numbers.h"

namespace avg {
namespace {

struct OneShotChannel {
    AudioSource& source;
    float volume_factor = 1;

    // Stopping first means that a null clip simply silences the channel, and that a new clip
    // replaces the one still playing. The volume is a percentage scaled by the factor: 80 with a
    // factor of 0.5 gives 0.4.
    void play(AudioClipPtr clip, int volume) const {
        source.stop();
        if (!clip) return;
        source.set_volume(volume_factor * to_float(volume) / 100);
        source.play(std::move(clip), AudioSource::Repeat::Once);
    }
};

struct Channels {
    LoopingChannel bgm;
    LoopingChannel bgs;
    OneShotChannel se;
    OneShotChannel voice;
};

std::optional<Channels> channels;

}  // namespace

void Audio::Init(AudioSource& bgm, AudioSource& bgs, AudioSource& se, AudioSource& voice) {
    channels.emplace(Channels{LoopingChannel(bgm), LoopingChannel(bgs), {se}, {voice}});
}

// The sources outlive the channels, so they have to be stopped before the reset takes away the
// means to reach them.
void Audio::Shutdown() {
    bgm_stop();
    bgs_stop();
    se_stop();
    voice_stop();
    channels.reset();
}

void Audio::update() {
    channels->bgm.update();
    channels->bgs.update();
}

void Audio::bgm_play(AudioClipPtr clip, int volume, float pos, bool only_changevolume) {
    channels->bgm.play(std::move(clip), volume, pos, only_changevolume);
}

void Audio::bgm_fade(float ms) {
    channels->bgm.fade(ms);
}

void Audio::bgm_stop() {
    channels->bgm.stop();
}

void Audio::bgs_play(AudioClipPtr clip, int volume, float pos) {
    // The option to change only the volume is offered for bgm alone; here it is fixed to false.
    channels->bgs.play(std::move(clip), volume, pos, false);
}

void Audio::bgs_fade(float ms) {
    channels->bgs.fade(ms);
}

void Audio::bgs_stop() {
    channels->bgs.stop();
}

void Audio::se_play(AudioClipPtr clip, int volume) {
    channels->se.play(std::move(clip), volume);
}

void Audio::se_stop() {
    channels->se.source.stop();
}

void Audio::voice_play(AudioClipPtr clip, int volume) {
    channels->voice.play(std::move(clip), volume);
}

void Audio::voice_stop() {
    channels->voice.source.stop();
}

void Audio::SetBgmVolumeFactor(float factor) {
    channels->bgm.set_volume_factor(factor);
}

void Audio::SetBgsVolumeFactor(float factor) {
    channels->bgs.set_volume_factor(factor);
}

// Only stored, so it applies from the next se_play on and leaves a sound that is already playing
// as it is. The voice factor works the same way.
void Audio::SetSeVolumeFactor(float factor) {
    channels->se.volume_factor = factor;
}

void Audio::SetVoiceVolumeFactor(float factor) {
    channels->voice.volume_factor = factor;
}

}  // namespace avg
