#pragma once
// One level record: best ranks per difficulty band, furthest wave, completion and the top three scores.
// The save store keeps 70 of them and writes exactly these seven fields.
#include <string>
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

    // The rank shown for the chosen difficulty; no rank while the level was never started.
    int getRank() const;

    // Who made a score: 2 + the character number for one player, 10 to 12 for two to four players.
    static int whoPlayed(int players, int character);

    // The results screen's update with the run's rank and final score, on the difficulty played.
    // Returns whether the level counts as newly completed (noted before anything changes).
    bool recordResult(int rank, double score, const std::string& difficulty, bool completed, int who);
};
