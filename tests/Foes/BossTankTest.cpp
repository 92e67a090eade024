// The hover tank of the factory world: its drives and carriers, the shatter phase that outlives a fight,
// the rings' start speeds, the edge carriers' whole-degree lines, the orbitals, the falling bombs, the
// harness from every start pattern and a whole fight, and pictures of it in play.
#include "Foes/BossTank.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BigBombs.h"
#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "Foes/SmallBombs.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

namespace {
// The table holds the addresses of the Options strings, not copies, so it does not depend on those
// strings being constructed before it.
const std::string* const DIFFICULTIES[3] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

// Nothing compares the pixels: the picture lands in the system's temp folder for the eye to judge.
// Only a failed write fails the test, with the writer's error as the message.
void picture(const char* name) {
    const auto png = std::filesystem::temp_directory_path() / name;
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
} // namespace

class BossTankTest : public BossLogTest {
protected:
    // The shatter phase in BossTank::aa is static and outlives a boss. Without the reset here, the
    // angles a test finds would depend on which tests ran before it. The base set-up comes first,
    // since the loop below needs the level's players.
    void SetUp() override {
        BossLogTest::SetUp();
        BossTank::reset();
        for (Player* p : lv().players)
            p->superArmor = 999999; // no hit slows the clocks
    }
    // firstP is the value the pattern counter p starts from, for tests that want to begin partway
    // into a pattern.
    BossTank& fight(int phase, int firstP = -1) { return enter<BossTank>(phase, firstP); }
    // Fires one bullet by hand, outside the tank's own patterns. The origin is class-level state
    // that the fire call picks up, so it has to be set right before it.
    static Bullet& loose(const ProjectileType& type, double x, double y, double angle, double speed,
                         BulletBehavior behavior = nullptr, const BehaviorParams& list = {}) {
        Bullet::setOrigin(x, y);
        return kit::fire(type, angle, speed, behavior, list);
    }
    // Game seconds, as frames at the enemy speed of the moment.
    void gameSeconds(double s) { runFor(s / Options::enemySpeed); }
    std::string_view playing(const BossTank& boss) { return boss.armature->currentAnimation(); }
    // Matches K and classes derived from it. Slots in the foe list can be null, and a dead foe can
    // stay listed while it fades out, so both are skipped.
    template <class K> std::vector<Foe*> alive() {
        std::vector<Foe*> out;
        for (Foe* f : lv().foes)
            if (f && dynamic_cast<K*>(f) && !f->dead) out.push_back(f);
        return out;
    }
    // With every player on one spot, it makes no difference which of them the tank picks as its
    // target.
    void everyPlayerAt(double x, double y) {
        for (Player* p : lv().players)
            p->setPosition(float(x), float(y));
    }
};

// Each ball caught outside the field adds 6 degrees to the shared phase and throws two rectangles,
// at plus and minus the new angle. The cases must run in this order, since each expects one step
// more than the last: 186, 192, 198, 204.
TEST_F(BossTankTest, ShatterTurnsItsClassLevelPhaseFrom186AndCarriesItIntoTheNextFight) {
    struct Case {
        double x, y;
        double aa; // after the shatter
    };
    // One ball inside the field, then one past the right, left, bottom and top edge in turn. A
    // phase of 0 marks the case in which nothing may happen.
    const Case cases[] = {{400, 300, 0}, {810, 300, 186}, {-5, 200, 192}, {300, 605, 198}, {300, -5, 204}};
    BossTank& first = fight(6); // a tank in the field that fires no balls of its own for a while
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        forget();
        Bullet& ball = loose(Bullets::yellowBall, c.x, c.y, 90, 0, &BossTank::shatter);
        // A ball fired while bullets are blocked could come out inert and never shatter. The
        // message prints the block's counter, so such a failure explains itself.
        ASSERT_FALSE(ball.inert()) << Bullet::bulletsDisabled;
        frame();
        const auto rects = of(Bullets::yellowRectangle);
        if (c.aa == 0) {
            EXPECT_TRUE(rects.empty()); // inside the field: nothing
            EXPECT_EQ(ball.behavior, &BossTank::shatter);
            ball.kill();
            continue;
        }
        EXPECT_DOUBLE_EQ(BossTank::aa, c.aa);
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_DOUBLE_EQ(rects[0].angle, c.aa);
        EXPECT_DOUBLE_EQ(rects[1].angle, -c.aa);
        EXPECT_NEAR(rects[0].x, c.x, 3);
        EXPECT_TRUE(heard(251));
    }
    // A second tank in the same run finds the phase where the first left it.
    first.kill();
    frames(2);
    BossTank& second = enter<BossTank>(0);
    EXPECT_DOUBLE_EQ(BossTank::aa, 204);
    forget();
    // The second tank has fired no shatter of its own, so 204 + 6 = 210 shows that the phase
    // belongs to the class and not to the boss.
    loose(Bullets::yellowBall, 900, 300, 0, 0, &BossTank::shatter);
    frame();
    EXPECT_DOUBLE_EQ(BossTank::aa, 210);
    second.kill();
}

