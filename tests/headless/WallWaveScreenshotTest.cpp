#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Foes/Kittens.h"
#include "Foes/WallTiles.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "headless/GameRun.h"
#include "platform/display/Bitmap.h"
#include "spawning/Waves.h"

// A level of wall tiles and kittens in a real (headless) run: a four-row honey wall, a bone wall with
// ends and kitten lines. The picture stays in the build folder (wall-wave.png) for a look.
namespace {

int foesBuilt = 0;

class WallWaveLevel : public Level {
public:
    WallWaveLevel() {
        music = "ForestTheme";
        init();
        bg->createBackground(0);
    }
    void spawnWaves() override {
        Game::setTime(60);
        if (wave != 0) return;
        Waves::HONEY_WALL(4, 150);
        Waves::BONE_WALL(470, 400, 5, true);
        Waves::LINE_STOP_DOWNWARDS({kindOf<Kitten>, kindOf<Kitten>, kindOf<Kitten>}, 70, 0, 1);
        Waves::X_LINE(kindOf<Kitten>, 110, true, 0, 6);
        for (Foe* f : foes) foesBuilt += f != nullptr;
    }
};

} // namespace

TEST(WallWaveScreenshot, HoneyWallBoneWallAndKittens) {
    Options::widescreenMode = true;
    Game::levelScript = [] { return std::make_unique<WallWaveLevel>(); };
    headless::RunnerOptions o;
    o.world = 1;
    o.slot = 1;
    o.frames = 330; // the first wave comes 3 s in; 2 s later every row is open and the drops are done
    o.screenshot = (std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / "wall-wave.png").string();
    std::string error;
    ASSERT_EQ(headless::runGame(o, error), 0) << error;
    EXPECT_EQ(foesBuilt, 44 + 6 + 5 + 1);
    auto shot = pf::Bitmap::loadPng(o.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1080);
}
