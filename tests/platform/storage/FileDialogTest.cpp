#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <optional>

#include "TempDir.h"
#include "platform/input/Input.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "support/StandInDialog.h"

namespace {

using Result = pf::FileDialog::Result;

class FileDialogTest : public ::testing::Test {
protected:
    TempDir dir;
    StandInDialog dialog{dir.path};

    void TearDown() override {
        pf::FileDialog::closeAll();
        pf::FileDialog::setDocumentsDir({});
        pf::Input::reset();
    }
    // Asks as the game does and lets the frames poll until the answer is in.
    std::optional<Result> ask(bool save) {
        std::optional<Result> answer;
        auto done = [&answer](Result r) { answer = std::move(r); };
        if (save)
            pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", done);
        else
            pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", done);
        EXPECT_TRUE(StandInDialog::awaitClose());
        EXPECT_TRUE(answer) << "no answer";
        return answer;
    }
};

TEST_F(FileDialogTest, ZenityGetsAFixedArgumentListWithoutAShell) {
    // A folder name that a shell would act on.
    auto docs = dir.path / "$(touch pwned); `touch pwned2`";
    std::filesystem::create_directories(docs);
    pf::FileDialog::setDocumentsDir(docs);
    dialog.answer((dir.path / "chosen.meow").string(), 0);

    auto result = ask(true);
    ASSERT_TRUE(result && result->path);
    EXPECT_EQ(*result->path, dir.path / "chosen.meow");
    // The window confirms the player's choice as it does where no dialog can be shown.
    EXPECT_EQ(result->message, "Saved as " + (dir.path / "chosen.meow").string());
    auto a = dialog.args();
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(a[0], "--file-selection");
    EXPECT_NE(std::find(a.begin(), a.end(), "--save"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "--filename=" + (docs / "Torvasse2Data.meow").string()), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "--file-filter=Torvasse 2 Files | *.meow"), a.end());
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(docs / "pwned"));

    auto open = ask(false);
    ASSERT_TRUE(open && open->path);
    EXPECT_EQ(open->message, "Loading " + (dir.path / "chosen.meow").string());
    auto openArgs = dialog.args();
    EXPECT_EQ(std::find(openArgs.begin(), openArgs.end(), "--save"), openArgs.end());
}

TEST_F(FileDialogTest, CancelChoosesNothingAndABrokenDialogFallsBack) {
    pf::FileDialog::setDocumentsDir(dir.path);
    dialog.answer("", 1);
    auto cancelled = ask(true);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->path);
    EXPECT_TRUE(cancelled->message.empty()) << "nothing to tell of a dialog the player closed";
    cancelled = ask(false);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->path);

    dialog.answer("", 255); // e.g. no display after all
    auto save = ask(true);
    ASSERT_TRUE(save && save->path);
    EXPECT_EQ(*save->path, dir.path / "Torvasse2Data.meow");
    EXPECT_FALSE(save->mayReplace);
    EXPECT_FALSE(save->message.empty());

    // Nobody was asked, so an existing file is never chosen.
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "Torvasse2Data.meow", "1"));
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "Torvasse2Data (2).meow", "2"));
    save = ask(true);
    ASSERT_TRUE(save && save->path);
    EXPECT_EQ(*save->path, dir.path / "Torvasse2Data (3).meow");
    EXPECT_NE(save->message.find("Torvasse2Data (3).meow"), std::string::npos);

    // The player chose in the dialog, which asked before replacing.
    dialog.answer((dir.path / "Torvasse2Data.meow").string(), 0);
    save = ask(true);
    ASSERT_TRUE(save && save->path);
    EXPECT_EQ(*save->path, dir.path / "Torvasse2Data.meow");
    EXPECT_TRUE(save->mayReplace);
}

// The dialog runs beside the game: the call returns at once, the frames go on polling with the window's
// input held, and the answer, then what waited for the dialog, come on the frame after it closes. What the
// dialog prints on its standard error stays out of the game's.
TEST_F(FileDialogTest, TheDialogRunsBesideTheGameAndAnswersOnALaterFrame) {
    pf::FileDialog::setDocumentsDir(dir.path);
    dialog.answer((dir.path / "picked.meow").string(), 0, true);
    std::vector<std::string> order;
    std::optional<Result> answer;
    testing::internal::CaptureStderr();
    pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", [&](Result r) {
        order.push_back("answer");
        answer = std::move(r);
    });
    ASSERT_TRUE(pf::FileDialog::isOpen());
    EXPECT_TRUE(pf::Input::held());
    ASSERT_TRUE(dialog.started());
    // A close of the window asked for meanwhile waits for the dialog.
    pf::FileDialog::whenClosed([&] { order.push_back("close"); });
    // A second dialog is not opened over the first, and never answers.
    bool secondAnswered = false;
    pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow",
                                   [&](Result) { secondAnswered = true; });
    for (int frame = 0; frame < 20; ++frame) {
        pf::FileDialog::poll();
        usleep(10000);
    }
    EXPECT_TRUE(pf::FileDialog::isOpen());
    EXPECT_TRUE(order.empty());

    dialog.letAnswer();
    ASSERT_TRUE(StandInDialog::awaitClose());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find(StandInDialog::MUTTER), std::string::npos) << err;
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "close"}));
    ASSERT_TRUE(answer && answer->path);
    EXPECT_EQ(*answer->path, dir.path / "picked.meow");
    EXPECT_FALSE(pf::Input::held());
    EXPECT_FALSE(secondAnswered);
    // With no dialog up, what asks to wait for one runs at once.
    pf::FileDialog::whenClosed([&] { order.push_back("now"); });
    EXPECT_EQ(order.back(), "now");
}

TEST_F(FileDialogTest, ADialogStillOpenWhenTheGameGoesIsEndedWithoutAnAnswer) {
    dialog.answer((dir.path / "picked.meow").string(), 0, true);
    bool answered = false, waited = false;
    pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", [&](Result) { answered = true; });
    pf::FileDialog::whenClosed([&] { waited = true; });
    ASSERT_TRUE(dialog.started());
    const pid_t pid = dialog.pid();
    ASSERT_GT(pid, 0);
    pf::FileDialog::closeAll();
    EXPECT_FALSE(pf::FileDialog::isOpen());
    EXPECT_FALSE(pf::Input::held());
    // Ended and reaped: no such process is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    pf::FileDialog::poll();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(waited);
}

} // namespace
