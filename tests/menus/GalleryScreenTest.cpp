// The gallery offers what the progress has opened, and its live background stays behind the menus until
// a level starts.
#include "menus/ScreenFixture.h"
#include "core/BGM.h"
#include "core/Background.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "platform/display/Quad.h"
#include "support/TestWorld.h"

namespace {

// Adds to the screen fixture what the live background needs: a Game on the stage root to hold it
// and a backdrop below the menus that fades away in front of it. The stage owns both, and the
// fixture keeps a plain pointer to the game.
class GalleryScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Main::centerOffsetX = 140;
        game = &stage->root().addChild(std::make_unique<Game>());
        // Index 0 puts the backdrop under everything else on the overlay, the menu included.
        auto& backdrop = stage->overlay().addChildAt(std::make_unique<pf::Sprite>(), 0);
        backdrop.addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444));
        backdrop.setX(140);
        Main::mainBackground = &backdrop;
    }
    // The live background is cleared first, while the menu and the game that holds it still exist.
    // The base fixture is taken down last because this set-up was built on top of it.
    void TearDown() override {
        if (menu) menu->clearBG();
        game = nullptr;
        Graphics::reset();
        ScreenFixture::TearDown();
    }
    // Changes the save table alone. The tests call it before entering the gallery, which then
    // works out its offers from it.
    static void complete(int world, int slot) { SaveData::getLevelData(world, slot).complete = true; }
    // Steps the background chooser with the step delay run out first.
    void bgStep(bool next) {
        // The chooser ignores a step while this count is running, so a test that steps several
        // times in a row has to clear it.
        menu->BGdelay = 0;
        next ? menu->nextBG() : menu->prevBG();
    }
    Game* game = nullptr;
};

} // namespace

// With one track and one background open, a step in either direction has nowhere to go and must
// land on index 0 again. The borders do not depend on progress.
TEST_F(GalleryScreen, AFreshSaveOffersTheFirstTrackTheFirstBackgroundAndEveryBorder) {
    go(BaseMenu::GALLERY);
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"b2"}, {"b3"}, {"b4"}, {"b1"}}));
    EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b4");
    EXPECT_EQ(text("t1"), BGM::MUSIC_NAMES[0]);
    EXPECT_EQ(text("t3"), "TVS2 Party 2");
    for (bool next : {true, false}) {
        next ? menu->nextMusic() : menu->prevMusic();
        EXPECT_EQ(menu->selectedMusic, 0);
        EXPECT_EQ(MainMenu::mainMenuBGM, "MenuTheme");
        bgStep(next);
        EXPECT_EQ(menu->selectedBG, 0);
        // The last three characters of the label are the world and slot of the background.
        EXPECT_EQ(text("t2").substr(text("t2").size() - 3), "1-1");
    }
    std::set<int> borders;
    // Fourteen steps that give fourteen different numbers make one full round, with no border
    // skipped or met twice.
    for (int i = 0; i < 14; ++i) {
        menu->nextBorder();
        borders.insert(Options::selectedBorder);
        EXPECT_EQ(text("t3"), MainMenu::BORDER_NAMES[size_t(Options::selectedBorder)]);
    }
    EXPECT_EQ(borders.size(), 14u);
}

