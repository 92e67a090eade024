/*
 * Lists the sprite names of each atlas and works out from a name how to draw it: shape, colour and
 * size. names returns the list for an atlas, and describe turns an entry into a SpriteSpec. The
 * bullet rules go from exact to loose: a table of special names, then prefixes, then words found
 * anywhere in the name, then a fallback, so an unknown name still gets a picture. Atlas 1 and
 * atlas 3 have their own describers, which reuse the bullet rules for part of their names.
 */
#include "core/textureAtlas/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using pf::art::Rgb;
using pf::art::Shape;

namespace {

// Atlas 4: bullets and shots (every graphic of the projectile table), shot sparks, items and their
// glows, effect images and HUD icons.
const char* const PLAYER_SHOTS[] = {
    "Sword", "Sword2", "Sword3", "Flame1", "Flame2", "ZelvBall", "ZelvBall2", "Bullet", "Lazor", "ClusterBomb", "Aim1",
    "Arrow", "Leaf2", "Leaf3", "Aim2", "TumbStar", "TumbStarMedium", "TumbStarBig", "Knife", "Knife2", "TumbFlame",
    "Carrot2", "BunnyBall", "BlueFire", "Note1", "Note2", "Aim3", "ShieldShot",
};
// Being in this list or in PLAYER_SHOTS decides the finish that SpriteCatalog::describe sets, so a
// new bullet belongs in the list of its side. Shape and colour can come from the words in its
// name: OrangeThorn2 would become an orange thorn without a table entry.
const char* const FOE_BULLETS[] = {
    "WhiteDot", "WhiteWeb", "PaleDot", "PaleBall", "RainbowBall", "WhiteGlow", "Cactus", "SnowflakeWhite",
    "SnowflakeWhite2", "Feather2", "RainbowDots", "Wind", "GreenThorn", "GreenLong", "GreenDot", "GreenBall",
    "GreenGlow", "GreenOrbit", "Leaf", "BigLeaf", "Pad", "Clover", "RedCoralBig", "PaleCoralBig", "RedCoral",
    "PaleCoral", "PinkCoral", "GreenCoral", "BlueCoral", "TopazSmall", "TopazBig", "Thunderbolt", "Spore", "YellowDot",
    "YellowSquare", "YellowRectangle", "YellowTriangle", "YellowHexagon", "HugeYellow", "YellowBall", "YellowSword",
    "YellowShuriken", "YellowThorn", "YellowWeb", "YellowRing", "YellowStar", "PaleStar", "YellowStarBig",
    "PaleStarBig", "OrangeBall", "OrangeBallGlow", "OrangeThorn", "OrangeLeaf", "OrangeDot", "Carrot", "OrangeLong",
    "OrangeWave", "OrangeDiamond", "HugeOrange", "Fireball", "BigFireball", "OrangeBigLeaf", "OrangeGiga", "RubySmall",
    "RubyBig", "RedHeart", "RedDot", "RedWeb", "RedLong", "RedDiamond", "RedGlow", "RedWave", "RedOrbit", "RedThorn",
    "RedSquare", "RedRectangle", "RedTriangle", "RedHexagon", "RedBall", "RedCluster", "RedShuriken", "HugeRed",
    "RedGiga", "RedBall2", "PinkHeart", "FlowerSmall", "Flower", "Flower2", "Flower3", "PinkDot", "PurpleDot",
    "PurpleLong", "PinkBall", "PinkBall2", "PurpleBall", "CrystalSmall", "CrystalBig", "Thunderbolt2", "BlueDot",
    "BlueBall", "WaterDrop", "Snowflake", "Snowflake2", "Icicle", "BlueSword", "BlueWave", "BlueWave2", "HugeBlue",
    "BlueRing", "SnowflakeBig", "SnowflakeBig2", "IcicleBig", "BlueSquare", "BlueTriangle", "BlueHexagon",
};
// The lower-case names are matched by prefix in describeBullet, the others by its table of special
// names.
const char* const EFFECT_SPRITES[] = {
    // sparks where shots hit
    "pow1", "pow2", "ball1", "ball2", "ball3", "glow1", "glow2", "sparks1", "sparks2", "sparks3", "sparks4",
    // items, their glows and the HUD icons
    "CopperCoin", "SilverCoin", "GoldCoin", "Rupee1", "Rupee2", "Diamond", "HeartItem", "BombItem", "SwordItem",
    "ShieldItem", "StarItem", "Rainbow", "HeartGlow", "ItemGlow",
    // effect images: hit box, rings, glows, foe pointer
    "PureDot", "Wave", "FireWave", "YellowWave", "GreenWave", "DamageGlow", "Pointer",
};

// Atlas 3: bars, boss boxes, player gauges and power-up pictures, hit dots, platforms.
const char* const PLATFORM_SPRITES[] = {
    "lifeBar", "lifeBar2", "BossBar1", "BossBar2", "bossBox1", "bossBox2", "BarGrey", "BarWhite", "ChargeRing",
    "Shield", "SwordGlow", "Halo", "HitDot1", "HitDot2", "HitDot3", "HitDot4",
    // hit markers share these names with atlas 4's muzzle dots; the shared cache picks one
    "WhiteDot", "PaleDot", "RedDot", "OrangeDot", "YellowDot", "GreenDot", "BlueDot", "PinkDot", "PurpleDot",
    "ShadowPlatform", "LeafPlatform", "Leaf2Platform", "WoodPlatform", "Wood2Platform", "SpikyPlatform",
    "Spiky2Platform", "FlowerPlatform", "Flower2Platform", "BrownPlatform", "GrayPlatform", "CactusPlatform",
    "SlabPlatform", "IcePlatform", "LilyPlatform", "LavaPlatform", "BlackPlatform", "MetalPlatform", "Metal2Platform",
};

// Atlas 1: particle textures (with the frame suffix) and the background particle frames (without).
const char* const PARTICLE_TEXTURES[] = {
    "WhiteDot", "Bark", "BigFireball", "BigLeaf", "BlueHexagon", "Bullet", "Cactus", "Carrot", "Carrot2", "CrystalBig",
    "CrystalSmall", "Feather", "Fire", "FlowerSmall", "GreenBall", "GreenGlow", "Leaf", "Leaf2", "OrangeBigLeaf",
    "OrangeDiamond", "OrangeLeaf", "Pad", "PaleBall", "PaleCoral", "PaleCoralBig", "PaleStar", "RedBall",
    "RedCoralBig", "RedHeart", "RedOrbit", "RubySmall", "SnowflakeWhite", "SnowflakeWhite2", "Sword", "Thunderbolt",
    "TopazSmall", "TumbStarMedium", "Wind", "YellowBall", "YellowHexagon", "YellowShuriken", "YellowStar",
    "YellowSword", "YellowTriangle",
};
// The particle rows in BackgroundRows.cpp run through these frames, so each number from a row's
// first frame to its last has to be here: Leaf10 to Leaf13 needs four entries.
const char* const SCENERY_FRAMES[] = {
    "Rock1", "Rock2", "Rock3", "Maple1", "Maple2", "Maple3", "Maple4", "Maple5", "Oak1", "Oak2", "Oak3", "Oak4",
    "Oak5", "Leaf10", "Leaf11", "Leaf12", "Leaf13", "Spikes1", "Spikes2", "Spikes3", "Spikes4", "Flower5", "Flower6",
    "Flower7", "Snow1", "Snow2", "Snow3", "Spiral1", "Spiral2", "Star1", "Gear1", "Gear2", "Gear3", "Gear4", "Gear5",
    "Gear6", "Feather1", "Feather2", "Feather3", "Saw1", "Saw2", "Saw3", "Ninja1", "Ninja2", "Ninja3",
};

bool has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
// substr stops at the end of a shorter string, so a name shorter than the part simply compares
// unequal.
bool starts(std::string_view s, std::string_view part) { return s.substr(0, part.size()) == part; }

// Takes the first word of the list that occurs in the name, wherever it stands there, so the list
// ranks the words: OrangeLeaf is orange because Orange comes before Leaf, and SnowflakeWhite gets
// the snow colour because Snow comes before White.
Rgb colourOf(std::string_view n) {
    struct Word {
        const char* word;
        Rgb rgb;
    };
    // A word that contains another has to stand above it: with Thunder ahead of Thunderbolt2, the
    // blue bolt would come out yellow. A new word belongs above those it should win against.
    static const Word words[] = {
        {"Copper", {0.85, 0.5, 0.25}}, {"Silver", {0.82, 0.85, 0.9}}, {"Gold", {1, 0.82, 0.15}},
        {"Rupee1", {0.2, 0.85, 0.3}},  {"Rupee2", {0.25, 0.5, 1}},    {"Diamond", {0.75, 0.95, 1}},
        {"Heart", {1, 0.25, 0.35}},    {"Pink", {1, 0.45, 0.75}},     {"Purple", {0.7, 0.35, 1}},
        {"Ruby", {0.95, 0.15, 0.25}},  {"Red", {1, 0.2, 0.15}},       {"Topaz", {1, 0.8, 0.2}},
        {"Orange", {1, 0.55, 0.1}},
        {"Carrot", {1, 0.55, 0.1}},    {"Yellow", {1, 0.92, 0.2}},    {"Thunderbolt2", {0.4, 0.7, 1}},
        {"Thunder", {1, 0.95, 0.3}},   {"Green", {0.3, 0.95, 0.3}},   {"Leaf", {0.4, 0.85, 0.25}},
        {"Clover", {0.3, 0.85, 0.35}}, {"Cactus", {0.35, 0.75, 0.3}}, {"Pad", {0.35, 0.75, 0.4}},
        {"Spore", {0.7, 0.9, 0.4}},    {"Crystal", {0.55, 0.9, 1}},   {"Snow", {0.8, 0.92, 1}},
        {"Icicle", {0.6, 0.85, 1}},    {"Water", {0.35, 0.65, 1}},    {"Blue", {0.25, 0.55, 1}},
        {"Wind", {0.7, 1, 0.9}},       {"Note", {1, 0.6, 0.9}},       {"Pale", {1, 0.95, 0.8}},
        {"White", {1, 1, 1}},          {"Zelv", {1, 0.55, 0.85}},     {"Tumb", {1, 0.85, 0.3}},
        {"Bunny", {1, 0.6, 0.8}},      {"Lazor", {0.4, 1, 1}},        {"Bullet", {1, 0.9, 0.5}},
        {"Arrow", {0.95, 0.85, 0.55}}, {"Knife", {0.85, 0.9, 1}},     {"Sword", {0.75, 0.9, 1}},
        {"Shield", {0.4, 0.8, 1}},     {"Cluster", {0.6, 0.6, 0.7}},  {"Feather", {0.8, 0.85, 1}},
        {"Bark", {0.55, 0.35, 0.2}},   {"Star", {1, 0.9, 0.3}},
        // Fire and flames are orange unless a colour word says otherwise ("BlueFire").
        {"Fire", {1, 0.45, 0.1}},      {"Flame", {1, 0.5, 0.15}},
    };
    for (const Word& w : words)
        if (has(n, w.word)) return w.rgb;
    // White for names without a known word, such as RainbowBall.
    return Rgb{1, 1, 1};
}

// Fills a spec with the colour found in the name. Leaving out the height, or giving 0, makes a
// square: a width of 132 gives 132 x 132.
SpriteSpec make(std::string_view n, Shape s, double w, double h = 0) {
    return SpriteSpec{std::string(n), s, colourOf(n), w, h > 0 ? h : w};
}

// Bullets, shots and effects: shape by the kind word in the name, size so that the projectile's drawn
// size (at its table scale) sits a little outside its hit radius.
SpriteSpec describeBullet(std::string_view n) {
    // Entries built with make still take their colour from the name; those that spell out a
    // SpriteSpec set their own, as Flame2 does because the word Flame would make it orange. A name
    // stands in its entry twice, as the key and in the spec, and both have to agree, since the
    // spec is returned as it is. std::less<> lets find take a string_view without building a
    // string.
    static const std::map<std::string, SpriteSpec, std::less<>> special = {
        {"Flame2", SpriteSpec{"Flame2", Shape::Flame, {0.95, 0.97, 1}, 20, 36}}, // the white flame
        {"ZelvBall", make("ZelvBall", Shape::Glow, 132)},
        {"ZelvBall2", make("ZelvBall2", Shape::Glow, 84)},
        {"ClusterBomb", make("ClusterBomb", Shape::BombItem, 100)},
        {"BunnyBall", make("BunnyBall", Shape::Glow, 64)},
        {"Leaf3", make("Leaf3", Shape::Leaf, 56, 76)},
        {"TumbStarMedium", make("TumbStarMedium", Shape::Star, 52)},
        {"TumbStarBig", make("TumbStarBig", Shape::Star, 80)},
        {"TumbStar", make("TumbStar", Shape::Star, 24)},
        {"Bullet", make("Bullet", Shape::Long, 12, 28)},
        {"Lazor", make("Lazor", Shape::Laser, 16, 64)},
        {"ShieldShot", make("ShieldShot", Shape::Crescent, 34, 22)},
        {"RainbowBall", make("RainbowBall", Shape::RainbowBall, 84)},
        {"RainbowDots", make("RainbowDots", Shape::RainbowBall, 48)},
        {"Cactus", make("Cactus", Shape::Thorn, 22, 32)},
        {"Spore", make("Spore", Shape::Cluster, 20)},
        {"Pad", make("Pad", Shape::Pad, 40)},
        {"Clover", make("Clover", Shape::Clover, 22)},
        {"Wind", make("Wind", Shape::Wind, 28)},
        {"Fireball", make("Fireball", Shape::Flame, 24, 30)},
        {"BigFireball", make("BigFireball", Shape::Flame, 44, 52)},
        {"WaterDrop", make("WaterDrop", Shape::Drop, 22, 30)},
        // Rose, not the pale blue of the players' swords, which the long pale feathers were taken for.
        {"Feather2", SpriteSpec{"Feather2", Shape::Feather, {1, 0.5, 0.72}, 18, 34}},
        {"Carrot", make("Carrot", Shape::Carrot, 18, 32)},
        {"Carrot2", make("Carrot2", Shape::Carrot, 16, 34)},
        {"Thunderbolt", make("Thunderbolt", Shape::Bolt, 24, 36)},
        {"Thunderbolt2", make("Thunderbolt2", Shape::Bolt, 24, 36)},
        {"Rainbow", make("Rainbow", Shape::RainbowGlow, 96)},
        {"HeartGlow", SpriteSpec{"HeartGlow", Shape::SoftGlow, {1, 0.35, 0.45}, 96, 96}},
        {"ItemGlow", SpriteSpec{"ItemGlow", Shape::SoftGlow, {1, 0.95, 0.6}, 96, 96}},
        {"DamageGlow", SpriteSpec{"DamageGlow", Shape::SoftGlow, {1, 0.1, 0.1}, 256, 256}},
        {"PureDot", make("PureDot", Shape::PureDot, 32)},
        {"Pointer", SpriteSpec{"Pointer", Shape::Pointer, {1, 0.35, 0.3}, 28, 24}},
        {"Wave", SpriteSpec{"Wave", Shape::WaveRing, {0.8, 0.95, 1}, 128, 128}},
        {"FireWave", SpriteSpec{"FireWave", Shape::WaveRing, {1, 0.5, 0.15}, 128, 128}},
        {"YellowWave", SpriteSpec{"YellowWave", Shape::WaveRing, {1, 0.92, 0.3}, 128, 128}},
        {"GreenWave", SpriteSpec{"GreenWave", Shape::WaveRing, {0.35, 1, 0.4}, 128, 128}},
        {"CopperCoin", make("CopperCoin", Shape::Coin, 34)},
        {"SilverCoin", make("SilverCoin", Shape::Coin, 36)},
        {"GoldCoin", make("GoldCoin", Shape::Coin, 40)},
        {"Rupee1", make("Rupee1", Shape::Rupee, 30, 44)},
        {"Rupee2", make("Rupee2", Shape::Rupee, 30, 44)},
        {"Diamond", make("Diamond", Shape::Diamond, 48, 44)},
        {"HeartItem", make("HeartItem", Shape::HeartItem, 56)},
        {"BombItem", make("BombItem", Shape::BombItem, 56)},
        {"SwordItem", SpriteSpec{"SwordItem", Shape::SwordItem, {1, 0.5, 0.3}, 56, 56}},
        {"ShieldItem", make("ShieldItem", Shape::ShieldItem, 56)},
        {"StarItem", SpriteSpec{"StarItem", Shape::StarItem, {1, 0.9, 0.2}, 56, 56}},
    };
    // Has to come before the word rules: Diamond, the item, would otherwise match the Diamond test
    // below and become a rhombus of 20 x 30.
    if (auto it = special.find(n); it != special.end()) return it->second;

    // Sparks where shots hit: bursts and soft balls.
    if (starts(n, "pow")) return SpriteSpec{std::string(n), Shape::Spark, {1, 0.9, 0.5}, 56, 56};
    if (starts(n, "sparks")) return SpriteSpec{std::string(n), Shape::Spark, n == "sparks4" ? Rgb{0.5, 1, 0.4}
                                                                                       : Rgb{1, 0.7, 0.9}, 52, 52};
    if (starts(n, "ball")) return SpriteSpec{std::string(n), Shape::Glow, n == "ball3" ? Rgb{0.4, 0.7, 1}
                                                                                   : Rgb{1, 0.85, 0.5}, 48, 48};
    if (starts(n, "glow")) return SpriteSpec{std::string(n), Shape::SoftGlow, {1, 1, 0.8}, 56, 56};
    if (starts(n, "Aim")) return SpriteSpec{std::string(n), Shape::Aim, n == "Aim1" ? Rgb{1, 0.4, 0.3}
                                                                            : n == "Aim2" ? Rgb{0.4, 1, 0.4} : Rgb{0.5, 0.7, 1}, 48, 48};

    // From here the first matching word decides the shape, so the order of the tests matters:
    // OrangeBallGlow becomes a Glow of 40 because Glow is tested before Ball. Big picks the larger
    // size in some rules, so BigLeaf is 30 x 46 and Leaf 16 x 28.
    const bool big = has(n, "Big");
    if (starts(n, "Huge")) return make(n, Shape::Ball, 84);
    if (has(n, "Giga")) return make(n, Shape::Glow, 140);
    if (has(n, "Shuriken")) return make(n, Shape::Shuriken, 28);
    if (has(n, "Star")) return make(n, Shape::Star, has(n, "Big") ? 44 : 26);
    if (has(n, "Snowflake")) return make(n, Shape::Snowflake, has(n, "Big") ? 40 : 28);
    if (has(n, "Icicle")) return make(n, Shape::Icicle, big ? 30 : 18, big ? 60 : 34);
    if (has(n, "Hexagon")) return make(n, Shape::Hexagon, 44);
    if (has(n, "Triangle")) return make(n, Shape::Triangle, 30);
    if (has(n, "Square")) return make(n, Shape::Square, 24);
    if (has(n, "Rectangle")) return make(n, Shape::Rectangle, 20, 30);
    if (has(n, "Diamond")) return make(n, Shape::Rhombus, 20, 30);
    if (has(n, "Heart")) return make(n, Shape::Heart, 24);
    if (has(n, "Orbit")) return make(n, Shape::Orbit, 28);
    if (has(n, "Web")) return make(n, Shape::Web, 24);
    if (has(n, "Cluster")) return make(n, Shape::Cluster, 48);
    if (has(n, "Ring")) return make(n, Shape::Ring, 54);
    if (has(n, "Coral")) return make(n, Shape::Coral, big ? 40 : 28);
    if (has(n, "Flower")) return make(n, Shape::Flower, n == "FlowerSmall" ? 18 : n == "Flower2" ? 28 : 38);
    if (has(n, "Leaf")) return make(n, Shape::Leaf, big ? 30 : 16, big ? 46 : 28);
    if (has(n, "Thorn")) return make(n, Shape::Thorn, 20, 32);
    if (has(n, "Long")) return make(n, Shape::Long, 16, 36);
    // Makes crescents of names such as RedWave; the ring-shaped effect waves, such as FireWave,
    // were already taken by the special table.
    if (has(n, "Wave")) return make(n, Shape::Crescent, n == "BlueWave2" ? 48 : 38, n == "BlueWave2" ? 32 : 24);
    if (has(n, "Sword")) return make(n, Shape::Sword, 18, n == "Sword" ? 50 : 42);
    if (has(n, "Knife")) return make(n, Shape::Knife, 14, 38);
    if (has(n, "Arrow")) return make(n, Shape::Arrow, 16, 44);
    if (has(n, "Flame") || has(n, "Fire")) return make(n, Shape::Flame, 20, 36);
    if (has(n, "Note")) return make(n, Shape::Note, 24);
    if (has(n, "Topaz") || has(n, "Ruby") || has(n, "Crystal")) return make(n, Shape::Gem, big ? 20 : 16, big ? 30 : 24);
    if (has(n, "Glow")) return make(n, Shape::Glow, has(n, "Ball") ? 40 : 32);
    if (has(n, "Ball")) return make(n, Shape::Ball, 40);
    if (has(n, "Dot")) return make(n, Shape::Dot, 24);
    // Keeps an unknown name drawable: a ball of 32 in the colour of its name, or white.
    return make(n, Shape::Ball, 32);
}

// Works in three steps: the exact table, the ground platforms by prefix, and the bullet rules for
// what is left of the atlas 3 list, which is the dot names.
SpriteSpec describePlatformSprite(std::string_view n) {
    // ShadowPlatform is in this table so that it gets its own shape and not the grey that the
    // Platform branch gives an unknown prefix.
    static const std::map<std::string, SpriteSpec, std::less<>> special = {
        {"lifeBar", SpriteSpec{"lifeBar", Shape::BarFill, {0.3, 0.9, 0.35}, 200, 24}},
        {"lifeBar2", SpriteSpec{"lifeBar2", Shape::BarFill, {0.95, 0.2, 0.25}, 760, 56}},
        {"BossBar1", SpriteSpec{"BossBar1", Shape::BarFrame, {0.95, 0.8, 0.35}, 980, 80}},
        {"BossBar2", SpriteSpec{"BossBar2", Shape::BarBack, {0.1, 0.1, 0.15}, 980, 80}},
        {"bossBox1", SpriteSpec{"bossBox1", Shape::TargetBox, {1, 0.85, 0.3}, 128, 128}},
        {"bossBox2", SpriteSpec{"bossBox2", Shape::DangerBox, {1, 0.25, 0.2}, 128, 128}},
        {"BarGrey", SpriteSpec{"BarGrey", Shape::GaugeBar, {0.55, 0.55, 0.6}, 36, 100}},
        {"BarWhite", SpriteSpec{"BarWhite", Shape::GaugeBar, {1, 1, 1}, 36, 100}},
        {"ChargeRing", SpriteSpec{"ChargeRing", Shape::ChargeRing, {0.5, 0.9, 1}, 120, 120}},
        {"Shield", SpriteSpec{"Shield", Shape::Shield, {0.4, 0.8, 1}, 240, 240}},
        {"SwordGlow", SpriteSpec{"SwordGlow", Shape::SwordGlow, {1, 0.55, 0.3}, 200, 200}},
        {"Halo", SpriteSpec{"Halo", Shape::Halo, {1, 0.9, 0.35}, 110, 40}},
        {"HitDot1", SpriteSpec{"HitDot1", Shape::HitDot, {1, 0.3, 0.3}, 22, 22}},
        {"HitDot2", SpriteSpec{"HitDot2", Shape::HitDot, {0.3, 0.6, 1}, 22, 22}},
        {"HitDot3", SpriteSpec{"HitDot3", Shape::HitDot, {0.35, 1, 0.35}, 22, 22}},
        {"HitDot4", SpriteSpec{"HitDot4", Shape::HitDot, {1, 0.9, 0.25}, 22, 22}},
        {"ShadowPlatform", SpriteSpec{"ShadowPlatform", Shape::ShadowPlatform, {0, 0, 0}, 200, 80}},
    };
    if (auto it = special.find(n); it != special.end()) return it->second;
    if (has(n, "Platform")) {
        // The keys are the platform strings of the stage rows in BackgroundRows.cpp. A new one
        // there needs a colour here and, with Platform appended, an entry in PLATFORM_SPRITES.
        static const std::map<std::string, Rgb, std::less<>> ground = {
            {"Leaf", {0.35, 0.7, 0.25}}, {"Leaf2", {0.45, 0.4, 0.2}},  {"Wood", {0.55, 0.38, 0.22}},
            {"Wood2", {0.7, 0.6, 0.5}},  {"Spiky", {0.4, 0.5, 0.2}},   {"Spiky2", {0.35, 0.25, 0.35}},
            {"Flower", {0.9, 0.5, 0.7}}, {"Flower2", {0.7, 0.4, 0.8}}, {"Brown", {0.6, 0.45, 0.3}},
            {"Gray", {0.55, 0.55, 0.58}}, {"Cactus", {0.4, 0.6, 0.3}}, {"Slab", {0.8, 0.75, 0.6}},
            {"Ice", {0.7, 0.88, 1}},     {"Lily", {0.3, 0.65, 0.45}},  {"Lava", {0.35, 0.15, 0.1}},
            {"Black", {0.2, 0.2, 0.24}}, {"Metal", {0.5, 0.55, 0.62}}, {"Metal2", {0.42, 0.45, 0.4}},
        };
        // Cuts the eight letters of Platform from the end, which assumes that the name ends with
        // that word. Leaf2Platform becomes Leaf2 and is looked up whole, so it can't be mistaken
        // for Leaf.
        std::string_view prefix = n.substr(0, n.size() - 8);
        auto g = ground.find(prefix);
        return SpriteSpec{std::string(n), Shape::Platform, g != ground.end() ? g->second : Rgb{0.5, 0.5, 0.5}, 200, 80};
    }
    // The dots get the same shape, colour and size as in atlas 4, 24 x 24. Just the finish
    // differs, as describe sets none for atlas 3.
    SpriteSpec dot = describeBullet(n);
    return dot;
}

// Tells two kinds of names apart. Those ending in 0000 are mostly drawn as the bullet of the same
// name, scaled down where it is too large; the rest are taken for scenery frames, whose specs
// differ only in name and colour.
SpriteSpec describeParticle(std::string_view n) {
    // The length test comes first because size() - 4 is unsigned: for a shorter name it would wrap
    // to a huge position and substr would throw.
    if (n.size() > 4 && n.substr(n.size() - 4) == "0000") {
        SpriteSpec s = describeBullet(n.substr(0, n.size() - 4));
        // Bark and Feather match no word of the bullet rules and would become plain balls; Fire
        // would be a flame already but gets its own colour and size. The names left empty here are
        // filled in below, with the suffix back on.
        if (n == "Bark0000") s = SpriteSpec{"", Shape::Rhombus, {0.55, 0.35, 0.2}, 16, 24};
        if (n == "Feather0000") s = SpriteSpec{"", Shape::Feather, {0.9, 0.9, 1}, 16, 32};
        if (n == "Fire0000") s = SpriteSpec{"", Shape::Flame, {1, 0.5, 0.15}, 24, 32};
        s.name = std::string(n);
        // Particles are small and many: keep them under 32 pixels.
        double k = std::min(1.0, 32 / std::max(s.width, s.height));
        // Both sides shrink by one factor of at most 1, so small sprites aren't enlarged.
        // Sword0000 starts at 18 x 50: 32 / 50 = 0.64 turns 18 into 11.52, rounded to 12, and 50
        // into 32. The lower limit of 4 keeps a very thin shape visible.
        s.width = std::max(4.0, std::round(s.width * k));
        s.height = std::max(4.0, std::round(s.height * k));
        return s;
    }
    // Scenery frames: leaves, petals, snow, gears, feathers, sparks; colour from the family.
    static const std::array<std::pair<const char*, Rgb>, 12> families = {{
        {"Rock", {0.6, 0.4, 0.35}},  {"Maple", {0.9, 0.45, 0.15}}, {"Oak", {0.6, 0.5, 0.2}},
        {"Leaf", {0.4, 0.8, 0.3}},   {"Spikes", {0.5, 0.4, 0.3}},  {"Flower", {1, 0.6, 0.8}},
        {"Snow", {0.95, 0.97, 1}},   {"Spiral", {0.6, 0.7, 1}},    {"Star", {1, 0.95, 0.6}},
        {"Gear", {0.7, 0.6, 0.45}},  {"Feather", {0.9, 0.9, 1}},   {"Saw", {0.75, 0.75, 0.8}},
    }};
    // Stays light grey when no family fits, as for the Ninja frames. The loop runs on after a
    // match, so the last one would win, but no family name is the start of another and their order
    // has no effect.
    Rgb c{0.9, 0.9, 0.9};
    for (const auto& [word, rgb] : families)
        if (starts(n, word)) c = rgb;
    return SpriteSpec{std::string(n), Shape::Scenery, c, 24, 24};
}

std::vector<std::string> withSuffix(const char* const* first, const char* const* last, const char* suffix) {
    std::vector<std::string> out;
    for (auto p = first; p != last; ++p) out.push_back(std::string(*p) + suffix);
    return out;
}

} // namespace

