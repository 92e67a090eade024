// The final boss and its tentacles: their values, the death blast, the tentacles' paths in game time,
// the gates on the boss's loops (with the shipped skeleton and with one whose lead-ins never end), the
// timings the patterns promise, the bursting bullets, a tentacle shot down, the frame events; every start
// pattern and a whole fight on the harness; and pictures of the fight.
#include "Foes/BossVorgath.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossTemplateFixture.h"
#include "core/Bones.h"
#include "core/Main.h"
#include "headless/Screenshot.h"
#include "platform/armature/SkeletonData.h"
#include "platform/particles/ParticleSystem.h"

namespace {

const std::string* const DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

// Saves the current stage as a picture in the system's temporary directory. The check covers the
// writing alone: what the picture shows is compared with nothing, so a wrong-looking fight still
// passes.
void picture(const char* name) {
    const auto png = std::filesystem::temp_directory_path() / name;
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}

// The boss's lead-ins made to loop on themselves, for as long as it lives: the loops they should run into
// never come. The shipped data comes back after it.
class StalledLeadIns {
public:
    // Keeps an untouched copy of the skeleton data in the object, alters a second copy and loads
    // that one. Tests create this before the boss enters, so that the armature is set up from the
    // altered data.
    StalledLeadIns() : shipped_(*Bones::bosses2.data()) {
        pf::SkeletonData copy = shipped_;
        auto& arm = copy.armatures.find("!Armatures/!Bosses/Vorgath")->second;
        for (pf::AnimationData& a : arm.animations)
            if (a.name == "idle1" || a.name == "idle2" || a.name == "idle4") {
                // Both settings change together: the lead-in repeats, and it no longer names an
                // animation to go on to.
                a.loop = true;
                a.next.clear();
            }
        // The altered copy is moved into the shared data, while shipped_ stays whole for the
        // destructor to load again.
        Bones::bosses2.parseData(std::make_shared<const pf::SkeletonData>(std::move(copy)));
    }
    // Restoring in the destructor means that a test left early by a failed ASSERT still hands the
    // shipped data to the tests after it. Copying is deleted because a second object would restore
    // a second time.
    ~StalledLeadIns() { Bones::bosses2.parseData(std::make_shared<const pf::SkeletonData>(shipped_)); }
    StalledLeadIns(const StalledLeadIns&) = delete;
    StalledLeadIns& operator=(const StalledLeadIns&) = delete;

private:
    pf::SkeletonData shipped_;
};

} // namespace

// The fixture puts the boss straight into a chosen pattern and reads the log of bullets, flashes,
// sounds and shakes that its base keeps. Tests with several rows call enterAt, watch, then endRow,
// so that one row's boss and bullets don't reach the next row.
class BossVorgathTest : public BossLogTest {
protected:
    void SetUp() override {
        BossLogTest::SetUp();
        for (Player* p : lv().players)
            p->superArmor = 999999; // no hit slows the clocks
    }
    // The log is cleared before the boss enters, not after, so whatever the set-up tick makes or
    // sounds is still there for the test. The pattern 4 and pattern 10 tests, which pass firstP as
    // 0, depend on that.
    BossVorgath& enterAt(int phase, int firstP = -1) {
        forget();
        BossVorgath& boss = enter<BossVorgath>(phase, firstP, 110);
        // A pattern time far longer than a test runs, so the pattern isn't changed while it is
        // being watched.
        boss.patternTime = 999;
        return boss;
    }
    // Ends a table row: the boss and everything it made go.
    void endRow(Boss& boss) {
        // The counter that blocks new bullets is set back to 0, or a block left over from this row
        // could swallow the first volleys of the next. The two frames at the end give the level
        // time to drop what was killed.
        boss.kill();
        lv().clearBullets(0);
        Bullet::bulletsDisabled = 0;
        frames(2);
    }
    double gameTime() const { return Game::gameJuggler->elapsedTime(); }
    // Frames until `seconds` of game time have passed since `from`.
    void untilGameTime(double from, double seconds) {
        // The small tolerance keeps a rounding error in the summed time from costing one frame
        // more. The limit ends the wait if the clock stands still; nothing fails here then, so
        // it's the caller's checks that show it.
        for (int limit = 20000; gameTime() - from < seconds - 1e-9 && limit > 0; --limit)
            frame();
    }
    // Looks through the level's foes and not the boss's own list. The two can differ: the list
    // keeps its entries after a tentacle has died, while this leaves out the killed and the dead.
    std::vector<BossVorgathTentacle*> tentaclesOnField() {
        std::vector<BossVorgathTentacle*> out;
        for (Foe* f : lv().foes)
            if (auto* t = dynamic_cast<BossVorgathTentacle*>(f); t && !t->killed && !t->dead) out.push_back(t);
        return out;
    }
    // Bullets made at this point (a muzzle), of any type.
    int madeAt(double x, double y) const {
        // Each comparison adds 0 or 1 to the count. The tolerance of 0.01 px absorbs the rounding
        // between positions held as float and as double.
        int n = 0;
        for (const Made& m : made)
            n += std::abs(m.x - x) < 0.01 && std::abs(m.y - y) < 0.01;
        return n;
    }
    static std::string_view playing(const BossVorgath& boss) { return boss.armature->currentAnimation(); }
};

// ---- values ----

