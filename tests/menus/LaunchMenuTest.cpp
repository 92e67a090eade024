// The launcher on the document before the GPU scene, and the slime minigame beside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/Graphics.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/BaseMenu.h"
#include "menus/LaunchMenu.h"
#include "menus/Minigame.h"
#include "menus/MySelector.h"
#include "platform/display/TextField.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/StageRate.h"
#include "progression/Achievements.h"

namespace {

// Kept at namespace scope so that the plain function below can fill it. SetUp empties it, and a
// test that boots repeatedly has to clear it itself.
std::vector<std::pair<int, int>> resizes;
bool recordResize(int w, int h) {
    resizes.emplace_back(w, h);
    return true;
}

// Boots the real Main against a private store directory, a hand-driven clock and a fixed random
// seed, so runs repeat exactly. Tests act through pointer events, input actions or the menu's own
// methods, and time passes only when frames() is called.
class Launcher : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's store.
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-launcher-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        pf::Random::seed(7);
        resizes.clear();
    }
    // Order matters here: the resize hook goes first so nothing reports a size during teardown,
    // Game is reset while the app still exists, and the static state is cleared once the app is
    // gone. The stores are closed before their directory is deleted.
    void TearDown() override {
        Main::resizeWindow = nullptr;
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        BaseMenu::reset();
        Achievements::reset();
        Options::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        // The error code overload keeps a failed delete from throwing out of the teardown.
        std::filesystem::remove_all(storeDir, ignored);
    }
    // Kept apart from SetUp so that a test can install the resize hook or change an option before
    // the launcher starts.
    void boot() {
        app = std::make_unique<Main>();
        app->init();
    }
    // Native frames at the launcher's 30 a second.
    void frames(int n) {
        // The clock moves before each frame, so a frame sees about 33.3 ms gone by; six frames
        // make 200 ms.
        for (int i = 0; i < n; ++i) {
            pf::Clock::advance(1000.0 / 30);
            app->nativeFrame();
        }
    }
    LaunchMenu& launcher() { return *app->launchMenu; }
    pf::Clip& el(const std::string& name) {
        pf::Clip* c = launcher().clipElement(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    bool on(const std::string& tick) { return el(tick).currentLabel() == "on"; }
    // A pointer press and release on an element, in window pixels (the document fills the window).
    void click(pf::DisplayObject& target) {
        // The point is worked out before either event fires, so the target is not read again
        // afterwards. That matters for the start button b14, whose click ends with the launcher
        // gone.
        const pf::Rect r = target.getBounds(nullptr);
        const pf::PointerInput p{double(r.x + r.width / 2), double(r.y + r.height / 2), 1, false};
        pf::Input::pointerDown.fire(p);
        pf::Input::pointerUp.fire(p);
    }
    void click(const std::string& name) { click(el(name)); }
    // Takes two frames: one with the action held and one after its release, so that the next tap
    // counts as a new press.
    void tap(const std::string& action) {
        InputActions::press(action);
        frames(1);
        InputActions::release(action);
        frames(1);
    }
    bool storeWritten() const { return std::filesystem::exists(storeDir) && !std::filesystem::is_empty(storeDir); }

    std::filesystem::path storeDir;
    std::unique_ptr<Main> app;
};

} // namespace

TEST_F(Launcher, AFreshStoreShowsTheDefaultsAndTheOpeningUpdateWritesTheStore) {
    // Installed before boot() because the opening update already asks for a window size.
    Main::resizeWindow = &recordResize;
    boot();
    ASSERT_NE(app->launchMenu, nullptr);
    EXPECT_TRUE(on("c1"));
    for (const char* t : {"c2", "c3", "c4", "c5", "c8", "c9", "c10", "c11"}) EXPECT_FALSE(on(t)) << t;
    // The size ticks start at c8, so c12 belongs to size 4, which is wide and asks for the 1920 by
    // 1100 window checked below.
    EXPECT_TRUE(on("c12"));
    EXPECT_FALSE(on("c7"));
    EXPECT_FALSE(on("c6"));
    EXPECT_TRUE(Options::widescreenMode);
    EXPECT_EQ(Graphics::scaleConstant, 0.75);
    EXPECT_TRUE(storeWritten());
    EXPECT_EQ(resizes, (std::vector<std::pair<int, int>>{{1920, 1100}}));
    // Radio ticks show the ring, the others the box.
    EXPECT_EQ(dynamic_cast<pf::Clip*>(el("c1").getChildByName("box"))->currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<pf::Clip*>(el("c6").getChildByName("box"))->currentFrame(), 1);
    // The labels show the language's frame and ignore the pointer.
    EXPECT_EQ(el("d1").currentFrame(), 1);
    EXPECT_FALSE(el("d1").touchable());
    // 200 frames are more than six seconds, while the hand-over test needs only six frames after
    // the start button to reach stage 3.
    frames(200);
    EXPECT_EQ(app->startupStage(), 0) << "without a press the start-up stays on the launcher";
    EXPECT_NE(app->launchMenu, nullptr);
}

