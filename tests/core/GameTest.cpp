// The run statistics of the game root.
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "core/SaveData.h"
#include "platform/system/Notices.h"

TEST_F(WorldTest, RunStartSetsMultiplierBombsAndBonusByDifficultyAndSlot) {
    // The first seven fields are the options set before the run; the rest are the values expected
    // after it starts.
    struct Case {
        std::string difficulty;
        int world, slot, startWave;
        bool allBonus, extraBomb1, extraBomb2;
        int multiplier, bombs, maxBombs, bonus;
        bool survival, isBonus;
    };
    // Each extra bomb raises the maximum of 3 by one, so two give 5. Survival runs begin with a
    // single bomb whatever the maximum, as 4-7 shows with 1 of 4. Slot 6 is survival in world 10
    // but not in world 9.
    const Case cases[] = {
        {Options::NORMAL, 1, 1, 1, false, false, false, 1, 3, 3, 0, false, false},
        {Options::HARD, 1, 1, 1, false, true, false, 2, 4, 4, 0, false, false},
        {Options::HELL, 1, 1, 1, true, true, true, 4, 5, 5, 3, false, false},
        {Options::NORMAL, 4, 7, 1, true, true, false, 1, 1, 4, 0, true, false},
        {Options::NORMAL, 10, 6, 1, false, false, false, 1, 1, 3, 0, true, false},
        {Options::NORMAL, 9, 6, 1, false, false, false, 1, 3, 3, 0, false, false},
        {Options::NORMAL, 1, 2, 11, false, false, false, 1, 3, 3, 0, false, true},
    };
    for (const auto& c : cases) {
        Options::difficulty = c.difficulty;
        Options::startWorld = c.world;
        Options::startLevel = c.slot;
        Options::startWave = c.startWave;
        Options::allBonus = c.allBonus;
        Options::extraBomb1 = c.extraBomb1;
        Options::extraBomb2 = c.extraBomb2;
        // A leftover count, so that the zero expected below proves the start clears it.
        Game::diamonds = 5;
        // The options have to be in place by now, as the values checked below follow from them at
        // the start of the run.
        start();
        const std::string at = c.difficulty + " " + std::to_string(c.world) + "-" + std::to_string(c.slot);
        EXPECT_EQ(Game::multiplier, c.multiplier) << at;
        EXPECT_EQ(Game::diamonds, 0) << at;
        EXPECT_EQ(Game::bombs, c.bombs) << at;
        EXPECT_EQ(Game::maxBombs, c.maxBombs) << at;
        EXPECT_EQ(Game::bonus, c.bonus) << at;
        EXPECT_EQ(Options::survivalMode, c.survival) << at;
        EXPECT_EQ(Game::isBonus, c.isBonus) << at;
        // The run starts the target at (200, 500); the players built after it move it to (400, 500).
        EXPECT_EQ(Game::mouseX, 400);
        EXPECT_EQ(Game::mouseY, 500);
    }
}

TEST_F(WorldTest, SetTimeScalesTheLimitAndRaisesTheWaveReached) {
    struct Case {
        bool shortLimits;
        int slot;
        double clock;
    };
    // A limit of 10 becomes 13 on the clock. Short limits cut that to 8.58, which is 13 x 0.66,
    // but leave slot 7 at 13.
    for (const Case& c : {Case{false, 1, 13}, Case{true, 1, 8.58}, Case{true, 7, 13}}) {
        Options::shortTimeLimits = c.shortLimits;
        Options::startLevel = c.slot;
        TestLevel& l = start();
        l.wave = 4;
        // Cleared so that the 5 expected below can only come from setTime().
        l.hud->beepCount = 0;
        Game::setTime(10);
        EXPECT_NEAR(Game::time, c.clock, 1e-12);
        EXPECT_FALSE(Game::pauseTimer);
        EXPECT_EQ(l.hud->beepCount, 5);
        // The stored number is one above the level's wave: wave 4 gives 5. The later call at wave
        // 2 would give 3, so the 5 stays.
        EXPECT_EQ(SaveData::getLevelData(1, c.slot).waveReached, 5);
        l.wave = 2;
        Game::setTime(10);
        EXPECT_EQ(SaveData::getLevelData(1, c.slot).waveReached, 5); // never lowered
    }
}

TEST_F(WorldTest, ASurvivalRunsWaveReachedLoadsBackAtTheNextStart) {
    Options::startWorld = 4;
    Options::startLevel = 7;
    TestLevel& l = start();
    ASSERT_TRUE(Options::survivalMode);
    // The last pass has wave 39, which records 40.
    for (int wave = 0; wave < 40; ++wave) {
        l.wave = wave;
        Game::setTime(10);
    }
    ASSERT_EQ(SaveData::getLevelData(4, 7).waveReached, 40);
    SaveData::money = 500;
    SaveData::saveData();

    // The next start.
    pf::LocalStore::closeAll();
    // Emptied before loading, so the check at the end sees only notices raised from here on.
    pf::Notices::reset();
    SaveData::reset();
    SaveData::init();
    SaveData::loadData();
    EXPECT_EQ(SaveData::getLevelData(4, 7).waveReached, 40);
    EXPECT_EQ(SaveData::money, 500);
    EXPECT_TRUE(pf::Notices::pending().empty());
}

TEST(Combo, FallsByOneEverySixtyStepsDownToOne) {
    // With this at 1, each update() counts as one full step.
    Level::inbetweenTime = 1;
    Game::combo = 5;
    Game::comboTimer = 0;
    std::vector<int> seen;
    // The timer starts at 0, so step 1 already drops 5 to 4 and starts a new wait of 60. The next
    // drops come at steps 61, 121 and 181, after which the combo rests at 1.
    for (int step = 1; step <= 300; ++step) {
        Game::update();
        if (step == 1 || step == 60 || step == 61 || step == 121 || step == 181 || step == 300) seen.push_back(Game::combo);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 3, 2, 1, 1}));
    Game::addCombo(-10);
    EXPECT_EQ(Game::combo, 1);
    Game::addComboTime(500);
    Game::update();
    EXPECT_EQ(Game::comboTimer, 59); // capped at 60 before the step
}

TEST(RunningScore, SumsThePartsTimesBothMultipliersAndNeverGoesNegative) {
    Game::foesScore = 100;
    Game::coinsScore = 20;
    Game::bulletScore = 30;
    Game::timeScore = 50;
    Game::multiplier = 2;
    Game::cheatMultiplier = 0.85;
    // The parts add up to 200, and 200 x 2 x 0.85 = 340.
    EXPECT_EQ(Game::runningScore(), 340);
    // The product is now negative, about -3596, and has to come out as 0.
    Game::cheatMultiplier = -8.99;
    EXPECT_EQ(Game::runningScore(), 0);
}