TEST_F(BossVorgathTest, TheBossAndATentacleCarryTheirValues) {
    BossVorgath& boss = enterAt(0);
    EXPECT_EQ(boss.graphic, "!Armatures/!Bosses/Vorgath");
    EXPECT_DOUBLE_EQ(boss.radius, 221);
    EXPECT_DOUBLE_EQ(boss.collisionRadius, 190);
    EXPECT_DOUBLE_EQ(boss.patternHP, 1600);
    EXPECT_EQ(boss.score, 12000);
    EXPECT_EQ(boss.dieSound, 13);
    EXPECT_EQ(boss.dieSound2, 299);
    EXPECT_EQ(boss.hitSound, 20);
    EXPECT_EQ(boss.hitSound2, 24);
    EXPECT_EQ(boss.hurtSound, 298);
    EXPECT_EQ(boss.hurtSound2, 0);
    EXPECT_DOUBLE_EQ(boss.initY, 110);
    EXPECT_FALSE(boss.plat.has_value());
    ASSERT_TRUE(boss.armature);
    EXPECT_FLOAT_EQ(boss.armature->x(), -462);
    EXPECT_FLOAT_EQ(boss.armature->y(), -160);
    EXPECT_FALSE(boss.armature->isPlaceholder());

    // Pattern 0 brings two tentacles, and the first of them stands for both in the checks below.
    ASSERT_EQ(boss.tentacleList().size(), 2u);
    BossVorgathTentacle* t = static_cast<BossVorgathTentacle*>(boss.tentacleList()[0].get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->graphic, "!Armatures/!Bosses/VorgathTentacle");
    EXPECT_DOUBLE_EQ(t->radius, 51);
    EXPECT_DOUBLE_EQ(t->HP, 999999 * 1.33);
    EXPECT_EQ(t->score, 0);
    EXPECT_EQ(t->regularDrop(), nullptr);
    EXPECT_EQ(t->dieSound, 13);
    EXPECT_EQ(t->hitSound, 25);
    EXPECT_EQ(t->dieSound2, 222);
    EXPECT_TRUE(t->disableRing);
    ASSERT_TRUE(t->plat.has_value());
    EXPECT_DOUBLE_EQ(t->plat->size, 1.5);
    EXPECT_DOUBLE_EQ(t->plat->y, 50);
    EXPECT_TRUE(t->plat->fly);
    EXPECT_EQ(t->parentEntity.get(), &boss);
    ASSERT_TRUE(t->armature);
    EXPECT_FALSE(t->armature->isPlaceholder());
    EXPECT_EQ(t->armature->currentAnimation(), "idle");
    EXPECT_FALSE(t->countedInLevel);
}

// A tentacle spawned at a manual formation point, with no boss on the field. It must stay out of
// the level's count both at birth and later, and make no bullet in 200 frames.
TEST_F(BossVorgathTest, ThePlainTentacleOfAWaveTakesItsSlotAndNeverFires) {
    Formations::setManual(300, 200);
    auto* t = Foe::spawn<BossVorgathTentacle>(SpawnParams{});
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->countedInLevel);
    pf::WeakRef<Foe> tentacle = t; // it may leave the field meanwhile
    forget();
    for (int k = 0; k < 200; ++k)
        frame();
    EXPECT_TRUE(made.empty());
    if (tentacle) {
        EXPECT_FALSE(tentacle->countedInLevel);
    }
}

// The row's index is the pattern's number. Hit points are the base of 1600 plus the offset, times
// 1.18; the wave clock is 1.33 times the pattern's time, rounded down. Pattern 1, for example,
// gives (1600 - 50) * 1.18 = 1829 hit points and floor(35.91) = 35.
TEST_F(BossVorgathTest, EachPatternsHitPointsAndWaveClockFollowFromItsTimeAndOffset) {
    struct Row {
        int offset;
        double time;
    };
    const Row rows[] = {{0, 26},    {-50, 27},  {-50, 27}, {-150, 26}, {-300, 27}, {-100, 26},
                        {50, 30},   {-50, 27},  {150, 33}, {50, 30},   {-100, 32}, {50, 35}};
    BossVorgath& boss = enterAt(0);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        restart(boss, n);
        EXPECT_NEAR(boss.HP, (1600 + rows[n].offset) * 1.18, 1e-9);
        EXPECT_DOUBLE_EQ(Game::time, std::floor(1.33 * rows[n].time));
    }
    // The same rule once more against a plain number, so that a mistake shared by the formula and
    // the table would show: (1600 - 300) * 1.18 = 1534.
    restart(boss, 4);
    EXPECT_NEAR(boss.HP, 1534, 1e-9);
}

