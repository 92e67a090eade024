// The shield on the recording level: what ends it (no sources, the last source's death, the parent's
// death, the wave's close), what it keeps off its parent (shots, the beam, touch; not bombs), and its
// size, hit points and picture.
#include "Foes/Shield.h"
#include "Foes/BossBigBush.h"
#include "Foes/Runes.h"
#include "KindRecording.h"
#include "combat/PlayerField.h"
#include "combat/Shot.h"
#include "platform/particles/ParticleSystem.h"

namespace {

class ShieldTest : public KindRecordingTest {
protected:
    Shield* shieldOver(Foe& parent, std::vector<pf::WeakRef<Foe>> sources) {
        return Foe::spawn<Shield>(
            SpawnParams{.parent = &parent, .params = {0, 0}, .sources = std::move(sources)});
    }
    // A source that never fires.
    RuneYellow* passiveRune(double x, double y) {
        RuneYellow* rune = place<RuneYellow>(x, y);
        rune->activateAt(99);
        return rune;
    }
};

} // namespace

TEST_F(ShieldTest, WithoutSourcesOrParentItEndsOnItsOwn) {
    struct Case {
        const char* what;
        bool parent, listGiven;
        int standsTicks; // ticks it stands before the one that ends it
    };
    const Case cases[] = {
        {"missing sources", true, false, 4},
        {"empty sources", true, true, 4},
        {"no parent", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        RuneRed* parent = place<RuneRed>(400, 200);
        SpawnParams params;
        if (c.parent) params.parent = parent;
        if (c.listGiven) params.sources = {};
        Shield* shield = Foe::spawn<Shield>(std::move(params));
        ASSERT_TRUE(shield);
        EXPECT_EQ(shield->armature->currentAnimation(), c.parent ? "idle" : "in");
        EXPECT_EQ(parent->container.get(), c.parent ? shield : nullptr);
        runTicks(c.standsTicks);
        EXPECT_FALSE(shield->dead);
        runTicks(1);
        EXPECT_TRUE(shield->dead);
        EXPECT_EQ(shield->p, c.standsTicks + 1);
        EXPECT_FALSE(parent->container);
        EXPECT_TRUE(PlayerField::foeInPlay(*parent));
        if (!c.parent) {
            // Built alone it comes in once, then idles (here through its fade).
            pf::WeakRef<Foe> kept = shield;
            step(50);
            ASSERT_TRUE(kept);
            EXPECT_EQ(shield->armature->currentAnimation(), "idle");
        }
        restart();
    }
}

TEST_F(ShieldTest, ShieldsSharingSourcesAllEndOnTheTickAfterTheLastDies) {
    play();
    RuneYellow* a = passiveRune(200, 100);
    RuneYellow* b = passiveRune(600, 100);
    std::vector<Foe*> parents{place<RuneRed>(250, 250), place<RuneRed>(400, 250), place<RuneRed>(550, 250)};
    std::vector<Shield*> shields;
    for (Foe* parent : parents)
        shields.push_back(shieldOver(*parent, {a, b}));
    runTicks(10);
    a->hit(1e6);
    runTicks(60); // past the first one's fade: the second still holds all three up
    for (Shield* s : shields)
        EXPECT_FALSE(s->dead);
    b->hit(1e6);
    for (Shield* s : shields)
        EXPECT_FALSE(s->dead);
    runTicks(1);
    for (std::size_t k = 0; k < shields.size(); ++k) {
        EXPECT_TRUE(shields[k]->dead) << k;
        EXPECT_FALSE(parents[k]->container) << k;
    }
    // The shield's end: its wave and its sound, no particles and nothing dropped.
    EXPECT_EQ(rec.soundCount(183), 3);
    EXPECT_FALSE(shields[0]->fireParticles()->visible());
}

TEST_F(ShieldTest, ASourceThatLeftWithoutDyingKeepsItUpUntilTheWaveCloses) {
    play();
    place<RuneRed>(700, 100); // keeps the wave open
    RuneYellow* source = passiveRune(200, 100);
    RuneRed* parent = place<RuneRed>(400, 250);
    Shield* shield = shieldOver(*parent, {source});
    runTicks(5);
    source->kill(); // off the end of its path
    runTicks(20);
    EXPECT_FALSE(shield->dead);
    EXPECT_FALSE(PlayerField::foeInPlay(*parent));
    // The wave's close takes every score-less foe silently; the parent is free again.
    lv().clearBullets();
    EXPECT_TRUE(shield->dead);
    EXPECT_TRUE(PlayerField::foeInPlay(*parent));
    EXPECT_EQ(rec.soundCount(183), 0);
}

TEST_F(ShieldTest, ItTakesTheShotsAndTheBeamButBombsStillReachTheFoeInside) {
    play();
    RuneYellow* source = passiveRune(100, 100);
    RuneRed* parent = place<RuneRed>(400, 250);
    Shield* shield = shieldOver(*parent, {source});
    EXPECT_NEAR(shield->HP, 132999998.67, 0.01);
    EXPECT_EQ(shield->score, 0);
    EXPECT_EQ(lv().foeCount, 2); // not counted in the wave
    // Drawn just above the foe it covers.
    EXPECT_EQ(lv().foeLayer->getChildIndex(*shield), lv().foeLayer->getChildIndex(*parent) + 1);
    const double full = parent->HP, shieldHP = shield->HP;
    step();
    ::Shot::setOrigin(400, 250);
    ::Shot::create(-90, 0, Bullets::sword, nullptr);
    step(2);
    EXPECT_EQ(parent->HP, full);
    EXPECT_LT(shield->HP, shieldHP);
    EXPECT_FALSE(PlayerField::foeInPlay(*parent));
    // A bomb hurts it all the same, and kills it: the shield ends on its next tick.
    Foe::hurtAllFoes(5);
    EXPECT_EQ(parent->HP, full - 5);
    Foe::hurtAllFoes(1e6);
    EXPECT_TRUE(parent->dead);
    EXPECT_FALSE(shield->dead);
    runTicks(2);
    EXPECT_TRUE(shield->dead);
}

TEST_F(ShieldTest, ATouchIsTheShieldsAtTheParentsRadiusPlusNine) {
    struct Case {
        double distance;
        bool hurt;
    };
    // The rune's radius is 32 (26 + 6): the shield reaches 41.
    for (const Case& c : {Case{20, true}, Case{40.5, true}, Case{41.5, false}}) {
        SCOPED_TRACE(c.distance);
        play({.invincible = false});
        player().superArmor = 0;
        player().damageDelay = 0;
        RuneRed* parent = place<RuneRed>(400, 250);
        parent->activateAt(99);
        Shield* shield = shieldOver(*parent, {passiveRune(100, 100)});
        EXPECT_EQ(shield->radius, parent->radius + 9);
        const double full = parent->HP, shieldHP = shield->HP;
        player().setPosition(400, float(250 + c.distance));
        step(2);
        EXPECT_EQ(parent->HP, full); // the foe inside never touches anyone
        EXPECT_EQ(shield->HP, c.hurt ? shieldHP - 200 : shieldHP);
        restart();
    }
}

TEST_F(ShieldTest, ABossShieldIsDrawnAtThreeQuartersAndHiddenWhileItsFoeWaitsHidden) {
    play();
    RuneYellow* source = passiveRune(100, 100);
    Formations::setManual(400, 150);
    BossBigBush* boss = Foe::spawn<BossBigBush>();
    ASSERT_TRUE(boss);
    Shield* onBoss = shieldOver(*boss, {source});
    EXPECT_DOUBLE_EQ(onBoss->scale, (boss->radius + 3) / 100 * 0.75);
    EXPECT_EQ(onBoss->radius, boss->radius + 9);
    RuneRed* foe = place<RuneRed>(600, 250);
    Shield* onFoe = shieldOver(*foe, {source});
    EXPECT_DOUBLE_EQ(onFoe->scale, (foe->radius + 3) / 100);
    // A foe waiting out of sight for its slot: its shield is out of sight with it until it shows.
    foe->deactivate();
    runTicks(1);
    EXPECT_FALSE(onFoe->visible());
    foe->activate();
    runTicks(1);
    EXPECT_TRUE(onFoe->visible());
}
