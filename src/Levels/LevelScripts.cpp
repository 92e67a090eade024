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

const std::string& LevelScripts::worldTrack(int world) {
    static const std::array<std::string, 10> tracks{"ForestTheme",   "SeaTheme",     "DesertTheme", "SnowTheme",
                                                    "SwampTheme",    "VolcanoTheme", "FactoryTheme",
                                                    "DarknessTheme", "SkyTheme",     "SpaceTheme"};
    return tracks[std::clamp(world, 1, 10) - 1];
}

int LevelScripts::stageRow(int world, int slot) {
    return (std::clamp(world, 1, 10) - 1) * 7 + (std::clamp(slot, 1, 7) - 1);
}

std::unique_ptr<Level> makeLevelScript() {
    if (Options::survivalMode) return std::make_unique<Survival>();
    switch (Options::startWorld) {
    case 2: return std::make_unique<Level2>();
    case 3: return std::make_unique<Level3>();
    case 4: return std::make_unique<Level4>();
    case 5: return std::make_unique<Level5>();
    case 6: return std::make_unique<Level6>();
    case 7: return std::make_unique<Level7>();
    case 8: return std::make_unique<Level8>();
    case 9: return std::make_unique<Level9>();
    case 10: return std::make_unique<Level10>();
    default: return std::make_unique<Level1>();
    }
}