// Kills the boss in pattern 8 on each difficulty and counts the blast by bullet type. The rows add
// up to 1400 bullets on Normal, 2000 on Hard and 2170 on Hell.
TEST_F(BossVorgathTest, TheDeathBlastThrowsItsBulletsFromTheBossWithWavesAndAFlashButNoShakeOfItsOwn) {
    struct Row {
        const std::string* difficulty;
        std::size_t giga, huge, ball, dot, lng;
    };
    for (const Row& r : {Row{&Options::NORMAL, 0, 0, 0, 700, 700}, Row{&Options::HARD, 0, 0, 600, 700, 700},
                         Row{&Options::HELL, 20, 150, 600, 700, 700}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        Game::createSpritesheets(); // the waves need their art to be shown
        BossVorgath& boss = enterAt(8);
        // The boss may leave the field while the test waits for the blast. The weak reference ends
        // the loop then, and the assertion after it reports the case instead of reading a boss
        // that is gone.
        pf::WeakRef<Foe> self = &boss;
        boss.hit(boss.HP); // the last pattern without bonus: the real death
        ASSERT_TRUE(boss.dead);
        // Position and number of waves are taken at the moment of death, before the blast, and the
        // log is cleared after the hit. The counts below therefore hold nothing the boss fired
        // while alive.
        const double bx = boss.x(), by = boss.y();
        const std::size_t waves = lv().topLayer->numChildren();
        forget();
        // The red dot is the type to wait for because it belongs to the blast on Normal too, where
        // three of the other types are missing.
        while (self && of(Bullets::redDot).empty())
            frame();
        ASSERT_TRUE(self);
        EXPECT_EQ(of(Bullets::redGiga).size(), r.giga);
        EXPECT_EQ(of(Bullets::redHuge).size(), r.huge);
        EXPECT_EQ(of(Bullets::redBall).size(), r.ball);
        EXPECT_EQ(of(Bullets::redDot).size(), r.dot);
        EXPECT_EQ(of(Bullets::redLong).size(), r.lng);
        // The total has to match as well, which rules out bullets of a type the table doesn't
        // name.
        EXPECT_EQ(made.size(), r.giga + r.huge + r.ball + r.dot + r.lng);
        struct Speeds {
            const ProjectileType* type;
            double lo, hi;
        };
        // Speeds are spread over a range that includes its lower end and not its upper one, hence
        // GE for the one and LT for the other. On Normal the first three types have no bullets, so
        // their loops check nothing.
        for (const Speeds& s : {Speeds{&Bullets::redGiga, 0.2, 3.2}, Speeds{&Bullets::redHuge, 0.4, 5.4},
                                Speeds{&Bullets::redBall, 0.6, 7.6}, Speeds{&Bullets::redDot, 2, 10},
                                Speeds{&Bullets::redLong, 2.5, 13.5}})
            for (const Made& m : of(*s.type)) {
                EXPECT_NEAR(m.x, bx, 0.01);
                EXPECT_NEAR(m.y, by, 0.01);
                EXPECT_GE(m.speed, s.lo);
                EXPECT_LT(m.speed, s.hi);
            }
        const auto flash = std::find_if(flashes.begin(), flashes.end(),
                                        [](const Flash& f) { return f.texture == "RedBall"; });
        ASSERT_NE(flash, flashes.end());
        EXPECT_DOUBLE_EQ(flash->scale, 7);
        EXPECT_NEAR(flash->x, bx, 0.01);
        // Two fire waves and the rainbow (the death sequence's own burst shows no wave).
        EXPECT_GE(lv().topLayer->numChildren(), waves + 3);
        EXPECT_EQ(shakes, std::vector<double>{10}); // only the death sequence's own
        endRow(boss);
    }
}

// ---- the tentacles' paths ----

TEST_F(BossVorgathTest, PatternFourTentaclesRunOnFromWhereTheirLastMoveEnded) {
    // Each leg starts from the place the last one reached, not from a fixed point: the left
    // tentacle is at 300 after 2 s, at 600 after 4 s, back at 0 after 7 s and at 600 again after
    // 10 s. Time is game time, not a count of frames.
    BossVorgath& boss = enterAt(4);
    const double t0 = gameTime();
    ASSERT_EQ(boss.tentacleList().size(), 2u);
    const PartRef left = boss.tentacleList()[0], right = boss.tentacleList()[1];
    struct At {
        double seconds, left, right;
    };
    for (const At& at : {At{2, 300, 500}, At{4, 600, 800}, At{7, 0, 200}, At{10, 600, 800}}) {
        SCOPED_TRACE(at.seconds);
        untilGameTime(t0, at.seconds);
        EXPECT_NEAR(left.x(), at.left, 2);
        EXPECT_NEAR(right.x(), at.right, 2);
    }
    // The right tentacle stays 200 px from the left one in every frame and not just at the four
    // stops, so the two paths must never drift apart in phase.
    for (int k = 0; k < 300; ++k) {
        frame();
        EXPECT_NEAR(right.x() - left.x(), 200, 1e-3);
    }
    EXPECT_NEAR(left.y(), 200, 1e-3);
}

// The tentacles come down from y = -100 to 200, settle at 120, then swing in and back out. The
// pair mirrors about x = 400: 330 and 470 at the inner end, 100 and 700 at the outer.
TEST_F(BossVorgathTest, PatternZeroTentaclesRiseThenSwingInAndOut) {
    BossVorgath& boss = enterAt(0);
    const double t0 = gameTime();
    ASSERT_EQ(boss.tentacleList().size(), 2u);
    const PartRef left = boss.tentacleList()[0], right = boss.tentacleList()[1];
    EXPECT_NEAR(left.x(), 100, 1e-3);
    EXPECT_NEAR(left.y(), -100, 1e-3);
    untilGameTime(t0, 1.5);
    // A tolerance of 2 px, since the frame that ends the wait can fall a little past the exact
    // time.
    EXPECT_NEAR(left.y(), 200, 2);
    untilGameTime(t0, 3);
    EXPECT_NEAR(left.y(), 120, 2);
    EXPECT_NEAR(right.y(), 120, 2);
    untilGameTime(t0, 4);
    EXPECT_NEAR(left.x(), 330, 2);
    EXPECT_NEAR(right.x(), 470, 2);
    untilGameTime(t0, 6.5);
    EXPECT_NEAR(left.x(), 100, 2);
    EXPECT_NEAR(right.x(), 700, 2);
    EXPECT_NEAR(left.y(), 120, 1e-3);
}

// Each tentacle has a home 100 px from its neighbour's, from x = 100 to x = 700, and may stray 75
// px to either side. The one with index 2 is at home at 300 and has to stay between 225 and 375.
TEST_F(BossVorgathTest, PatternFivesSevenTentaclesKeepInsideTheirRanges) {
    BossVorgath& boss = enterAt(5);
    ASSERT_EQ(boss.tentacleList().size(), 7u);
    const double t0 = gameTime();
    untilGameTime(t0, 1.5); // every entry is over
    // The lows start very high and the highs very low, so the first frame replaces both.
    std::vector<double> lowest(7, 1e9), highest(7, -1e9);
    for (int k = 0; k < 600; ++k) {
        frame();
        for (std::size_t n = 0; n < 7; ++n) {
            const PartRef& t = boss.tentacleList()[n];
            const double x0 = 100 + 100 * double(n);
            EXPECT_GE(t.x(), x0 - 75 - 1e-3) << n;
            EXPECT_LE(t.x(), x0 + 75 + 1e-3) << n;
            lowest[n] = std::min(lowest[n], t.y());
            highest[n] = std::max(highest[n], t.y());
        }
    }
    for (std::size_t n = 0; n < 7; ++n) {
        EXPECT_GE(lowest[n], 50 - 1e-3) << n;
        EXPECT_LE(highest[n], 250 + 1e-3) << n;
        EXPECT_GT(highest[n] - lowest[n], 50) << n; // they do swing
    }
}

// Covers the order of drawing, where a lower child index lies further back, and then the change
// from pattern 8 to pattern 9, which brings no tentacles of its own.
TEST_F(BossVorgathTest, ASetUpPutsTheBossBehindItsTentaclesAndTheMarkedBlastsBringNone) {
    BossVorgath& boss = enterAt(8);
    ASSERT_EQ(boss.tentacleList().size(), 2u);
    pf::Sprite* layer = boss.parent();
    for (const PartRef& t : boss.tentacleList())
        EXPECT_LT(layer->getChildIndex(boss), layer->getChildIndex(*t.get()));
    Game::bonus = 1; // a bonus pattern earned: pattern 8 is not the last
    boss.hit(boss.HP); // the change to pattern 9 clears the field
    // Waits for the new pattern's number and for its set-up as well, since the number alone
    // doesn't show that the set-up has run. The limit keeps a fight that never gets there from
    // hanging the test.
    for (int limit = 2000; !(boss.patternNumber == 9 && boss.patternInit) && limit > 0; --limit)
        frame();
    ASSERT_TRUE(boss.patternInit);
    EXPECT_TRUE(tentaclesOnField().empty());
    EXPECT_EQ(boss.tentacleList().size(), 2u); // nothing replaced the last list, and nothing reads it
    // An entry passes if its tentacle has left altogether, which makes the reference empty, or if
    // it's still there but dead.
    for (const PartRef& t : boss.tentacleList())
        EXPECT_TRUE(!t || t->dead);
}

// A rise is subtracted because y grows downwards. The two rows with a rise of 0 check that the
// boss stays put where the set-up doesn't move it.
TEST_F(BossVorgathTest, TheBossMovesOnlyUpAndOnlyInTheSetUpsThatSaySo) {
    struct Row {
        int pattern;
        double rise;
    };
    for (const Row& r : {Row{2, 100}, Row{3, 100}, Row{5, 50}, Row{7, 50}, Row{0, 0}, Row{8, 0}}) {
        SCOPED_TRACE(r.pattern);
        BossVorgath& boss = enterAt(r.pattern);
        const double y0 = boss.y();
        runFor(2);
        EXPECT_NEAR(boss.y(), y0 - r.rise, 0.5);
        EXPECT_FLOAT_EQ(boss.x(), 400);
        endRow(boss);
    }
}

// ---- the gates on the loops ----

TEST_F(BossVorgathTest, WithTheShippedSkeletonEachGatedAttackStartsWhenItsLoopDoes) {
    // Each row pairs a pattern with the loop that opens its attack and a bullet type that the
    // tentacles don't fire, so that the first such bullet marks the boss's own first volley.
    struct Row {
        int pattern;
        const char* loop;
        const ProjectileType* own; // what only the boss itself fires
        int within;                // ticks from the loop's start to its first volley, at most
    };
    const Row rows[] = {{0, "idle12", &Bullets::redLong, 3},       {1, "idle12", &Bullets::orangeLong, 2},
                        {2, "idle22", &Bullets::orangeGiga, 45},   {6, "idle42", &Bullets::redGlow, 3},
                        {8, "idle42", &Bullets::redHuge, 120},     {9, "idle12", &Bullets::bigFireball, 2 * 54},
                        {11, "idle22", &Bullets::orangeGiga, 36}};
    // (Pattern 9 lays its points on the first whole period of the loop and blasts at that period's end.)
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pattern);
        BossVorgath& boss = enterAt(r.pattern);
        int loopFrom = -1, firstVolley = -1;
        for (int k = 0; k < 3000 && firstVolley < 0; ++k) {
            frame();
            // The loop's start is noted before the volley is looked at, so a boss that fires in
            // the very frame its loop begins counts as on time, with a distance of 0 ticks. A
            // bullet in any frame before that fails.
            if (loopFrom < 0 && playing(boss) == r.loop) loopFrom = lv().patternTicks;
            if (!of(*r.own).empty()) firstVolley = lv().patternTicks;
            if (loopFrom < 0) {
                EXPECT_TRUE(of(*r.own).empty()) << "before its loop";
            }
        }
        ASSERT_GE(loopFrom, 0);
        ASSERT_GE(firstVolley, 0);
        EXPECT_LE(firstVolley - loopFrom, r.within);
        endRow(boss);
    }
}

