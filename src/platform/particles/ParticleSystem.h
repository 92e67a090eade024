#pragma once
// A particle simulation configured from a ParticleConfig. Storage is allocated when the capacity is
// set (construction or setCapacity), never while it runs. Emission runs for a duration or forever;
// stop() ends emission and either clears the particles or lets them live out their lifespans.
// The emitter moves with setEmitterPosition; particles already out stay where they are going.
// Randomness comes from the system's own generator: particles are decoration, and drawing them from
// the game's generator would make the game's random sequence depend on the particle settings.
//
// On screen the system is one display object drawing a quad per particle with one texture (or frames
// of one atlas), so all of its particles go in one batch. Particle positions are in the system's own
// space; a burst system sits at (0, 0) of its layer and moves only its emitter. An additive blend
// function in the configuration draws with the add blend mode.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/armature/AnimationClock.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/tween/Tweenable.h"

namespace pf {

struct Particle {
    float x = 0, y = 0, startX = 0, startY = 0;
    float velocityX = 0, velocityY = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
    float rotation = 0, rotationDelta = 0;
    float size = 0, sizeDelta = 0; // pixels
    ParticleColor color, colorDelta;
    float currentTime = 0, totalTime = 0;
    float frameStart = 0; // 0..1: where in the texture frames this particle starts
};

class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double forever = std::numeric_limits<double>::infinity();

    explicit ParticleSystem(const ParticleConfig& config, uint64_t seed = 1);
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // The live configuration: changes take effect for particles emitted from now on.
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }

    // Most particles alive at once (the configuration's maxParticles at first).
    void setCapacity(int maxParticles);
    int capacity() const { return capacity_; }

    void start(double duration = forever);
    void stop(bool clearParticles = false);
    bool isEmitting() const { return emissionTime_ > 0; }
    void clear() { count_ = 0; }

    void setEmitterPosition(float x, float y) { emitterX_ = x, emitterY_ = y; }
    float emitterX() const { return emitterX_; }
    float emitterY() const { return emitterY_; }

    void advanceTime(double seconds) override;

    int numParticles() const { return count_; }
    const Particle& particle(int i) const { return particles_[size_t(i)]; }

    // Runs when emission has ended and the last particle has died. Bound to `owner`: it never runs
    // once the owner is gone.
    void addCompleteListener(Tweenable& owner, std::function<void()> callback);
    void removeCompleteListeners(Tweenable& owner);

    // The particle picture; without one a soft round dot is used. Frames (of one atlas) animate at the
    // configuration's frame rate, each particle starting on a random frame when the configuration says so.
    void setTexture(TexturePtr texture);
    void setFrames(std::vector<TexturePtr> frames);
    const TexturePtr& texture() const { return frames_.empty() ? defaultTexture() : frames_.front(); }

    void emitQuads(BatchBuilder& b, const Matrix& world, float alpha, BlendMode blend) const override;
    Rect boundsIn(const Matrix& m) const override;

    // Stops for good: no more emission or advancing; also disposes the display.
    void dispose() override;
    bool disposed() const { return disposed_; }

    void setSeed(uint64_t seed) { rng_ = seed ? seed : 1; }

protected:
    virtual void particlesChanged() {}

private:
    struct Listener;
    float random(); // uniform in [-1, 1)
    float random01();
    void spawn(Particle& p);
    void advanceParticle(Particle& p, float dt);
    static const TexturePtr& defaultTexture();

    ParticleConfig config_;
    std::vector<TexturePtr> frames_;
    std::vector<Particle> particles_;
    int capacity_ = 0;
    int count_ = 0;
    double emissionTime_ = 0;
    double frameTime_ = 0;
    float emitterX_ = 0, emitterY_ = 0;
    bool disposed_ = false;
    bool completeDue_ = false;
    uint64_t rng_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::shared_ptr<bool> alive_;
};

} // namespace pf
