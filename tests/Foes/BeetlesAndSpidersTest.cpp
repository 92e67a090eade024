// The beetles and spiders on the recording level: the carriers and their orbiter figures by difficulty,
// the black wheel's invisible centre leaving late, the black spider's stream, the pink spider's web line
// aimed once a period, and the death rings.
#include <algorithm>
#include <optional>

#include "Foes/Beetles.h"
#include "Foes/Spiders.h"
#include "KindRecording.h"

namespace {

class BeetlesAndSpidersTest : public KindRecordingTest {};

} // namespace

TEST_F(BeetlesAndSpidersTest, CarriersAndTheirOrbitersByDifficulty) {
    struct Row {
        const char* kind;
        const char* carrier;
        const char* dot;
        int firstP;
        double dy;
        int dots[3];
        double radii[3]; // the widest orbit
        bool startsOnTheAim;
    };
    const Row rows[] = {
        {"BeetleBrown", "paleBall", "paleDot", 10, 50, {4, 8, 12}, {28, 42, 56}, false},
        {"BeetleRed", "redBall", "redDot", 10, 50, {2, 6, 12}, {26, 34, 42}, false},
        {"BeetleGold", "yellowBall", "yellowDot", 40, 50, {4, 10, 16}, {28, 49, 70}, true},
        {"BeetleBlack", "emptyBulletBig", "redDot", 60, 70, {6, 12, 24}, {70, 70, 70}, false},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            player().setPosition(150, 560); // off the vertical, so an aim shows in the start angles
            spawnAt(row.kind, 400, 150);
            const int base = tick() + 1;
            runTicks(row.firstP + 1);
            const auto carriers = of(row.carrier);
            ASSERT_EQ(carriers.size(), 1u);
            const auto& c = carriers[0];
            EXPECT_EQ(c.tick - base, row.firstP);
            EXPECT_NEAR(c.y, 150 + row.dy, 1e-3);
            EXPECT_NEAR(c.angle, Entity::angleBetween(400, 150 + row.dy, 150, 560), 1e-9);
            const auto dots = of(row.dot);
            ASSERT_EQ(int(dots.size()), row.dots[d]);
            double widest = 0;
            std::vector<double> starts;
            for (const auto& o : dots) {
                EXPECT_EQ(o.behavior, &Bullets::orbit);
                EXPECT_EQ(o.bullet->parentEntity.get(), c.bullet);
                widest = std::max(widest, o.params.num(0));
                starts.push_back(o.params.num(2));
            }
            EXPECT_EQ(widest, row.radii[d]);
            if (row.startsOnTheAim) {
                for (double f : starts) EXPECT_EQ(f, c.angle);
            } else {
                // Start angles of the fixed figure: all whole degrees, none on the aim.
                for (double f : starts) {
                    EXPECT_EQ(f, std::round(f));
                    EXPECT_GT(turn(f, c.angle), 0.5);
                }
            }
            if (std::string(row.kind) == "BeetleBrown") {
                EXPECT_EQ(starts[0], 0);
                EXPECT_EQ(starts[1], 180);
                EXPECT_EQ(starts[2], -8);
                EXPECT_EQ(starts[3], 172);
            }
            restart();
        }
}

TEST_F(BeetlesAndSpidersTest, TheBlackWheelKeepsItsDotsUntilItsCentreIsSeventyPastTheEdge) {
    play({.difficulty = Options::HARD});
    int base = 0;
    put<BeetleBlack>(400, 420, &base); // the player straight below: the wheel drifts off the bottom
    runTicks(61);
    const auto centre = of("emptyBulletBig").front();
    const auto dots = of("redDot");
    ASSERT_EQ(dots.size(), 12u);
    double lastY = 0;
    while (centre.same() && !centre.bullet->killed) {
        lastY = centre.bullet->y();
        for (const auto& o : dots) ASSERT_TRUE(o.same() && !o.bullet->dead);
        step();
    }
    EXPECT_GT(lastY, 600 + 69);
    EXPECT_LE(lastY, 600 + 70);
    step();
    for (const auto& o : dots) EXPECT_TRUE(!o.same() || o.bullet->dead); // fading where they are
}

