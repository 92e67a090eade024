/*
 * Pins down how a level's record takes in a finished run and which rank it shows. recordResult
 * updates the rank bands, the completed flag and the top three scores with their players, and
 * returns true when the run completes the level for the first time. getRank picks the band for the
 * static Options::difficulty, which is why the fixture resets the options after each test.
 */
#include "progression/LevelData.h"

#include <gtest/gtest.h>

#include "core/Options.h"

namespace {

class LevelDataTest : public ::testing::Test {
protected:
    void TearDown() override { Options::reset(); }
    static int rankOn(const LevelData& r, const std::string& difficulty) {
        Options::difficulty = difficulty;
        return r.getRank();
    }
};

TEST_F(LevelDataTest, AFreshRecordHasNoRankAnywhere) {
    LevelData r;
    for (const auto* d : {&Options::NORMAL, &Options::HARD, &Options::HELL}) EXPECT_EQ(rankOn(r, *d), 10);
    EXPECT_EQ(r.highscores, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(r.highplayers, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(r.complete);
}

// A rank counts for its own difficulty and the easier ones: a Heavenly result fills all three
// bands, a Normal one just rankNormal.
TEST_F(LevelDataTest, RanksFillTheirBandsAndOnlyImprove) {
    LevelData r;
    r.waveReached = 10;
    EXPECT_TRUE(r.recordResult(LevelData::DOUBLE_STAR_RANK, 1000, Options::HELL, true, 2));
    EXPECT_EQ(r.rankNormal, 8);
    EXPECT_EQ(r.rankHard, 8);
    EXPECT_EQ(r.rankHell, 8);
    EXPECT_TRUE(r.complete);
    EXPECT_FALSE(r.recordResult(LevelData::TRIPLE_STAR_RANK, 0, Options::NORMAL, true, 2));
    EXPECT_EQ(r.rankNormal, 9);
    EXPECT_EQ(r.rankHard, 8);
    EXPECT_EQ(r.rankHell, 8);
    // Equal or lower ranks change nothing.
    r.recordResult(LevelData::DOUBLE_STAR_RANK, 0, Options::HELL, false, 2);
    r.recordResult(LevelData::B_RANK, 0, Options::HELL, false, 2);
    EXPECT_EQ(r.rankNormal, 9);
    EXPECT_EQ(r.rankHard, 8);
    EXPECT_EQ(r.rankHell, 8);
    EXPECT_EQ(rankOn(r, Options::HARD), 8);
    EXPECT_EQ(rankOn(r, Options::NORMAL), 9);
}

// The failed Hard run marks Normal and Hard with F and leaves Heavenly at 10, not played. It does
// not complete the level, so the later E run is the one that returns true.
TEST_F(LevelDataTest, AFailedFirstRunLeavesFWhichAnyRankReplaces) {
    LevelData r;
    EXPECT_FALSE(r.recordResult(LevelData::F_RANK, 50, Options::HARD, false, 3));
    EXPECT_EQ(r.rankNormal, 1);
    EXPECT_EQ(r.rankHard, 1);
    EXPECT_EQ(r.rankHell, 10);
    EXPECT_FALSE(r.complete);
    EXPECT_TRUE(r.recordResult(LevelData::E_RANK, 50, Options::NORMAL, true, 3)); // from F: newly completed
    EXPECT_EQ(r.rankNormal, 2);
}

TEST_F(LevelDataTest, TopThreeTakeOnlyStrictlyGreaterScores) {
    // A tie goes below the score it equals: 300 against 500, 300, 100 lands third and pushes out
    // the 100. Players move together with their scores.
    struct Case {
        double score;
        std::vector<double> scores;
        std::vector<int> players;
    };
    const Case cases[] = {
        {300, {500, 300, 300}, {4, 5, 12}},
        {600, {600, 500, 300}, {12, 4, 5}},
        {100, {500, 300, 100}, {4, 5, 6}},
        {0, {500, 300, 100}, {4, 5, 6}},
        {501, {501, 500, 300}, {12, 4, 5}},
    };
    for (const Case& c : cases) {
        LevelData r;
        r.highscores = {500, 300, 100};
        r.highplayers = {4, 5, 6};
        r.recordResult(LevelData::C_RANK, c.score, Options::NORMAL, false, 12);
        EXPECT_EQ(r.highscores, c.scores) << c.score;
        EXPECT_EQ(r.highplayers, c.players) << c.score;
    }
    LevelData fresh;
    fresh.recordResult(LevelData::C_RANK, 0, Options::NORMAL, false, 2);
    EXPECT_EQ(fresh.highscores, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(fresh.rankNormal, LevelData::C_RANK); // the rank is recorded even so
}

TEST_F(LevelDataTest, AnUnstartedLevelShowsNoRankWhateverItsBandsHold) {
    // waveReached is still 0 here, and getRank tests that before looking at the bands.
    LevelData r;
    r.rankNormal = r.rankHard = r.rankHell = 9;
    EXPECT_EQ(rankOn(r, Options::HELL), LevelData::NO_RANK);
    r.waveReached = 1;
    EXPECT_EQ(rankOn(r, Options::HELL), 9);
}

// One player gives the character number plus 2, so 2 to 9. Larger groups give 8 plus the number of
// players, which starts at 10 and can't collide.
TEST_F(LevelDataTest, WhoPlayedCodes) {
    EXPECT_EQ(LevelData::whoPlayed(1, 0), 2);
    EXPECT_EQ(LevelData::whoPlayed(1, 7), 9);
    EXPECT_EQ(LevelData::whoPlayed(2, 3), 10);
    EXPECT_EQ(LevelData::whoPlayed(4, 3), 12);
}

} // namespace
