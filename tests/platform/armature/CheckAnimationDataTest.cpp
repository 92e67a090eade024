// Runs the build's skeleton and particle check on copies of the data, whole and with numbers out of range.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/storage/Files.h"
#include "support/DataCheckRun.h"

namespace fs = std::filesystem;

namespace {

// Changes the first match only, and fails when the text is not there, so that an edit to the data
// cannot quietly turn a broken copy into a whole one. A missing file reads as empty text and fails
// the same way.
void replaceOnce(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = pf::readWholeFile(file).value_or("");
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    text.replace(at, from.size(), to);
    ASSERT_TRUE(pf::writeFileAtomically(file, text));
}

TEST(CheckAnimationData, ReportsNumbersOutOfRangeNamingEachFile) {
    TempDir dir;
    for (const char* sub : {"skeletons", "particles"})
        fs::copy(fs::path(TORVASSE2_DATA_DIR) / sub, dir.path / sub, fs::copy_options::recursive);
    // The untouched copy must pass first, so that the errors found later can only come from the
    // three edits.
    DataCheckRun whole = DataCheckRun::of("check_animation_data", dir.path);
    ASSERT_EQ(whole.status, 0) << whole.output;

    const fs::path skeleton = dir.path / "skeletons" / "text.json";
    const fs::path bombs = dir.path / "skeletons" / "zelvBomb.json";
    const fs::path particles = dir.path / "particles" / "FireConfig.pex";
    // 1e400 is beyond the largest double, about 1.8e308, so the number already fails while the
    // JSON is read.
    replaceOnce(skeleton, "\"width\": 460", "\"width\": 1e400");
    // The brackets are balanced, so depth is the only thing wrong with this file.
    replaceOnce(bombs, "\"format\": 1,", "\"format\": 1, \"notes\": " + std::string(100'000, '[') +
                                             std::string(100'000, ']') + ",");
    // 1e300 fits a double but not a float, whose limit is about 3.4e38, so it is the range check
    // that must catch it.
    replaceOnce(particles, "<speed value=\"220\"/>", "<speed value=\"1e300\"/>");
    // One run has to name all three files, so the check must carry on after the first bad one.
    DataCheckRun broken = DataCheckRun::of("check_animation_data", dir.path);
    EXPECT_EQ(broken.status, 1) << broken.output;
    for (const std::string& expected : {skeleton.string() + ": not valid JSON",
                                        bombs.string() + ": not valid JSON", particles.string() + ": <speed>"})
        EXPECT_NE(broken.output.find(expected), std::string::npos) << expected << " in:\n" << broken.output;
    EXPECT_NE(broken.output.find("number overflow"), std::string::npos) << broken.output;
    EXPECT_NE(broken.output.find("nested deeper"), std::string::npos) << broken.output;
    EXPECT_NE(broken.output.find("within range"), std::string::npos) << broken.output;
}

} // namespace
