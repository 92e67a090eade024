/*
 * Plays real players through the fixture's level: movement, charges, power-ups, hits, bombs, death
 * and the end of a run. Options that shape a player are set before start(); input then comes from
 * key flags, a virtual pad or the mouse position. processInputs() tests movement alone, while
 * frames() also runs weapons, step timers and the clock behind the death fade. A fresh player is
 * invulnerable, so tests that call hit() need clearArmor() first. The bomb stock matters too: with
 * bombs left, a lone player's hit opens a window before it costs a heart.
 */
#include "combat/PlayerFixture.h"

#include <algorithm>

#include "combat/Bullets.h"
#include "combat/Players/Brodin.h"
#include "platform/input/Controls.h"

TEST_F(PlayerLevel, HeartsAndMaxHPAreSharedAndSetByEveryInit) {
    Options::extraHeart1 = true;
    start(1);
    EXPECT_EQ(Player::maxHP, 4);
    EXPECT_EQ(slot(0).HP, 4);
    restart();
    start(3);
    // The extra heart is still switched on, but a group gets one heart each. maxHP is static, so
    // the new start replaces the 4 from the run before.
    EXPECT_EQ(Player::maxHP, 1);
    for (Player* p : level->players)
        EXPECT_EQ(p->HP, 1);
    EXPECT_EQ(Game::playersAlive, 3);
}

TEST_F(PlayerLevel, StartPositionsForOneToFourPlayers) {
    const std::vector<std::vector<double>> xs{{400}, {300, 500}, {250, 400, 550}, {175, 325, 475, 625}};
    for (int n = 1; n <= 4; ++n) {
        start(n);
        for (int s = 0; s < n; ++s) {
            EXPECT_EQ(slot(s).px(), xs[std::size_t(n - 1)][std::size_t(s)]) << n << " players, slot " << s;
            EXPECT_EQ(slot(s).py(), 500);
        }
        // The pointer starts at the middle of the field for any number of players, even when slot
        // 0 stands elsewhere.
        EXPECT_EQ(Game::mouseX, 400);
        EXPECT_DOUBLE_EQ(slot(0).damageMultiplier, n == 1 ? 1 : n == 2 ? 0.62 : n == 3 ? 0.47 : 0.4);
        restart();
    }
}

TEST_F(PlayerLevel, KeyboardMovesDiagonalsAtEightTenthsAndFocusHalves) {
    start(1);
    Player& p = slot(0);
    Keys::keyIsDown[Keys::rightKey] = true;
    p.processInputs();
    EXPECT_FLOAT_EQ(p.px(), 406.2f);
    EXPECT_TRUE(p.movingRight);
    // Right is still held from above, so this is a diagonal: each axis moves 6.2 * 0.8 = 4.96.
    Keys::keyIsDown[Keys::upKey] = true;
    p.processInputs();
    EXPECT_NEAR(p.px(), 406.2 + 6.2 * 0.8, 1e-4);
    EXPECT_NEAR(p.py(), 500 - 6.2 * 0.8, 1e-4);
    Keys::keyIsDown[Keys::upKey] = false;
    Keys::keyIsDown[Keys::leftKey] = true; // both ways: no net move, idle
    const float x = p.px();
    p.processInputs();
    EXPECT_NEAR(p.px(), x, 1e-4);
    Keys::keyIsDown[Keys::leftKey] = Keys::keyIsDown[Keys::rightKey] = false;
    Keys::keyIsDown[Keys::downKey] = Keys::keyIsDown[Keys::focusKey] = true;
    const float y = p.py();
    // Any value but zero would do: a focused move has to clear it.
    Dialogue::focusflag = 5;
    p.processInputs();
    EXPECT_NEAR(p.py(), y + 3.1, 1e-4);
    EXPECT_EQ(Dialogue::focusflag, 0);
    EXPECT_FLOAT_EQ(float(Player::lastY), p.py());
}

