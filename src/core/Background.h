#pragma once
// The endlessly scrolling scenery behind a level (and the menu backdrop): two stacked copies of the
// stage art moving down on the background clock, an optional second art layer at its own rate, optional
// drifting particles, and a black quad over all of them that darkens the scenery by the brightness
// setting. The art is drawn once per background into 800 x 1200 textures; scrolling moves only images.
#include <memory>
#include <string>
#include <vector>

#include "core/backgrounds/BackgroundRows.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace pf {
class Image;
class Quad;
class TextureAtlas;
class ParticleSystem;
struct ParticleConfig;
} // namespace pf

class Background : public pf::Sprite {
public:
    using StageRow = BgStageRow;
    using LayerRow = BgLayerRow;
    using ParticleRow = BgParticleRow;
    using Color = BgColor;
    struct ColorPair {
        const BgColor* color;
        const BgColor* colorV;
    };

    Background();
    ~Background() override;

    // Class-level state.
    static inline std::shared_ptr<pf::TextureAtlas> textures; // the particle frames of the rows
    static inline std::string currentPlatform = "Leaf";
    static const pf::ParticleConfig& PConfig();

    // The rows, under their own names.
    static constexpr const BgColor &GREEN = bgrows::GREEN, &ORANGE = bgrows::ORANGE, &RED = bgrows::RED,
                                   &PINK = bgrows::PINK, &BROWN = bgrows::BROWN, &BLUE = bgrows::BLUE;
    // clang-format off
    static constexpr const auto& ROCK2 = bgrows::ROCK2;
    static constexpr const auto& MAPLE = bgrows::MAPLE;
    static constexpr const auto& OAK = bgrows::OAK;
    static constexpr const auto& OAK2 = bgrows::OAK2;
    static constexpr const auto& LEAF = bgrows::LEAF;
    static constexpr const auto& SPIKES = bgrows::SPIKES;
    static constexpr const auto& SPIKES2 = bgrows::SPIKES2;
    static constexpr const auto& FLOWER = bgrows::FLOWER;
    static constexpr const auto& SNOW = bgrows::SNOW;
    static constexpr const auto& SPIRAL = bgrows::SPIRAL;
    static constexpr const auto& SPIRAL2 = bgrows::SPIRAL2;
    static constexpr const auto& STAR = bgrows::STAR;
    static constexpr const auto& STAR2 = bgrows::STAR2;
    static constexpr const auto& STAR3 = bgrows::STAR3;
    static constexpr const auto& GEAR1 = bgrows::GEAR1;
    static constexpr const auto& GEAR2 = bgrows::GEAR2;
    static constexpr const auto& FEATHER = bgrows::FEATHER;
    static constexpr const auto& FEATHER2 = bgrows::FEATHER2;
    static constexpr const auto& SAW = bgrows::SAW;
    static constexpr const auto& SAW2 = bgrows::SAW2;
    static constexpr const auto& NINJA = bgrows::NINJA;
    static constexpr const auto& NINJA2 = bgrows::NINJA2;
    static constexpr const auto& LAYER_SANDROCKS = bgrows::LAYER_SANDROCKS;
    static constexpr const auto& LAYER_CORAL = bgrows::LAYER_CORAL;
    static constexpr const auto& LAYER_PIPES = bgrows::LAYER_PIPES;
    static constexpr const auto& LAYER_SNOWROCKS = bgrows::LAYER_SNOWROCKS;
    static constexpr const auto& LAYER_CRYSTALS = bgrows::LAYER_CRYSTALS;
    static constexpr const auto& LAYER_DARKROCKS = bgrows::LAYER_DARKROCKS;
    static constexpr const auto& LAYER_DEADTREES = bgrows::LAYER_DEADTREES;
    static constexpr const auto& LAYER_DEADTREES2 = bgrows::LAYER_DEADTREES2;
    static constexpr const auto& LAYER_TREES = bgrows::LAYER_TREES;
    static constexpr const auto& LAYER_LAVA = bgrows::LAYER_LAVA;
    static constexpr const auto& LAYER_LAVA2 = bgrows::LAYER_LAVA2;
    static constexpr const auto& LAYER_LAVA3 = bgrows::LAYER_LAVA3;
    static constexpr const auto& LAYER_REDGLOW = bgrows::LAYER_REDGLOW;
    static constexpr const auto& LAYER_RAINBOW = bgrows::LAYER_RAINBOW;
    static constexpr const auto& LAYER_WATER = bgrows::LAYER_WATER;
    static constexpr const auto& LAYER_GIRDERS = bgrows::LAYER_GIRDERS;
    static constexpr const auto& LAYER_CLOUDS = bgrows::LAYER_CLOUDS;
    static constexpr const auto& LAYER_STARS = bgrows::LAYER_STARS;
    static constexpr const auto& LAYER_BLACKHOLES = bgrows::LAYER_BLACKHOLES;
    static constexpr const auto& LAYER_CAVE = bgrows::LAYER_CAVE;
    static constexpr const auto& LAYER_ASTEROIDS = bgrows::LAYER_ASTEROIDS;
    static constexpr const auto& FOREST_TOWN = bgrows::FOREST_TOWN;
    static constexpr const auto& FOREST_STUMPS = bgrows::FOREST_STUMPS;
    static constexpr const auto& FOREST_THORNS = bgrows::FOREST_THORNS;
    static constexpr const auto& FOREST_FLOWERS = bgrows::FOREST_FLOWERS;
    static constexpr const auto& FOREST_BOSS = bgrows::FOREST_BOSS;
    static constexpr const auto& FOREST_BOSS_2 = bgrows::FOREST_BOSS_2;
    static constexpr const auto& WATER_BEACH = bgrows::WATER_BEACH;
    static constexpr const auto& WATER_CORAL = bgrows::WATER_CORAL;
    static constexpr const auto& WATER_ROCKS = bgrows::WATER_ROCKS;
    static constexpr const auto& WATER_SNOW = bgrows::WATER_SNOW;
    static constexpr const auto& WATER_BOSS = bgrows::WATER_BOSS;
    static constexpr const auto& WATER_BOSS_2 = bgrows::WATER_BOSS_2;
    static constexpr const auto& SAND_ROCKS = bgrows::SAND_ROCKS;
    static constexpr const auto& SAND_TOWN = bgrows::SAND_TOWN;
    static constexpr const auto& SAND_CACTI = bgrows::SAND_CACTI;
    static constexpr const auto& SAND_TEMPLE = bgrows::SAND_TEMPLE;
    static constexpr const auto& SAND_BOSS = bgrows::SAND_BOSS;
    static constexpr const auto& SAND_BOSS_2 = bgrows::SAND_BOSS_2;
    static constexpr const auto& SNOW_FOREST = bgrows::SNOW_FOREST;
    static constexpr const auto& SNOW_ROCKS = bgrows::SNOW_ROCKS;
    static constexpr const auto& SNOW_ICE = bgrows::SNOW_ICE;
    static constexpr const auto& SNOW_CAVE = bgrows::SNOW_CAVE;
    static constexpr const auto& SNOW_BOSS = bgrows::SNOW_BOSS;
    static constexpr const auto& SNOW_BOSS_2 = bgrows::SNOW_BOSS_2;
    static constexpr const auto& SWAMP_RIVER = bgrows::SWAMP_RIVER;
    static constexpr const auto& SWAMP_STUMPS = bgrows::SWAMP_STUMPS;
    static constexpr const auto& SWAMP_FLOWERS = bgrows::SWAMP_FLOWERS;
    static constexpr const auto& SWAMP_PLANTS = bgrows::SWAMP_PLANTS;
    static constexpr const auto& SWAMP_BOSS = bgrows::SWAMP_BOSS;
    static constexpr const auto& SWAMP_BOSS_2 = bgrows::SWAMP_BOSS_2;
    static constexpr const auto& LAVA_FOREST = bgrows::LAVA_FOREST;
    static constexpr const auto& LAVA_RIVER = bgrows::LAVA_RIVER;
    static constexpr const auto& LAVA_PUDDLES = bgrows::LAVA_PUDDLES;
    static constexpr const auto& LAVA_CRYSTALS = bgrows::LAVA_CRYSTALS;
    static constexpr const auto& LAVA_BOSS = bgrows::LAVA_BOSS;
    static constexpr const auto& LAVA_BOSS_2 = bgrows::LAVA_BOSS_2;
    static constexpr const auto& TECH_PIPES = bgrows::TECH_PIPES;
    static constexpr const auto& TECH_DOORS = bgrows::TECH_DOORS;
    static constexpr const auto& TECH_SEWAGE = bgrows::TECH_SEWAGE;
    static constexpr const auto& TECH_WIRES = bgrows::TECH_WIRES;
    static constexpr const auto& TECH_BOSS = bgrows::TECH_BOSS;
    static constexpr const auto& TECH_BOSS_2 = bgrows::TECH_BOSS_2;
    static constexpr const auto& EVIL_THORNS = bgrows::EVIL_THORNS;
    static constexpr const auto& EVIL_TREES = bgrows::EVIL_TREES;
    static constexpr const auto& EVIL_GRAVES = bgrows::EVIL_GRAVES;
    static constexpr const auto& EVIL_BONES = bgrows::EVIL_BONES;
    static constexpr const auto& EVIL_BOSS = bgrows::EVIL_BOSS;
    static constexpr const auto& EVIL_BOSS_2 = bgrows::EVIL_BOSS_2;
    static constexpr const auto& SKY_CLOUDS = bgrows::SKY_CLOUDS;
    static constexpr const auto& SKY_DARK = bgrows::SKY_DARK;
    static constexpr const auto& SKY_ICE = bgrows::SKY_ICE;
    static constexpr const auto& SKY_TEMPLE = bgrows::SKY_TEMPLE;
    static constexpr const auto& SKY_BOSS = bgrows::SKY_BOSS;
    static constexpr const auto& SKY_BOSS_2 = bgrows::SKY_BOSS_2;
    static constexpr const auto& SPACE_STARS = bgrows::SPACE_STARS;
    static constexpr const auto& SPACE_ASTEROIDS = bgrows::SPACE_ASTEROIDS;
    static constexpr const auto& SPACE_BLACKHOLES = bgrows::SPACE_BLACKHOLES;
    static constexpr const auto& SPACE_CAVE = bgrows::SPACE_CAVE;
    static constexpr const auto& SPACE_BOSS = bgrows::SPACE_BOSS;
    static constexpr const auto& ALL_BGS = bgrows::ALL_BGS;
    static constexpr const auto& ALL_BGS_2 = bgrows::ALL_BGS_2;
    // clang-format on