// Six volleys, 30 ticks apart, cover two climbs of three speeds: yellow goes 14, 16, 18, then
// starts again 4 lower at 10, 12, 14.
TEST_F(BossTankTest, ThunderRingsStartAtTheirSpeedsFromTheSetUpTick) {
    struct Row {
        const std::string* difficulty;
        std::vector<double> yellow, blue;
        std::size_t ring;
    };
    // An empty blue list means that no blue bullet may appear at all on that difficulty.
    const Row rows[] = {
        {&Options::NORMAL, {14, 16, 18, 10, 12, 14}, {}, 18},
        {&Options::HELL, {14, 16, 18, 10, 12, 14}, {18, 21, 24, 12, 15, 18}, 45},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        // The log is emptied before the fight is entered, not after, because the first volley is
        // already fired while fight() runs.
        forget();
        BossTank& boss = fight(7); // the set-up tick has fired the first pair
        std::vector<double> yellow, blue;
        std::size_t perSide = 0;
        for (int volley = 0; volley < 6; ++volley) {
            const auto y = of(Bullets::yellowthunder);
            const auto b = of(Bullets::bluethunder);
            ASSERT_FALSE(y.empty()) << volley;
            // A volley holds one ring for each side, so 36 yellow bullets on NORMAL make 18 a
            // side, and 90 on HELL make 45.
            perSide = y.size() / 2;
            yellow.push_back(y.front().speed);
            if (!b.empty()) blue.push_back(b.front().speed);
            EXPECT_EQ(b.size(), r.blue.empty() ? 0u : 72u);
            forget();
            tick(30);
        }
        EXPECT_EQ(yellow, r.yellow);
        EXPECT_EQ(blue, r.blue);
        EXPECT_EQ(perSide, r.ring);
        boss.kill();
        frames(2);
    }
}

TEST_F(BossTankTest, SideRainFallsFromBothSidesOnEveryTickOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossTank& boss = fight(10);
        for (int k = 0; k < 12; ++k) {
            // Emptying the log before each tick makes the counts below those of a single tick, so
            // a tick that skipped its pair would show.
            forget();
            tick();
            ASSERT_EQ(of(Bullets::yellowBall).size(), 2u) << k;
            // kit::isHard() holds on HELL as well as on HARD, so both of those expect the dots.
            EXPECT_EQ(of(Bullets::yellowDot).size(), kit::isHard() ? 2u : 0u);
        }
        boss.kill();
        frames(2);
    }
}

