// A full field: N foe bullets spread over the stock behaviours (a quarter of them with a second behaviour on
// the pattern tick), 4 players grazing, 500 foes, 1,000 shots and 300 items.
//   BM_FullField_Update/N: the projectile part of a level frame (pattern ticks, bullets, shots, foes,
//                          items, the game and bullet clocks).
//   BM_FullField_UpdatePlain/N: the same frame over still bullets that do nothing: the walk, motion and
//                          player tests alone, against which the behaviours' share shows.
//   BM_FullField_Draw/N:   building the draw batches of the same field (CPU side, nothing submitted).
// Bullets and shots that the frame removes are put back between iterations, outside the timing, so every
// frame sees the full field. Each reports the heap allocations per timed frame (none in steady state) and
// the bytes a bullet slot costs (pool object and draw record).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "FullFieldBench.h"
#include "combat/BulletDrawTable.h"
#include "platform/render/BatchBuilder.h"

// Every allocation of the program is counted; the benchmarks read the count round their timed parts.
namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int WARM_FRAMES = 60;
constexpr double BYTES_PER_SLOT = double(sizeof(Bullet) + BulletDrawTable::BYTES_PER_SLOT);

// Allocations made between construction and destruction, added to a total.
struct CountAllocations {
    std::size_t& total;
    std::size_t start = allocations;
    explicit CountAllocations(std::size_t& t) : total(t) {}
    ~CountAllocations() { total += allocations - start; }
};

using bench::Field;

void runUpdate(benchmark::State& state, bench::Mix mix) {
    const int n = int(state.range(0));
    Field field(n, mix);
    // The tables, layers and clocks reach their size: endings, hit rings and pulses live up to 45
    // frames, so the field takes that long to reach its steady state.
    for (int warm = 0; warm < WARM_FRAMES; ++warm) {
        field.frame();
        field.topUp(n);
        field.topUpShots();
    }
    std::size_t allocs = 0;
    // The game's graze count runs on from one benchmark to the next: only this one's frames count.
    const int grazesBefore = Game::grazeCount;
    for (auto _ : state) {
        {
            CountAllocations count(allocs);
            field.frame();
        }
        state.PauseTiming();
        field.topUp(n);
        field.topUpShots();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bullets"] = field.level->bulletCount;
    state.counters["grazes/frame"] = double(Game::grazeCount - grazesBefore) / double(state.iterations());
    state.counters["allocs/frame"] = double(allocs) / double(state.iterations());
    state.counters["bytes/slot"] = BYTES_PER_SLOT;
}

void BM_FullField_Update(benchmark::State& state) {
    runUpdate(state, bench::Mix::Stock);
}
BENCHMARK(BM_FullField_Update)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_FullField_UpdatePlain(benchmark::State& state) {
    runUpdate(state, bench::Mix::Plain);
}
BENCHMARK(BM_FullField_UpdatePlain)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_FullField_Draw(benchmark::State& state) {
    const int n = int(state.range(0));
    Field field(n);
    pf::BatchBuilder builder;
    const pf::Matrix base = pf::Matrix::translation(140, 0);
    for (int warm = 0; warm < WARM_FRAMES; ++warm) { // the vertex array reaches its size
        field.frame();
        field.topUp(n);
        field.topUpShots();
        builder.begin(pf::Rect{0, 0, 1080, 600}, 1);
        builder.add(*field.level, base);
    }
    std::size_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.frame(); // every transform changes, as in play
        field.topUp(n);
        field.topUpShots();
        state.ResumeTiming();
        CountAllocations count(allocs);
        builder.begin(pf::Rect{0, 0, 1080, 600}, 1);
        builder.add(*field.level, base);
        benchmark::DoNotOptimize(builder.vertices());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/frame"] = double(allocs) / double(state.iterations());
    state.counters["bytes/slot"] = BYTES_PER_SLOT;
    state.counters["batches"] = double(builder.batchCount());
    state.counters["vertices"] = double(builder.vertexCount());
}
BENCHMARK(BM_FullField_Draw)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// A full ring: every new bullet takes the slot of the oldest, which is torn down first. 1,000 spawns a
// frame, as a dense boss pattern fires.
void BM_FullRing_Spawn(benchmark::State& state) {
    Field field(int(Bullet::SLOTS));
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i, ++k) {
            Bullet::setOrigin(100 + k % 600, 100 + k % 400);
            Bullet::create(k % 360, 1, Bullets::redDot, &Bullets::doNothing, {0});
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FullRing_Spawn)->Unit(benchmark::kMicrosecond);

} // namespace
