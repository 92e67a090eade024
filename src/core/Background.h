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
#define TORVASSE2_ROW(name) static constexpr const auto& name = bgrows::name;
    TORVASSE2_ROW(ROCK2) TORVASSE2_ROW(MAPLE) TORVASSE2_ROW(OAK) TORVASSE2_ROW(OAK2) TORVASSE2_ROW(LEAF)
    TORVASSE2_ROW(SPIKES) TORVASSE2_ROW(SPIKES2) TORVASSE2_ROW(FLOWER) TORVASSE2_ROW(SNOW) TORVASSE2_ROW(SPIRAL)
    TORVASSE2_ROW(SPIRAL2) TORVASSE2_ROW(STAR) TORVASSE2_ROW(STAR2) TORVASSE2_ROW(STAR3) TORVASSE2_ROW(GEAR1)
    TORVASSE2_ROW(GEAR2) TORVASSE2_ROW(FEATHER) TORVASSE2_ROW(FEATHER2) TORVASSE2_ROW(SAW) TORVASSE2_ROW(SAW2)
    TORVASSE2_ROW(NINJA) TORVASSE2_ROW(NINJA2)
    TORVASSE2_ROW(LAYER_SANDROCKS) TORVASSE2_ROW(LAYER_CORAL) TORVASSE2_ROW(LAYER_PIPES)
    TORVASSE2_ROW(LAYER_SNOWROCKS) TORVASSE2_ROW(LAYER_CRYSTALS) TORVASSE2_ROW(LAYER_DARKROCKS)
    TORVASSE2_ROW(LAYER_DEADTREES) TORVASSE2_ROW(LAYER_DEADTREES2) TORVASSE2_ROW(LAYER_TREES)
    TORVASSE2_ROW(LAYER_LAVA) TORVASSE2_ROW(LAYER_LAVA2) TORVASSE2_ROW(LAYER_LAVA3) TORVASSE2_ROW(LAYER_REDGLOW)
    TORVASSE2_ROW(LAYER_RAINBOW) TORVASSE2_ROW(LAYER_WATER) TORVASSE2_ROW(LAYER_GIRDERS)
    TORVASSE2_ROW(LAYER_CLOUDS) TORVASSE2_ROW(LAYER_STARS) TORVASSE2_ROW(LAYER_BLACKHOLES) TORVASSE2_ROW(LAYER_CAVE)
    TORVASSE2_ROW(LAYER_ASTEROIDS)
    TORVASSE2_ROW(FOREST_TOWN) TORVASSE2_ROW(FOREST_STUMPS) TORVASSE2_ROW(FOREST_THORNS)
    TORVASSE2_ROW(FOREST_FLOWERS) TORVASSE2_ROW(FOREST_BOSS) TORVASSE2_ROW(FOREST_BOSS_2) TORVASSE2_ROW(WATER_BEACH)
    TORVASSE2_ROW(WATER_CORAL) TORVASSE2_ROW(WATER_ROCKS) TORVASSE2_ROW(WATER_SNOW) TORVASSE2_ROW(WATER_BOSS)
    TORVASSE2_ROW(WATER_BOSS_2) TORVASSE2_ROW(SAND_ROCKS) TORVASSE2_ROW(SAND_TOWN) TORVASSE2_ROW(SAND_CACTI)
    TORVASSE2_ROW(SAND_TEMPLE) TORVASSE2_ROW(SAND_BOSS) TORVASSE2_ROW(SAND_BOSS_2) TORVASSE2_ROW(SNOW_FOREST)
    TORVASSE2_ROW(SNOW_ROCKS) TORVASSE2_ROW(SNOW_ICE) TORVASSE2_ROW(SNOW_CAVE) TORVASSE2_ROW(SNOW_BOSS)
    TORVASSE2_ROW(SNOW_BOSS_2) TORVASSE2_ROW(SWAMP_RIVER) TORVASSE2_ROW(SWAMP_STUMPS) TORVASSE2_ROW(SWAMP_FLOWERS)
    TORVASSE2_ROW(SWAMP_PLANTS) TORVASSE2_ROW(SWAMP_BOSS) TORVASSE2_ROW(SWAMP_BOSS_2) TORVASSE2_ROW(LAVA_FOREST)
    TORVASSE2_ROW(LAVA_RIVER) TORVASSE2_ROW(LAVA_PUDDLES) TORVASSE2_ROW(LAVA_CRYSTALS) TORVASSE2_ROW(LAVA_BOSS)
    TORVASSE2_ROW(LAVA_BOSS_2) TORVASSE2_ROW(TECH_PIPES) TORVASSE2_ROW(TECH_DOORS) TORVASSE2_ROW(TECH_SEWAGE)
    TORVASSE2_ROW(TECH_WIRES) TORVASSE2_ROW(TECH_BOSS) TORVASSE2_ROW(TECH_BOSS_2) TORVASSE2_ROW(EVIL_THORNS)
    TORVASSE2_ROW(EVIL_TREES) TORVASSE2_ROW(EVIL_GRAVES) TORVASSE2_ROW(EVIL_BONES) TORVASSE2_ROW(EVIL_BOSS)
    TORVASSE2_ROW(EVIL_BOSS_2) TORVASSE2_ROW(SKY_CLOUDS) TORVASSE2_ROW(SKY_DARK) TORVASSE2_ROW(SKY_ICE)
    TORVASSE2_ROW(SKY_TEMPLE) TORVASSE2_ROW(SKY_BOSS) TORVASSE2_ROW(SKY_BOSS_2) TORVASSE2_ROW(SPACE_STARS)
    TORVASSE2_ROW(SPACE_ASTEROIDS) TORVASSE2_ROW(SPACE_BLACKHOLES) TORVASSE2_ROW(SPACE_CAVE)
    TORVASSE2_ROW(SPACE_BOSS) TORVASSE2_ROW(ALL_BGS) TORVASSE2_ROW(ALL_BGS_2)
#undef TORVASSE2_ROW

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