// After each drive the carriers leave every 10 ticks until the count reaches the next drive: 1, 3 or 6.
TEST_F(BossTankTest, TheSpikeDrivesDropOneThreeOrSixCarriersEachAndTheFirstStartsOnTheSetUpTick) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(*DIFFICULTIES[k]);
        Options::difficulty = *DIFFICULTIES[k];
        everyPlayerAt(600, 540);
        forget();
        // The players stand at x 600, to the right of the tank, so the drive that begins on the
        // set-up tick must lean right.
        BossTank& boss = fight(4);
        EXPECT_FALSE(boss.ready);
        frame();
        EXPECT_EQ(playing(boss), "right"); // the drive under way toward the player
        EXPECT_EQ(alive<SpikeBallSteel>().size(), 4u);
        std::vector<int> perDrive;
        int carriers = 0;
        bool wasReady = false;
        for (int f = 0; f < 64 * 40 && perDrive.size() < 3; ++f) {
            frame();
            // The tank turning from ready to not ready marks the start of the next drive, which
            // closes the count of the last one. wasReady starts as false, so the drive already
            // under way adds no empty entry.
            if (wasReady && !boss.ready) {
                perDrive.push_back(carriers);
                carriers = 0;
            }
            // The log is read and emptied on every frame, so that each carrier is counted once.
            carriers += int(of(Bullets::yellowHuge).size());
            forget();
            wasReady = boss.ready;
            everyPlayerAt(f % 600 < 300 ? 200 : 600, 540); // make it drive both ways
        }
        // byDifficulty reads the difficulty set at the top of this round, so it has to be asked
        // inside the loop.
        const int expected = kit::byDifficulty(1, 3, 6);
        EXPECT_EQ(perDrive, std::vector<int>(3, expected));
        boss.kill();
        frames(2);
    }
}

TEST_F(BossTankTest, APattern3CarrierParksAt660AndFiresUntilTheClear) {
    everyPlayerAt(100, 540); // at the field's edge
    BossTank& boss = fight(3);
    player().superArmor = 1e9;
    Bullet* carrier = nullptr;
    for (int f = 0; f < 64 * 10 && !carrier; ++f) {
        frame();
        if (const auto huge = of(Bullets::yellowHuge); !huge.empty())
            carrier = const_cast<Bullet*>(huge[0].bullet);
    }
    ASSERT_NE(carrier, nullptr);
    EXPECT_NEAR(boss.x(), 100, 0.5); // the drive went all the way to the player at the edge
    // Bullet objects are used again, so the pointer alone does not prove that this is still the
    // same carrier. The serial does.
    const auto serial = carrier->serial();
    gameSeconds(10.5);
    ASSERT_EQ(carrier->serial(), serial);
    ASSERT_FALSE(carrier->killed);
    // y 660 lies below the field, whose lower edge is above the 605 that counts as outside for a
    // shattering ball.
    EXPECT_NEAR(carrier->y(), 660, 0.5);
    forget();
    gameSeconds(2);
    // A square that starts below y 640 must come from a carrier parked down there, which shows
    // that it goes on firing out of sight.
    bool fromBelow = false;
    for (const Made& m : of(Bullets::yellowSquare))
        fromBelow = fromBelow || m.y > 640;
    EXPECT_TRUE(fromBelow);
    // Taking all the HP at once ends the pattern, and the clear that follows has to reach bullets
    // parked outside the field too.
    boss.hit(boss.HP);
    frames(2);
    // The carrier may be gone in three ways: its object already holds another bullet, it was
    // killed, or it is on its way out.
    EXPECT_TRUE(carrier->serial() != serial || carrier->killed || carrier->dead);
}

TEST_F(BossTankTest, APlayerAtTheTanksXMakesTheDriveShowLeft) {
    BossTank& boss = fight(3);
    // The player stands exactly at the tank's x, so neither side is nearer and the test settles
    // which animation the tie gets.
    everyPlayerAt(boss.x(), 540);
    // p is counted up after a tick's block has run, so once it reads 150 the next tick is the one
    // that sees 150 and starts the drive.
    while (boss.p != 150)
        tick();
    tick(); // the drive starts; its first frame plays the side
    frame();
    EXPECT_EQ(playing(boss), "left");
}

