// The golems and their wings on the recording level: the wings hung beside each golem, the entry sounds,
// the first volleys by difficulty, the gold golem's cycle through its animations, its rebounding balls
// and bouncing squares, the wings outliving their golem by its fade, and the deaths.
#include <algorithm>
#include <cmath>

#include "Foes/Golems.h"
#include "KindRecording.h"
#include "combat/FoeFixture.h"
#include "core/Game.h"
#include "platform/particles/ParticleSystem.h"

namespace {

// The record with the order of sounds and registrations kept (a foe is recorded at the end of its init).
class OrderLog : public FieldRecorder {
public:
    std::vector<std::string> order;
    void soundAsked(int id, int category) override {
        FieldRecorder::soundAsked(id, category);
        order.push_back(std::to_string(id));
    }
    void foeSpawned(const Foe& foe) override {
        FieldRecorder::foeSpawned(foe);
        order.push_back(className(foe));
    }
};

class GolemsTest : public KindRecordingTest {
protected:
    // The two wings of a golem, left first.
    std::vector<Foe*> wingsOf(const Foe& golem) {
        std::vector<Foe*> wings;
        for (Foe* f : lv().foes)
            if (f && f != &golem && f->parentEntity.get() == &golem) wings.push_back(f);
        std::sort(wings.begin(), wings.end(), [](Foe* a, Foe* b) { return a->x() < b->x(); });
        return wings;
    }
    int itemsOnField() const {
        int n = 0;
        for (Item* i : Level::instance->items)
            n += i != nullptr && !i->killed;
        return n;
    }
    // A counted foe far off that never fires: it holds the wave open.
    void hold() { place<Dummy>(60, 60, {})->activateAt(999); }
    // Bullets made with a behaviour, in order.
    std::vector<Shot> by(BulletBehavior behavior) const {
        std::vector<Shot> out;
        for (const auto& b : rec.bullets)
            if (b.behavior == behavior) out.push_back(b);
        return out;
    }
};

} // namespace

TEST_F(GolemsTest, EachGolemHangsItsTwoWingsBesideItAndSoundsItsEntry) {
    struct Case {
        const char* golem;
        const char* wing;
        const char* armatures[2];
        std::vector<std::string> order; // of the entry sound and the registrations
    };
    const Case cases[] = {
        {"GolemRock", "GolemRockWing", {"!Armatures/GolemWingLeft", "!Armatures/GolemWingRight"},
         {"310", "GolemRock", "GolemRockWing", "GolemRockWing"}},
        {"GolemIce", "GolemIceWing", {"!Armatures/GolemIceLeft", "!Armatures/GolemIceRight"},
         {"310", "GolemIce", "GolemIceWing", "GolemIceWing"}},
        {"GolemGold", "GolemGoldWing", {"!Armatures/GoldWingRight", "!Armatures/GoldWingRight"},
         {"GolemGold", "GolemGoldWing", "GolemGoldWing", "308"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golem);
        play();
        OrderLog log;
        FieldLog::listener = &log;
        Foe* golem = spawnAt(c.golem, 400, 200);
        FieldLog::listener = &rec;
        ASSERT_TRUE(golem);
        EXPECT_EQ(golem->score, 8000);
        EXPECT_FALSE(golem->disableRing);
        EXPECT_EQ(log.order, c.order);
        const auto wings = wingsOf(*golem);
        ASSERT_EQ(wings.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const Foe& w = *wings[std::size_t(k)];
            EXPECT_EQ(w.graphic, c.armatures[k]);
            EXPECT_EQ(w.offsetX, k == 0 ? -100 : 100);
            EXPECT_EQ(w.offsetY, -20);
            EXPECT_EQ(w.lifespan, 9999);
            EXPECT_TRUE(w.active);
            EXPECT_EQ(w.score, 1500);
            // Where it hangs from the start, and still after a few frames.
            EXPECT_EQ(w.x(), 400 + w.offsetX);
            EXPECT_EQ(w.y(), 180);
        }
        if (std::string(c.golem) == "GolemGold") {
            EXPECT_LT(wings[0]->armature->scaleX(), 0); // one picture, the left wing mirrored
            EXPECT_GT(wings[1]->armature->scaleX(), 0);
        }
        step(3);
        for (Foe* w : wingsOf(*golem))
            EXPECT_EQ(w->y(), golem->y() - 20);
        restart();
    }
}

TEST_F(GolemsTest, FirstVolleysAndPeriodsByDifficulty) {
    struct Case {
        const char* kind;
        const char* type;
        int first;           // tick of the first volley
        int count[3];        // bullets of `type` in it
        int period[3];       // ticks to the next one
    };
    const Case cases[] = {
        {"GolemRock", "redDiamond", 0, {4, 4, 8}, {12, 6, 6}},
        {"GolemIce", "crystalSmall", 50, {10, 18, 36}, {60, 60, 60}},
        {"GolemRockWing", "rubyBig", 0, {1, 1, 1}, {36, 18, 12}},
        {"GolemIceWing", "icicle", 0, {4, 4, 4}, {8, 4, 2}},
        {"GolemGoldWing", "yellowRectangle", 0, {1, 1, 1}, {4, 2, 1}},
    };
    for (const Case& c : cases)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            // A golem fires beside its wings: only its own part of the record is read here.
            const bool wing = std::string(c.kind).find("Wing") != std::string::npos;
            Foe* golem = spawnAt(wing ? (std::string(c.kind).substr(0, std::string(c.kind).size() - 4)).c_str() : c.kind,
                                 400, 200);
            const int base = tick() + 1;
            Foe* shooter = wing ? wingsOf(*golem)[1] : golem;
            runTicks(c.first + c.period[d] + 1);
            int n[2] = {0, 0};
            for (const Shot& b : rec.bullets) {
                if (b.type != c.type || std::hypot(b.x - shooter->x(), b.y - shooter->y()) > 60) continue;
                if (b.tick - base == c.first) ++n[0];
                else if (b.tick - base == c.first + c.period[d]) ++n[1];
                else ADD_FAILURE() << "tick " << b.tick - base;
            }
            EXPECT_EQ(n[0], c.count[d]);
            EXPECT_EQ(n[1], c.count[d]);
            restart();
        }
}

