// The boss phase machine on a running level with a twelve-phase test boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "combat/FoeFixture.h"
#include "core/Graphics.h"
#include "core/HUD.h"
#include "core/Main.h"
#include "platform/display/Bitmap.h"
#include "platform/render/Renderer.h"

class BossTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        playersAway();
        Formations::setManual(400, 150);
    }
    TwelveBoss& spawnBoss() {
        TwelveBoss* boss = Foe::spawn<TwelveBoss>(SpawnParams{.inTime = 3, .outTime = 3});
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Frames until the boss has set up `count` phases (or a limit).
    void runUntilSetups(TwelveBoss& boss, std::size_t count, int limit = 400) {
        while (boss.setups.size() < count && limit-- > 0)
            frame();
    }
    // Ends the running phase by damage and plays the transition out; an imperfect phase earns no
    // bonus level.
    void endPhase(TwelveBoss& boss, bool perfect = false) {
        lv().perfect = perfect;
        boss.hit(boss.HP);
        complete(boss, "hurt");
    }
    bool captionShown(const std::string& name) {
        return std::find(Level::captionsShown.begin(), Level::captionsShown.end(), name) !=
               Level::captionsShown.end();
    }
};

TEST_F(BossTest, ArrivesImmuneAndWaitingWithBothRings) {
    TwelveBoss& boss = spawnBoss();
    EXPECT_TRUE(std::isinf(boss.HP)); // no 1.33 factor, no hit points before its first phase
    EXPECT_TRUE(boss.waiting);
    EXPECT_EQ(boss.patterns, 11);
    EXPECT_EQ(boss.patternNumber, 0);
    EXPECT_NE(boss.targetRing(), nullptr);
    EXPECT_NE(boss.dangerRing(), nullptr);
    ASSERT_NE(boss.pointer, nullptr);
    EXPECT_FALSE(boss.pointer->visible());
    runUntilSetups(boss, 1);
    ASSERT_EQ(boss.setups.size(), 1u);
    EXPECT_NEAR(boss.HP, 1298, 1e-9);
    EXPECT_FALSE(boss.waiting);
}

TEST_F(BossTest, PhaseSequenceDrivesTheWaveCounterThroughToLevelComplete) {
    TwelveBoss& boss = spawnBoss();
    const int counted = lv().foeCount;
    runUntilSetups(boss, 1);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(boss.patternNumber, n);
        endPhase(boss);
        EXPECT_EQ(boss.patternNumber, n + 1);
        EXPECT_EQ(lv().wave, n + 2);
        EXPECT_TRUE(std::isinf(boss.HP));
        EXPECT_FALSE(boss.dead);
        runUntilSetups(boss, std::size_t(n + 2));
        ASSERT_EQ(boss.setups.back(), n + 1);
        EXPECT_EQ(lv().foeCount, counted); // the boss is never counted out
    }
    EXPECT_NEAR(boss.setupHP[1], 59, 1e-9);
    // Phase 8 is the last without bonus: the boss dies for good.
    lv().perfect = false;
    boss.hit(boss.HP);
    EXPECT_TRUE(boss.dead);
    EXPECT_TRUE(lv().bossDead);
    EXPECT_FALSE(Game::gameover);
    EXPECT_LT(player().superArmor, 999999); // not yet: only when "dead" completes
    complete(boss, "dead");
    EXPECT_TRUE(Game::gameover);
    EXPECT_EQ(player().superArmor, 999999);
    EXPECT_EQ(boss.blasts, 1);
    EXPECT_EQ(boss.setups, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(captionShown("LevelComplete"));
    Game::gameJuggler->advanceTime(2.1);
    EXPECT_FALSE(captionShown("LevelComplete"));
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_TRUE(captionShown("LevelComplete"));
    EXPECT_TRUE(MainMenu::levelComplete);
    EXPECT_EQ(foesInTable(), 0); // removed (and freed)
}

TEST_F(BossTest, InitPatternAnswersTrueOncePerPhase) {
    TwelveBoss& boss = spawnBoss();
    runUntilSetups(boss, 1);
    frames(20);
    EXPECT_EQ(boss.setups.size(), 1u);
    EXPECT_GT(boss.ticks[0], 1);
    EXPECT_FALSE(boss.initPattern(500));
    EXPECT_NEAR(boss.HP, 1298, 1e-9);
}

