// The gull, blue butterfly and yellow idol on the recording level: fan and ring sizes by difficulty, the
// gull's fans on the aim of its first, the butterfly's shorter cycle on the upper difficulties, the
// idol's tossed triangles and its silence while frozen, and death bursts.
#include "Foes/GullButterflyIdol.h"
#include "Foes/Containers.h"
#include "KindRecording.h"

#include <algorithm>

namespace {

// Checks what three foes fire against tables indexed by difficulty. Most tests loop over
// KIND_DIFFICULTIES: start a level with play, set one foe on it, run ticks or raise an animation
// label by hand, compare the recorded bullets, then call restart so the next round begins afresh.
// Foes that fire on a count are set with `put`, whose base tick turns recorded ticks into the
// foe's own count; the idol fires on a label, so its tests use `place` and `raise`.
class GullButterflyIdolTest : public KindRecordingTest {};

} // namespace

TEST_F(GullButterflyIdolTest, TheGullsThreeFansKeepTheAimOfTheFirst) {
    const int fan[3] = {1, 3, 7};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 560);
        int base = 0;
        put<BirdGull>(300, 150, &base);
        // 51 ticks cover the foe's counts 0 to 50, so the first fan has just left when the player
        // moves.
        runTicks(51);
        // The fan starts 2 right of and 35 below the gull's own (300, 150), so the aim is measured
        // from there and not from its centre.
        const double an = Entity::angleBetween(302, 185, 600, 560);
        player().setPosition(100, 400); // the later fans do not follow
        runTicks(21);
        const double speeds[3] = {2.2, 2.7, 3.2};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            std::vector<Shot> shots;
            for (const auto& s : of("feather"))
                if (s.tick - base == 50 + 10 * k) shots.push_back(s);
            ASSERT_EQ(int(shots.size()), fan[d]);
            // The first shot of each fan lies on the aim itself; the others spread around it.
            EXPECT_NEAR(turn(shots[0].angle, an), 0, 1e-9);
            double widest = 0;
            for (const auto& s : shots) {
                widest = std::max(widest, turn(s.angle, an));
                EXPECT_DOUBLE_EQ(s.speed, speeds[k]);
                EXPECT_NEAR(s.x, 302, 1e-3);
                EXPECT_NEAR(s.y, 185, 1e-3);
            }
            // One shot has no spread, three reach 10 degrees from the aim and seven reach 30, as
            // steps of 10 to either side would give.
            EXPECT_NEAR(widest, d == 0 ? 0 : d == 1 ? 10 : 30, 1e-9);
        }
        // The total shows that no feather came outside counts 50, 60 and 70.
        EXPECT_EQ(rec.count("feather"), 3 * fan[d]);
        restart();
    }
}

TEST_F(GullButterflyIdolTest, TheButterflysRingConvergesAndComesEvery180TicksOrEvery130OnHard) {
    const int dots[3] = {8, 12, 24}, cycle[3] = {180, 130, 130};
    const double radius[3] = {30, 40, 50};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<ButterflyBlue>(400, 150, &base);
        // Just long enough for the third ring: with a cycle of 180 that is 411 ticks, counts 0 to
        // 410, and the ring comes at 410.
        runTicks(50 + 2 * cycle[d] + 1);
        std::vector<int> ticks;
        // Dots of one ring share a tick, so a tick is stored only when it differs from the last
        // one stored.
        for (const auto& b : of("blueDot"))
            if (ticks.empty() || ticks.back() != b.tick - base) ticks.push_back(b.tick - base);
        EXPECT_EQ(ticks, (std::vector<int>{50, 50 + cycle[d], 50 + 2 * cycle[d]}));
        const auto ring = of("blueDot");
        ASSERT_EQ(int(ring.size()), 3 * dots[d]);
        // Only the first ring is measured; the record is in firing order, so it fills the first
        // dots[d] entries.
        for (int k = 0; k < dots[d]; ++k) {
            const auto& s = ring[std::size_t(k)];
            EXPECT_NEAR(std::hypot(s.x - 400, s.y - 150), radius[d], 1e-3) << k;
            // Aimed from its own start: all of them head for the player.
            EXPECT_NEAR(turn(s.angle, Entity::angleBetween(s.x, s.y, 400, 560)), 0, 1e-9) << k;
        }
        restart();
    }
}

TEST_F(GullButterflyIdolTest, TheYellowIdolTossesTrianglesUpOnItsLabelWhileActive) {
    const int triangles[3] = {1, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        IdolYellow* idol = place<IdolYellow>(400, 520); // low on the field: the label still fires
        // Each condition is tried alone: the right label while inactive, then a wrong label while
        // active, and only then both right.
        idol->active = false;
        raise(*idol, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        idol->active = true;
        raise(*idol, "shoot1");
        EXPECT_TRUE(rec.bullets.empty());
        raise(*idol, "shoot");
        const auto shots = of("yellowTriangle");
        ASSERT_EQ(int(shots.size()), triangles[d]);
        for (const auto& s : shots) {
            EXPECT_NEAR(s.y, 510, 1e-3);
            // Up is -90, so the toss stays within 50 degrees of it on either side; the upper
            // bounds of angle and speed are exclusive.
            EXPECT_GE(s.angle, -140);
            EXPECT_LT(s.angle, -40);
            EXPECT_GE(s.speed, 1);
            EXPECT_LT(s.speed, 4);
            EXPECT_EQ(s.behavior, &Bullets::gravity);
        }
        // The kill may record a death burst of its own, so the log is emptied before the label is
        // raised on the dead idol.
        idol->hit(1e6);
        rec.clear();
        raise(*idol, "shoot");
        EXPECT_EQ(rec.count("yellowTriangle"), 0);
        restart();
    }
}

TEST_F(GullButterflyIdolTest, AFrozenYellowIdolFiresNothingUntilItsCubeBreaks) {
    play();
    IdolYellow* idol = place<IdolYellow>(400, 200);
    Foe* cube = Foe::spawn<Icecube>(SpawnParams{.parent = idol, .params = {0, 0}});
    ASSERT_TRUE(cube && idol->frozen);
    // The animation plays by itself here, with no label raised by hand. The shots counted after
    // the cube breaks prove that it does reach its label, so the silence comes from the freeze.
    step(300);
    EXPECT_EQ(rec.count("yellowTriangle"), 0);
    cube->hit(1e6);
    step(120);
    EXPECT_FALSE(idol->frozen);
    EXPECT_GT(rec.count("yellowTriangle"), 0);
}

TEST_F(GullButterflyIdolTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
        bool deadAnimation;
    };
    const Row rows[] = {{"BirdGull", {0, 6, 12}, true},
                        {"ButterflyBlue", {0, 6, 12}, false},
                        {"IdolYellow", {0, 9, 18}, true}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(row.name, 400, 200);
            ASSERT_NE(foe, nullptr);
            foe->hit(1e6);
            // Bullets of every kind count, which works because the foe is killed straight after
            // spawning, before any tick could add a volley.
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            // Compared both ways: the butterfly must not be playing "dead", while the other two
            // must.
            EXPECT_EQ(foe->armature->currentAnimation() == "dead", row.deadAnimation);
            restart();
        }
}