TEST_F(BeetlesAndSpidersTest, TheBlackSpidersStreamAlongOneAim) {
    const int dots[3] = {21, 41, 60}, lastP[3] = {100, 140, 178};
    const double top[3] = {1.5 + 40 / 15.0, 1.5 + 80 / 15.0, 1.5 + 118 / 15.0};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<SpiderBlack>(400, 150, &base);
        runTicks(61);
        player().setPosition(100, 560); // after the aim: the stream keeps to it
        runTicks(180 + 59 - 61);
        const auto stream = of("whiteDot");
        ASSERT_EQ(int(stream.size()), dots[d]);
        EXPECT_EQ(stream.front().tick - base, 60);
        EXPECT_EQ(stream.back().tick - base, lastP[d]);
        EXPECT_NEAR(stream.back().speed, top[d], 1e-9);
        for (const auto& s : stream) {
            const int p = s.tick - base;
            EXPECT_EQ(p % 2, 0);
            EXPECT_NEAR(std::remainder(s.angle - (90 + 5 * std::sin(p / 5.0)), 360.0), 0, 1e-9);
            EXPECT_NEAR(s.y, 180, 1e-3);
        }
        // The next stream begins at 240 (Heavenly rests from 0 to 59).
        runTicks(2);
        EXPECT_EQ(rec.ticksOf("whiteDot").back() - base, 240);
        restart();
    }
}

TEST_F(BeetlesAndSpidersTest, ThePinkSpidersWebLineIsAimedOnceFromItsMouth) {
    const int dots[3] = {21, 31, 61};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(250, 560);
        int base = 0;
        put<SpiderPink>(400, 150, &base);
        runTicks(41);
        const double e = Entity::angleBetween(400, 180, 250, 560);
        player().setPosition(600, 560); // too late: the line stays
        // A web dot fades once older than 150 frames; the first one is watched while the line still grows
        // (bullets age by the frame, the line by the pattern tick, and the far end leaves the field).
        std::optional<FieldRecorder::BulletShot> first;
        bool aliveAt150 = false, fadedAfter = false;
        while (tick() < base + 181) {
            step();
            if (!first && rec.count("paleDot")) first = of("paleDot").front();
            if (!first) continue;
            const bool gone = !first->same() || first->bullet->dead;
            const double age = first->same() ? first->bullet->age : 1e9;
            if (age <= 150 && age > 148) aliveAt150 = !gone;
            if (age > 152 || (age > 151 && gone)) fadedAfter = fadedAfter || gone;
        }
        EXPECT_TRUE(aliveAt150);
        EXPECT_TRUE(fadedAfter);
        const auto web = of("paleDot");
        ASSERT_EQ(int(web.size()), dots[d]);
        EXPECT_EQ(web.front().tick - base, 60);
        EXPECT_NEAR(web.front().x, 400, 1e-3);
        EXPECT_NEAR(web.front().y, 180, 1e-3);
        for (std::size_t k = 0; k < web.size(); ++k) {
            const auto& s = web[k];
            const double along = (s.tick - base - 60) * 5.0;
            EXPECT_NEAR(s.x, 400 + std::cos(e * M_PI / 180) * along, 1e-2);
            EXPECT_NEAR(s.y, 180 + std::sin(e * M_PI / 180) * along, 1e-2);
            EXPECT_EQ(s.speed, 1.3);
            EXPECT_EQ(s.params.num(0), 150);
            if (k) {
                EXPECT_NEAR(s.angle, web[k - 1].angle + 10, 1e-9);
            }
        }
        restart();
    }
}

TEST_F(BeetlesAndSpidersTest, DeathRingsOnlyAboveNormal) {
    struct Row {
        const char* kind;
        int bullets[3];
    };
    const Row rows[] = {{"BeetleBrown", {0, 12, 24}}, {"BeetleRed", {0, 12, 24}},   {"BeetleGold", {0, 12, 24}},
                        {"BeetleBlack", {0, 12, 24}}, {"SpiderBlack", {0, 12, 24}}, {"SpiderPink", {0, 12, 36}}};
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            if (Foe* foe = spawnAt(row.kind, 400, 200)) foe->hit(1e6);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            restart();
        }
}
