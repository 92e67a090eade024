// Every name the foe kinds use exists: their armatures (with a looping "idle", a "dead" played once and
// the frame labels a kind fires on), particle and flash textures, and sound ids. One row per kind;
// new kinds add their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Bones.h"
#include "core/textureAtlas/SpriteCatalog.h"
#include "platform/audio/Audio.h"
#include "platform/armature/SkeletonData.h"

namespace {

// One row of expected names, filled by position, so the order of the fields is the format of the
// table below. The last three have defaults and a row may stop before them, but it cannot skip
// one: CrabRed, which only needs animations, still writes {}, {}, true for the two label lists and
// the loop flag first.
struct KindAssets {
    const char* armature;                 // without "!Armatures/"
    // Given without the "0000" that the test appends, so "Leaf" is looked up as "Leaf0000".
    const char* particle;                 // atlas-1 texture of the death burst (null: none)
    // Only checked to lie inside the bank's id range, so neither order nor repeats matter to the
    // test, and an id that the bank lacks on purpose has to stay out of the list.
    std::vector<int> sounds;              // die, die 2 (every pick), hit, and every volley sound
    // Looked up exactly as written, with nothing appended, in a different atlas from the particle.
    std::vector<const char*> flashes;     // muzzle flashes and death waves
    // Each one must occur at least once among the events of "idle"; extra events and their order
    // are not looked at.
    std::vector<const char*> idleLabels;  // frame labels the kind fires on in its "idle"
    // A non-empty list is also what makes the test demand a "shoot" animation. A label called
    // "shoot" in idleLabels, as IdolBlue has, is something else: an event inside "idle".
    std::vector<const char*> shootLabels = {}; // labels of a "shoot" animation the kind plays itself
    // Checked in both directions: a row that leaves this true fails if its "idle" does not loop.
    // Setting it false adds the demand that "idle" carries no events, so idleLabels must then be
    // empty, as in the SpikeFish row.
    bool idleLoops = true;                     // false: "idle" plays once and hands over to "shoot"
    // The table test checks only that they exist, not whether they loop.
    std::vector<const char*> animations = {};  // further animations the kind plays
};

// Hands out one shared table: the static is built on the first call and the reference stays valid
// while the tests run. The rows hold bare pointers, which works because string literals last as
// long as the program; a name built at run time would have to outlive the table. A single number
// in braces, as in {183} for the Shield, makes a list holding that id and not 183 zeros, because
// brace initialisation prefers the element list.
const std::vector<KindAssets>& kinds() {
    static const std::vector<KindAssets> rows = {
        // bushes, trees and mushroom
        {"GreenBushFlower", "Leaf", {7, 6, 250, 252}, {"PinkDot", "GreenWave"}, {}},
        {"MightyOak", "Bark", {10, 17, 18, 19, 26}, {"OrangeDot", "Wave"}, {"shoot1", "shoot2"}},
        {"GreenBush", "Leaf", {7, 185, 186, 187, 6, 252}, {"GreenDot", "GreenWave"}, {}},
        {"BushRed", "OrangeLeaf", {7, 185, 186, 187, 6, 252}, {"OrangeDot", "Wave"}, {}},
        {"Mushroom", "WhiteDot", {21, 20, 258}, {"Spore", "Wave"}, {}},
        {"BigGreenBush", "Leaf", {7, 191, 6, 252}, {"GreenDot", "GreenWave"}, {}},
        {"BushSnow", "Feather", {7, 185, 186, 187, 6, 250}, {"WhiteDot", "Wave"}, {}},
        {"BushRedBig", "OrangeLeaf", {7, 191, 6, 248}, {"OrangeDot", "Wave"}, {}},
        // slimes
        {"GreenSlime", "WhiteDot", {5, 4, 252}, {"GreenDot", "GreenWave"}, {}},
        {"BigGreenSlime", "GreenBall", {5, 4, 248}, {"GreenDot", "GreenWave"}, {}},
        {"CarrotSlime", "WhiteDot", {5, 4, 252}, {"OrangeDot", "GreenDot", "GreenWave"}, {}},
        {"SlimeSnow", "SnowflakeWhite", {159, 160, 249}, {"WhiteDot", "Wave"}, {}},
        {"SlimeSnowBig", "SnowflakeWhite", {161, 162, 248, 249}, {"WhiteDot", "Wave"}, {}},
        {"SlimeSkull", "PaleCoralBig", {76, 75, 246, 250}, {"RedDot", "PaleDot", "Wave"}, {}},
        // idols
        {"WoodenIdol", "Bark", {174, 17, 18, 19, 252}, {"OrangeDot", "Wave"}, {}},
        {"IdolBlue", "CrystalSmall", {147, 148, 246}, {"BlueDot", "Wave"}, {"shoot"}},
        {"IdolRed", "RubySmall", {147, 148, 249}, {"RubySmall", "Wave"}, {"shoot"}},
        {"IdolIceBig", "CrystalBig", {92, 89, 249}, {"CrystalBig", "Wave"}, {}},
        {"IdolIce", "CrystalBig", {96, 89, 249}, {"CrystalBig", "Wave"}, {}},
        // butterflies, bats and thunder bird
        {"PurpleYellow", "TopazSmall", {21, 20, 249}, {"OrangeDot", "YellowDot", "Wave"}, {}},
        {"RedButterfly", "RedHeart", {21, 210, 20, 248}, {"RedDot", "Wave"}, {}},
        {"PurpleButterfly", "FlowerSmall", {21, 211, 20, 249}, {"WhiteDot", "PinkDot", "Wave"}, {}},
        {"BirdThunder", "Feather", {111, 113, 49, 20, 246}, {"YellowDot", "Wave"}, {"shoot1"}},
        {"BatBlack", "Feather", {118, 193, 194, 195, 116, 252}, {"RedDot", "Wave"}, {}},
        {"BatFluffy", "Feather", {118, 193, 194, 195, 116, 249}, {"PinkDot", "Wave"}, {}},
        // spike balls and jelly
        {"GrassSpikeBall", "Leaf", {7, 6, 246}, {"GreenDot", "GreenWave"}, {}, {"shoot"}},
        {"SpikeBallIce", "CrystalBig", {95, 89, 246}, {"BlueDot", "Wave"}, {"shoot"}},
        {"GreenJelly", "Pad", {82, 236, 4, 252}, {"PinkDot", "GreenDot", "Wave"}, {}},
        // monoliths and crystal
        {"EmeraldMonolith", "WhiteDot", {23, 25, 249}, {"GreenDot", "Wave"}, {}},
        {"RubyMonolith", "RubySmall", {23, 25, 249}, {"OrangeDot", "RubyBig", "FireWave"}, {}},
        {"MonolithIce", "CrystalSmall", {92, 89, 249, 252}, {"BlueDot", "CrystalBig", "Wave"}, {}},
        {"CrystalBlue", "CrystalSmall", {92, 89, 252, 138, 87}, {"BlueDot", "CrystalBig", "Wave"}, {}},
        // bunnies and bone kitten (the kitten's second death sound is id 1 half the time, which the bank
        // does not hold: that death then plays one sound)
        {"GrassBunny", "Leaf", {7, 214, 215, 216, 6, 248}, {"GreenDot", "Wave"}, {"shoot"}},
        {"BrownBunny", "Carrot", {118, 214, 215, 216, 116, 248}, {"OrangeDot", "GreenWave"}, {"shoot"}},
        {"IceBunny", "SnowflakeWhite", {117, 214, 215, 216, 116, 252}, {"BlueDot", "Wave"}, {}},
        {"KittenSkeleton", "PaleCoralBig", {77, 28, 29, 30, 31, 32, 75, 249}, {"RedDot", "PaleDot", "Wave"}, {}},
        // cacti
        {"CactusFlower", "Cactus", {77, 75, 246, 258}, {"PinkDot", "GreenDot", "Wave"}, {}},
        {"Cactus", "Cactus", {77, 75, 252}, {"PaleDot", "GreenDot", "Wave"}, {}},
        {"CactusBig", "Cactus", {118, 237, 75, 252}, {"PaleDot", "GreenDot", "Wave"}, {}},
        // beetles and spiders
        {"BeatleBrown", "WhiteDot", {21, 207, 206, 20, 246}, {"PaleDot", "RedDot", "Wave"}, {}},
        {"BeatleRed", "WhiteDot", {21, 209, 208, 20, 246}, {"RedDot", "Wave"}, {}},
        {"BeatleGold", "WhiteDot", {21, 207, 206, 20, 246}, {"PaleDot", "YellowDot", "Wave"}, {}},
        {"BeatleBlack", "WhiteDot", {21, 209, 208, 20, 246}, {"RedDot", "Wave"}, {}},
        {"SpiderBlack", "WhiteDot", {21, 202, 203, 20, 252}, {"RedDot", "Wave"}, {}},
        {"SpiderBrown", "WhiteDot", {21, 204, 205, 20, 258}, {"PaleDot", "RedDot", "Wave"}, {}},
        // wasps and dragonfly
        {"BeeRed", "WhiteDot", {21, 198, 20, 246, 252}, {"RedDot", "RedGlow", "Wave"}, {}},
        {"BeeYellow", "WhiteDot", {21, 197, 20, 246, 252}, {"YellowDot", "YellowHexagon", "Wave"}, {}},
        {"Dragonfly", "WhiteDot", {21, 196, 20, 255, 252}, {"RedDot", "RedGlow", "Wave"}, {}},
        // runes, ring, ring bomb and shield
        {"RuneYellow", "WhiteDot", {40, 97, 148, 246}, {"YellowDot", "FireWave"}, {}},
        {"RuneRed", "WhiteDot", {40, 96, 148, 246, 248}, {"RedDot", "OrangeDot", "FireWave"}, {}},
        {"Ring", "WhiteDot", {170, 168, 246}, {"BlueDot", "YellowDot", "Wave"}, {}},
        {"RingBomb", "WhiteDot", {40, 22}, {"BlueDot", "Wave"}, {}},
        {"Shield", nullptr, {183}, {"YellowWave"}, {}},
        // ice wraith and sprites
        {"WraithIce", "Cactus", {154, 116, 252}, {"BlueDot", "Wave"},
         {"shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6"}},
        {"SpriteIce", "SnowflakeWhite2", {117, 161, 116, 252, 251}, {"CrystalSmall", "BlueDot", "Wave"}, {}},
        {"SpriteSnow", "SnowflakeWhite", {117, 161, 116, 258}, {"WhiteDot", "BlueDot", "Wave"}, {}},
        // clouds
        {"CloudWater", "WhiteDot", {82, 227, 228, 229, 230, 83, 252}, {"BlueDot", "Wave"}, {}},
        {"CloudThunder", "Thunderbolt", {133, 227, 228, 229, 230, 135, 252}, {"YellowDot", "Wave"}, {}},
        {"CloudBaby", "WhiteDot", {128, 232, 231, 129, 258}, {"WhiteDot", "Wave"}, {}},
        {"CloudIce", "SnowflakeWhite", {159, 227, 228, 229, 230, 160, 249}, {"WhiteDot", "Wave"}, {}},
        {"CloudWind", "Wind", {128, 227, 228, 229, 230, 129, 246}, {"WhiteDot", "Wave"}, {}},
        // the kitten the big green bush releases, in its six skins
        {"Kitten1", "OrangeDiamond", {}, {}, {}},
        {"Kitten2", "OrangeDiamond", {}, {}, {}},
        {"Kitten3", "OrangeDiamond", {}, {}, {}},
        {"Kitten4", "OrangeDiamond", {}, {}, {}},
        {"Kitten5", "OrangeDiamond", {}, {}, {}},
        {"Kitten6", "OrangeDiamond", {}, {}, {}},
        // jellyfish
        {"JellyYellow", "WhiteDot", {133, 236, 4, 250}, {"PaleDot", "PaleCoral", "Wave"}, {}},
        {"JellyBlue", "WhiteDot", {82, 236, 4, 246}, {"BlueDot", "Wave"}, {}},
        {"JellyGreen", "WhiteDot", {82, 236, 4, 252, 258}, {"GreenDot", "Wave"}, {}},
        {"JellyPink", "WhiteDot", {82, 236, 4, 258}, {"PinkDot", "Wave"}, {}},
        {"JellyRed", "WhiteDot", {234, 235, 4, 250}, {"RedDot", "Wave"}, {}},
        // crabs and shore slimes
        {"SlimeTurtle", "WhiteDot", {5, 4, 252}, {"GreenDot", "PaleDot", "Wave"}, {}},
        {"SlimeCrab", "WhiteDot", {5, 4, 252}, {"PaleDot", "Wave"}, {}},
        {"CrabRed", "PaleCoral", {77, 75, 128, 129, 252}, {"BlueDot", "PaleCoral", "Wave"}, {}, {}, true, {"in", "out"}},
        {"CrabPink", "PaleCoral", {77, 75, 128, 129, 246}, {"BlueDot", "PaleCoral", "Wave"}, {}, {}, true, {"in", "out"}},
        // sea mini-bosses
        {"SpikeFish", "PaleCoral", {16, 233, 4, 248}, {"PaleDot", "Wave"}, {}, {"shoot1", "shoot2", "shoot3"}, false},
        {"Squid", "PaleCoral", {234, 233, 4, 258}, {"BlueDot", "PaleDot", "Wave"}, {}},
        {"CoralMonster", "PaleCoral", {16, 199, 75, 246, 248}, {"BlueBall", "PinkBall", "PaleDot", "Wave"},
         {"shoot1", "shoot2"}},
        // gull, blue butterfly and yellow idol
        {"BirdGull", "Feather", {112, 113, 114, 20, 252}, {"WhiteDot", "Wave"}, {}},
        {"BlueButterfly", "WhiteDot", {21, 213, 20, 249}, {"BlueDot", "Wave"}, {}},
        {"IdolYellow", "TopazSmall", {147, 148, 249}, {"YellowTriangle", "TopazSmall", "Wave"}, {"shoot"}},
        // armors
        {"KnightTriangle", "YellowTriangle", {173, 168, 249}, {"YellowDot", "Wave"}, {"shoot1", "shoot2"}},
        {"KnightCircle", "WhiteDot", {172, 168, 246}, {"YellowDot", "Wave"}, {"shoot1"}},
        {"ArmorKnight", "YellowBall", {157, 167, 255, 252}, {"YellowBall", "YellowDot", "Wave"}, {"shoot1", "shoot2"}},
        {"ArmorDemon", "RedBall", {156, 167, 143}, {"OrangeBall", "OrangeDot", "FireWave"}, {"shoot1", "shoot2"}},
        // golems and their wings (one gold wing picture serves both sides)
        {"Golem", "RubySmall", {41, 24, 252, 310}, {"RedBall", "RubyBig", "FireWave"}, {}},
        {"GolemIce", "CrystalSmall", {88, 87, 248, 310}, {"CrystalBig", "Wave"}, {}},
        {"GoldBot", "WhiteDot", {41, 22, 252, 254, 251, 255, 308},
         {"YellowDot", "PaleBall", "PaleDot", "OrangeDot", "FireWave"}, {}, {}, true, {"in", "out"}},
        {"GolemWingLeft", "RubySmall", {23, 25, 249}, {"RubySmall", "RubyBig", "FireWave"}, {}},
        {"GolemWingRight", "RubySmall", {23, 25, 249}, {"RubySmall", "RubyBig", "FireWave"}, {}},
        {"GolemIceLeft", "CrystalSmall", {92, 89, 252}, {"CrystalSmall", "CrystalBig", "Wave"}, {}},
        {"GolemIceRight", "CrystalSmall", {92, 89, 252}, {"CrystalSmall", "CrystalBig", "Wave"}, {}},
        {"GoldWingRight", "WhiteDot", {40, 168, 252}, {"PaleDot", "OrangeDot", "FireWave"}, {}},
        // the small meteor
        {"MeteorSmall", "PaleStar", {25}, {"TopazSmall", "FireWave"}, {}},
    };
    return rows;
}

// Linear search for the whole name, case included; a prefix does not count, so "Leaf" alone would
// not match an entry "Leaf0000".
bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Walks the table and checks each row against the loaded data. ASSERT is used where later lines
// dereference the result. A failed ASSERT returns from the whole test, so a missing armature,
// "idle" or "dead" leaves the rows after it unchecked, while a missing texture, label or sound
// lets the loop go on and report the rest.
TEST(FoeAssets, EveryNameTheKindsUseExists) {
    // Has to come before any use of data(); each test calls it for itself, so that a single test
    // can be run alone.
    Bones::init();
    // Stops here if no skeletons were loaded, since data() is dereferenced for every row below.
    ASSERT_TRUE(Bones::foes.hasData());
    // Two separate name lists: particles must be in list 1 and flashes in list 4, so a texture
    // that sits only in the other atlas still fails.
    const auto& particles = SpriteCatalog::names(1);
    const auto& effects = SpriteCatalog::names(4);
    for (const KindAssets& k : kinds()) {
        // The explicit std::string makes the + a concatenation; two char pointers cannot be added.
        const std::string name = std::string("!Armatures/") + k.armature;
        // The rows share the same check lines, so this puts the armature's name into the message
        // of any failure until the iteration ends.
        SCOPED_TRACE(name);
        auto found = Bones::foes.data()->armatures.find(name);
        // An absent key gives end(), which must not be dereferenced, hence the ASSERT before
        // found->second is used.
        ASSERT_NE(found, Bones::foes.data()->armatures.end());
        const pf::AnimationData* idle = found->second.findAnimation("idle");
        const pf::AnimationData* dead = found->second.findAnimation("dead");
        // Both pointers are read further down, so a null in either has to end the test here.
        ASSERT_TRUE(idle && dead);
        // GreenSlime leaves the flag at its default and needs a looping "idle"; SpikeFish passes
        // false and needs one that stops.
        EXPECT_EQ(idle->loop, k.idleLoops);
        // An "idle" played once has no labels: they would fire outside the "shoot" it hands over to.
        if (!k.idleLoops) {
            EXPECT_TRUE(idle->events.empty());
        }
        EXPECT_FALSE(dead->loop);
        for (const char* a : k.animations) EXPECT_NE(found->second.findAnimation(a), nullptr) << a;
        // An "idle" without events fails for each label listed, as any_of over an empty range is
        // false. MightyOak, for one, needs both "shoot1" and "shoot2" in it.
        for (const char* label : k.idleLabels)
            EXPECT_TRUE(std::any_of(idle->events.begin(), idle->events.end(),
                                    [&](const pf::FrameEventData& e) { return e.label == label; }))
                << label;
        // Rows with an empty list skip this block, so whether they have a "shoot" animation is
        // left open. SpikeFish has to have one that plays once and carries "shoot1", "shoot2" and
        // "shoot3".
        if (!k.shootLabels.empty()) {
            const pf::AnimationData* shoot = found->second.findAnimation("shoot");
            ASSERT_TRUE(shoot);
            EXPECT_FALSE(shoot->loop);
            for (const char* label : k.shootLabels)
                EXPECT_TRUE(std::any_of(shoot->events.begin(), shoot->events.end(),
                                        [&](const pf::FrameEventData& e) { return e.label == label; }))
                    << label;
        }
        // The Shield's row has null here. Building a std::string from null is undefined behaviour,
        // so the guard must stay ahead of the lookup.
        if (k.particle) {
            EXPECT_TRUE(listed(particles, std::string(k.particle) + "0000")) << k.particle;
        }
        for (const char* flash : k.flashes)
            EXPECT_TRUE(listed(effects, flash)) << flash;
        // Both ends of the range are allowed. Rows with an empty list, such as the six kittens,
        // have nothing to check here.
        for (int id : k.sounds) {
            EXPECT_GE(id, pf::SoundBank::FIRST_ID) << id;
            EXPECT_LE(id, pf::SoundBank::LAST_ID) << id;
        }
    }
}

// The shield built alone comes in once (its completion turns it to "idle"); the wraith's six labels
// follow each other through one pass of its "idle".
TEST(FoeAssets, TheShieldComesInOnceAndTheWraithsLabelsSpreadOverItsIdle) {
    Bones::init();
    // Kept as a reference so that find() and end() below refer to the same map.
    const auto& armatures = Bones::foes.data()->armatures;
    const auto shield = armatures.find("!Armatures/Shield");
    ASSERT_NE(shield, armatures.end());
    const pf::AnimationData* in = shield->second.findAnimation("in");
    ASSERT_TRUE(in);
    EXPECT_FALSE(in->loop);
    const auto wraith = armatures.find("!Armatures/WraithIce");
    ASSERT_NE(wraith, armatures.end());
    const pf::AnimationData* idle = wraith->second.findAnimation("idle");
    ASSERT_TRUE(idle);
    // The table test only asks that each label occurs; this pins the number too, so a repeated or
    // extra event fails. It is an ASSERT because the loop below indexes six events.
    ASSERT_EQ(idle->events.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        // Indices start at 0 and labels at 1: event 0 must be "shoot1" and event 5 "shoot6", in
        // the stored order.
        EXPECT_EQ(idle->events[k].label, "shoot" + std::to_string(k + 1));
        // Strictly later than the one before, so no two labels share a moment. The first has no
        // predecessor and is held against 0 instead, which avoids reading before the start of the
        // list and also means it may not sit at the very start of the animation.
        EXPECT_GT(idle->events[k].time, k == 0 ? 0.0f : idle->events[k - 1].time);
        // Strict as well: a label exactly at the end fails, which keeps all six inside one pass.
        EXPECT_LT(idle->events[k].time, idle->duration);
    }
}

// The gold golem's wind-up and wind-down play once: their ends turn its cycle on.
TEST(FoeAssets, TheGoldGolemsWindUpAndDownPlayOnce) {
    Bones::init();
    const auto golem = Bones::foes.data()->armatures.find("!Armatures/GoldBot");
    ASSERT_NE(golem, Bones::foes.data()->armatures.end());
    // The table row for GoldBot already asks that both exist; the loop flag and the length are
    // what this test adds.
    for (const char* name : {"in", "out"}) {
        const pf::AnimationData* a = golem->second.findAnimation(name);
        ASSERT_TRUE(a) << name;
        EXPECT_FALSE(a->loop) << name;
        // Only a length above zero is asked for. GolemsTest waits for the wind-up and the
        // wind-down to end, up to 600 steps each, before it expects the next mode.
        EXPECT_GT(a->duration, 0) << name;
    }
}

} // namespace

