// The idols on the recording level: first volleys and periods by difficulty, the frame-event idols'
// `active` test, the blue idol's backward dots, death bursts, the big ice idol's release and the fire
// idol's bursting fireball.
#include "Foes/Idols.h"
#include "KindRecording.h"

namespace {

// Runs the idols on the recording level and checks the log of bullets, sounds and spawns they
// leave. Idols that fire on a count are timed against a base tick, while the blue and red ones are
// driven by raising "shoot" by hand, so their tests need no waiting. Kills are made with a hit of
// 1e6, and the log is cleared around a kill wherever older entries would blur the count. Tests
// that play several rounds call restart after each.
class IdolsTest : public KindRecordingTest {};

} // namespace

TEST_F(IdolsTest, TickIdolsFirstFireAtTheirPhasesAndRepeatByDifficulty) {
    const int wood[3] = {3, 5, 8}, bigCluster[3] = {4, 10, 16}, smallCluster[3] = {3, 7, 9};
    const int bigPeriod[3] = {190, 160, 110}, smallPeriod[3] = {160, 130, 80};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<IdolWood>(150, 200, &base);
        place<IdolIceBig>(400, 200);
        place<IdolIce>(650, 200);
        // Ends on the big ice idol's second cluster: with a period of 190 that is 241 ticks,
        // counts 0 to 240. All three idols are set down together, so the wooden one's base serves
        // for all.
        runTicks(50 + bigPeriod[d] + 1);
        std::vector<int> woodTicks, bigTicks, smallTicks;
        for (const auto& b : rec.bullets) {
            // Bullets are told apart by where they start: 275 and 525 lie halfway between the
            // idols at 150, 400 and 650.
            std::vector<int>& t = b.x < 275 ? woodTicks : b.x < 525 ? bigTicks : smallTicks;
            if (t.empty() || t.back() != b.tick - base) t.push_back(b.tick - base);
        }
        ASSERT_FALSE(woodTicks.empty());
        EXPECT_EQ(woodTicks.front(), 65);
        // Unlike the periods of the ice idols, this one is 70 on each difficulty.
        EXPECT_EQ(woodTicks[1] - woodTicks[0], 70);
        EXPECT_EQ(at("orangeDot", base, 65), wood[d]);
        // Both ice idols fire at count 50, so their crystals are checked as one sum, for example 4
        // + 3 = 7 in the first row.
        EXPECT_EQ(at("crystalBig", base, 50) + at("crystalSmall", base, 50), bigCluster[d] + smallCluster[d]);
        EXPECT_EQ(bigTicks, (std::vector<int>{50, 50 + bigPeriod[d]}));
        EXPECT_EQ(smallTicks.front(), 50);
        EXPECT_EQ(smallTicks[1], 50 + smallPeriod[d]);
        // The wooden idol's creak at p 2 comes alone, a whole volley before its first spray.
        std::vector<int> creaks;
        for (const auto& s : rec.sounds)
            if (s.id == 252 && s.tick - base < 70) creaks.push_back(s.tick - base);
        EXPECT_EQ(creaks, (std::vector<int>{2, 65}));
        restart();
    }
}

TEST_F(IdolsTest, TheBlueIdolsDotsFlyAtThePlayerWithTheirAngleTurnedAway) {
    const int dots[3] = {2, 4, 8};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(600, 500);
        IdolBlue* idol = place<IdolBlue>(300, 200);
        raise(*idol, "shoot");
        // The dots start 10 above the idol's own y of 200.
        const double aim = Entity::angleBetween(300, 190, 600, 500);
        ASSERT_EQ(rec.count("blueDot"), dots[d]);
        for (int k = 0; k < dots[d]; ++k) {
            const auto& b = rec.bullets[std::size_t(k)];
            // The angle points away from the player and the speed is negative, so the two cancel
            // out and the dot flies at the player. Each later dot is 0.1 faster, from 3 up to 3.7
            // for the eighth, which strings them out along one line.
            EXPECT_NEAR(turn(b.angle, aim + 180), 0, 1e-9);
            EXPECT_DOUBLE_EQ(b.speed, -(3 + k / 10.0));
        }
        const auto first = rec.bullets.front();
        const double before = std::hypot(first.x - 600, first.y - 500);
        step(30);
        ASSERT_TRUE(first.same());
        // At speed 3 the first dot covers about 90 in 30 frames; asking for 80 leaves a margin and
        // still fails if it flies the wrong way.
        EXPECT_LT(std::hypot(first.bullet->x() - 600, first.bullet->y() - 500), before - 80);
        restart();
    }
}