// The counterpart of the test above: with the loops out of reach, the gated attacks must stay away
// for good while everything not tied to the animation goes on. A row without an expected type must
// leave the log empty.
TEST_F(BossVorgathTest, LeadInsThatNeverReachTheirLoopsLeaveOnlyTheTentaclesAndTheRain) {
    const StalledLeadIns stalled;
    Options::difficulty = Options::HARD; // the tentacles of patterns 0 and 1 fire
    struct Row {
        int pattern;
        std::set<const ProjectileType*> allowed; // what still flies: tentacles and rain
        const ProjectileType* expected;          // one of them that must come
    };
    const Row rows[] = {
        {0, {&Bullets::orangeBallGlow}, &Bullets::orangeBallGlow},
        {1, {}, nullptr},
        {2, {&Bullets::redHuge, &Bullets::redBall}, &Bullets::redHuge},
        {6, {}, nullptr},
        {8, {}, nullptr},
        {9, {}, nullptr},
        {11, {&Bullets::orangeDot, &Bullets::redThorn, &Bullets::yellowWeb, &Bullets::redWeb, &Bullets::redGlow,
              &Bullets::redDot},
         &Bullets::redThorn},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pattern);
        BossVorgath& boss = enterAt(r.pattern);
        for (int k = 0; k < 800; ++k)
            frame();
        // Shows that the stall took hold. If the boss had reached a loop after all, the bullet
        // checks below would be testing something else.
        const std::set<std::string_view> leadIns{"idle1", "idle2", "idle4"};
        EXPECT_TRUE(leadIns.count(playing(boss))) << playing(boss);
        for (const Made& m : made)
            EXPECT_TRUE(r.allowed.count(m.type)) << m.type->name;
        if (r.expected) {
            EXPECT_FALSE(of(*r.expected).empty());
        } else {
            EXPECT_TRUE(made.empty());
        }
        endRow(boss);
    }
}

