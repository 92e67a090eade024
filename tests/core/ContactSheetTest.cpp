#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Bones.h"
#include "core/Caption.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace {

struct Sheet {
    pf::ArmatureFactory* factory;
    std::vector<std::string> names;
    int costume = 0; // characters: the costume (1-4) they wear
};

// Puts costume k's parts on a character, as a player slot does (the winged characters share one
// picture for both wings and both feathers).
void wearCostume(const pf::ArmatureFactory& f, pf::Armature& a, int k) {
    const std::string& path = a.data().skinPath;
    for (const std::string& b : a.data().skinParts) {
        std::string part = b;
        if (b == "RightWing" || b == "LeftWing") part = "Wing";
        if (b == "RightFeather" || b == "LeftFeather") part = "Feather";
        pf::BonePicture pic = f.getPartPicture(path + part + std::to_string(k));
        if (!pic.texture) pic = f.getPartPicture(path + b + std::to_string(k));
        EXPECT_TRUE(pic.texture) << a.data().name << " costume " << k << " part " << b;
        if (pic.texture) a.setBonePicture(b, std::move(pic));
    }
}

// Lays the armatures out in a grid, each fitted to its cell, and writes the picture to the build
// folder for a look.
pf::Bitmap contactSheet(const std::vector<Sheet>& sheets, int cell, int columns, const std::string& file) {
    size_t count = 0;
    for (const Sheet& s : sheets) count += s.names.size();
    const int rows = int((count + size_t(columns) - 1) / size_t(columns));
    pf::Stage stage(float(cell * columns), float(cell * rows));
    size_t k = 0;
    for (const Sheet& s : sheets)
        for (const std::string& name : s.names) {
            pf::Armature& a = stage.root().addChild(s.factory->buildArmature(name));
            EXPECT_FALSE(a.isPlaceholder()) << name;
            if (s.costume > 0) wearCostume(*s.factory, a, s.costume);
            a.play(a.hasAnimation("idle") ? "idle" : a.data().animations.front().name);
            a.advanceTime(a.currentAnimation() == "start" ? 1.0 : 0.05); // captions: past their fade-in
            pf::Rect b = a.boundsIn(pf::Matrix{});
            float fit = 0.86f * float(cell) / std::max({b.width, b.height, 1.0f});
            a.setScale(fit);
            a.setPosition(float(cell) * (float(k % size_t(columns)) + 0.5f) - (b.x + b.width / 2) * fit,
                          float(cell) * (float(k / size_t(columns)) + 0.5f) - (b.y + b.height / 2) * fit);
            ++k;
        }
    pf::Bitmap shot = pf::Renderer::renderToBitmap(stage);
    const std::string png = std::string(TORVASSE2_BUILD_DIR) + "/" + file;
    EXPECT_TRUE(shot.savePng(png));
    std::printf("contact sheet written to %s\n", png.c_str());
    return shot;
}

std::vector<std::string> namesOf(const pf::ArmatureFactory& f) { return f.armatureNames(); }

uint32_t bodyColour(const pf::ArmatureFactory& f, const std::string& name) {
    std::unique_ptr<pf::Armature> a = f.buildArmature(name);
    return a->boneDisplay(a->data().findBone("body")).color;
}

double hueOf(uint32_t argb) {
    double r = ((argb >> 16) & 0xff) / 255.0, g = ((argb >> 8) & 0xff) / 255.0, b = (argb & 0xff) / 255.0;
    return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / 3.14159265358979;
}

TEST(ContactSheet, FoesBossesAndCaptions) {
    Bones::init();
    ASSERT_TRUE(Bones::errors.empty());
    contactSheet({{&Bones::foes, namesOf(Bones::foes)}}, 96, 16, "contact-foes.png");
    std::vector<Sheet> bosses;
    for (pf::ArmatureFactory* f : {&Bones::bosses1, &Bones::bosses2, &Bones::bosses3, &Bones::bosses4})
        bosses.push_back({f, namesOf(*f)});
    contactSheet(bosses, 180, 8, "contact-bosses.png");
    contactSheet({{&Bones::text, namesOf(Bones::text)}}, 480, 3, "contact-captions.png");
}

// The eight characters in their four costumes, one costume a row.
TEST(ContactSheet, CharactersInTheirCostumes) {
    Bones::init();
    const std::vector<std::string> characters = {
        "!Players/PlayerBrodin", "!Players/PlayerZelv",    "!Players/PlayerKestor",      "!Players/PlayerImri",
        "!Players/PlayerTumbix", "!Players/PlayerDryTumbix", "!Players/PlayerZerivEraza", "!Players/PlayerSelvine"};
    std::vector<Sheet> rows;
    for (int k = 1; k <= 4; ++k) rows.push_back({&Bones::players, characters, k});
    contactSheet(rows, 120, 8, "contact-characters.png");
}

