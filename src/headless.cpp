// The headless runner: runs the game without a display or sound card for tests and reviews.
#include <cstdio>
#include <string>
#include <vector>

#include "headless/AtlasSheet.h"
#include "headless/RunnerOptions.h"
#include "headless/Screenshot.h"
#include "platform/display/Stage.h"
#include "platform/system/Random.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = headless::parseRunnerOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "torvasse2-headless: %s\n", parsed.error.c_str());
        return 2;
    }
    const auto& o = *parsed.options;
    if (o.world != 0 || !o.inputFile.empty() || !o.reportFile.empty() || !o.cheats.empty()) {
        std::fprintf(stderr, "torvasse2-headless: this build cannot do that yet\n");
        return 2;
    }
    pf::Random::seed(o.seed);
    if (!o.atlasSheetDir.empty()) {
        std::string error;
        if (!headless::writeAtlasSheets(o.atlasSheetDir, error)) {
            std::fprintf(stderr, "torvasse2-headless: %s\n", error.c_str());
            return 1;
        }
    }
    pf::Stage stage(1080, 600, 0x000000);
    if (!o.screenshot.empty()) {
        std::string error;
        if (!headless::writeScreenshot(stage, o.screenshot, &error)) {
            std::fprintf(stderr, "torvasse2-headless: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
