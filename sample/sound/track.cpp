/*
 * Renders notes and wind into one buffer of samples and turns it into a WAV file. play() sums a
 * decaying sine for each partial, blow() sends noise through a moving filter, and both mix in
 * through add(), which wraps the index around the ring. reverberate() echoes what the buffer holds
 * so far, so it belongs after the last play() or blow(). wav() leaves the buffer as it is and
 * scales a copy.
 */
#include "sample/sound/track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "packer/media.h"

namespace avg::sample {
namespace {

constexpr int kRate = 22050;
constexpr double kStep = 1.0 / kRate;
constexpr double kPi = std::numbers::pi;

std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double fraction(std::size_t part, std::size_t whole) {
    return std::min(static_cast<double>(part) / static_cast<double>(whole), 1.0);
}

}  // namespace

Track::Track(double seconds) : _samples(samples_in(seconds)) {}

void Track::add(std::size_t index, double value) {
    _samples[index % _samples.size()] += value;
}

void Track::play(const Instrument& instrument, const Note& note) {
    const std::size_t first = samples_in(note.start);
    const std::size_t attack = samples_in(instrument.attack);
    const std::size_t release = samples_in(instrument.release);
    const std::size_t count = samples_in(note.length) + release;
    // The pitch factor for one sample. Over count samples, release included, the factors multiply
    // to the whole glide.
    const double bend = std::pow(note.glide, fraction(1, count));

    for (const Partial& partial : instrument.partials) {
        const double hertz = note.hertz * partial.ratio;
        if (hertz > kRate / 2.0) continue;  // it would fold back as a wrong note
        const double fall = std::exp(-kStep / partial.decay);
        double turn = 2 * kPi * hertz * kStep;
        double phase = 0;
        double level = note.gain * partial.gain;
        for (std::size_t i = 0; i < count && level > 1e-4; ++i) {
            // Stays at 1 until the release begins, then falls towards 0; squaring it below softens
            // the end.
            const double fade = fraction(count - i, release);
            add(first + i, std::sin(phase) * level * fraction(i, attack) * fade * fade);
            phase += turn;
            turn *= bend;
            level *= fall;
        }
    }
}

void Track::blow(const Gust& gust) {
    const std::size_t first = samples_in(gust.start);
    const std::size_t count = samples_in(gust.length);
    // Seeded by the start, so each run repeats the same noise while gusts that start at other
    // samples get their own.
    std::mt19937 random{static_cast<std::uint32_t>(first)};
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double swell = std::pow(std::sin(kPi * fraction(i, count)), 2);
        const double tuning = 2 * kPi * gust.hertz * (0.5 + 0.5 * swell) * kStep;
        const double noise = fraction(random(), std::mt19937::max()) - 0.5;
        // The band is updated first and the low-pass below reads its new value, so the order of
        // these two lines is part of the filter.
        band += tuning * (noise - low - band);
        low += tuning * band;
        add(first + i, (low + 0.3 * band) * swell * gust.gain);
    }
}

void Track::reverberate(double amount) {
    constexpr std::array<std::size_t, 6> kEchoes{887, 1051, 1229, 1409, 1613, 1811};  // delays in samples
    constexpr double kFeedback = 0.8;
    constexpr double kBrightness = 0.55;

    // add() writes to _samples below. Without this copy, each delay would also echo the echoes of
    // the one before.
    const std::vector<double> dry = _samples;
    for (const std::size_t delay : kEchoes) {
        std::vector<double> line(delay);
        double echo = 0;
        // The first lap only fills the line, so that the start hears the echoes of the end.
        for (std::size_t i = 0; i < 2 * dry.size(); ++i) {
            double& slot = line[i % delay];
            echo += kBrightness * (slot - echo);
            slot = dry[i % dry.size()] + kFeedback * echo;
            if (i >= dry.size()) add(i, echo * amount / kEchoes.size());
        }
    }
}

Bytes Track::wav(double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // The sample farthest from zero, up or down, lands on the peak. The track needs some sound in
    // it, or the divisor is 0.
    const double scale = peak / std::max(-lowest, highest);
    std::vector<float> scaled;
    for (const double sample : _samples) scaled.push_back(static_cast<float>(sample * scale));
    return packer::wav(scaled, 1, kRate);
}

}  // namespace avg::sample
