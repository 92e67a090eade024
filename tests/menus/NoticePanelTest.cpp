// The notices about the saved data in the window: over the launcher at start-up and over the menus later,
// one at a time, in the chosen language, closed by the player; the screens beneath wait meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/BaseMenu.h"
#include "menus/LaunchMenu.h"
#include "menus/MainMenu.h"
#include "menus/NoticePanel.h"
#include "mobile/PanelArt.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/ActionBinder.h"
#include "platform/input/Input.h"
#include "platform/input/SystemPointer.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Notices.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"
#include "progression/Achievements.h"

namespace {

const std::string BUSY = "Another Torvasse 2 window is using the saved data in /somewhere/Torvasse2; progress and "
                         "settings changed in this window will not be saved.";
const std::string KEPT = "The saved data in /somewhere/Torvasse2data.json had values the game cannot use "
                         "(\"money\"); they were reset to their defaults; the original was kept as "
                         "/somewhere/Torvasse2data.json.broken-1.";

// A pointer press and release on an element, in window pixels (the document fills the window).
void click(pf::DisplayObject& target) {
    const pf::Rect r = target.getBounds(nullptr);
    const pf::PointerInput p{double(r.x + r.width / 2), double(r.y + r.height / 2), 1, false};
    pf::Input::pointerDown.fire(p);
    pf::Input::pointerUp.fire(p);
}

// The real start-up on the launcher, with the save folder in a temporary place.
class NoticesAtStartUp : public testing::Test {
protected:
    void SetUp() override {
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-notices-" + std::to_string(::getpid()));
        std::filesystem::create_directories(storeDir);
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        pf::Random::seed(7);
        pf::Notices::reset();
    }
    void TearDown() override {
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        BaseMenu::reset();
        Achievements::reset();
        Options::reset();
        pf::Clock::reset();
        pf::Notices::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    void boot() {
        app = std::make_unique<Main>();
        app->init();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            pf::Clock::advance(1000.0 / 30);
            app->nativeFrame();
        }
    }
    void returnKey() {
        Keys::binder->keyDown(Keys::enterKey);
        frames(1);
        Keys::binder->keyUp(Keys::enterKey);
        frames(1);
    }
    NoticePanel& panel() { return *app->noticePanel(); }

    std::filesystem::path storeDir;
    std::unique_ptr<Main> app;
};

} // namespace

TEST_F(NoticesAtStartUp, ASecondWindowIsToldOverTheLauncherAndItsChangesAreRefusedInTheSameWords) {
    pf::FolderLock firstWindow(storeDir);
    ASSERT_EQ(firstWindow.state(), pf::FolderLock::State::Held);
    boot();
    frames(1);
    ASSERT_TRUE(NoticePanel::showing());
    const std::string told = panel().current();
    EXPECT_NE(told.find("Another Torvasse 2 window"), std::string::npos) << told;
    EXPECT_EQ(panel().waiting(), 0u) << "two stores, one notice";
    // In the chosen language (Chinese on a fresh start), above the launcher and the platform's panels.
    EXPECT_NE(panel().text().text().find("另一个 Torvasse 2 窗口"), std::string::npos) << panel().text().text();
    EXPECT_EQ(panel().parent(), &app->document());
    EXPECT_EQ(app->document().getChildIndex(panel()), app->document().numChildren() - 1);

    // The launcher beneath takes neither the pointer nor the key that closes the notice.
    click(*app->launchMenu->clipElement("b15"));
    frames(2);
    EXPECT_EQ(app->startupStage(), 0) << "the start button was pressed through the notice";
    returnKey();
    EXPECT_FALSE(NoticePanel::showing());
    frames(5);
    EXPECT_EQ(app->startupStage(), 0) << "the closing Return also pressed the launcher's start";

    // A setting changed here cannot be saved: the player is told again, in the language just chosen.
    click(*app->launchMenu->clipElement("b2"));
    frames(1);
    ASSERT_EQ(Options::language, 1);
    ASSERT_TRUE(NoticePanel::showing());
    EXPECT_EQ(panel().current(), told);
    EXPECT_EQ(panel().text().text(), told);
    click(panel().okButton());
    frames(1);
    EXPECT_FALSE(NoticePanel::showing());
    // Nothing changed since: nothing more to tell.
    click(*app->launchMenu->clipElement("b2"));
    frames(1);
    EXPECT_FALSE(NoticePanel::showing());
}

TEST_F(NoticesAtStartUp, AStoreWithUnusableValuesIsToldOnceAndTheOwnerStartsQuietly) {
    // A store with one value of the wrong kind: it loads the rest, keeps the original aside and says so.
    boot();
    frames(1);
    EXPECT_FALSE(NoticePanel::showing()) << panel().current();
    Game::reset();
    app.reset();
    Main::reset();
    Keys::reset();
    BaseMenu::reset();
    pf::LocalStore::closeAll();
    const auto file = storeDir / "Torvasse2data.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    auto tree = nlohmann::json::parse(pf::readWholeFile(file).value_or("{}"));
    tree["money"] = "lots";
    std::ofstream(file) << tree.dump();
    boot();
    frames(1);
    ASSERT_TRUE(NoticePanel::showing());
    EXPECT_NE(panel().current().find("\"money\""), std::string::npos) << panel().current();
    EXPECT_NE(panel().text().text().find("游戏无法使用的值"), std::string::npos) << panel().text().text();
    returnKey();
    EXPECT_FALSE(NoticePanel::showing());
}

