#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/support/bytes.h"

namespace avg::sample {

struct Partial {
    double ratio;  // to the note's frequency
    double gain;
    double decay;  // seconds in which it falls to about a third
};

struct Instrument {
    std::span<const Partial> partials;
    double attack;   // seconds
    double release;  // seconds that it rings on after the note's end
};

struct Note {
    double start;  // seconds
    double length;
    double hertz;
    double gain = 1;
    double glide = 1;  // the factor by which its pitch changes while it sounds
};

// A stretch of noise that swells and dies away.
struct Gust {
    double start;  // seconds
    double length;
    double hertz;  // the centre of its band at its loudest
    double gain = 1;
};

// A mono recording that is a ring: what sounds past its end comes round to its start, so it loops without a
// seam.
class Track {
public:
    explicit Track(double seconds);

    void play(const Instrument& instrument, const Note& note);
    void blow(const Gust& gust);
    void reverberate(double amount);

    // A 16-bit WAV file whose loudest sample is `peak`, from 0 to 1.
    Bytes wav(double peak) const;

private:
    void add(std::size_t index, double value);

    std::vector<double> _samples;
};

}  // namespace avg::sample