TEST_F(GalleryScreen, CompletedLevelsOpenTheirTrackAndBackground) {
    struct Case {
        int world, slot;
        int music;   // the track one step on from 0 reaches
        int bgIndex; // the background one step on from 1-1 reaches
    };
    // Backgrounds are numbered seven to a world, as (world - 1) * 7 + slot - 1: 4-5 is 3 * 7 + 4 =
    // 25 and 10-5 is 63 + 4 = 67. An expected 0 means that the step found nothing new and came
    // back to the start.
    const Case cases[] = {
        {4, 5, 12, 25}, // a world boss opens its theme and its background
        {1, 6, 0, 5},   // a bonus boss opens its background only
        {2, 7, 0, 0},   // survival backgrounds are never offered
        {10, 6, 0, 0},  // nor world 10's survival
        {3, 1, 3, 14},  // a first slot opens its world's theme
        {10, 5, 16, 67},
    };
    for (const Case& c : cases) {
        // A fresh save for each case leaves exactly one completed level, so whatever a step
        // reaches was opened by that level or was open from the start.
        SaveData::init();
        complete(c.world, c.slot);
        // Passing through the title makes the next go a new arrival in the gallery, and both
        // choices are put back to 0 in between so that every case steps from the same place.
        go(BaseMenu::TITLE);
        menu->selectedMusic = 0;
        menu->selectedBG = 0;
        go(BaseMenu::GALLERY);
        menu->nextMusic();
        EXPECT_EQ(menu->selectedMusic, c.music) << c.world << "-" << c.slot;
        EXPECT_EQ(MainMenu::mainMenuBGM, BGM::MUSIC_LIST[size_t(c.music)]);
        if (c.music) {
            menu->nextMusic();
            EXPECT_EQ(menu->selectedMusic, 0) << "one step on wraps back to the open first track";
        }
        bgStep(true);
        EXPECT_EQ(menu->selectedBG, c.bgIndex) << c.world << "-" << c.slot;
        EXPECT_EQ(MainMenu::mainMenuBG, Background::ALL_BGS[size_t(c.bgIndex)]);
        // At most two backgrounds are open here, so one step back undoes the step forward.
        bgStep(false);
        EXPECT_EQ(menu->selectedBG, 0);
    }
}

// The three completed levels open backgrounds 1, 2 and 3 next to 1-1, so an ignored step can be
// told from one that merely wrapped.
TEST_F(GalleryScreen, BackgroundStepsWithinFiveFramesAreIgnoredButMusicAndBorderAreNot) {
    complete(1, 2);
    complete(1, 3);
    complete(1, 4);
    go(BaseMenu::GALLERY);
    menu->BGdelay = 0;
    menu->nextBG();
    EXPECT_EQ(menu->selectedBG, 1);
    // The step just taken has started the delay, so this one must be dropped without changing the
    // choice.
    menu->nextBG();
    EXPECT_EQ(menu->selectedBG, 1);
    // Four updates are one too few. The step back that follows would reach 0 if it were accepted,
    // and the fifth update then lets the next step through.
    for (int i = 0; i < 4; ++i) menu->updateGallery();
    menu->prevBG();
    EXPECT_EQ(menu->selectedBG, 1);
    menu->updateGallery();
    menu->nextBG();
    EXPECT_EQ(menu->selectedBG, 2);
    // Index 2 is world 1, slot 3, by the same count of seven slots to a world.
    EXPECT_EQ(menu->backgroundWorld(), 1);
    EXPECT_EQ(menu->backgroundSlot(), 3);
    // No delay on the others.
    menu->nextBorder();
    menu->nextBorder();
    EXPECT_EQ(Options::selectedBorder, 3);
}

