/*
 * Composes the game's audio in code, from strings of notes and bursts of filtered noise. Each
 * sound is one Track of fixed length that collects notes through perform() or play() and wind
 * through blow(), may be reverberated, and is brought to a chosen peak by wav(). Gains inside a
 * piece therefore set only the balance of its parts. Since a Track is a ring, whatever runs past
 * its end is heard at its start: music and ambience loop that way, and the short effects are long
 * enough to avoid it.
 */
#include "sample/sound/sounds.h"

#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string_view>

#include "sample/sound/track.h"

namespace avg::sample {
namespace {

// Ratio, gain and decay. The higher partials die sooner, and 6.3 is no whole multiple of the note,
// which gives a brief metallic ring.
constexpr auto kTine =
    std::to_array<Partial>({{1, 1, 0.9}, {2, 0.14, 0.45}, {4, 0.08, 0.16}, {6.3, 0.03, 0.05}});
constexpr auto kWood = std::to_array<Partial>({{1, 1, 0.35}, {3, 0.1, 0.1}, {5.4, 0.07, 0.03}});
constexpr auto kString = std::to_array<Partial>({{1, 1, 1.2}, {2, 0.4, 0.7}, {3, 0.15, 0.4}, {4, 0.06, 0.2}});
// Two partials a hair apart beat slowly against each other.
constexpr auto kBreath = std::to_array<Partial>({{1, 1, 9}, {1.004, 0.5, 9}, {2, 0.25, 6}, {3, 0.06, 4}});
constexpr auto kPure = std::to_array<Partial>({{1, 1, 0.12}, {2, 0.12, 0.06}});

constexpr Instrument kMusicBox{kTine, 0.003, 1.2};
constexpr Instrument kThumbPiano{kWood, 0.004, 0.5};
constexpr Instrument kHarp{kString, 0.008, 0.9};
constexpr Instrument kPad{kBreath, 0.7, 1.0};
constexpr Instrument kBlip{kPure, 0.006, 0.05};

// Of a note such as "A4" or "F#5".
double hertz_of(std::string_view name) {
    // The position in the string is the number of semitones above C: D is 2, F is 5, A is 9. A
    // sharp adds one; there is no sign for flats.
    const auto semitone = std::string_view{"C D EF G A B"}.find(name.front()) + (name[1] == '#' ? 1 : 0);
    // Counted in octaves from A4: C5 is 1 + (0 - 9) / 12 = 0.25 above it, about 523 Hz. Without
    // the cast the subtraction would wrap around, as the position is unsigned.
    return 440 * std::exp2(name.back() - '4' + (static_cast<double>(semitone) - 9) / 12);
}

// Plays a line of music, one word a step: a note, "-" to hold it or "." to rest. Bar lines are for the eye.
void perform(Track& track, const Instrument& instrument, double gain, double step, const std::string& line) {
    std::vector<Note> notes;
    std::istringstream words{line};
    double time = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens the latest note, so a hold has to follow a note or another hold and cannot
            // open a line. With steps of 0.3, "B4 - D5" sounds B4 for 0.6 seconds.
            notes.back().length += step;
        } else if (word != ".") {
            notes.push_back({time, step, hertz_of(word), gain});
        }
        time += step;
    }
    // Waits for the whole line, because a hold changes a note already listed.
    for (const Note& note : notes) track.play(instrument, note);
}

Bytes snow_waltz() {
    constexpr double kEighth = 0.33;
    constexpr double kBar = 6 * kEighth;
    // 16 bars of 6 eighths last 31.68 seconds. Each part fills them in its own step: 96 eighths,
    // 48 quarters or 16 bars.
    Track track{16 * kBar};
    perform(track, kMusicBox, 1, kEighth,
            "A5 - - G5 E5 - | D5 - - E5 G5 - | B5 - - A5 G5 - | E5 - - - . .    | "
            "F5 - - E5 D5 - | D5 - G5 - A5 - | G5 - - - E5 D5 | E5 - - - G5 -   | "
            "A5 - - C6 A5 - | G5 - - A5 D6 - | B5 - - G5 E5 - | C6 - - B5 A5 -  | "
            "F5 - A5 - C6 - | B5 - G5 - D5 - | E5 - - - D5 -  | C5 - - - E5 G5");
    perform(track, kHarp, 0.36, 2 * kEighth,
            "F3 C4 A4 | G3 D4 B4 | E3 B3 G4 | A3 E4 C5 | D3 A3 F4 | G3 D4 B4 | C3 G3 E4 | C3 G3 C4 | "
            "F3 C4 A4 | G3 D4 B4 | E3 B3 G4 | A3 E4 C5 | D3 A3 F4 | G3 D4 F4 | C3 G3 E4 | C3 G3 E4");
    perform(track, kPad, 0.09, kBar, "A3 B3 G3 C4 A3 B3 C4 - | A3 B3 G3 C4 A3 B3 G3 -");
    track.reverberate(0.7);
    return track.wav(0.6);
}

