#pragma once
// The headless game run: the real start-up chain stepped with a fixed frame time and a seed, optionally
// straight into a level, with scripted input, a report and a last-frame screenshot.
#include <string>
#include <vector>

#include "headless/RunnerOptions.h"

namespace headless {

struct InputEvent {
    int frame = 0;
    std::string action;
    bool down = true;
    int line = 0; // in the script, for messages
};

// Reads "FRAME ACTION down/up" lines (blank lines and lines starting with # are skipped).
bool parseInputScript(const std::string& text, std::vector<InputEvent>& out, std::string& error);

// Runs the game as the options say. Returns the exit code; `error` says what went wrong.
int runGame(const RunnerOptions& options, std::string& error);

} // namespace headless