// Runs the same pattern with the shipped skeleton and with the stalled one and expects the same
// tick from both, which shows that this volley follows the pattern's counter and not the
// animation.
TEST_F(BossVorgathTest, PatternZerosFirstTentacleVolleyOnHardComesAtTickThirtyWhateverTheAnimation) {
    for (bool stall : {false, true}) {
        SCOPED_TRACE(stall ? "stalled" : "shipped");
        // Lives inside the loop's body, so the shipped skeleton is back at the end of each pass,
        // after endRow has removed the boss.
        std::optional<StalledLeadIns> stalled;
        if (stall) stalled.emplace();
        Options::difficulty = Options::HARD;
        BossVorgath& boss = enterAt(0);
        int first = -1;
        for (int k = 0; k < 60 && first < 0; ++k) {
            // The counter is read before the tick because the tick moves it on; this is the value
            // the volley was decided with. The other tests that note a firing tick do the same.
            const int at = boss.p;
            tick();
            if (!of(Bullets::orangeBallGlow).empty()) first = at;
        }
        EXPECT_EQ(first, 30);
        EXPECT_EQ(of(Bullets::orangeBallGlow).size(), 2u); // one from each tentacle's muzzle
        for (const Made& m : of(Bullets::orangeBallGlow)) {
            const bool atAMuzzle = std::any_of(boss.tentacleList().begin(), boss.tentacleList().end(),
                                               [&](const PartRef& t) {
                                                   // This muzzle lies 115 px below the tentacle's
                                                   // position. Other attacks use one 55 px below it, so
                                                   // the two offsets in these tests aren't
                                                   // interchangeable.
                                                   return std::abs(m.x - t.x()) < 0.01 && std::abs(m.y - t.y() - 115) < 0.01;
                                               });
            EXPECT_TRUE(atAMuzzle);
        }
        endRow(boss);
    }
}

// ---- what the patterns promise ----

TEST_F(BossVorgathTest, OnNormalTheTentaclesOfTheFirstTwoPatternsStaySilent) {
    for (int pattern : {0, 1}) {
        SCOPED_TRACE(pattern);
        BossVorgath& boss = enterAt(pattern);
        for (int k = 0; k < 600; ++k)
            frame();
        for (const PartRef& t : boss.tentacleList())
            EXPECT_EQ(madeAt(t.x(), t.y() + 115), 0);
        // These types are looked for over the whole log, wherever they were made, because the
        // tentacles move during the 600 frames and the muzzle check above uses the places they
        // have at the end.
        EXPECT_TRUE(of(Bullets::yellowRing).empty());
        EXPECT_TRUE(of(Bullets::orangeBallGlow).empty());
        EXPECT_FALSE(made.empty()); // the boss itself fires
        endRow(boss);
    }
}

// Reads the boss's working values directly: a is the arms' angle, and a change in b marks a
// reversal of the sweep.
TEST_F(BossVorgathTest, PatternOneArmsTurnTheirTwoRatesAndSweepLongerEachTime) {
    BossVorgath& boss = enterAt(1);
    while (playing(boss) != "idle12")
        frame();
    std::vector<int> reversals;
    std::set<long> turns;
    double before = boss.a;
    double bBefore = boss.b;
    for (int k = 0; k < 80; ++k) {
        tick();
        // Each turn is rounded to thousandths of a degree, so that rounding noise can't split one
        // rate into several set entries. 10253 and -9747 are turns of 10.253 and -9.747: ten
        // either way, with 0.253 added to both.
        turns.insert(std::lround((boss.a - before) * 1000));
        before = boss.a;
        if (boss.b != bBefore) reversals.push_back(lv().patternTicks);
        bBefore = boss.b;
    }
    EXPECT_EQ(turns, (std::set<long>{10253, -9747}));
    // Four reversals give three gaps to compare: 10, 15 and 20 ticks, each sweep five longer than
    // the last. Together they take 45 ticks, which fits in the 80 that are watched.
    ASSERT_GE(reversals.size(), 4u);
    EXPECT_EQ(reversals[1] - reversals[0], 10);
    EXPECT_EQ(reversals[2] - reversals[1], 15);
    EXPECT_EQ(reversals[3] - reversals[2], 20);
}

TEST_F(BossVorgathTest, PatternOneFiresItsArmsOnEvenTicksOnNormalAndEveryTickAbove) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        Options::difficulty = *difficulty;
        BossVorgath& boss = enterAt(1);
        while (playing(boss) != "idle12")
            frame();
        std::vector<int> firing;
        for (int k = 0; k < 12; ++k) {
            // Cleared before every tick, so a bullet found afterwards was made in that tick and no
            // other.
            forget();
            const int at = boss.p;
            tick();
            if (!of(Bullets::orangeDot).empty()) firing.push_back(at);
        }
        // On Normal the ticks that fire must be even ones and fewer than the 12 watched; on the
        // other two difficulties none of the 12 may be left out.
        if (Options::difficulty == Options::NORMAL) {
            for (int at : firing)
                EXPECT_EQ(at % 2, 0);
            EXPECT_LT(firing.size(), 12u);
        } else {
            EXPECT_EQ(firing.size(), 12u);
        }
        endRow(boss);
    }
}

TEST_F(BossVorgathTest, PatternFivesFirstBurstComesAtItsTickInItsColour) {
    struct Row {
        const std::string* difficulty;
        int p, set;
        const ProjectileType* first;
    };
    for (const Row& r : {Row{&Options::NORMAL, 100, 3, &Bullets::orangeThorn},
                         Row{&Options::HARD, 60, 3, &Bullets::orangeThorn},
                         Row{&Options::HELL, 80, 0, &Bullets::redThorn}}) {
        SCOPED_TRACE(*r.difficulty);
        Options::difficulty = *r.difficulty;
        BossVorgath& boss = enterAt(5);
        int at = -1;
        for (int k = 0; k < 200 && at < 0; ++k) {
            const int p = boss.p;
            tick();
            // The burst is recognised by its sound, and the counter's value for that tick is kept.
            // The log isn't cleared in between, so the counts below also prove that nothing of
            // these types came earlier.
            if (heard(246)) at = p;
        }
        EXPECT_EQ(at, r.p);
        EXPECT_EQ(int(boss.d), r.set);
        // Seven tentacles, seven rays of each type and the slow ring: nothing straight up but the ring.
        EXPECT_EQ(of(*r.first).size(), 7u * 7);
        EXPECT_EQ(of(Bullets::yellowRing).size(), 7u);
        for (const Made& m : made)
            if (m.type != &Bullets::yellowRing) {
                // Angles are brought into the range from 0 to 360 before comparing, so -90 and 270
                // count as the same direction, straight up.
                EXPECT_NE(std::fmod(m.angle + 360, 360), 270);
            }
        endRow(boss);
    }
}