TEST_F(PlayerLevel, ControllerStickDeadZoneAndDpad) {
    start(1);
    Player& p = slot(0);
    Options::controls[0] = Options::GAMEPAD_0;
    // Two digits, so that the number must be read whole and not just from its last character.
    p.setControls("gamepad_11");
    EXPECT_EQ(p.gamepadNo, 11);
    p.setControls("gamepad_0");
    EXPECT_EQ(p.gamepadNo, 0);
    // The device's own id is 40, but the player looks it up by the pad number handed out here,
    // which must be 0 to match.
    ASSERT_EQ(Keys::binder->connect(40, "Pad"), 0);
    Keys::binder->setControl(0, pf::Control::LeftStickX, 0.2);
    Keys::binder->setControl(0, pf::Control::DPadLeft, 1);
    p.processInputs();
    EXPECT_NEAR(p.px(), 400 - 6.2, 1e-4); // stick in the dead zone: the d-pad moves
    Keys::binder->setControl(0, pf::Control::LeftStickX, 0.3);
    // The d-pad is still held to the left. The stick alone gives 0.3 * 6.2 = 1.86 to the right.
    p.processInputs();
    EXPECT_NEAR(p.px(), 400 - 6.2 + 0.3 * 6.2, 1e-4); // stick moves, d-pad ignored
}

TEST_F(PlayerLevel, PointerDragAndMouseOutPause) {
    Options::controls[0] = Options::MOUSE;
    start(1);
    Player& p = slot(0);
    Main::drag = true;
    // 3 across and 4 up is 5 px away, within the 6.2 of one step, so the player lands on the
    // pointer. The target at y 900 is too far and the step stops at 6.2.
    Game::mouseX = 403;
    Game::mouseY = 496;
    p.processInputs();
    EXPECT_FLOAT_EQ(p.px(), 403);
    EXPECT_FLOAT_EQ(p.py(), 496);
    Game::mouseX = 403;
    Game::mouseY = 900;
    p.processInputs();
    EXPECT_NEAR(p.py(), 496 + 6.2, 1e-4);
    Main::mouseOnScreen = false;
    // The pause comes on the 60th call with the pointer outside. It also puts the counter back to
    // 60 and marks the pointer as inside, so play does not pause again at once after resuming.
    for (int i = 0; i < 59; ++i)
        p.processInputs();
    EXPECT_FALSE(Game::paused);
    p.processInputs();
    EXPECT_TRUE(Game::paused);
    EXPECT_TRUE(Main::mouseOnScreen);
    EXPECT_EQ(p.mouseTimeout, 60);
    // Main's flags are static and TearDown() does not set them itself.
    Main::drag = false;
}

TEST_F(PlayerLevel, PointerOutsideNeverPausesAGroup) {
    Options::controls[0] = Options::MOUSE;
    start(2);
    Main::drag = true;
    Main::mouseOnScreen = false;
    // More than three times the 60 calls that pause a lone player.
    for (int i = 0; i < 200; ++i)
        slot(0).processInputs();
    EXPECT_FALSE(Game::paused);
    Main::drag = false;
    Main::mouseOnScreen = true;
}

TEST_F(PlayerLevel, FieldClamp) {
    start(1);
    Player& p = slot(0);
    Keys::keyIsDown[Keys::leftKey] = Keys::keyIsDown[Keys::downKey] = true;
    // 200 diagonal steps of 4.96 px would cover 992 px, well beyond both edges.
    for (int i = 0; i < 200; ++i)
        p.processInputs();
    EXPECT_EQ(p.px(), 11);
    EXPECT_EQ(p.py(), 578);
}

TEST_F(PlayerLevel, ChargeRatesByCostume) {
    start(1);
    slot(0).mainCharge = 0;
    frames(1);
    // The default costume charges faster: 0.98 * 1.04 = 1.0192 a step. Costume 2 has another perk
    // and shows the plain 0.98.
    EXPECT_NEAR(slot(0).mainCharge, 1.0192, 1e-9);
    restart();
    Options::playerSkin[0] = 2;
    start(1);
    EXPECT_EQ(slot(0).perk, Perks::LONGER_BOMB_TIME);
    frames(1);
    EXPECT_NEAR(slot(0).mainCharge, 0.98, 1e-9);
}

