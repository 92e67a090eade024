#pragma once
// Command line of the headless runner. Kept stable: tests and reviews drive the game through it.
#include <optional>
#include <string>
#include <vector>

namespace headless {

struct RunnerOptions {
    int frames = 1;
    double dt = 1.0 / 60.0;
    unsigned long long seed = 1;
    std::string screenshot;
    std::string atlasSheetDir;
    // The stage format when given: 1080 x 600 (widescreen) or 800 x 600; unset keeps the setting
    // (widescreen unless a test changed it).
    std::optional<bool> widescreen;
    // Straight-into-a-level options.
    int world = 0;
    int slot = 0;
    int wave = 1;
    std::string difficulty = "Normal";
    int players = 1;
    std::vector<std::string> characters;
    // Cheats and handicaps switched on for the run, with or without --world (the cheats screen's flags).
    std::vector<std::string> cheats;
    // Show the level's dialogues instead of passing them at once (needs --world).
    bool dialogue = false;
    // Leave the launcher to the input script (its pointer lines are in window pixels, 1080 x 600, as no
    // stage exists yet); without it the launcher's start is pressed on the first frame.
    bool launcher = false;
    // Run the start-up gate as the game does; without it the gate is not started and the platform panels
    // rest on their blank panel, so scripted menu runs and level runs see the screens beneath.
    bool gate = false;
    std::string inputFile;
    std::string reportFile;
    // A settings.json for the run's fresh data folder (the platform hosts, for one), copied in at the start.
    std::string settingsFile;
};

struct ParseResult {
    std::optional<RunnerOptions> options; // set when the command line is sound
    std::string error;                    // what is wrong otherwise
};

// Parses argv (without the program name). Unknown options and bad values give an error.
ParseResult parseRunnerOptions(const std::vector<std::string>& args);

} // namespace headless
