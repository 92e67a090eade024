// The six aliens on the recording level: the children the big red and big pink aliens leave (scored,
// holding the wave, kept inside the field and timing out), the big red alien's contact ring and eyes,
// the big pale alien's homing caps, the pink streams, and every death burst by difficulty.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Foes/Aliens.h"
#include "KindRecording.h"

namespace {

class AliensTest : public KindRecordingTest {
protected:
    template <class K> std::vector<K*> live() {
        std::vector<K*> out;
        for (Foe* f : lv().foes)
            if (auto* k = dynamic_cast<K*>(f); k && !k->dead) out.push_back(k);
        return out;
    }
};

} // namespace

// Follows the children of a killed big alien through the slide, the long stay and the time-out.
// They are matched to the expected places by index, so build order is tested too.
TEST_F(AliensTest, SplitsLeaveScoredChildrenThatHoldTheWaveStayInsideAndTimeOut) {
    struct Row {
        const char* kind;
        double x, y;
        // Where the children come to rest, in build order.
        std::vector<std::pair<double, double>> at;
    };
    const Row rows[] = {
        {"AlienRedBig", 400, 300,
         {{400, 370}, {360, 340}, {440, 340}, {470, 300}, {330, 300}, {360, 260}, {440, 260}, {400, 230}}},
        // Near a corner the slides stop 50 px inside the field.
        {"AlienRedBig", 30, 570, {{50, 550}, {50, 550}, {70, 550}, {100, 550}, {50, 550}, {50, 530}, {70, 530}, {50, 500}}},
        {"AlienPinkBig", 400, 200, {{365, 200}, {435, 200}}},
        {"AlienPinkBig", 20, 200, {{50, 200}, {55, 200}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " at " + std::to_string(row.x));
        play();
        Foe* holder = spawnAt("AlienPale", 400, 100); // keeps the wave open meanwhile
        Foe* big = spawnAt(row.kind, row.x, row.y);
        const int before = lv().foeCount;
        // Drops the spawn records of the holder and the big alien, so that rec.spawns holds the
        // children alone.
        rec.clear();
        big->hit(1e6);
        ASSERT_EQ(rec.spawns.size(), row.at.size());
        // The kill takes one foe off and adds the children: with a count of 2 before, a big red
        // alien leaves 2 - 1 + 8 = 9.
        EXPECT_EQ(lv().foeCount, before - 1 + int(row.at.size()));
        // Gives the slides time to end before places are compared; these 40 frames count toward
        // the children's stay and are taken off the wait below.
        step(40);
        std::vector<Foe*> kids;
        for (const auto& s : rec.spawns) kids.push_back(const_cast<Foe*>(s.foe));
        for (std::size_t k = 0; k < kids.size(); ++k) {
            EXPECT_EQ(rec.spawns[k].kind, row.at.size() == 8 ? "AlienRed" : "AlienPink");
            EXPECT_GT(kids[k]->score, 0);
            EXPECT_NEAR(kids[k]->x(), row.at[k].first, 0.5) << k;
            EXPECT_NEAR(kids[k]->y(), row.at[k].second, 0.5) << k;
        }
        // The wave waits for them, however long they stay; at 99 s they time out.
        holder->hit(1e6);
        EXPECT_GT(lv().foeCount, 0);
        // Weak references, because a child that vanished during the long wait would leave a plain
        // pointer dangling.
        std::vector<pf::WeakRef<Foe>> refs(kids.begin(), kids.end());
        const auto wait = [&](int frames) {
            for (int f = 0; f < frames; ++f) {
                Game::time = 999; // only their own stay ends them
                step();
            }
        };
        // At 60 frames a second, 5910 - 40 frames bring the stay to 98.5 s, just short of the
        // limit; the next 60 bring it to 99.5 s, just past it.
        wait(int(98.5 * 60) - 40);
        for (const auto& kid : refs) {
            ASSERT_TRUE(kid.get());
            // superArmor serves as the sign of the time-out: off before 99 s, on after it, while
            // the child still exists.
            EXPECT_FALSE(kid.get()->superArmor);
        }
        wait(60);
        for (const auto& kid : refs) {
            ASSERT_TRUE(kid.get());
            EXPECT_TRUE(kid.get()->superArmor) << "timed out";
        }
        restart();
    }
}

TEST_F(AliensTest, TheBigRedAlienHurtsByTouchOnlyInsideItsContactRing) {
    // The two gaps lie either side of the contact radius 45, and both are inside the body radius
    // 62. At 41 the touch must cost the alien HP, at 49 it must not, so contact measured by the
    // larger radius would fail the second case.
    for (double gap : {41.0, 49.0}) {
        SCOPED_TRACE(gap);
        play({.invincible = false});
        AlienRedBig* alien = place<AlienRedBig>(400, 300);
        alien->active = false; // no fire, only its body
        EXPECT_EQ(alien->radius, 62);
        EXPECT_EQ(alien->collisionRadius, 45);
        EXPECT_NE(alien->targetRing(), nullptr);
        const double full = alien->HP;
        player().setPosition(400, 300 + gap);
        player().superArmor = -1; // past its spawn armour
        step(3);
        EXPECT_EQ(alien->HP < full, gap < 45);
        restart();
    }
}

TEST_F(AliensTest, TheBigRedAliensEyesFireLeftMiddleRightOnEveryDifficulty) {
    const int period[3] = {30, 17, 10};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<AlienRedBig>(400, 300, &base);
        // The extra tick takes in the volley at phase 3 * period: on Normal 91 ticks give volleys
        // at 0, 30, 60 and 90, one more than there are eyes.
        runTicks(3 * period[d] + 1);
        std::vector<std::pair<double, double>> eyes;
        std::map<int, int> perTick;
        for (const auto& b : of("redDot")) {
            if (++perTick[b.tick] == 1) eyes.emplace_back(b.x - 400, b.y - 300);
            EXPECT_EQ((b.tick - base) % period[d], 0);
        }
        for (const auto& [t, n] : perTick) EXPECT_EQ(n, 3);
        // The fourth entry is the left eye again, which shows that the order wraps round.
        EXPECT_EQ(eyes, (std::vector<std::pair<double, double>>{{-40, -50}, {-2, -42}, {36, -50}, {-40, -50}}));
        restart();
    }
}

