// The leaderboards: one board per level and one of the total of best scores, each in three scopes. No
// score service is reachable in this edition, so the rows always read "---"; choosing a board or a scope
// updates the titles and leaves the scope where a service would read it.
#include <memory>
#include <string>

#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "platform/display/TextField.h"
#include "text/Strings.h"

namespace {

// The pictures r1 to r8 and d1 to d8 come from this count, while initLeaderboards and clearScores2
// walk them with a literal 8, so the three must change together.
constexpr int ROWS = 8;
constexpr float ROW_TOP = 250, ROW_STEP = 34;
const std::string EMPTY_ROW = "---";

std::string num(int n) { return std::to_string(n); }

// Places the titles and rows empty; updateLeaderOptions and clearScores2 fill them afterwards.
// They find the elements by the names given here, so a renamed element must be renamed there as
// well, otherwise the lookup finds nothing and the text is silently skipped.
void layOutLeaderboards(pf::Clip& m) {
    m.place("s1", std::make_unique<MenuButton>("", 300, 50), 230, 100);
    m.place("t1", menuText("", 270, 40, 22, menuart::GOLD), 95, 80);
    m.place("s10", std::make_unique<MenuButton>("<", 46, 50, 28), 50, 100);
    m.place("s11", std::make_unique<MenuButton>(">", 46, 50, 28), 410, 100);
    m.place("s2", std::make_unique<MenuButton>("", 240, 50), 610, 100);
    m.place("t2", menuText("", 220, 40, 20), 500, 80);
    m.place("s12", std::make_unique<MenuButton>("<", 46, 50, 28), 460, 100);
    m.place("s13", std::make_unique<MenuButton>(">", 46, 50, 28), 760, 100);
    m.place("d11", std::make_unique<LevelPicture>(LevelPicture::Kind::LevelIcon, 70), 90, 185);
    m.place("t6", menuText("", 560, 44, 26, menuart::TEXT_COLOUR, pf::HAlign::Left), 150, 163);
    for (int i = 1; i <= ROWS; ++i) {
        // The text fields are placed by their top edge and the pictures by their centre, hence the
        // extra 14: row 1 lands at 264 and row 8 at 250 + 238 + 14 = 502.
        const float y = ROW_TOP + ROW_STEP * float(i - 1) + 14;
        m.place("r" + num(i), std::make_unique<LevelPicture>(LevelPicture::Kind::WhoPlayed, 28), 120, y);
        m.place("d" + num(i), std::make_unique<LevelPicture>(LevelPicture::Kind::WhoPlayed, 28), 660, y);
    }
    const float height = ROW_STEP;
    m.place("t3", menuText("", 60, height, 20, menuart::GOLD), 40, ROW_TOP);
    m.place("t4", menuText("", 360, height, 20, menuart::TEXT_COLOUR, pf::HAlign::Left), 150, ROW_TOP);
    m.place("t5", menuText("", 130, height, 20, menuart::TEXT_COLOUR, pf::HAlign::Right), 510, ROW_TOP);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 400, 550);
}

} // namespace

void MainMenu::layoutLeaderboards(pf::Clip& m) { layOutLeaderboards(m); }

// Opens on the level currently chosen in the settings. The board is then stepped in leaderLevel
// and leaderWorld, so browsing here does not alter the level the next game starts on.
void MainMenu::initLeaderboards() {
    leaderLevel = Options::startLevel;
    leaderWorld = Options::startWorld;
    backButton = "b1";
    // Back fills both cells of the lower row, so the grid has a cell under either counter.
    buttonArray = {{"s1", "s2"}, {"b1", "b1"}};
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(previousMenu2); });
    selectX = 0;
    selectY = 1;
    buttonize(clipElement("s10"), [this](pf::Clip&) { decreaseLeaderboard(); });
    buttonize(clipElement("s11"), [this](pf::Clip&) { increaseLeaderboard(); });
    buttonize(clipElement("s12"), [this](pf::Clip&) { decreaseScope(); });
    buttonize(clipElement("s13"), [this](pf::Clip&) { increaseScope(); });
    // The counters call the same step methods as the arrow buttons, so both ways of stepping wrap
    // alike and refresh the same titles.
    counterize(clipElement("s1"), [this](pf::Clip&) { decreaseLeaderboard(); }, [this](pf::Clip&) { increaseLeaderboard(); });
    counterize(clipElement("s2"), [this](pf::Clip&) { decreaseScope(); }, [this](pf::Clip&) { increaseScope(); });
    // The titles t1 and t2 lie on top of the counters s1 and s2 and would otherwise take the
    // pointer from them.
    for (const char* name : {"t1", "t2", "t3", "t4", "t5", "t6", "d11"}) disableMouse(element(name));
    for (int i = 1; i <= 8; ++i) {
        disableMouse(element("d" + num(i)));
        disableMouse(element("r" + num(i)));
    }
    moveSelector(true);
    updateLeaderOptions();
    getScores();
}

