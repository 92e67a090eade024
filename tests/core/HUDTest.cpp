/*
 * Tests the HUD: where its counters, icons and faces sit in each layout, and what they show as the
 * game's numbers change. The fixture sets the static options and game state, build() creates a HUD
 * from them, and the tests then change Game's values and call update() or an icon method. Icon
 * animations run on Game::gameJuggler, so their end state is visible only after advancing it.
 * Since the state is static, tests that change values beyond those the fixture sets put many of
 * them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "combat/Boss.h"
#include "core/EntityFixture.h"
#include "core/HUD.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MyEmotes.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/scene/GpuScene.h"
#include "progression/LevelData.h"

using namespace entitytest;

namespace {

// Puts the options and counters that shape the HUD back to one known setup before each test:
// widescreen, right-handed, one player, two of three bombs held. A test changes what it needs and
// then calls build().
struct HUDFixture : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        Options::widescreenMode = true;
        Options::leftControl = false;
        Options::players = 1;
        Options::survivalMode = false;
        Options::noTimeLimits = false;
        Game::maxBombs = 3;
        Game::bombs = 2;
        // With the timer paused the clock shows dashes and stays silent, so a test about time has
        // to clear this flag itself.
        Game::pauseTimer = true;
        Main::soundsPlayed.clear();
    }
    // The HUD goes first because its faces sit on the overlay that belongs to the renderer.
    void TearDown() override {
        hud.reset();
        Main::renderer.reset();
        LevelFixture::TearDown();
    }
    // Layout options have to be set before this call. The new HUD is constructed before the old
    // one is destroyed, and references from an earlier build() dangle afterwards.
    HUD& build() {
        hud = std::make_unique<HUD>();
        return *hud;
    }
    // Needed before build() in tests that look at faces, since those are placed on the renderer's
    // overlay.
    void withOverlay() {
        Main::renderer =
            std::make_unique<pf::GpuScene>(1080, 600, [] { return std::make_unique<pf::Sprite>(); });
    }
    // Counts since soundsPlayed was last cleared, ignoring other sounds.
    int beeps() const {
        return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), HUD::BEEP_SOUND));
    }
    std::unique_ptr<HUD> hud;
};

// Positions are relative to the panel, so the parent is checked as well. The ASSERT leaves only
// this helper on a null object; the calling test carries on.
void expectAt(const pf::DisplayObject* o, const pf::Sprite* panel, float x, float y, const char* what) {
    ASSERT_TRUE(o) << what;
    EXPECT_EQ(o->parent(), panel) << what;
    EXPECT_EQ(o->x(), x) << what;
    EXPECT_EQ(o->y(), y) << what;
}

} // namespace

TEST_F(HUDFixture, WidescreenLayoutSitsInTheStageMargins) {
    HUD& h = build();
    // The field spans 0 to 800, so the side panels lie in the margins to its left and right.
    expectAt(h.leftSide, &h, -150, 20, "left panel");
    expectAt(h.rightSide, &h, 800, 20, "right panel");
    expectAt(h.topSide, &h, 400, 0, "top panel");
    // A leading underscore marks the label; the same name without it is the value shown beneath.
    struct Cell {
        pf::TextField* field;
        // Chooses the panel that x and y are measured from: leftSide if true, otherwise rightSide.
        bool left;
        float x, y, width, size;
        const char* what;
    } cells[] = {
        {h._hiscore, true, 0, 0, 160, 17, "_hiscore"}, {h.hiscore, true, 0, 20, 160, 21, "hiscore"},
        {h._score, true, 0, 44, 160, 17, "_score"},    {h.score, true, 0, 64, 160, 21, "score"},
        {h._kills, true, 0, 128, 160, 15, "_kills"},   {h.kills, true, 0, 148, 160, 19, "kills"},
        {h._coins, true, 0, 172, 160, 15, "_coins"},   {h.coins, true, 0, 192, 160, 19, "coins"},
        {h._graze, true, 0, 216, 160, 15, "_graze"},   {h.graze, true, 0, 236, 160, 19, "graze"},
        {h._wave, true, 0, 287, 160, 17, "_wave"},     {h.wave, true, 0, 312, 160, 26, "wave"},
        {h._time, true, 0, 345, 160, 17, "_time"},     {h.time, true, 0, 370, 160, 26, "time"},
        {h._fps, false, -10, -32, 150, 17, "_fps"},    {h.fps, false, 20, -12, 100, 21, "fps"},
        {h._rank, false, -10, 13, 150, 17, "_rank"},   {h.rank, false, 17, 41, 100, 27, "rank"},
    };
    for (const Cell& c : cells) {
        expectAt(c.field, c.left ? h.leftSide : h.rightSide, c.x, c.y, c.what);
        EXPECT_EQ(c.field->width(), c.width) << c.what;
        EXPECT_EQ(c.field->height(), 50) << c.what;
        EXPECT_EQ(c.field->fontSize(), c.size) << c.what;
        EXPECT_EQ(c.field->color(), 0xFFFFFFu) << c.what;
    }
    EXPECT_EQ(h.hiscore->fontName(), "Score2");
    ASSERT_EQ(h.bombs.size(), 3u);
    // Bombs are 26 apart, giving x positions 43, 69 and 95. There is one icon for each bomb that
    // can be held, not only for those in hand.
    for (int i = 0; i < 3; ++i)
        expectAt(h.bombs[size_t(i)], h.rightSide, 18 + 26.0f * i + 25, 390 + 120, "bomb");
    EXPECT_EQ(h.bombs[1]->scaleX(), HUD::bombScale);
    // Two bombs are held, so the third icon exists but is scaled to nothing until one is gained.
    EXPECT_EQ(h.bombs[2]->scaleX(), 0) << "beyond the bombs held";
    ASSERT_EQ(h.hearts.size(), 3u);
    // Hearts are 28 apart, slightly wider than the bombs, and sit 70 above them.
    for (int i = 0; i < 3; ++i)
        expectAt(h.hearts[size_t(i)], h.rightSide, 18 + 28.0f * i + 25, 390 + 50, "heart");
    ASSERT_EQ(h.diamonds.size(), 20u);
    // Diamonds fill rows of five, 22 apart across and 30 down. Number 7 is column 2 of row 1, at
    // 80, 500; number 19 is column 4 of row 3, at 124, 560.
    expectAt(h.diamonds[7], h.leftSide, 36 + 22 * 2, 470 + 30, "diamond 7");
    expectAt(h.diamonds[19], h.leftSide, 36 + 22 * 4, 470 + 90, "diamond 19");
}

// Checks how far the rows shift as icons are added, and how player count and survival change them.
TEST_F(HUDFixture, IconRowsCloseUpBeyondThreeAndInSurvival) {
    struct Case {
        int maxBombs, players;
        bool extraHearts, survival;
        // bombD and heartD are the x offsets of the rows, B the base height. The offset drops by
        // 13, half a bomb's spacing, for each icon beyond three: five bombs give 25 - 26 = -1.
        float bombD, heartD, B;
        size_t hearts;
    } cases[] = {
        {5, 1, true, false, 25 - 26, 25 - 26, 390, 5},
        {4, 3, false, false, 25 - 13, 0, 410, 0},
        {3, 4, false, false, 25, 0, 435, 0},
        {3, 1, false, true, 46, 46, 390, 1},
    };
    for (const Case& c : cases) {
        Game::maxBombs = c.maxBombs;
        Game::bombs = c.maxBombs;
        Options::players = c.players;
        Options::extraHeart1 = Options::extraHeart2 = c.extraHearts;
        Options::survivalMode = c.survival;
        HUD& h = build();
        // The row's length follows maxBombs. Heart icons appear only in the single-player cases:
        // five with both extra hearts, one in survival.
        ASSERT_EQ(h.bombs.size(), size_t(c.maxBombs));
        EXPECT_EQ(h.bombs[1]->x(), 18 + 26 + c.bombD) << c.maxBombs;
        EXPECT_EQ(h.bombs[1]->y(), c.B + 120) << c.players;
        ASSERT_EQ(h.hearts.size(), c.hearts);
        // With several players the row is empty and there is no first heart to read.
        if (c.hearts > 0) {
            EXPECT_EQ(h.hearts[0]->x(), 18 + c.heartD);
        }
    }
}

// The panels keep their places while their contents trade sides. The face moves as well, from x
// 955 to 15.
TEST_F(HUDFixture, LeftHandedControlsSwapTheSidePanels) {
    withOverlay();
    Options::leftControl = true;
    HUD& h = build();
    EXPECT_EQ(h._hiscore->parent(), h.rightSide);
    EXPECT_EQ(h.time->parent(), h.rightSide);
    EXPECT_EQ(h._fps->parent(), h.leftSide);
    EXPECT_EQ(h.bombs[0]->parent(), h.leftSide);
    EXPECT_EQ(h.diamonds[0]->parent(), h.rightSide);
    ASSERT_EQ(h.emotes.size(), 1u);
    EXPECT_EQ(h.emotes[0]->x(), 15);
}

TEST_F(HUDFixture, SmallLayoutPutsEverythingOnTheTopPanel) {
    // An overlay is present on purpose, so the empty emotes list below results from the small
    // layout and not from a missing renderer.
    withOverlay();
    Options::widescreenMode = false;
    HUD& h = build();
    EXPECT_EQ(h.leftSide, nullptr);
    EXPECT_EQ(h.rightSide, nullptr);
    // The value sits on the same line as its label, offset to the right: kills has its label at
    // -180 and its value at -180 + 110 = -70.
    struct Cell {
        pf::TextField *label, *value;
        float x, y, offset, width;
        const char* what;
    } cells[] = {
        {h._hiscore, h.hiscore, -425, -10, 120, 160, "hiscore"},
        {h._score, h.score, -425, 11, 120, 160, "score"},
        {h._time, h.time, -425, 32, 120, 160, "time"},
        {h._kills, h.kills, -180, -10, 110, 100, "kills"},
        {h._graze, h.graze, -180, 11, 110, 100, "graze"},
        {h._coins, h.coins, -180, 32, 110, 100, "diamonds"},
        {h._fps, h.fps, -18, -10, 74, 100, "fps"},
        {h._rank, h.rank, -18, 11, 74, 100, "rank"},
        {h._wave, h.wave, -18, 32, 74, 100, "wave"},
    };
    for (const Cell& c : cells) {
        expectAt(c.label, h.topSide, c.x, c.y, c.what);
        EXPECT_EQ(c.label->width(), 150) << c.what;
        EXPECT_EQ(c.label->fontSize(), 17) << c.what;
        expectAt(c.value, h.topSide, c.x + c.offset, c.y, c.what);
        EXPECT_EQ(c.value->width(), c.width) << c.what;
        EXPECT_EQ(c.value->fontSize(), 21) << c.what;
    }
    ASSERT_EQ(h.hearts.size(), 3u);
    // The spacing matches the wide layout, 28 for hearts and 26 for bombs, so the third icons are
    // 56 and 52 from the start of their rows.
    expectAt(h.hearts[2], h.topSide, 258 + 56, 20, "heart");
    expectAt(h.bombs[2], h.topSide, 258 + 52, 52, "bomb");
    EXPECT_TRUE(h.diamonds.empty());
    EXPECT_TRUE(h.emotes.empty());
    // The emotes list is empty here, so the call has to return without indexing it.
    h.playerFace(0, "win"); // no face to change
    Options::leftControl = true;
    // This build destroys the HUD that h refers to, so h must not be used from here on.
    // Left-handed control makes no difference when everything is on one panel.
    HUD& swapped = build();
    EXPECT_EQ(swapped._hiscore->parent(), swapped.topSide);
}

TEST_F(HUDFixture, FacesStackOnTheOverlayBeneathEverything) {
    withOverlay();
    // Added before the HUD exists, so finding it at index 3 afterwards proves the three faces were
    // inserted beneath it and not on top.
    auto& menu = Main::renderer->overlay().addChild(std::make_unique<pf::Sprite>());
    Options::players = 3;
    HUD& h = build();
    ASSERT_EQ(h.emotes.size(), 3u);
    // One face per player, 115 apart from top to bottom.
    const float ys[] = {135, 250, 365};
    for (size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(h.emotes[s]->x(), 955);
        EXPECT_EQ(h.emotes[s]->y(), ys[s]);
        EXPECT_NEAR(h.emotes[s]->width(), 130, 1e-3);
        EXPECT_NEAR(h.emotes[s]->height(), 110, 1e-3);
    }
    EXPECT_EQ(Main::renderer->overlay().getChildIndex(menu), 3);
    Options::player[1] = 2; // Kestor: win portrait 56
    h.playerFace(1, "win");
    // The frame number reads one higher than the portrait's number: 56 is shown as frame 57.
    EXPECT_EQ(h.emotes[1]->currentFrame(), 57);
    // Slots beyond the faces present have to be ignored.
    h.playerFace(7, "win"); // no such slot
    h.teardownEmotes();
    EXPECT_TRUE(h.emotes.empty());
    // Only the menu remains, so the faces were taken off the overlay as well as out of the list.
    EXPECT_EQ(Main::renderer->overlay().numChildren(), 1);
}

TEST_F(HUDFixture, ANewLevelShowsDashesAndTheRecordBestScore) {
    // Written before build(), because the new HUD shows this record without needing an update().
    SaveData::getLevelData(Options::startWorld, Options::startLevel).highscores[0] = 1234567;
    HUD& h = build();
    EXPECT_EQ(h.time->text(), "---");
    EXPECT_EQ(h.wave->text(), "---");
    EXPECT_EQ(h.rank->text(), "---");
    EXPECT_EQ(h.fps->text(), "---");
    EXPECT_EQ(h.hiscore->text(), "1,234,567");
    // Passing the record raises the best score together with the score, both in the text and in
    // the highscore field.
    Game::foesScore = 2000000;
    h.update();
    EXPECT_EQ(h.score->text(), "2,000,000");
    EXPECT_EQ(h.hiscore->text(), "2,000,000");
    EXPECT_EQ(h.highscore, 2000000);
}

TEST_F(HUDFixture, ScoreIsCutToAWholeNumberAndNeverNegative) {
    HUD& h = build();
    Game::foesScore = 1001;
    // 1001 x 0.5 = 500.5, which is shown as 500. A multiplier of -1 gives -1001, shown as 0.
    Game::cheatMultiplier = 0.5;
    h.update();
    EXPECT_EQ(h.score->text(), "500");
    Game::cheatMultiplier = -1;
    h.update();
    EXPECT_EQ(h.score->text(), "0");
    // The multiplier is static and the fixture's own SetUp does not set it, so it is put back for
    // later tests.
    Game::cheatMultiplier = 1;
}

TEST_F(HUDFixture, ACountdownBeepsSixTimesAndShowsZero) {
    HUD& h = build();
    Game::pauseTimer = false;
    // Four updates fall within each second, yet each second from 5 down to 0 may beep only once,
    // which makes six. The loop runs past zero to show that the text stops at "0".
    for (Game::time = 6.5; Game::time > -1; Game::time -= 0.25)
        h.update();
    EXPECT_EQ(beeps(), 6);
    EXPECT_EQ(h.time->text(), "0");
}

// Separates the sound from the text: hidden clocks still beep, and a clock starting below 5 shows
// its time but stays silent.
TEST_F(HUDFixture, BeepsFollowTheClockNotTheDisplay) {
    struct Case {
        double start;
        bool noLimits;
        int beeps;
        const char* shown; // at the start
    } cases[] = {
        {3.5, false, 0, "4"},   // below 5 at the start: beepCount waits at 5
        {8, true, 6, "---"},    // no time limits: hidden, still beeping
        {120, false, 6, "---"}, // above 100: hidden until 100 are left
    };
    for (const Case& c : cases) {
        // Each case needs its own count, so the sounds of the previous one are dropped.
        Main::soundsPlayed.clear();
        Options::noTimeLimits = c.noLimits;
        HUD& h = build();
        Game::pauseTimer = false;
        Game::time = c.start;
        h.update();
        EXPECT_EQ(h.time->text(), c.shown) << c.start;
        // Repeats the starting time once before counting down, which must not add a beep.
        for (; Game::time > -1; Game::time -= 0.5)
            h.update();
        EXPECT_EQ(beeps(), c.beeps) << c.start;
    }
    Options::noTimeLimits = false;
    HUD& h = build();
    // A paused timer shows dashes even at a time that would otherwise be visible.
    Game::time = 3;
    Game::pauseTimer = true;
    Main::soundsPlayed.clear();
    h.update();
    EXPECT_EQ(h.time->text(), "---");
    Game::time = 150;
    Game::pauseTimer = false;
    h.update();
    EXPECT_EQ(h.time->text(), "---");
    Game::time = 99.2;
    h.update();
    // Times are rounded up, so 99.2 reads 100 and 3.5 above reads 4.
    EXPECT_EQ(h.time->text(), "100");
}

TEST_F(HUDFixture, FrameRateShowsEveryThirtyFramesWithOneDecimal) {
    HUD& h = build();
    // Thirty frames of 1/50 second take 0.6 seconds, and 30 / 0.6 gives 50.0. The first 29 updates
    // only collect time, so the dashes remain.
    Level::actualPassedTime = 1.0 / 50;
    for (int f = 0; f < 29; ++f)
        h.update();
    EXPECT_EQ(h.fps->text(), "---");
    h.update();
    EXPECT_EQ(h.fps->text(), "50.0");
    // The count starts again after each reading, so the next one covers thirty new frames.
    EXPECT_EQ(h.fpsCount, 0);
}

TEST_F(HUDFixture, MoneyInWidescreenAndDiamondsOtherwise) {
    Game::coinsScore = 2549;
    Game::diamonds = 7;
    HUD& wide = build();
    wide.update();
    // The 50 agrees with 2549 / 50 = 50.98 cut to a whole number; rounding would show 51.
    EXPECT_EQ(wide.coins->text(), "50");
    Options::widescreenMode = false;
    HUD& small = build();
    small.update();
    // The same field holds the diamond count in the small layout.
    EXPECT_EQ(small.coins->text(), "7");
}

// The money label is in upper case like the labels around it, in every language.
TEST_F(HUDFixture, MoneyLabelInFullUpperCase) {
    const char* const expected[] = {"金币:", "CASH:", "DINERO:", "DINHEIRO:", "GELD:", "ARGENT:"};
    const int saved = Options::language;
    for (int lang = 0; lang < 6; ++lang) {
        Options::language = lang;
        // The label is read from a HUD built after the language was set, so every language needs a
        // new build.
        EXPECT_EQ(build()._coins->text(), expected[lang]) << "language " << lang;
    }
    Options::language = saved;
}

// Runs calculateRank() over its inputs, with the diamonds as the base of the total. The plain rows
// give the lowest totals tested for each rank: 14 for three stars, 12 for two, 10 for one, then 8,
// 6, 4 and 2 for A to D. In survival the other shares do not count, so 14 diamonds with high graze
// and time still stay below the 15 that earns three stars.
TEST_F(HUDFixture, RankTableFromTheTotal) {
    struct Case {
        int diamonds, graze, time, coins, coinsMax;
        // Multiplies the whole total, so 0 leaves even ten diamonds at E and a negative value
        // gives F.
        double cheat;
        bool complete, survival, pacifist;
        int startWave, rank;
    } cases[] = {
        {14, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::TRIPLE_STAR_RANK},
        {13, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::DOUBLE_STAR_RANK},
        {12, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::DOUBLE_STAR_RANK},
        {10, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::STAR_RANK},
        {8, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::A_RANK},
        {6, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::B_RANK},
        {4, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::C_RANK},
        {2, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::D_RANK},
        {1, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::E_RANK},
        {0, 0, 0, 0, 0, 1, true, false, false, 1, LevelData::E_RANK},
        // Shares: graze 600 -> 1.2 (capped), time 20000 -> 1.8 (capped), coins 10 of 10 -> 1.8, so 4.8.
        {4, 600, 20000, 10, 10, 1, true, false, false, 1, LevelData::A_RANK},
        {3, 600, 20000, 10, 10, 1, true, false, false, 1, LevelData::B_RANK},
        {3, 250, 5000, 5, 10, 1, true, false, false, 1, LevelData::C_RANK}, // 3 + 0.9 + 0.5 + 0.5 = 4.9
        {3, 0, 5000, 0, 0, 1, true, false, false, 1, LevelData::D_RANK}, // nothing valued yet: no coin share
        {10, 0, 0, 0, 0, 0, true, false, false, 1, LevelData::E_RANK},   // multiplier 0
        {1, 0, 0, 0, 0, -1, true, false, false, 1, LevelData::F_RANK},   // negative multiplier
        {14, 0, 0, 0, 0, 1, false, false, false, 1, LevelData::F_RANK},  // failed run
        {0, 0, 0, 0, 0, 1, true, false, true, 1, LevelData::TRIPLE_STAR_RANK}, // pacifist from wave 1
        {0, 0, 0, 0, 0, 1, true, false, true, 3, LevelData::E_RANK},           // pacifist from a later wave
        {0, 0, 0, 0, 0, 0.5, true, false, true, 1, LevelData::A_RANK},         // (17.5 + 0) x 0.5
        {15, 0, 0, 0, 0, 1, true, true, false, 1, LevelData::TRIPLE_STAR_RANK},
        {14, 900, 90000, 5, 5, 1, true, true, false, 1, LevelData::DOUBLE_STAR_RANK},
        {3, 0, 0, 0, 0, 1, false, true, false, 1, LevelData::D_RANK}, // survival is never forced to F
        {1, 0, 0, 0, 0, 1, true, true, false, 1, LevelData::E_RANK},
        {0, 0, 0, 0, 0, 1, true, true, false, 1, LevelData::F_RANK},
    };
    // Every input is set in every round because they are static and would otherwise carry over
    // from the previous case.
    for (const Case& c : cases) {
        Game::diamonds = c.diamonds;
        Game::grazeCount = c.graze;
        Game::timeScore = c.time;
        Game::coinsCollected = c.coins;
        Game::coinsMax = c.coinsMax;
        Game::cheatMultiplier = c.cheat;
        MainMenu::levelComplete = c.complete;
        Options::survivalMode = c.survival;
        Options::pacifistMode = c.pacifist;
        Options::startWave = c.startWave;
        EXPECT_EQ(HUD::calculateRank(), c.rank)
            << "diamonds " << c.diamonds << " cheat " << c.cheat << " survival " << c.survival;
    }
    // Restores the values that would distort scores and ranks in later tests.
    Game::cheatMultiplier = 1;
    MainMenu::levelComplete = true;
    Options::survivalMode = Options::pacifistMode = false;
    Options::startWave = 1;
}

TEST_F(HUDFixture, ShowRankUsesTheFormulaOrTheGivenText) {
    HUD& h = build();
    Game::diamonds = 9;
    MainMenu::levelComplete = true;
    // Without an argument the rank is calculated: 9 diamonds lie between 8 for A and 10 for a
    // star. With an argument the given text is shown as it stands.
    h.showRank();
    EXPECT_EQ(h.rank->text(), "A");
    h.showRank("F");
    EXPECT_EQ(h.rank->text(), "F");
    EXPECT_EQ(HUD::rankText(LevelData::TRIPLE_STAR_RANK), "***");
}

// Follows a boss bar from creation to removal, including health values that give no sensible
// fraction.
TEST_F(HUDFixture, BossBarMovesInWholePercentAndCountsPatternsDown) {
    HUD& h = build();
    h.createBossBar();
    ASSERT_TRUE(h.bossBar);
    EXPECT_EQ(h.bossBar->x(), 222);
    EXPECT_EQ(h.bossBar->y(), 584);
    EXPECT_EQ(h.bossBar->scaleX(), 0.25f);
    EXPECT_EQ(h.bossBar3->scaleX(), 0) << "a new bar starts empty";
    EXPECT_EQ(h.foePattern->text(), "");

    TestBoss& boss = make<TestBoss>(400, 100);
    boss.patterns = 11;
    boss.patternNumber = 0;
    // With a maximum of 0 there is nothing to divide by, so the bar has to stay empty although the
    // boss has 500 health.
    h.bossMaxHP = 0;
    h.updateBossBar(500, &boss);
    EXPECT_EQ(h.bossBar3->scaleX(), 0) << "no maximum yet";
    // The text counts the current pattern among those left: 11 - 0 + 1 = 12, and at pattern 11 it
    // reads x1. The wave counter shows the pattern number plus 2.
    EXPECT_EQ(h.foePattern->text(), "x12");
    EXPECT_EQ(h.wave->text(), "2");

    h.bossMaxHP = 1000;
    // The fill is cut down to whole percent: 999 of 1000 is 99.9 percent and fills 0.99, and 9.99
    // is under one percent and fills nothing. Infinite health also gives an empty bar.
    struct Case {
        double hp;
        float fill;
    } cases[] = {
        {1000, 1}, {999, 0.99f}, {505, 0.5f}, {9.99, 0}, {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        h.updateBossBar(c.hp, &boss);
        EXPECT_FLOAT_EQ(h.bossBar3->scaleX(), c.fill) << c.hp;
    }
    boss.patternNumber = 11;
    h.updateBossBar(10, &boss);
    EXPECT_EQ(h.foePattern->text(), "x1");

    h.removeBossBar();
    EXPECT_EQ(h.bossBar, nullptr);
    boss.patternNumber = 4;
    // The bar's images are gone, so this call must not touch them, yet it still updates the wave
    // counter: 4 + 2 = 6.
    h.updateBossBar(10, &boss);
    EXPECT_EQ(h.wave->text(), "6");
}

TEST_F(HUDFixture, IconsGrowAndShrinkOnTheGameClock) {
    HUD& h = build();
    // The count changes before the icon method is called. getBomb() therefore grows the icon at
    // count - 1 and loseBomb() shrinks the one at the count itself, which is index 2 both times.
    Game::bombs = 3;
    h.getBomb();
    // One second is enough for the animation to finish, so the final scale can be compared.
    Game::gameJuggler->advanceTime(1);
    EXPECT_FLOAT_EQ(h.bombs[2]->scaleX(), HUD::bombScale);
    Game::bombs = 2;
    h.loseBomb();
    Game::gameJuggler->advanceTime(1);
    EXPECT_EQ(h.bombs[2]->scaleX(), 0);

    // The infinite-bombs cheat: the count did not fall, so the slot at the count shows nothing already.
    std::vector<float> before;
    // A snapshot of all scales, because neither of the next two calls may change an icon.
    for (auto* b : h.bombs)
        before.push_back(b->scaleX());
    h.loseBomb();
    // With three bombs the icon to shrink would be index 3, while the row ends at 2.
    Game::bombs = 3;
    h.loseBomb(); // beyond the row
    Game::gameJuggler->advanceTime(1);
    for (size_t n = 0; n < h.bombs.size(); ++n)
        EXPECT_EQ(h.bombs[n]->scaleX(), before[n]);

    Player& p = addPlayer(400, 500);
    // The hearts follow the player's HP in the same way: at 2 the third icon shrinks, and back at
    // 3 it grows again.
    p.HP = 2;
    h.loseHeart();
    Game::gameJuggler->advanceTime(1);
    EXPECT_EQ(h.hearts[2]->scaleX(), 0);
    p.HP = 3;
    h.getHeart();
    Game::gameJuggler->advanceTime(1);
    EXPECT_FLOAT_EQ(h.hearts[2]->scaleX(), HUD::heartScale);

    // Index 20 would be needed here, but the icons end at 19. A count of 1 then grows the first
    // icon.
    Game::diamonds = 21;
    h.getDiamond(); // past the twentieth: no icon
    Game::diamonds = 1;
    h.getDiamond();
    Game::gameJuggler->advanceTime(1);
    EXPECT_FLOAT_EQ(h.diamonds[0]->scaleX(), HUD::diamondScale);
}

namespace {
// Every counter's drawn text, in field coordinates.
std::vector<pf::Rect> textAreas(HUD& h) {
    std::vector<pf::Rect> out;
    // Labels and values alternate, and the label test below relies on that to pair them up.
    for (pf::TextField* f :
         {h._hiscore, h.hiscore, h._score, h.score, h._kills, h.kills, h._coins, h.coins, h._graze, h.graze,
          h._wave, h.wave, h._time, h.time, h._fps, h.fps, h._rank, h.rank}) {
        // These bounds are relative to the text field itself. Mapping two opposite corners into
        // the HUD gives the full rectangle as long as no panel is rotated.
        const pf::Rect local = f->textBounds();
        const pf::Matrix m = f->getTransformationMatrix(&h);
        const pf::Point a = m.apply(local.x, local.y),
                        b = m.apply(local.x + local.width, local.y + local.height);
        out.push_back(pf::Rect{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    return out;
}
} // namespace

TEST_F(HUDFixture, EveryCounterIsDrawnInsideItsStage) {
    // Registered before any HUD is built, so the bounds are measured with the game's own fonts.
    ASSERT_TRUE(pf::BitmapFont::registerGameFonts());
    // A long score, since a short one could fit even in a badly placed field.
    Game::foesScore = 123456789;
    for (bool wide : {true, false}) {
        for (bool left : {false, true}) {
            Options::widescreenMode = wide;
            Options::leftControl = left;
            HUD& h = build();
            h.update();
            // The wide stage adds 140 on each side of the 800 wide field, 1080 in all. The small
            // layout has only the field's width and the top 80 units.
            const float minX = wide ? -140 : 0, maxX = wide ? 940 : 800;
            for (const pf::Rect& r : textAreas(h)) {
                EXPECT_GE(r.x, minX) << wide << left;
                EXPECT_LE(r.x + r.width, maxX) << wide << left;
                EXPECT_GE(r.y, 0) << wide << left;
                EXPECT_LE(r.y + r.height, wide ? 600 : 80) << wide << left;
                if (wide) {
                    // A counter has to end at or before 0 or start at or after 800; one that
                    // straddles an edge fails.
                    EXPECT_TRUE(r.x + r.width <= 0 || r.x >= 800) << "a counter over the field";
                }
            }
        }
    }
}

// In every language the small layout's labels stay on the stage and clear of their values, with the
// longest usual values shown (German "HIGHSCORE:", Spanish "OLEADA:", French "VAGUE :").
TEST_F(HUDFixture, SmallLayoutLabelsFitInEveryLanguage) {
    ASSERT_TRUE(pf::BitmapFont::registerGameFonts());
    Options::widescreenMode = false;
    const int saved = Options::language;
    for (int lang = 0; lang < 6; ++lang) {
        Options::language = lang;
        HUD& h = build();
        // Long texts are set directly, without an update() that would overwrite them. The language
        // only changes the labels, so the same values serve for each one.
        h.hiscore->setText("1,234,567,890");
        h.score->setText("1,234,567,890");
        h.time->setText("100");
        h.kills->setText("9999");
        h.graze->setText("9999");
        h.coins->setText("99");
        h.fps->setText("60.0");
        h.rank->setText("S+");
        h.wave->setText("---");
        const std::vector<pf::Rect> areas = textAreas(h); // label, value, label, value, ...
        // Steps by two, so areas[i] is a label and areas[i + 1] its value; i / 2 in the messages
        // is the number of the pair.
        for (size_t i = 0; i + 1 < areas.size(); i += 2) {
            const pf::Rect &label = areas[i], &value = areas[i + 1];
            EXPECT_GE(label.x, 2) << "language " << lang << " label " << i / 2;
            // The gap runs from the label's right edge to the value's left edge, so overlapping
            // texts give a negative number and fail.
            EXPECT_GE(value.x - (label.x + label.width), 3) << "language " << lang << " label " << i / 2;
        }
    }
    // The checks above do not end the test early, so the language is put back even when a label
    // fails to fit.
    Options::language = saved;
}
