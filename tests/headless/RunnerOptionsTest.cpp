/*
 * Checks how the runner's command line is turned into options, without starting a run. The parser
 * takes the words after the program name and gives back either a filled set of options or an error
 * text, so a test looks at the options first and reads their fields only once they are there.
 * Refusals are tested in two ways: some only need an error to be present, while others fix its
 * exact wording, and those must be changed here whenever a message is reworded.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless/RunnerOptions.h"

using headless::parseRunnerOptions;

TEST(RunnerOptions, ReadsValues) {
    auto r = parseRunnerOptions({"--frames", "120", "--dt", "0.02", "--seed", "7", "--world", "3", "--slot", "5",
                                 "--players", "2", "--characters", "Brodin,Imri", "--cheats", "invincibility"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_DOUBLE_EQ(r.options->dt, 0.02);
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->world, 3);
    EXPECT_EQ(r.options->slot, 5);
    // The one argument "Brodin,Imri" is split at its comma into two names, which matches the two
    // players asked for.
    EXPECT_EQ(r.options->characters.size(), 2u);
    EXPECT_EQ(r.options->cheats.at(0), "invincibility");
}

TEST(RunnerOptions, TakesEveryWaveALevelCanReach) {
    // The two ends of the range; 0 and 14, just outside it, are refused in the tests below and at
    // the end of this one.
    for (const char* wave : {"1", "13"}) {
        auto r = parseRunnerOptions({"--world", "1", "--slot", "1", "--wave", wave});
        ASSERT_TRUE(r.options) << wave;
        EXPECT_EQ(r.options->wave, std::stoi(wave));
    }
    EXPECT_EQ(parseRunnerOptions({"--world", "1", "--slot", "1", "--wave", "14"}).error,
              "--wave needs a wave number from 1 to 13");
}

TEST(RunnerOptions, RejectsBadCommandLines) {
    // World 2 is refused here because no slot goes with it, and world 11 fails although it has
    // one. "1x" shows that a number must fill its whole argument, not just begin it.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},         {"--frames", "-1"}, {"--frames", "1x"},
        {"--dt", "0"},        {"--dt", "nan"},      {"--world", "11", "--slot", "1"},
        {"--world", "2"},     {"--difficulty", "Easy"}, {"--players", "5"},
        {"--world", "1", "--slot", "1", "--wave", "14"}, {"--world", "1", "--slot", "1", "--wave", "0"},
        {"--stage"},          {"--stage", "1024x768"},
    };
    for (const auto& args : bad) {
        auto r = parseRunnerOptions(args);
        EXPECT_FALSE(r.options) << args.at(0);
        EXPECT_FALSE(r.error.empty());
    }
}

// Cheats hold for a run through the menus too; the stage format is chosen by its size.
TEST(RunnerOptions, CheatsNeedNoWorldAndTheStageTakesBothFormats) {
    auto r = parseRunnerOptions({"--cheats", "invincibility,allBonus"});
    ASSERT_TRUE(r.options) << r.error;
    // World 0 stands for no level chosen, and the cheats are kept all the same.
    EXPECT_EQ(r.options->world, 0);
    EXPECT_EQ(r.options->cheats, (std::vector<std::string>{"invincibility", "allBonus"}));
    EXPECT_FALSE(r.options->widescreen);
    r = parseRunnerOptions({"--stage", "800x600"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->widescreen, false);
    r = parseRunnerOptions({"--stage", "1080x600"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->widescreen, true);
    EXPECT_EQ(parseRunnerOptions({"--stage", "640x480"}).error, "--stage needs 1080x600 (widescreen) or 800x600");
}

TEST(RunnerOptions, TheGateRunsOnlyWhenAsked) {
    auto r = parseRunnerOptions({"--frames", "3"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_FALSE(r.options->gate);
    // The word after --gate is an option of its own and must still be read as one, so the flag
    // takes no value.
    r = parseRunnerOptions({"--gate", "--world", "1", "--slot", "1"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->gate);
}

// What the runner would otherwise drop, misread or let overwrite without a word; a number out of range is
// told its limits.
TEST(RunnerOptions, RefusesWhatItWouldSilentlyDropOrOverwrite) {
    // Without --players one player is assumed, hence "for 1 player" in the first case. The paths
    // shots/../out.png and ./out.png both reduce to out.png, so file names are compared by where
    // they lead, not by spelling. Numbers are tried one past their limit, and in notations that a
    // C library conversion would take, such as 0x10, +5 or a leading space.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--world", "1", "--slot", "1", "--characters", "brodin,imri"},
         "--characters names 2 characters for 1 player (--players sets how many play)"},
        {{"--world", "1", "--slot", "1", "--players", "3", "--characters", "a,b,c,d"},
         "--characters names 4 characters for 3 players (--players sets how many play)"},
        {{"--frames", "10", "--frames", "20"}, "--frames is given twice"},
        {{"--world", "1", "--slot", "1", "--world", "2"}, "--world is given twice"},
        {{"--gate", "--gate"}, "--gate is given twice"},
        {{"--cheats", "invincibility", "--cheats", "allBonus"}, "--cheats is given twice"},
        {{"--report", "out.png", "--screenshot", "out.png"}, "--report and --screenshot name the same file"},
        {{"--report", "shots/../out.png", "--screenshot", "./out.png"},
         "--report and --screenshot name the same file"},
        {{"--seed", "4611686018427387905"}, "--seed needs a whole number from 0 to 4611686018427387904 (2^62)"},
        {{"--seed", "0x10"}, "--seed needs a whole number from 0 to 4611686018427387904 (2^62)"},
        {{"--frames", "100000001"}, "--frames needs a whole number from 0 to 100000000 (10^8)"},
        {{"--frames", "+5"}, "--frames needs a whole number from 0 to 100000000 (10^8)"},
        {{"--dt", "0x1p-4"}, "--dt needs a decimal frame time in seconds, above 0 and at most 1"},
        {{"--dt", "0x.1"}, "--dt needs a decimal frame time in seconds, above 0 and at most 1"},
        {{"--dt", " 0.5"}, "--dt needs a decimal frame time in seconds, above 0 and at most 1"},
        {{"--dt", "inf"}, "--dt needs a decimal frame time in seconds, above 0 and at most 1"},
        {{"--cheats", "invincibility,allBonus,invincibility"}, "--cheats names \"invincibility\" twice"},
    };
    for (const auto& c : cases) {
        const auto r = parseRunnerOptions(c.args);
        EXPECT_FALSE(r.options) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
    // Within the limits they still read.
    for (const std::vector<std::string>& args : {
             // Fewer names than players is allowed; only a surplus is refused.
             std::vector<std::string>{"--world", "1", "--slot", "1", "--players", "2", "--characters", "brodin"},
             std::vector<std::string>{"--world", "1", "--slot", "1", "--players", "4", "--characters", "a,b,c,d"},
             std::vector<std::string>{"--report", "out.json", "--screenshot", "out.png"},
             std::vector<std::string>{"--seed", "4611686018427387904", "--frames", "100000000"},
             std::vector<std::string>{"--dt", "625e-4"},
             std::vector<std::string>{"--cheats", "invincibility,allBonus"},
         }) {
        // These sit exactly on the limits or just inside the rules: 625e-4 is 0.0625, the same
        // value as the refused 0x1p-4, so it is the notation that decides.
        const auto r = parseRunnerOptions(args);
        EXPECT_TRUE(r.options) << r.error;
    }
}