TEST_F(GalleryScreen, EnteringAgainKeepsTheLiveBackgroundAndTheBackdrop) {
    go(BaseMenu::TITLE);
    go(BaseMenu::GALLERY);
    Background* live = menu->liveBackground();
    ASSERT_NE(live, nullptr);
    // The background belongs to the game and not to the menu, so it can stay while the menu
    // changes frames.
    EXPECT_EQ(live->parent(), game);
    // Two seconds are enough for the backdrop's fade to finish.
    Main::menuJuggler->advanceTime(2);
    EXPECT_EQ(Main::mainBackground->alpha(), 0);
    press("b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::TITLE);
    EXPECT_EQ(menu->liveBackground(), live);
    go(BaseMenu::GALLERY);
    EXPECT_EQ(menu->liveBackground(), live);
    // A fade begun again on this entry would have the backdrop partly visible after a tenth of a
    // second.
    Main::menuJuggler->advanceTime(0.1);
    EXPECT_EQ(Main::mainBackground->alpha(), 0);
    // Counts the backgrounds under the game, since a second one lying over the first would not
    // show in liveBackground().
    int backgrounds = 0;
    for (int i = 0; i < game->numChildren(); ++i) backgrounds += dynamic_cast<Background*>(game->getChildAt(i)) != nullptr;
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(GalleryScreen, TheBorderWrapsBothWaysAndGoesOnTheLiveBackground) {
    go(BaseMenu::GALLERY);
    struct Case {
        int from;
        bool next;
        int to;
    };
    // Borders run from 1 to 14, so the ends are where a step has to wrap: 14 goes on to 1, and 1
    // goes back to 14.
    for (const Case& c : {Case{14, true, 1}, Case{1, false, 14}, Case{7, true, 8}, Case{7, false, 6}}) {
        Options::selectedBorder = c.from;
        c.next ? menu->nextBorder() : menu->prevBorder();
        EXPECT_EQ(Options::selectedBorder, c.to) << c.from;
        EXPECT_EQ(text("t3"), MainMenu::BORDER_NAMES[size_t(c.to)]);
    }
    // Widescreen draws the border art beside the field, on the live background.
    ASSERT_TRUE(Graphics::borderLeft);
    EXPECT_EQ(Graphics::borderLeft->parent(), menu->liveBackground());
    EXPECT_EQ(Graphics::borderRight->parent(), menu->liveBackground());
}

// One update moves the background by a third of a frame's time: 1/180 s at 60 frames and 1/90 s at
// 30, which both add up to 1/3 s in a second. Leaving the menu mode, switching off scrolling or a
// failed renderer each stop it.
TEST_F(GalleryScreen, TheLiveBackgroundMovesAtAThirdOfRealTimeInTheMenusOnly) {
    go(BaseMenu::GALLERY);
    struct Case {
        int frameRate;
        std::string mode;
        bool scrolling;
        double advanced; // seconds of the background clock after one second of menu frames
    };
    const Case cases[] = {{60, Main::MENU, true, 1.0 / 3}, {30, Main::MENU, true, 1.0 / 3},
                          {60, Main::GAME, true, 0},       {60, Main::MENU, false, 0}};
    for (const Case& c : cases) {
        Options::frameRate = c.frameRate;
        Main::gameMode = c.mode;
        Options::backgroundScrolling = c.scrolling;
        // The clock keeps running on from case to case, so the difference is measured and not the
        // total.
        const double before = Game::gameJuggler2->elapsedTime();
        for (int i = 0; i < c.frameRate; ++i) menu->updateGallery();
        EXPECT_NEAR(Game::gameJuggler2->elapsedTime() - before, c.advanced, 1e-9) << c.frameRate << c.mode;
    }
    Main::gameMode = Main::MENU;
    Options::backgroundScrolling = true;
    Main::rendererFailed = true;
    const double before = Game::gameJuggler2->elapsedTime();
    menu->updateGallery();
    EXPECT_EQ(Game::gameJuggler2->elapsedTime(), before);
}

// The gallery is reached through the options, yet its back button leads to the hub and not to the
// options frame.
TEST_F(GalleryScreen, TheOptionsGalleryButtonOpensItAndBackReturns) {
    go(BaseMenu::HUB);
    press("b2");
    ASSERT_EQ(menu->currentFrame(), BaseMenu::OPTIONS);
    press("b2");
    ASSERT_EQ(menu->currentFrame(), BaseMenu::GALLERY);
    press("b1");
    EXPECT_EQ(menu->currentFrame(), BaseMenu::HUB);
    EXPECT_EQ(Main::mainBackground->alpha(), 0);
}

// A level start removes the live background; the hub builds it again from the last definition.
class GalleryLevelTest : public WorldTest {};

TEST_F(GalleryLevelTest, ALevelStartRemovesTheLiveBackgroundAndTheHubRebuildsIt) {
    SaveData::init();
    MainMenu& menu = *Main::mainMenu;
    // Builds the background directly from its definition, without visiting the gallery.
    menu.createBG(Background::ALL_BGS[0]);
    ASSERT_NE(menu.liveBackground(), nullptr);
    start();
    EXPECT_EQ(menu.liveBackground(), nullptr);
    // The display object is gone but its definition is kept in a static, and that is what the hub
    // rebuilds from.
    EXPECT_EQ(MainMenu::mainMenuBG, Background::ALL_BGS[0]);
    level().finishLevel(true);
    // The finished level is only retired at first; this call releases it, and the hub is examined
    // after that.
    Game::releaseRetiredLevel();
    EXPECT_EQ(menu.currentFrame(), BaseMenu::HUB);
    ASSERT_NE(menu.liveBackground(), nullptr);
    EXPECT_EQ(menu.liveBackground()->parent(), Game::instance);
    // The chosen definition is static and would otherwise carry over into the next test.
    MainMenu::reset();
}