TEST_F(BossTankTest, TheFirstMoveShowsLeftTheFirstSwayLegRightAndEachReversalTheOther) {
    BossTank& boss = fight(5);
    frame();
    EXPECT_EQ(playing(boss), "left");
    // By 3.1 s the first move is over and the first sway leg has begun. The later checks are 6 s
    // apart, one leg each, so each falls soon after a turn.
    gameSeconds(3.1);
    EXPECT_EQ(playing(boss), "right");
    gameSeconds(6);
    EXPECT_EQ(playing(boss), "left");
    gameSeconds(6);
    EXPECT_EQ(playing(boss), "right");
}

TEST_F(BossTankTest, EdgeCarrierDirectionsAreWholeDegreesCutTowardZero) {
    BossTank& boss = fight(1, 51);
    std::map<int, int> left, right;
    // So many ticks are needed for every whole degree to turn up at least once and for the
    // two-to-one share of 0 to stand out from chance.
    for (int k = 0; k < 8000; ++k) {
        forget();
        tick();
        for (const Made& m : of(Bullets::emptyBulletBig)) {
            // The carrier keeps its direction in tempNum, the same field from which sparks3 takes
            // the angle of its line.
            const int dir = m.bullet->tempNum;
            (m.x < 0 ? left : right)[dir] += 1;
        }
        // The regular clear keeps bullets from piling up over thousands of ticks. A clear also
        // blocks new bullets for a while, so the block is lifted at once and no carrier is lost
        // from the count.
        if (k % 500 == 0) lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
    }
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.begin()->first, -14);
    EXPECT_EQ(left.rbegin()->first, 14);
    EXPECT_EQ(right.begin()->first, 165);
    EXPECT_EQ(right.rbegin()->first, 194);
    EXPECT_EQ(left.size(), 29u);
    EXPECT_EQ(right.size(), 30u);
    double others = 0;
    for (const auto& [dir, n] : left)
        if (dir != 0) others += n;
    // The left side has 29 directions, -14 to 14. Without 0 there are 28, and their mean is the
    // yardstick for the share of 0.
    others /= 28;
    EXPECT_GT(left[0], 1.5 * others);
    EXPECT_LT(left[0], 2.5 * others);
    boss.kill();
}

