#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "Foes/BossBigBush.h"
#include "Foes/BossBigBushB.h"
#include "Foes/BossIceGolem.h"
#include "Foes/BossIceGolemB.h"
#include "Foes/BossProtector.h"
#include "Foes/BossProtectorB.h"
#include "Foes/BossTurtle.h"
#include "Foes/BossTurtleB.h"
#include "Foes/BossWasp.h"
#include "Foes/BossWaspB.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "headless/GameRun.h"
#include "menus/MainMenu.h"
#include "platform/display/Bitmap.h"

// Boss fights in real (headless) runs: a level whose first wave brings the boss in as a level script
// does, optionally straight into one pattern. The pictures stay in the build folder for a look.
namespace {

template <class B> class BossLevel : public Level {
public:
    static inline int startPattern = -1;
    // The walkers come in from the left edge on their own, silent for 5 s instead of 3.
    static constexpr bool WALKS_IN = std::is_base_of_v<ProtectorWalker, B>;
    // Where the descent ends (the turtles keep a little lower).
    static inline double entryY = 150;
    BossLevel() {
        music = "ForestTheme";
        init();
        bg->createBackground(0);
    }
    void spawnWaves() override {
        Game::setTime(60);
        if (wave != 0) return;
        B* boss = nullptr;
        if constexpr (WALKS_IN)
            boss = kit::walkInBoss<B>();
        else
            boss = kit::enterBoss<B>(entryY);
        if (boss && startPattern >= 0) boss->patternNumber = startPattern;
    }
};

std::filesystem::path buildDir() {
    return std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path();
}

headless::RunnerOptions straightIn(const std::string& difficulty) {
    headless::RunnerOptions o;
    o.world = 1;
    o.slot = 1;
    o.difficulty = difficulty;
    return o;
}

template <class B> void screenshot(int pattern, const std::string& name, int seconds = 7) {
    Options::widescreenMode = true;
    BossLevel<B>::startPattern = pattern;
    Game::levelScript = [] { return std::make_unique<BossLevel<B>>(); };
    headless::RunnerOptions o = straightIn("Heavenly");
    // The first wave, the entry, then `seconds` of the pattern.
    o.frames = 3 * 60 + (BossLevel<B>::WALKS_IN ? 300 : 180) + 60 * seconds;
    o.cheats = {"invincibility"};
    o.screenshot = (buildDir() / name).string();
    std::string error;
    ASSERT_EQ(headless::runGame(o, error), 0) << error;
    auto shot = pf::Bitmap::loadPng(o.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1080);
}

// A whole fight with the fire button held down and no hit taken: it ends in "LevelComplete". (The
// edition fires from its touch button; the runner's "main0" action does not reach it.)
template <class B> void wholeFight(const std::string& difficulty) {
    BossLevel<B>::startPattern = -1;
    Game::levelScript = [] { return std::make_unique<BossLevel<B>>(); };
    headless::RunnerOptions o = straightIn(difficulty);
    o.frames = 30000;
    o.cheats = {"invincibility"};
    // The gameplay frame loads the toggle from its setting each time it is entered.
    MainMenu::fireButtonDown = Options::fireButtonDown = true;
    std::string error;
    ASSERT_EQ(headless::runGame(o, error), 0) << error;
    MainMenu::fireButtonDown = Options::fireButtonDown = false;
    std::string shown;
    for (const std::string& c : Level::captionsShown) shown += c + " ";
    EXPECT_NE(std::find(Level::captionsShown.begin(), Level::captionsShown.end(), "LevelComplete"),
              Level::captionsShown.end())
        << shown;
    // Shot down, not only timed out: most patterns end perfect.
    EXPECT_GE(std::count(Level::captionsShown.begin(), Level::captionsShown.end(), "Perfect"), 5) << shown;
}

// The hard shakes of a run: strength 7, the slams of the bosses' skeletons.
class HardShakes : public FieldLog {
public:
    int count = 0;
    double fight = 0; // play time of the level when the field last showed anything
    void screenShaken(double amount) override {
        count += amount == 7;
        seen();
    }
    void soundAsked(int, int) override { seen(); }
    void bulletMade(const Bullet&) override { seen(); }

private:
    void seen() { fight = std::max(fight, Game::totalTime); }
};

// A whole fight left to run out pattern by pattern, nothing shot: the slams shake the field hard once
// every 4 s at the most, on average over the fight, and they still come.
template <class B> void slamsOverAFight() {
    BossLevel<B>::startPattern = -1;
    Game::levelScript = [] { return std::make_unique<BossLevel<B>>(); };
    headless::RunnerOptions o = straightIn("Normal");
    o.frames = 30000;
    o.cheats = {"invincibility"};
    HardShakes shakes;
    FieldLog::listener = &shakes;
    std::string error;
    const int code = headless::runGame(o, error);
    FieldLog::listener = nullptr;
    ASSERT_EQ(code, 0) << error;
    ASSERT_NE(std::find(Level::captionsShown.begin(), Level::captionsShown.end(), "LevelComplete"),
              Level::captionsShown.end());
    const double seconds = shakes.fight;
    EXPECT_GT(seconds, 150); // every pattern played out its time
    testing::Test::RecordProperty("hardShakes", shakes.count);
    testing::Test::RecordProperty("fightSeconds", int(seconds));
    EXPECT_GT(shakes.count, 0);
    EXPECT_LE(shakes.count * 4.0, seconds) << shakes.count << " hard shakes in " << seconds << " s";
}

} // namespace

