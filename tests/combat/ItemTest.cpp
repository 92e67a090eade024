/*
 * Drops items into a running level, steps them by hand and reads the result from Game's counters,
 * the players and the medals. Tests call start() first, since a spawn needs a level, then drop(),
 * then update() on the item. New items fill the level's list in spawn order and a collected one
 * leaves a null in its slot, so the second item of a test is items[1] even when the first is gone.
 * Tests with two setups call restart() between them, and set the Options that shape players before
 * start(), which builds the players.
 */
#include "combat/PlayerFixture.h"

#include "core/SaveData.h"

namespace {
// Takes the speed last so resting items can omit it, whereas Item::spawn wants it before the type.
// A null from spawn becomes an exception, which lets callers use the result as a reference.
Item& drop(double x, double y, const ItemType& type, double sx = 0, double sy = 0) {
    Item* it = Item::spawn(x, y, sx, sy, type);
    if (!it) throw std::runtime_error("no level");
    return *it;
}
} // namespace

TEST_F(PlayerLevel, CoinPickupPaysScoreMoneyAndCounts) {
    start(1);
    SaveData::money = 0;
    // A single player starts at (400, 500), so the coin lies 10 px above and is taken on its first
    // update without moving.
    drop(400, 490, Item::GOLD_COIN);
    ASSERT_EQ(level->items.size(), 1u);
    level->items[0]->update();
    EXPECT_EQ(level->items[0], nullptr); // collected and gone
    EXPECT_EQ(Game::coinsScore, 200);
    EXPECT_EQ(SaveData::money, 4);
    EXPECT_EQ(Game::coinsCollected, 1);
    // Collecting raises the available count as well as the collected one, so the two agree at 1 of
    // 1.
    EXPECT_EQ(Game::coinsMax, 1);
}

TEST_F(PlayerLevel, FallenCoinStillCountsAsAvailable) {
    start(1);
    const int before = Game::coinsMax;
    drop(50, 698, Item::COPPER_COIN, 0, 1.5);
    // Held as a pointer because the slot turns null when the coin falls out. At 1.5 px a step it
    // goes from 698 to 699.5 and then 701, so the second update removes it.
    Item* it = level->items[0];
    it->update();
    it->update();
    EXPECT_EQ(level->items[0], nullptr);
    EXPECT_EQ(Game::coinsMax, before + 1);
    EXPECT_EQ(Game::coinsCollected, 0);
}

TEST_F(PlayerLevel, FirstPlayerInOrderCollects) {
    start(2);
    // Both players stand on the item: the first of the level's list takes it.
    for (Player* p : level->players)
        p->moveTo(400, 300);
    Player* first = level->players.front();
    first->getShield();
    drop(400, 300, Item::BOMB);
    // Below the maximum of 3, so a pickup can show. Ending at 2 and not 3 means one of the two
    // players standing on the item was paid, not both.
    Game::bombs = 1;
    level->items[0]->update();
    EXPECT_EQ(Game::bombs, 2);
    EXPECT_EQ(level->items[0], nullptr);
}

TEST_F(PlayerLevel, MagnetDrawsFromAfarAndGhostsStillCollect) {
    Options::moreMagnet = true;
    Options::playerSkin[0] = 3; // Brodin's item-radius costume
    start(1);
    Player& p = slot(0);
    // 340 px to the left of the player, far outside ordinary touching distance, so any movement
    // comes from the magnet.
    drop(400 - 340, 500, Item::SILVER_COIN);
    Item* it = level->items[0];
    const float before = it->x();
    it->update();
    EXPECT_GT(it->x(), before + 11); // pulled: about 12 px a step
    // Removed long before it could reach the player, so the coin count checked at the end holds
    // just the ghost's coin.
    level->items[0]->kill();

    restart();
    Options::moreMagnet = false;
    Options::playerSkin[0] = 1;
    start(2);
    clearArmor();
    // In a group with another player alive a hit kills at once, without a bomb window. The 60
    // frames that follow outlast the death fade, after which the player is a ghost.
    slot(0).hit();
    frames(60);
    ASSERT_TRUE(slot(0).ghostMode);
    drop(slot(0).px(), slot(0).py(), Item::COPPER_COIN);
    level->items[0]->update();
    EXPECT_EQ(Game::coinsCollected, 1); // a ghost collects while a partner lives
    (void)p;
}

TEST_F(PlayerLevel, NothingIsCollectedWithNoPlayerAlive) {
    start(1);
    // The player object still stands on the coin's spot. Collection is refused because of the
    // shared count alone.
    Game::playersAlive = 0;
    drop(400, 500, Item::COPPER_COIN);
    level->items[0]->update();
    EXPECT_NE(level->items[0], nullptr);
    Game::playersAlive = 1;
}