TEST_F(Launcher, TheWindowSizeSetsTheLayoutAndTheGpuStageWidth) {
    struct Case {
        int size;
        bool wide;
        int stageWidth;
    };
    // Sizes 0 and 1 use the narrow layout with a stage 800 wide, sizes 2 to 4 the wide one at
    // 1080.
    for (const Case c : {Case{0, false, 800}, Case{1, false, 800}, Case{2, true, 1080}, Case{3, true, 1080},
                         Case{4, true, 1080}}) {
        SCOPED_TRACE(c.size);
        Main::resizeWindow = &recordResize;
        boot();
        // Drops the request made while booting, so that the list holds only what the click causes.
        resizes.clear();
        // Size buttons run from b8 to b12: size 3 is b11 and its tick is c11.
        click("b" + std::to_string(c.size + 8));
        EXPECT_EQ(Options::windowSize, c.size);
        EXPECT_EQ(Options::widescreenMode, c.wide);
        const auto [w, h] = Options::windowSizes[size_t(c.size)];
        // The window asked for is 20 higher than the entry in the size table.
        EXPECT_EQ(resizes, (std::vector<std::pair<int, int>>{{w, h + 20}}));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(on("c" + std::to_string(i + 8)), i == c.size);
        // The GPU stage is created only after the hand-over, so the start button and a few frames
        // are needed before its width can be read.
        click("b14");
        frames(6);
        ASSERT_NE(Main::renderer, nullptr);
        EXPECT_EQ(Main::renderer->stage().width(), c.stageWidth);
        // Every case boots a new app, so the teardown steps are repeated here in the same order.
        Main::resizeWindow = nullptr;
        Game::reset();
        app.reset();
        Main::reset();
    }
}

TEST_F(Launcher, WithoutAWindowTheSizeChoiceStillSetsTheLayout) {
    boot(); // no resize hook: the attempt does nothing
    // b9 is size 1, a narrow one, so the default wide layout has to change even though no window
    // answers.
    click("b9");
    EXPECT_FALSE(Options::widescreenMode);
    EXPECT_TRUE(on("c9"));
}

TEST_F(Launcher, LanguageChoicesSetColumnsZeroToFourAndTheLabelsFollow) {
    boot();
    // Starts away from the default 0 and ends on it, so every click is a real change. For example
    // b4 sets language 3, lights only c4 and puts the labels d1 to d7 on frame 4.
    for (int i : {3, 1, 4, 0}) {
        click("b" + std::to_string(i + 1));
        EXPECT_EQ(Options::language, i);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(on("c" + std::to_string(k + 1)), k == i);
        for (int d = 1; d <= 7; ++d) EXPECT_EQ(el("d" + std::to_string(d)).currentFrame(), i + 1);
    }
}

TEST_F(Launcher, TheGraphicsToggleChangesTheTextureScaleAtOnce) {
    boot();
    // The tick is the inverse of the flag: c7 lit means constrainedGPUmode is off and the scale is
    // 1.5, unlit means it is on and the scale is 0.75.
    click("b7");
    EXPECT_FALSE(Options::constrainedGPUmode);
    EXPECT_EQ(Graphics::scaleConstant, 1.5);
    EXPECT_TRUE(on("c7"));
    click("b7");
    EXPECT_TRUE(Options::constrainedGPUmode);
    EXPECT_EQ(Graphics::scaleConstant, 0.75);
    EXPECT_FALSE(on("c7"));
}

TEST_F(Launcher, ConfirmRightAfterItShowsTogglesTheGraphicsMode) {
    boot();
    EXPECT_FALSE(launcher().selector->visible()) << "the cursor stays hidden until a step";
    // The hidden cursor already has a cell, and confirm acts on it, which here is the graphics
    // toggle.
    tap("confirm");
    EXPECT_FALSE(Options::constrainedGPUmode);
    EXPECT_TRUE(on("c7"));
}