// The panel over the menus: a queue without repeats, and a closing press that reaches nothing else.
class NoticesOverTheMenus : public testing::Test {
protected:
    void SetUp() override {
        // The options screen saves: into a folder of the test's own.
        pf::LocalStore::setBaseDir(storeDir.path);
        Keys::init();
        pf::Notices::reset();
        Main::gameMode = Main::MENU;
        Main::introDone = true;
        Main::menuJuggler = std::make_unique<pf::Juggler>();
        Options::frameRate = 60;
        menu = &stage.overlay().addChild(std::make_unique<MainMenu>());
        Main::mainMenu = menu;
        menu->transitionTo(BaseMenu::OPTIONS);
        notices = &stage.overlay().addChild(std::make_unique<NoticePanel>(1080.f, 600.f));
    }
    void TearDown() override {
        notices = nullptr;
        if (menu) menu->removeFromParent();
        menu = nullptr;
        Main::mainMenu = nullptr;
        stage.overlay().removeChildren();
        Main::reset();
        Keys::reset();
        Options::reset();
        BaseMenu::reset();
        pf::Notices::reset();
        pf::SystemPointer::reset();
        pf::BitmapFont::reset();
        pf::LocalStore::closeAll();
    }
    // As the native frame runs them: the notices first, then the menu's keys.
    void frame() {
        pf::Clip::tickAll();
        notices->update(!Main::levelRunning());
        menu->handleInputs();
        Main::menuJuggler->advanceTime(1.0 / Options::frameRate);
    }
    void tap(const std::string& action) {
        InputActions::press(action);
        frame();
        InputActions::release(action);
        frame();
    }

    TempDir storeDir;
    pf::Stage stage{1080, 600};
    MainMenu* menu = nullptr;
    NoticePanel* notices = nullptr;
};

TEST_F(NoticesOverTheMenus, OneAtATimeEachOnceAndTheClosingPressActsOnNothingElse) {
    Options::language = 4;
    menu->inputCooldown = 0;
    InputActions::press("cancel"); // held when the notices come
    pf::Notices::post(BUSY);
    pf::Notices::post("Controllers are not available: none here"); // the log's, not the player's
    pf::Notices::post(KEPT);
    pf::Notices::post(BUSY);
    frame();
    ASSERT_TRUE(NoticePanel::showing());
    EXPECT_EQ(notices->current(), BUSY);
    EXPECT_EQ(notices->waiting(), 1u);
    EXPECT_EQ(pf::Notices::pending(), std::vector<std::string>{"Controllers are not available: none here"});
    EXPECT_EQ(notices->text().text().rfind("Ein anderes Torvasse-2-Fenster", 0), 0u) << notices->text().text();
    EXPECT_TRUE(notices->visible());
    // The press already down does not close it, nor does the menu see it.
    frame();
    InputActions::release("cancel");
    EXPECT_EQ(notices->current(), BUSY);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::OPTIONS);

    // Cancel closes the first; its press does not leave the options screen.
    tap("cancel");
    EXPECT_EQ(notices->current(), KEPT);
    EXPECT_EQ(menu->currentFrame(), BaseMenu::OPTIONS);
    // The same notice again while it shows is not queued a second time.
    pf::Notices::post(KEPT);
    frame();
    EXPECT_EQ(notices->waiting(), 0u);
    // A controller's confirm closes the last.
    tap("confirm3");
    EXPECT_FALSE(NoticePanel::showing());
    EXPECT_FALSE(notices->visible());
    EXPECT_EQ(menu->currentFrame(), BaseMenu::OPTIONS);
    // With nothing shown the menu takes its keys again.
    tap("cancel");
    EXPECT_NE(menu->currentFrame(), BaseMenu::OPTIONS);
}

// A save refused during play (a medal, the full-screen switch) tells the player only once the field stops:
// on the pause screen, the results or any other menu; over the gameplay screen or the countdown the notice
// waits, and a notice still up when play resumes waits again.
TEST_F(NoticesOverTheMenus, NoticesWaitWhileALevelRunsAndShowWhenItStops) {
    for (int stopsOn : {BaseMenu::PAUSE, BaseMenu::END, BaseMenu::HUB}) {
        SCOPED_TRACE(stopsOn);
        menu->transitionTo(BaseMenu::GAMEPLAY);
        frame();
        pf::Notices::post(BUSY);
        for (int screen : {BaseMenu::GAMEPLAY, BaseMenu::COUNTDOWN}) {
            menu->transitionTo(screen);
            for (int i = 0; i < 3; ++i) frame();
            EXPECT_FALSE(NoticePanel::showing()) << "over screen " << screen;
            EXPECT_FALSE(notices->visible());
            EXPECT_EQ(notices->waiting(), 1u);
        }
        menu->transitionTo(stopsOn);
        frame();
        ASSERT_TRUE(NoticePanel::showing());
        EXPECT_EQ(notices->current(), BUSY);
        EXPECT_TRUE(notices->visible());
        // Back to the field with the notice still up: it goes away and comes back at the next stop.
        menu->transitionTo(BaseMenu::GAMEPLAY);
        frame();
        EXPECT_FALSE(notices->visible());
        EXPECT_EQ(notices->waiting(), 1u);
        menu->transitionTo(stopsOn);
        frame();
        ASSERT_TRUE(NoticePanel::showing());
        tap("confirm");
        EXPECT_FALSE(NoticePanel::showing());
        EXPECT_EQ(notices->waiting(), 0u);
    }
}