// Walks the boards in playing order, with the total after the last world. From 3-7 the level
// passes 7, so it returns to 1 and the world moves on: 4-1. From the total it starts again at 1-1.
void MainMenu::increaseLeaderboard() {
    if (leaderWorld == TOTAL_BOARD) {
        leaderWorld = 1;
        leaderLevel = 1;
    } else {
        ++leaderLevel;
        if (leaderLevel == 8) {
            leaderLevel = 1;
            ++leaderWorld;
        }
        if (leaderWorld == TOTAL_BOARD + 1) leaderWorld = 1;
    }
    updateLeaderOptions();
    getScores();
}

// The same walk backwards: 4-1 goes to 3-7, and the total goes to 10-7.
void MainMenu::decreaseLeaderboard() {
    if (leaderWorld == TOTAL_BOARD) {
        leaderWorld = 10;
        leaderLevel = 7;
    } else {
        --leaderLevel;
        if (leaderLevel == 0) {
            leaderLevel = 7;
            --leaderWorld;
        }
        // Reached from 1-1, where the world has just dropped to 0. The level is left at 7, which
        // does no harm because updateLeaderOptions ignores it on the total board.
        if (leaderWorld == 0) leaderWorld = TOTAL_BOARD;
    }
    updateLeaderOptions();
    getScores();
}

// Three scopes are offered; the fourth name is never chosen.
void MainMenu::increaseScope() {
    scoreScope = (scoreScope + 1) % 3;
    updateLeaderOptions();
    getScores();
}

void MainMenu::decreaseScope() {
    // Adding 2 steps back by one without going below zero: 0 becomes 2, and 2 becomes 1.
    // Subtracting 1 would give -1 % 3, which is -1 in C++ and no valid index into SCORE_SCOPES.
    scoreScope = (scoreScope + 2) % 3;
    updateLeaderOptions();
    getScores();
}

void MainMenu::updateLeaderOptions() {
    // The scope title is set first because it applies to the total board too, and that branch
    // returns early.
    if (auto* t2 = elementAs<pf::TextField>("t2")) t2->setText(Strings::get(SCORE_SCOPES[size_t(scoreScope)]));
    auto* t1 = elementAs<pf::TextField>("t1");
    auto* t6 = elementAs<pf::TextField>("t6");
    pf::Clip* icon = clipElement("d11");
    if (leaderWorld == TOTAL_BOARD) {
        if (t1) t1->setText(Strings::get(Strings::totalHiScore()));
        if (icon) icon->gotoAndStop(LevelPicture::TOTAL_LEVEL);
        if (t6) t6->setText("Torvasse 2");
        return;
    }
    if (t1) t1->setText(Strings::get(Strings::level()) + " " + num(leaderWorld) + "-" + num(leaderLevel));
    // Icons are numbered through all worlds, seven to a world: 3-4 is 2 * 7 + 4 = 18. getLevelIcon
    // uses the same formula but takes its world from the settings, not from the board being
    // viewed.
    if (icon) icon->gotoAndStop((leaderWorld - 1) * 7 + leaderLevel);
    if (t6) t6->setText(Strings::at(Strings::rowOrEmpty(Strings::levelKey(leaderWorld, leaderLevel))));
}

void MainMenu::getScores() {
    clearScores2();
    Main::leaderboardAction = SCORE_SCOPES[size_t(scoreScope)];
}

void MainMenu::clearScores2() {
    // Other screens use the same element names: on the level select t3 is the wave, t4 the
    // difficulty and d1 to d10 the worlds. Without this test a call made there would overwrite
    // them.
    if (currentFrame() != LEADERBOARDS) return;
    for (const char* name : {"t3", "t4", "t5"})
        if (auto* t = elementAs<pf::TextField>(name)) t->setText(EMPTY_ROW);
    for (int i = 1; i <= 8; ++i)
        for (const char* prefix : {"d", "r"})
            if (pf::Clip* picture = clipElement(prefix + num(i))) picture->gotoAndStop(1);
}
