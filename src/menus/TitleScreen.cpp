/*
 * Lays out and runs the start-up screens and the title. The splash starts the music and may jump
 * ahead to the intro, which branches to a renderer error screen or to the title; the GPU error
 * screen leads on to the title once its button has applied the software defaults. Each layout
 * places clips under short names and the matching set-up looks them up by those names, so the two
 * must change together. On the title, a button that leads to another screen saves the cursor cell
 * first, and the next set-up of the title loads it again.
 */
#include "menus/TitleScreen.h"

#include "mobile/VerifyTool.h"

#include <array>
#include <map>
#include <memory>

#include "core/BGM.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/EditorClips.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "mobile/VerifyTool.h"
#include "progression/Links.h"
#include "text/Strings.h"

namespace {
constexpr float MENU_WIDTH = 800;

// The title's button art carries its words; one column per language, in the text table's order.
const std::map<std::string, std::array<const char*, 6>>& labels() {
    static const std::map<std::string, std::array<const char*, 6>> table = {
        {"b1", {"开始游戏", "PLAY", "JUGAR", "JOGAR", "SPIELEN", "JOUER"}},
        {"b2", {"选项", "OPTIONS", "OPCIONES", "OPÇÕES", "OPTIONEN", "OPTIONS"}},
        {"b3", {"画廊", "GALLERY", "GALERÍA", "GALERIA", "GALERIE", "GALERIE"}},
        {"b4", {"奖章", "MEDALS", "MEDALLAS", "MEDALHAS", "MEDAILLEN", "MÉDAILLES"}},
        {"b5", {"制作人员", "CREDITS", "CRÉDITOS", "CRÉDITOS", "MITWIRKENDE", "CRÉDITS"}},
        {"b6", {"退出", "QUIT", "SALIR", "SAIR", "BEENDEN", "QUITTER"}},
    };
    return table;
}
} // namespace

// An unknown button gives an empty string. A language outside 0 to 5 falls back to column 1,
// English: for "b1", language 3 gives "JOGAR" and 7 gives "PLAY".
std::string title::label(const std::string& button) {
    auto it = labels().find(button);
    if (it == labels().end()) return {};
    const int lang = Options::language;
    return it->second[size_t(lang >= 0 && lang < 6 ? lang : 1)];
}

// ---- layouts ----

void MainMenu::layoutSplash(pf::Clip& m) { m.place("intro", std::make_unique<Zarnintro12fps_312>()); }

void MainMenu::layoutTitle(pf::Clip& m) {
    const float cx = MENU_WIDTH / 2;
    m.place("title", std::make_unique<Symbol107_322>());
    // Buttons are drawn centred on their origin; cells from their top left.
    m.place("b1", std::make_unique<MenuButton>(title::label("b1"), 300, 60, 30), cx, 330);
    m.place("b2", std::make_unique<MenuButton>(title::label("b2"), 180, 50), cx - 200, 410);
    m.place("b3", std::make_unique<MenuButton>(title::label("b3"), 180, 50), cx, 410);
    m.place("b4", std::make_unique<MenuButton>(title::label("b4"), 180, 50), cx + 200, 410);
    m.place("b5", std::make_unique<MenuButton>(title::label("b5"), 180, 50), cx - 100, 490);
    m.place("b6", std::make_unique<MenuButton>(title::label("b6"), 180, 50), cx + 100, 490);
    // A cell of 120 by 40 placed at 660, 550 has its centre at 720, 570, exactly where the badge
    // b8 is centred. The two are hidden together.
    m.place("d73", std::make_unique<MenuCell>("", 120, 40), 660, 550);
    // The desktop store's badge: a link with no action in this edition.
    m.place("b8", std::make_unique<MenuButton>("Brixel", 110, 34, 18), 720, 570);
    m.place("b_age", std::make_unique<MenuButton>("8+", 60, 40, 18), 50, 570);
}

void MainMenu::layoutGPUError(pf::Clip& m) {
    // Left empty here; initGPUError fills in the driver's description.
    m.place("t1", menuText("", MENU_WIDTH - 100, 120), 50, 200);
    m.place("b1", std::make_unique<MenuButton>("OK", 200, 50), MENU_WIDTH / 2, 400);
}