TEST_F(BossVorgathTest, PatternFourSoundsFromItsSetUpTickAndItsTentaclesFireFromTickThirty) {
    // Starting at 0 puts the set-up tick itself on the counter's first value, so its sound is
    // already in the log when enterAt returns.
    BossVorgath& boss = enterAt(4, 0);
    EXPECT_TRUE(heard(255)); // on the set-up tick, p = 0
    EXPECT_TRUE(of(Bullets::purpleBall).empty());
    int first = -1;
    for (int k = 0; k < 60 && first < 0; ++k) {
        const int at = boss.p;
        tick();
        if (!of(Bullets::purpleBall).empty()) first = at;
    }
    EXPECT_EQ(first, 30);
    // Each tentacle: the ball down, three purple rays up, and the two side muzzles 33 px out.
    EXPECT_EQ(of(Bullets::purpleBall).size(), 2u);
    EXPECT_EQ(of(Bullets::purpleLong).size(), 6u);
    for (const PartRef& t : boss.tentacleList()) {
        // Four bullets from one point: the ball and the three purple rays share the muzzle 55 px
        // below the tentacle.
        EXPECT_EQ(madeAt(t.x(), t.y() + 55), 4);
        // The inner abs folds left and right together: a flash at 33 px on either side gives 33
        // and then 0, so both side muzzles count and the sum is 2.
        EXPECT_EQ(std::count_if(flashes.begin(), flashes.end(),
                                [&](const Flash& f) {
                                    return f.texture == "RedBall" && std::abs(std::abs(f.x - t.x()) - 33) < 0.01;
                                }),
                  2);
    }
}

TEST_F(BossVorgathTest, PatternTenSidesLeaveOnTheSetUpTickTheTopOnTheNextAndNoneDiesAtBirth) {
    Options::difficulty = Options::HARD;
    BossVorgath& boss = enterAt(10, 0);
    // The two side bullets are copied out of the log here, because later ticks add to it and
    // forget() empties it.
    const auto huge = of(Bullets::redHuge);
    ASSERT_EQ(huge.size(), 2u);
    // The pair starts at equal distances from x = 400, the middle: 470 px to the left and 470 px
    // to the right.
    EXPECT_DOUBLE_EQ(huge[0].x, -70);
    EXPECT_DOUBLE_EQ(huge[1].x, 870);
    EXPECT_TRUE(of(Bullets::orangeBallGlow).empty());
    EXPECT_TRUE(flashes.empty());
    tick();
    // The set-up tick ran with the counter at 0 and left it at 1; this tick ran with 1 and left it
    // at 2.
    EXPECT_EQ(boss.p, 2);
    EXPECT_EQ(of(Bullets::orangeBallGlow).size(), 4u);
    frame();
    for (const Made& m : huge)
        EXPECT_FALSE(m.bullet->killed) << m.x;
    // A silent pattern: no flash and none of the patterns' sounds, however long it plays.
    forget();
    tick(200);
    EXPECT_TRUE(flashes.empty());
    for (int id : {246, 248, 252, 253, 255})
        EXPECT_FALSE(heard(id)) << id;
}

// Works out the expected target for each muzzle apart from the boss's code and compares it with
// the first direction of that tentacle's ring.
TEST_F(BossVorgathTest, EachTentacleAimsItsRingFromItsOwnMuzzleAtTheNearestLivingPlayerOrTheFirst) {
    struct Row {
        const char* what;
        bool othersDead, allDead;
    };
    for (const Row& r : {Row{"all alive", false, false}, Row{"only the last alive", true, false},
                         Row{"none alive", true, true}}) {
        SCOPED_TRACE(r.what);
        BossVorgath& boss = enterAt(7);
        auto& players = lv().players;
        for (std::size_t k = 0; k < players.size(); ++k) {
            players[k]->setPosition(float(100 + 200 * k), 560);
            // The last player follows allDead and all those before it othersDead. In the second
            // row that leaves the last one as the sole target, however far away.
            players[k]->dead = k + 1 < players.size() ? r.othersDead : r.allDead;
        }
        forget();
        while (of(Bullets::redThorn).empty())
            tick();
        ASSERT_EQ(boss.tentacleList().size(), 6u);
        const auto thorns = of(Bullets::redThorn);
        ASSERT_EQ(thorns.size(), 6u * 9); // nine directions on Normal, from each of six muzzles
        for (std::size_t n = 0; n < 6; ++n) {
            // The log lists the rings one tentacle after the other, nine thorns each, so the ring
            // of tentacle n begins at 9 * n: tentacle 2 starts at entry 18.
            const Made& first = thorns[9 * n];
            const PartRef& t = boss.tentacleList()[n];
            EXPECT_NEAR(first.x, t.x(), 0.01);
            EXPECT_NEAR(first.y, t.y() + 55, 0.01);
            // The search starts from the last player, who is the right answer when the others are
            // dead. With everyone alive a nearer player replaces it, and with everyone dead the
            // first player is taken instead.
            const Player* target = players.back();
            if (!r.othersDead) {
                for (Player* p : players)
                    if (std::hypot(p->x() - first.x, p->y() - first.y) <
                        std::hypot(target->x() - first.x, target->y() - first.y))
                        target = p;
            }
            if (r.allDead) target = players.front();
            const double aim = Entity::angleBetween(first.x, first.y, target->x(), target->y());
            EXPECT_LT(turn(first.angle, aim), 1e-6) << n;
        }
        // The players outlast the row, so they are brought back to life before the next one
        // begins.
        for (Player* p : players)
            p->dead = false;
        endRow(boss);
    }
}

