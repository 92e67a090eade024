// The heaviest tick of the protector's grid pattern on Heavenly (q == 40: 150 carriers, each with six
// orbiting dots, and 150 flashes) in a level frame over a field of 20,000 bullets.
//   BM_ProtectorGrid: that tick and the frame it starts.
// The grid's bullets are taken off and the field topped up between iterations, outside the timing.
#include <benchmark/benchmark.h>

#include "Foes/BossProtector.h"
#include "FullFieldBench.h"

namespace {

void BM_ProtectorGrid(benchmark::State& state) {
    const int n = 20000;
    bench::Field field(n);
    Options::difficulty = Options::HELL;
    field.level->foes.back() = nullptr; // a slot for the boss in the full foe table
    Formations::setManual(400, 150);
    BossProtector& boss = *Foe::spawn<BossProtector>();
    boss.patternNumber = 11;
    boss.patternInit = true; // straight into the pattern's ticks
    boss.active = boss.shooting = true;
    boss.waiting = false;
    std::size_t made = 0;
    for (auto _ : state) {
        boss.p = 40;
        boss.timePattern();
        field.frame();
        state.PauseTiming();
        made = 0;
        for (Bullet* b : field.level->bullets)
            if (b && !b->killed && (b->type == &Bullets::emptyBulletBig || b->type == &Bullets::yellowDot)) {
                ++made;
                b->kill();
            }
        Game::gameJuggler->advanceTime(1); // the flashes go
        field.topUp(n);
        field.topUpShots();
        state.ResumeTiming();
    }
    state.counters["grid"] = double(made);
    Options::difficulty = Options::NORMAL;
}
BENCHMARK(BM_ProtectorGrid)->Unit(benchmark::kMillisecond);

} // namespace
