// The level frame and the wave timeline, stepped with a fixed frame time.
#include <gtest/gtest.h>

#include "platform/system/StageRate.h"

#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/SaveData.h"
#include "menus/BaseMenu.h"
#include "menus/MyEmotes.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"
#include "platform/display/Clip.h"
#include "support/TestWorld.h"
#include "text/Dialogue.h"

using Captions = std::vector<std::string>;

TEST(PatternTick, OwedTimeGivesTicksOnlyAboveTwentyFourMilliseconds) {
    struct Case {
        double owed, add;
        int ticks;
        double left;
    };
    const Case cases[] = {
        {0, 1000.0 / 60, 0, 1000.0 / 60},            // a 60 fps frame at speed 1
        {1000.0 / 60, 1000.0 / 60, 1, 2000.0 / 60 - 24},
        {0, 0.04 * 1000 * 1.5, 2, 12},               // a clamped frame at speed 1.5
        {0, 24, 0, 24},                              // exactly one tick owed waits
        {24, 0.5, 1, 0.5},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double owed = c.owed;
        EXPECT_EQ(Level::takePatternTicks(owed, c.add), c.ticks) << c.owed << " + " << c.add;
        EXPECT_NEAR(owed, c.left, 1e-9);
    }
    // Three 60 fps frames: two ticks.
    double owed = 0;
    int ticks = 0;
    for (int i = 0; i < 3; ++i) ticks += Level::takePatternTicks(owed, 1000.0 / 60);
    EXPECT_EQ(ticks, 2);
}

TEST_F(WorldTest, LongFrameIsClampedAndTheStepFollows) {
    start();
    passDialogue();
    frame(0.1);
    EXPECT_DOUBLE_EQ(Level::actualPassedTime, 0.1);
    EXPECT_DOUBLE_EQ(Level::passedTime, 0.04);
    EXPECT_NEAR(Level::inbetweenTime, 2.4, 1e-12);
}

TEST_F(WorldTest, PatternTickDrivesFoesAtTheEnemySpeed) {
    TestLevel& l = start();
    passDialogue();
    TestFoe& foe = l.make<TestFoe>();
    Options::enemySpeed = 1.5;
    frame(0.04); // 60 ms owed: two ticks, 12 carried
    EXPECT_EQ(foe.ticks, 2);
    frame(0.008); // 12 + 12 = 24: not yet
    EXPECT_EQ(foe.ticks, 2);
    frame(0.001);
    EXPECT_EQ(foe.ticks, 3);
    EXPECT_EQ(foe.updates, 3);
}

TEST_F(WorldTest, FirstWaveComes180StepsAfterTheDialogueAndLaterOnes45AfterAClose) {
    TestLevel& l = start();
    EXPECT_TRUE(MainMenu::dialogueOn);
    frames(500); // the dialogue holds the timeline and the wave clock
    EXPECT_TRUE(l.spawned.empty());
    passDialogue();
    EXPECT_EQ(Main::gameMode, Main::GAME);
    frames(192); // the first frame closes the empty field, then 191 x 0.9375 steps < 180
    EXPECT_TRUE(l.spawned.empty());
    frame();
    ASSERT_EQ(l.spawned, std::vector<int>{0});
    EXPECT_EQ(l.wave, 1);
    // An empty wave closes in the frame that spawned it; the next one is 45 steps (48 frames) later.
    frames(47);
    EXPECT_EQ(l.spawned.size(), 1u);
    frame();
    EXPECT_EQ(l.spawned, (std::vector<int>{0, 1}));
    // A wave with a scoring foe waits for it.
    l.onWave = [](TestLevel& level) { level.make<TestFoe>(); };
    frames(48);
    ASSERT_EQ(l.spawned.size(), 3u);
    frames(200);
    EXPECT_EQ(l.spawned.size(), 3u);
    l.owned.back()->kill();
    frames(48); // the close comes in the first of these frames
    EXPECT_EQ(l.spawned.size(), 3u);
    frame();
    EXPECT_EQ(l.spawned.size(), 4u);
}

// At a fixed frame time the clock adds up without drift: the 45-step wait between waves takes the same
// whole number of frames every time, over the whole level.
class FixedFrameTime : public WorldTest, public ::testing::WithParamInterface<double> {};