TEST_F(BossVorgathTest, WhileNewBulletsAreBlockedAVolleyMakesNothingAndShowsNoCoreWave) {
    Game::createSpritesheets();
    BossVorgath& boss = enterAt(2);
    while (playing(boss) != "idle22")
        frame();
    // The volley falls on ticks where the counter is a multiple of 45, so stopping here makes the
    // next tick the volley's own.
    while (boss.p % 45 != 0)
        tick();
    // Set just before that tick. The sound is still expected, which proves that the volley was due
    // and was blocked, not merely late.
    Bullet::bulletsDisabled = 60;
    const std::size_t waves = lv().topLayer->numChildren();
    forget();
    tick();
    EXPECT_TRUE(heard(253)); // the volley's tick came
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(boss.core);
    EXPECT_EQ(lv().topLayer->numChildren(), waves);
    Bullet::bulletsDisabled = 0;
    // The blocked tick has moved the counter past its multiple of 45, so this runs on to the
    // following one, where the volley must make the core and one wave.
    while (boss.p % 45 != 0)
        tick();
    tick();
    EXPECT_TRUE(boss.core);
    EXPECT_EQ(lv().topLayer->numChildren(), waves + 1);
}

// While the core lives, its 18 fireballs keep to a circle of 50 px around it. Once it's gone, each
// must fly on by itself instead of stopping or vanishing.
TEST_F(BossVorgathTest, TheFallingCoresFireballsFlyOnAtSpeedOneWhenTheCoreGoes) {
    BossVorgath& boss = enterAt(2);
    while (of(Bullets::orangeGiga).empty())
        frame();
    ASSERT_TRUE(boss.core);
    const auto balls = of(Bullets::fireball);
    ASSERT_EQ(balls.size(), 18u);
    // Time for the fireballs to reach their circle before its radius is measured.
    frames(40);
    for (const Made& m : balls)
        EXPECT_NEAR(std::hypot(m.bullet->x() - boss.core->x(), m.bullet->y() - boss.core->y()), 50, 0.5);
    boss.core->kill();
    // One frame passes between the kill and the first reading, so the distance measured next lies
    // wholly in free flight. At speed 1 that is the time between frames multiplied by the enemies'
    // speed setting.
    frame();
    std::vector<std::pair<double, double>> at;
    for (const Made& m : balls)
        at.emplace_back(m.bullet->x(), m.bullet->y());
    frame();
    for (std::size_t k = 0; k < balls.size(); ++k) {
        ASSERT_FALSE(balls[k].bullet->killed);
        const double moved = std::hypot(balls[k].bullet->x() - at[k].first, balls[k].bullet->y() - at[k].second);
        EXPECT_NEAR(moved, Level::inbetweenTime * Options::enemySpeed, 1e-3);
    }
}

// Fires one cluster for each burst behaviour and lets it run to its end. The 30 passed along is
// the age it has to exceed before it bursts.
TEST_F(BossVorgathTest, BurstingBulletsBurstOnceIntoTheirRings) {
    struct Row {
        BulletBehavior boom;
        std::size_t bullets;
        int sound;
        const char* flash;
    };
    BossVorgath& boss = enterAt(9);
    boss.active = false; // it holds its fire, and its wave stays open
    for (const Row& r : {Row{&BossVorgath::boom, 24, 248, "TopazBig"}, Row{&BossVorgath::boom2, 78, 253, "RedDot"}}) {
        SCOPED_TRACE(r.bullets);
        Bullet::setOrigin(300, 300);
        Bullet& b = kit::fire(Bullets::redCluster, 0, 0, r.boom, {30});
        pf::WeakRef<Bullet> held = &b;
        // Cleared after the shot, so that the cluster itself isn't counted among the bullets of
        // its ring.
        forget();
        while (held && !held->dead)
            frame();
        // The bullet has to be dead but not yet gone, because its age is read below.
        ASSERT_TRUE(held);
        EXPECT_EQ(made.size(), r.bullets);
        EXPECT_GT(held->age, 30);
        EXPECT_TRUE(heard(r.sound));
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes[0].texture, r.flash);
        for (const Made& m : made) {
            EXPECT_NEAR(m.x, 300, 0.01);
            EXPECT_NEAR(m.y, 300, 0.01);
        }
        // A dead bullet may stay around for a while. Thirty more frames without a new bullet show
        // that it doesn't burst again in that time.
        const std::size_t once = made.size();
        frames(30);
        EXPECT_EQ(made.size(), once);
    }
}

TEST_F(BossVorgathTest, HeavenlyPatternEightsNineGiantsBurstTogetherIntoSevenHundredAndTwoBullets) {
    Options::difficulty = Options::HELL;
    BossVorgath& boss = enterAt(8);
    while (of(Bullets::redHuge).empty())
        frame();
    ASSERT_EQ(of(Bullets::redHuge).size(), 9u);
    const std::vector<Made> giants = of(Bullets::redHuge);
    // Holds the size of the log just before the latest frame. When the loop stops at the first
    // giant's death, the difference is what that single frame made: nine bursts of 78, which is
    // 702. Giants bursting in different frames would fall short of it.
    std::size_t before = made.size();
    for (int k = 0; k < 400; ++k) {
        before = made.size();
        frame();
        if (giants[0].bullet->dead) break;
    }
    for (const Made& g : giants)
        EXPECT_TRUE(g.bullet->dead);
    EXPECT_EQ(made.size() - before, 9u * 78);
    (void)boss;
}

// A tentacle that has been shot down keeps its place in the boss's list, and the reference to it
// goes on giving its last position. The attack that walks the list still fires from there.
TEST_F(BossVorgathTest, AShotDownTentacleStaysInTheListAndFiresFromWhereItWent) {
    BossVorgath& boss = enterAt(3);
    ASSERT_EQ(boss.tentacleList().size(), 4u);
    runFor(2);
    PartRef victim = boss.tentacleList()[1];
    ASSERT_TRUE(victim);
    forget();
    // One more than the remaining hit points, so a single hit kills in spite of the very large
    // value tentacles are given.
    victim->hit(victim->HP + 1);
    EXPECT_TRUE(heard(13));
    EXPECT_TRUE(heard(222));
    EXPECT_EQ(victim->armature->currentAnimation(), "dead");
    // The death animation plays first; the reference turns empty when the tentacle has really left
    // the field.
    for (int limit = 2000; victim && limit > 0; --limit)
        frame();
    ASSERT_FALSE(victim);
    const double lastX = victim.x(), lastY = victim.y();
    EXPECT_EQ(boss.tentacleList().size(), 4u);
    forget();
    for (int k = 0; k < 6; ++k)
        tick();
    EXPECT_GE(madeAt(lastX, lastY + 55), 2); // its thorn and shuriken
}

