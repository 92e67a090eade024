// The two heaviest frames of the final boss, against a quiet one, on an empty bullet table:
//   BM_VorgathQuietFrame: one frame of the bullet table with nine giants flying;
//   BM_VorgathDeathBlast: the frame of the Heavenly death blast (2,170 bullets, three waves, a flash) and
//     that frame's update of the table;
//   BM_VorgathBoom2: the frame on which nine giants burst at once (702 bullets, nine flashes and waves).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Foes/BossVorgath.h"
#include "combat/Bullet.h"
#include "core/Bones.h"
#include "core/Game.h"
#include "core/GameAssets.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace {

// The boss's own blast, without a fight round it: built before any level, it joins no table.
class BlastVorgath : public BossVorgath {
public:
    void blast() { deathBlast(); }
};

struct Bench {
    std::unique_ptr<BlastVorgath> boss;
    std::unique_ptr<Level> level;

    Bench() {
        const auto dir = std::filesystem::temp_directory_path() / "torvasse2-bench-empty";
        std::filesystem::create_directories(dir);
        GameAssets::buildMainAtlases(dir.string());
        Game::createClocks();
        Bones::init();
        Level::instance = nullptr;
        boss = std::make_unique<BlastVorgath>();
        boss->setPosition(400, 110);
        level = std::make_unique<Level>();
        Level::instance = level.get();
        for (pf::Sprite** layer : {&level->foeLayer, &level->bulletLayer, &level->bulletWaveLayer, &level->topLayer})
            if (!*layer) *layer = &level->addChild(std::make_unique<pf::Sprite>());
        level->bulletLayer->reserveChildren(Bullet::SLOTS);
        Level::inbetweenTime = 1;
        Options::enemySpeed = 1;
        Options::showScore = false;
        Options::difficulty = Options::HELL;
        pf::Random::seed(1);
    }
    ~Bench() {
        Bullet::killAllBullets();
        Level::instance = nullptr;
    }
    // Nine giants round the boss, as Heavenly's bursting-giants pattern throws them, `age` frames old.
    void giants(double age) {
        Bullet::setOrigin(400, 310);
        for (int k = 0; k < 9; ++k) {
            Bullet& b = Bullet::create(90 + 40 * k, 2, Bullets::redHuge, &BossVorgath::boom2, {120});
            b.age = age;
        }
    }
    // Between runs: the table emptied, the flashes and waves gone.
    void clear() {
        Bullet::killAllBullets();
        Game::gameJuggler->advanceTime(10);
    }
};

void BM_VorgathQuietFrame(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.clear();
        bench.giants(0);
        state.ResumeTiming();
        Bullet::updateTable(*bench.level);
    }
}
BENCHMARK(BM_VorgathQuietFrame)->Unit(benchmark::kMillisecond);

void BM_VorgathDeathBlast(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.clear();
        state.ResumeTiming();
        bench.boss->blast();
        Bullet::updateTable(*bench.level);
    }
    state.counters["bullets"] = 2170;
}
BENCHMARK(BM_VorgathDeathBlast)->Unit(benchmark::kMillisecond);

void BM_VorgathBoom2(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.clear();
        bench.giants(121);
        state.ResumeTiming();
        Bullet::updateTable(*bench.level);
    }
    state.counters["bullets"] = 9 * 78;
}
BENCHMARK(BM_VorgathBoom2)->Unit(benchmark::kMillisecond);

} // namespace