TEST_F(IdolsTest, FrameEventIdolsFireOnlyWhileActiveAndAlive) {
    const int red[3] = {1, 2, 4};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        IdolBlue* blue = place<IdolBlue>(200, 200);
        IdolRed* redIdol = place<IdolRed>(600, 520); // low on the field: the event still fires
        blue->active = redIdol->active = false;      // still entering
        raise(*blue, "shoot");
        raise(*redIdol, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        blue->active = redIdol->active = true;
        raise(*blue, "shoot1"); // a label they do not know
        EXPECT_TRUE(rec.bullets.empty());
        raise(*redIdol, "shoot");
        ASSERT_EQ(rec.count("rubySmall"), red[d]);
        // The shots start 18 above the idol's y of 520 and are aimed at the player, who has not
        // been moved from (400, 560).
        const double aim = Entity::angleBetween(600, 502, 400, 560);
        for (const auto& b : rec.bullets) {
            // Each ruby may stray up to 60 degrees to either side of the aim. It starts fast, from
            // 11 to under 15, and Bullets::slowdown is its behavior from then on.
            EXPECT_LE(turn(b.angle, aim), 60);
            EXPECT_GE(b.speed, 11);
            EXPECT_LT(b.speed, 15);
            EXPECT_EQ(b.behavior, &Bullets::slowdown);
        }
        // Clearing after the kill drops the death burst, so an empty log means the dead idol
        // ignored its label.
        redIdol->hit(1e6);
        rec.clear();
        raise(*redIdol, "shoot");
        EXPECT_TRUE(rec.bullets.empty());
        restart();
    }
}

TEST_F(IdolsTest, DeathBurstsByDifficulty) {
    struct Row {
        const char* name;
        int bullets[3];
    };
    const Row rows[] = {
        {"IdolWood", {0, 20, 22}}, {"IdolBlue", {0, 9, 18}},    {"IdolRed", {0, 6, 12}},
        {"IdolIceBig", {0, 18, 36}}, {"IdolIce", {0, 9, 18}}, {"IdolFire", {0, 6, 12}},
    };
    for (const Row& row : rows)
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(row.name) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            if (Foe* foe = spawnAt(row.name, 400, 200)) foe->hit(1e6);
            // The total takes in every kind of bullet in the burst. The big ice idol gives twice
            // as many as the small one, 18 and 36 against 9 and 18.
            EXPECT_EQ(int(rec.bullets.size()), row.bullets[d]);
            restart();
        }
}

TEST_F(IdolsTest, TheWoodenIdolsSeedsChaseTheFirstPlayerWhenNoneIsAlive) {
    play({.difficulty = Options::HELL, .players = 2});
    // With both players dead there is no living target to choose, yet the seeds must still be
    // given one: player 0.
    player(0).dead = player(1).dead = true;
    place<IdolWood>(400, 200)->hit(1e6);
    const auto seeds = of("greenOrbit");
    ASSERT_EQ(seeds.size(), 2u);
    for (const auto& s : seeds) {
        EXPECT_EQ(s.bullet->targetPlayer, &player(0));
        EXPECT_EQ(s.behavior, &Bullets::chase);
    }
}