TEST_F(Launcher, UpFromTheFirstRowReachesTheHiddenCellWhoseConfirmPopsASlime) {
    boot();
    // 130 frames are a little over four seconds; a slime that is not ready would give no point for
    // the confirm below.
    frames(130); // every slime has appeared and stands ready
    Minigame* game = Minigame::instance;
    ASSERT_NE(game, nullptr);
    tap("left"); // the language column: one cell a row
    for (int i = 0; i < 5; ++i) tap("up");
    EXPECT_EQ(launcher().selectY, 0);
    // Row 0 holds b15, which has no visible picture, so only cursor steps lead to it.
    EXPECT_EQ(launcher().selectedButton.get(), &el("b15"));
    tap("confirm");
    EXPECT_EQ(game->score, 1);
    // The pointer cannot reach it.
    EXPECT_FALSE(el("b15").visible());
    // The hit test at the button's own origin must find something else, or nothing, because b15 is
    // invisible.
    const pf::Point middle = el("b15").localToGlobal(pf::Point{0, 0});
    EXPECT_NE(app->documentStage().hitTest(middle), &el("b15"));
}

TEST_F(Launcher, CooldownsLastTwiceAsLongInRealTimeAtThirtyFramesWithTheSettingAtSixty) {
    // Set before boot() to show that the launcher runs its stage at 30 whatever the setting says.
    Options::frameRate = 60;
    boot();
    EXPECT_EQ(pf::StageRate::get(), 30);
    launcher().inputCooldown = 0.2;
    int n = 0;
    // The limit of 100 ends the loop if the cooldown does not shrink. Comparing with the epsilon
    // instead of zero keeps a rounding remainder from costing another frame.
    while (launcher().inputCooldown > BaseMenu::COOLDOWN_EPSILON && n < 100) {
        frames(1);
        ++n;
    }
    // Each frame takes off 1/60 s, as the setting says, so 0.2 s needs 0.2 * 60 = 12 frames, and
    // these last 12 / 30 = 0.4 s.
    EXPECT_EQ(n, 12) << "12 frames at 30 a second: 0.4 s for a 0.2 s cooldown";
}

// Checks which control player one gets from the input used in the launcher, and that the launcher
// and its minigame are gone as soon as the start button fires.
TEST_F(Launcher, TheStartButtonHandsOverInItsOrder) {
    struct Case {
        const char* name;
        int input; // 0 none, 1 a key, 2 controller 3's confirm
        const char* control;
    };
    for (const Case c : {Case{"none", 0, "mouse"}, Case{"key", 1, "keyboard"}, Case{"pad", 2, "gamepad_3"}}) {
        SCOPED_TRACE(c.name);
        boot();
        frames(1);
        if (c.input == 1) {
            // The key comes before the pointer click on the start button, and the expected result
            // is still the keyboard: the click does not take the choice back to the mouse.
            pf::Input::keyDown.fire(pf::KeyEvent{65, false});
            pf::Input::keyUp.fire(pf::KeyEvent{65, false});
        }
        if (c.input == 2) {
            // The cursor onto the start button first, then controller 3 confirms there.
            launcher().selectX = 1;
            launcher().selectY = 6;
            launcher().moveSelector(true);
            int slot = -1;
            // Four pads are connected one after another and slot keeps the last answer, so it ends
            // at 3 and the expected control is gamepad_3.
            for (int id = 0; id < 4; ++id) slot = Keys::binder->connect(60 + id, "Pad");
            ASSERT_EQ(slot, 3);
            Keys::binder->setControl(slot, pf::Control::ActionDown, 1);
            // Unlike the pointer events, the pad's button is picked up by a frame, so one has to
            // run while it is held.
            frames(1);
            Keys::binder->setControl(slot, pf::Control::ActionDown, 0);
        } else {
            click("b14");
        }
        EXPECT_EQ(Options::controls[0], c.control);
        EXPECT_FALSE(Main::introDone);
        EXPECT_EQ(app->launchMenu, nullptr);
        EXPECT_EQ(Minigame::instance, nullptr);
        EXPECT_EQ(app->minigame(), nullptr);
        EXPECT_EQ(app->document().getChildByName("launchMenu"), nullptr);
        EXPECT_EQ(app->document().getChildByName("minigame"), nullptr);
        // The launcher's own 30 frames a second end here and the player's setting takes over.
        EXPECT_EQ(pf::StageRate::get(), Options::frameRate);
        EXPECT_EQ(app->startupStage(), 1) << "the loading clip plays";
        frames(6);
        EXPECT_EQ(app->startupStage(), 3);
        Game::reset();
        app.reset();
        Main::reset();
        Keys::reset();
        // Put back by hand so that the next case does not start with the control chosen in this
        // one.
        Options::controls[0] = Options::MOUSE;
    }
}

// ---- the minigame ----

