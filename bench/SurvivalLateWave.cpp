// A late survival wave: the level frame of a Heavenly sky run from wave 150 on (enemy speed about 4,
// so about three pattern ticks a frame), the player untouchable and firing by itself, waves following
// each other as the run makes them.
//   BM_SurvivalLateWave: one level frame of 1/60 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Levels/Survival.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

void BM_SurvivalLateWave(benchmark::State& state) {
    const auto storeDir =
        std::filesystem::temp_directory_path() / ("torvasse2-bench-survival-" + std::to_string(::getpid()));
    pf::LocalStore::setBaseDir(storeDir);
    pf::Clock::useManual(0);
    pf::Random::seed(150);
    Keys::init();
    Main app;
    Main::renderer = std::make_unique<pf::GpuScene>(800, 600, [] { return std::make_unique<Game>(); });
    Main::mainMenu = &Main::renderer->overlay().addChild(std::make_unique<MainMenu>());
    Main::renderer->start();
    Main::instance = &app;

    Options::startWorld = 9;
    Options::startLevel = 7;
    Options::startWave = 1;
    Options::difficulty = Options::HELL;
    Main::mainMenu->startGame();
    Main::mainMenu->endDialogue();
    Debug::invincibility = true;
    Options::autofire = true;
    // As if 150 waves had passed: the next wave spawned is wave 150, one step faster again.
    Level& level = *Game::level;
    level.wave = 150;
    Options::enemySpeedMultiplier = Survival::baseMultiplier(9) + 150 * 0.02;
    Options::setEnemySpeed();
    Options::survivalDamageMultiplier = 0.1;
    // Into the wave: its foes in and firing.
    for (int i = 0; i < 60 * 8; ++i) {
        pf::Clock::advance(FRAME_MS);
        Main::renderer->advanceFrame();
    }

    const int ticksBefore = level.patternTicks;
    long frames = 0;
    for (auto _ : state) {
        pf::Clock::advance(FRAME_MS);
        Main::renderer->advanceFrame();
        ++frames;
    }
    state.counters["speed"] = Options::enemySpeed;
    state.counters["ticks/frame"] = frames ? double(level.patternTicks - ticksBefore) / double(frames) : 0;
    state.counters["foes"] = level.foeCount;
    state.counters["bullets"] = level.bulletCount;
    state.counters["wave"] = level.wave;

    Debug::invincibility = false;
    Options::autofire = false;
    Options::difficulty = Options::NORMAL;
    Game::reset();
    Main::reset();
    Keys::reset();
    pf::Clock::reset();
    pf::LocalStore::closeAll();
    std::error_code ignored;
    std::filesystem::remove_all(storeDir, ignored);
}
BENCHMARK(BM_SurvivalLateWave)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
