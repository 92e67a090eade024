/*
 * Puts a level of its own into the headless game through Game::levelScript, so that one wave
 * builder runs under the real game loop. Each test hands its builder to shoot, which passes it to
 * the level in a file-wide variable and gets the number of foes back in another. Only that number
 * and a loadable PNG are checked; how the formation looks is left to the eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Foes/Containers.h"
#include "Foes/Kittens.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "headless/GameRun.h"
#include "platform/display/Bitmap.h"
#include "spawning/Waves.h"

// Formation waves in a real (headless) run, one picture each, kept in the build folder for a look:
// the invader block with bubble and ice riders, the heart, the spike ball, and two mini-bosses with
// their mirrored rings.
namespace {

int foesBuilt = 0;
void (*waveToBuild)() = nullptr;

class FormationWaveLevel : public Level {
public:
    FormationWaveLevel() {
        music = "ForestTheme";
        init();
        bg->createBackground(0);
    }
    void spawnWaves() override {
        Game::setTime(60);
        // The count below adds up over calls, so a second build would inflate it; only calls made
        // at wave 0 build.
        if (wave != 0) return;
        waveToBuild();
        // Null entries in the foe list are skipped, so only real foes count.
        for (Foe* f : foes) foesBuilt += f != nullptr;
    }
};

// The builder is a plain function pointer, so the lambdas passed in cannot capture anything. Both
// variables must be set before runGame, which creates the level. The frame number settles when the
// run stops for its picture, while the count is taken as the wave is built.
int shoot(void (*build)(), const std::string& name, int frames) {
    foesBuilt = 0;
    waveToBuild = build;
    Options::widescreenMode = true;
    Game::levelScript = [] { return std::make_unique<FormationWaveLevel>(); };
    headless::RunnerOptions o;
    o.world = 1;
    o.slot = 1;
    o.frames = frames;
    o.cheats = {"invincibility"};
    o.screenshot = (std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / name).string();
    std::string error;
    EXPECT_EQ(headless::runGame(o, error), 0) << error;
    auto shot = pf::Bitmap::loadPng(o.screenshot);
    EXPECT_TRUE(shot);
    return foesBuilt;
}

const FoeKind K = kindOf<Kitten>;

} // namespace

TEST(FormationWaveScreenshot, InvadersWithRiders) {
    const int n = shoot(
        [] {
            Waves::SPACE_INVADERS(K, K, K, K, kindOf<KittenIgloo>, 0.1, 0.3, Formations::Sway{0.3, 0.5},
                                  std::nullopt, false,
                                  std::array<FoeKind, 4>{kindOf<BubbleBig>, nullptr, kindOf<Icecube>, nullptr});
        },
        "invaders-riders.png", 330);
    // 29 in all: 25 in the block and 4 riders, though two of the four rider kinds are null.
    EXPECT_EQ(n, 20 + 5 + 4);
}

TEST(FormationWaveScreenshot, Heart) {
    EXPECT_EQ(shoot([] { Waves::HEART(kindOf<KittenIgloo>, K, 0.1); }, "heart.png", 330), 14);
}

TEST(FormationWaveScreenshot, Spikeball) {
    EXPECT_EQ(shoot([] { Waves::SPIKEBALL(kindOf<KittenIgloo>, K, kindOf<Bubble>, 0.1); }, "spikeball.png", 360),
              15);
}

TEST(FormationWaveScreenshot, DoubleMinibossWithRings) {
    const int n = shoot(
        [] {
            Waves::MINIBOSS_DOUBLE(kindOf<KittenIgloo>, kindOf<KittenIgloo>, true, false, Formations::Sway{0.5, -0.5},
                                   std::nullopt, WaveMinibosses::Ring{kindOf<Bubble>, 90, 1, 60, 0});
        },
        "miniboss-double.png", 360);
    // The ring foes are in the foe list as soon as the wave is built: 2 mini-bosses and 12 ring
    // foes make 14.
    EXPECT_EQ(n, 2 + 12);
}