TEST_F(PlayerLevel, HeartRulesForOneAndTwoPlayers) {
    start(1);
    Player& p = slot(0);
    // Low charges, so that the refill to 100 shows although the heart itself has no room to add
    // anything.
    p.mainCharge = p.subCharge = 3;
    drop(p.px(), p.py(), Item::HEART);
    level->items[0]->update();
    EXPECT_EQ(p.HP, 3); // full stays full
    EXPECT_EQ(p.mainCharge, 100);
    EXPECT_EQ(p.subCharge, 100);

    restart();
    start(2);
    clearArmor();
    // Leaves slot 0 as the one living player. Slot 0 then takes the heart, but the partner gains
    // from it by coming back with one heart and a full main charge.
    slot(1).hit();
    ASSERT_TRUE(slot(1).dead);
    drop(slot(0).px(), slot(0).py(), Item::HEART);
    level->items[0]->update();
    EXPECT_FALSE(slot(1).dead);
    EXPECT_EQ(slot(1).HP, 1);
    EXPECT_EQ(Game::playersAlive, 2);
    EXPECT_EQ(slot(1).mainCharge, 100);
}

TEST_F(PlayerLevel, DiamondsRaiseTheMultiplierByDifficulty) {
    // Pointers to the option strings themselves, so the expected value below can be chosen by
    // comparing addresses.
    for (const std::string* d : {&Options::HARD, &Options::HELL}) {
        Options::difficulty = *d;
        start(1);
        Game::diamonds = 0;
        for (int i = 0; i < 3; ++i) {
            drop(slot(0).px(), slot(0).py(), Item::DIAMOND);
            // The three diamonds land in slots 0, 1 and 2. Walking the whole list with a null
            // check reaches the newest one without working out its index.
            for (Item* it : level->items) {
                if (it) it->update();
            }
        }
        EXPECT_EQ(Game::diamonds, 3);
        EXPECT_EQ(Game::multiplier, d == &Options::HARD ? 8 : 16);
        restart();
    }
}

TEST_F(PlayerLevel, ThirteenthDiamondMedalOnlyOutsideSurvival) {
    start(1);
    // One short of the goal: the single pickup below makes it 13.
    Game::diamonds = 12;
    drop(slot(0).px(), slot(0).py(), Item::DIAMOND);
    level->items[0]->update();
    EXPECT_TRUE(Achievements::medal("diamonds").unlocked);
    restart();
    // The medal was unlocked in the first half and would otherwise still be so at the final check.
    Achievements::reset();
    Options::survivalMode = true;
    start(1);
    Game::diamonds = 12;
    drop(slot(0).px(), slot(0).py(), Item::DIAMOND);
    level->items[0]->update();
    EXPECT_FALSE(Achievements::medal("diamonds").unlocked);
}

TEST_F(PlayerLevel, StarSweepsBulletsAndGrantsItsMedalAtThreeHundred) {
    start(1);
    for (int i = 0; i < 300; ++i)
        level->makeBullet().setPosition(float(100 + i), 100);
    // The last of the 300, moved to the player's own x. The push direction is then purely
    // vertical: from the player at y 500 to the bullet at y 100, scaled to a speed of 15, gives
    // (0, -15).
    Bullet& above = *level->bullets[300 - 1];
    above.setPosition(slot(0).px(), 100);
    drop(slot(0).px(), slot(0).py(), Item::STAR);
    level->items[0]->update();
    EXPECT_TRUE(Achievements::medal("star").unlocked);
    EXPECT_NEAR(above.speedX, 0, 1e-9); // straight away from the player below it
    EXPECT_NEAR(above.speedY, -15, 1e-9);
    EXPECT_EQ(above.behavior, nullptr);
    for (Bullet* b : level->bullets) {
        if (b) {
            EXPECT_TRUE(b->dead);
        }
    }
}

TEST_F(PlayerLevel, StarBelowThreeHundredBulletsGivesNoMedal) {
    start(1);
    for (int i = 0; i < 299; ++i)
        level->makeBullet();
    // Stops here if the count is off, so that the missing medal can only be put down to being one
    // bullet short.
    ASSERT_EQ(level->bulletCount, 299);
    drop(slot(0).px(), slot(0).py(), Item::STAR);
    level->items[0]->update();
    EXPECT_FALSE(Achievements::medal("star").unlocked);
}