TEST_F(AliensTest, TheBigPaleAliensBallsChaseOnePlayerCappedByDifficulty) {
    const double cap[3] = {2, 2.3, 2.6};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d], .players = 2});
        player(0).setPosition(700, 560);
        // About 335 px from the alien, against 538 px for player 0, so the target must follow
        // distance and not player order.
        player(1).setPosition(150, 500); // the nearer
        int base = 0;
        AlienPaleBig* alien = put<AlienPaleBig>(300, 200, &base);
        runTicks(46);
        alien->active = false;
        const auto balls = of("paleBall");
        ASSERT_EQ(balls.size(), 2u);
        EXPECT_NEAR(balls[0].x, 333, 1e-9);
        EXPECT_NEAR(balls[1].x, 267, 1e-9);
        for (const auto& b : balls) {
            EXPECT_EQ(b.tick - base, 45);
            EXPECT_EQ(b.behavior, &Bullets::chase);
            EXPECT_DOUBLE_EQ(b.params.num(2), cap[d]);
            EXPECT_EQ(b.bullet->targetPlayer, &player(1));
        }
        for (int f = 0; f < 200; ++f) {
            step();
            for (const auto& b : balls)
                if (b.same() && !b.bullet->dead) {
                    // The cap holds for each axis by itself, so a ball going diagonally may be
                    // faster overall: with a cap of 2, up to about 2.83, before the enemySpeed
                    // scale.
                    EXPECT_LE(std::abs(b.bullet->speedX), cap[d] * kit::enemySpeed() + 1e-9);
                    EXPECT_LE(std::abs(b.bullet->speedY), cap[d] * kit::enemySpeed() + 1e-9);
                }
        }
        restart();
    }
}