namespace {

// Bosses have their own row type because their skeletons are spread over more than one factory, so
// each row names the one to search. It has no loop flag and no label lists, and no field has a
// default of its own.
struct BossAssets {
    // Borrowed address of a Bones member, not owned. The armature is searched for in this factory
    // alone, so naming the wrong one fails the row even if another holds the skeleton.
    pf::ArmatureFactory* factory;
    const char* armature; // without "!Armatures/!Bosses/"
    // Gets "0000" appended as for the kinds, but must not be null: each boss is expected to have a
    // death burst texture.
    const char* particle;
    std::vector<int> sounds;
    std::vector<const char*> flashes;
    std::vector<const char*> animations; // what the pattern set-ups play besides "idle"
};

// The same kind of walk as for the foe kinds, over a short local table, with "hurt" added to the
// required animations and lower limits set on how long "hurt" and "dead" last.
TEST(FoeAssets, EveryNameTheBossesUseExists) {
    Bones::init();
    const BossAssets rows[] = {
        {&Bones::bosses1,
         "BigBush",
         "BigLeaf",
         {13, 6, 24, 185, 312, 246, 248, 252},
         {"GreenDot", "OrangeDot", "PurpleDot", "Wave"},
         {"mad", "tired"}},
        {&Bones::bosses4,
         "BigBushB",
         "OrangeBigLeaf",
         {13, 6, 24, 185, 312, 246, 248, 249, 252, 253, 254},
         {"OrangeDot", "RedDot", "PaleDot", "FireWave"},
         {"mad", "tired"}},
        {&Bones::bosses1,
         "Turtle",
         "PaleCoralBig",
         {13, 239, 240, 25, 24, 248, 252},
         {"PaleDot", "PinkDot", "BlueBall", "BlueDot", "YellowBall", "YellowDot", "Wave"},
         {"idleAll", "idlePink", "idleYellow", "sway"}},
        {&Bones::bosses4,
         "TurtleB",
         "BigFireball",
         {13, 239, 240, 25, 24, 143, 146, 248, 252},
         {"OrangeDot", "RedDot", "HugeOrange", "FireWave"},
         {"idleAll", "sway", "idleOrange", "idleRed", "idleNone"}},
    };
    const auto& particles = SpriteCatalog::names(1);
    const auto& effects = SpriteCatalog::names(4);
    for (const BossAssets& b : rows) {
        const std::string name = std::string("!Armatures/!Bosses/") + b.armature;
        SCOPED_TRACE(name);
        // Asked in each row, as the rows use different factories and one being loaded says nothing
        // about another.
        ASSERT_TRUE(b.factory->hasData());
        auto found = b.factory->data()->armatures.find(name);
        ASSERT_NE(found, b.factory->data()->armatures.end());
        const pf::AnimationData* idle = found->second.findAnimation("idle");
        const pf::AnimationData* hurt = found->second.findAnimation("hurt");
        const pf::AnimationData* dead = found->second.findAnimation("dead");
        ASSERT_TRUE(idle && hurt && dead);
        // Required of every boss, whereas a kind can opt out through idleLoops.
        EXPECT_TRUE(idle->loop);
        // Played once, so their completions drive the phase machine; "hurt" outlasts the clear's refusal
        // of new bullets (60 steps), so a pattern's first volley is never lost.
        EXPECT_FALSE(hurt->loop);
        EXPECT_FALSE(dead->loop);
        // The limit leaves a margin: with 60 steps taking about a second, 1.5 is some 90 steps,
        // about 30 more than the refusal lasts.
        EXPECT_GE(hurt->duration, 1.5);
        EXPECT_GE(dead->duration, 1.0);
        // Existence only; whether "mad", "tired" or the "idle..." variants loop is not checked.
        for (const char* a : b.animations)
            EXPECT_NE(found->second.findAnimation(a), nullptr) << a;
        // "BigLeaf" is looked up as "BigLeaf0000".
        EXPECT_TRUE(listed(particles, std::string(b.particle) + "0000")) << b.particle;
        for (const char* flash : b.flashes)
            EXPECT_TRUE(listed(effects, flash)) << flash;
        for (int id : b.sounds) {
            EXPECT_GE(id, pf::SoundBank::FIRST_ID) << id;
            EXPECT_LE(id, pf::SoundBank::LAST_ID) << id;
        }
    }
}

} // namespace