TEST_F(PlayerLevel, ShieldAndSwordItemsArmEveryLivingPlayer) {
    start(2);
    drop(slot(0).px(), slot(0).py(), Item::SHIELD);
    level->items[0]->update();
    drop(slot(0).px(), slot(0).py(), Item::SWORD);
    level->items[1]->update();
    for (Player* p : level->players) {
        EXPECT_TRUE(p->shieldOn);
        EXPECT_TRUE(p->swordOn);
    }
}

TEST_F(PlayerLevel, RingTakesOverTheOldestSlot) {
    start(1);
    Item* first = Item::spawn(100, 100, 0, 0, Item::COPPER_COIN);
    // Together with the first coin this fills exactly ITEM_SLOTS slots, which pushes nothing out.
    // The next spawn wraps round to slot 0.
    for (std::size_t i = 1; i < Level::ITEM_SLOTS; ++i)
        Item::spawn(100, 100, 0, 0, Item::COPPER_COIN);
    EXPECT_EQ(level->items[0], first);
    const int before = Game::coinsMax;
    Item* next = Item::spawn(100, 100, 0, 0, Item::COPPER_COIN);
    EXPECT_EQ(level->items[0], next);
    EXPECT_EQ(Game::coinsMax, before + 1); // the pushed-out coin left uncollected
}

TEST_F(PlayerLevel, GlowPulsesUnderPowerUps) {
    start(1);
    Item& heart = drop(100, 100, Item::HEART);
    ASSERT_NE(heart.glow, nullptr);
    EXPECT_EQ(heart.getChildIndex(*heart.glow), 0);
    // The glow runs on the game clock and not on the item's update(). It swells from 0.55 to 0.605
    // in 0.2 s and is back at 0.55 after 0.4 s.
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_NEAR(heart.glow->scaleX(), 0.55 * 1.1, 1e-4);
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_NEAR(heart.glow->scaleX(), 0.55, 1e-4);
    EXPECT_EQ(drop(100, 100, Item::GOLD_COIN).glow, nullptr);
}

// Collected and fallen items leave the display, so a long run does not pile up hidden children.
TEST_F(PlayerLevel, CollectedAndFallenItemsLeaveTheItemLayer) {
    start(1);
    const Player& p = slot(0);
    for (int i = 0; i < 1000; ++i) {
        // One coin collected per round, while two others get their first step from 698 to 699.5.
        // The loop below gives those the second step that drops them.
        drop(p.px(), p.py(), Item::GOLD_COIN).update();
        drop(50, 698, Item::COPPER_COIN, 0, 1.5).update();
        drop(50, 698, Item::COPPER_COIN, 0, 1.5).update();
        for (Item* it : level->items)
            if (it) it->update(); // the fallen ones go below the edge
    }
    EXPECT_EQ(Game::coinsCollected, 1000);
    EXPECT_EQ(level->itemLayer->numChildren(), 0u);
    // A held item keeps living until the level's next frame frees it.
    Item& last = drop(p.px(), p.py(), Item::GOLD_COIN);
    last.update();
    EXPECT_TRUE(last.killed);
    EXPECT_EQ(last.parent(), nullptr);
}

// Reflections count toward the shield medal whichever player's shield takes them; a shield pickup by
// anyone starts the count again.
TEST_F(PlayerLevel, HundredReflectionsSharedByTwoShieldsEarnTheShieldMedal) {
    start(2);
    clearArmor();
    drop(slot(0).px(), slot(0).py(), Item::SHIELD);
    level->items[0]->update();
    auto reflectOn = [this](Player& p, int n) {
        for (int i = 0; i < n; ++i) {
            // Placed 20 px above the player and struck by a direct call, so no frames pass and the
            // shields cannot run out during the count.
            Bullet& b = level->makeBullet();
            b.setPosition(float(p.px()), float(p.py() - 20));
            b.hitPlayer();
        }
    };
    reflectOn(slot(0), 60);
    EXPECT_EQ(Achievements::bounceCount, 60);
    drop(slot(1).px(), slot(1).py(), Item::SHIELD);
    level->items[1]->update();
    EXPECT_EQ(Achievements::bounceCount, 0);
    // 50 and 49 make 99, one short. Had the second pickup not cleared the earlier 60, the medal
    // would have come after 40 more.
    reflectOn(slot(0), 50);
    reflectOn(slot(1), 49);
    EXPECT_EQ(Achievements::bounceCount, 99);
    EXPECT_FALSE(Achievements::shield.unlocked);
    reflectOn(slot(1), 1);
    EXPECT_TRUE(Achievements::shield.unlocked);
}