// Each edge carrier fires a short line along its direction (2 / 4 / 8), then goes.
TEST_F(BossTankTest, SparksRingsStartOnCarrierTick41Or33Or50AndEdgeLinesEndAtTheirLimit) {
    struct Row {
        const std::string* difficulty;
        int firstRing, line;
    };
    for (const Row& r :
         {Row{&Options::NORMAL, 41, 2}, Row{&Options::HARD, 33, 4}, Row{&Options::HELL, 50, 8}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        forget();
        Bullet& carrier = loose(Bullets::yellowHuge, 400, 300, 0, 0);
        carrier.setAltFunction(&BossTank::sparks, {});
        int first = 0;
        // Ticks are counted from 1, and the search ends at the first ring. If none comes within 60
        // ticks, first stays 0 and the comparison below fails.
        for (int k = 1; k <= 60 && first == 0; ++k) {
            tick();
            if (!of(Bullets::yellowSquare).empty()) first = k;
        }
        EXPECT_EQ(first, r.firstRing);
        carrier.kill();

        forget();
        Bullet& edge = loose(Bullets::emptyBulletBig, -15, 400, 0, 0);
        // The line's direction is set by hand here, as the tank would do for a carrier of its own.
        edge.tempNum = -7;
        edge.setAltFunction(&BossTank::sparks3, {});
        const auto serial = edge.serial();
        // Forty ticks are more than the longest line of 8 needs, so the count shows the limit and
        // not just how far the line has come.
        tick(40);
        const auto line = of(Bullets::yellowRectangle);
        EXPECT_EQ(int(line.size()), r.line);
        for (const Made& m : line)
            EXPECT_DOUBLE_EQ(m.angle, -7);
        EXPECT_TRUE(edge.serial() != serial || edge.killed);
    }
}

// The first player stands apart from the others, so an angle or a drive direction tells whom the
// tank chose even though everyone is dead.
TEST_F(BossTankTest, WithNoPlayerAliveCarriersAimDownWhileTheTankAimsAndDrivesAtTheFirstPlayer) {
    BossTank& boss = fight(3);
    for (Player* p : lv().players) {
        p->setPosition(700, 500);
        p->dead = true;
    }
    player().setPosition(650, 520);
    // The carriers' aims.
    Bullet& carrier = loose(Bullets::yellowHuge, 400, 300, 0, 0);
    carrier.setAltFunction(&BossTank::sparks, {});
    forget();
    // On NORMAL the first ring leaves on the carrier's tick 41.
    tick(41);
    const auto squares = of(Bullets::yellowSquare);
    ASSERT_FALSE(squares.empty());
    // y grows downward, so 90 degrees points straight down.
    EXPECT_DOUBLE_EQ(squares.front().angle, 90);
    carrier.kill();
    Bullet& dasher = loose(Bullets::yellowHuge, 400, 300, 0, 0, &BossTank::speedBursts, {240, 80, 16});
    frame();
    EXPECT_DOUBLE_EQ(dasher.angle, 90);
    dasher.kill();
    // The tank's drive.
    boss.p = 150;
    tick();
    EXPECT_FALSE(boss.movingLeft); // "right" played: toward the first player
    EXPECT_EQ(boss.targetPlayer, &player());
    // The tank's aimed rows (pattern 10).
    restart(boss, 10);
    // Moving p by hand skips the wait: the next tick fires the aimed rows.
    boss.p = 110;
    forget();
    tick();
    const auto rows = of(Bullets::yellowRectangle);
    ASSERT_GE(rows.size(), 36u);
    const Made& m = rows.front();
    // The expected angle is taken from the bullet's own starting place, not from the tank's
    // centre, with the first player's position as the target.
    EXPECT_NEAR(m.angle, Entity::angleBetween(m.x, m.y, 650, 520), 1.5);
}

TEST_F(BossTankTest, AShotDownSteelBombHurtsTheTankAndTheOtherBombsBy150) {
    BossTank& boss = fight(6);
    std::vector<Foe*> bombs;
    for (int f = 0; f < 400 && bombs.size() < 2; ++f) {
        frame();
        bombs = alive<BombBigSteel>();
    }
    ASSERT_EQ(bombs.size(), 2u);
    // The one just dropped, under the tank, is shot down.
    if (bombs[0]->y() > bombs[1]->y()) std::swap(bombs[0], bombs[1]);
    // Both HP values are read before the blast, so the differences below are the blast's damage
    // alone.
    const double tankHP = boss.HP, otherHP = bombs[1]->HP;
    // The blast may kill the other bomb and remove it from the level. The weak reference then
    // reads as null instead of pointing at a foe that is gone.
    pf::WeakRef<Foe> other = bombs[1];
    bombs[0]->hit(bombs[0]->HP);
    gameSeconds(0.2);
    EXPECT_DOUBLE_EQ(tankHP - boss.HP, BigBomb::BLAST_DAMAGE);
    EXPECT_TRUE(!other || other->dead || otherHP - other->HP == BigBomb::BLAST_DAMAGE);
}

// The orbitals of each pattern die silently with it, and burst only when a player shoots them down.
TEST_F(BossTankTest, OrbitalsRingTheTankDieSilentlyAtThePatternsEndAndBurstWhenShotDown) {
    struct Row {
        int phase;
        std::size_t count;
        std::set<int> angles; // start angles round the tank
    };
    std::set<int> every20, every90 = {0, 90, 180, 270};
    for (int a = 0; a < 360; a += 20)
        every20.insert(a);
    // Each count equals the number of start angles, so no two orbitals may share a place. Pattern
    // 3 sets two pairs, 30 degrees apart within a pair, on opposite sides of the tank.
    const Row rows[] = {{3, 4, {0, 30, 180, 210}}, {4, 4, every90}, {5, 18, every20}, {7, 18, every20}};
    BossTank& boss = fight(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phase);
        restart(boss, r.phase);
        std::vector<Foe*> parts;
        // Parts are found by their parent and not by class, since the patterns use different foes
        // as orbitals.
        for (Foe* f : lv().foes)
            if (f && f != &boss && !f->dead && f->parentEntity == &boss) parts.push_back(f);
        ASSERT_EQ(parts.size(), r.count);
        frames(40);           // out at their radius
        std::set<int> angles; // round the tank, from the first one's
        // The ring has turned during the 40 frames, so angles are measured from the first part and
        // not from a fixed direction.
        const double first = std::atan2(parts[0]->y() - boss.y(), parts[0]->x() - boss.x()) * 180 / M_PI;
        for (Foe* f : parts) {
            EXPECT_EQ(f->score, 0);
            EXPECT_NEAR(std::hypot(f->x() - boss.x(), f->y() - boss.y()), 200, 1);
            const double at = std::atan2(f->y() - boss.y(), f->x() - boss.x()) * 180 / M_PI - first;
            // The difference can be negative, and adding 720 makes it positive before the
            // remainder is taken: -20 becomes 700, then 340. Rounding first sends 359.9999 to 0
            // and not to 359.
            angles.insert(int(std::lround(at + 720)) % 360);
        }
        EXPECT_EQ(angles, r.angles);
        // The sound's number is noted while the part is surely there, then used twice: it must be
        // heard after the shot and must not be heard after the pattern's end.
        const int dieSound = parts[0]->dieSound;
        forget();
        parts[0]->hit(parts[0]->HP * 10);
        EXPECT_TRUE(heard(dieSound));
        EXPECT_FALSE(made.empty()); // its own burst
        forget();
        boss.hit(boss.HP);
        for (std::size_t k = 1; k < parts.size(); ++k)
            EXPECT_TRUE(parts[k]->dead);
        EXPECT_FALSE(heard(dieSound));
        // The pattern's end blocks bullets for a while. Waiting it out keeps the block from
        // swallowing the shots of the next row's pattern.
        while (Bullet::bulletsDisabled > 0)
            frame();
        complete(boss, "hurt");
    }
}

