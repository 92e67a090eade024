// A late survival wave: the level frame of a Heavenly sky run from wave 150 on (enemy speed about 4,
// so about three pattern ticks a frame), the player untouchable and firing by itself, waves following
// each other as the run makes them.
//   BM_SurvivalLateWave:      one level frame of 1/60 s.
//   BM_SurvivalLateWave_Draw: building the draw batches of the stage after each such frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Levels/Survival.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "platform/display/Stage.h"
#include "platform/render/BatchBuilder.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

// The run from its start into wave 150, for the time it is measured.
class LateWave {
public:
    LateWave() {
        pf::LocalStore::setBaseDir(storeDir_);
        pf::Clock::useManual(0);
        pf::Random::seed(150);
        Keys::init();
        app_.emplace();
        Main::renderer = std::make_unique<pf::GpuScene>(800, 600, [] { return std::make_unique<Game>(); });
        Main::mainMenu = &Main::renderer->overlay().addChild(std::make_unique<MainMenu>());
        Main::renderer->start();
        Main::instance = &*app_;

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
        for (int i = 0; i < 60 * 8; ++i)
            frame();
    }
    LateWave(const LateWave&) = delete;
    LateWave& operator=(const LateWave&) = delete;
    ~LateWave() {
        Debug::invincibility = false;
        Options::autofire = false;
        Options::difficulty = Options::NORMAL;
        Game::reset();
        Main::reset();
        Keys::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir_, ignored);
    }

    static void frame() {
        pf::Clock::advance(FRAME_MS);
        Main::renderer->advanceFrame();
    }
    void count(benchmark::State& state, int ticksBefore, long frames) const {
        const Level& level = *Game::level;
        state.counters["speed"] = Options::enemySpeed;
        state.counters["ticks/frame"] = frames ? double(level.patternTicks - ticksBefore) / double(frames) : 0;
        state.counters["foes"] = level.foeCount;
        state.counters["bullets"] = level.bulletCount;
        state.counters["wave"] = level.wave;
    }

private:
    std::filesystem::path storeDir_ =
        std::filesystem::temp_directory_path() / ("torvasse2-bench-survival-" + std::to_string(::getpid()));
    std::optional<Main> app_;
};

void BM_SurvivalLateWave(benchmark::State& state) {
    LateWave run;
    const int ticksBefore = Game::level->patternTicks;
    long frames = 0;
    for (auto _ : state) {
        LateWave::frame();
        ++frames;
    }
    run.count(state, ticksBefore, frames);
}
BENCHMARK(BM_SurvivalLateWave)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);


// The draw of the same frames: the batches of the whole stage, as the renderer builds them (CPU side,
// nothing submitted); the frame itself runs outside the timing.
void BM_SurvivalLateWave_Draw(benchmark::State& state) {
    LateWave run;
    const int ticksBefore = Game::level->patternTicks;
    long frames = 0;
    pf::BatchBuilder builder;
    pf::Stage& stage = Main::renderer->stage();
    const pf::Matrix base = pf::Matrix::translation(140, 0);
    for (auto _ : state) {
        state.PauseTiming();
        LateWave::frame();
        ++frames;
        state.ResumeTiming();
        builder.begin(pf::Rect{0, 0, 1080, 600}, 1);
        builder.add(stage.root(), base);
        builder.add(stage.overlay(), base);
        benchmark::DoNotOptimize(builder.vertices());
        benchmark::ClobberMemory();
    }
    run.count(state, ticksBefore, frames);
    state.counters["batches"] = double(builder.batchCount());
}
BENCHMARK(BM_SurvivalLateWave_Draw)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
