// What the sound bank costs: making it ready at start-up, and rendering every sound of it (spread over
// their first plays); and what music costs: composing a track, which runs beside the game when it first
// plays (not at start-up), what a start costs the calling thread, and how long the first start stays
// silent while its track is composed.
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

// The calling thread's part of a start with nothing composed yet.
static void MusicFirstStart(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Audio::open();
    for (auto _ : state) {
        state.PauseTiming();
        pf::MusicChannel::reset();
        state.ResumeTiming();
        pf::MusicChannel::start("ForestTheme", 999);
    }
    pf::MusicChannel::reset();
    pf::Audio::close();
}
BENCHMARK(MusicFirstStart)->Unit(benchmark::kMillisecond)->Iterations(20);

// From that start until the track sounds, with an update a millisecond as frames would make them: the
// silence before a track nobody prepared.
static void MusicFirstStartUntilHeard(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Audio::open();
    for (auto _ : state) {
        state.PauseTiming();
        pf::MusicChannel::reset();
        state.ResumeTiming();
        pf::MusicChannel::start("ForestTheme", 999);
        while (!pf::MusicChannel::playing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            pf::MusicChannel::update();
        }
    }
    pf::MusicChannel::reset();
    pf::Audio::close();
}
BENCHMARK(MusicFirstStartUntilHeard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The start that a cross-fade makes: the track was prepared when it was asked for, so the frame that
// starts it only hands it to the mixer.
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

// What a start costs the calling thread after stepping through the gallery's music: each track asked for
// and replaced by the next before it began, then the last one started, straight away (0) or after the
// fade-out (1).
static void MusicStartAfterReplacedPreparations(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::Audio::open();
    const char* stepped[] = {"ForestTheme", "SeaTheme",     "DesertTheme",  "SnowTheme",
                             "SwampTheme",  "VolcanoTheme", "FactoryTheme", "DarknessTheme"};
    for (auto _ : state) {
        state.PauseTiming();
        pf::MusicChannel::reset();
        for (const char* key : stepped) pf::MusicChannel::prepare(key);
        pf::MusicChannel::prepare("SkyTheme");
        if (state.range(0)) std::this_thread::sleep_for(std::chrono::milliseconds(830));
        state.ResumeTiming();
        pf::MusicChannel::start("SkyTheme", 999);
    }
    pf::MusicChannel::reset();
    pf::Audio::close();
}
BENCHMARK(MusicStartAfterReplacedPreparations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
