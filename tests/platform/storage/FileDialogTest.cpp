#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"

namespace {

// A stand-in dialog program on PATH that records its arguments and answers as told.
class FileDialogTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string oldPath, oldDisplay;
    bool hadDisplay = false;

    void SetUp() override {
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        hadDisplay = std::getenv("DISPLAY") != nullptr;
        if (hadDisplay) oldDisplay = std::getenv("DISPLAY");
        std::filesystem::create_directories(dir.path / "bin");
        setenv("PATH", (dir.path / "bin").c_str(), 1);
        setenv("DISPLAY", ":99", 1);
        pf::FileDialog::setUseZenity(true);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        if (hadDisplay)
            setenv("DISPLAY", oldDisplay.c_str(), 1);
        else
            unsetenv("DISPLAY");
        pf::FileDialog::setUseZenity(false);
    }
    void fakeZenity(const std::string& answer, int exitCode) {
        auto script = dir.path / "bin" / "zenity";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir.path / "args").string()
                              << "'\nprintf '%s\\n' '" << answer << "'\nexit " << exitCode << "\n";
        ::chmod(script.c_str(), 0755);
    }
    std::vector<std::string> args() {
        std::vector<std::string> lines;
        std::ifstream in(dir.path / "args");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(FileDialogTest, ZenityGetsAFixedArgumentListWithoutAShell) {
    // A folder name that a shell would act on.
    auto docs = dir.path / "$(touch pwned); `touch pwned2`";
    std::filesystem::create_directories(docs);
    pf::FileDialog::setDocumentsDir(docs);
    fakeZenity((dir.path / "chosen.meow").string(), 0);

    auto result = pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(result.path);
    EXPECT_EQ(*result.path, dir.path / "chosen.meow");
    EXPECT_TRUE(result.message.empty());
    auto a = args();
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(a[0], "--file-selection");
    EXPECT_NE(std::find(a.begin(), a.end(), "--save"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "--filename=" + (docs / "Torvasse2Data.meow").string()), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "--file-filter=Torvasse 2 Files | *.meow"), a.end());
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(docs / "pwned"));

    auto open = pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(open.path);
    auto openArgs = args();
    EXPECT_EQ(std::find(openArgs.begin(), openArgs.end(), "--save"), openArgs.end());
}

TEST_F(FileDialogTest, CancelChoosesNothingAndABrokenDialogFallsBack) {
    pf::FileDialog::setDocumentsDir(dir.path);
    fakeZenity("", 1);
    EXPECT_FALSE(pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow").path);
    EXPECT_FALSE(pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow").path);

    fakeZenity("", 255); // e.g. no display after all
    auto save = pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(save.path);
    EXPECT_EQ(*save.path, dir.path / "Torvasse2Data.meow");
    EXPECT_FALSE(save.mayReplace);
    EXPECT_FALSE(save.message.empty());

    // Nobody was asked, so an existing file is never chosen.
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "Torvasse2Data.meow", "1"));
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "Torvasse2Data (2).meow", "2"));
    save = pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(save.path);
    EXPECT_EQ(*save.path, dir.path / "Torvasse2Data (3).meow");
    EXPECT_NE(save.message.find("Torvasse2Data (3).meow"), std::string::npos);

    // The player chose in the dialog, which asked before replacing.
    fakeZenity((dir.path / "Torvasse2Data.meow").string(), 0);
    save = pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(save.path);
    EXPECT_EQ(*save.path, dir.path / "Torvasse2Data.meow");
    EXPECT_TRUE(save.mayReplace);
}

} // namespace
