// One frame of a full particle system (the dense bursts of a boss death) and one armature advance.
#include <benchmark/benchmark.h>

#include "platform/armature/ArmatureFactory.h"
#include "platform/particles/ParticleSystem.h"

static void BM_ParticleAdvance(benchmark::State& state) {
    pf::ParticleConfig config;
    config.maxParticles = int(state.range(0));
    config.lifespan = 1e6f; // keep them all alive
    // About 16,667 particles for each step of 1/60 s, more than the larger argument of 10,000, so
    // emission is not what limits the count.
    config.emissionRate = 1e6f;
    config.speed = 50;
    config.angleVariance = 3.14159f;
    pf::ParticleSystem system(config);
    system.start();
    // Fills the system before the timing starts; the limit of 200 steps ends the loop even if the
    // maximum is not reached.
    for (int i = 0; i < 200 && system.numParticles() < config.maxParticles; ++i) system.advanceTime(1.0 / 60);
    system.setCapacity(config.maxParticles);
    for (auto _ : state) {
        system.advanceTime(1.0 / 60);
        benchmark::DoNotOptimize(system.particle(0).x);
    }
    // Uses the live count after the loop, which stands for every iteration only because the long
    // lifespan keeps particles from expiring.
    state.SetItemsProcessed(state.iterations() * system.numParticles());
}
BENCHMARK(BM_ParticleAdvance)->Arg(1000)->Arg(10000);

static void BM_ArmatureAdvance(benchmark::State& state) {
    pf::ArmatureFactory factory;
    factory.loadData(std::string(TORVASSE2_DATA_DIR) + "/skeletons/bosses2.json");
    auto armature = factory.buildArmature("!Armatures/!Bosses/Vorgath");
    armature->play("idle12");
    // Loading, building and starting the animation stay outside the loop; the same armature keeps
    // advancing, so the time is an average over the poses it passes through.
    for (auto _ : state) armature->advanceTime(1.0 / 60);
}
BENCHMARK(BM_ArmatureAdvance);
