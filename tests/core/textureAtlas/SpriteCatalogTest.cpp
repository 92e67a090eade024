#include <gtest/gtest.h>

#include <string>

#include "core/textureAtlas/SpriteCatalog.h"

namespace {

struct Picture {
    int dark = 0;   // opaque, nearly black pixels: the foe bullets' ring
    int opaque = 0;
};

Picture draw(const std::string& name) {
    SpriteSpec s = SpriteCatalog::describe(name, 4);
    const int w = int(s.width) + 2, h = int(s.height) + 2;
    pf::CairoCanvas canvas(w, h);
    cairo_translate(canvas.cr(), w / 2.0, h / 2.0);
    pf::art::shapeFrame(s.shape, s.colour, s.width, s.height, pf::art::nameSeed(name), s.finish).draw(canvas.cr());
    cairo_surface_flush(canvas.surface());
    pf::Bitmap b = canvas.toBitmap();
    Picture p;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            uint32_t c = b.at(x, y);
            if ((c >> 24) < 200) continue;
            ++p.opaque;
            p.dark += ((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff) < 3 * 45;
        }
    return p;
}

// A glance must tell what may hurt: every foe bullet has a dark ring that reads on pale grounds, no
// player's shot has one, whatever its colour or shape.
TEST(SpriteCatalog, FoeBulletsCarryADarkRingAndPlayersShotsNever) {
    for (const char* name : {"WhiteDot", "PaleBall", "SnowflakeWhite", "Snowflake", "CrystalSmall", "GreenDot",
                             "Leaf", "RubySmall", "Fireball", "OrangeBall", "BlueSword", "RainbowBall", "RedOrbit"}) {
        EXPECT_EQ(SpriteCatalog::describe(name, 4).finish, pf::art::Finish::FoeBullet) << name;
        Picture p = draw(name);
        EXPECT_GT(p.dark, p.opaque / 16) << name; // thin blades and gems have a thin ring
    }
    for (const char* name : {"Flame1", "Flame2", "BlueFire", "TumbFlame", "Sword", "ZelvBall", "Bullet", "Lazor",
                             "Arrow", "Leaf2", "Knife", "Carrot2", "Note1", "TumbStar"}) {
        EXPECT_EQ(SpriteCatalog::describe(name, 4).finish, pf::art::Finish::PlayerShot) << name;
        EXPECT_EQ(draw(name).dark, 0) << name;
    }
    // Items, sparks and the hit markers of the platform atlas keep their plain look.
    EXPECT_EQ(SpriteCatalog::describe("GoldCoin", 4).finish, pf::art::Finish::Plain);
    EXPECT_EQ(SpriteCatalog::describe("WhiteDot", 3).finish, pf::art::Finish::Plain);
}

// Colour words win over "Fire" and "Flame": the blue flame is blue, the white flame white, and both
// differ from the orange one and from foe fire.
TEST(SpriteCatalog, ColourWordsComeBeforeFireAndFlame) {
    auto c = [](const char* n) { return SpriteCatalog::describe(n, 4).colour; };
    pf::art::Rgb blue = c("BlueFire"), white = c("Flame2"), orange = c("Flame1"), fire = c("Fireball");
    EXPECT_GT(blue.b, blue.r + 0.4);
    EXPECT_GT(white.r + white.g + white.b, 2.7);
    EXPECT_GT(orange.r, orange.b + 0.5);
    EXPECT_GT(fire.r, fire.b + 0.5);
    pf::art::Rgb pink = c("PinkBall");
    EXPECT_GT(pink.r, pink.g + 0.3);
}

} // namespace