TEST_F(GolemsTest, TheRockGolemsFansSweepInRadians) {
    play({.difficulty = Options::HELL});
    int base = 0;
    put<GolemRock>(400, 200, &base);
    runTicks(7); // volleys at p 0 and 6
    std::vector<double> first, second;
    for (const Shot& b : of("redDiamond")) {
        ASSERT_TRUE(b.tick == base || b.tick == base + 6);
        (b.tick == base ? first : second).push_back(b.angle);
    }
    // p 0: the first pair goes straight down.
    ASSERT_EQ(first.size(), 8u);
    EXPECT_NEAR(first[0], 90, 1e-12);
    EXPECT_NEAR(first[1], 90, 1e-12);
    // p 6: u = 0.12; the constants 240, 120 and 360 are added as radians.
    const double u = 6 / 50.0;
    const double phases[4] = {u, u + 240, u + 120, u + 360};
    ASSERT_EQ(second.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(second[std::size_t(2 * k)], 90 + 50 * std::sin(phases[k]), 1e-9);
        EXPECT_NEAR(second[std::size_t(2 * k + 1)], 90 - 50 * std::sin(phases[k]), 1e-9);
    }
}

TEST_F(GolemsTest, TheGoldGolemsStreamThenItsChargedBalls) {
    struct Case {
        int period;
        int squares; // per volley
        int volleys; // in mode 0
    };
    const Case cases[] = {{19, 4, 19}, {19, 8, 19}, {12, 8, 31}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        const Case& c = cases[d];
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        GolemGold* golem = put<GolemGold>(400, 200, &base);
        EXPECT_EQ(golem->d, c.period);
        runTicks(361);
        const auto squares = by(&GolemGold::bounce2);
        std::vector<int> ticks;
        for (const Shot& s : squares)
            if (ticks.empty() || ticks.back() != s.tick - base) ticks.push_back(s.tick - base);
        ASSERT_EQ(int(ticks.size()), c.volleys);
        for (int k = 0; k < c.volleys; ++k)
            EXPECT_EQ(ticks[std::size_t(k)], k * c.period);
        EXPECT_EQ(int(squares.size()), c.volleys * c.squares);
        for (const Shot& s : squares) {
            EXPECT_TRUE(std::abs(s.x - 400) == 50 && (s.y == 185 || s.y == 265)) << s.x << "," << s.y;
            EXPECT_EQ(s.speed, 3);
            // Down-left sweeping with the sine of p / 60 radians, or down-right against it.
            const double sweep = 30 * std::sin((s.tick - base) / 60.0);
            const bool left = std::abs(s.angle - (115 + sweep)) < 1e-9;
            EXPECT_TRUE(left || std::abs(s.angle - (65 - sweep)) < 1e-9) << s.angle;
            // On Normal the left points stream down-left only and the right ones down-right only.
            if (d == 0) {
                EXPECT_EQ(left, s.x < 400);
            }
        }
        // Tick 360 ended the stream: winding up.
        EXPECT_EQ(golem->mode, 1);
        EXPECT_EQ(golem->armature->currentAnimation(), "in");
        // The wind-up ends with its animation; the count starts again at 60.
        int frames = 0;
        while (golem->mode == 1 && frames++ < 600)
            step();
        ASSERT_EQ(golem->mode, 2);
        const int first = tick() + 1; // the first tick after the wind-up: p 60
        rec.clear();
        bool charging = false;
        int chargeStart = -1, chargeEnd = -1;
        while (golem->mode == 2 && tick() < first + 400) {
            step();
            const bool now = golem->chargeParticles()->isEmitting();
            if (now && !charging) chargeStart = tick() - first;
            if (!now && charging) chargeEnd = tick() - first;
            charging = now;
        }
        EXPECT_EQ(chargeStart, 10);
        EXPECT_EQ(chargeEnd, 55);
        const auto balls = of("rainbowBall");
        ASSERT_EQ(balls.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(balls[std::size_t(k)].tick - first, 60 + 15 * (k / 2));
            EXPECT_EQ(balls[std::size_t(k)].y, k % 2 == 0 ? 170 : 300);
            EXPECT_EQ(balls[std::size_t(k)].angle, 90);
            EXPECT_EQ(balls[std::size_t(k)].behavior, &GolemGold::bounce);
            EXPECT_EQ(balls[std::size_t(k)].params.num(0), 300);
        }
        EXPECT_EQ(rec.soundCount(254), 3);
        // At p 300 it winds down; when that ends the stream starts again at once.
        EXPECT_EQ(golem->mode, 3);
        EXPECT_EQ(tick() - first, 240);
        EXPECT_EQ(golem->armature->currentAnimation(), "out");
        frames = 0;
        while (golem->mode == 3 && frames++ < 600)
            step();
        ASSERT_EQ(golem->mode, 0);
        EXPECT_EQ(golem->armature->currentAnimation(), "idle");
        rec.clear();
        const int again = tick() + 1;
        runTicks(1);
        ASSERT_FALSE(by(&GolemGold::bounce2).empty());
        EXPECT_EQ(by(&GolemGold::bounce2).front().tick, again);
        restart();
    }
}

