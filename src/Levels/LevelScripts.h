#pragma once
// Choosing the level script of a run, and the table of the ten worlds: each world's music and campaign
// script (its slots' backgrounds are the background table's, Background::campaignRow).
#include <array>
#include <memory>
#include <string>
#include <string_view>

class Level;

class LevelScripts {
public:
    // One world: its track (a music key) and the script of its campaign slots.
    struct World {
        std::string_view music;
        std::unique_ptr<Level> (*script)();
    };
    // Worlds 1 to 10, in order.
    static const std::array<World, 10> WORLDS;

    static inline const std::array<std::string, 4> BOSS_TRACKS{"Boss1Theme", "Boss2Theme", "Boss4Theme",
                                                               "Boss3Theme"};
    // World theme of worlds 1 to 10.
    static const std::string& worldTrack(int world);
    // Index into the list of all stage backgrounds for a world and slot.
    static int stageRow(int world, int slot);
};

// The run's level: survival, or the script of Options::startWorld (world 1 for a world out of range).
std::unique_ptr<Level> makeLevelScript();
