/*
 * Composes a looping piece of music as 16-bit samples from a style and its seed. The tempo,
 * sections, chords and tune seed are fixed first; then each bar adds its pad, bass, arpeggio, lead
 * and drums into one float mix, which is finally levelled and converted. One Dice runs through all
 * of this except the melody, so the order and number of draws are part of the result: an extra
 * note or a longer drum changes what later draws give. The melody has generators of its own, so
 * its notes do not depend on the drums or the arpeggio.
 */
#include "platform/audio/MusicSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/Audio.h"
#include "platform/audio/SineTable.h"

namespace pf {

namespace {

constexpr double PI2 = 2 * std::numbers::pi;

// A small deterministic generator: the same style gives the same tune on every machine.
struct Dice {
    uint32_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // The low 24 bits over 2^24, so the result reaches 0 but never 1.
    double unit() { return static_cast<double>(next() & 0xffffff) / 16777216.0; }
};

const std::array<int, 7>& scaleOf(MusicSynth::Mode mode) {
    static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10},
        dorian{0, 2, 3, 5, 7, 9, 10}, phrygian{0, 1, 3, 5, 7, 8, 10}, harmonic{0, 2, 3, 5, 7, 8, 11},
        lydian{0, 2, 4, 6, 7, 9, 11}, mixolydian{0, 2, 4, 5, 7, 9, 10};
    switch (mode) {
    case MusicSynth::Mode::Major: return major;
    case MusicSynth::Mode::Minor: return minor;
    case MusicSynth::Mode::Dorian: return dorian;
    case MusicSynth::Mode::Phrygian: return phrygian;
    case MusicSynth::Mode::HarmonicMinor: return harmonic;
    case MusicSynth::Mode::Lydian: return lydian;
    case MusicSynth::Mode::Mixolydian: return mixolydian;
    }
    return minor;
}

// Note 69 is 440 Hz and twelve steps double it, so 57 gives 220 Hz.
double hz(double midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

// Semitones above the tonic of a scale degree (any integer; 7 is the octave).
int degreeToSemis(const std::array<int, 7>& scale, int degree) {
    // Rounds down for negative degrees too, which keeps the index in 0..6: degree -1 gives octave
    // -1 and index 6, in major 11 - 12 = -1.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return scale[static_cast<size_t>(degree - octave * 7)] + 12 * octave;
}

struct Tone {
    MusicSynth::Instrument instrument;
    // Decay is a time constant (the part above sustain falls to 1/e in that time), while release
    // is the whole length of the tail.
    double attack, decay, sustain, release; // seconds, seconds, level, seconds
    double gain;
    double bright; // 0 dull .. 1 bright (low-pass)
};

// One note added into the mix: an oscillator of the instrument under a simple envelope.
void addNote(std::vector<float>& mix, size_t at, double seconds, double freq, const Tone& t, Dice& dice) {
    const double rate = Audio::RATE;
    const size_t held = static_cast<size_t>(seconds * rate);
    // The tail sounds after the held time and so overlaps whatever follows; what would run past
    // the end of the mix is dropped, not wrapped to the start.
    const size_t total = held + static_cast<size_t>(t.release * rate);
    const double step = freq / rate;
    double phase = dice.unit(), phase2 = dice.unit(), filtered = 0;
    const double lowpass = 0.05 + 0.9 * t.bright;
    const double attackN = std::max(1.0, t.attack * rate);
    const double decayFactor = std::exp(-1.0 / std::max(1.0, t.decay * rate));
    const double releaseFactor = std::exp(-5.0 / std::max(1.0, t.release * rate));
    double env = 0, decayed = 1;
    for (size_t i = 0; i < total; ++i) {
        const size_t j = at + i;
        if (j >= mix.size()) break;
        if (i < held) {
            const double a = std::min(1.0, static_cast<double>(i) / attackN);
            env = a * (t.sustain + (1 - t.sustain) * decayed);
            // Until the attack is over decayed stays 1, which makes the bracket above 1 and lets
            // the envelope climb to full level before it sinks towards sustain.
            if (i >= attackN) decayed *= decayFactor;
        } else {
            // Continues from the level the held part reached, so even a note shorter than its
            // attack ends without a jump; over the release it falls to e^-5, under 1%.
            env *= releaseFactor;
        }
        phase += step;
        phase -= std::floor(phase);
        phase2 += step * 1.004; // a slightly detuned twin for width
        phase2 -= std::floor(phase2);
        double s;
        switch (t.instrument) {
        case MusicSynth::Instrument::Square: s = (phase < 0.5 ? 0.6 : -0.6) + (phase2 < 0.5 ? 0.2 : -0.2); break;
        case MusicSynth::Instrument::Pulse: s = phase < 0.25 ? 0.75 : -0.25; break;
        case MusicSynth::Instrument::Saw: s = 0.5 * (2 * phase - 1) + 0.4 * (2 * phase2 - 1); break;
        case MusicSynth::Instrument::Triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
        case MusicSynth::Instrument::Sine: s = tableSin(phase); break;
        // Phase is counted in turns, hence 1.8 radians over PI2. The envelope scales the
        // modulation, so the overtones fade with the note. The argument can fall below 0 or pass
        // 1, which tableSin has to accept.
        case MusicSynth::Instrument::Bell: s = tableSin(phase + 1.8 / PI2 * env * tableSin(2 * phase2)); break;
        case MusicSynth::Instrument::Organ:
            s = 0.6 * tableSin(phase) + 0.3 * tableSin(2 * phase2) + 0.15 * tableSin(3 * phase);
            break;
        case MusicSynth::Instrument::Pluck: s = (2 * phase - 1) * (0.3 + 0.7 * decayed); break;
        default: s = 0;
        }
        filtered += lowpass * (s - filtered);
        mix[j] += static_cast<float>(t.gain * env * filtered);
    }
}

enum class Drum { Kick, Snare, Hat };

void addDrum(std::vector<float>& mix, size_t at, Drum drum, double gain, Dice& dice) {
    const double rate = Audio::RATE;
    const double seconds = drum == Drum::Kick ? 0.16 : drum == Drum::Snare ? 0.14 : 0.035;
    const size_t n = static_cast<size_t>(seconds * rate);
    double phase = 0, f = drum == Drum::Kick ? 130 : 190, last = 0;
    // Pitch falls to 35% over the drum's length, a kick from 130 to about 45 Hz.
    const double fall = std::exp(std::log(0.35) / static_cast<double>(n));
    const double decay = std::exp(-5.0 / static_cast<double>(n));
    double env = 1;
    for (size_t i = 0; i < n && at + i < mix.size(); ++i) {
        phase += f / rate;
        phase -= std::floor(phase);
        f *= fall;
        // Drawn for a kick as well, which does not use it, so every drum advances the shared dice
        // once per sample.
        const double white = dice.unit() * 2 - 1;
        double s;
        if (drum == Drum::Kick) {
            s = tableSin(phase);
        } else if (drum == Drum::Snare) {
            s = 0.35 * tableSin(phase) + 0.65 * white;
        } else {
            // The difference of neighbouring noise samples cancels slow movement and leaves the
            // high frequencies.
            s = white - last; // only the hiss
            last = white;
        }
        mix[at + i] += static_cast<float>(gain * env * s);
        env *= decay;
    }
}

} // namespace

std::vector<int16_t> MusicSynth::render(const Style& style) {
    const double rate = Audio::RATE;
    const auto& scale = scaleOf(style.mode);
    const double beat = 60.0 / std::clamp(style.bpm, 40.0, 240.0);
    const double bar = 4 * beat;
    // Sections of eight bars, as many as reach the least length.
    const int sections = std::max(2, static_cast<int>(std::ceil(MIN_SECONDS / (8 * bar))));
    const int bars = sections * 8;
    // Cut to whole samples, and every position below is built from it, so the parts stay aligned:
    // at 120 bpm 5512.5 becomes 5512 and a bar is 44096 samples.
    const size_t eighth = static_cast<size_t>(beat / 2 * rate);
    const size_t barSamples = eighth * 8;
    std::vector<float> mix(barSamples * static_cast<size_t>(bars), 0.0f);
    Dice dice{style.seed * 2654435761u + 12345u};

    // Chord progressions by degree, two bars a chord; each section takes one.
    static constexpr int progressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 4, 5, 3},
                                              {3, 4, 2, 5}, {0, 6, 5, 4}, {0, 2, 3, 4}, {5, 4, 3, 4}};
    // The form: the first tune, a second, the first again varied, then new ones.
    std::vector<int> tuneOf(static_cast<size_t>(sections));
    std::vector<int> progOf(static_cast<size_t>(sections));
    const int firstProg = dice.below(8);
    for (int s = 0; s < sections; ++s) {
        tuneOf[static_cast<size_t>(s)] = s == 2 ? 0 : s;
        // Section 2 returns to firstProg without a draw. With firstProg 6, section 1 takes
        // progression 1 or 2 (9 or 10 modulo 8).
        progOf[static_cast<size_t>(s)] = s == 2 ? firstProg : (firstProg + 3 * s + dice.below(2)) % 8;
    }
    // Drawn before any note is added, so the number of notes and drums cannot change the tune.
    const uint32_t tuneSeed = dice.next();

    const Tone lead{style.lead, 0.01, 0.25, 0.55, 0.08, 0.26, 0.55};
    const Tone bass{style.bass, 0.005, 0.2, 0.6, 0.05, 0.34, 0.35};
    const Tone pad{style.pad, 0.25, 1.0, 0.7, 0.3, 0.07, 0.3};
    const Tone arp{Instrument::Pluck, 0.002, 0.08, 0.2, 0.03, 0.09, 0.6};
    const int leadBase = style.root + 12;
    const double bassBase = style.root - 12;

    for (int b = 0; b < bars; ++b) {
        const int section = b / 8, inSection = b % 8;
        const int chord = progressions[progOf[static_cast<size_t>(section)]][inSection / 2];
        const size_t barStart = static_cast<size_t>(b) * barSamples;
        // The chord's three notes, in semitones above the tonic.
        const int c1 = degreeToSemis(scale, chord), c3 = degreeToSemis(scale, chord + 2),
                  c5 = degreeToSemis(scale, chord + 4);
        // A chord is held for 95% of its two bars and its release leads into the next: at 120 bpm
        // 3.8 s plus 0.3 s overlaps by 0.1 s.
        if (inSection % 2 == 0)
            for (int semi : {c1, c3, c5}) addNote(mix, barStart, 2 * bar * 0.95, hz(style.root + semi), pad, dice);

        // Bass: the chord's root on the beat, with passing octaves and fifths at higher energy.
        for (int e = 0; e < 8; ++e) {
            const bool onBeat = e % 2 == 0;
            if (!onBeat && style.drums < 2) continue;
            // Off the beat one draw in three gives the fifth; slot 6 jumps an octave at energy 3.
            // Beats draw nothing here, because the test stops at onBeat.
            const int semi = !onBeat && dice.below(3) == 0 ? c5 : (e == 6 && style.drums >= 3 ? c1 + 12 : c1);
            addNote(mix, barStart + static_cast<size_t>(e) * eighth, beat * (onBeat ? 0.45 : 0.4),
                    hz(bassBase + semi), bass, dice);
        }
        if (style.arpeggio)
            for (int s = 0; s < 16; ++s) {
                const int semi = std::array{c1, c3, c5, c3 + 12}[static_cast<size_t>(s % 4)] + 12;
                // Multiplying before halving keeps an odd eighth from drifting: for 5511, step 15
                // lands on 41332 instead of 41325.
                addNote(mix, barStart + static_cast<size_t>(s) * eighth / 2, beat / 4, hz(style.root + semi), arp,
                        dice);
            }

        // The tune: eighth-note slots, chord notes on the strong beats and steps of the scale between.
        // A tune comes back in its section's repeat, its last two bars written anew.
        const int tune = tuneOf[static_cast<size_t>(section)];
        const bool fresh = section != 0 && tune == 0 && inSection >= 6;
        // The seed depends only on the tune and the bar within its section, so a repeated tune
        // makes the same draws again; the added 7777 gives its last two bars others.
        Dice melody{tuneSeed + static_cast<uint32_t>(tune * 977 + inSection * 131 + (fresh ? 7777 : 0)) * 2246822519u};
        int degree = chord + 7;
        for (int e = 0; e < 8;) {
            const int length = std::array{1, 2, 2, 1, 3, 4, 2, 1}[static_cast<size_t>(melody.below(8))];
            // The draw comes before the slot test, so slot 0 uses up a number too but is never a
            // rest. A rest still moves the degree and takes up its length.
            const bool rest = melody.below(6) == 0 && e != 0;
            if (e % 4 == 0) {
                // Reached only when a note happens to start on slot 0 or 4; a longer one can pass
                // over slot 4. Chord 0 gives degree 7, 9 or 11, the triad an octave up.
                degree = chord + 7 + 2 * melody.below(3); // a chord note
            } else {
                degree += melody.below(5) - 2;
                degree = std::clamp(degree, 4, 16);
            }
            // Notes stop at the bar line, since the next bar starts its own generator: length 4
            // drawn at slot 6 becomes 2.
            const int n = std::min(length, 8 - e);
            if (!rest)
                addNote(mix, barStart + static_cast<size_t>(e) * eighth, (beat / 2) * n * 0.9,
                        hz(leadBase - 12 + degreeToSemis(scale, degree)), lead, dice);
            e += n;
        }

        // Drums by energy.
        for (int e = 0; e < 8 && style.drums > 0; ++e) {
            const size_t at = barStart + static_cast<size_t>(e) * eighth;
            // Energy 1 kicks on slot 0 only, 2 adds slot 4 and, in odd bars, slot 5, and 3 adds
            // the remaining beats.
            const bool kick = e == 0 || (style.drums >= 2 && e == 4) || (style.drums >= 3 && e % 2 == 0) ||
                              (style.drums >= 2 && e == 5 && b % 2 == 1);
            if (kick) addDrum(mix, at, Drum::Kick, 0.5, dice);
            if (style.drums >= 2 && (e == 2 || e == 6)) addDrum(mix, at, Drum::Snare, 0.3, dice);
            if (style.drums >= 1 && (style.drums >= 3 || e % 2 == 0)) addDrum(mix, at, Drum::Hat, 0.12, dice);
        }
    }

    // Every track at one loudness, then its own level; the seam ramps to silence at both ends.
    double sum = 0;
    for (float v : mix) sum += static_cast<double>(v) * v;
    const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, mix.size())));
    // A mix of pure silence has rms 0 and stays silent instead of dividing by zero.
    const double gain = rms > 0 ? TARGET_RMS * style.level / rms : 0;
    std::vector<int16_t> out(mix.size());
    const size_t ramp = std::min(out.size() / 2, static_cast<size_t>(0.006 * rate));
    for (size_t i = 0; i < out.size(); ++i) {
        double v = mix[i] * gain;
        const size_t edge = std::min(i, out.size() - 1 - i);
        // The ramp is 132 samples here. The first and last samples become 0, so the loop joins
        // without a click even where note tails were cut off.
        if (edge < ramp) v *= static_cast<double>(edge) / static_cast<double>(ramp);
        // Music peaks are rounded off rather than cut.
        v = std::tanh(v);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

} // namespace pf
