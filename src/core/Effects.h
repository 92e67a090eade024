#pragma once
// Screen effects: the particle colours, the particle burst of an entity, shake and flashes. The
// particle systems of entities and backgrounds run on `particleClock`, which the GPU scene's frame
// advances, so they halt with the scene.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/armature/AnimationClock.h"

namespace pf {
class ColorMatrixFilter;
class DisplayObject;
class ParticleSystem;
struct ParticleConfig;
} // namespace pf
struct ParticleRecord;
class Player;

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
    static inline bool initialised = false;

    // The foes' hit flash: brightness raised by 0.8 (ordinary foes) and by 0.5 (bosses); built by init.
    static inline std::shared_ptr<pf::ColorMatrixFilter> brightFilter;
    static inline std::shared_ptr<pf::ColorMatrixFilter> brightFilterLess;

    // Starts a shake of that amplitude in pixels, replacing any shake in progress.
    static void screenShake(double amplitude);
    // One step of the shake: the field jumps, the HUD (and the borders in it) stays still on screen.
    static void update();
    static double shakeAmplitude() { return shake_; }

    // A red rectangle over the background art, below every field layer, fading out in `time` seconds.
    static void redFlash(double time = 0.3);
    // A red glow growing out of the player's position.
    static void redTint(pf::DisplayObject& player, double scale = 3);
    // A red glow closing on the player during the bomb-chance window; it follows the player and goes as
    // soon as the player leaves the window.
    static void redTint2(Player& player, double time, double scale = 3);

    // Configures and starts a burst of `system` at the origin; the alpha argument has no effect.
    static pf::ParticleSystem& createParticle(pf::ParticleSystem& system, int count, double size,
                                              const EffectColor* color, double alpha, bool spin,
                                              const ParticleRecord& record);

    // The configuration in the data folder's particles/, or standIn when it cannot be read (said on
    // standard error, naming the file and why).
    static pf::ParticleConfig readConfig(const std::string& file, pf::ParticleConfig standIn);
    // The embedded configurations of the entities' fire and charge systems.
    static const pf::ParticleConfig& fireConfig();
    static const pf::ParticleConfig& chargeConfig();
    // Seeds for particle systems' own generators (never the game's: its sequence must not depend on
    // the particle settings).
    static uint64_t nextParticleSeed();

private:
    static inline uint64_t seed_ = 1;
    static inline double shake_ = 0;
    static inline int frameListener_ = -1;
    static inline const void* listenedScene_ = nullptr; // the scene whose frame advances the clock
};
