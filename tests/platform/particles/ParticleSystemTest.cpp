/*
 * Parses particle configurations and steps particle systems by hand, without a display or a real
 * clock. ParticleConfig turns XML into numbers or throws an error that names the file and the
 * fault. A ParticleSystem is built from such a configuration, started, and then moves on only
 * through advanceTime, which run calls in sixtieths of a second. Where a variance makes particles
 * random, the tests check bounds instead of exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/particles/ParticleSystem.h"

namespace {

std::string pex(const std::string& body) { return "<particleEmitterConfig>" + body + "</particleEmitterConfig>"; }

// Lives range from 0.4 to 0.6 s, while the angle does not vary, so the particles fly along one
// line. The blend numbers are OpenGL's: 770 is source alpha and 1 is one, which together add
// light.
const std::string kBasic = pex(R"(<maxParticles value="40"/><particleLifeSpan value="0.5"/>
    <particleLifespanVariance value="0.1"/><speed value="100"/><angle value="90"/><angleVariance value="0"/>
    <startParticleSize value="20"/><finishParticleSize value="2"/>
    <startColor red="1" green="0.5" blue="0" alpha="1"/><finishColor red="1" green="0" blue="0" alpha="0"/>
    <blendFuncSource value="770"/><blendFuncDestination value="1"/>)");

TEST(ParticleConfig, ShippedConfigurationsParse) {
    auto fire = pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/FireConfig.pex");
    EXPECT_EQ(fire.maxParticles, 500);
    // Angles are kept in radians after loading; a variance of pi to either side covers the full
    // circle.
    EXPECT_FLOAT_EQ(fire.angleVariance, std::numbers::pi_v<float>);
    EXPECT_FLOAT_EQ(fire.endSizeVariance, 2); // read despite the exporter's capital F
    EXPECT_TRUE(fire.additive());
    auto charge = pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/ChargeConfig.pex");
    EXPECT_EQ(charge.emitterType, pf::ParticleConfig::EmitterType::Radial);
    auto scenery = pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/PConfig.pex");
    EXPECT_FALSE(scenery.additive());
    EXPECT_FLOAT_EQ(scenery.animation.frameRate, 12);
}

TEST(ParticleConfig, BrokenConfigurationsNameTheFault) {
    // reason is a piece that the message must contain, an element's name or the offending text, so
    // the wording around it is free to change.
    struct Case { std::string xml; const char* reason; };
    const Case cases[] = {
        {"<particleEmitterConfig>", "not valid XML"},
        {"<emitter/>", "particleEmitterConfig"},
        {pex(R"(<particleLifeSpan value="1"/>)"), "maxParticles"},
        {pex(R"(<maxParticles value="10"/>)"), "particleLifeSpan"},
        {pex(R"(<maxParticles value="ten"/><particleLifeSpan value="1"/>)"), "ten"},
        {pex(R"(<maxParticles value="-3"/><particleLifeSpan value="1"/>)"), "maxParticles"},
        {pex(R"(<maxParticles value="3"/><particleLifeSpan value="1"/><emitterType value="4"/>)"), "emitterType"},
        {pex(R"(<maxParticles value="3"/><particleLifeSpan value="1"/><gravity x="0" y="down"/>)"), "down"},
        {pex(R"(<maxParticles value="3"/><particleLifeSpan value="1"/><speed value="1e300"/>)"), "within range"},
        {pex(R"(<maxParticles value="3"/><particleLifeSpan value="1"/><blendFuncSource value="1e20"/>)"),
         "<blendFuncSource> is out of range"},
        {pex(R"(<maxParticles value="3"/><particleLifeSpan value="1"/><animation><randomStartFrames value="-3e9"/>)"
             "</animation>"),
         "<randomStartFrames> is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            pf::ParticleConfig::parse(c.xml, "burst.pex");
            // Reached only if parse did not throw. ADD_FAILURE records the failure and goes on, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const pf::ParticleConfigError& e) {
            std::string what = e.what();
            // With position 0, rfind can match only at the very start, so the message has to begin
            // with the name given to parse.
            EXPECT_EQ(what.rfind("burst.pex", 0), 0u) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

// Steps a system at 60 frames per second, returning the most particles seen alive at once.
int run(pf::ParticleSystem& s, double seconds) {
    int most = 0;
    // The sum of the steps is not exact in floating point; the 1e-9 keeps it from causing one step
    // too many, so that 0.1 s is 6 steps and not 7.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
        s.advanceTime(1.0 / 60);
        most = std::max(most, s.numParticles());
    }
    return most;
}

TEST(ParticleSystem, CountsAndLifespansFollowTheConfiguration) {
    auto config = pf::ParticleConfig::parse(kBasic, "basic");
    EXPECT_FLOAT_EQ(config.effectiveEmissionRate(), 80); // 40 particles over a 0.5 s life
    pf::ParticleSystem s(config);
    s.setEmitterPosition(100, 100);
    s.start();
    int most = run(s, 2);
    // maxParticles is a hard cap: at 80 per second and lives of up to 0.6 s there could be 48
    // particles, yet no step may show more than 40.
    EXPECT_EQ(most, 40);
    for (int i = 0; i < s.numParticles(); ++i) {
        const pf::Particle& p = s.particle(i);
        // The lifespan of 0.5 s less its variance of 0.1, with a little room for float rounding.
        EXPECT_GE(p.totalTime, 0.4f - 1e-5f);
        EXPECT_LE(p.totalTime, 0.6f + 1e-5f);
        EXPECT_LE(p.currentTime, p.totalTime);
        EXPECT_GT(p.y, 100); // angle 90 points down
        EXPECT_NEAR(p.x, 100, 1e-3);
    }
    // Stopping without clearing lets the living finish within their longest lifespan.
    s.stop();
    EXPECT_GT(s.numParticles(), 0);
    run(s, 0.6);
    EXPECT_EQ(s.numParticles(), 0);
}

TEST(ParticleSystem, TimedEmissionStopsByItselfAndCompletesOnce) {
    pf::ParticleSystem s(pf::ParticleConfig::parse(kBasic, "basic"));
    // The listener is tied to this object, which therefore has to outlive the runs in which the
    // call is expected.
    pf::Tweenable owner;
    int completions = 0;
    s.addCompleteListener(owner, [&] { ++completions; });
    s.start(0.1);
    run(s, 0.1);
    int emitted = s.numParticles();
    EXPECT_GE(emitted, 7);
    EXPECT_LE(emitted, 9); // 80 per second for 0.1 s
    run(s, 0.3);
    EXPECT_LE(s.numParticles(), emitted); // nothing new after the emission time
    run(s, 0.5);
    EXPECT_EQ(s.numParticles(), 0);
    EXPECT_EQ(completions, 1);
    // Stepping the idle system further must not report the same end again.
    run(s, 1);
    EXPECT_EQ(completions, 1);
}

TEST(ParticleSystem, BurstSettingsOfAnEntityDeath) {
    // What a death burst sets on the fire system: count cap, lifespan, colour, sizes, speed, emitter.
    pf::ParticleSystem s(pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/FireConfig.pex"));
    // Comes to 1.05, which gives a lifespan of 0.525 s, a start size of 42 and a speed of 231
    // below.
    const float size = 0.7f * 1.5f;
    // A reference to the system's own configuration, so the changes made through c apply to s
    // without building it anew.
    pf::ParticleConfig& c = s.config();
    c.startRotationVariance = c.endRotationVariance = std::numbers::pi_v<float>;
    c.lifespan = 0.5f * size;
    c.startColor = c.endColor = pf::ParticleColor{1, 0.3f, 0.1f, 0};
    c.endSize = 1;
    c.startSize = size * 40;
    c.speed = size * 220;
    // Takes the place of the 500 particles that the file allows.
    s.setCapacity(90);
    s.setEmitterPosition(250, 320);
    s.start(0.3);
    int most = run(s, 0.3);
    EXPECT_EQ(most, 90); // the configured rate fills the cap within the burst
    for (int i = 0; i < s.numParticles(); ++i) {
        EXPECT_FLOAT_EQ(s.particle(i).startX, 250);
        EXPECT_LE(s.particle(i).totalTime, c.lifespan + c.lifespanVariance + 1e-5f);
    }
    // The longest life a particle can have, counted from the end of the emission, and a little
    // more than one step of 1/60 s on top, so the last one is surely past its end.
    run(s, c.lifespan + c.lifespanVariance + 0.02f);
    EXPECT_EQ(s.numParticles(), 0);

    // A zero multiplier means a zero cap: nothing at all is emitted.
    s.setCapacity(0);
    s.start(0.3);
    EXPECT_EQ(run(s, 0.3), 0);
}

TEST(ParticleSystem, StopClearMoveAndDispose) {
    pf::ParticleSystem s(pf::ParticleConfig::parse(kBasic, "basic"));
    // Particle storage exists from construction on, so its address can be taken while no particle
    // is alive yet.
    const pf::Particle* storage = &s.particle(0);
    s.start();
    run(s, 0.3);
    // Moving the emitter does not move particles in flight; each keeps the startX it was born
    // with. The next 0.6 s are the longest life, so those from the old place are gone by then.
    s.setEmitterPosition(500, 50);
    run(s, 0.6); // every particle now is from the new place
    for (int i = 0; i < s.numParticles(); ++i) EXPECT_FLOAT_EQ(s.particle(i).startX, 500);
    EXPECT_EQ(&s.particle(0), storage); // no reallocation while running
    s.stop(true);
    EXPECT_EQ(s.numParticles(), 0);
    EXPECT_FALSE(s.isEmitting());
    s.start();
    s.dispose();
    // After dispose, start has no effect: no step of the following run shows a living particle.
    s.start();
    EXPECT_EQ(run(s, 0.5), 0);
}

TEST(ParticleSystem, CompleteListenerOfAGoneOwnerNeverRuns) {
    pf::ParticleSystem s(pf::ParticleConfig::parse(kBasic, "basic"));
    int calls = 0;
    {
        // Ends with this block, before the system starts, so its listener must be skipped when the
        // emission has run out.
        pf::Tweenable owner;
        s.addCompleteListener(owner, [&] { ++calls; });
    }
    s.start(0.05);
    run(s, 1.5);
    EXPECT_EQ(calls, 0);
}

TEST(ParticleSystem, RadialEmitterDrawsParticlesInward) {
    auto config = pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/ChargeConfig.pex");
    // Without these two variances the particles start at one radius and live equally long, so the
    // distance from the centre can be held to narrow bounds.
    config.maxRadiusVariance = 0;
    config.lifespanVariance = 0;
    pf::ParticleSystem s(config);
    s.setEmitterPosition(300, 300);
    s.start(0.02);
    s.advanceTime(0.02);
    ASSERT_GT(s.numParticles(), 0);
    auto radius = [&](int i) { return std::hypot(s.particle(i).x - 300, s.particle(i).y - 300); };
    float before = radius(0);
    // The particle may already have moved inward during the first step, which the tolerance of 3
    // allows for.
    EXPECT_NEAR(before, 70, 3);
    s.advanceTime(0.3);
    // radius(0) means something only while a particle is alive, so the test stops here if none is
    // left.
    ASSERT_GT(s.numParticles(), 0);
    EXPECT_LT(radius(0), before * 0.6f);
}

} // namespace
