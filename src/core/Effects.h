#pragma once
// Screen effects: the particle colours, the particle burst of an entity, shake and flashes. The
// particle systems of entities and backgrounds run on `particleClock`, which the GPU scene's frame
// advances, so they halt with the scene.
#include <cstdint>

#include "platform/armature/AnimationClock.h"

namespace pf {
class ParticleSystem;
struct ParticleConfig;
} // namespace pf
struct ParticleRecord;

struct EffectColor {
    float red, green, blue, alpha;
};

class Effects {
public:
    static const EffectColor GREEN, ORANGE, YELLOW, YELLOW_GREEN, RED, FIERY, PURPLE, BLUE, PINK, WHITE,
        SANDY;

    // Emitter position of the next burst, in field pixels.
    static inline double originX = 0, originY = 0;
    // Emission time of the next burst, the value it takes after it, and the base particle lifespan.
    static inline double emitTime = 0.3;
    static inline double setEmitTime = 0.1;
    static inline double setLifeTime = 0.5;

    static inline pf::AnimationClock particleClock;

    // Installs the particle clock on the GPU scene's frame (when the scene came up).
    static void init();
    static void update() { ++updates; }
    static inline bool initialised = false;
    static inline int updates = 0;

    // Configures and starts a burst of `system` at the origin; the alpha argument has no effect.
    static pf::ParticleSystem& createParticle(pf::ParticleSystem& system, int count, double size,
                                              const EffectColor* color, double alpha, bool spin,
                                              const ParticleRecord& record);

    // The embedded configurations of the entities' fire and charge systems.
    static const pf::ParticleConfig& fireConfig();
    static const pf::ParticleConfig& chargeConfig();
    // Seeds for particle systems' own generators (never the game's: its sequence must not depend on
    // the particle settings).
    static uint64_t nextParticleSeed();

private:
    static inline uint64_t seed_ = 1;
    static inline int frameListener_ = -1;
    static inline const void* listenedScene_ = nullptr; // the scene whose frame advances the clock
};
