// The application object: start-up steps, overlay order, widescreen offsets, sounds, drag, full screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/Bones.h"
#include "core/Effects.h"
#include "core/Graphics.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "progression/AchievementBox.h"
#include "core/Options.h"
#include "platform/system/StageRate.h"
#include "combat/Player.h"
#include "menus/LaunchMenu.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Timer.h"
#include "spawning/Formations.h"
#include "text/Strings.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-startup-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
    }
    void TearDown() override {
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    std::filesystem::path storeDir;
    void boot() {
        app = std::make_unique<Main>();
        app->init();
    }
    // Boots and runs native frames until the menus are up and the frame handler has run once.
    void bootToMenus() {
        if (!app) boot();
        for (int i = 0; i < 20 && app->startupStage() < 3; ++i) {
            nativeFrames(1);
            pressStart();
        }
        ASSERT_EQ(app->startupStage(), 3);
        nativeFrames(1);
    }
    // A boot after this one starts from an empty store (the launcher writes the store as it sets up).
    void freshStore() {
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    // The launcher's start button (the launcher waits for it).
    void pressStart() {
        if (app->launchMenu) app->launchMenu->start();
    }
    void nativeFrames(int n) {
        for (int i = 0; i < n; ++i) {
            pf::Clock::advance(1000.0 / 60);
            app->nativeFrame();
        }
    }
    std::vector<std::string> names(const pf::Sprite& s) {
        std::vector<std::string> out;
        for (int i = 0; i < s.numChildren(); ++i) out.push_back(s.getChildAt(i)->name());
        return out;
    }
    std::unique_ptr<Main> app;
};

} // namespace

TEST_F(StartUp, FirstStepRunsTheLauncherAndThePlatformLayerAtThirtyFrames) {
    Options::inFullscreen = true; // saved from an earlier session
    Options::autofire = true;
    Options::useJoystick = false;
    boot();
    EXPECT_EQ(Main::instance, app.get());
    EXPECT_EQ(pf::StageRate::get(), 30);
    EXPECT_FALSE(Options::inFullscreen);
    EXPECT_FALSE(Options::autofire);
    EXPECT_EQ(Options::controls[0], Options::MOUSE);
    ASSERT_NE(app->launchMenu, nullptr);
    EXPECT_FLOAT_EQ(app->launchMenu->scaleX(), 1.8f);
    ASSERT_NE(VerifyTool::Instance, nullptr);
    // Launcher at the bottom, the platform panels moved to the top; only the game's notices lie above them.
    EXPECT_EQ(names(app->document()), (std::vector<std::string>{"launchMenu", "sounds", "minigame", "loadingText1",
                                                                 "verifyPanels", "noticePanel"}));
    EXPECT_EQ(Main::renderer, nullptr);
    EXPECT_EQ(app->startupStage(), 0);
}

TEST_F(StartUp, LoadingClipRunsTheSecondStepOnFrameThreeAndTheThirdOnFrameFive) {
    boot();
    nativeFrames(1);
    pressStart(); // the minigame goes, the loading clip plays at the options' rate
    EXPECT_EQ(app->startupStage(), 1);
    EXPECT_EQ(pf::StageRate::get(), Options::frameRate);
    EXPECT_EQ(names(app->document()),
              (std::vector<std::string>{"sounds", "loadingText1", "verifyPanels", "noticePanel"}));
    nativeFrames(1); // the clip's frame 2
    EXPECT_EQ(app->startupStage(), 1);
    nativeFrames(1); // frame 3
    EXPECT_EQ(app->startupStage(), 2);
    ASSERT_NE(Main::renderer, nullptr);
    EXPECT_NE(Game::instance, nullptr);
    EXPECT_TRUE(Strings::costumesDescsDone());
    EXPECT_FALSE(Main::renderer->isRunning());
    nativeFrames(1); // frame 4
    EXPECT_EQ(app->startupStage(), 2);
    nativeFrames(1); // frame 5
    EXPECT_EQ(app->startupStage(), 3);
    EXPECT_FALSE(app->document().getChildAt(1)->visible()); // the loading clip has done its work
    EXPECT_TRUE(Main::renderer->isRunning());
    EXPECT_EQ(names(Main::renderer->overlay()),
              (std::vector<std::string>{"verifyPanels", "mainBackground", "mainMenu", "achievementBox", "border",
                                        "noticePanel"}));
    EXPECT_EQ(Main::gameMode, Main::MENU);
    EXPECT_NE(Formations::formations, nullptr);
    EXPECT_TRUE(Effects::initialised);
    EXPECT_FALSE(Main::rendererFailed);
    EXPECT_NE(Main::textures4, nullptr);
    nativeFrames(50);
    EXPECT_TRUE(Strings::costumesDescsDone()); // the second step ran once
    EXPECT_EQ(app->startupStage(), 3);
}

// The game root builds the skeleton factories while the scene is made: they take the scale of the
// renderer's profile, whichever it is.
TEST_F(StartUp, SkeletonFactoriesTakeTheScaleOfTheRenderersProfile) {
    const bool was = Options::constrainedGPUmode;
    for (const bool constrained : {true, false}) {
        Options::constrainedGPUmode = constrained;
        bootToMenus();
        const float expected = constrained ? 0.75f : 1.5f;
        EXPECT_EQ(Graphics::scaleConstant, expected);
        for (const auto& [name, factory] : Bones::factories())
            EXPECT_EQ(factory->textureScale(), expected) << name << (constrained ? " constrained" : "");
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        Bones::reset();
        freshStore();
    }
    Options::constrainedGPUmode = was;
}

