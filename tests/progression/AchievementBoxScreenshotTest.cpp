// The medal toast drawn by the real start-up over the title screen, through the software renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "headless/Screenshot.h"
#include "menus/LaunchMenu.h"
#include "menus/MainMenu.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "progression/AchievementBox.h"
#include "progression/Achievements.h"

namespace {

// Runs the whole program on a manual clock and a store in a temporary folder. Much of the state is
// static and outlives a test, so TearDown puts it back piece by piece.
class ToastOverTitle : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<Main> app;

    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path / "store");
        pf::Clock::useManual(0);
        Achievements::reset();
    }
    void TearDown() override {
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        Achievements::reset();
    }
    // With the manual clock, time moves here by 1/60 s a frame, so 120 frames stand for 2 seconds
    // however fast the machine is.
    void nativeFrames(int n) {
        for (int i = 0; i < n; ++i) {
            pf::Clock::advance(1000.0 / 60);
            app->nativeFrame();
        }
    }
};

TEST_F(ToastOverTitle, AMedalToastShowsAboveTheTitle) {
    Options::skipIntros = true;
    app = std::make_unique<Main>();
    app->init();
    nativeFrames(1);
    app->launchMenu->start();
    // Bounded at 40 frames, so a start-up that stalls fails at the assertion below instead of
    // hanging.
    for (int i = 0; i < 40 && app->startupStage() < 3; ++i) nativeFrames(1);
    ASSERT_EQ(app->startupStage(), 3);
    nativeFrames(120); // splash and title
    Achievements::unlock(Achievements::star, 300);
    nativeFrames(40); // slid in and standing
    ASSERT_NE(Main::achievementBox, nullptr);
    EXPECT_EQ(Main::achievementBox->achievement, &Achievements::star);
    // The last child is drawn over its siblings, so the toast must hold that place.
    EXPECT_EQ(Main::achievementBox->parent()->getChildAt(Main::achievementBox->parent()->numChildren() - 1),
              Main::achievementBox);

    const auto path = dir.path / "medal-toast.png";
    std::string why;
    ASSERT_TRUE(headless::writeScreenshot(Main::renderer->stage(), path.string(), &why)) << why;
    if (const char* keep = std::getenv("TORVASSE2_KEEP_SHOT")) std::filesystem::copy_file(path, keep,
        std::filesystem::copy_options::overwrite_existing);
    auto shot = pf::Bitmap::loadPng(path.string());
    ASSERT_TRUE(shot);
    // The gold edge under the panel, centred over the field.
    const float left = Main::achievementBox->x() + (800 - AchievementBox::WIDTH) / 2;
    // The halves of WIDTH cancel out: the sampled column is the box's x plus 400, the middle of
    // the 800-wide field. The mask drops the top byte and compares colour alone.
    const auto edge = shot->at(int(left + AchievementBox::WIDTH / 2), 12 + int(AchievementBox::HEIGHT) - 2);
    EXPECT_EQ(edge & 0xFFFFFFu, 0xFFD040u) << std::hex << edge;
}

} // namespace