void MainMenu::layoutRendererFailure(pf::Clip& m) {
    m.place("t1", menuText("Your graphics card could not start the game.", MENU_WIDTH - 100, 120), 50, 200);
    m.place("b1", std::make_unique<MenuButton>("WEB", 200, 50), MENU_WIDTH / 2, 400);
}

// ---- start-up flow ----

void MainMenu::initSplash() {
    stop();
    currentScreen = SPLASH;
    screenLog.push_back(SPLASH);
    BGM::play(mainMenuBGM);
    // The jump comes last, so the splash is logged and the music is playing even when the intro is
    // skipped.
    if (Options::skipIntros) gotoAndStop(INTRO);
}

void MainMenu::initIntro() {
    // Tested before noGPU, so when both are set the failure screen wins. Its button only opens a
    // link, while the GPU error screen lets the player carry on.
    if (Main::rendererFailed)
        enterScreen(RENDERER_FAILURE);
    else if (Main::noGPU)
        enterScreen(GPU_ERROR);
    else
        enterScreen(TITLE);
    if (selector) selector->setVisible(false);
}

void MainMenu::initGPUError() {
    buttonize(clipElement("b1"), [this](pf::Clip&) {
        Options::setSoftwareDefaults();
        // Straight to the title: no switch, nothing is cleared.
        enterScreen(TITLE);
    });
    if (auto* t = elementAs<pf::TextField>("t1")) t->setText("GPU Error: " + Main::driverInfo);
}

void MainMenu::initRendererFailure() {
    buttonize(clipElement("b1"), [](pf::Clip&) { Links::openLink(Links::torvasse2); });
}

// ---- title ----

void MainMenu::initMainMenu() {
    // The core's stage handlers already keep the right button's state; this only records the first set-up.
    initClick = true;
    showSelector();
    BGM::play(mainMenuBGM);
    backButton = "";
    // Four columns let rows of one, three and two buttons line up: b1 fills the row, b3 takes the
    // middle two cells, and b5 and b6 take half each. Going straight down from b4 in column 3
    // therefore meets b6. The badge and the age button are not in the grid.
    buttonArray = {{"b1", "b1", "b1", "b1"}, {"b2", "b3", "b3", "b4"}, {"b5", "b5", "b6", "b6"}};
    hideBrixelLink();
    loadSelection("main");
    // Builds the press action for a button that opens a screen. A screen that is not ready gives a
    // null action, so its button does nothing. The screen number is captured by value because the
    // action outlives this call.
    auto go = [this](int screen) -> MenuWidget::Callback {
        if (!screenReady(screen)) return nullptr;
        return [this, screen](pf::Clip&) {
            saveSelection("main");
            transitionTo(screen);
        };
    };
    buttonize(clipElement("b1"), go(HUB));
    buttonize(clipElement("b2"), go(OPTIONS));
    buttonize(clipElement("b3"), go(GALLERY));
    buttonize(clipElement("b4"), go(MEDALS));
    buttonize(clipElement("b5"), go(CREDITS));
    // Quits go through the platform hub, which sends the last play-time report.
    buttonize(clipElement("b6"), [](pf::Clip&) { VerifyTool::quitApplication(); });
    // The age tip belongs to the platform hub; the button answers the pointer only.
    buttonize(clipElement("b_age"), [](pf::Clip&) {
        if (VerifyTool::Instance) VerifyTool::Instance->showAgeTip();
    });
    // Comes after the grid, the loaded cell and the buttons are all set, since the cursor is
    // placed from them.
    moveSelector(true);
    if (VerifyTool::Instance) VerifyTool::Instance->setVerifyPanelSize(false);
}

void MainMenu::hideBrixelLink() {
    // Either flag is enough to hide the badge; with neither set, nothing is touched.
    if (!Main::onZarnhold && !Main::onFelwick) return;
    if (auto* e = element("b8")) e->setVisible(false);
    if (auto* e = element("d73")) e->setVisible(false);
}

// Applies the same rule to b12 in place of b8. A name the current screen does not have is skipped.
void MainMenu::hideBrixelLink2() {
    if (!Main::onZarnhold && !Main::onFelwick) return;
    if (auto* e = element("b12")) e->setVisible(false);
    if (auto* e = element("d73")) e->setVisible(false);
}
