// What the sound bank costs: making it ready at start-up, and rendering every sound of it (spread over
// their first plays); and what the first play of a music track costs: the track is composed and rendered
// then (not at start-up), and with a device turned into the mixer's format.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"

static void SoundBankCreate(benchmark::State& state) {
    for (auto _ : state) {
        pf::SoundBank::reset();
        pf::SoundBank::create();
        benchmark::DoNotOptimize(pf::SoundBank::has(321));
    }
}
BENCHMARK(SoundBankCreate)->Unit(benchmark::kMillisecond);

static void SoundBankRenderAll(benchmark::State& state) {
    for (auto _ : state) {
        pf::SoundBank::reset();
        pf::SoundBank::create();
        for (int id = pf::SoundBank::FIRST_ID; id <= pf::SoundBank::LAST_ID; ++id)
            benchmark::DoNotOptimize(pf::SoundBank::samples(id).data());
    }
}
BENCHMARK(SoundBankRenderAll)->Unit(benchmark::kMillisecond);

static void MusicRender(benchmark::State& state) {
    for (auto _ : state) {
        pf::MusicChannel::reset();
        benchmark::DoNotOptimize(pf::MusicChannel::samples("ForestTheme").data());
    }
}
BENCHMARK(MusicRender)->Unit(benchmark::kMillisecond);

static void MusicFirstStart(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Audio::open();
    for (auto _ : state) {
        pf::MusicChannel::reset();
        pf::MusicChannel::start("ForestTheme", 999);
    }
    pf::MusicChannel::reset();
    pf::Audio::close();
}
BENCHMARK(MusicFirstStart)->Unit(benchmark::kMillisecond);

// The start that a cross-fade makes: the track was prepared when it was asked for, so the frame that
// starts it only waits for what is left and hands it to the mixer.
static void MusicStartAfterFade(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Audio::open();
    for (auto _ : state) {
        state.PauseTiming();
        pf::MusicChannel::reset();
        pf::MusicChannel::prepare("ForestTheme");
        std::this_thread::sleep_for(std::chrono::milliseconds(830)); // the fade-out
        state.ResumeTiming();
        pf::MusicChannel::start("ForestTheme", 999);
    }
    pf::MusicChannel::reset();
    pf::Audio::close();
}
BENCHMARK(MusicStartAfterFade)->Unit(benchmark::kMillisecond)->Iterations(3);
