/*
 * Runs the headless program as a separate process and loads back the sheets it wrote, four
 * numbered atlases and fourteen borders, each a PNG with its XML. Each border must also hold a
 * left and a right picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/display/TextureAtlas.h"

namespace fs = std::filesystem;

TEST(AtlasSheet, HeadlessRunnerWritesEveryAtlasWithItsDescription) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("torvasse2-sheet-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --atlas-sheet " + dir.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::string> names = {"atlas1", "atlas2", "atlas3", "atlas4"};
    for (int d = 1; d <= 14; ++d) names.push_back("border" + std::to_string(d));
    for (const std::string& n : names) {
        std::string error;
        auto atlas = pf::TextureAtlas::load((dir / (n + ".png")).string(), (dir / (n + ".xml")).string(), &error);
        ASSERT_TRUE(atlas) << error;
        if (n.starts_with("border")) {
            EXPECT_TRUE(atlas->getTexture("left0000")) << n;
            EXPECT_TRUE(atlas->getTexture("right0000")) << n;
        }
    }
    fs::remove_all(dir);
}
