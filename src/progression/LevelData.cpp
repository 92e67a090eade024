/*
 * Updates one level record from a finished run and answers which rank to show. Ranks only improve
 * within a band, and scores stay sorted with their players at matching positions.
 */
#include "progression/LevelData.h"

#include <algorithm>
#include <cstddef>

#include "core/Options.h"

namespace {

// A band without a rank takes whatever comes, F included; otherwise only a better rank.
void offer(int& band, int rank) {
    // NO_RANK is the largest number, so it needs its own test: no real rank would ever exceed it.
    if (rank > band || band >= LevelData::NO_RANK) band = rank;
}

} // namespace

int LevelData::getRank() const {
    if (waveReached == 0) return NO_RANK;
    if (Options::difficulty == Options::HELL) return rankHell;
    if (Options::difficulty == Options::HARD) return rankHard;
    return rankNormal;
}

int LevelData::whoPlayed(int players, int character) {
    return players >= 2 ? 8 + std::min(players, 4) : 2 + character;
}

bool LevelData::recordResult(int rank, double score, const std::string& difficulty, bool completed, int who) {
    // Must be read before offer changes rankNormal below.
    const bool newlyCompleted = (rankNormal == NO_RANK || rankNormal == F_RANK) && completed;
    offer(rankNormal, rank);
    if (difficulty == Options::HARD || difficulty == Options::HELL) offer(rankHard, rank);
    if (difficulty == Options::HELL) offer(rankHell, rank);

    highscores.resize(3, 0);
    highplayers.resize(3, 0);
    // A tie goes below the score already there: 50 offered to 90, 50, 20 gives 90, 50, 50, and the
    // 20 is cut off by the resize.
    for (std::size_t i = 0; i < 3; ++i)
        if (score > highscores[i]) {
            highscores.insert(highscores.begin() + std::ptrdiff_t(i), score);
            highplayers.insert(highplayers.begin() + std::ptrdiff_t(i), who);
            break;
        }
    highscores.resize(3);
    highplayers.resize(3);

    if (completed) complete = true;
    return newlyCompleted;
}
