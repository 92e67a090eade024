/*
 * Runs the menu screens as frames of one clip: a table pairs each frame with the function that
 * places its elements and the one that sets them up, and the constructor registers both. From then
 * on a screen is opened by going to its frame, either through transitionTo, which also handles
 * cooldowns and the way back, or directly through enterScreen. Both record the screen in
 * currentScreen and screenLog. The rest keeps the selection of three screens between visits and
 * answers questions about the running game, such as which characters are in play.
 */
#include "menus/MainMenu.h"

#include <cmath>
#include <utility>

#include "core/BGM.h"
#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MySelector.h"
#include "combat/Player.h"
#include "combat/Players/Brodin.h"
#include "combat/Players/DryTumbix.h"
#include "combat/Players/Imri.h"
#include "combat/Players/Kestor.h"
#include "combat/Players/Selvine.h"
#include "combat/Players/Tumbix.h"
#include "combat/Players/Zelvia.h"
#include "combat/Players/ZerivEraza.h"
#include "progression/Unlockables.h"

MainMenu::MainMenu() : itemList(&Unlockables::PLAYERS) {
    setName("mainMenu");
    registerFrames();
    createSelector();
    galleryHandler_ = addEnterFrame([this] { updateGallery(); });
    // The callback captures this menu and is held outside it, so the destructor has to clear it; a
    // file loaded later would otherwise call into a destroyed object.
    SaveData::onFileLoaded = [this] { saveFileRead(); };
    // The particle system belongs to the core's effects, started by the third start-up step unless the
    // renderer failed.
    // The player select screens register their own frames.
    initPlayerSelectScreens();
}

MainMenu::~MainMenu() {
    if (galleryHandler_) removeEnterFrame(galleryHandler_);
    SaveData::onFileLoaded = nullptr;
}

// One line per frame: the frame, what the editor placed on it, its set-up. Screens hook in by filling
// their line.
const std::vector<MainMenu::FrameEntry>& MainMenu::frameTable() {
    // Built once and shared, as the rows hold member pointers and no object. Each row names its
    // frame, so the order of the rows does not matter. A null entry means registerFrames leaves
    // that part of the frame alone, as it must for the player select screens that register
    // themselves.
    static const std::vector<FrameEntry> table = {
        {SPLASH, &MainMenu::layoutSplash, &MainMenu::initSplash},
        {INTRO, nullptr, &MainMenu::initIntro},
        {TITLE, &MainMenu::layoutTitle, &MainMenu::initMainMenu},
        {MEDALS, &MainMenu::layoutMedals, &MainMenu::initMedalsMenu},
        {CREDITS, &MainMenu::layoutCredits, &MainMenu::initCreditsMenu},
        {LEVEL_SELECT, &MainMenu::layoutLevelSelect, &MainMenu::initLevelMenu},
        {PLAYER_SELECT, nullptr, nullptr},   // player select: initPlayerMenu
        {OPTIONS, &MainMenu::layoutOptions, &MainMenu::initOptionsMenu},
        {CHEATS, &MainMenu::layoutCheats, &MainMenu::initCheatsMenu},
        {HANDICAPS, &MainMenu::layoutHandicaps, &MainMenu::initHandicapsMenu},
        {GALLERY, &MainMenu::layoutGallery, &MainMenu::initGalleryMenu},
        {SHOP, &MainMenu::layoutShop, &MainMenu::initShopMenu},
        {HUB, &MainMenu::layoutHub, &MainMenu::initHubMenu},
        {BUY, &MainMenu::layoutBuy, &MainMenu::initBuyMenu},
        {PAUSE, &MainMenu::layoutPause, &MainMenu::initPauseMenu},
        {END, &MainMenu::layoutEnd, &MainMenu::initEndMenu},
        {COUNTDOWN, &MainMenu::layoutCountdown, nullptr}, // no set-up: the countdown clip ends it
        {DELETE, &MainMenu::layoutDelete, &MainMenu::initDeleteMenu},
        {DELETED, &MainMenu::layoutDeleted, &MainMenu::initDeleteMenu2},
        {GAMEPLAY, &MainMenu::layoutGameplay, &MainMenu::initGameplay}, // the touch buttons and the joystick
        {DIALOGUE, &MainMenu::layoutDialogue, &MainMenu::initDialogue},
        {GPU_ERROR, &MainMenu::layoutGPUError, &MainMenu::initGPUError},
        {RENDERER_FAILURE, &MainMenu::layoutRendererFailure, &MainMenu::initRendererFailure},
        {CONTROLS, &MainMenu::layoutControls, &MainMenu::initControlMenu},
        {PLAYER_SELECT_2, nullptr, nullptr}, // second player select: initPlayerMenu2
        {SCREENSHOTS, nullptr, nullptr},
        {EMPTY, nullptr, nullptr},
        {TRANSFER, &MainMenu::layoutTransfer, &MainMenu::initTransferMenu},
        {LOAD, &MainMenu::layoutLoad, &MainMenu::initLoadMenu},
        {LOADED, &MainMenu::layoutLoaded, &MainMenu::initLoadedMenu},
        {LEADERBOARDS, &MainMenu::layoutLeaderboards, &MainMenu::initLeaderboards},
    };
    return table;
}

