// The tick that makes a boss's death blast: 600, 1,000 or 1,400 bullets (by difficulty) from one point,
// two rings and a flash, into an empty bullet table.
//   BM_DeathBlast/N: N bullets of the blast.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "combat/Boss.h"
#include "combat/Bullet.h"
#include "core/Game.h"
#include "core/GameAssets.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace {

// The big bush's blast, without a fight round it.
class BlastBoss : public Boss {
public:
    void blast() {
        deathBurst({.hell = &Bullets::greenBall, .hard = &Bullets::bigLeaf, .base = &Bullets::leaf,
                    .ring = "Wave", .flash = "GreenDot"});
    }
};

void BM_DeathBlast(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "torvasse2-bench-empty";
    std::filesystem::create_directories(dir);
    GameAssets::buildMainAtlases(dir.string());
    Game::createClocks();
    auto level = std::make_unique<Level>();
    Level::instance = level.get();
    for (pf::Sprite** layer : {&level->foeLayer, &level->bulletLayer, &level->bulletWaveLayer, &level->topLayer})
        if (!*layer) *layer = &level->addChild(std::make_unique<pf::Sprite>());
    level->bulletLayer->reserveChildren(Bullet::SLOTS);
    Level::inbetweenTime = 1;
    Options::enemySpeed = 1;
    Options::showScore = false;
    Options::difficulty = state.range(0) == 1400 ? Options::HELL
                          : state.range(0) == 1000 ? Options::HARD
                                                   : Options::NORMAL;
    pf::Random::seed(1);
    BlastBoss boss;
    boss.setPosition(400, 150);
    for (auto _ : state) {
        boss.blast();
        state.PauseTiming();
        Bullet::killAllBullets();
        Game::gameJuggler->advanceTime(5); // the rings and the flash go
        state.ResumeTiming();
    }
    state.counters["bullets"] = double(state.range(0));
    Bullet::killAllBullets();
    Level::instance = nullptr;
}
BENCHMARK(BM_DeathBlast)->Arg(600)->Arg(1000)->Arg(1400)->Unit(benchmark::kMillisecond);

} // namespace
