// Level scripts in the shape of their wave tables: a slot function of rows, the world table, the choice of
// the script by world from that table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Levels/Level10.h"
#include "Levels/Level3.h"
#include "Levels/LevelScript.h"
#include "Levels/LevelScripts.h"
#include "core/Game.h"
#include "core/Options.h"
#include "support/TestWorld.h"

namespace {

struct RowRun {
    int wave;
    double multiplier, time;
};
std::vector<RowRun> runs;

// A slot of three rows in the notation of the world Parts: base 0.8; wave 0 time 25; wave 1 speed 0.9,
// time 17; wave 2 no time.
void testSlot(LevelScript& s) {
    s.base(0.8);
    s.row(0, {}, 25, [&] { runs.push_back({s.wave, Options::enemySpeedMultiplier, Game::time}); });
    s.row(1, 0.9, 17, [&] { runs.push_back({s.wave, Options::enemySpeedMultiplier, Game::time}); });
    s.row(2, {}, {}, [&] { runs.push_back({s.wave, Options::enemySpeedMultiplier, Game::time}); });
}
const LevelScript::Slots SLOTS{nullptr, &testSlot};

class RowScript : public LevelScript {
public:
    RowScript() : LevelScript(3, SLOTS) {}
};

class LevelScriptTest : public WorldTest {};

} // namespace

TEST_F(LevelScriptTest, ASlotRunsTheRowOfTheWaveAfterItsBase) {
    runs.clear();
    Options::startLevel = 2;
    Game::levelScript = [] { return std::make_unique<RowScript>(); };
    Main::mainMenu->startGame();
    passDialogue();
    EXPECT_EQ(Game::level->music, "DesertTheme"); // world 3's, from the world table
    for (int limit = 2000; runs.size() < 3 && limit > 0; --limit)
        frame();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].wave, 0);
    EXPECT_DOUBLE_EQ(runs[0].multiplier, 0.8);
    EXPECT_DOUBLE_EQ(runs[0].time, 33); // floor(25 x 1.33)
    EXPECT_EQ(runs[1].wave, 1);
    EXPECT_DOUBLE_EQ(runs[1].multiplier, 0.9);
    EXPECT_DOUBLE_EQ(runs[1].time, 22);
    EXPECT_EQ(runs[2].wave, 2);
    EXPECT_DOUBLE_EQ(runs[2].multiplier, 0.8); // the base again: the row sets no speed
    EXPECT_GT(runs[2].time, 900);              // no time of its own: the 999 s of the wave's close stand
}

TEST_F(LevelScriptTest, TheScriptOfARunComesFromTheWorldTable) {
    struct Row {
        int world;
        std::string music;
    };
    for (const Row& r : {Row{3, "DesertTheme"}, Row{10, "SpaceTheme"}}) {
        SCOPED_TRACE(r.world);
        Options::startWorld = r.world;
        Options::survivalMode = false;
        std::unique_ptr<Level> script = makeLevelScript();
        EXPECT_EQ(script->music, r.music);
        EXPECT_EQ(LevelScripts::worldTrack(r.world), r.music);
        const bool rightClass = r.world == 3 ? dynamic_cast<Level3*>(script.get()) != nullptr
                                             : dynamic_cast<Level10*>(script.get()) != nullptr;
        EXPECT_TRUE(rightClass);
    }
    for (int w = 1; w <= 10; ++w)
        EXPECT_EQ(LevelScripts::worldTrack(w), LevelScripts::WORLDS[std::size_t(w - 1)].music);
    Options::startWorld = 1;
}
