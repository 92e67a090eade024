// Start-up cost of the synthesised sound bank and of the first start of a music track.
#include <benchmark/benchmark.h>

#include "platform/audio/Audio.h"

static void SoundBankCreate(benchmark::State& state) {
    for (auto _ : state) {
        pf::SoundBank::reset();
        pf::SoundBank::create();
        benchmark::DoNotOptimize(pf::SoundBank::samples(321).data());
    }
}
BENCHMARK(SoundBankCreate)->Unit(benchmark::kMillisecond);

static void MusicFirstStart(benchmark::State& state) {
    for (auto _ : state) {
        pf::MusicChannel::reset();
        pf::MusicChannel::start("ForestTheme", 999);
    }
}
BENCHMARK(MusicFirstStart)->Unit(benchmark::kMillisecond);