TEST_F(BossTest, ABombOrTheRedWindowHoldsTheNextPhase) {
    TwelveBoss& boss = spawnBoss();
    runUntilSetups(boss, 1);
    boss.hit(boss.HP);
    complete(boss, "hurt");
    player().bombActive = true;
    frames(60);
    EXPECT_TRUE(boss.waiting);
    EXPECT_EQ(boss.setups.size(), 1u);
    player().bombActive = false;
    player().redActive = true;
    player().damageDelay = 1000; // the window stays open through the frames below
    frames(60);
    EXPECT_TRUE(boss.waiting);
    player().redActive = false;
    player().damageDelay = 0;
    runUntilSetups(boss, 2);
    EXPECT_FALSE(boss.waiting);
    EXPECT_EQ(boss.setups.size(), 2u);
}

TEST_F(BossTest, TheHurtAnimationReleasesTheTransition) {
    TwelveBoss& boss = spawnBoss();
    runUntilSetups(boss, 1);
    boss.hit(boss.HP);
    EXPECT_FALSE(boss.active);
    frames(40);
    EXPECT_EQ(boss.setups.size(), 1u); // inactive: no ticks
    // A hit in the transition takes nothing but plays the hit sound.
    Main::soundsPlayed.clear();
    boss.hit(50);
    EXPECT_TRUE(std::isinf(boss.HP));
    EXPECT_NE(std::find(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), 11), Main::soundsPlayed.end());
    complete(boss, "hurt");
    EXPECT_TRUE(boss.active);
    runUntilSetups(boss, 2);
    EXPECT_EQ(boss.setups.size(), 2u);
}

TEST_F(BossTest, BonusLevelsExtendTheFightAndALateStartShortensIt) {
    struct Row {
        int bonus, startWave;
        bool allBonus;
        int firstPhase, lastPhase;
    };
    const Row rows[] = {{0, 1, false, 0, 8}, {1, 1, false, 0, 9},  {3, 1, false, 0, 11},
                        {0, 5, false, 3, 8}, {0, 10, false, 8, 8}, {0, 11, false, 9, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.startWave * 10 + r.bonus);
        Game::bonus = r.bonus;
        Options::startWave = r.startWave;
        Options::allBonus = r.allBonus;
        TwelveBoss& boss = spawnBoss();
        EXPECT_EQ(boss.patternNumber, r.firstPhase);
        int phases = 0;
        while (!boss.dead && phases < 20) {
            runUntilSetups(boss, boss.setups.size() + 1);
            ASSERT_FALSE(boss.setups.empty());
            const int phase = boss.patternNumber;
            lv().perfect = false;
            boss.hit(boss.HP);
            ++phases;
            if (boss.dead)
                EXPECT_EQ(phase, r.lastPhase);
            else
                complete(boss, "hurt");
        }
        EXPECT_TRUE(boss.dead);
        boss.kill();
        Game::bonus = 0;
        Options::startWave = 1;
    }
}

TEST_F(BossTest, TheWaveClockEndsAPhaseWithoutThePerfectBonus) {
    TwelveBoss& boss = spawnBoss();
    runUntilSetups(boss, 1);
    const int perfects = Game::perfects;
    Game::time = 0; // the wave clock runs out
    frames(3);
    EXPECT_EQ(boss.patternNumber, 1);
    EXPECT_EQ(Game::perfects, perfects);
    EXPECT_EQ(std::count(Level::captionsShown.begin(), Level::captionsShown.end(), "TimeOut"), 1);
}

TEST_F(BossTest, TheBonusLevelIsReadBeforeThePhaseIsScored) {
    // One perfect wave before the fight; the only perfect phase is 7 or 8.
    struct Row {
        int perfectPhase, lastPhase, perfectsAfter;
    };
    for (const Row& r : {Row{7, 9, 2}, Row{8, 8, 1}}) {
        SCOPED_TRACE(r.perfectPhase);
        Game::perfects = 1;
        Game::bonus = 0;
        TwelveBoss& boss = spawnBoss();
        runUntilSetups(boss, 1);
        while (!boss.dead) {
            const int phase = boss.patternNumber;
            lv().perfect = phase == r.perfectPhase;
            boss.hit(boss.HP);
            if (boss.dead) {
                EXPECT_EQ(phase, r.lastPhase);
                break;
            }
            complete(boss, "hurt");
            runUntilSetups(boss, boss.setups.size() + 1);
        }
        EXPECT_EQ(Game::perfects, r.perfectsAfter);
        boss.kill();
    }
}