TEST_P(FixedFrameTime, EveryWaveWaitTakesTheSameFrames) {
    const double dt = GetParam();
    const int stepsPerFrame = int(dt * 60 + 0.5);
    TestLevel& l = start();
    passDialogue();
    std::vector<long> spawnFrames;
    long n = 0;
    while (Game::level && n < 20000 && !Game::gameover) {
        const std::size_t before = l.spawned.size();
        frame(dt);
        ++n;
        if (Game::level && l.spawned.size() > before) spawnFrames.push_back(n);
    }
    ASSERT_GE(spawnFrames.size(), 10u);
    for (std::size_t i = 1; i < spawnFrames.size(); ++i)
        EXPECT_EQ(spawnFrames[i] - spawnFrames[i - 1], (45 + stepsPerFrame - 1) / stepsPerFrame) << "wave " << i;
}

INSTANTIATE_TEST_SUITE_P(Level, FixedFrameTime, ::testing::Values(1.0 / 60, 1.0 / 30));

namespace {
struct BonusCase {
    std::set<int> perfectWaves;
    int lastWaveSpawned; // 0-based index of the last wave played
    int bonus;
    int bonusStarts;
};
} // namespace

class BonusWaves : public WorldTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusWaves, PerfectWavesEarnBonusWaves) {
    const BonusCase& c = GetParam();
    TestLevel& l = start();
    for (int w = 0; w < 20; ++w)
        if (!c.perfectWaves.count(w)) l.imperfect.insert(w);
    passDialogue();
    frames(3000);
    ASSERT_FALSE(l.spawned.empty());
    EXPECT_EQ(l.spawned.back(), c.lastWaveSpawned);
    EXPECT_EQ(Game::bonus, c.bonus);
    EXPECT_EQ(count(Level::captionsShown, "BonusStart"), c.bonusStarts);
    EXPECT_EQ(count(Level::captionsShown, "LevelComplete"), 1);
    EXPECT_EQ(count(Level::captionsShown, "Perfect"), int(c.perfectWaves.size()));
    EXPECT_TRUE(Game::gameover);
    EXPECT_TRUE(MainMenu::levelComplete);
}

INSTANTIATE_TEST_SUITE_P(Level, BonusWaves,
                         ::testing::Values(BonusCase{{}, 9, 0, 0},             // ten waves, no bonus
                                           BonusCase{{0, 1}, 10, 1, 1},        // 2 perfects: one bonus wave
                                           BonusCase{{0, 1, 2, 10}, 11, 2, 1}, // a perfect bonus wave makes 4
                                           BonusCase{{0, 1, 2, 3, 4, 5}, 12, 3, 1}),
                         [](const ::testing::TestParamInfo<BonusCase>& info) {
                             return std::to_string(info.param.perfectWaves.size()) + "Perfects";
                         });

TEST_F(WorldTest, AllPerfectRunAtHeavenlyOnTheMedalSlotEarnsItsWaveMedal) {
    Options::difficulty = Options::HELL;
    Options::startWorld = 1;
    Options::startLevel = 4;
    start();
    passDialogue();
    frames(3000);
    EXPECT_EQ(Game::perfects, 13);
    EXPECT_EQ(Game::multiplier, 4);
    EXPECT_TRUE(Achievements::medal("wave1").unlocked);
    // LevelStart, 10 perfect waves, the bonus start, 3 perfect bonus waves, the end.
    Captions expected{"LevelStart"};
    for (int i = 0; i < 10; ++i) expected.push_back("Perfect");
    expected.push_back("BonusStart");
    for (int i = 0; i < 3; ++i) expected.push_back("Perfect");
    expected.push_back("LevelComplete");
    EXPECT_EQ(Level::captionsShown, expected);
}

TEST_F(WorldTest, PerfectWaveBelowFullBaseSpeedShowsGoodAndPaysTheTimeBonus) {
    TestLevel& l = start();
    l.onWave = [](TestLevel& level) {
        level.player->HP = 1;
        Options::setEnemySpeed();
    };
    passDialogue();
    runUntilSpawned(1);
    EXPECT_EQ(Options::baseSpeed, 0.88);
    EXPECT_EQ(count(Level::captionsShown, "Good"), 1);
    EXPECT_EQ(count(Level::captionsShown, "Perfect"), 0);
    EXPECT_EQ(Game::perfects, 0);
    EXPECT_EQ(Game::timeScore, 100 * 39); // 30 s limit x 1.33, left whole when the wave closed at once
}