void MainMenu::registerFrames() {
    for (const FrameEntry& entry : frameTable()) {
        if (entry.layout) {
            // The member pointer is copied so that the lambda holds it by value and does not
            // depend on the loop's reference.
            const LayoutFn layout = entry.layout;
            setFrameLayout(entry.frame, [this, layout](pf::Clip& m) { (this->*layout)(m); });
        }
        if (entry.script) {
            const ScriptFn script = entry.script;
            addFrameScript(entry.frame, [this, script] { (this->*script)(); });
        }
    }
}

// Opens a screen. The gameplay frame is entered at once by the steps below; all others go through
// BaseMenu, which takes the direction flags.
void MainMenu::transitionTo(int screen, bool horizontal, bool reverse) {
    if (screen == HUB) dialoguePlaylist = {false, false};
    currentScreen = screen;
    screenLog.push_back(screen);
    if (screen != GAMEPLAY) {
        // Every other screen switches as any menu does.
        BaseMenu::transitionTo(screen, horizontal, reverse);
        return;
    }
    counting.reset();
    scrolling.reset();
    setTouchable(false);
    confirmCooldown = SWITCH_CONFIRM_COOLDOWN;
    inputCooldown = SWITCH_COOLDOWN;
    destination = screen;
    clearVars();
    // Read before gotoAndStop changes the frame. The title and hub are remembered apart from the
    // level select and medals, so a screen can go back to either kind; the leaderboards, for
    // instance, return to previousMenu2.
    const int shown = currentFrame();
    if (shown == TITLE || shown == HUB) previousMenu = shown;
    if (shown == LEVEL_SELECT || shown == MEDALS) previousMenu2 = shown;
    // Comes before gotoAndStop, whose set-up places the new frame's own clips.
    clearMovieClips();
    // The gameplay frame's set-up lays out the touch buttons and the joystick.
    gotoAndStop(GAMEPLAY);
    clearCooldown();
}

// Jumps straight to a frame: unlike transitionTo it sets no cooldown, leaves touch as it is and
// does not update previousMenu or previousMenu2.
void MainMenu::enterScreen(int screen) {
    currentScreen = screen;
    screenLog.push_back(screen);
    gotoAndStop(screen);
}

void MainMenu::hideSelector() {
    selectorVisible = false;
    if (selector) selector->setVisible(false);
}

void MainMenu::showSelector() {
    if (selectorEnabled && selector) selector->setVisible(true);
}