namespace {

// Adds access to the minigame that boot() starts beside the launcher. It is reached through
// Minigame::instance, which is null again after the hand-over, so use game() only while the
// launcher is up.
class SlimeGame : public Launcher {
protected:
    Minigame& game() { return *Minigame::instance; }
    // The slimes standing now.
    std::vector<Slimes*> slimes() {
        std::vector<Slimes*> out;
        // A null entry in foes is a free lane, so the result can be shorter than foes but keeps
        // the lane order.
        for (Slimes* s : game().foes)
            if (s) out.push_back(s);
        return out;
    }
    void pressOn(Slimes& s) {
        // Aims 15 units off the slime's origin in its own coordinates; localToGlobal then brings
        // in its position and scale.
        const pf::Point p = s.localToGlobal(pf::Point{0, -15});
        pf::Input::pointerDown.fire(pf::PointerInput{double(p.x), double(p.y), 1, false});
        pf::Input::pointerUp.fire(pf::PointerInput{double(p.x), double(p.y), 1, false});
    }
};

} // namespace

TEST_F(SlimeGame, EightSlimesAlwaysAndAFreeLaneWhileTheyPopAndComeBack) {
    boot();
    ASSERT_NE(Minigame::instance, nullptr);
    // 40 rounds of 7 frames cover about nine seconds, enough for slimes to pop and come back, and
    // the counts must hold right after every pop.
    for (int round = 0; round < 40; ++round) {
        frames(7);
        launcher().killSlime();
        EXPECT_EQ(game().slimeCount(), Minigame::SLIMES);
        int free = 0;
        for (Slimes* s : game().foes) free += s ? 0 : 1;
        EXPECT_EQ(free, Minigame::LANES - Minigame::SLIMES);
    }
    // Guards against an empty run: without enough pops the loop would have proved little about
    // slimes coming back.
    EXPECT_GT(game().score, 10);
    // Lanes lower on screen draw in front.
    int lastIndex = -1;
    // foes is in lane order, so the child index has to rise from each occupied lane to the next;
    // free lanes are skipped.
    for (Slimes* s : game().foes)
        if (s) {
            const int index = game().getChildIndex(*s);
            EXPECT_GT(index, lastIndex);
            lastIndex = index;
        }
    EXPECT_EQ(game().getChildIndex(*game().t), game().numChildren() - 1) << "the counter stays on top";
    for (Slimes* s : slimes()) {
        EXPECT_GE(s->x(), 300);
        EXPECT_LT(s->x(), 915);
        EXPECT_FLOAT_EQ(s->scaleX(), 0.75f);
    }
}

TEST_F(SlimeGame, APressScoresOnlyOnceTheSlimeIsTappableAndOnlyOnce) {
    boot();
    Slimes& s = *slimes().front();
    // Moves the slime to a frame before it can be tapped. The press must neither score nor send it
    // to the frames from DIE on.
    s.gotoAndPlay(55); // still appearing
    pressOn(s);
    EXPECT_EQ(game().score, 0);
    EXPECT_LT(s.currentFrame(), Slimes::DIE);
    // Waits for the ready flag instead of a fixed number of frames, with 200 as the limit if it is
    // not raised.
    for (int i = 0; i < 200 && !s.ready; ++i) frames(1);
    ASSERT_TRUE(s.ready);
    pressOn(s);
    EXPECT_EQ(game().score, 1);
    EXPECT_EQ(s.currentLabel(), "die");
    EXPECT_FALSE(s.ready) << "a popped slime is no longer ready";
    pressOn(s);
    EXPECT_EQ(game().score, 1) << "its press is gone from the pop on";
    // The hidden control finds no other ready slime and leaves this one alone.
    for (Slimes* other : slimes()) other->ready = false;
    launcher().killSlime();
    EXPECT_EQ(game().score, 1);
    // One sound after two late presses and a killSlime() call shows that the pop itself ran once.
    EXPECT_EQ(s.soundsPlayed(), 1);
}

TEST_F(SlimeGame, TheHundredthPointWinsTheMedalOnceEvenWithACheatOn) {
    boot();
    *Options::cheatFlags().front().flag = true;
    // Stops one short, so the medal must still be locked at 99 and the next point is exactly the
    // hundredth.
    for (int i = 0; i < 99; ++i) game().addScore();
    EXPECT_FALSE(Achievements::slimes.unlocked);
    game().addScore();
    EXPECT_TRUE(Achievements::slimes.unlocked);
    // Read after the medal is won, so any prize is already in this sum and the extra point must
    // leave it unchanged.
    const int money = SaveData::money;
    game().addScore();
    EXPECT_EQ(SaveData::money, money) << "the prize came once";
    // 99 points, the one that wins the medal and one more make 101: the counter goes on past the
    // medal.
    EXPECT_EQ(game().t->scoreText().text(), "101");
    *Options::cheatFlags().front().flag = false;
}