// ---- the harness: every start pattern, a whole fight ----

class BossTankHarness : public LateBossHarness {
protected:
    // This fixture has another base than the tests above, so it needs its own reset of the tank's
    // class-level state.
    void SetUp() override {
        LateBossHarness::SetUp();
        BossTank::reset();
    }
};

TEST_F(BossTankHarness, EveryStartPatternOnEveryDifficultyPlaysItsTicks) {
    const auto runs = everyStart<BossTank>(entryOf("BossTank"));
    // Three difficulties times twelve start patterns. everyStart returns early when the level
    // stalls, so a short list is a failure too.
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossTankHarness, AWholeFightEndsInLevelCompleteWithTheTankScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossTank>(entryOf("BossTank"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // Patterns 0 to 8 are the regular fight, and each bonus earned adds one: with a bonus of 2
        // the tank must die in pattern 10.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        EXPECT_GE(fight.foesScore, 10500);
    }
}

// ---- pictures: eighteen bombs circling while a carrier dashes; the tank leaning both ways ----

TEST_F(BossTankTest, PicturesOfTheBombRingAndTheTankLeaningBothWays) {
    Game::createSpritesheets();
    Options::difficulty = Options::HELL;
    everyPlayerAt(250, 520);
    BossTank& boss = fight(5);
    player().superArmor = 1e9;
    gameSeconds(2.9); // the first carrier dashing, the tank still moving left
    EXPECT_EQ(alive<BombO>().size(), 18u);
    picture("torvasse2-tank-bombs.png");
    gameSeconds(3.5);
    EXPECT_EQ(playing(boss), "right");
    picture("torvasse2-tank-right.png");
    // Pattern 5 opens with the move to the left, so starting it again brings that lean back
    // without waiting for the sway to turn.
    restart(boss, 5);
    frames(20);
    EXPECT_EQ(playing(boss), "left");
    picture("torvasse2-tank-left.png");
}
