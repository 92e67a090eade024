#pragma once
#include "platform/display/Sprite.h"
// Head-up display as the level drives it.
#include <string>

class HUD : public pf::Sprite {
public:
    // Built by the level set-up; the borders beside the field are its children, so they keep still.
    HUD();
    // Countdown beeps left for the wave clock.
    int beepCount = 5;
    // A boss bar is shown (boss waves have no "TimeOut").
    bool bossBar = false;
    int waveShown = 0;
    int rankShown = 0;
    std::string face;
    bool emotesTornDown = false;

    void update() {}
    void updateWave(int wave) { waveShown = wave; }
    void showRank() { ++rankShown; }
    void playerFace(const std::string& mood) { face = mood; }
    void teardownEmotes() { emotesTornDown = true; }
};
