/*
 * Holds the constant tables that the scrolling backgrounds read. A stage row points to a particle
 * row and, where it has one, to a layer row; a particle row points to two colours, so readers
 * follow addresses instead of looking up names. The arrays near the end gather the same objects by
 * level slot and as plain lists, and two search functions turn a frame number of the art clip back
 * into its row.
 */
#include "core/backgrounds/BackgroundRows.h"

namespace bgrows {

// Constants at namespace level are private to their source file unless declared extern first. The
// header's extern declarations make these rows visible elsewhere, so a new row needs one there
// too.
const BgColor GREEN{0, 1, 0, 0.1f};
const BgColor ORANGE{1, 0.7f, 0, 0.1f};
const BgColor RED{1, 0, 0, 0.1f};
const BgColor PINK{1, 0.4f, 0.6f, 0.1f};
const BgColor BROWN{0.8f, 0.4f, 0, 0.1f};
const BgColor BLUE{0.3f, 0.3f, 1, 0.1f};

// The range is written by hand and must equal the number of frames from start to end: Rock1 to
// Rock3 gives 3, Leaf10 to Leaf13 further down gives 4. The frame names have to be in the scenery
// list of SpriteCatalog.cpp.
const BgParticleRow ROCK2{"ROCK2", "Rock1", "Rock3", 3, 1, &RED, &RED};
const BgParticleRow MAPLE{"MAPLE", "Maple1", "Maple5", 5, 1, &GREEN, &GREEN};
const BgParticleRow OAK{"OAK", "Oak1", "Oak5", 5, 0.7, &ORANGE, &BROWN};
const BgParticleRow OAK2{"OAK2", "Oak1", "Oak5", 5, 0.7, &GREEN, &GREEN};
const BgParticleRow LEAF{"LEAF", "Leaf10", "Leaf13", 4, 1, &GREEN, &GREEN};
const BgParticleRow SPIKES{"SPIKES", "Spikes1", "Spikes4", 4, 1, &BROWN, &GREEN};
const BgParticleRow SPIKES2{"SPIKES2", "Spikes1", "Spikes4", 4, 1, &ORANGE, &ORANGE};
const BgParticleRow FLOWER{"FLOWER", "Flower5", "Flower7", 3, 0.7, &PINK, &RED};
const BgParticleRow SNOW{"SNOW", "Snow1", "Snow3", 3, 1, &BLUE, &BLUE};
const BgParticleRow SPIRAL{"SPIRAL", "Spiral1", "Spiral2", 2, 1, &BLUE, &PINK};
const BgParticleRow SPIRAL2{"SPIRAL2", "Spiral1", "Spiral2", 2, 1, &ORANGE, &ORANGE};
const BgParticleRow STAR{"STAR", "Star1", "Star1", 1, 1, &ORANGE, &ORANGE};
const BgParticleRow STAR2{"STAR2", "Star1", "Star1", 1, 1, &BLUE, &BLUE};
const BgParticleRow STAR3{"STAR3", "Star1", "Star1", 1, 1, &RED, &RED};
const BgParticleRow GEAR1{"GEAR1", "Gear1", "Gear3", 3, 1, &ORANGE, &ORANGE};
const BgParticleRow GEAR2{"GEAR2", "Gear4", "Gear6", 3, 1, &RED, &RED};
const BgParticleRow FEATHER{"FEATHER", "Feather1", "Feather3", 3, 1, &BLUE, &BLUE};
const BgParticleRow FEATHER2{"FEATHER2", "Feather1", "Feather3", 3, 1, &ORANGE, &ORANGE};
const BgParticleRow SAW{"SAW", "Saw1", "Saw3", 3, 1, &ORANGE, &ORANGE};
const BgParticleRow SAW2{"SAW2", "Saw1", "Saw3", 3, 1, &RED, &RED};
const BgParticleRow NINJA{"NINJA", "Ninja1", "Ninja3", 3, 1, &RED, &RED};
const BgParticleRow NINJA2{"NINJA2", "Ninja1", "Ninja3", 3, 1, &ORANGE, &ORANGE};

// At 3 / speed seconds per cycle this layer takes 3 / 1.1 = 2.73 s for its 630 pixels, about 231
// pixels a second. A new height therefore changes the visible speed as well, and it has to match
// the period with which the art of that frame repeats, or a seam shows.
const BgLayerRow LAYER_SANDROCKS{"LAYER_SANDROCKS", 53, 630, 40, true, 1.1};
const BgLayerRow LAYER_CORAL{"LAYER_CORAL", 52, 691, 30, true, 0.95};
const BgLayerRow LAYER_PIPES{"LAYER_PIPES", 66, 691, 30, true, 1.1};
const BgLayerRow LAYER_SNOWROCKS{"LAYER_SNOWROCKS", 60, 691, 30, true, 0.95};
const BgLayerRow LAYER_CRYSTALS{"LAYER_CRYSTALS", 61, 691, 30, true, 0.95};
const BgLayerRow LAYER_DARKROCKS{"LAYER_DARKROCKS", 69, 691, 30, true, 1.05};
const BgLayerRow LAYER_DEADTREES{"LAYER_DEADTREES", 62, 691, 30, true, 1.1};
const BgLayerRow LAYER_DEADTREES2{"LAYER_DEADTREES2", 73, 691, 30, true, 1.1};
const BgLayerRow LAYER_TREES{"LAYER_TREES", 54, 610, 0, true, 1.1};
const BgLayerRow LAYER_LAVA{"LAYER_LAVA", 63, 691, 0, true, 1.1};
const BgLayerRow LAYER_LAVA2{"LAYER_LAVA2", 64, 691, 0, true, 1.1};
const BgLayerRow LAYER_LAVA3{"LAYER_LAVA3", 65, 691, 0, true, 1.1};
const BgLayerRow LAYER_REDGLOW{"LAYER_REDGLOW", 68, 800, 55, true, 0.95};
// Speed 0 keeps this layer still, so code that works out 3 / speed has to test for zero first.
const BgLayerRow LAYER_RAINBOW{"LAYER_RAINBOW", 56, 700, 0, true, 0};
const BgLayerRow LAYER_WATER{"LAYER_WATER", 72, 858, 1, true, 0.92};
const BgLayerRow LAYER_GIRDERS{"LAYER_GIRDERS", 55, 803, 30, true, 1.1};
const BgLayerRow LAYER_CLOUDS{"LAYER_CLOUDS", 71, 990, 50, true, 1.1};
const BgLayerRow LAYER_STARS{"LAYER_STARS", 51, 720, 0, true, 0.66};
const BgLayerRow LAYER_BLACKHOLES{"LAYER_BLACKHOLES", 57, 940, 0, true, 0.66};
const BgLayerRow LAYER_CAVE{"LAYER_CAVE", 58, 693, 60, true, 1.1};
const BgLayerRow LAYER_ASTEROIDS{"LAYER_ASTEROIDS", 59, 1220, 0, true, 0.7};

// Makes a stage row and its printable name from one token, so the two can't drift apart, and sets
// under to true for all of them. The particle is passed as a bare name and gets its & here; the
// layer is passed as a whole pointer because it may be nullptr.
#define ROW(name, frame, height, gap, speed, layer, particle, platform)                                      \
    const BgStageRow name {                                                                                  \
#name, frame, height, gap, true, speed, layer, &particle, platform                                   \
    }

// The last argument is the prefix to which SpriteCatalog.cpp's names add Platform, here
// LeafPlatform.
ROW(FOREST_TOWN, 1, 681, 123, 1, nullptr, MAPLE, "Leaf");
ROW(FOREST_STUMPS, 2, 641, 72, 1, nullptr, OAK, "Wood");
ROW(FOREST_THORNS, 3, 682, 70, 1, nullptr, SPIKES, "Spiky");
ROW(FOREST_FLOWERS, 4, 681, 122, 1, nullptr, FLOWER, "Flower");
ROW(FOREST_BOSS, 5, 680, 122, 1, nullptr, LEAF, "Leaf");
// The _BOSS_2 rows have clip frames of their own from 100 up, but their height and gap repeat
// those of another row, here FOREST_BOSS.
ROW(FOREST_BOSS_2, 100, 680, 122, 1, nullptr, OAK2, "Leaf");
ROW(WATER_BEACH, 6, 859, 100, 0.9, &LAYER_WATER, STAR, "Brown");
// Stage and layer scroll at different rates: the stage moves 658 pixels in 3.3 / 0.9 = 3.67 s,
// about 179 a second, its layer 691 in 3 / 0.95 = 3.16 s, about 219 a second.
ROW(WATER_CORAL, 7, 658, 45, 0.9, &LAYER_CORAL, SPIRAL, "Gray");
ROW(WATER_ROCKS, 8, 660, 69, 1, &LAYER_SANDROCKS, SPIRAL, "Brown");
ROW(WATER_SNOW, 9, 659, 0, 1, &LAYER_SNOWROCKS, SNOW, "Gray");
ROW(WATER_BOSS, 10, 859, 50, 0.9, &LAYER_WATER, STAR, "Brown");
ROW(WATER_BOSS_2, 101, 659, 0, 1, nullptr, SPIRAL, "Gray");
ROW(SAND_ROCKS, 11, 952, 57, 0.75, &LAYER_SANDROCKS, NINJA2, "Brown");
ROW(SAND_TOWN, 12, 721, 106, 1, nullptr, NINJA2, "Brown");
ROW(SAND_CACTI, 13, 745, 115, 0.92, &LAYER_SANDROCKS, SPIKES2, "Cactus");
ROW(SAND_TEMPLE, 14, 856, 176, 0.7, nullptr, FEATHER2, "Slab");
ROW(SAND_BOSS, 15, 666, 22, 1, nullptr, SAW, "Brown");
ROW(SAND_BOSS_2, 102, 721, 106, 1, nullptr, GEAR1, "Brown");
ROW(SNOW_FOREST, 16, 742, 147, 1, nullptr, SNOW, "Wood2");
ROW(SNOW_ROCKS, 17, 644, 48, 1, &LAYER_SNOWROCKS, SNOW, "Gray");
ROW(SNOW_ICE, 18, 751, 61, 1, &LAYER_SNOWROCKS, SNOW, "Ice");
ROW(SNOW_CAVE, 19, 638, 22, 1, &LAYER_SNOWROCKS, SNOW, "Ice");
ROW(SNOW_BOSS, 20, 654, 32, 1, &LAYER_CRYSTALS, SNOW, "Gray");
ROW(SNOW_BOSS_2, 103, 666, 22, 1, nullptr, SNOW, "Gray");
ROW(SWAMP_RIVER, 21, 661, 24, 0.93, &LAYER_TREES, LEAF, "Lily");
ROW(SWAMP_STUMPS, 22, 719, 108, 1, nullptr, LEAF, "Wood");
ROW(SWAMP_FLOWERS, 23, 701, 97, 0.93, &LAYER_TREES, FLOWER, "Flower2");
ROW(SWAMP_PLANTS, 24, 715, 112, 0.93, &LAYER_TREES, SPIKES, "Lily");
ROW(SWAMP_BOSS, 25, 755, 130, 1, &LAYER_DEADTREES, SPIKES, "Spiky2");
ROW(SWAMP_BOSS_2, 104, 719, 108, 1, nullptr, LEAF, "Wood");
ROW(LAVA_FOREST, 26, 667, 53, 1, &LAYER_DEADTREES, OAK, "Leaf2");
ROW(LAVA_RIVER, 27, 701, 61, 1, &LAYER_LAVA, ROCK2, "Lava");
ROW(LAVA_PUDDLES, 28, 697, 66, 1, &LAYER_LAVA2, ROCK2, "Lava");
// Frame numbers don't follow the row order: this row has 30 and LAVA_BOSS 29, so a frame can't be
// derived from a position in a list.
ROW(LAVA_CRYSTALS, 30, 662, 43, 1, &LAYER_LAVA3, GEAR2, "Black");
ROW(LAVA_BOSS, 29, 650, 24, 1, &LAYER_LAVA, ROCK2, "Lava");
ROW(LAVA_BOSS_2, 105, 701, 61, 1, &LAYER_LAVA, ROCK2, "Lava");
ROW(TECH_PIPES, 31, 662, 0, 1, &LAYER_PIPES, GEAR2, "Metal2");
ROW(TECH_DOORS, 32, 645, 16, 1, &LAYER_GIRDERS, SAW, "Metal2");
ROW(TECH_SEWAGE, 33, 667, 66, 1, &LAYER_GIRDERS, GEAR2, "Metal");
ROW(TECH_WIRES, 35, 662, 4, 1, &LAYER_GIRDERS, GEAR2, "Metal2");
ROW(TECH_BOSS, 34, 768, 62, 1, &LAYER_PIPES, SAW2, "Metal");
ROW(TECH_BOSS_2, 106, 667, 66, 1, &LAYER_GIRDERS, SNOW, "Metal");
ROW(EVIL_THORNS, 36, 709, 102, 1, &LAYER_DEADTREES, SPIKES, "Spiky2");
ROW(EVIL_TREES, 37, 691, 107, 1, &LAYER_DEADTREES, OAK, "Spiky2");
ROW(EVIL_GRAVES, 38, 744, 130, 1, &LAYER_DEADTREES, OAK, "Gray");
ROW(EVIL_BONES, 39, 698, 76, 1, &LAYER_DARKROCKS, NINJA, "Black");
ROW(EVIL_BOSS, 109, 691, 107, 1, &LAYER_DEADTREES2, NINJA, "Black");
ROW(EVIL_BOSS_2, 107, 691, 107, 1, &LAYER_DEADTREES, OAK, "Spiky2");
ROW(SKY_CLOUDS, 41, 715, 120, 1, &LAYER_CLOUDS, FEATHER, "Gray");
ROW(SKY_DARK, 42, 712, 120, 1, &LAYER_CLOUDS, SPIRAL2, "Brown");
ROW(SKY_ICE, 43, 844, 160, 1, &LAYER_CLOUDS, SNOW, "Ice");
ROW(SKY_TEMPLE, 44, 908, 160, 1, &LAYER_CLOUDS, NINJA2, "Slab");
ROW(SKY_BOSS, 45, 698, 120, 1, &LAYER_RAINBOW, STAR, "Slab");
ROW(SKY_BOSS_2, 108, 698, 120, 1, &LAYER_CLOUDS, FEATHER, "Slab");
ROW(SPACE_STARS, 46, 706, 137, 0.6, &LAYER_STARS, STAR2, "Metal");
ROW(SPACE_ASTEROIDS, 47, 706, 137, 0.6, &LAYER_ASTEROIDS, STAR3, "Metal");
ROW(SPACE_BLACKHOLES, 48, 706, 137, 0.6, &LAYER_BLACKHOLES, STAR, "Metal");
ROW(SPACE_CAVE, 49, 619, 16, 1, &LAYER_CAVE, SPIRAL2, "Metal");
ROW(SPACE_BOSS, 40, 622, 0, 0.8, &LAYER_REDGLOW, NINJA, "Black");

#undef ROW

// Ten worlds of seven slots. World 2, slot 3 is index (2 - 1) x 7 + 2 = 9, WATER_CORAL. Slot 7 is
// null in each world and so is slot 6 of world 10, so readers have to test for null. These nulls
// also hold the grid together: removing one would shift the worlds after it. The order within a
// world is that of the slots, not of the list below; world 7 starts with TECH_BOSS.
const std::array<const BgStageRow*, 70> ALL_BGS{
    &FOREST_TOWN, &FOREST_STUMPS,   &FOREST_THORNS, &FOREST_FLOWERS,   &FOREST_BOSS, &FOREST_BOSS_2, nullptr,
    &WATER_BEACH, &WATER_ROCKS,     &WATER_CORAL,   &WATER_SNOW,       &WATER_BOSS,  &WATER_BOSS_2,  nullptr,
    &SAND_ROCKS,  &SAND_TOWN,       &SAND_CACTI,    &SAND_TEMPLE,      &SAND_BOSS,   &SAND_BOSS_2,   nullptr,
    &SNOW_FOREST, &SNOW_ROCKS,      &SNOW_ICE,      &SNOW_CAVE,        &SNOW_BOSS,   &SNOW_BOSS_2,   nullptr,
    &SWAMP_RIVER, &SWAMP_STUMPS,    &SWAMP_FLOWERS, &SWAMP_PLANTS,     &SWAMP_BOSS,  &SWAMP_BOSS_2,  nullptr,
    &LAVA_FOREST, &LAVA_RIVER,      &LAVA_PUDDLES,  &LAVA_CRYSTALS,    &LAVA_BOSS,   &LAVA_BOSS_2,   nullptr,
    &TECH_BOSS,   &TECH_SEWAGE,     &TECH_WIRES,    &TECH_PIPES,       &TECH_DOORS,  &TECH_BOSS_2,   nullptr,
    &EVIL_THORNS, &EVIL_TREES,      &EVIL_GRAVES,   &EVIL_BONES,       &EVIL_BOSS,   &EVIL_BOSS_2,   nullptr,
    &SKY_CLOUDS,  &SKY_DARK,        &SKY_ICE,       &SKY_TEMPLE,       &SKY_BOSS,    &SKY_BOSS_2,    nullptr,
    &SPACE_STARS, &SPACE_ASTEROIDS, &SPACE_CAVE,    &SPACE_BLACKHOLES, &SPACE_BOSS,  nullptr,        nullptr,
};

// Holds no null, which stageForFrame relies on when it reads row->frame untested. A new row means
// raising 59 here and in the header; a size larger than the number of entries would leave nulls at
// the end.
const std::array<const BgStageRow*, 59> ALL_BGS_2{
    &FOREST_TOWN, &FOREST_STUMPS,   &FOREST_THORNS,    &FOREST_FLOWERS, &FOREST_BOSS, &FOREST_BOSS_2,
    &WATER_BEACH, &WATER_CORAL,     &WATER_ROCKS,      &WATER_SNOW,     &WATER_BOSS,  &WATER_BOSS_2,
    &SAND_ROCKS,  &SAND_TOWN,       &SAND_CACTI,       &SAND_TEMPLE,    &SAND_BOSS,   &SAND_BOSS_2,
    &SNOW_FOREST, &SNOW_ROCKS,      &SNOW_ICE,         &SNOW_CAVE,      &SNOW_BOSS,   &SNOW_BOSS_2,
    &SWAMP_RIVER, &SWAMP_STUMPS,    &SWAMP_FLOWERS,    &SWAMP_PLANTS,   &SWAMP_BOSS,  &SWAMP_BOSS_2,
    &LAVA_FOREST, &LAVA_RIVER,      &LAVA_PUDDLES,     &LAVA_CRYSTALS,  &LAVA_BOSS,   &LAVA_BOSS_2,
    &TECH_PIPES,  &TECH_DOORS,      &TECH_SEWAGE,      &TECH_WIRES,     &TECH_BOSS,   &TECH_BOSS_2,
    &EVIL_THORNS, &EVIL_TREES,      &EVIL_GRAVES,      &EVIL_BONES,     &EVIL_BOSS,   &EVIL_BOSS_2,
    &SKY_CLOUDS,  &SKY_DARK,        &SKY_ICE,          &SKY_TEMPLE,     &SKY_BOSS,    &SKY_BOSS_2,
    &SPACE_STARS, &SPACE_ASTEROIDS, &SPACE_BLACKHOLES, &SPACE_CAVE,     &SPACE_BOSS,
};

const std::array<const BgLayerRow*, 21> ALL_LAYERS{
    &LAYER_SANDROCKS, &LAYER_CORAL,     &LAYER_PIPES,      &LAYER_SNOWROCKS,  &LAYER_CRYSTALS,
    &LAYER_DARKROCKS, &LAYER_DEADTREES, &LAYER_DEADTREES2, &LAYER_TREES,      &LAYER_LAVA,
    &LAYER_LAVA2,     &LAYER_LAVA3,     &LAYER_REDGLOW,    &LAYER_RAINBOW,    &LAYER_WATER,
    &LAYER_GIRDERS,   &LAYER_CLOUDS,    &LAYER_STARS,      &LAYER_BLACKHOLES, &LAYER_CAVE,
    &LAYER_ASTEROIDS,
};

const std::array<const BgParticleRow*, 22> ALL_PARTICLES{
    &ROCK2, &MAPLE, &OAK,   &OAK2,  &LEAF,  &SPIKES,  &SPIKES2,  &FLOWER, &SNOW, &SPIRAL, &SPIRAL2,
    &STAR,  &STAR2, &STAR3, &GEAR1, &GEAR2, &FEATHER, &FEATHER2, &SAW,    &SAW2, &NINJA,  &NINJA2,
};

// Scans the list from the front. The 59 frame numbers are distinct, so at most one row fits: 29
// gives LAVA_BOSS, while 50 runs to the end and gives null.
const BgStageRow* stageForFrame(int frame) {
    for (const BgStageRow* row : ALL_BGS_2)
        if (row->frame == frame) return row;
    return nullptr;
}

// Works like stageForFrame on the layer list. Layer frames lie between 51 and 73, where no stage
// has its frame, so at most one of the two functions finds a given number. 67 and 70 have no row
// and give null.
const BgLayerRow* layerForFrame(int frame) {
    for (const BgLayerRow* row : ALL_LAYERS)
        if (row->frame == frame) return row;
    return nullptr;
}

} // namespace bgrows