    // Instance state.
    pf::Image *BG0 = nullptr, *BG1 = nullptr, *BG2 = nullptr, *BG3 = nullptr, *BG4 = nullptr;
    std::vector<pf::TexturePtr> textureList;
    std::unique_ptr<pf::ParticleSystem> particles;
    std::unique_ptr<pf::ParticleConfig> pConfig;
    pf::Quad* dark = nullptr;

    // The stage row a campaign level uses: its slot's row, except in world 3, where slots 1 and 3
    // trade rows. A slot without a row gives the world's first.
    static const BgStageRow& campaignRow(int world, int slot);
    // A survival level's row, picked uniformly among its world's stage rows (world 10: the four space
    // rows in slot 6, every stage row in slot 7).
    static const BgStageRow& survivalRow(int world, int slot);

    // Builds the particle atlas; once, before any background exists.
    static void init();
    void createBackground(const BgStageRow& row);
    // The row of the per-slot table at that index; a slot without a row builds nothing.
    void createBackground(int allBgsIndex);
    void setBackground(const BgParticleRow& particle, ColorPair colors, const std::string& platform);
    void speedUp(double factor = 1.12);
    void update() {}
    void teardown();

    static void reset(); // tests only

private:
    pf::Image& createBitmap(int frame);
    // Puts two copies h apart, both g up, and scrolls them down by h once per cycle, for ever.
    void scroll(pf::Image& upper, pf::Image& lower, int height, int gap, double cycleSeconds);
};