TEST_F(GolemsTest, ARainbowBallTurnsTowardThePlayerAtEachEdgeUntilItsLife) {
    const int burst[3] = {0, 12, 28};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        hold();
        player().setPosition(300, 500);
        Bullet::setOrigin(400, 300);
        Bullet& ball = kit::fire(Bullets::rainbowBall, -30, 6, &GolemGold::bounce, {300});
        rec.clear();
        const auto serial = ball.serial();
        int edges = 0, lastEdgeAge = 0, frames = 0;
        std::size_t seen = 0;
        while (ball.serial() == serial && !ball.dead && frames++ < 1200) {
            step();
            EXPECT_GE(ball.x(), -6.01);
            EXPECT_LE(ball.x(), 806.01);
            EXPECT_GE(ball.y(), -6.01);
            EXPECT_LE(ball.y(), 606.01);
            for (; seen < rec.flashes.size(); ++seen) {
                const auto& f = rec.flashes[seen];
                if (f.graphic != "PaleDot" || f.scale != 3) continue;
                ++edges;
                lastEdgeAge = int(ball.age);
                EXPECT_TRUE(f.x == 0 || f.x == 800 || f.y == 0 || f.y == 600) << f.x << "," << f.y;
                EXPECT_NEAR(turn(ball.angle, Entity::angleBetween(f.x, f.y, 300, 500)), 0, 1e-4);
            }
        }
        ASSERT_EQ(ball.serial(), serial);
        EXPECT_TRUE(ball.dead); // faded at the first edge after 300 frames
        EXPECT_GT(lastEdgeAge, 300);
        EXPECT_GE(edges, 3);
        EXPECT_EQ(rec.soundCount(255), edges);
        EXPECT_EQ(int(rec.bullets.size()), edges * burst[d]);
        restart();
    }
}