// A figure's colour follows the colour words of its name, whatever the family.
TEST(ContactSheet, ColourWordsOfTheNameColourTheFigure) {
    Bones::init();
    struct Case {
        const char* name;
        double hueFrom, hueTo; // degrees, -180 .. 180
    };
    const Case cases[] = {
        {"!Armatures/AlienPink", -60, -5},   {"!Armatures/AlienRed", -20, 15},
        {"!Armatures/JellyBlue", -160, -100}, {"!Armatures/JellyGreen", 90, 150},
        {"!Armatures/BushRed", -20, 15},      {"!Armatures/SlimeSnow", -170, -100},
        {"!Armatures/PurpleButterfly", -120, -70}, {"!Armatures/BeeYellow", 40, 70},
    };
    for (const Case& c : cases) {
        double hue = hueOf(bodyColour(Bones::foes, c.name));
        EXPECT_TRUE(hue >= c.hueFrom && hue <= c.hueTo) << c.name << " hue " << hue;
    }
    // No colour word: dark figures stay dark, a black bat is not pink.
    uint32_t bat = bodyColour(Bones::foes, "!Armatures/BatBlack");
    EXPECT_LT(((bat >> 16) & 0xff) + ((bat >> 8) & 0xff) + (bat & 0xff), 3 * 90);
}

// A boss and its bonus variant share the silhouette: the same bones with the same shapes and sizes. The
// desert's sword boss keeps every bone of the sky's figure and adds its swords and crown. The yellow eye's
// halo is its own, not a variant of the haloed boss's.
TEST(ContactSheet, BonusVariantsShareTheirBossesFigure) {
    const std::set<std::string> addsBones = {"!Armatures/!Bosses/Godly"};
    const std::set<std::string> notVariants = {"!Armatures/!Bosses/Halo"};
    Bones::init();
    const std::pair<pf::ArmatureFactory*, pf::ArmatureFactory*> pairs[] = {
        {&Bones::bosses1, &Bones::bosses4}, {&Bones::bosses1, &Bones::bosses3}, {&Bones::bosses2, &Bones::bosses3},
        {&Bones::bosses2, &Bones::bosses4}};
    int compared = 0;
    for (auto [plain, bonus] : pairs)
        for (const std::string& name : plain->armatureNames()) {
            if (!bonus->hasArmature(name + "B") || notVariants.count(name)) continue;
            auto a = plain->buildArmature(name), b = bonus->buildArmature(name + "B");
            if (addsBones.count(name)) {
                EXPECT_GT(b->data().bones.size(), a->data().bones.size()) << name;
                for (size_t i = 0; i < a->data().bones.size(); ++i) {
                    const std::string& bone = a->data().bones[i].name;
                    const int j = b->data().findBone(bone);
                    ASSERT_GE(j, 0) << name << " bone " << bone;
                    const pf::PartDisplay &p = a->boneDisplay(int(i)), &q = b->boneDisplay(j);
                    EXPECT_EQ(p.shape, q.shape) << name << " bone " << bone;
                    EXPECT_FLOAT_EQ(p.width, q.width) << name << " bone " << bone;
                    EXPECT_FLOAT_EQ(p.height, q.height) << name << " bone " << bone;
                }
                ++compared;
                continue;
            }
            ASSERT_EQ(a->data().bones.size(), b->data().bones.size()) << name;
            for (size_t i = 0; i < a->data().bones.size(); ++i) {
                const pf::PartDisplay &p = a->boneDisplay(int(i)), &q = b->boneDisplay(int(i));
                EXPECT_EQ(p.shape, q.shape) << name << " bone " << i;
                EXPECT_FLOAT_EQ(p.width, q.width) << name << " bone " << i;
                EXPECT_FLOAT_EQ(p.height, q.height) << name << " bone " << i;
            }
            ++compared;
        }
    EXPECT_GE(compared, 9); // every boss that returns as a bonus variant
}

// Captions of one frame (a level's end and its wave's praise) sit 64 px apart at 0.9 scale, as the
// level places them: their banners must not cover each other's words.
TEST(ContactSheet, TwoCaptionsOfOneFrameStayApart) {
    Bones::init();
    for (const char* second : {"Perfect", "Good", "TimeOut", "BonusFailed"}) {
        pf::Stage stage(800, 600);
        Caption& upper = stage.root().addChild(std::make_unique<Caption>("LevelComplete"));
        Caption& lower = stage.root().addChild(std::make_unique<Caption>(second));
        upper.setPosition(400, 300);
        lower.setPosition(400, 364);
        for (Caption* c : {&upper, &lower}) {
            c->setScale(0.9f);
            ASSERT_NE(c->armature(), nullptr);
            c->advanceTime(1.0);
        }
        pf::Rect a = upper.getBounds(&stage.root()), b = lower.getBounds(&stage.root());
        EXPECT_LE(a.y + a.height, b.y + 1) << second;
    }
}

} // namespace
