#include "core/BGM.h"

#include <algorithm>

#include "core/Options.h"
#include "platform/audio/Audio.h"

const std::array<std::string, 17> BGM::MUSIC_LIST{MENU,    FOREST,   SEA, DESERT, SNOW,   SWAMP,  VOLCANO, FACTORY, DARKNESS,
                                                  SKY,     SPACE,    BOSS_1, BOSS_2, BOSS_4, BOSS_3, BOSS_5,  BOSS_6};

const std::array<std::string, 17> BGM::MUSIC_NAMES{
    "Title Screen",     "Whispering Woods", "Tidewater",      "Dune Sea",        "Frostbound",  "Mire Lights",
    "Cinder Peak",      "Iron Works",       "Umbral Depths",  "Cloud Harbour",   "Star Drift",  "Guardian",
    "Warden",           "Tyrant",           "Sovereign",      "Calamity",        "Final Light"};

namespace {
// Every track the game names: the keys the music channel plays, handed over as the program starts.
const bool tracksHandedOver = [] {
    pf::MusicChannel::setTracks({BGM::SILENCE, BGM::MENU, BGM::FOREST, BGM::SEA, BGM::DESERT, BGM::SNOW, BGM::SWAMP,
                                 BGM::VOLCANO, BGM::FACTORY, BGM::DARKNESS, BGM::SKY, BGM::SPACE, BGM::BOSS_1,
                                 BGM::BOSS_2, BGM::BOSS_3, BGM::BOSS_4, BGM::BOSS_5, BGM::BOSS_6},
                                BGM::SILENCE);
    return true;
}();
} // namespace

void BGM::applyVolume() {
    fader = volume * Options::music;
    pf::MusicChannel::setVolume(fader);
}

void BGM::loop() {
    if (paus) {
        volume = 0;
    } else {
        // The stored frame rate is 30 or 60; anything else is kept out of the divisor.
        double step = 0.04 * (30.0 / std::clamp(Options::frameRate, 1, 240));
        if (fade && volume < maxvol) volume = std::min(maxvol, volume + step);
        if (!fade && volume > 0) volume = std::max(0.0, volume - step);
        if (volume <= 0 && !nextSong.empty()) {
            pf::MusicChannel::stop();
            if (!pf::MusicChannel::start(nextSong, loops)) pf::MusicChannel::start(SILENCE, loops);
            thisSong = nextSong;
            nextSong.clear();
            volume = 0.04;
            fade = true;
        }
    }
    applyVolume();
}

void BGM::play(const std::string& key, bool) {
    paus = false;
    if ((key == thisSong || key == nextSong) && fade) return;
    fade = false;
    nextSong = key;
}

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
    thisSong.assign(1, ' ');
    paus = false;
    loops = 999;
}
