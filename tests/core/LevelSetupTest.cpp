// Level set-up: wave counter, players, layers, cheat rules and the entity tables' slot rules.
#include <gtest/gtest.h>

#include "platform/display/Filter.h"
#include "progression/Achievements.h"
#include "support/TestWorld.h"
#include "progression/Unlockables.h"

TEST_F(WorldTest, SeventeenLayersInOrderWithThePlayersBetweenChargeAndItemLayers) {
    Options::playerEnabled = {true, false, true, false};
    Options::player = {3, 0, 5, 0};
    TestLevel& l = start();
    ASSERT_EQ(l.players.size(), 2u);
    // Players are stored from the highest enabled slot down, so slot 2 comes before slot 0, and
    // l.player is the last entry, the lowest enabled slot.
    EXPECT_EQ(l.players[0]->slot, 2);
    EXPECT_EQ(l.players[0]->character, 5);
    EXPECT_EQ(l.players[1]->slot, 0);
    EXPECT_EQ(l.player, l.players[1]);
    EXPECT_EQ(Game::playersAlive, 2);

    std::vector<const pf::DisplayObject*> expected{l.bg,          l.platformLayer, l.foeLayer,  l.particleLayer,
                                                   l.chargeLayer, l.players[0],    l.players[1], l.itemLayer,
                                                   l.shotLayer,   l.bulletLayer,   l.bulletWaveLayer,
                                                   l.HPLayer,     l.topLayer,      l.foeFadeLayer,
                                                   l.scoreLayer,  l.scoreLayerRed, l.textLayer, l.hud};
    // Has to stop the test on a mismatch, because the loop below indexes expected by the level's
    // own child count.
    ASSERT_EQ(l.numChildren(), int(expected.size()));
    for (int i = 0; i < l.numChildren(); ++i) EXPECT_EQ(l.getChildAt(i), expected[i]) << i;
    EXPECT_EQ(l.parent(), Game::instance);
    EXPECT_FALSE(l.touchable());
    EXPECT_EQ(l.shots.size(), Level::SHOT_SLOTS);
}

TEST_F(WorldTest, PixelatedModeFiltersOnlyTheLowestEnabledPlayer) {
    Options::pixelatedMode = true;
    Options::playerEnabled = {true, false, true, false};
    TestLevel& l = start();
    // Stops the test before a missing filter is dereferenced. The casts below are unchecked and
    // rely on the filter being a PixelateFilter.
    ASSERT_TRUE(l.player->filter());
    EXPECT_EQ(static_cast<pf::PixelateFilter&>(*l.player->filter()).pixelSize(), 3);
    EXPECT_FALSE(l.players[0]->filter());
    EXPECT_EQ(static_cast<pf::PixelateFilter&>(*l.bg->filter()).pixelSize(), 4);
    EXPECT_EQ(static_cast<pf::PixelateFilter&>(*l.bulletLayer->filter()).pixelSize(), 2);
    EXPECT_FALSE(l.hud->filter());
    EXPECT_FALSE(l.textLayer->filter());
}

TEST_F(WorldTest, StartWaveGivesTheWaveCounterLoweredOnBossSlots) {
    struct Case {
        int slot, startWave, wave;
    };
    // The start wave counts from 1 and the counter from 0, so slot 3 at wave 5 gives 4. Slots 5
    // and 6 are the boss slots: waves 5 and 3 both come down to 1 there, while wave 1 still gives
    // 0.
    for (const Case& c : {Case{5, 5, 1}, Case{6, 3, 1}, Case{3, 5, 4}, Case{5, 1, 0}, Case{1, 1, 0}}) {
        Options::startLevel = c.slot;
        Options::startWave = c.startWave;
        EXPECT_EQ(start().wave, c.wave) << "slot " << c.slot << " wave " << c.startWave;
    }
}

TEST_F(WorldTest, CheatsAndHandicapsSetTheScoreAndSpeedFactors) {
    struct Case {
        std::vector<std::string> flags;
        bool survival;
        double cheatMultiplier, speedCheat;
    };
    // Speed percentages are added, not multiplied: in the first case 1 - 0.10 - 0.05 + 0.05 = 0.9,
    // and in the third 1 + 0.15 + 0.10 = 1.25, where a product would give 1.265. Survival ignores
    // the same flags and keeps both factors at 1.
    const Case cases[] = {
        {{"decreaseSpeed10", "decreaseSpeed5", "moreMagnet", "increaseSpeed5", "decreaseAttack15"}, false, 0.85, 0.9},
        {{"decreaseSpeed10", "decreaseSpeed5", "moreMagnet", "increaseSpeed5", "decreaseAttack15"}, true, 1, 1},
        {{"increaseSpeed15", "increaseSpeed10"}, false, 1.5, 1.25},
        {{}, false, 1, 1},
    };
    for (const auto& c : cases) {
        // Flags outlive a round of the loop, so both tables are cleared first; otherwise one
        // case's cheats would add to the next.
        for (const auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS})
            for (const auto& row : *table) *Options::flag(row.id) = false;
        for (const auto& f : c.flags) *Options::flag(f) = true;
        Options::startLevel = c.survival ? 7 : 1;
        start();
        EXPECT_NEAR(Game::cheatMultiplier, c.cheatMultiplier, 1e-12);
        EXPECT_NEAR(Options::enemySpeedMultiplierCheat, c.speedCheat, 1e-12);
        EXPECT_NEAR(Options::enemySpeed, c.speedCheat, 1e-12);
    }
    EXPECT_FALSE(Achievements::noScore.unlocked);
}

