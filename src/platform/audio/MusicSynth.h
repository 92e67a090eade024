#pragma once
// Placeholder music: a track composed and synthesised from a style (key, mode, tempo, instruments,
// drums), long enough (at least MIN_SECONDS) that it does not come round again every few bars. The
// same style always gives the same samples.
#include <cstdint>
#include <vector>

namespace pf {

class MusicSynth {
public:
    static constexpr double MIN_SECONDS = 30;

    enum class Mode { Major, Minor, Dorian, Phrygian, HarmonicMinor, Lydian, Mixolydian };
    enum class Instrument { Square, Pulse, Saw, Triangle, Sine, Bell, Organ, Pluck };

    struct Style {
        int root = 57; // MIDI note of the tonic (57 is A3)
        Mode mode = Mode::Minor;
        double bpm = 120;
        Instrument lead = Instrument::Square;
        Instrument bass = Instrument::Triangle;
        Instrument pad = Instrument::Sine;
        int drums = 1;          // 0 none, 1 light, 2 a steady beat, 3 driving
        bool arpeggio = false;  // a running arpeggio under the tune
        double level = 1;       // loudness against the other tracks
        uint32_t seed = 1;      // the tune itself
    };

    // Mono samples at Audio::RATE; the end meets the start, so the track loops without a click.
    static std::vector<int16_t> render(const Style& style);
    // The loudness every track is brought to before its own level: the music's place in the mix.
    static constexpr double TARGET_RMS = 0.2;
};

} // namespace pf