TEST_F(BossTest, CoinsShowerByWorldEndingInOneGem) {
    struct Row {
        int world, green, blue;
    };
    TwelveBoss& boss = spawnBoss();
    Options::swordDrops = Options::shieldDrops = Options::starDrops = Options::bombDrops =
        Options::heartDrops = false;
    for (const Row& r : {Row{1, 2, 0}, Row{4, 5, 0}, Row{7, 8, 0}, Row{8, 7, 2}, Row{10, 7, 6}}) {
        SCOPED_TRACE(r.world);
        for (Item* it : lv().items)
            if (it) it->kill();
        Options::startWorld = r.world;
        boss.bossCoins();
        std::map<const ItemType*, int> got;
        for (Item* it : lv().items)
            if (it) ++got[it->type];
        const std::map<const ItemType*, int> want{{&Item::COPPER_COIN, 6},
                                                  {&Item::SILVER_COIN, 5},
                                                  {&Item::GOLD_COIN, 4},
                                                  {&Item::RUPEE_GREEN, r.green},
                                                  {&Item::RUPEE_BLUE, r.blue}};
        for (const auto& [type, count] : want)
            EXPECT_EQ(got[type], count);
        EXPECT_EQ(boss.regularDrop(), nullptr); // the shower leaves no regular drop behind
    }
}

TEST_F(BossTest, ABossRemovedWithoutDyingTakesItsRingsAlong) {
    const int before = lv().platformLayer->numChildren();
    TwelveBoss& boss = spawnBoss();
    EXPECT_EQ(lv().platformLayer->numChildren(), before + 2);
    boss.kill();
    EXPECT_EQ(lv().platformLayer->numChildren(), before);
}

// The field as the player sees it: a boss inside both rings, a foe with its pointer at the bottom edge.
// The picture stays in the temporary folder (torvasse2-foes.png) for a look.
TEST_F(BossTest, FoesAndABossShowOnTheField) {
    if (!Main::textures3) Game::createSpritesheets();
    ASSERT_NE(Graphics::getTextureFromAtlas3("bossBox1"), nullptr);
    TwelveBoss& boss = spawnBoss();
    Formations::setManual(200, 300);
    Dummy* d = Foe::spawn<Dummy>();
    ASSERT_NE(boss.targetRing(), nullptr); // sized before they start turning
    EXPECT_NEAR(boss.targetRing()->width(), 2 * boss.radius, 1e-3);
    EXPECT_NEAR(boss.dangerRing()->width(), 2 * boss.collisionRadius, 1e-3);
    frames(30);
    EXPECT_EQ(boss.targetRing()->x(), boss.x());
    EXPECT_NE(boss.targetRing()->rotation(), 0);
    ASSERT_NE(d->pointer, nullptr);
    EXPECT_NEAR(d->pointer->width(), 2 * d->radius, 1e-3);
    EXPECT_EQ(d->pointer->x(), d->x());
    pf::Bitmap shot = pf::Renderer::renderToBitmap(Main::renderer->stage());
    const std::string png = (std::filesystem::temp_directory_path() / "torvasse2-foes.png").string();
    EXPECT_TRUE(shot.savePng(png));
}

// Stand-in figures are fitted to the hit area, whatever size they were drawn at and whatever scale the
// kind sets: a small foe's body covers its radius, a boss's body is never smaller than its hit area.
TEST_F(BossTest, StandInFiguresCoverTheirHitArea) {
    auto bodyOnScreen = [](const Foe& f) {
        const pf::Armature& a = *f.armature;
        const pf::PartDisplay& body = a.boneDisplay(a.data().findBone("body"));
        return double(std::max(body.width, body.height) * a.scaleX() * a.artScale());
    };
    TwelveBoss& boss = spawnBoss();
    Formations::setManual(200, 300);
    Dummy* small = Foe::spawn<Dummy>(Dummy::Stats{.radius = 14}, SpawnParams{});
    Dummy* large = Foe::spawn<Dummy>(Dummy::Stats{.radius = 70}, SpawnParams{});
    ASSERT_TRUE(small && large && boss.armature && small->armature);
    EXPECT_NEAR(bodyOnScreen(*small), 2.2 * small->radius, 0.01);
    EXPECT_NEAR(bodyOnScreen(*large), 2.2 * large->radius, 0.01);
    EXPECT_GE(bodyOnScreen(boss), 2 * boss.radius);
    EXPECT_FLOAT_EQ(small->armature->scaleX(), float(small->scale * 1.5)); // the kind's own scale stays
}
