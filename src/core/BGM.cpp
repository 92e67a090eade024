/*
 * Runs the music as a small state machine over one shared channel. play only notes the wanted key
 * in nextSong and turns the fade downward; loop lowers volume step by step, starts the waiting
 * track once the level reaches 0, then raises it again towards maxvol. loop, pause and resume each
 * end in applyVolume, which passes the scaled level to the channel. The track keys and their synth
 * styles are registered during static initialisation.
 */
#include "core/BGM.h"

#include <algorithm>

#include "core/Options.h"
#include "platform/audio/Audio.h"
#include "platform/system/DataDir.h"

// The keys are inline variables defined in the header, so they are constructed before this array
// copies them.
const std::array<std::string, 17> BGM::MUSIC_LIST{MENU,    FOREST,   SEA, DESERT, SNOW,   SWAMP,  VOLCANO, FACTORY, DARKNESS,
                                                  SKY,     SPACE,    BOSS_1, BOSS_2, BOSS_4, BOSS_3, BOSS_5,  BOSS_6};

// Matched to MUSIC_LIST by index, so both arrays must change together: index 13 pairs BOSS_4 with
// "Tyrant" and index 14 pairs BOSS_3 with "Sovereign".
const std::array<std::string, 17> BGM::MUSIC_NAMES{
    "Title Screen",     "Whispering Woods", "Tidewater",      "Dune Sea",        "Frostbound",  "Mire Lights",
    "Cinder Peak",      "Iron Works",       "Umbral Depths",  "Cloud Harbour",   "Star Drift",  "Guardian",
    "Warden",           "Tyrant",           "Sovereign",      "Calamity",        "Final Light"};

namespace {
// Every track the game names: the keys the music channel plays, handed over as the program starts.
const bool tracksHandedOver = [] {
    // SILENCE is registered beside the real tracks because loop starts it when a wanted key fails
    // to start.
    pf::MusicChannel::setTracks({BGM::SILENCE, BGM::MENU, BGM::FOREST, BGM::SEA, BGM::DESERT, BGM::SNOW, BGM::SWAMP,
                                 BGM::VOLCANO, BGM::FACTORY, BGM::DARKNESS, BGM::SKY, BGM::SPACE, BGM::BOSS_1,
                                 BGM::BOSS_2, BGM::BOSS_3, BGM::BOSS_4, BGM::BOSS_5, BGM::BOSS_6},
                                BGM::SILENCE);
    // Each placeholder track in a key, tempo and set of instruments of its own: the worlds by their
    // places, the bosses faster and darker, the final boss fastest.
    using M = pf::MusicSynth::Mode;
    using I = pf::MusicSynth::Instrument;
    struct Row {
        const std::string& key;
        pf::MusicSynth::Style style;
    };
    const Row rows[] = {
        {BGM::MENU, {60, M::Major, 100, I::Triangle, I::Sine, I::Organ, 1, false, 0.9, 11}},
        {BGM::FOREST, {55, M::Major, 112, I::Pulse, I::Pluck, I::Sine, 2, false, 1.0, 23}},
        {BGM::SEA, {62, M::Dorian, 92, I::Bell, I::Sine, I::Sine, 1, true, 0.95, 37}},
        {BGM::DESERT, {52, M::HarmonicMinor, 104, I::Pulse, I::Triangle, I::Organ, 2, false, 1.0, 41}},
        {BGM::SNOW, {57, M::Minor, 84, I::Bell, I::Triangle, I::Sine, 1, true, 0.9, 53}},
        {BGM::SWAMP, {59, M::Dorian, 96, I::Saw, I::Pluck, I::Organ, 2, false, 1.0, 67}},
        {BGM::VOLCANO, {49, M::Phrygian, 138, I::Saw, I::Square, I::Organ, 3, false, 1.05, 71}},
        {BGM::FACTORY, {53, M::Minor, 126, I::Square, I::Pulse, I::Sine, 3, true, 1.0, 83}},
        {BGM::DARKNESS, {58, M::Phrygian, 76, I::Sine, I::Saw, I::Organ, 1, false, 0.95, 97}},
        {BGM::SKY, {63, M::Lydian, 118, I::Triangle, I::Pluck, I::Sine, 2, true, 1.0, 101}},
        {BGM::SPACE, {56, M::Mixolydian, 108, I::Bell, I::Sine, I::Organ, 2, true, 0.95, 113}},
        {BGM::BOSS_1, {54, M::Minor, 150, I::Square, I::Saw, I::Organ, 3, false, 1.1, 127}},
        {BGM::BOSS_2, {50, M::HarmonicMinor, 156, I::Saw, I::Square, I::Sine, 3, true, 1.1, 131}},
        {BGM::BOSS_3, {61, M::Phrygian, 144, I::Pulse, I::Saw, I::Organ, 3, false, 1.1, 149}},
        {BGM::BOSS_4, {48, M::Dorian, 162, I::Square, I::Pluck, I::Organ, 3, true, 1.1, 151}},
        {BGM::BOSS_5, {51, M::HarmonicMinor, 168, I::Saw, I::Saw, I::Sine, 3, true, 1.1, 163}},
        {BGM::BOSS_6, {50, M::Minor, 176, I::Saw, I::Square, I::Organ, 3, true, 1.15, 179}},
    };
    for (const Row& r : rows) pf::MusicChannel::setStyle(r.key, r.style);
    pf::MusicChannel::setFolder(pf::dataDir() + "/music");
    return true;
}();
} // namespace

