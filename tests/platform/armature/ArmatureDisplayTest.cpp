/*
 * Renders small stages to bitmaps and probes single pixels to prove that armatures, swapped
 * pictures and particles really reach the screen. Skeleton text is parsed into a factory, the
 * factory builds an armature, the stage takes it over as a child, and the renderer draws the stage
 * after each change. The particle test also feeds the stage to a batch builder, to count batches
 * and vertices before looking at pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/armature/ArmatureFactory.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BatchBuilder.h"
#include "platform/render/Renderer.h"

namespace {

// The "drop" track lowers the body from y 0 to y 50 at half time and back again. "blue" is a loose
// texture that no bone uses, so it can appear only after a picture swap.
const char* kData = R"({ "format": 1, "factory": "test",
  "armatures": [ { "name": "block",
    "bones": [ { "name": "body", "display": { "shape": "rect", "width": 40, "height": 40, "color": "#ff0000" } } ],
    "animations": [ { "name": "drop", "duration": 1, "loop": true,
      "tracks": [ { "bone": "body", "keys": [ { "time": 0 }, { "time": 0.5, "y": 50 }, { "time": 1 } ] } ] } ] } ],
  "textures": [ { "name": "blue", "display": { "shape": "rect", "width": 40, "height": 40, "color": "#0000ff" } } ] })";

// Alpha is masked off, so an empty pixel compares equal to 0 whatever its alpha is.
uint32_t rgb(const pf::Bitmap& b, int x, int y) { return b.at(x, y) & 0xffffff; }
bool reddish(uint32_t c) { return ((c >> 16) & 0xff) > 180 && (c & 0xff) < 80; }

TEST(ArmatureDisplay, MovesVisiblyWithItsAnimation) {
    pf::ArmatureFactory factory;
    // The scale changes the resolution the parts are drawn at, not their size on stage, so the
    // probes below keep plain stage coordinates.
    factory.setTextureScale(1.5f);
    factory.parseData(pf::SkeletonData::parse(kData, "test"));
    pf::Stage stage(200, 200);
    pf::Armature& arm = stage.root().addChild(factory.buildArmature("block"));
    arm.setPosition(100, 60);
    arm.play("drop");
    pf::Bitmap before = pf::Renderer::renderToBitmap(stage);
    EXPECT_TRUE(reddish(rgb(before, 100, 60)));
    EXPECT_EQ(rgb(before, 100, 110), 0u);

    // Half a second puts the body at its 50 key, on stage from y 60 to y 110. The move is longer
    // than the 40 pixel square, so the square cannot cover both probes at once.
    arm.advanceTime(0.5);
    pf::Bitmap after = pf::Renderer::renderToBitmap(stage);
    EXPECT_TRUE(reddish(rgb(after, 100, 110)));
    EXPECT_EQ(rgb(after, 100, 60), 0u);

    // A costume part from the factory replaces the bone's picture.
    ASSERT_TRUE(arm.setBonePicture("body", factory.getPartPicture("blue")));
    pf::Bitmap blue = pf::Renderer::renderToBitmap(stage);
    EXPECT_GT(rgb(blue, 100, 110) & 0xff, 180u);
    EXPECT_EQ(factory.getPartPicture("green").texture, nullptr);

    // Hidden and disposed armatures draw nothing.
    arm.setVisible(false);
    EXPECT_EQ(rgb(pf::Renderer::renderToBitmap(stage), 100, 110), 0u);
    // Made visible again first, so that the empty pixel below is owed to dispose() and not to the
    // flag.
    arm.setVisible(true);
    arm.dispose();
    EXPECT_EQ(rgb(pf::Renderer::renderToBitmap(stage), 100, 110), 0u);
}

TEST(ArmatureDisplay, UnknownArmatureShowsAStandIn) {
    pf::ArmatureFactory factory;
    factory.parseData(pf::SkeletonData::parse(kData, "test"));
    pf::Stage stage(100, 100);
    std::string error;
    pf::Armature& arm = stage.root().addChild(factory.buildArmature("nothing", &error));
    arm.setPosition(50, 50);
    arm.play("idle");
    EXPECT_FALSE(error.empty());
    uint32_t c = rgb(pf::Renderer::renderToBitmap(stage), 40, 40);
    EXPECT_GT((c >> 16) & 0xff, 180u); // magenta
    EXPECT_GT(c & 0xff, 180u);
}

TEST(ParticleDisplay, ParticlesDrawInOneBatchAroundTheEmitter) {
    pf::ParticleConfig config;
    config.maxParticles = 200;
    config.lifespan = 1;
    config.speed = 0;
    config.sourceVarianceX = config.sourceVarianceY = 10;
    // Equal start and end values keep size and colour constant, so the checks do not depend on how
    // old each particle is.
    config.startSize = config.endSize = 12;
    config.startColor = config.endColor = pf::ParticleColor{1, 1, 0, 1};
    pf::Stage stage(200, 200);
    pf::ParticleSystem& s = stage.root().addChild(std::make_unique<pf::ParticleSystem>(config));
    s.setEmitterPosition(60, 140);
    s.start();
    s.advanceTime(0.5);
    ASSERT_GT(s.numParticles(), 50);

    pf::BatchBuilder builder;
    builder.begin(pf::Rect{0, 0, 200, 200}, 1);
    builder.add(stage.root(), pf::Matrix{});
    EXPECT_EQ(builder.batchCount(), 1u);
    // Each particle is one quad of four vertices, so 100 live particles would give 400.
    EXPECT_EQ(builder.vertexCount(), uint32_t(4 * s.numParticles()));

    pf::Bitmap shot = pf::Renderer::renderToBitmap(stage);
    uint32_t c = rgb(shot, 60, 140);
    EXPECT_GT((c >> 16) & 0xff, 150u); // yellow
    EXPECT_GT((c >> 8) & 0xff, 150u);
    // Particles start within about 10 of the emitter at (60, 140) and have no speed, so this far
    // corner must stay empty.
    EXPECT_EQ(rgb(shot, 150, 40), 0u);
}

} // namespace
