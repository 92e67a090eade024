#pragma once
// The headless game run: the real start-up chain stepped with a fixed frame time and a seed, optionally
// straight into a level, with scripted input, a report and a last-frame screenshot.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "headless/RunnerOptions.h"

namespace headless {

struct InputEvent {
    int frame = 0;
    std::string action;
    bool down = true;
    int line = 0; // in the script, for messages
    // Pointer and touch lines carry a point in stage coordinates instead of an action: `action` is
    // "pointer" or "touch", `down` is false for up and end.
    enum class Device : uint8_t { Action, Pointer, Touch };
    enum class Phase : uint8_t { Down, Move, Up }; // touch: begin, move, end
    Device device = Device::Action;
    Phase phase = Phase::Down;
    int touchId = 0;
    float x = 0, y = 0;
};

// Reads "FRAME ACTION down/up" lines, and "FRAME pointer X Y down|move|up" and
// "FRAME touch ID X Y begin|move|end" lines (blank lines and lines starting with # are skipped).
bool parseInputScript(const std::string& text, std::vector<InputEvent>& out, std::string& error);

// What a test runs inside a run (not reachable from the command line).
struct RunHooks {
    // Once, on the first frame the menus are up (before a straight-in run starts).
    std::function<void()> menusUp;
    // After every frame, with the number of the run frame that has just run (as a script counts it).
    std::function<void(long)> afterFrame;
};

// Runs the game as the options say. Returns the exit code; `error` says what went wrong.
int runGame(const RunnerOptions& options, std::string& error, const RunHooks& hooks = {});

} // namespace headless