TEST_F(WorldTest, RunStartedAtWaveElevenIsInTheBonusWavesAndEndsAfterOne) {
    Options::startWave = 11;
    TestLevel& l = start();
    l.imperfect = {10};
    EXPECT_TRUE(Game::isBonus);
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(l.wave, 10);
    frames(48); // close, then the 45-step countdown even before the run's first wave
    EXPECT_TRUE(l.spawned.empty());
    frame();
    EXPECT_EQ(l.spawned, std::vector<int>{10});
    EXPECT_TRUE(Level::captionsShown.empty()); // no LevelStart, no LevelComplete at its first wave start
    frames(48);
    EXPECT_EQ(Level::captionsShown, Captions{"LevelComplete"});
    frames(400); // the caption ends: no closing dialogue in such a run, the results come at once
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::END);
    EXPECT_EQ(Main::gameMode, Main::MENU);
}

TEST_F(WorldTest, CompletedLevelGoesThroughTheClosingDialogueToTheResults) {
    Options::startWorld = 3;
    Options::startLevel = 2;
    TestLevel& l = start();
    for (int w = 0; w < 20; ++w) l.imperfect.insert(w);
    EXPECT_EQ(Main::mainMenu->dialogueScene(), "level3_2A");
    passDialogue();
    frames(3000);
    EXPECT_EQ(l.spawned.size(), 10u);
    ASSERT_TRUE(MainMenu::dialogueOn);
    EXPECT_EQ(Main::mainMenu->dialogueScene(), "level3_2B");
    passDialogue();
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::END);
    EXPECT_EQ(Main::gameMode, Main::MENU);
    EXPECT_EQ(SaveData::getLevelData(3, 2).waveReached, 10);
}

TEST_F(WorldTest, TimeOutShowsOncePerWaveAndSpoilsThePerfectWave) {
    TestLevel& l = start();
    l.timeLimit = 1; // 1.33 s, floored: 1 s = 64 frames
    l.onWave = [](TestLevel& level) {
        TestFoe& foe = level.make<TestFoe>();
        foe.lifespan = 99; // placed by hand, so the wave clock can time it out
        foe.setPosition(400, 300); // two seconds' flight off the top
    };
    passDialogue();
    runUntilSpawned(1);
    auto& foe = static_cast<TestFoe&>(*l.owned.back());
    frames(63);
    EXPECT_FALSE(foe.superArmor);
    frame();
    EXPECT_TRUE(foe.superArmor);
    EXPECT_EQ(foe.HP, Foe::INFINITE_HP);
    EXPECT_EQ(foe.lifespan, 0);
    frames(100);
    EXPECT_EQ(count(Level::captionsShown, "TimeOut"), 1);
    foe.kill();
    runUntilSpawned(2);
    EXPECT_EQ(count(Level::captionsShown, "Perfect"), 0);
    frames(64);
    EXPECT_EQ(count(Level::captionsShown, "TimeOut"), 2);
    EXPECT_EQ(l.lastText, "LevelStart"); // "TimeOut" never becomes the last caption
}

TEST_F(WorldTest, HundredBulletsAreCountedFortyAtATimeAndRemovedOnTheSeventeenthCall) {
    TestLevel& l = start();
    l.onWave = [](TestLevel& level) {
        for (int i = 0; i < 100; ++i) level.makeBullet();
    };
    passDialogue();
    runUntilSpawned(1); // the empty wave closes in its own frame: call 1 of the clear
    EXPECT_EQ(Game::clearCount, 40);
    EXPECT_EQ(l.clearState(), 1);
    frame();
    EXPECT_EQ(Game::clearCount, 80);
    frame();
    EXPECT_EQ(Game::clearCount, 100);
    EXPECT_EQ(Game::bulletScore, 1000);
    EXPECT_EQ(l.clearState(), 3);
    EXPECT_EQ(l.player->score, 1000); // the clear total shown over player 1
    EXPECT_EQ(l.bulletCount, 100);
    for (const Bullet* b : l.bullets) EXPECT_TRUE(b && b->dead);
    frames(13); // calls 4 to 16: still fading
    EXPECT_EQ(l.bulletCount, 100);
    EXPECT_GT(l.bulletLayer->alpha(), 0);
    frame(); // call 17
    EXPECT_EQ(l.bulletCount, 0);
    EXPECT_TRUE(l.bullets.empty());
    EXPECT_EQ(l.bulletLayer->alpha(), 1);
    EXPECT_EQ(l.clearState(), 0);
    EXPECT_EQ(Game::bulletScore, 1000);
}