// Returns a reference to a list that is built on the first call and lives until the program ends,
// so callers may keep it. Atlas 2 has an empty list, and a number outside 1 to 4 gives an empty
// list too, not an error.
const std::vector<std::string>& SpriteCatalog::names(int atlas) {
    static const std::vector<std::string> atlas1 = [] {
        // The suffix turns Leaf into Leaf0000, and describeParticle uses it to tell particle
        // textures from scenery frames such as Leaf10.
        auto v = withSuffix(std::begin(PARTICLE_TEXTURES), std::end(PARTICLE_TEXTURES), "0000");
        auto scenery = withSuffix(std::begin(SCENERY_FRAMES), std::end(SCENERY_FRAMES), "");
        v.insert(v.end(), scenery.begin(), scenery.end());
        return v;
    }();
    static const std::vector<std::string> atlas2;
    static const std::vector<std::string> atlas3 =
        withSuffix(std::begin(PLATFORM_SPRITES), std::end(PLATFORM_SPRITES), "");
    static const std::vector<std::string> atlas4 = [] {
        auto v = withSuffix(std::begin(PLAYER_SHOTS), std::end(PLAYER_SHOTS), "");
        for (auto list : {withSuffix(std::begin(FOE_BULLETS), std::end(FOE_BULLETS), ""),
                          withSuffix(std::begin(EFFECT_SPRITES), std::end(EFFECT_SPRITES), "")})
            v.insert(v.end(), list.begin(), list.end());
        return v;
    }();
    static const std::vector<std::string> none;
    switch (atlas) {
    case 1: return atlas1;
    case 2: return atlas2;
    case 3: return atlas3;
    case 4: return atlas4;
    default: return none;
    }
}

// The atlas number matters because a name can give another result elsewhere: Shield is a shield of
// 240 x 240 in atlas 3, while the bullet rules would make it a ball of 32.
SpriteSpec SpriteCatalog::describe(std::string_view name, int atlas) {
    switch (atlas) {
    case 1: return describeParticle(name);
    case 3: return describePlatformSprite(name);
    default: {
        SpriteSpec s = describeBullet(name);
        auto in = [&](const auto& list) { return std::find(std::begin(list), std::end(list), name) != std::end(list); };
        // No name is in both lists, so the order of the two tests makes no difference. Effects,
        // items and icons are in neither and keep the default finish.
        if (in(PLAYER_SHOTS)) s.finish = pf::art::Finish::PlayerShot;
        else if (in(FOE_BULLETS)) s.finish = pf::art::Finish::FoeBullet;
        return s;
    }
    }
}
