#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/Audio.h"
#include "platform/audio/SineTable.h"

namespace pf {

namespace {

// The ids by what the game plays them for. An id that two events share goes with the one heard more;
// an id a foe's volley shares with its hits or deaths goes with those. Ids placed later stand at the end
// of their list, so the others keep their voices.
constexpr std::array PICK_UPS{2, 12, 14, 15, 34, 35, 37, 45};
constexpr std::array PLAYER_HITS{8, 71, 318};
constexpr std::array PLAYER_SHOTS{56, 57, 61, 62, 63, 64, 65, 66, 67, 68, 69, 145, 263, 264, 265, 266, 269, 270, 271, 272};
constexpr std::array BOMBS{59, 98, 99, 102, 103, 105, 106, 107, 267, 268, 275, 276, 277, 278, 279, 280};
constexpr std::array FOE_HITS{4,   6,   11,  19,  20,  22,  24,  25,  26,  52,  75,  80,  83,
                              89,  90,  94,  116, 129, 135, 148, 160, 162, 167, 168, 175, 176,
                              177, 180, 182, 183, 185, 201, 237, 240, 304, 305, 309, 310, 312,
                              87,  298};
constexpr std::array FOE_DEATHS{5,   7,   10,  13,  16,  17,  18,  21,  23,  28,  29,  30,  31,  32,  40,  41,
                                42,  49,  76,  77,  82,  88,  91,  92,  93,  95,  96,  97,  111, 112, 113, 114,
                                117, 118, 128, 133, 139, 144, 147, 154, 156, 157, 159, 161, 170, 172, 173, 174,
                                178, 181, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 202, 203, 204, 205,
                                206, 207, 208, 209, 210, 211, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
                                223, 224, 225, 226, 227, 228, 229, 230, 233, 234, 235, 236, 238, 239,
                                146, 143, 186, 187, 188, 189, 190, 231, 232, 299};
constexpr std::array CHIMES{3, 109, 243, 294, 295, 296, 311, 315, 316, 321};
// Ids an event took in after the volleys' voices were laid out: they keep their places in the volleys'
// step, so every volley keeps its voice.
constexpr std::array PLACED_LATER{87, 143, 146, 186, 187, 188, 189, 190, 231, 232, 298, 299};
constexpr int GRAZE = 9, CONFIRM = 287, CANCEL = 293;
constexpr std::array CURSORS{290, 291, 292};

template <size_t N> int placeIn(const std::array<int, N>& ids, int id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? -1 : int(at - ids.begin());
}

// A well-mixed number per id: the variety within a kind comes from it, so ids a fixed distance apart do
// not come out alike.
uint32_t mix(uint32_t x) {
    x += 0x9e3779b9u;
    x = (x ^ (x >> 16)) * 0x85ebca6bu;
    x = (x ^ (x >> 13)) * 0xc2b2ae35u;
    return x ^ (x >> 16);
}

enum class Wave { Sine, Triangle, Pulse, Saw, Crunch, Bell };

struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;        // pulse width
    double from = 440;        // Hz at the start of the contour
    double to = 440;          // Hz at its end
    int steps = 0;            // 0 glides from `from` to `to`; n steps there in n notes
    bool alternate = false;   // the steps alternate between the two pitches (an alarm)
    double seconds = 0.1;
    double attack = 0.003;    // seconds
    double hold = 0;          // part of each note held at full level before it decays
    double decay = 4;         // e-folds over the rest of the note
    bool retrigger = false;   // every step starts its own envelope
    double noise = 0;         // part of white noise mixed in
    double dark = 0;          // low-pass of that noise, 0 bright .. 0.99 dull
    double vibrato = 0;       // depth in semitones, 7 Hz
    double sub = 0;           // a sine an octave below the pitch
    double drive = 0;         // overdrive: a dense, loud sound at the same peak
    double level = 0.5;       // peak
};

double semis(double st) { return std::exp2(st / 12.0); }

// Each kind's character, varied within it by the id's place `k` and hash `h`.
Voice voiceOf(int id) {
    const uint32_t h = mix(static_cast<uint32_t>(id));
    Voice v;
    switch (SoundSynth::kindOf(id)) {
    case SoundSynth::Kind::Graze:
        // A short bright hiss with a glint on top: heard many times a second, never mistaken for a coin.
        v = {.wave = Wave::Sine, .from = 4200, .to = 5200, .seconds = 0.05, .attack = 0.001, .decay = 5,
             .noise = 0.6, .level = 0.42};
        break;
    case SoundSynth::Kind::PickUp: {
        // Bell notes stepping up: more steps and a higher top for the worthier things.
        const int k = placeIn(PICK_UPS, id);
        struct Row { Wave wave; double from, to; int steps; double seconds, duty; };
        constexpr Row rows[] = {
            {Wave::Bell, 1319, 2637, 2, 0.11, 0.5},     // money, a medal, a purchase
            {Wave::Bell, 1568, 2093, 2, 0.10, 0.5},     // coins
            {Wave::Bell, 1175, 1976, 3, 0.11, 0.5},     // gems
            {Wave::Pulse, 1047, 4186, 4, 0.115, 0.25},  // a diamond
            {Wave::Triangle, 784, 1175, 3, 0.115, 0.5}, // a heart
            {Wave::Pulse, 587, 1760, 3, 0.11, 0.125},   // a shield
            {Wave::Saw, 659, 1976, 4, 0.115, 0.5},      // a bomb or a sword
            {Wave::Bell, 880, 3520, 5, 0.115, 0.5},     // a star
        };
        const Row& r = rows[k];
        v = {.wave = r.wave, .duty = r.duty, .from = r.from, .to = r.to, .steps = r.steps, .seconds = r.seconds,
             .attack = 0.002, .decay = 2.5, .retrigger = true, .level = 0.6};
        break;
    }
    case SoundSynth::Kind::PlayerHit:
        if (id == 318) {
            // The alarm: a hard two-tone beeping over a low body, the loudest sound of play and like no shot.
            v = {.wave = Wave::Saw, .from = 1480, .to = 988, .steps = 6, .alternate = true, .seconds = 0.66,
                 .attack = 0.002, .hold = 0.7, .decay = 2, .retrigger = true, .sub = 0.4, .drive = 3, .level = 0.98};
        } else if (id == 8) {
            // A heart lost: long, falling, wavering.
            v = {.wave = Wave::Saw, .from = 880, .to = 110, .seconds = 0.75, .attack = 0.002, .hold = 0.45,
                 .decay = 2.5, .noise = 0.2, .vibrato = 0.8, .sub = 0.35, .drive = 3, .level = 0.98};
        } else {
            // The blow under the alarm.
            v = {.wave = Wave::Sine, .from = 150, .to = 45, .seconds = 0.4, .attack = 0.002, .decay = 4,
                 .noise = 0.45, .dark = 0.9, .drive = 2, .level = 0.8};
        }
        break;
    case SoundSynth::Kind::PlayerShot: {
        // A short quiet "pew" that falls: one is heard many times a second.
        const int k = placeIn(PLAYER_SHOTS, id);
        constexpr Wave waves[] = {Wave::Pulse, Wave::Triangle, Wave::Saw, Wave::Pulse, Wave::Sine};
        const Wave wave = waves[k % 5];
        const double from = 1000 * semis(3.0 * ((k * 7) % 8));
        const double drop = 1.0 + (k / 5) % 3;
        v = {.wave = wave, .duty = k % 5 == 0 ? 0.125 : 0.25, .from = from, .to = from / std::exp2(drop),
             .seconds = 0.046 + 0.012 * ((h >> 4) % 4), .attack = 0.001, .decay = 3, .level = 0.32};
        break;
    }
    case SoundSynth::Kind::Bomb: {
        // A long low roar that swells in.
        const int k = placeIn(BOMBS, id);
        v = {.wave = Wave::Crunch, .from = 160 * semis(2.0 * (k % 5)), .to = 36 * semis(2.0 * ((k / 5) % 4)),
             .seconds = 0.85 + 0.03 * ((h >> 3) % 5), .attack = 0.05, .hold = 0.2, .decay = 3, .noise = 0.6,
             .dark = 0.95 + 0.01 * ((h >> 7) % 4), .sub = 0.5, .level = 0.75};
        break;
    }
    case SoundSynth::Kind::FoeHit: {
        // A dull low tick, shorter than any other sound.
        const int k = placeIn(FOE_HITS, id);
        constexpr Wave waves[] = {Wave::Triangle, Wave::Crunch, Wave::Pulse, Wave::Sine};
        const double from = 170 * semis(3.0 * ((k * 5) % 9));
        v = {.wave = waves[(h >> 2) % 4], .duty = 0.3, .from = from, .to = from * 0.6,
             .seconds = 0.046 + 0.01 * ((h >> 6) % 4), .attack = 0.0008, .decay = 7, .noise = 0.25,
             .dark = 0.5, .level = 0.45};
        break;
    }
    case SoundSynth::Kind::FoeDeath: {
        // A crunching pop that falls far: noise held at a pitch, a little tone under it. Each id takes its
        // own mix of pitch, fall and length (a step through them that never comes back to one).
        const int k = placeIn(FOE_DEATHS, id);
        const int c = (k * 83 + 5) % (12 * 3 * 6);
        const double from = 180 * semis(2.0 * (c % 12));
        const double fall = 2.0 + (c / 12) % 3;
        v = {.wave = Wave::Crunch, .duty = 0.5, .from = from, .to = from / std::exp2(fall),
             .seconds = 0.16 + 0.05 * (c / 36), .attack = 0.001, .hold = 0.08 * ((h >> 13) % 3),
             .decay = 3.2, .sub = 0.15 * ((h >> 15) % 3), .level = 0.55};
        break;
    }
    case SoundSynth::Kind::MenuConfirm:
        v = {.wave = Wave::Pulse, .duty = 0.125, .from = 1047, .to = 2093, .steps = 2, .seconds = 0.07,
             .attack = 0.002, .hold = 0.4, .decay = 3, .retrigger = true, .level = 0.4};
        break;
    case SoundSynth::Kind::MenuCancel:
        v = {.wave = Wave::Triangle, .from = 622, .to = 392, .steps = 2, .seconds = 0.15, .attack = 0.003,
             .hold = 0.3, .decay = 3, .retrigger = true, .level = 0.45};
        break;
    case SoundSynth::Kind::MenuCursor: {
        // A click that is over within a frame; asked for every frame, it also plays one copy at a time
        // (SoundBank::singleVoice), so it never piles up.
        const int k = placeIn(CURSORS, id);
        constexpr double pitch[] = {2637, 3520, 1760};
        v = {.wave = k == 1 ? Wave::Pulse : Wave::Sine, .duty = 0.5, .from = pitch[k], .to = pitch[k] * 0.9,
             .seconds = k == 2 ? 0.06 : 0.046, .attack = 0.0005, .decay = k == 2 ? 5.0 : 14.0, .level = 0.35};
        break;
    }
    case SoundSynth::Kind::Chime: {
        const int k = placeIn(CHIMES, id);
        struct Row { Wave wave; double from, to; int steps; double seconds, level; };
        constexpr Row rows[] = {
            {Wave::Triangle, 233, 196, 0, 0.08, 0.35},  // nothing to count
            {Wave::Crunch, 700, 90, 0, 0.3, 0.4},       // a save deleted
            {Wave::Sine, 1760, 1760, 2, 0.16, 0.35},    // the countdown beep
            {Wave::Bell, 1047, 3136, 5, 0.5, 0.45},     // stars for the rank
            {Wave::Pulse, 523, 2093, 4, 0.6, 0.45},     // a best score
            {Wave::Saw, 440, 1319, 3, 0.3, 0.4},        // a player joins
            {Wave::Triangle, 330, 988, 4, 0.45, 0.5},   // a player back in play
            {Wave::Bell, 2349, 2349, 0, 0.09, 0.3},     // the sub gauge full
            {Wave::Bell, 2794, 2794, 0, 0.09, 0.3},     // the main gauge full
            {Wave::Bell, 784, 2349, 6, 0.7, 0.45},      // a medal
        };
        const Row& r = rows[k];
        v = {.wave = r.wave, .duty = 0.25, .from = r.from, .to = r.to, .steps = r.steps, .seconds = r.seconds,
             .attack = 0.002, .hold = 0.2, .decay = 3, .retrigger = r.steps > 0, .level = r.level};
        break;
    }
    case SoundSynth::Kind::FoeAttack: {
        // A foe's volley: a tone of any shape and contour. Each id of the kind takes its own mix of pitch,
        // contour, waveform and length (a step through all of them that never comes back to one).
        static const std::array<int, SoundBank::LAST_ID + 1> places = [] {
            std::array<int, SoundBank::LAST_ID + 1> at{};
            int next = 0;
            for (int other = 0; other <= SoundBank::LAST_ID; ++other)
                if (SoundSynth::kindOf(other) == SoundSynth::Kind::FoeAttack || placeIn(PLACED_LATER, other) >= 0)
                    at[static_cast<size_t>(other)] = next++;
            return at;
        }();
        const int k = places[static_cast<size_t>(std::clamp(id, 0, SoundBank::LAST_ID))];
        const int c = (k * 1237 + 11) % (19 * 4 * 5 * 8);
        constexpr Wave waves[] = {Wave::Sine, Wave::Triangle, Wave::Pulse, Wave::Bell, Wave::Saw};
        const double from = 240 * semis(2.0 * (c % 19));
        const int contour = (c / 19) % 4; // rise, fall, wobble, down and up
        const double other = contour == 0 ? from * semis(5 + 2.0 * ((h >> 8) % 5))
                           : contour == 3 ? from * semis(-7)
                                          : from / semis(5 + 2.0 * ((h >> 8) % 6));
        v = {.wave = waves[(c / 76) % 5], .duty = 0.2 + 0.1 * ((h >> 14) % 3), .from = from,
             .to = contour == 2 ? from : other, .steps = contour == 3 ? 2 : 0, .seconds = 0.08 + 0.03 * (c / 380),
             .attack = 0.003, .hold = 0.1, .decay = 3, .retrigger = false, .vibrato = contour == 2 ? 1.2 : 0,
             .level = 0.36};
        break;
    }
    }
    return v;
}

int16_t toSample(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

} // namespace

SoundSynth::Kind SoundSynth::kindOf(int id) {
    if (id == GRAZE) return Kind::Graze;
    if (id == CONFIRM) return Kind::MenuConfirm;
    if (id == CANCEL) return Kind::MenuCancel;
    if (placeIn(CURSORS, id) >= 0) return Kind::MenuCursor;
    if (placeIn(PICK_UPS, id) >= 0) return Kind::PickUp;
    if (placeIn(PLAYER_HITS, id) >= 0) return Kind::PlayerHit;
    if (placeIn(PLAYER_SHOTS, id) >= 0) return Kind::PlayerShot;
    if (placeIn(BOMBS, id) >= 0) return Kind::Bomb;
    if (placeIn(FOE_HITS, id) >= 0) return Kind::FoeHit;
    if (placeIn(FOE_DEATHS, id) >= 0) return Kind::FoeDeath;
    if (placeIn(CHIMES, id) >= 0) return Kind::Chime;
    return Kind::FoeAttack;
}

std::vector<int16_t> SoundSynth::render(int id) {
    const Voice v = voiceOf(id);
    const double rate = Audio::RATE;
    const size_t n = static_cast<size_t>(v.seconds * rate);
    std::vector<int16_t> out(n);
    const double pi2 = 2 * std::numbers::pi;
    const int steps = std::max(1, v.steps);
    const size_t stepLength = std::max<size_t>(1, n / static_cast<size_t>(steps));
    const double ratio = v.to / v.from;
    const double glide = std::exp2(std::log2(ratio) / static_cast<double>(n)); // per-sample factor
    const double attackSamples = std::max(1.0, v.attack * rate);
    uint32_t noiseState = 0x9e3779b9u ^ mix(static_cast<uint32_t>(id) * 7919u);
    auto white = [&] {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        return static_cast<double>(noiseState & 0xffff) / 32768.0 - 1;
    };
    double phase = 0, subPhase = 0, lfo = 0, glided = v.from, held = white(), filtered = 0;
    double env = 1;
    size_t noteStart = 0;
    double decayStep = 1;
    auto startNote = [&](size_t at) {
        noteStart = at;
        env = 1;
        const size_t noteLength = v.retrigger ? stepLength : n;
        const double decaying = std::max(1.0, (1 - v.hold) * static_cast<double>(noteLength));
        decayStep = std::exp(-v.decay / decaying);
    };
    startNote(0);
    std::vector<double> stagePitch(static_cast<size_t>(steps));
    for (int k = 0; k < steps; ++k)
        stagePitch[static_cast<size_t>(k)] = steps == 1 ? v.from : v.from * std::pow(ratio, static_cast<double>(k) / (steps - 1));
    const size_t noteLength = v.retrigger ? stepLength : n;
    const size_t holdSamples = static_cast<size_t>(v.hold * static_cast<double>(noteLength));
    for (size_t i = 0; i < n; ++i) {
        const size_t stage = std::min<size_t>(static_cast<size_t>(steps - 1), i / stepLength);
        if (v.retrigger && i == stage * stepLength && i != noteStart) startNote(i);
        double f;
        if (v.steps == 0) {
            f = glided;
            glided *= glide;
        } else if (v.alternate) {
            f = stage % 2 ? v.to : v.from;
        } else {
            f = stagePitch[stage];
        }
        if (v.vibrato > 0) {
            lfo += 7.0 / rate;
            f *= semis(v.vibrato * tableSin(lfo));
        }
        phase += f / rate;
        const bool wrapped = phase >= 1;
        phase -= std::floor(phase);
        subPhase += 0.5 * f / rate;
        subPhase -= std::floor(subPhase);
        double s;
        switch (v.wave) {
        case Wave::Sine: s = tableSin(phase); break;
        case Wave::Triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
        case Wave::Pulse: s = phase < v.duty ? 0.8 : -0.8; break;
        case Wave::Saw: s = 0.8 * (2 * phase - 1); break;
        case Wave::Crunch:
            // Noise held for a period of the pitch: a rough tone that falls with it.
            if (wrapped || (phase < 0.5) != (phase - f / rate < 0.5)) held = white();
            s = held;
            break;
        case Wave::Bell: {
            const double depth = 2.5 * env;
            s = tableSin(phase + depth / pi2 * tableSin(3.5 * phase));
            break;
        }
        default: s = 0;
        }
        if (v.noise > 0) {
            filtered += (1 - v.dark) * (white() - filtered);
            s = s * (1 - v.noise) + filtered * v.noise * (1 + 2 * v.dark);
        }
        if (v.sub > 0) s = s * (1 - v.sub) + v.sub * tableSin(subPhase);
        const size_t intoNote = i - noteStart;
        const double attack = std::min(1.0, static_cast<double>(intoNote) / attackSamples);
        if (intoNote >= holdSamples) env *= decayStep;
        // Every note ends at silence: no click when a sound stops or a step starts.
        const size_t noteEnd = v.retrigger && stage + 1 < static_cast<size_t>(steps) ? (stage + 1) * stepLength : n;
        const size_t toEnd = noteEnd - i;
        const double release = std::min(1.0, static_cast<double>(toEnd) / (0.002 * rate));
        if (v.drive > 0) s = std::tanh(v.drive * s) / std::tanh(v.drive);
        out[i] = toSample(v.level * s * attack * env * release);
    }
    return out;
}

} // namespace pf