Bytes kettle_song() {
    constexpr double kEighth = 0.3;
    Track track{12 * 8 * kEighth};
    perform(track, kThumbPiano, 1, kEighth,
            "B4 - D5 E5 D5 - B4 - | G4 - A4 B4 E4 - . .  | E5 - G5 E5 D5 - C5 E5 | D5 - - - A4 - . .  | "
            "B4 - D5 E5 G5 - E5 D5 | E5 - B4 - G4 - A4 B4 | C5 - E5 - D5 - A4 -  | G4 - - - . . B4 D5 | "
            "E5 - - G5 A5 - G5 E5 | D5 - - B4 D5 - . .   | C5 - B4 A4 E5 - C5 -  | A4 - D5 - F#4 - A4 -");
    perform(track, kHarp, 0.34, 2 * kEighth,
            "G2 D4 D3 B3 | E3 B3 B2 G3 | C3 E4 G3 C4 | D3 A3 F#3 A3 | G2 D4 D3 B3 | E3 B3 B2 G3 | "
            "A2 C4 D3 F#3 | G2 D3 B3 . | C3 G3 E4 G3 | B2 G3 D4 G3 | A2 E3 C4 E3 | D3 A3 D3 C4");
    track.reverberate(0.35);
    return track.wav(0.55);
}

Bytes way_home() {
    constexpr double kEighth = 0.42;
    constexpr double kBar = 8 * kEighth;
    Track track{8 * kBar};
    perform(track, kMusicBox, 1, kEighth,
            "E5 - - G5 C6 - - - | B5 - - A5 G5 - D5 - | E5 - - G5 A5 - C6 - | B5 - - - G5 - - -  | "
            "A5 - - C6 D6 - C6 A5 | G5 - - E5 C6 - - - | A5 - G5 F5 E5 - D5 - | D5 - - - G5 - F5 -");
    perform(track, kHarp, 0.3, kEighth,
            "C3 G3 C4 E4 G4 E4 C4 G3 | B2 G3 B3 D4 G4 D4 B3 G3 | A2 E3 A3 C4 E4 C4 A3 E3 | "
            "E3 G3 B3 E4 G4 E4 B3 G3 | F3 A3 C4 F4 A4 F4 C4 A3 | E3 G3 C4 E4 G4 E4 C4 G3 | "
            "D3 A3 D4 F4 A4 F4 D4 A3 | G2 D3 G3 B3 D4 B3 G3 D3");
    perform(track, kPad, 0.11, kBar, "E4 D4 C4 B3 C4 - D4 B3");
    perform(track, kPad, 0.08, kBar, "G4 - A4 G4 A4 G4 F4 G4");
    track.reverberate(0.8);
    return track.wav(0.65);
}

Bytes sea_wind() {
    Track track{12};
    // The last two gusts end at 15 and 14 seconds on a ring of 12, so they die away under the
    // first one and cover the seam.
    for (const Gust& gust :
         {Gust{0, 7, 420}, {3, 8, 260}, {5.5, 5, 800, 0.5}, {8, 7, 340}, {10, 4, 1100, 0.25}}) {
        track.blow(gust);
    }
    return track.wav(0.3);
}

Bytes hearth() {
    constexpr int kSeconds = 8;
    Track track{kSeconds};
    for (double start = 0; start < kSeconds; start += 2) track.blow({start, 5, 120, 0.5});
    std::mt19937 random;
    const auto chance = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
    for (int crackle = 0; crackle < 60; ++crackle) {
        // Braces evaluate from left to right, so the draws come in a fixed order and every run
        // makes the same crackles. The product of two chances keeps most of them faint.
        track.blow({kSeconds * chance(), 0.008, 1500 + 1200 * chance(), chance() * chance()});
    }
    return track.wav(0.2);
}

Bytes jingle(const Instrument& instrument, const std::string& line, double seconds, double peak) {
    Track track{seconds};
    // Notes and release have to fit: "G5 C6" takes 2 * 0.07 + 0.05 = 0.19 of its 0.2 seconds. A
    // longer tail would wrap onto the first note.
    perform(track, instrument, 1, 0.07, line);
    return track.wav(peak);
}

Bytes slide(double hertz, double glide, double peak) {
    Track track{0.3};
    // With the blip's release it lasts 0.27 seconds. A glide of 0.3 takes 170 Hz down to about 51
    // by then.
    track.play(kBlip, {0, 0.22, hertz, 1, glide});
    return track.wav(peak);
}

Bytes rush(double seconds, double hertz, double peak) {
    Track track{seconds};
    track.blow({0, seconds, hertz});
    return track.wav(peak);
}

}  // namespace

std::vector<SoundFile> make_sounds() {
    // The skin and the stage directions spell these file names out again, so a rename has to reach
    // them too.
    return {
        {"BGM/snow_waltz.wav", snow_waltz()},
        {"BGM/kettle_song.wav", kettle_song()},
        {"BGM/way_home.wav", way_home()},
        {"BGS/sea_wind.wav", sea_wind()},
        {"BGS/hearth.wav", hearth()},
        {"SE/click.wav", jingle(kBlip, "G5 C6", 0.2, 0.25)},
        {"SE/cursor.wav", jingle(kBlip, "C5", 0.13, 0.1)},
        {"SE/cancel.wav", jingle(kBlip, "G5 C5", 0.2, 0.22)},
        {"SE/error.wav", jingle(kBlip, "E4 . E4", 0.27, 0.25)},
        {"SE/radio.wav", jingle(kBlip, "A5 . A5 . A5 - -", 0.55, 0.18)},
        {"SE/chime.wav", jingle(kMusicBox, "C5 E5 G5 A5 C6 E6 G6", 1.7, 0.4)},
        {"SE/thud.wav", slide(170, 0.3, 0.45)},
        {"SE/gust.wav", rush(1.8, 900, 0.5)},
        {"Voice/pip_glad.wav", slide(880, 1.8, 0.25)},
        {"Voice/pip_worried.wav", slide(990, 0.7, 0.2)},
    };
}

}  // namespace avg::sample
