#pragma once
// Test foe kinds and a twelve-phase test boss on a running test level.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/Boss.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "core/Effects.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureEvent.h"
#include "platform/tween/Juggler.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "support/TestWorld.h"

// A plain kind that counts what the base calls on it.
class Dummy : public Foe {
public:
    struct Stats {
        double hp = 12;
        double radius = 30;
        int score = 100;
    };
    explicit Dummy(SpawnParams params = {}) : Dummy(Stats{}, std::move(params)) {}
    Dummy(Stats stats, SpawnParams params) {
        graphic = "!Armatures/GreenBush";
        radius = stats.radius;
        HP = stats.hp;
        score = stats.score;
        init(params);
    }
    int patternRuns = 0, deaths = 0, hits = 0;
    std::vector<int> seenP;

protected:
    void pattern() override {
        ++patternRuns;
        seenP.push_back(p);
    }
    void onDeath() override { ++deaths; }
    void onHit() override { ++hits; }
};

// Attacks wherever it is, like the larger meteors.
class RoamingDummy : public Dummy {
public:
    using Dummy::Dummy;

protected:
    bool alwaysInsideField() const override { return true; }
};

// Ticks whatever its state, like the worm segments.
class SegmentDummy : public Dummy {
public:
    using Dummy::Dummy;

protected:
    bool ticksAlways() const override { return true; }
};

// Twelve phases, each with its own time and hit-point offset, as a table of twelve patterns; records
// every set-up.
class TwelveBoss : public Boss {
public:
    static constexpr std::array<int, 12> OFFSETS{0,   -1050, 100,  200,  300,  400,
                                                 500, 600,   -100, -200, -300, -400};

    explicit TwelveBoss(SpawnParams params = {}) {
        graphic = "!Armatures/!Bosses/BigBush";
        radius = 60;
        collisionRadius = 40;
        initBoss();
        patternHP = 1100;
        score = 5000;
        hitSound = 11;
        hurtSound = 12;
        bossFactory = "bosses1";
        static const auto table = patternTable<TwelveBoss>(
            &TwelveBoss::phase<0>, &TwelveBoss::phase<1>, &TwelveBoss::phase<2>, &TwelveBoss::phase<3>,
            &TwelveBoss::phase<4>, &TwelveBoss::phase<5>, &TwelveBoss::phase<6>, &TwelveBoss::phase<7>,
            &TwelveBoss::phase<8>, &TwelveBoss::phase<9>, &TwelveBoss::phase<10>, &TwelveBoss::phase<11>);
        setPatterns(table);
        init(params);
    }
    std::vector<int> setups;
    std::array<int, 12> ticks{};
    std::vector<double> setupHP;
    int blasts = 0, completes = 0;

protected:
    template <int n> void phase() {
        patternTime = 20 + n;
        if (initPattern(OFFSETS[std::size_t(n)])) {
            setups.push_back(n);
            setupHP.push_back(HP);
        }
        ++ticks[std::size_t(n)];
    }
    void deathBlast() override { ++blasts; }
    void onComplete2() override { ++completes; }
};

class FoeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Foe::reset();
        start();
        passDialogue();
        Game::time = 999; // no wave clock running out under the tests' feet
        Formations::setManual(400, 200);
        Waves::shooting = true;
        if (!Effects::brightFilter) Effects::init();
    }
    Level& lv() { return *Level::instance; }
    Player& player() { return *lv().players.front(); }
    // The first player open to a hit: no spawn armour, no bomb-chance window running.
    void readyPlayer() {
        player().superArmor = 0;
        player().damageDelay = 0;
        player().redActive = false;
    }
    // Moves every player out of reach of the foes.
    void playersAway() {
        for (Player* p : lv().players)
            p->setPosition(790, 590);
    }
    int foesInTable() {
        int n = 0;
        for (Foe* f : lv().foes)
            n += f != nullptr;
        return n;
    }
    // Ends the armature animation the boss plays, as its completion event would.
    static void complete(Boss& boss, std::string_view animation) {
        boss.onComplete(pf::ArmatureEvent{pf::ArmatureEventType::Complete, animation, *boss.armature});
    }
};
