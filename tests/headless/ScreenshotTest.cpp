/*
 * Runs the built headless runner through the shell and checks its exit code and the PNG it writes
 * of the stage.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/display/Bitmap.h"

namespace {
// Gives -1 when the command did not exit normally, so a crash cannot pass for an expected code.
int run(const std::string& args) {
    std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " " + args + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(HeadlessScreenshot, WritesTheStageAsPng) {
    auto path =
        std::filesystem::temp_directory_path() / ("torvasse2-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(run("--frames 2 --screenshot " + path.string()), 0);
    auto shot = pf::Bitmap::loadPng(path.string());
    // Removed before the assertion, so a picture that fails to load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1080);
    EXPECT_EQ(shot->height, 600);
    EXPECT_EQ(shot->at(540, 300), 0xFF000000u); // the empty black stage
}

TEST(HeadlessScreenshot, UnwritablePathFailsClearly) {
    EXPECT_EQ(run("--screenshot /nonexistent-dir/x.png"), 1);
}
