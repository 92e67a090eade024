#include <cmath>

#include "combat/CombatField.h"

namespace {

class ShotTest : public CombatField {
protected:
    Shot& shoot(double x, double y, double angle, double speed, const ProjectileType& type,
                Player* owner = nullptr, ShotBehavior behavior = nullptr, const BehaviorParams& params = {}) {
        Shot::setOrigin(x, y);
        return Shot::create(angle, speed, type, owner, behavior, params);
    }
};

} // namespace

TEST_F(ShotTest, DamageTakesThePlayersMultipliers) {
    struct Case {
        const char* what;
        bool owned;
        double multiplier;
        bool x100;
        bool survival;
        double survivalFactor;
        double expected;
    };
    // sword: damage 5.8.
    const Case cases[] = {
        {"one player", true, 1, false, false, 1, 5.8},
        {"two players", true, 0.62, false, false, 1, 5.8 * 0.62},
        {"four players", true, 0.4, false, false, 1, 5.8 * 0.4},
        {"damage x100", true, 1, true, false, 1, 580},
        {"survival", true, 0.62, false, true, 0.5, 5.8 * 0.62 * 0.5},
        {"no player keeps the record's damage", false, 0.4, false, true, 0.5, 5.8},
        {"no player, x100", false, 1, true, false, 1, 580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldPlayer& p = addPlayer(0, 0);
        p.damageMultiplier = c.multiplier;
        Options::damageX100 = c.x100;
        Options::survivalMode = c.survival;
        Options::survivalDamageMultiplier = c.survivalFactor;
        Shot& s = shoot(100, 100, -90, 10, Bullets::sword, c.owned ? &p : nullptr);
        EXPECT_NEAR(s.damage, c.expected, 1e-9);
    }
    Options::damageX100 = false;
    Options::survivalMode = false;
    Options::survivalDamageMultiplier = 1;
}

TEST_F(ShotTest, HitsWithinTheSumOfSquaredRadii) {
    // A shot of radius 4 and a foe of radius 30 (as enlarged at set-up): sqrt(30² + 4²) ~ 30.27, not 34.
    FieldFoe& foe = addFoe(400, 300, 30);
    Shot& near = shoot(430.2, 300, 0, 0, Bullets::quorlNote); // radius 5: sqrt(925) ~ 30.41
    near.hitFoes();
    EXPECT_EQ(foe.hitsTaken, 1);
    Shot& far = shoot(430.5, 300, 0, 0, Bullets::quorlNote);
    far.hitFoes();
    EXPECT_EQ(foe.hitsTaken, 1);
    EXPECT_FALSE(far.dead);
}

TEST_F(ShotTest, AnOrdinaryShotHitsEveryFoeItOverlapsAndGoesOnce) {
    FieldFoe& a = addFoe(400, 300, 20);
    FieldFoe& b = addFoe(405, 300, 20);
    FieldFoe& away = addFoe(600, 300, 20);
    static int hooks;
    hooks = 0;
    Shot& s = shoot(402, 300, -90, 5, Bullets::sword2);
    s.onDeathFunction = [](Shot&) { ++hooks; };
    s.update();
    EXPECT_EQ(a.hitsTaken, 1);
    EXPECT_EQ(b.hitsTaken, 1);
    EXPECT_EQ(away.hitsTaken, 0);
    EXPECT_DOUBLE_EQ(a.damageTaken, 5);
    EXPECT_DOUBLE_EQ(b.damageTaken, 5);
    EXPECT_EQ(hooks, 2);
    EXPECT_TRUE(s.killed);
    EXPECT_EQ(level->shots[s.index], nullptr);
    EXPECT_EQ(s.y(), 300); // spent before it moved
}

TEST_F(ShotTest, FoesOutOfReachAreSkipped) {
    FieldFoe& dead = addFoe(400, 300, 20);
    dead.dead = true;
    FieldFoe& armoured = addFoe(400, 300, 20);
    armoured.superArmor = true;
    FieldFoe& shield = addFoe(400, 300, 20);
    FieldFoe& inside = addFoe(400, 300, 20);
    inside.container = &shield;
    Shot& s = shoot(400, 300, 0, 0, Bullets::sword2);
    s.hitFoes();
    EXPECT_EQ(dead.hitsTaken + armoured.hitsTaken + inside.hitsTaken, 0);
    EXPECT_EQ(shield.hitsTaken, 1);

    shield.dead = true; // once the container is gone the foe inside can be hit
    Shot& t = shoot(400, 300, 0, 0, Bullets::sword2);
    t.hitFoes();
    EXPECT_EQ(inside.hitsTaken, 1);

    FieldFoe& hidden = addFoe(700, 100, 20);
    hidden.hidden = true;
    Shot& u = shoot(700, 100, 0, 0, Bullets::sword2);
    u.update();
    EXPECT_TRUE(u.killed); // spent on it
    EXPECT_EQ(hidden.damageTaken, 0);

    Shot& aim = shoot(400, 300, 0, 0, Bullets::kestorAim); // damage 0 passes through everything
    aim.update();
    EXPECT_FALSE(aim.dead);
}

TEST_F(ShotTest, APiercingShotHandsEveryHitToItsBehaviour) {
    addFoe(400, 300, 20);
    addFoe(410, 300, 20);
    static int bursts;
    bursts = 0;
    Shot& s = shoot(405, 300, 0, 0, Bullets::kestorCluster, nullptr, [](Shot& self, BehaviorParams&) {
        if (self.age == 99999) ++bursts;
    });
    s.dontHit = true;
    s.update();
    EXPECT_EQ(bursts, 3); // once per foe overlapped, then the frame's own run (age stays 99999)
    EXPECT_FALSE(s.dead);
    s.update();
    EXPECT_EQ(bursts, 6); // again on every frame it overlaps

    // A behaviour that bursts the shot at its first hit: the other foe still takes the damage.
    FieldFoe& c = addFoe(100, 100, 20);
    FieldFoe& d = addFoe(105, 100, 20);
    Shot& t = shoot(102, 100, 0, 0, Bullets::kestorCluster, nullptr, [](Shot& self, BehaviorParams&) {
        if (self.age == 99999) self.kill();
    });
    t.dontHit = true;
    t.update();
    EXPECT_TRUE(t.killed);
    EXPECT_EQ(c.hitsTaken, 1);
    EXPECT_EQ(d.hitsTaken, 1);
}

TEST_F(ShotTest, MarginAndMotion) {
    Shot& s = shoot(400, -39, -90, 0, Bullets::sword5); // margin 10
    s.update();
    EXPECT_TRUE(s.killed);
    Shot& m = shoot(400, -39, -90, 0, Bullets::sword3); // margin 40
    m.update();
    EXPECT_FALSE(m.killed);
    Shot& f = shoot(400, -41, -90, 0, Bullets::sword3);
    f.update();
    EXPECT_TRUE(f.killed);

    Options::enemySpeed = 0.1; // shots are not slowed
    Shot& g = shoot(400, 300, 0, 6, Bullets::knife);
    g.update();
    EXPECT_NEAR(g.x(), 406, 1e-4);
    Options::enemySpeed = 1;
}

TEST_F(ShotTest, PulsingShotsThrobAroundTheDefaultScale) {
    Shot& s = shoot(400, 300, 0, 0, Bullets::zelvBall); // record scale 0.5... and ballBunny 0.6
    Shot& t = shoot(400, 300, 0, 0, Bullets::ballBunny);
    for (int k = 1; k <= 6; ++k) {
        s.update();
        t.update();
        EXPECT_NEAR(s.image()->scaleX(), 0.5 + std::fmod(double(k), 5.0) / 40, 1e-6);
        EXPECT_NEAR(t.image()->scaleX(), 0.5 + std::fmod(double(k), 5.0) / 40, 1e-6);
    }
}

TEST_F(ShotTest, AFullTableRefusesTheShotAndTheSearchEnds) {
    for (std::size_t k = 0; k < Shot::SLOTS; ++k)
        EXPECT_FALSE(shoot(400, 300, 0, 0, Bullets::sword).inert());
    Shot& refused = shoot(400, 300, 0, 0, Bullets::sword);
    EXPECT_TRUE(refused.inert());
    refused.update();
    refused.kill(); // harmless
    EXPECT_EQ(level->shotLayer->numChildren(), int(Shot::SLOTS));

    // A freed slot is found from the moving index on.
    level->shots[417]->kill();
    Shot& again = shoot(400, 300, 0, 0, Bullets::sword);
    EXPECT_EQ(again.index, 417);
    EXPECT_EQ(level->shotIndex, 418u);
}

TEST_F(ShotTest, AFoeThatMovedSinceTheLastFrameIsHitWhereItIsNow) {
    FieldFoe& foe = addFoe(100, 100, 20);
    Shot& a = shoot(400, 500, -90, 0, Bullets::sword2);
    a.update();
    EXPECT_EQ(foe.hitsTaken, 0);
    // Next frame: the first shot is gone and a new one, in a later slot, starts the walk; the foe has
    // moved over it.
    a.kill();
    Shot& b = shoot(600, 500, -90, 0, Bullets::sword2);
    ASSERT_GT(b.index, a.index);
    foe.setPosition(600, 500);
    Game::gameJuggler3->advanceTime(1.0 / 60);
    b.update();
    EXPECT_EQ(foe.hitsTaken, 1);
}

TEST_F(ShotTest, WhatAHitDoesToTheFoesIsSeenByTheNextShotOfTheWalk) {
    // A hit on the first foe moves a second one onto the next shot, kills a third that stood there and
    // lifts a fourth's armour: the later shot of the same walk sees all of it.
    FieldFoe& struck = addFoe(100, 100, 20);
    FieldFoe& mover = addFoe(700, 100, 20);
    FieldFoe& doomed = addFoe(300, 100, 20);
    FieldFoe& armoured = addFoe(300, 100, 20);
    armoured.superArmor = true;
    struck.onHit = [&] {
        mover.setPosition(300, 100);
        doomed.dead = true;
        armoured.superArmor = false;
    };
    Shot& first = shoot(100, 100, -90, 0, Bullets::sword2);
    Shot& second = shoot(300, 100, -90, 0, Bullets::sword2);
    ASSERT_GT(second.index, first.index);
    first.update();
    second.update();
    EXPECT_EQ(struck.hitsTaken, 1);
    EXPECT_EQ(mover.hitsTaken, 1);
    EXPECT_EQ(doomed.hitsTaken, 0);
    EXPECT_EQ(armoured.hitsTaken, 1);
}
