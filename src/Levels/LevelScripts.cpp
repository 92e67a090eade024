/*
 * Maps world numbers to their music and level class, and creates the level to be played. Each
 * WORLDS entry pairs a track name with a factory, and makeLevelScript calls the one chosen by
 * Options, unless survival mode bypasses the table. Worlds count from 1 and entries from 0, so
 * every lookup subtracts one.
 */
#include "Levels/LevelScripts.h"

#include <algorithm>

#include "Levels/Level1.h"
#include "Levels/Level10.h"
#include "Levels/Level2.h"
#include "Levels/Level3.h"
#include "Levels/Level4.h"
#include "Levels/Level5.h"
#include "Levels/Level6.h"
#include "Levels/Level7.h"
#include "Levels/Level8.h"
#include "Levels/Level9.h"
#include "Levels/Survival.h"
#include "core/Options.h"

namespace {
template <class L> std::unique_ptr<Level> make() {
    return std::make_unique<L>();
}
} // namespace

// clang-format off
const std::array<LevelScripts::World, 10> LevelScripts::WORLDS{{
    // music            script
    {"ForestTheme",     &make<Level1>},
    {"SeaTheme",        &make<Level2>},
    {"DesertTheme",     &make<Level3>},
    {"SnowTheme",       &make<Level4>},
    {"SwampTheme",      &make<Level5>},
    {"VolcanoTheme",    &make<Level6>},
    {"FactoryTheme",    &make<Level7>},
    {"DarknessTheme",   &make<Level8>},
    {"SkyTheme",        &make<Level9>},
    {"SpaceTheme",      &make<Level10>},
}};
// clang-format on

const std::string& LevelScripts::worldTrack(int world) {
    // Strings kept for callers that hold the key (Level::music, BGM).
    static const auto tracks = [] {
        // Built once, on the first call, so the returned references stay valid afterwards.
        std::array<std::string, 10> out;
        for (std::size_t k = 0; k < WORLDS.size(); ++k)
            out[k] = std::string(WORLDS[k].music);
        return out;
    }();
    return tracks[std::size_t(std::clamp(world, 1, 10) - 1)];
}

int LevelScripts::stageRow(int world, int slot) {
    // Seven rows per world, although a script has six slots: world 9, slot 3 gives 8 * 7 + 2 = 58.
    return (std::clamp(world, 1, 10) - 1) * 7 + (std::clamp(slot, 1, 7) - 1);
}

std::unique_ptr<Level> makeLevelScript() {
    if (Options::survivalMode) return std::make_unique<Survival>();
    const int world = Options::startWorld;
    const auto& worlds = LevelScripts::WORLDS;
    // An unknown world falls back to world 1, whereas worldTrack clamps, so 11 would give world
    // 10's track there.
    const LevelScripts::World& row = world >= 1 && world <= 10 ? worlds[std::size_t(world - 1)] : worlds[0];
    return row.script();
}