TEST_F(WorldTest, NoClearHandicapScoresBulletsAndLeavesThemFlying) {
    Options::noClearScreen = true;
    TestLevel& l = start();
    l.onWave = [](TestLevel& level) {
        for (int i = 0; i < 100; ++i) level.makeBullet();
    };
    passDialogue();
    runUntilSpawned(1);
    frames(30);
    EXPECT_EQ(Game::bulletScore, 1000);
    EXPECT_EQ(Game::clearCount, 100);
    EXPECT_EQ(l.bulletCount, 100);
    for (const Bullet* b : l.bullets) EXPECT_FALSE(b->dead);
    EXPECT_EQ(l.bulletLayer->alpha(), 1);
}

TEST_F(WorldTest, SurvivalNeverCompletesByWaves) {
    Options::startLevel = 7;
    Options::allBonus = true;
    TestLevel& l = start();
    EXPECT_TRUE(Options::survivalMode);
    EXPECT_EQ(Game::bombs, 1);
    EXPECT_EQ(Game::bonus, 0);
    passDialogue();
    frames(4000);
    EXPECT_GT(l.spawned.size(), 30u);
    EXPECT_EQ(count(Level::captionsShown, "LevelComplete"), 0);
    EXPECT_EQ(count(Level::captionsShown, "BonusStart"), 0);
    EXPECT_FALSE(Game::gameover);
    EXPECT_EQ(Game::cheatMultiplier, 1);
    // The last player's death ends it with "LevelComplete", then straight to the results.
    l.createText("LevelComplete");
    frames(400);
    EXPECT_FALSE(MainMenu::dialogueOn);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::END);
}

TEST_F(WorldTest, PauseStopsTheLevelAndTheCountdownResumesItAfter120Frames) {
    TestLevel& l = start();
    passDialogue();
    frames(10);
    const double clock = Game::time;
    const double played = Game::totalTime;
    InputActions::press("pause");
    frame();
    ASSERT_TRUE(Game::paused);
    EXPECT_FALSE(Main::renderer->isRunning());
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::PAUSE);
    EXPECT_EQ(Main::gameMode, Main::MENU);
    EXPECT_FALSE(InputActions::active("pause")); // consumed
    const double pausedClock = Game::time, pausedPlayed = Game::totalTime;
    EXPECT_LT(pausedClock, clock);
    EXPECT_GT(pausedPlayed, played);
    frames(300);
    EXPECT_EQ(Game::time, pausedClock);
    EXPECT_EQ(Game::totalTime, pausedPlayed);
    EXPECT_FALSE(Main::mainMenu->countingDown()); // the held press was consumed

    InputActions::release("pause");
    InputActions::press("cancel"); // resume from the pause screen
    Main::mainMenu->handleInputs();
    EXPECT_EQ(pf::StageRate::get(), 60);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::COUNTDOWN);
    // The countdown clip runs on the clips' own timeline, as the native frame ticks it.
    auto nativeFrame = [this] {
        pf::Clip::tickAll();
        frame();
    };
    for (int i = 0; i < 118; ++i) nativeFrame();
    EXPECT_TRUE(Game::paused);
    nativeFrame();
    EXPECT_FALSE(Game::paused);
    EXPECT_TRUE(Main::renderer->isRunning());
    EXPECT_EQ(Main::gameMode, Main::GAME);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::GAMEPLAY);
    EXPECT_EQ(pf::StageRate::get(), Options::frameRate);
    frame();
    EXPECT_GT(Game::totalTime, pausedPlayed);
    // The long first frame after the pause counts as 0.04 s at most.
    EXPECT_LE(Game::totalTime - pausedPlayed, 0.04 + 0.04);
    (void)l;
}

TEST_F(WorldTest, PauseActionInADialogueOrTheMenusIsLeftAlone) {
    start();
    InputActions::press("pause");
    frame(); // dialogue: the game mode is empty
    EXPECT_FALSE(Game::paused);
    EXPECT_TRUE(InputActions::active("pause"));
    passDialogue();
    Main::gameMode = Main::MENU;
    frame();
    EXPECT_FALSE(Game::paused);
    EXPECT_TRUE(InputActions::active("pause"));
}

