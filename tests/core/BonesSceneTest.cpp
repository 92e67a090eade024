/*
 * Puts armatures from several factories and a particle burst into one scene, then counts pixels to
 * check that they draw and move. Everything hangs under one field sprite and runs on one
 * AnimationClock, which the test advances in fixed steps of 1/60 s. One picture is taken after 12
 * steps and another after 24, and the two are compared. Bones::init() has to come first, since the
 * static factories get their data there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/Bones.h"
#include "platform/armature/AnimationClock.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace {

// Counts within a rectangle whose right and lower edges are excluded. The mask drops the alpha
// byte, so opaque black counts as unlit. The caller must keep the rectangle inside the bitmap.
int litPixels(const pf::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += (b.at(x, y) & 0xffffff) != 0;
    return n;
}

// Both bitmaps must have the same size, because the length of the first one bounds the index into
// both. Here they are two renders of one stage.
int differingPixels(const pf::Bitmap& a, const pf::Bitmap& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

// A field with a caption, a boss, foes, a player in a costume and a death burst, drawn through the
// renderer into a picture (also written to the temporary folder to look at).
TEST(BonesScene, ArmaturesAndABurstDrawAndMove) {
    Bones::init();
    ASSERT_TRUE(Bones::errors.empty());
    pf::Stage stage(1080, 600);
    pf::Sprite& field = stage.root().addChild(std::make_unique<pf::Sprite>());
    // Field coordinates are 140 px left of picture coordinates, which is why the pixel checks
    // below add 140 to x.
    field.setX(140);
    pf::AnimationClock clock;

    // Builds an armature, starts its animation and puts it on the clock. The field owns it, so the
    // returned pointer is good only while the stage lives. A failed check is recorded with the
    // armature's name and the scene goes on being built.
    auto place = [&](pf::ArmatureFactory& f, const char* name, const char* anim, float x, float y, float scale) {
        pf::Armature& a = field.addChild(f.buildArmature(name));
        EXPECT_FALSE(a.isPlaceholder()) << name;
        a.setPosition(x, y);
        a.setScale(scale);
        EXPECT_TRUE(a.play(anim)) << name << " " << anim;
        clock.add(a);
        return &a;
    };
    place(Bones::bosses1, "!Armatures/!Bosses/Protector", "walk", 400, 150, 0.75f);
    const char* foes[] = {"!Armatures/GreenBush", "!Armatures/WraithDark", "!Armatures/IdolBlue",
                          "!Armatures/MeteorHuge", "!Armatures/BombO"};
    for (int i = 0; i < 5; ++i) place(Bones::foes, foes[i], "idle", 120.0f + 140.0f * float(i), 400, 0.75f);
    pf::Armature* player = place(Bones::players, "!Players/PlayerZelv", "idle", 620, 530, 0.675f);
    for (const std::string& part : player->data().skinParts) {
        // Left and right wings share one picture, as do the feathers: a part ending in "Wing"
        // looks up "Wing2", while other parts look up their own name followed by 2.
        std::string tex = part.ends_with("Wing") ? "Wing" : part.ends_with("Feather") ? "Feather" : part;
        EXPECT_TRUE(player->setBonePicture(part, Bones::players.getPartPicture(player->data().skinPath + tex + "2")))
            << part;
    }
    pf::Armature* caption = place(Bones::text, "!Text/Perfect", "start", 400, 364, 0.9f);

    // A death burst as the effects set one up: origin, lifespan, colour, sizes, speed, count.
    pf::ParticleSystem& burst = field.addChild(std::make_unique<pf::ParticleSystem>(
        pf::ParticleConfig::load(std::string(TORVASSE2_DATA_DIR) + "/particles/FireConfig.pex")));
    const float size = 0.7f * 1.5f;
    pf::ParticleConfig& c = burst.config();
    c.startRotationVariance = c.endRotationVariance = std::numbers::pi_v<float>;
    // The size factor is 0.7 * 1.5 = 1.05, so a particle's base lifespan is 0.525 s.
    c.lifespan = 0.5f * size;
    c.startColor = c.endColor = pf::ParticleColor{1, 0.3f, 0.1f, 0};
    c.endSize = 1;
    c.startSize = size * c.startSize;
    c.speed = size * c.speed;
    burst.setCapacity(int(60 * 1.5));
    burst.setEmitterPosition(250, 250);
    burst.start(0.3);
    clock.add(burst);

    // The pictures fall at 0.2 s and 0.4 s, both within the burst's 0.525 s lifespan, so it should
    // still be visible in the second one.
    for (int i = 0; i < 12; ++i) clock.advanceTime(1.0 / 60);
    pf::Bitmap first = pf::Renderer::renderToBitmap(stage);
    const std::string png = (std::filesystem::temp_directory_path() / "torvasse2-bones-scene.png").string();
    EXPECT_TRUE(first.savePng(png));
    std::printf("scene written to %s\n", png.c_str());

    // The window reaches 50 px to each side of the emitter at (250, 250).
    EXPECT_GT(litPixels(first, 140 + 200, 200, 140 + 300, 300), 500); // the burst
    EXPECT_GT(litPixels(first, 140 + 200, 330, 140 + 600, 400), 2000); // the caption's banner
    EXPECT_GT(litPixels(first, 140 + 590, 500, 140 + 650, 560), 300);  // the player
    // Shows that the field's offset is applied and that nothing spills into the left margin.
    EXPECT_EQ(litPixels(first, 0, 0, 140, 600), 0);                    // nothing left of the field

    for (int i = 0; i < 12; ++i) clock.advanceTime(1.0 / 60);
    pf::Bitmap second = pf::Renderer::renderToBitmap(stage);
    EXPECT_GT(differingPixels(first, second), 2000); // bodies moved, the burst spread
    EXPECT_EQ(caption->currentAnimation(), "start");
}

} // namespace