TEST_F(PlayerLevel, ShieldAndSwordTimersBlinkAndFade) {
    start(1);
    Player& p = slot(0);
    p.getShield();
    ASSERT_NE(p.shield, nullptr);
    pf::Image* picture = p.shield;
    frames(100);
    p.getShield();
    EXPECT_EQ(p.shield, picture); // refreshed, not a second picture
    EXPECT_EQ(p.shieldTime, 480);
    // 480 - 360 leaves 120 steps, the last moment before blinking starts. The remaining 1 + 1 +
    // 119 steps make 481 in all, one past the full time, and the shield is gone.
    frames(360);
    EXPECT_TRUE(p.shield->visible());
    frames(1);
    const bool v = p.shield->visible();
    frames(1);
    EXPECT_NE(p.shield->visible(), v); // blinking in the last 120 steps
    frames(119);
    EXPECT_FALSE(p.shieldOn);
    EXPECT_EQ(p.shield, nullptr);

    p.getSword();
    EXPECT_EQ(p.swordTime, 720);
    // Picking up the sword also fills the main charge.
    EXPECT_EQ(p.mainCharge, 100);
    EXPECT_TRUE(p.swordOn);
}

TEST_F(PlayerLevel, BombChanceWindowThenDamage) {
    start(1);
    Player& p = slot(0);
    clearArmor();
    ASSERT_TRUE(p.hittable());
    EXPECT_TRUE(p.hit());
    EXPECT_DOUBLE_EQ(p.damageDelay, 52.5);
    EXPECT_TRUE(p.inRed);
    // Foes are slowed while the window is open, and the base speed returns once it closes.
    EXPECT_DOUBLE_EQ(Options::enemySpeed, 0.1);
    EXPECT_FALSE(p.hit()); // inside the window nothing more lands
    // 52.5 - 52 leaves half a step, so the hit is still pending. Step 53 takes the delay below
    // zero and the heart is lost.
    frames(52);
    EXPECT_EQ(p.HP, 3);
    frames(1);
    EXPECT_EQ(p.HP, 2);
    EXPECT_FALSE(p.inRed);
    EXPECT_EQ(p.superArmor, 120);
    EXPECT_DOUBLE_EQ(Options::enemySpeed, Options::baseSpeed);
}

TEST_F(PlayerLevel, BombInsideTheWindowForgivesTheHit) {
    start(1);
    Player& p = slot(0);
    clearArmor();
    p.hit();
    frames(10);
    Keys::keyIsDown[Keys::bombKey] = true;
    // One frame reads the input first and runs the timers after it, so the bomb's 120 steps of
    // invulnerability already show 119.
    frames(1);
    EXPECT_FALSE(p.inRed);
    EXPECT_EQ(Game::bombs, 2);
    EXPECT_EQ(p.HP, 3);
    EXPECT_TRUE(Achievements::medal("bombRed").unlocked);
    EXPECT_EQ(p.superArmor, 120 - 1); // the bomb's invulnerability, one step run down
    EXPECT_TRUE(p.bombActive);
    EXPECT_FALSE(Keys::keyIsDown[Keys::bombKey]); // the bomb input is consumed
    // 600 frames, far longer than what was left of the window: the pending hit was dropped and not
    // just put off.
    frames(60 * 10);
    EXPECT_FALSE(p.bombActive);
    EXPECT_TRUE(level->bombFlag);
    EXPECT_EQ(p.HP, 3);
}

TEST_F(PlayerLevel, DirectDamageCases) {
    struct Case {
        int bombs;
        bool disableDeathBombs, survival;
        bool window;
    } cases[] = {
        {0, false, false, false}, {3, true, false, false}, {3, true, true, true}, {2, false, false, true}};
    for (const Case& c : cases) {
        Options::disableDeathBombs = c.disableDeathBombs;
        Options::survivalMode = c.survival;
        start(1);
        Game::bombs = c.bombs;
        Player& p = slot(0);
        clearArmor();
        // Read and not assumed to be 3, because survival gives a single heart.
        const int before = p.HP;
        EXPECT_TRUE(p.hit());
        EXPECT_EQ(p.inRed, c.window) << c.bombs << c.disableDeathBombs << c.survival;
        EXPECT_EQ(p.HP, c.window ? before : before - 1);
        restart();
    }
}

