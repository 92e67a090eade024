// Entity costs at field sizes: a pooled bullet's spawn and teardown (no allocation once warm), the
// nearest-foe search over a full foe table, and aiming.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/Foe.h"
#include "core/Entity.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace {

struct Pooled : Entity {
    pf::Image picture;
    // Each object of the pool is spawned again in every iteration without being rebuilt, so the
    // flags are cleared here rather than left to the constructor.
    void spawn() {
        killed = dead = false;
        useImage(picture);
        createGraphic("RedDot", 0.5);
    }
};

// A bare level, published as Level::instance, with just the bullet layer and a one-region atlas,
// so "RedDot" can be looked up without loading any game art.
struct Field {
    std::unique_ptr<Level> level = std::make_unique<Level>();
    Field() {
        Game::createClocks();
        auto atlas = std::make_shared<pf::TextureAtlas>(pf::Texture::fromBitmap(pf::Bitmap(32, 32, 0xFFFFFFFF)));
        atlas->addRegion("RedDot", pf::Rect{0, 0, 16, 16});
        Main::textures4 = atlas;
        Level::instance = level.get();
        level->bulletLayer = &level->addChild(std::make_unique<pf::Sprite>());
        level->bulletLayer->reserveChildren(Level::BULLET_SLOTS);
    }
    // The body runs before the members are destroyed, so Level::instance is cleared while the
    // level still exists.
    ~Field() { Level::instance = nullptr; }
};

void pooledSpawnAndTeardown(benchmark::State& state) {
    // Declared before the pool, so the pooled bullets are destroyed first and the level outlives
    // them.
    Field field;
    std::vector<Pooled> pool(10000);
    for (auto _ : state) {
        for (Pooled& b : pool) {
            field.level->bulletLayer->addChild(b);
            b.spawn();
        }
        // All 10,000 are spawned before the first is torn down; one item of the reported rate is a
        // spawn plus its teardown.
        for (Pooled& b : pool) b.teardownLight();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(pool.size()));
}
BENCHMARK(pooledSpawnAndTeardown)->Unit(benchmark::kMillisecond);

struct BenchFoe : Foe {};

void nearestFoeOfFiveHundred(benchmark::State& state) {
    Field field;
    std::vector<std::unique_ptr<BenchFoe>> foes;
    for (int n = 0; n < int(Level::FOE_SLOTS); ++n) {
        auto f = std::make_unique<BenchFoe>();
        f->score = 100;
        f->setPosition(float(n % 800), float((n * 37) % 600));
        field.level->addFoe(*f);
        foes.push_back(std::move(f));
    }
    Entity probe;
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(probe.getNearestFoeTo(x, 300));
        // The probe point sweeps the field in steps of 1.7, so the searches do not all start from
        // one place: after 471 steps x is about 800.7, which is still searched, and then it
        // returns to 0.
        x = x > 800 ? 0 : x + 1.7f;
    }
}
BENCHMARK(nearestFoeOfFiveHundred);

void aimingAngle(benchmark::State& state) {
    double a = 0;
    for (auto _ : state) {
        // The sum feeds the next call, so each call has to wait for the previous result and none
        // can be folded away or moved out of the loop.
        a += Entity::angleBetween(400, 300, a, 100);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(aimingAngle);

} // namespace
