#pragma once
// One level record: best ranks per difficulty band, furthest wave, completion and the top three scores.
// Only the stored fields for now; the rank operations come with the level-select and results screens.
#include <vector>

class LevelData {
public:
    static constexpr int F_RANK = 1;
    static constexpr int TRIPLE_STAR_RANK = 9;
    static constexpr int NO_RANK = 10;

    int rankNormal = NO_RANK;
    int rankHard = NO_RANK;
    int rankHell = NO_RANK;
    int waveReached = 0;
    bool complete = false;
    std::vector<double> highscores{0, 0, 0};
    std::vector<int> highplayers{0, 0, 0};
};
