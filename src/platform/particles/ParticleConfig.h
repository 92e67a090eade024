#pragma once
// Particle-designer emitter configurations (the common <particleEmitterConfig> XML): gravity and
// radial emitters, lifespan, speed, angle, sizes, rotation and colours with their variances, maximum
// particles, emission rate, blend function, and an optional <animation> section for particles that
// run through texture frames. Angles are degrees in the file and radians here; 90 degrees points
// down (screen coordinates).
#include <stdexcept>
#include <string>
#include <string_view>

namespace pf {

class ParticleConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleConfig {
    enum class EmitterType { Gravity = 0, Radial = 1 };

    std::string texture; // texture name given by the file (callers usually supply their own)
    EmitterType emitterType = EmitterType::Gravity;
    float sourceX = 0, sourceY = 0;                 // emitter position in the file
    float sourceVarianceX = 0, sourceVarianceY = 0; // spawn spread around the emitter
    float lifespan = 1, lifespanVariance = 0;       // seconds
    float speed = 0, speedVariance = 0;             // pixels per second
    float angle = 0, angleVariance = 0;             // radians
    float gravityX = 0, gravityY = 0;               // pixels per second squared
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0; // radial emitter
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;                           // radians per second
    float startSize = 10, startSizeVariance = 0, endSize = 10, endSizeVariance = 0;   // pixels
    float startRotation = 0, startRotationVariance = 0, endRotation = 0, endRotationVariance = 0; // radians
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    int maxParticles = 100;
    float emissionRate = 0; // particles per second; 0 in the file means maxParticles / lifespan
    float duration = -1;    // emission time of the file, -1 for endless
    int blendSource = 770, blendDestination = 771; // GL blend factors (source alpha, one minus source alpha)

    struct Animation {
        std::string firstFrame, lastFrame; // texture frame names
        int randomStartFrames = 0;         // non-zero: each particle starts on a random frame
        float frameRate = 30;
        bool loop = true;
    } animation;

    // Particles per second the system emits at.
    float effectiveEmissionRate() const;
    // True when the blend function adds light (destination factor one). With a source factor of one
    // as well, the particles' colour alpha does not dim them.
    bool additive() const { return blendDestination == 1; }

    // Throws ParticleConfigError naming `source` and the element at fault.
    static ParticleConfig parse(std::string_view xml, const std::string& source);
    static ParticleConfig load(const std::string& path);
};

} // namespace pf