TEST(BossFightSlams, Turtle) {
    BossLevel<BossTurtle>::entryY = 160;
    slamsOverAFight<BossTurtle>();
}
TEST(BossFightSlams, TurtleB) {
    BossLevel<BossTurtleB>::entryY = 160;
    slamsOverAFight<BossTurtleB>();
}
TEST(BossFightSlams, Protector) { slamsOverAFight<BossProtector>(); }
TEST(BossFightSlams, ProtectorB) { slamsOverAFight<BossProtectorB>(); }
TEST(BossFightSlams, IceGolem) { slamsOverAFight<BossIceGolem>(); }
TEST(BossFightSlams, IceGolemB) { slamsOverAFight<BossIceGolemB>(); }

TEST(BossScreenshot, BigBushHeavenlyFlowers) { screenshot<BossBigBush>(11, "boss-bigbush.png"); }
TEST(BossScreenshot, BigBushBHeavenlyDiamondFansOverABoneWall) {
    screenshot<BossBigBushB>(3, "boss-bigbushb.png");
}

TEST(BossScreenshot, TurtleHeavenlyHugeBouncers) {
    BossLevel<BossTurtle>::entryY = 160;
    screenshot<BossTurtle>(3, "boss-turtle-3.png");
}
TEST(BossScreenshot, TurtleHeavenlyTides) {
    BossLevel<BossTurtle>::entryY = 160;
    screenshot<BossTurtle>(10, "boss-turtle-10.png");
}
TEST(BossScreenshot, TurtleBHeavenlyChasingCarrier) {
    BossLevel<BossTurtleB>::entryY = 160;
    screenshot<BossTurtleB>(3, "boss-turtleb-3.png");
}
TEST(BossScreenshot, TurtleBHeavenlyDescendingCarrier) {
    BossLevel<BossTurtleB>::entryY = 160;
    screenshot<BossTurtleB>(10, "boss-turtleb-10.png");
}

TEST(BossScreenshot, ProtectorHeavenlyRuneMaze) { screenshot<BossProtector>(10, "boss-protector-maze.png", 8); }
TEST(BossScreenshot, ProtectorBHeavenlyCrystalLattices) {
    screenshot<BossProtectorB>(11, "boss-protectorb-lattices.png");
}
// Every pattern of the two walkers four seconds in, for a look (run with --gtest_also_run_disabled_tests).
TEST(BossScreenshot, DISABLED_ProtectorsEveryPattern) {
    for (int pattern = 0; pattern < 12; ++pattern) {
        screenshot<BossProtector>(pattern, "boss-protector-" + std::to_string(pattern) + ".png", 4);
        screenshot<BossProtectorB>(pattern, "boss-protectorb-" + std::to_string(pattern) + ".png", 4);
    }
}
TEST(BossScreenshot, WaspHeavenlyThrownBallsOverHoneycombRows) { screenshot<BossWasp>(7, "boss-wasp-7.png"); }
TEST(BossScreenshot, WaspBHeavenlyCage) { screenshot<BossWaspB>(11, "boss-waspb-11.png"); }
// Every pattern of the two wasps seven seconds in, for a look (run with --gtest_also_run_disabled_tests).
TEST(BossScreenshot, DISABLED_WaspsEveryPattern) {
    for (int pattern = 0; pattern < 12; ++pattern) {
        screenshot<BossWasp>(pattern, "boss-wasp-" + std::to_string(pattern) + ".png");
        screenshot<BossWaspB>(pattern, "boss-waspb-" + std::to_string(pattern) + ".png");
    }
}

TEST(BossFightRun, BigBushNormal) { wholeFight<BossBigBush>("Normal"); }
TEST(BossFightRun, BigBushHeavenly) { wholeFight<BossBigBush>("Heavenly"); }
TEST(BossFightRun, BigBushBNormal) { wholeFight<BossBigBushB>("Normal"); }
TEST(BossFightRun, BigBushBHeavenly) { wholeFight<BossBigBushB>("Heavenly"); }
TEST(BossFightRun, ProtectorNormal) { wholeFight<BossProtector>("Normal"); }
TEST(BossFightRun, ProtectorHeavenly) { wholeFight<BossProtector>("Heavenly"); }
TEST(BossFightRun, ProtectorBNormal) { wholeFight<BossProtectorB>("Normal"); }
TEST(BossFightRun, ProtectorBHeavenly) { wholeFight<BossProtectorB>("Heavenly"); }
TEST(BossFightRun, TurtleNormal) {
    BossLevel<BossTurtle>::entryY = 160;
    wholeFight<BossTurtle>("Normal");
}
TEST(BossFightRun, TurtleHeavenly) {
    BossLevel<BossTurtle>::entryY = 160;
    wholeFight<BossTurtle>("Heavenly");
}
TEST(BossFightRun, TurtleBNormal) {
    BossLevel<BossTurtleB>::entryY = 160;
    wholeFight<BossTurtleB>("Normal");
}
TEST(BossFightRun, TurtleBHeavenly) {
    BossLevel<BossTurtleB>::entryY = 160;
    wholeFight<BossTurtleB>("Heavenly");
}
TEST(BossFightRun, WaspNormal) { wholeFight<BossWasp>("Normal"); }
TEST(BossFightRun, WaspHeavenly) { wholeFight<BossWasp>("Heavenly"); }
TEST(BossFightRun, WaspBNormal) { wholeFight<BossWaspB>("Normal"); }
TEST(BossFightRun, WaspBHeavenly) { wholeFight<BossWaspB>("Heavenly"); }