// volume stays a pure fade level and the music option is multiplied in here. As loop calls this
// every time, a changed option is heard at the next frame.
void BGM::applyVolume() {
    fader = volume * Options::music;
    pf::MusicChannel::setVolume(fader);
}

void BGM::loop() {
    // A track whose composition was still running when it started begins now that it is done.
    pf::MusicChannel::update();
    // While paused no track change happens, so a queued key waits in nextSong.
    if (paus) {
        volume = 0;
    } else {
        // The stored frame rate is 30 or 60; anything else is kept out of the divisor.
        double step = 0.04 * (30.0 / std::clamp(Options::frameRate, 1, 240));
        // At 30 frames per second a step is 0.04 and a full fade takes about 25 frames; at 60 it
        // is 0.02 and about 50 frames, the same time. The clamp to 0 and maxvol absorbs the last
        // partial step.
        if (fade && volume < maxvol) volume = std::min(maxvol, volume + step);
        if (!fade && volume > 0) volume = std::max(0.0, volume - step);
        // With the level already at 0, as after reset, a queued track starts at once with no
        // fade-out.
        if (volume <= 0 && !nextSong.empty()) {
            pf::MusicChannel::stop();
            if (!pf::MusicChannel::start(nextSong, loops)) pf::MusicChannel::start(SILENCE, loops);
            thisSong = nextSong;
            // Emptying the queue keeps the next frame from starting the same track again.
            nextSong.clear();
            volume = 0.04;
            fade = true;
        }
    }
    applyVolume();
}

void BGM::play(const std::string& key, bool) {
    paus = false;
    // The early return holds only while fade is true. During a fade-out the request goes on, so
    // asking for the current track again queues it and it starts afresh after the silence. A later
    // request replaces an earlier one still waiting.
    if ((key == thisSong || key == nextSong) && fade) return;
    fade = false;
    nextSong = key;
    // Ready by the time the fade-out is over.
    pf::MusicChannel::prepare(key);
}

// Silences the channel at once instead of at the next loop. The track is muted, not stopped.
void BGM::pause() {
    paus = true;
    volume = 0;
    applyVolume();
}

void BGM::resume() {
    paus = false;
    volume = Options::music / 100;
    applyVolume();
}

void BGM::stop() { pf::MusicChannel::stop(); }

void BGM::reset() {
    pf::MusicChannel::reset();
    fader = 1;
    fade = false;
    volume = 0;
    maxvol = 1;
    nextSong.clear();
    // A single space matches no track key, so the first play after a reset is not taken for a
    // repeat.
    thisSong.assign(1, ' ');
    paus = false;
    loops = 999;
}
