#pragma once
// One level record: best ranks per difficulty band, furthest wave, completion and the top three scores.
// Only the stored fields for now; the rank operations come with the level-select and results screens.
#include <vector>

class LevelData {
public:
    static constexpr int F_RANK = 1;
    static constexpr int E_RANK = 2;
    static constexpr int D_RANK = 3;
    static constexpr int C_RANK = 4;
    static constexpr int B_RANK = 5;
    static constexpr int A_RANK = 6;
    static constexpr int STAR_RANK = 7;
    static constexpr int DOUBLE_STAR_RANK = 8;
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