TEST_F(AliensTest, ThePinkAliensStreams) {
    const int small[3] = {66, 40, 24}, big[3] = {45, 27, 15};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        // The small one drips pink dots on every step and white ones half a step later.
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<AlienPink>(400, 200, &base);
        // Runs through phase 2 * small: on Hard 81 ticks, with pink dots at 0, 40 and 80 and white
        // ones at 20 and 60.
        runTicks(2 * small[d] + 1);
        std::vector<int> pink, white;
        for (int t : rec.ticksOf("pinkDot")) pink.push_back(t - base);
        for (int t : rec.ticksOf("whiteDot")) white.push_back(t - base);
        EXPECT_EQ(pink, (std::vector<int>{0, small[d], 2 * small[d]}));
        EXPECT_EQ(white, (std::vector<int>{small[d] / 2, 3 * small[d] / 2}));
        for (const auto& b : rec.bullets) {
            EXPECT_NEAR(b.y, 225, 1e-9);
            if (b.type == "pinkDot") {
                // 90 is straight down, so pink dots spread up to 20 degrees to each side and white
                // ones up to 10, the upper bound being left out.
                EXPECT_GE(b.angle, 70);
                EXPECT_LT(b.angle, 110);
                EXPECT_LE(std::abs(b.x - 400), 30);
            } else {
                EXPECT_GE(b.angle, 80);
                EXPECT_LT(b.angle, 100);
                EXPECT_LE(std::abs(b.x - 400), 15);
            }
        }
        restart();
        // The big one's second stream waits for a half step that its odd steps never reach.
        play({.difficulty = KIND_DIFFICULTIES[d]});
        put<AlienPinkBig>(400, 200, &base);
        runTicks(1500);
        EXPECT_EQ(rec.count("whiteGlow"), 0);
        // Rounds up, because phase 0 fires too: on Normal (1500 + 44) / 45 is 34, for phases 0, 45
        // and so on to 1485.
        EXPECT_EQ(rec.count("pinkDot"), (1500 + big[d] - 1) / big[d]);
        restart();
    }
}

TEST_F(AliensTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* kind;
        const char* type;
        int bullets[3];
        const char* flash;
        double scale;
    };
    const Row rows[] = {
        {"AlienPale", "pale", {0, 9, 27}, "PaleDot", 4},     {"AlienPaleBig", "pale", {0, 12, 60}, "PaleDot", 5},
        {"AlienRed", "paleDot", {0, 8, 20}, "RedDot", 3.3},   {"AlienRedBig", "paleDot", {0, 33, 66}, "RedDot", 11},
        {"AlienPink", "pinkDot", {0, 12, 36}, "PinkDot", 4}, {"AlienPinkBig", "pinkDot", {0, 36, 72}, "PinkDot", 5},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* alien = spawnAt(row.kind, 400, 200);
            ASSERT_TRUE(alien && alien->armature);
            // Leaves out whatever the spawn recorded, so the counts are the death burst alone.
            rec.clear();
            alien->hit(1e6);
            int n = 0;
            for (const auto& b : rec.bullets) {
                // A match on the start of the name: "pale" takes in any type that begins so. The
                // total checked after the loop must equal the same number, so a bullet of another
                // type fails the test.
                n += b.type.rfind(row.type, 0) == 0;
                EXPECT_NEAR(b.x, 400, 1e-9);
                EXPECT_NEAR(b.y, 200, 1e-9);
            }
            EXPECT_EQ(n, row.bullets[d]);
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            EXPECT_TRUE(std::any_of(rec.flashes.begin(), rec.flashes.end(), [&](const auto& f) {
                return f.graphic == row.flash && f.scale == row.scale;
            }));
            restart();
        }
}
