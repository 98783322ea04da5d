/*
 * Drives one looping source, keeping the clip, its volume and a countdown of fade ticks. Playing
 * or stopping ends a running fade, and the source is given the volume times the reader's factor,
 * so a new factor also holds during a fade.
 */
#include "core/audio/looping_channel.h"

#include <algorithm>
#include <utility>

#include "core/support/numbers.h"
#include "platform/runtime/clock.h"

namespace avg {

void LoopingChannel::play(AudioClipPtr clip, int volume, float pos, bool only_changevolume) {
    _fade_frames = 0;
    // With only_changevolume, a clip that is set plays on whatever clip is passed, even null.
    const bool plays_on = _clip && (only_changevolume || clip == _clip);
    if (!plays_on) stop();
    _volume = to_float(volume) / 100;
    apply_volume();
    if (plays_on || !clip) return;

    _clip = std::move(clip);
    // In a 10-second clip, 12 starts at 2 and -3 at 0.
    const float start = pos >= _clip->length() ? pos - _clip->length() : std::max(pos, 0.F);
    _source.play(_clip, AudioSource::Repeat::Loop, start);
}

void LoopingChannel::stop() {
    _fade_frames = 0;
    _clip.reset();
    _source.stop();
}

void LoopingChannel::fade(float ms) {
    if (!_source.is_playing()) return;
    const int ticks = clamp_to_int(double{ms} * kTicksPerSecond / 1000);
    if (ticks <= 0) {
        stop();
        return;
    }
    _fade_frames = ticks;
    _fade_tmp_v = _volume * 100;
    // Volume 80 over 4 ticks steps by 20: 60, 40, 20, then the fourth tick stops the channel.
    _fade_diff = _fade_tmp_v / to_float(ticks);
}

void LoopingChannel::update() {
    if (_fade_frames <= 0) return;
    if (--_fade_frames == 0) {
        stop();
        return;
    }
    _fade_tmp_v -= _fade_diff;
    _volume = _fade_tmp_v / 100;
    apply_volume();
}

void LoopingChannel::set_volume_factor(float factor) {
    _volume_factor = factor;
    apply_volume();
}

void LoopingChannel::apply_volume() {
    _source.set_volume(_volume * _volume_factor);
}

}  // namespace avg
