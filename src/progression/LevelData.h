#pragma once
// One level's progress record.
#include <array>

class LevelData {
public:
    bool complete = false;
    int rankNormal = 10;
    int rankHard = 10;
    int rankHell = 10;
    int waveReached = 0;
    std::array<int, 3> highscores{0, 0, 0};
    std::array<int, 3> highplayers{0, 0, 0};
};
