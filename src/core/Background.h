#pragma once
#include "platform/display/Sprite.h"
// A level's scrolling background as the level drives it.
class Background : public pf::Sprite {
public:
    // Loads the background atlas, once.
    static void init() { ++atlasLoads; }
    static inline int atlasLoads = 0;

    // The stage row: index into the list of all stage backgrounds.
    void createBackground(int row) { this->row = row; }
    void speedUp() { ++speedUps; }
    void teardown() { tornDown = true; }

    int row = -1;
    int speedUps = 0;
    bool tornDown = false;
};
