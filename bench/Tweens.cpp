// Tween clock costs at the size of a full bullet field: 40,000 gliding bullets.
#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/tween/Juggler.h"

namespace {

static int kBullets = 40000;

struct BenchBullet : pf::Tweenable {
    float x = 0.0f;
    float y = 0.0f;
    std::optional<pf::TweenProperty> findTweenProperty(std::string_view name) override {
        if (name == "x") return pf::tweenField<&BenchBullet::x>();
        if (name == "y") return pf::tweenField<&BenchBullet::y>();
        return Tweenable::findTweenProperty(name);
    }
};

// One frame of the bullet clock with 40,000 running tweens of x and y.
void advanceFortyThousand(benchmark::State& state) {
    std::vector<BenchBullet> bullets(kBullets);
    pf::Juggler juggler;
    for (int i = 0; i < kBullets; ++i) {
        juggler.tween(bullets[i], 1.5 + (i % 7) * 0.1)
            .to("x", float(i % 800))
            .to("y", 600.0f)
            .transition(pf::Transitions::EASE_OUT_2)
            .repeatCount(0)
            .reverse(true);
    }
    for (auto _ : state) {
        juggler.advanceTime(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBullets);
}
BENCHMARK(advanceFortyThousand)->Unit(benchmark::kMicrosecond);

// Making 40,000 tweens (names resolved, pool warm) and dropping them again.
void makeFortyThousand(benchmark::State& state) {
    std::vector<BenchBullet> bullets(kBullets);
    pf::Juggler juggler;
    for (auto _ : state) {
        for (BenchBullet& b : bullets)
            juggler.tween(b, 0.5).to("y", 300.0f).transition(pf::Transitions::EASE_OUT_2);
        juggler.purge();
    }
    state.SetItemsProcessed(state.iterations() * kBullets);
}
BENCHMARK(makeFortyThousand)->Unit(benchmark::kMicrosecond);

} // namespace