// Hands the events to the boss directly instead of waiting for the animation to reach them. The
// last label is one that must neither sound nor shake.
TEST_F(BossVorgathTest, FrameEventsPlayTheirSoundsAndShakesAndTheShockBurstsWhereTheLastDeathWas) {
    BossVorgath& boss = enterAt(3);
    struct Row {
        const char* label;
        std::vector<int> sounds;
        std::vector<double> shakes;
    };
    const Row rows[] = {{"open1", {283}, {2}},  {"open2", {284}, {4}}, {"close", {283}, {3}},
                        {"eye1", {281}, {}},    {"eye2", {282}, {}},   {"shock", {13, 298}, {10}},
                        {"roll", {}, {}}};
    Options::foeSounds = false; // these sound whatever the option says
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        forget();
        boss.onFrame(pf::ArmatureEvent{pf::ArmatureEventType::Frame, r.label, *boss.armature});
        EXPECT_EQ(sounds, r.sounds);
        EXPECT_EQ(shakes, r.shakes);
    }
    Options::foeSounds = true;
    PartRef victim = boss.tentacleList()[0];
    victim->hit(victim->HP + 1); // its death sets the origin of the next burst
    // Read straight after the kill, before another effect can move the shared origin. The shock
    // must then place its particles at this point and not at the boss.
    const double ox = Effects::originX, oy = Effects::originY;
    EXPECT_NEAR(ox, victim.x(), 1e-3);
    boss.onFrame(pf::ArmatureEvent{pf::ArmatureEventType::Frame, "shock", *boss.armature});
    ASSERT_NE(boss.fireParticles(), nullptr);
    EXPECT_FLOAT_EQ(boss.fireParticles()->emitterX(), float(ox));
    EXPECT_FLOAT_EQ(boss.fireParticles()->emitterY(), float(oy));
    EXPECT_TRUE(boss.fireParticles()->isEmitting());
}

// ---- pictures ----

TEST_F(BossVorgathTest, PicturesOfTheFight) {
    Game::createSpritesheets();
    Main::mainMenu->setVisible(false);
    Options::difficulty = Options::HARD;
    BossVorgath& boss = enterAt(7);
    const double t0 = gameTime();
    untilGameTime(t0, 12);
    EXPECT_EQ(tentaclesOnField().size(), 6u);
    picture("torvasse2-vorgath-rings.png");
    endRow(boss);
    BossVorgath& fountains = enterAt(4);
    runFor(5);
    picture("torvasse2-vorgath-fountains.png");
    endRow(fountains);
    enterAt(5);
    for (int k = 0; k < 400 && !heard(246); ++k)
        frame();
    // Lets the bullets of the burst spread before the picture is taken.
    frames(20);
    EXPECT_EQ(tentaclesOnField().size(), 7u);
    picture("torvasse2-vorgath-bursts.png");
}

TEST_F(BossVorgathTest, PictureOfTheHeavenlyDeathBlast) {
    Game::createSpritesheets();
    Main::mainMenu->setVisible(false);
    Options::difficulty = Options::HELL;
    BossVorgath& boss = enterAt(8);
    pf::WeakRef<Foe> self = &boss;
    boss.hit(boss.HP);
    while (self && of(Bullets::redDot).empty())
        frame();
    // The whole blast is alive at once: 20 + 150 + 600 + 700 + 700 = 2170 bullets.
    EXPECT_EQ(bulletsAlive(), 2170);
    frames(20);
    picture("torvasse2-vorgath-blast.png");
}

// ---- on the late bosses' harness ----

class BossVorgathHarness : public LateBossHarness {};

// Starts the boss in each of its 12 patterns on each of the three difficulties, which makes the 36
// runs, and compares the number of tentacles with the table.
TEST_F(BossVorgathHarness, EveryStartPatternPlaysItsTicksWithItsOwnTentacles) {
    const auto runs = everyStart<BossVorgath>(
        entryOf("BossVorgath"), 400, [](BossVorgath* boss, const StartRun& run) {
            // The boss may have gone, or moved on to another pattern, by the time this is called;
            // the table holds only for the pattern the run started with.
            if (!boss || boss->patternNumber != run.pattern) return;
            const std::size_t expected[] = {2, 2, 4, 4, 2, 7, 4, 6, 2, 0, 2, 2};
            if (run.pattern == 9) return; // nothing replaces the list it does not use
            EXPECT_EQ(boss->tentacleList().size(), expected[run.pattern]);
        });
    ASSERT_EQ(runs.size(), 36u);
    for (const auto& run : runs)
        EXPECT_TRUE(run.set) << run.difficulty << " " << run.pattern;
}

TEST_F(BossVorgathHarness, AWholeFightEndsInLevelCompleteWithTheBossScoredOnEveryDifficulty) {
    for (const std::string* difficulty : DIFFICULTIES) {
        SCOPED_TRACE(*difficulty);
        restart();
        const Fight fight = fightToTheEnd<BossVorgath>(entryOf("BossVorgath"), *difficulty);
        EXPECT_TRUE(fight.complete) << "after " << fight.frames << " frames in pattern " << fight.lastPattern;
        // Without a bonus the fight ends in pattern 8, and each bonus adds one pattern: with 3 the
        // last is pattern 11.
        EXPECT_EQ(fight.lastPattern, 8 + fight.bonus);
        // A lower bound, since the boss alone is worth 12000 and other foes may add to the sum;
        // its tentacles score 0.
        EXPECT_GE(fight.foesScore, 12000);
    }
}