TEST_F(GolemsTest, GoldWingSquaresTurnDownOnceGolemSquaresBounceOn) {
    play();
    hold();
    // A wing's square at either wall: turned down and inward, then left alone.
    for (double dir : {0.0, 180.0}) {
        SCOPED_TRACE(dir);
        Bullet::setOrigin(dir == 0 ? 780 : 20, 300);
        Bullet& b = kit::fire(Bullets::yellowSquare, dir, 8, &GolemGoldWing::bounce);
        step(4);
        EXPECT_EQ(b.behavior, nullptr);
        if (dir == 0) {
            EXPECT_GE(b.angle, 90);
            EXPECT_LT(b.angle, 110);
        } else {
            EXPECT_GT(b.angle, 70);
            EXPECT_LE(b.angle, 90);
        }
    }
    EXPECT_EQ(rec.soundCount(251), 0);
    // The golem's square mirrors off each side wall in turn while it climbs out.
    Bullet::setOrigin(700, 580);
    Bullet& square = kit::fire(Bullets::yellowSquare, -10, 3, &GolemGold::bounce2);
    const auto serial = square.serial();
    std::vector<double> walls;
    double angle = square.angle;
    for (int k = 0; k < 2000 && square.serial() == serial && !square.killed; ++k) {
        step();
        if (square.serial() != serial || square.killed) break;
        if (square.angle != angle) {
            walls.push_back(square.x());
            EXPECT_NEAR(square.angle, 180 - angle, 1e-9);
            angle = square.angle;
        }
    }
    ASSERT_GE(walls.size(), 3u);
    for (std::size_t k = 0; k < walls.size(); ++k)
        EXPECT_EQ(walls[k], k % 2 == 0 ? 800 : 0); // put back on the wall it crossed
    EXPECT_EQ(rec.soundCount(251), int(walls.size()));
}

TEST_F(GolemsTest, WingsOutliveTheirGolemByItsFadeThenPayOut) {
    struct Case {
        const char* golem;
        const char* wingBullet;
        int coins; // per wing
    };
    const Case cases[] = {{"GolemRock", "rubyBig", 4}, {"GolemIce", "icicle", 2}, {"GolemGold", "yellowSquare", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golem);
        play({.difficulty = Options::HARD});
        Foe* golem = spawnAt(c.golem, 400, 200);
        auto wings = wingsOf(*golem);
        ASSERT_EQ(wings.size(), 2u);
        pf::WeakRef<Foe> left = wings[0], right = wings[1];
        step(10);
        golem->hit(1e6);
        ASSERT_TRUE(golem->dead);
        const int score = Game::foesScore, items = itemsOnField();
        rec.clear();
        int frames = 0;
        while (left && !left->dead && frames < 300) {
            step();
            ++frames;
            ASSERT_TRUE(right);
            EXPECT_EQ(left->dead, right->dead);
        }
        // About a second: the golem's fade, then the wings' next tick.
        EXPECT_GE(frames, 58);
        EXPECT_LE(frames, 64);
        ASSERT_TRUE(left && right);
        EXPECT_TRUE(left->dead && right->dead);
        // They kept firing through the fade.
        int fired = 0;
        for (const Shot& b : rec.bullets)
            fired += b.type == c.wingBullet && b.frame < frames - 1;
        EXPECT_GT(fired, 0);
        EXPECT_EQ(Game::foesScore - score, 2 * 1500);
        EXPECT_GE(itemsOnField() - items, 2 * c.coins);
        restart();
    }
}

TEST_F(GolemsTest, AWingOutsideTheFiringZoneNeitherFiresNorDies) {
    play({.difficulty = Options::HELL});
    Foe* golem = place<GolemGold>(60, 200);
    auto wings = wingsOf(*golem);
    ASSERT_EQ(wings.size(), 2u);
    pf::WeakRef<Foe> left = wings[0], right = wings[1];
    step(60);
    EXPECT_EQ(left->x(), -40);
    EXPECT_EQ(left->p, 0);
    golem->hit(1e6);
    step(180);
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->dead);
    EXPECT_TRUE(!right || right->dead);
    for (const Shot& b : rec.bullets)
        EXPECT_GT(b.x, -15) << b.type;
}

TEST_F(GolemsTest, DeathBurstsByDifficulty) {
    struct Case {
        const char* kind;
        int bullets[3];
        double shake;
    };
    const Case cases[] = {{"GolemRock", {0, 200, 400}, 9},   {"GolemIce", {0, 200, 400}, 6},
                          {"GolemGold", {0, 100, 400}, 8},   {"GolemRockWing", {0, 33, 66}, 6},
                          {"GolemIceWing", {0, 33, 66}, 3},  {"GolemGoldWing", {0, 33, 133}, 3}};
    for (const Case& c : cases)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(c.kind, 400, 200);
            rec.clear();
            foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), c.bullets[d]);
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, c.shake);
            restart();
        }
}