TEST_F(IdolsTest, TheBigIceIdolReleasesTwoSmallOnesClampedIntoTheField) {
    struct Row {
        double x;
        double want[2];
    };
    // The small idols are meant for 35 to either side of the big one, each held within 50 to 750.
    // From 40 that gives 5, raised to 50, and 75; from 780 it gives 745 and 815, lowered to 750.
    const Row rows[] = {{400, {365, 435}}, {40, {50, 75}}, {780, {745, 750}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        play();
        IdolIceBig* big = place<IdolIceBig>(row.x, 200);
        rec.clear();
        big->hit(1e6);
        EXPECT_TRUE(rec.bullets.empty()); // nothing fired on Normal, the release still comes
        ASSERT_EQ(rec.spawnedKinds(), (std::vector<std::string>{"IdolIce", "IdolIce"}));
        ASSERT_TRUE(big->armatureSprite);
        // The big idol's picture is hidden at once, in the same call that kills it.
        EXPECT_FALSE(big->armatureSprite->visible());
        // The frames give the small idols time to reach their places and become active.
        step(40);
        for (int k = 0; k < 2; ++k) {
            const Foe* small = rec.spawns[std::size_t(k)].foe;
            EXPECT_NEAR(small->x(), row.want[k], 1e-3) << k;
            EXPECT_NEAR(small->y(), 200, 1e-3) << k;
            EXPECT_TRUE(small->active);
        }
        EXPECT_EQ(lv().foeCount, 2); // the wave waits for them
        // Their own counters start at 0: the first cluster comes on their p 50.
        const int base = rec.spawns[0].tick + 1;
        // Some ticks have already passed in the 40 frames above, so only the rest is run, up to
        // and including the small idols' count 50.
        runTicks(base + 51 - tick());
        EXPECT_EQ(rec.ticksOf("crystalBig"), (std::vector<int>{base + 50}));
        // One big crystal from each of the two.
        EXPECT_EQ(rec.count("crystalBig"), 2);
        restart();
    }
}

// The fire idol throws one big fireball at p mod 100 = 60; on the first frame its age passes 60 it bursts
// into 4, 6 or 12 fireballs aimed from where it is, whether it flew free or struck a player and is fading.
TEST_F(IdolsTest, TheFireIdolsFireballBurstsAfterSixtyFrameUnits) {
    const int fireballs[3] = {4, 6, 12};
    for (bool struck : {false, true})
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(struck ? "struck " : "free ") + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d], .invincible = !struck});
            // The fireball starts at y 75, so the way to (360, 150) is about 96 long; at speed 2.2
            // it covers 88 by age 40, close enough to touch the player.
            if (struck) {
                // Struck at an age of about 40, so it is still fading (0.5 s) when it passes 60.
                player().setPosition(360, 150);
                player().superArmor = 0;
                player().damageDelay = 0;
            }
            int base = 0;
            put<IdolFire>(300, 100, &base);
            runTicks(61);
            EXPECT_EQ(rec.ticksOf("bigFireball"), (std::vector<int>{base + 60}));
            ASSERT_EQ(rec.count("bigFireball"), 1);
            const Shot big = of("bigFireball").front();
            EXPECT_EQ(big.behavior, &IdolFire::explode);
            // The parameter is the age that the fireball must pass before it bursts.
            EXPECT_DOUBLE_EQ(big.params.num(0), 60);
            EXPECT_DOUBLE_EQ(big.speed, 2.2);
            EXPECT_DOUBLE_EQ(big.y, 75);
            double before = 0;
            bool hitFirst = false;
            // `before` keeps the age from ahead of each frame, so when the loop ends, `before` and
            // the current age stand on either side of 60. The frame cap stops the loop if no burst
            // comes.
            while (rec.count("fireball") == 0 && rec.frame < 3000) { // the hit slows the field a while
                ASSERT_TRUE(big.same());
                before = big.bullet->age;
                step();
                // The burst marks the fireball dead as well, so the flag counts as a hit only
                // while no small fireballs exist yet.
                if (rec.count("fireball") == 0 && big.bullet->dead) hitFirst = true;
            }
            EXPECT_EQ(hitFirst, struck);
            ASSERT_TRUE(big.same());
            EXPECT_LE(before, 60);
            EXPECT_GT(big.bullet->age, 60);
            EXPECT_TRUE(big.bullet->dead);
            EXPECT_EQ(big.bullet->behavior, nullptr); // once only
            ASSERT_EQ(rec.count("fireball"), fireballs[d]);
            const Shot first = of("fireball").front();
            EXPECT_NEAR(first.x, big.bullet->x(), 1e-3);
            const double aim = Entity::angleBetween(first.x, first.y, player().x(), player().y());
            // The aim is taken from the place of the burst to where the player is now, not from
            // the idol.
            EXPECT_NEAR(first.angle, aim, 1e-6);
            EXPECT_DOUBLE_EQ(first.speed, 1.3);
            step(10);
            // Ten more frames add no fireballs, although the big one may still be fading.
            EXPECT_EQ(rec.count("fireball"), fireballs[d]);
            restart();
        }
}

TEST_F(IdolsTest, AFireballThatLeavesTheFieldFirstNeverBursts) {
    play({.difficulty = Options::HELL});
    place<IdolFire>(100, 100)->activateAt(99); // holds the wave open, fires nothing
    // Starting at x 790 and flying right, the fireball is out of the field long before age 60.
    Bullet::setOrigin(790, 300);
    kit::fire(Bullets::bigFireball, 0, 2.2, &IdolFire::explode, {60});
    const Shot big = rec.bullets.front();
    // 90 frames go well past the age at which it would have burst.
    step(90);
    // Either its slot holds another bullet by now or it is marked killed; both mean that it is
    // gone.
    EXPECT_FALSE(big.same() && !big.bullet->killed);
    EXPECT_EQ(rec.count("fireball"), 0);
}