TEST_F(PlayerLevel, InfiniteHealthKeepsHearts) {
    Options::infiniteHealth = true;
    Game::bombs = 0;
    start(1);
    Game::bombs = 0;
    clearArmor();
    slot(0).hit();
    EXPECT_EQ(slot(0).HP, 3);
    // The hit still counts as taken, with its 120 steps of invulnerability. Only the heart is
    // spared.
    EXPECT_EQ(slot(0).superArmor, 120);
}

TEST_F(PlayerLevel, GroupHitKillsWhileOthersLiveThenTheLastGetsAWindow) {
    start(2);
    clearArmor();
    EXPECT_TRUE(slot(0).hit());
    EXPECT_TRUE(slot(0).dead);
    EXPECT_EQ(Game::playersAlive, 1);
    EXPECT_TRUE(slot(1).hit());
    EXPECT_TRUE(slot(1).inRed);
    // 94.5 steps: the last player of a group gets 24 on top of the usual 30 before the scaling.
    EXPECT_DOUBLE_EQ(slot(1).damageDelay, (24 + 30) * 1.75);
}

TEST_F(PlayerLevel, GhostRespawnsAfterSixHundredSteps) {
    start(2);
    clearArmor();
    Player& p = slot(0);
    p.hit();
    frames(60); // the fade ends: a ghost with a halo
    EXPECT_TRUE(p.ghostMode);
    EXPECT_NE(p.halo, nullptr);
    EXPECT_EQ(p.superArmor, Player::INFINITE_ARMOR);
    // 590 steps since the hit, just short of the limit of 600. The next 20 cross it, and about 170
    // of the 180 steps of spawn invulnerability are then left.
    frames(530);
    EXPECT_TRUE(p.dead);
    frames(20);
    EXPECT_FALSE(p.dead);
    EXPECT_FALSE(p.ghostMode);
    EXPECT_EQ(p.halo, nullptr);
    EXPECT_EQ(p.HP, 1);
    EXPECT_GT(p.superArmor, 160); // spawn invulnerability again
    EXPECT_EQ(Game::playersAlive, 2);
}

TEST_F(PlayerLevel, NoRespawnWithOneHeartHandicap) {
    Options::oneHP = true;
    start(2);
    clearArmor();
    slot(0).hit();
    // Well past the usual 600 steps, since this handicap has no respawn limit to reach.
    frames(1000);
    EXPECT_TRUE(slot(0).dead);
}

TEST_F(PlayerLevel, ReviveDuringTheDeathFadeKeepsThePlayerAlive) {
    start(2);
    clearArmor();
    Player& p = slot(0);
    p.hit();
    ASSERT_TRUE(p.dead);
    // Moves the fade's clock alone, so the player is revived partway through it. The fade's end
    // must then have no effect, or it would turn a living player into a ghost.
    Game::gameJuggler3->advanceTime(0.3);
    p.revive();
    Game::gameJuggler3->advanceTime(1.0); // past the fade's end
    frames(5);
    EXPECT_FALSE(p.dead);
    EXPECT_FALSE(p.ghostMode);
    EXPECT_EQ(p.halo, nullptr);
    // 180 less the 5 frames. The upper bound also rules out the endless invulnerability of a
    // ghost.
    EXPECT_LT(p.superArmor, 180);
    EXPECT_GT(p.superArmor, 100);
    EXPECT_EQ(p.armature->alpha(), 1);
}

TEST_F(PlayerLevel, AllDeadFailsTheLevelOrCompletesSurvival) {
    for (bool survival : {false, true}) {
        Options::survivalMode = survival;
        start(1);
        Game::bombs = 0;
        clearArmor();
        Player& p = slot(0);
        p.HP = 1;
        p.hit();
        // The run ends when the death fade does and not at the hit, so the fade has to play out
        // first.
        frames(60);
        EXPECT_TRUE(Game::gameover);
        EXPECT_EQ(level->lastText, survival ? "LevelComplete" : "LevelFailed");
        restart();
        Game::gameover = false;
    }
}