TEST_F(StartUp, WidescreenGivesTheWideStageWithTheFieldAndMenusShifted) {
    struct Case {
        bool wide;
        int width;
        float offset;
    };
    for (const Case& c : {Case{true, 1080, 140}, Case{false, 800, 0}}) {
        Options::windowSize = c.wide ? 4 : 0; // the launcher takes the layout from the window size
        bootToMenus();
        EXPECT_EQ(Options::widescreenMode, c.wide);
        EXPECT_EQ(Main::wwidth, c.width);
        EXPECT_EQ(Main::renderer->stage().width(), c.width);
        EXPECT_EQ(Main::renderer->stage().height(), 600);
        EXPECT_EQ(Main::centerOffsetX, c.offset);
        EXPECT_EQ(Game::instance->x(), c.offset);
        EXPECT_EQ(Main::mainMenu->x(), c.offset);
        EXPECT_EQ(Main::achievementBox->x(), c.offset);
        EXPECT_EQ(Main::mainBackground->x(), c.offset);
        EXPECT_EQ(Main::border->x(), 0);
        Game::reset();
        app.reset();
        Main::reset();
        freshStore();
    }
    Options::windowSize = 4;
}

TEST_F(StartUp, ViewportIsFittedShowAllAndRefittedOnResize) {
    Main::windowWidth = 2160;
    Main::windowHeight = 1080;
    bootToMenus();
    const auto& v = Main::renderer->viewport();
    EXPECT_FLOAT_EQ(v.scale, 1.8f); // 1080 x 600 into 2160 x 1080: height-bound
    EXPECT_FLOAT_EQ(v.offsetX, 108);
    app->onResize(1080, 1200);
    EXPECT_FLOAT_EQ(Main::renderer->viewport().scale, 1.0f);
    EXPECT_FLOAT_EQ(Main::renderer->viewport().offsetY, 300);
}

TEST_F(StartUp, EachSoundIdPlaysAtMostOncePerNativeFrame) {
    boot();
    Main::playSound(5);
    Main::playSound(5); // before the first native frame there is no de-duplication
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{5, 5}));
    bootToMenus(); // the list exists from the first frame handler on, after the third step
    Main::soundsPlayed.clear();
    Main::playSound(7);
    Main::playSound(7);
    Main::playSound(8, 1);
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{7, 8}));
    nativeFrames(1);
    Main::playSound(7);
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{7}));

    Main::soundsPlayed.clear();
    Options::foeHitSounds = false;
    nativeFrames(1);
    Main::playSound(9, 2); // muted, but it still takes the id for this frame
    Main::playSound(9, 0);
    Main::playSound(10, 3);
    EXPECT_EQ(Main::soundsPlayed, (std::vector<int>{10}));
}

// A long session keeps no record of every sound it played: a frame starts the record afresh.
TEST_F(StartUp, TheSoundRecordHoldsOneNativeFrame) {
    bootToMenus();
    pf::Timer everyFrame(1);
    int played = 0;
    everyFrame.onTick = [&] {
        Main::playSound(40 + played % 3);
        Main::playSound(50 + played % 3);
        ++played;
    };
    everyFrame.start();
    for (int i = 0; i < 300; ++i) {
        Main::playSound(7); // between frames, as an event handler would
        nativeFrames(1);
        ASSERT_EQ(Main::soundsPlayed, (std::vector<int>{40 + (played - 1) % 3, 50 + (played - 1) % 3}))
            << "frame " << i;
    }
    EXPECT_EQ(played, 300);
}

TEST_F(StartUp, DragMovesTheTargetFromThePlayersPositionBySpeedTimesThePointersTravel) {
    struct Case {
        bool doubleSpeed;
        double targetX, targetY;
    };
    for (const Case& c : {Case{false, 330, 380}, Case{true, 360, 360}}) {
        Options::widescreenMode = true;
        Options::doubleSpeed = c.doubleSpeed;
        bootToMenus();
        Options::updateMoveSpeed();
        Player::lastX = 300;
        Player::lastY = 400;
        Main::pointerDown(700, 100); // far from the player: only the travel counts
        EXPECT_TRUE(Main::drag);
        EXPECT_EQ(Game::mouseX, 300);
        Main::enterFunction(730, 80);
        EXPECT_DOUBLE_EQ(Game::mouseX, c.targetX);
        EXPECT_DOUBLE_EQ(Game::mouseY, c.targetY);
        Main::leaveFunction();
        EXPECT_FALSE(Main::mouseOnScreen);
        Main::enterFunction(730, 80);
        EXPECT_TRUE(Main::mouseOnScreen);
        Main::pointerUp();
        EXPECT_FALSE(Main::drag);
        Game::reset();
        app.reset();
        Main::reset();
        freshStore();
    }
}

TEST_F(StartUp, LeavingFullScreenFitsTheStageInto800By600UntilTheNextResize) {
    bootToMenus();
    Main::fullscreen();
    EXPECT_TRUE(Options::inFullscreen);
    Main::fullscreen();
    EXPECT_FALSE(Options::inFullscreen);
    const auto& v = Main::renderer->viewport();
    EXPECT_LE(v.stageWidth * v.scale, 800.0f + 0.01f);
    EXPECT_LE(v.stageHeight * v.scale, 600.0f + 0.01f);
    app->onResize(1080, 600);
    EXPECT_FLOAT_EQ(Main::renderer->viewport().scale, 1.0f);
}

TEST_F(StartUp, ExitOperationsEndTheApplication) {
    boot();
    EXPECT_FALSE(Main::quitRequested);
    Main::closeApplication();
    EXPECT_TRUE(Main::quitRequested);
}
