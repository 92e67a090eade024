// The headless runner: runs the game without a display or sound card for tests and reviews.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless/AtlasSheet.h"
#include "headless/GameRun.h"
#include "headless/RunnerOptions.h"
#include "mobile/StandInHeartbeat.h"
#include "platform/assets/LibraryCaches.h"

int main(int argc, char** argv) {
    const pf::LibraryCaches caches; // goes last
    // No screen, no sound card: SDL's dummy drivers whatever the environment says.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = headless::parseRunnerOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "torvasse2-headless: %s\n", parsed.error.c_str());
        return 2;
    }
    // The window program ignores a bad value with a word; a scripted run would go on timed wrongly.
    std::string envError;
    StandInHeartbeat::environmentSeconds(envError);
    if (!envError.empty()) {
        std::fprintf(stderr, "torvasse2-headless: %s\n", envError.c_str());
        return 2;
    }
    const auto& o = *parsed.options;
    if (!o.atlasSheetDir.empty()) {
        std::string error;
        if (!headless::writeAtlasSheets(o.atlasSheetDir, error)) {
            std::fprintf(stderr, "torvasse2-headless: %s\n", error.c_str());
            return 1;
        }
    }
    std::string error;
    const int code = headless::runGame(o, error);
    if (code != 0) std::fprintf(stderr, "torvasse2-headless: %s\n", error.c_str());
    return code;
}