// Players who fall close together each finish their death fade after the last of them fell: the run
// still ends with one banner.
TEST_F(PlayerLevel, PlayersWhoFallTogetherEndTheRunWithOneBanner) {
    for (bool survival : {false, true}) {
        SCOPED_TRACE(survival ? "survival" : "a wave level");
        Options::survivalMode = survival;
        start(4);
        Game::bombs = 0;
        clearArmor();
        // The caption list is static and would still hold the first pass's banner.
        Level::captionsShown.clear();
        for (int s = 0; s < 4; ++s) {
            slot(s).HP = 1;
            slot(s).hit();
            // The four fall within 30 frames, less than one fade. When the first fade ends nobody
            // is alive any more, so every one of the four endings finds the run lost.
            frames(10);
        }
        frames(120);
        const auto& shown = Level::captionsShown;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), survival ? "LevelComplete" : "LevelFailed"), 1);
        EXPECT_EQ(shown.size(), 1u);
        restart();
    }
    Options::survivalMode = false;
}

// The last player lost after the level was already won: outside survival the run fails after all; where
// it counts as complete anyway, the "LevelComplete" already up is not shown twice.
TEST_F(PlayerLevel, TheLastPlayerLostAfterLevelCompleteEndsTheRunByTheDeathRule) {
    struct Case {
        const char* name;
        bool survival;
        std::vector<std::string> banners;
        bool complete;
    };
    const Case cases[] = {
        {"a wave or boss level", false, {"LevelComplete", "LevelFailed"}, false},
        {"survival", true, {"LevelComplete"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options::survivalMode = c.survival;
        TestLevel& l = start(2);
        Game::bombs = 0;
        Level::captionsShown.clear();
        // The win is staged by hand, flag and caption both, before anyone falls.
        MainMenu::levelComplete = true;
        l.createText("LevelComplete");
        clearArmor();
        for (int s = 0; s < 2; ++s) {
            slot(s).HP = 1;
            slot(s).hit();
            frames(10);
        }
        frames(60);
        EXPECT_EQ(Level::captionsShown, c.banners);
        // Outside survival the win is taken back, so the flag must be false again and not merely
        // followed by a second banner.
        EXPECT_EQ(MainMenu::levelComplete, c.complete);
        restart();
    }
    Options::survivalMode = false;
}

TEST_F(PlayerLevel, LastHeartInABonusWaveFailsTheBonusWithoutDying) {
    start(1);
    Game::isBonus = true;
    Game::bombs = 0;
    clearArmor();
    Player& p = slot(0);
    p.HP = 1;
    p.hit();
    EXPECT_FALSE(p.dead);
    // The player lives on but can't be hit again, while the level counts as complete and the run
    // as over.
    EXPECT_EQ(p.superArmor, Player::INFINITE_ARMOR);
    EXPECT_TRUE(MainMenu::levelComplete);
    EXPECT_TRUE(Game::gameover);
    Game::isBonus = false;
}

TEST_F(PlayerLevel, BombConditionsAfterSpawnAndWhileTheBombRuns) {
    start(1);
    Player& p = slot(0);
    Keys::keyIsDown[Keys::bombKey] = true;
    EXPECT_FALSE(p.bombConditions(p.controls, p.gamepadNo)); // spawn invulnerability
    // The key stays down throughout. After 180 steps the invulnerability is 0, and frame 181 reads
    // the input and fires.
    frames(181);
    EXPECT_EQ(Game::bombs, 2); // fired as soon as it ran out
    // Pressed again because firing used up the input. With the invulnerability cleared as well,
    // the running bomb is the one reason left to refuse.
    Keys::keyIsDown[Keys::bombKey] = true;
    p.superArmor = 0;
    EXPECT_FALSE(p.bombConditions(p.controls, p.gamepadNo)); // own bomb still running
}

TEST_F(PlayerLevel, AutoBombsAndPacifist) {
    Options::autoBombs = true;
    start(1);
    clearArmor();
    slot(0).hit();
    slot(0).superArmor = -1;
    // No key is pressed: the open hit window alone sets off the bomb.
    frames(1);
    EXPECT_EQ(Game::bombs, 2);
    restart();
    Options::autoBombs = false;
    Options::pacifistMode = true;
    Game::bombs = 3;
    MainMenu::fireButtonDown = true;
    start(1);
    clearArmor();
    // Fire and bomb are both held, yet pacifist mode lets neither through.
    Keys::keyIsDown[Keys::bombKey] = true;
    frames(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(Game::bombs, 3);
    EXPECT_FALSE(slot(0).chargeText1->visible());
}

TEST_F(PlayerLevel, GrazeDotFliesToThePlayer) {
    start(1);
    Bullet& b = level->makeBullet();
    b.setPosition(420, 480);
    const int before = level->bulletWaveLayer->numChildren();
    slot(0).grazeEffect(b);
    EXPECT_EQ(level->bulletWaveLayer->numChildren(), before + 1);
    // The dot's flight takes no more than a quarter of a second, and it leaves the layer by itself
    // at the end.
    Game::gameJuggler3->advanceTime(0.25);
    EXPECT_EQ(level->bulletWaveLayer->numChildren(), before);
}

TEST_F(PlayerLevel, GrazeDistancesWithAndWithoutThePerk) {
    struct Case {
        double distance;
        bool grazePerk;
        int grazes, hits;
    } cases[] = {
        {25.9, false, 1, 0}, {26.5, false, 0, 0}, {3.9, false, 0, 1}, {45.9, true, 1, 0}, {46.5, true, 0, 0}};
    for (const Case& c : cases) {
        Options::playerSkin[0] = c.grazePerk ? 2 : 1;
        start(1, 1); // roster 1 wears the graze perk in costume 2
        Player& p = slot(0);
        clearArmor();
        // Without bombs a hit costs its heart at once, so it can be read straight after the
        // update.
        Game::bombs = 0;
        Options::enemySpeed = 1;
        Bullet::setOrigin(p.px() + c.distance, p.py());
        Bullet& b = Bullet::create(0, 0, Bullets::paleDot);
        const int before = Game::grazeCount;
        const int hearts = p.HP;
        b.update();
        b.update(); // each bullet grazes once
        EXPECT_EQ(Game::grazeCount - before, c.grazes) << c.distance;
        EXPECT_EQ(hearts - p.HP, c.hits) << c.distance;
        restart();
    }
}

TEST_F(PlayerLevel, InfiniteBombsKeepTheStock) {
    Options::infiniteBombs = true;
    start(1);
    clearArmor();
    Keys::keyIsDown[Keys::bombKey] = true;
    frames(1);
    EXPECT_TRUE(slot(0).bombActive);
    EXPECT_EQ(Game::bombs, 3);
}

TEST_F(PlayerLevel, HeartAndBombPickupsStopAtTheMaximum) {
    start(1);
    Player& p = slot(0);
    p.getHeart();
    EXPECT_EQ(p.HP, 3);
    p.HP = 1;
    p.getHeart();
    EXPECT_EQ(p.HP, 2);
    p.getBomb();
    EXPECT_EQ(Game::bombs, 3);
    // One below the maximum of 3 would also do; the point is that there is room for a pickup to
    // count.
    Game::bombs = 1;
    p.getBomb();
    EXPECT_EQ(Game::bombs, 2);
}

// The last heart lost under a full screen earns the medal from 999 live bullets on.
TEST_F(PlayerLevel, LosingTheLastHeartEarnsDie999AtNineHundredNinetyNineBullets) {
    for (int bullets : {998, 999}) {
        Achievements::reset();
        start(1);
        Game::bombs = 0;
        clearArmor();
        // Parked in a corner far from the player, so the bullets raise the count without hitting.
        for (int i = 0; i < bullets; ++i) level->makeBullet().setPosition(10, 10);
        ASSERT_EQ(level->bulletCount, bullets);
        slot(0).HP = 1;
        slot(0).hit();
        // No frames run in between: the medal is decided inside hit() itself, while the bullets
        // are still alive.
        EXPECT_EQ(Achievements::die999.unlocked, bullets == 999) << bullets;
        restart();
    }
}
