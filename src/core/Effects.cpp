#include "core/Effects.h"

#include <string>

#include "core/Entity.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GpuScene.h"

const EffectColor Effects::GREEN{0.5f, 1, 0.5f, 0};
const EffectColor Effects::ORANGE{0.7f, 0.4f, 0.3f, 0};
const EffectColor Effects::YELLOW{1, 1, 0.3f, 0};
const EffectColor Effects::YELLOW_GREEN{0.4f, 0.8f, 0.2f, 0};
const EffectColor Effects::RED{1, 0.2f, 0.2f, 0};
const EffectColor Effects::FIERY{1, 0.3f, 0.1f, 0};
const EffectColor Effects::PURPLE{0.7f, 0.4f, 0.9f, 0};
const EffectColor Effects::BLUE{0.3f, 0.3f, 1, 0};
const EffectColor Effects::PINK{0.8f, 0.2f, 0.4f, 0};
const EffectColor Effects::WHITE{1, 1, 1, 0};
const EffectColor Effects::SANDY{1, 0.6f, 0.5f, 0};

namespace {

constexpr double PI = 3.14159265358979323846;

pf::ParticleConfig loadConfig(const char* file) {
    try {
        return pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/" + file);
    } catch (const std::exception&) {
        // A missing configuration is an asset fault; bursts then use the plain defaults.
        return pf::ParticleConfig{};
    }
}

} // namespace

void Effects::init() {
    initialised = true;
    if (!Main::renderer || listenedScene_ == Main::renderer.get()) return;
    listenedScene_ = Main::renderer.get();
    // The scene's own clock: a level frame's time while a level runs, else one frame at the set rate.
    frameListener_ = Main::renderer->addFrameListener([] {
        const double step = Level::instance ? Level::passedTime : 1.0 / std::max(1, Options::frameRate);
        particleClock.advanceTime(step);
    });
}

const pf::ParticleConfig& Effects::fireConfig() {
    static const pf::ParticleConfig config = loadConfig("FireConfig.pex");
    return config;
}

const pf::ParticleConfig& Effects::chargeConfig() {
    static const pf::ParticleConfig config = loadConfig("ChargeConfig.pex");
    return config;
}

uint64_t Effects::nextParticleSeed() {
    return seed_++;
}

pf::ParticleSystem& Effects::createParticle(pf::ParticleSystem& system, int count, double size,
                                            const EffectColor* color, double, bool spin,
                                            const ParticleRecord& record) {
    pf::ParticleConfig& c = system.config();
    if (spin) c.startRotationVariance = c.endRotationVariance = float(PI);
    system.setPosition(0, 0);
    system.setEmitterPosition(float(originX), float(originY));
    c.lifespan = float(setLifeTime * size);
    if (color) {
        // The constants carry alpha 0; the fade in and out stays the configuration's.
        for (pf::ParticleColor* to : {&c.startColor, &c.endColor}) {
            to->r = color->red;
            to->g = color->green;
            to->b = color->blue;
        }
    }
    c.endSize = 1;
    c.startSize = float(size * record.osize);
    c.speed = float(size * record.ospeed);
    if (Level* level = Level::instance; level && level->particleLayer) level->particleLayer->addChild(system);
    system.setCapacity(count > 0 ? count : 0);
    system.start(emitTime);
    emitTime = setEmitTime;
    setEmitTime = 0.3;
    return system;
}
