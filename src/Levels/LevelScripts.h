#pragma once
// Choosing the level script of a run, and the stage rows the scripts take their backgrounds from.
#include <array>
#include <memory>
#include <string>

class Level;

class LevelScripts {
public:
    static inline const std::array<std::string, 4> BOSS_TRACKS{"Boss1Theme", "Boss2Theme", "Boss4Theme",
                                                                "Boss3Theme"};
    // World theme of worlds 1 to 10.
    static const std::string& worldTrack(int world);
    // Index into the list of all stage backgrounds for a world and slot.
    static int stageRow(int world, int slot);
};

// The run's level: survival, or the script of Options::startWorld.
std::unique_ptr<Level> makeLevelScript();
