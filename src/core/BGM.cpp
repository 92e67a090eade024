#include "core/BGM.h"

void BGM::play(const std::string& key) {
    current = key;
    paused = false;
}
void BGM::pause() { paused = true; }
void BGM::resume() { paused = false; }
void BGM::loop() { ++loops; }