TEST_F(WorldTest, CheatsWorthAHundredPercentOrMoreRequestTheNoScoreMedal) {
    Options::invincibility = true;
    start();
    EXPECT_LE(Game::cheatMultiplier, 0);
    EXPECT_TRUE(Achievements::noScore.unlocked);
}

TEST_F(WorldTest, FullFoeAndShotTablesRefuseTheSpawnInsteadOfSearchingForEver) {
    TestLevel& l = start();
    std::vector<TestFoe*> foes;
    // Even foes get 100 and odd ones 0, and only the former enter foeCount, which is why a full
    // table counts 250. So killing foe 7 below leaves the count alone, and killing foe 8 lowers it
    // to 249.
    for (std::size_t i = 0; i < Level::FOE_SLOTS; ++i) foes.push_back(&l.make<TestFoe>(i % 2 ? 0 : 100));
    EXPECT_EQ(l.foeCount, 250);
    for (std::size_t i = 0; i < foes.size(); ++i) ASSERT_EQ(foes[i]->tableIndex, int(i));
    TestFoe& extra = l.make<TestFoe>();
    // A refused foe still exists as an object, but it belongs to no table and is not counted.
    EXPECT_EQ(extra.tableLevel, nullptr);
    EXPECT_EQ(l.foeCount, 250);
    foes[7]->kill();
    EXPECT_EQ(l.foeCount, 250);
    foes[8]->kill();
    EXPECT_EQ(l.foeCount, 249);
    TestFoe& late = l.make<TestFoe>();
    EXPECT_EQ(late.tableIndex, 7); // first free slot from the moving index, wrapping round
    EXPECT_EQ(l.foeCount, 250);

    for (std::size_t i = 0; i < Level::SHOT_SLOTS; ++i) ASSERT_FALSE(l.makeShot().inert());
    EXPECT_TRUE(l.makeShot().inert()); // refused
}

TEST_F(WorldTest, ItemRingKeepsTheLatest300) {
    TestLevel& l = start();
    TestItem& first = l.make<TestItem>();
    for (int i = 1; i < 300; ++i) l.make<TestItem>();
    EXPECT_EQ(first.tableIndex, 0);
    TestItem& late = l.make<TestItem>();
    EXPECT_EQ(late.tableIndex, 0);
    EXPECT_EQ(l.items[0], &late);
    EXPECT_EQ(first.tableLevel, nullptr);
    passDialogue();
    frames(3);
    EXPECT_EQ(first.updates, 0);
    EXPECT_EQ(late.updates, 3);
    // Both items have tableIndex 0, so a kill that cleared the slot by index alone would drop the
    // newer item from the table.
    first.kill(); // leaves the newer item's slot alone
    EXPECT_EQ(l.items[0], &late);
}

TEST_F(WorldTest, BulletRingOverwritesTheOldestSlotAndAClearEmptiesTheTable) {
    TestLevel& l = start();
    // Starting two slots before the end lets three bullets show the wrap without filling the ring.
    l.bulletIndex = Level::BULLET_SLOTS - 2;
    Bullet& a = l.makeBullet();
    Bullet& b = l.makeBullet();
    Bullet& c = l.makeBullet();
    EXPECT_EQ(a.tableIndex, int(Level::BULLET_SLOTS) - 2);
    EXPECT_EQ(b.tableIndex, int(Level::BULLET_SLOTS) - 1);
    EXPECT_EQ(c.tableIndex, 0); // the ring wraps
    EXPECT_EQ(l.bullets.size(), Level::BULLET_SLOTS);
    // Read now because a and d turn out to be the same pool object, so only the serial can tell
    // the old bullet from the new.
    const auto first = a.serial();
    l.bulletIndex = Level::BULLET_SLOTS - 2;
    Bullet& d = l.makeBullet(); // written over a live bullet: the older one is torn down first
    EXPECT_EQ(l.bullets[Level::BULLET_SLOTS - 2], &d);
    EXPECT_NE(d.serial(), first); // the slot's pool object, made into a new bullet
    // One bullet was torn down and one added, so the count stays at 3, while bullets.size() is the
    // table's length and not the number alive.
    EXPECT_EQ(l.bulletCount, 3);
    Bullet::killAllBullets();
    EXPECT_TRUE(d.killed);
    EXPECT_TRUE(l.bullets.empty());
    EXPECT_EQ(l.bulletCount, 0);
}

TEST_F(WorldTest, UseBombGivesLivingPlayersInvincibility) {
    Options::playerEnabled = {true, true, true, false};
    TestLevel& l = start();
    l.players[0]->perk = Unlockables::LONGER_INVINCIBILITY;
    l.players[1]->dead = true;
    // The perk triples the time, 120 to 360. The dead player's value is saved first, since the
    // bomb must leave it as it was, whatever it is.
    const double untouched = l.players[1]->superArmor;
    Level::useBomb(120);
    EXPECT_EQ(l.players[0]->superArmor, 360);
    EXPECT_EQ(l.players[1]->superArmor, untouched);
    EXPECT_EQ(l.players[2]->superArmor, 120);
}
