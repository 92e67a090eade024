// The slingers on the recording level: the gun's volleys drifting through its cycle, the sword
// slinger's throws by difficulty, the swords' one turn at any edge, and the deaths.
#include <cmath>

#include "Foes/Slingers.h"
#include "KindRecording.h"
#include "core/Options.h"

namespace {

using SlingersTest = KindRecordingTest;

} // namespace

// Volleys on multiples of 12 inside 50..80 of the 270-tick cycle: 60 and 72 in the first cycle, 54, 66
// and 78 in the second (6 later than they would be), each three long bullets at 1 + t / 50, the side
// ones bending inwards.
TEST_F(SlingersTest, GunVolleysMoveSixTicksACycle) {
    play();
    int base = 0;
    put<SlingerGun>(400, 200, &base);
    runTicks(601);
    std::vector<int> ticks;
    for (int t : rec.ticksOf("orangeLong")) ticks.push_back(t - base);
    EXPECT_EQ(ticks, (std::vector<int>{60, 72, 324, 336, 348, 600}));
    const auto first = of("orangeLong");
    ASSERT_GE(first.size(), 3u);
    EXPECT_DOUBLE_EQ(first[0].speed, 1 + 60 / 50.0);
    EXPECT_DOUBLE_EQ(first[0].angle, 90);
    EXPECT_EQ(first[0].behavior, nullptr);
    EXPECT_DOUBLE_EQ(first[1].angle, 45);
    EXPECT_DOUBLE_EQ(first[1].params.num(0), 0.4);
    EXPECT_DOUBLE_EQ(first[2].angle, 135);
    EXPECT_DOUBLE_EQ(first[2].params.num(0), -0.4);
    EXPECT_EQ(first[1].behavior, &Bullets::curve);
    EXPECT_EQ(at("orangeLong", base, 324), 3);
}

// The upper difficulties widen the window: 80 / 110 / 140.
TEST_F(SlingersTest, GunWindowByDifficulty) {
    const int volleys[3] = {2, 5, 7};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<SlingerGun>(400, 200, &base);
        runTicks(200);
        EXPECT_EQ(int(rec.ticksOf("orangeLong").size()), volleys[d]);
        restart();
    }
}

// Each "shoot" throws 2, 4 or 8 swords at speed 4, half to each side; nothing while inactive or dead.
TEST_F(SlingersTest, SwordThrowsByDifficulty) {
    const int swords[3] = {2, 4, 8};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        SlingerSword* s = place<SlingerSword>(400, 200);
        s->active = false;
        raise(*s, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        s->active = true;
        raise(*s, "shoot");
        const auto thrown = of("yellowSword");
        ASSERT_EQ(int(thrown.size()), swords[d]);
        for (const Shot& b : thrown) {
            EXPECT_DOUBLE_EQ(b.speed, 4);
            EXPECT_EQ(b.behavior, &Bullets::swordBounce);
            EXPECT_DOUBLE_EQ(std::abs(b.x - 400), 50);
        }
        EXPECT_DOUBLE_EQ(thrown[0].angle, 185); // the first pair leaves a little upwards
        EXPECT_DOUBLE_EQ(thrown[1].angle, -5);
        restart();
    }
}

// A sword turns towards the player once, wherever it leaves the field, and flies on out after that.
TEST_F(SlingersTest, SwordTurnsOnceAtAnyEdge) {
    struct Exit {
        const char* edge;
        double x, y, angle;
    };
    for (const Exit e : {Exit{"top", 300, 10, -90}, Exit{"bottom", 300, 590, 90}, Exit{"left", 10, 300, 180},
                         Exit{"right", 790, 300, 0}}) {
        SCOPED_TRACE(e.edge);
        play();
        place<SlingerGun>(40, 40)->activateAt(99); // holds the wave open without a sword of its own
        Bullet::setOrigin(e.x, e.y);
        Bullet& b = kit::fire(Bullets::yellowSword, e.angle, 4, Bullets::swordBounce);
        const auto serial = b.serial();
        step(10);
        ASSERT_EQ(b.serial(), serial);
        EXPECT_EQ(b.behavior, nullptr);
        EXPECT_EQ(rec.soundCount(251), 1);
        const double towards = std::atan2(560 - b.y(), 400 - b.x()) * 180 / M_PI;
        EXPECT_LT(turn(b.angle, towards), 3);
        const double turned = b.angle;
        for (int k = 0; k < 600 && b.serial() == serial && !b.killed; ++k) {
            EXPECT_DOUBLE_EQ(b.angle, turned);
            step();
        }
        EXPECT_TRUE(b.serial() != serial || b.killed);
        EXPECT_EQ(rec.soundCount(251), 1);
        restart();
    }
}

TEST_F(SlingersTest, DeathRingsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    for (const Row& row : {Row{"SlingerGun", {0, 12, 24}}, Row{"SlingerSword", {0, 9, 27}}})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            spawnAt(row.name, 400, 200)->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_EQ(rec.shakes.size(), 1u);
            restart();
        }
}
