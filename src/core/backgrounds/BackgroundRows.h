#pragma once
// The rows the scrolling backgrounds are built from: colours and particle rows for the drifting scenery
// particles, layer rows for the second art layer and the 59 stage rows, plus the per-slot table. Plain
// constant data; `Background` exposes them under their own names.
#include <array>
#include <string_view>

struct BgColor {
    float red, green, blue, alpha;
};

struct BgParticleRow {
    std::string_view name;
    std::string_view startFrame; // first and last frame of the particle animation
    std::string_view endFrame;
    int range;   // frames from first to last; non-zero: each particle starts on a random one
    double size; // factor on all particle sizes
    const BgColor* color;
    const BgColor* color2;
};

struct BgLayerRow {
    std::string_view name;
    int frame;    // frame of the art clip
    int height;   // scroll period in pixels
    int gap;      // pixels both copies are shifted up
    bool under;   // the upper copy is built first (lies beneath the lower one)
    double speed; // one cycle lasts 3 / speed seconds; 0 keeps the layer still
};

struct BgStageRow {
    std::string_view name;
    int frame;
    int height;
    int gap;
    bool under;
    double speed;            // one cycle lasts 3.3 / speed seconds
    const BgLayerRow* layer; // null: no layer
    const BgParticleRow* particle;
    std::string_view platform; // prefix of the platform texture name
};

namespace bgrows {

extern const BgColor GREEN, ORANGE, RED, PINK, BROWN, BLUE;

extern const BgParticleRow ROCK2, MAPLE, OAK, OAK2, LEAF, SPIKES, SPIKES2, FLOWER, SNOW, SPIRAL, SPIRAL2,
    STAR, STAR2, STAR3, GEAR1, GEAR2, FEATHER, FEATHER2, SAW, SAW2, NINJA, NINJA2;

extern const BgLayerRow LAYER_SANDROCKS, LAYER_CORAL, LAYER_PIPES, LAYER_SNOWROCKS, LAYER_CRYSTALS,
    LAYER_DARKROCKS, LAYER_DEADTREES, LAYER_DEADTREES2, LAYER_TREES, LAYER_LAVA, LAYER_LAVA2, LAYER_LAVA3,
    LAYER_REDGLOW, LAYER_RAINBOW, LAYER_WATER, LAYER_GIRDERS, LAYER_CLOUDS, LAYER_STARS, LAYER_BLACKHOLES,
    LAYER_CAVE, LAYER_ASTEROIDS;

extern const BgStageRow FOREST_TOWN, FOREST_STUMPS, FOREST_THORNS, FOREST_FLOWERS, FOREST_BOSS, FOREST_BOSS_2,
    WATER_BEACH, WATER_CORAL, WATER_ROCKS, WATER_SNOW, WATER_BOSS, WATER_BOSS_2, SAND_ROCKS, SAND_TOWN,
    SAND_CACTI, SAND_TEMPLE, SAND_BOSS, SAND_BOSS_2, SNOW_FOREST, SNOW_ROCKS, SNOW_ICE, SNOW_CAVE, SNOW_BOSS,
    SNOW_BOSS_2, SWAMP_RIVER, SWAMP_STUMPS, SWAMP_FLOWERS, SWAMP_PLANTS, SWAMP_BOSS, SWAMP_BOSS_2,
    LAVA_FOREST, LAVA_RIVER, LAVA_PUDDLES, LAVA_CRYSTALS, LAVA_BOSS, LAVA_BOSS_2, TECH_PIPES, TECH_DOORS,
    TECH_SEWAGE, TECH_WIRES, TECH_BOSS, TECH_BOSS_2, EVIL_THORNS, EVIL_TREES, EVIL_GRAVES, EVIL_BONES,
    EVIL_BOSS, EVIL_BOSS_2, SKY_CLOUDS, SKY_DARK, SKY_ICE, SKY_TEMPLE, SKY_BOSS, SKY_BOSS_2, SPACE_STARS,
    SPACE_ASTEROIDS, SPACE_BLACKHOLES, SPACE_CAVE, SPACE_BOSS;

// One entry per level slot at (world - 1) x 7 + (slot - 1); null marks a slot without a stage row.
extern const std::array<const BgStageRow*, 70> ALL_BGS;
// Every stage row once, for a uniform random pick.
extern const std::array<const BgStageRow*, 59> ALL_BGS_2;
extern const std::array<const BgLayerRow*, 21> ALL_LAYERS;
extern const std::array<const BgParticleRow*, 22> ALL_PARTICLES;

// The stage or layer row drawn on a frame of the art clip, or null.
const BgStageRow* stageForFrame(int frame);
const BgLayerRow* layerForFrame(int frame);

} // namespace bgrows
