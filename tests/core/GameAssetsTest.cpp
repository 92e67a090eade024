/*
 * Tests the texture atlases that GameAssets builds, checking them against the names the game asks
 * for. One test builds the whole set into Main's shared atlas pointers and looks names up there.
 * The others build a single atlas by number and inspect the returned result, first for repeatable
 * pixels and then for image files placed in the data folder. Each build is given a folder from
 * scratch(), which starts with an empty "atlases" directory, so files on the machine cannot
 * replace the built art.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "core/GameAssets.h"
#include "core/Graphics.h"
#include "core/Main.h"
#include "core/textureAtlas/SpriteCatalog.h"

namespace fs = std::filesystem;

namespace {

// Drops empty lines. A file that cannot be opened gives an empty vector and no error, so callers
// have to check the size themselves.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// The process id keeps test processes running side by side out of each other's folders. An
// existing folder of that name is wiped first, so a second call with the same name in one process
// also starts empty.
fs::path scratch(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("torvasse2-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p / "atlases");
    return p;
}

} // namespace

TEST(GameAssets, EveryNameTheGameLooksUpIsInItsAtlas) {
    GameAssets::buildMainAtlases(scratch("empty").string());
    // The leading nullptr makes the index equal the atlas number, so atlases[4] is
    // Main::textures4.
    const std::shared_ptr<pf::TextureAtlas> atlases[] = {nullptr, Main::textures, Main::textures2, Main::textures3,
                                                         Main::textures4};
    // Atlas 2 is left out because it is expected to stay empty, as checked further down.
    for (int n : {1, 3, 4}) {
        // Without this an empty catalogue would skip the inner loop and the test would pass having
        // checked nothing.
        ASSERT_FALSE(SpriteCatalog::names(n).empty());
        for (const std::string& name : SpriteCatalog::names(n)) {
            auto t = atlases[n]->getTexture(name);
            // Must be fatal, since the next line dereferences the texture.
            ASSERT_TRUE(t) << name << " missing from atlas " << n;
            EXPECT_GE(t->width(), 4) << name;
        }
    }
    // Every graphic of the projectile table, read independently of the catalogue.
    auto graphics = readLines(std::string(TORVASSE2_TEST_DIR) + "/core/fixtures/projectile-graphics.txt");
    // Catches a fixture file that is missing or cut short, which readLines() reports only as too
    // few lines.
    ASSERT_GT(graphics.size(), 100u);
    for (const std::string& g : graphics) EXPECT_TRUE(Main::textures4->getTexture(g)) << g;
    // The names other parts of the game spell out.
    for (const char* name : {"PureDot", "WhiteDot", "Wave", "FireWave", "YellowWave", "GreenWave", "DamageGlow",
                             "Pointer", "CopperCoin", "SilverCoin", "GoldCoin", "Rupee1", "Rupee2", "Diamond",
                             "HeartItem", "BombItem", "SwordItem", "ShieldItem", "StarItem", "Rainbow", "HeartGlow",
                             "ItemGlow", "pow1", "sparks4", "ball3", "glow2"})
        EXPECT_TRUE(Main::textures4->getTexture(name)) << name;
    for (const char* name : {"lifeBar2", "BossBar1", "BossBar2", "bossBox1", "bossBox2", "BarGrey", "BarWhite",
                             "ChargeRing", "Shield", "SwordGlow", "Halo", "HitDot1", "HitDot4", "ShadowPlatform",
                             "LeafPlatform", "Metal2Platform", "RedDot", "GreenDot", "OrangeDot"})
        EXPECT_TRUE(Main::textures3->getTexture(name)) << name;
    for (const char* name : {"WhiteDot0000", "BigFireball0000", "Leaf0000", "Bark0000", "Maple1", "Gear6"})
        EXPECT_TRUE(Main::textures->getTexture(name)) << name;
    EXPECT_EQ(Main::textures2->size(), 0u); // only font pages, made elsewhere
    // The xml array is indexed by atlas number too. The closing quote in the search text keeps a
    // longer name that begins with RedBall from matching.
    EXPECT_NE(GameAssets::xml[4].find("<SubTexture name=\"RedBall\""), std::string::npos);
}

TEST(GameAssets, ArtIsTheSameEveryBuildAndBulletsAreBright) {
    auto a = GameAssets::buildAtlas(4, scratch("empty2").string());
    auto b = GameAssets::buildAtlas(4, scratch("empty2").string());
    EXPECT_EQ(a.xml, b.xml);
    EXPECT_EQ(a.atlas->texture()->bitmap().pixels, b.atlas->texture()->bitmap().pixels);
    // A ball's centre is a light core over its own colour; a red one reads red around it.
    auto red = a.atlas->getTexture("RedBall");
    const pf::Bitmap& pic = red->bitmap();
    // The bitmap is the whole atlas page, so the centre is the region's corner plus half its size:
    // a 20 wide region at x 100 gives 110.
    int cx = int(red->region().x + red->width() / 2), cy = int(red->region().y + red->height() / 2);
    // A quarter of the width to the right of the centre is halfway to the region's edge, outside
    // the core but still on the ball.
    uint32_t core = pic.at(cx, cy), body = pic.at(cx + int(red->width() * 0.25), cy);
    // Pixels hold alpha in the top byte, then red, green and blue. Green tells core from body
    // here: high in a whitish pixel, low in a red one.
    EXPECT_EQ(core >> 24, 255u);
    EXPECT_GT(((core >> 8) & 0xFF), 180u); // whitish core
    EXPECT_GT(((body >> 16) & 0xFF), 200u);
    EXPECT_LT(((body >> 8) & 0xFF), 120u);
}

TEST(GameAssets, DroppedInAtlasReplacesTheDrawnOneAndBrokenOnesNameTheFile) {
    fs::path data = scratch("dropin");
    pf::Bitmap pic(8, 8, 0xFF00FF00);
    ASSERT_TRUE(pic.savePng((data / "atlases" / "atlas3.png").string()));
    // The temporary stream closes at the end of the statement, so the file is complete before
    // buildAtlas() reads it. The imagePath inside names atlas.png, yet the picture saved as
    // atlas3.png is the one that gets used.
    std::ofstream(data / "atlases" / "atlas3.xml")
        << "<TextureAtlas imagePath=\"atlas.png\"><SubTexture name=\"lifeBar2\" x=\"0\" y=\"0\" width=\"8\" "
           "height=\"8\"/></TextureAtlas>";
    auto loaded = GameAssets::buildAtlas(3, data.string());
    // A size of one shows that the supplied atlas replaces the built one entirely and is not
    // merged with it.
    EXPECT_EQ(loaded.atlas->size(), 1u);
    EXPECT_NE(loaded.from.find("atlas3.png"), std::string::npos);

    // spoil damages one file of a good pair; named is the file name that the error text has to
    // contain.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"no description", [&] { fs::remove(data / "atlases" / "atlas3.xml"); }, "atlas3.xml"},
        {"broken description", [&] { std::ofstream(data / "atlases" / "atlas3.xml") << "<TextureAtlas><Sub"; },
         "atlas3.xml"},
        {"no image", [&] { fs::remove(data / "atlases" / "atlas3.png"); }, "atlas3.png"},
        {"broken image", [&] { std::ofstream(data / "atlases" / "atlas3.png") << "not a png"; }, "atlas3.png"},
    };
    for (const Case& c : cases) {
        // Both files are rewritten in every round because the previous case left one of them
        // deleted or damaged.
        ASSERT_TRUE(pic.savePng((data / "atlases" / "atlas3.png").string()));
        std::ofstream(data / "atlases" / "atlas3.xml") << "<TextureAtlas/>";
        c.spoil();
        try {
            GameAssets::buildAtlas(3, data.string());
            // Reached only when the build did not throw. It is non-fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