// Remembers the grid position under one of three keys; any other key stores nothing.
void MainMenu::saveSelection(const std::string& key) {
    if (key == "main") {
        selectXmain = selectX;
        selectYmain = selectY;
    } else if (key == "hub") {
        selectXhub = selectX;
        selectYhub = selectY;
    } else if (key == "shop") {
        selectXshop = selectX;
        selectYshop = selectY;
    }
}

// Restores what saveSelection stored. An unknown key returns early, so neither the selection nor
// the selector moves.
void MainMenu::loadSelection(const std::string& key) {
    if (key == "main") {
        selectX = selectXmain;
        selectY = selectYmain;
    } else if (key == "hub") {
        selectX = selectXhub;
        selectY = selectYhub;
    } else if (key == "shop") {
        selectX = selectXshop;
        selectY = selectYshop;
    } else {
        return;
    }
    const std::string name = cellName(selectX, selectY);
    // A cell without a name keeps the earlier selectedButton.
    if (!name.empty()) selectedButton = pf::WeakRef<pf::Clip>(clipElement(name));
    moveSelector(true);
}

// ---- class-level helpers ----

namespace {
bool anyFlagOn(const std::vector<UnlockRow>& rows) {
    for (const UnlockRow& row : rows)
        if (const bool* on = Options::flag(row.id); on && *on) return true;
    return false;
}
} // namespace

bool MainMenu::cheatsOn() { return anyFlagOn(Unlockables::CHEATS); }
bool MainMenu::handicapsOn() { return anyFlagOn(Unlockables::HANDICAPS); }

bool MainMenu::isPlayerInGame(const std::type_info& characterClass) {
    if (!Level::instance) return false;
    // typeid of the dereferenced pointer gives the object's actual class, and the match is exact:
    // an object of a class derived from characterClass does not count.
    for (const Player* player : Level::instance->players)
        if (player && typeid(*player) == characterClass) return true;
    return false;
}

// Sums up who is playing in one number. Two, three or four players give 10, 11 or 12 whoever they
// are. Otherwise the first class found in the order below gives 2 for Brodin up to 9 for Selvine,
// and 0 means none was found or no level is running. The order fixes these numbers, so a new class
// cannot be put in the middle without shifting them.
int MainMenu::playerUsed() {
    if (Options::players >= 2 && Options::players <= 4) return 8 + Options::players;
    const std::type_info* order[] = {&typeid(Brodin), &typeid(Zelvia),    &typeid(Kestor),    &typeid(Imri),
                                     &typeid(Tumbix), &typeid(DryTumbix), &typeid(ZerivEraza), &typeid(Selvine)};
    for (int i = 0; i < 8; ++i)
        if (isPlayerInGame(*order[i])) return i + 2;
    return 0;
}

// Gives minutes and seconds, with hours left inside the minutes: 3725 becomes "62:05". Fractions
// are cut off, so 59.9 becomes "00:59".
std::string MainMenu::convertToHHMMSS(double seconds) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values; casting either to an unsigned type would be undefined.
    if (!(seconds > 0)) seconds = 0;
    const auto whole = static_cast<unsigned long long>(seconds);
    return doubleDigitFormat(unsigned(whole / 60)) + ":" + doubleDigitFormat(unsigned(whole % 60));
}

// Pads to two digits but does not cut longer numbers: 7 gives "07" and 125 gives "125".
std::string MainMenu::doubleDigitFormat(unsigned value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

void MainMenu::handleInputs() { BaseMenu::handleInputs(); }

// Puts the menu's music, background, new-item flags and input flags back to their starting values.
// The saved selections and screenLog are left as they are.
void MainMenu::reset() {
    mainMenuBGM = BGM::MENU;
    mainMenuBG = nullptr;
    initClick = false;
    newPlayerFlag = newCostumeFlag = newWeaponFlag = newCheatFlag = newHandicapFlag = false;
    levelComplete = true;
    fireButtonDown = specialBullet = false;
    dialogueOn = false;
}