TEST_F(WorldTest, PauseDuringGameOverNeedsTheForceFlag) {
    start();
    passDialogue();
    Game::gameover = true;
    Game::pause();
    EXPECT_FALSE(Game::paused);
    Game::pause(false, true);
    EXPECT_TRUE(Game::paused);
    EXPECT_NE(Main::mainMenu->currentScreen, BaseMenu::PAUSE); // no pause menu for the results
    Game::pause(); // pause while paused resumes
    EXPECT_FALSE(Game::paused);
}

TEST_F(WorldTest, FinishLevelTearsDownOnceAndASecondCallDoesNothing) {
    TestLevel& l = start();
    l.onWave = [](TestLevel& level) {
        level.make<TestFoe>();
        level.makeBullet();
    };
    passDialogue();
    runUntilSpawned(1);
    Game::gameJuggler->delayCall([] {}, 100);
    auto& foe = *l.owned[0];
    Level* finished = Game::level;
    finished->finishLevel();
    EXPECT_TRUE(foe.killed);
    EXPECT_EQ(Game::level, nullptr);
    EXPECT_EQ(Level::instance, nullptr);
    EXPECT_TRUE(Game::gameJuggler->empty());
    EXPECT_EQ(Main::renderer->frameListenerCount(), 0u);
    EXPECT_EQ(Game::instance->numChildren(), 0);
    EXPECT_EQ(Main::mainMenu->currentScreen, BaseMenu::HUB);
    const auto screens = Main::mainMenu->screenLog.size();
    finished->finishLevel(); // still alive until the next native frame: a second call changes nothing
    EXPECT_EQ(Main::mainMenu->screenLog.size(), screens);
    frames(5); // no level frame runs any more
}

TEST_F(WorldTest, BonusFailedEndsTheRunWithLevelCompleteOutsideBossSlots) {
    struct Case {
        int slot;
        Captions captions;
    };
    for (const Case& c : {Case{3, {"BonusFailed", "LevelComplete"}}, Case{5, {"BonusFailed"}}}) {
        Options::startLevel = c.slot;
        Level::captionsShown.clear();
        MainMenu::levelComplete = false;
        TestLevel& l = start();
        passDialogue();
        Level::captionsShown.clear();
        TestFoe& foe = l.make<TestFoe>();
        foe.lifespan = 99;
        foe.setPosition(400, 300);
        l.failBonus();
        EXPECT_EQ(Level::captionsShown, c.captions) << c.slot;
        EXPECT_TRUE(Game::gameover);
        EXPECT_TRUE(MainMenu::levelComplete);
        EXPECT_TRUE(foe.superArmor);
        l.finishLevel(false);
    }
}

TEST_F(WorldTest, LevelCompleteRaisesTheTipCountersByDifficulty) {
    struct Case {
        std::string difficulty, control;
        int focus;
    };
    for (const Case& c : {Case{Options::NORMAL, Options::KEYBOARD, 3}, Case{Options::HARD, Options::KEYBOARD, 4},
                          Case{Options::HELL, Options::KEYBOARD, 6}, Case{Options::HELL, Options::MOUSE, 0}}) {
        Dialogue::focusflag = Dialogue::subbflag = Dialogue::perfectflag = 0;
        Options::difficulty = c.difficulty;
        Options::controls[0] = c.control;
        // The gameplay frame's set-up derives player 1's control kind from the joystick setting.
        Options::useJoystick = c.control != Options::MOUSE;
        TestLevel& l = start();
        l.createText("LevelComplete");
        EXPECT_EQ(Dialogue::focusflag, c.focus) << c.difficulty << " " << c.control;
        EXPECT_EQ(Dialogue::subbflag, 6);
        EXPECT_EQ(Dialogue::perfectflag, 3);
        ASSERT_FALSE(l.hud->emotes.empty());
        EXPECT_EQ(l.hud->emotes[0]->currentFrame(), Unlockables::PLAYERS[0].iconwin + 1);
        l.finishLevel(false);
    }
}

TEST_F(WorldTest, BossIncomingIsShownOnlyInRunsFromTheFirstWave) {
    for (int startWave : {1, 3}) {
        Options::startWave = startWave;
        Level::captionsShown.clear();
        TestLevel& l = start();
        l.createText("BossIncoming");
        EXPECT_EQ(count(Level::captionsShown, "BossIncoming"), startWave == 1 ? 1 : 0);
        l.finishLevel(false);
    }
}
