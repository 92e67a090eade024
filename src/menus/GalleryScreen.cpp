// The gallery: among what the saved progress has opened, the menu music, the live background behind the
// menus and the border art beside the field. The live background outlives the screen: it stays behind
// every menu until a level starts, and the hub builds it again on the way back.
#include <memory>
#include <string>

#include "core/BGM.h"
#include "core/Background.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/LevelData.h"
#include "text/Strings.h"

namespace {

// These counts are the moduli for stepping through the lists. The 70 backgrounds are ten worlds of
// seven slots, and the borders are numbered from 1 to 14, not from 0.
constexpr int MUSIC_COUNT = 17, BG_COUNT = 70, BORDER_COUNT = 14;

// The level whose completion opens each track of the music list (index 0 is always open).
struct MusicLock {
    // A world of 0 means no lock; otherwise both numbers are passed to SaveData::getLevelData as
    // they stand.
    int world, slot;
};
// Shares its index with BGM::MUSIC_LIST and BGM::MUSIC_NAMES, so a track added or moved there must
// change here too. Index 11, for example, is {1, 5} and opens once level 1-5 is complete.
constexpr MusicLock MUSIC_LOCKS[MUSIC_COUNT] = {{0, 0},  {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                                {6, 1},  {7, 1}, {8, 1}, {9, 1}, {10, 1}, {1, 5},
                                                {4, 5},  {7, 5}, {8, 5}, {6, 5}, {10, 5}};

std::string num(int n) { return std::to_string(n); }

// Builds one row. The heading is named "h" plus the counter's name, so "b2" gives "hb2", which
// initGalleryMenu looks up later. The value text goes in after the wide button so that it shows
// over it.
void chooserRow(pf::Clip& m, const char* heading, const char* counter, const char* text, const char* prev,
                const char* next, float y) {
    m.place("h" + std::string(counter), menuText(heading, 360, 28, 20, 0xA0A8C8), 220, y - 58);
    m.place(counter, std::make_unique<MenuButton>("", 380, 54), 400, y);
    m.place(text, menuText("", 350, 40, 22, menuart::GOLD), 225, y - 20);
    m.place(prev, std::make_unique<MenuButton>("<", 56, 54, 30), 170, y);
    m.place(next, std::make_unique<MenuButton>(">", 56, 54, 30), 630, y);
}

// The element names here are the ones initGalleryMenu wires and the select methods write to, so
// they must change together.
void layOutGallery(pf::Clip& m) {
    m.place("t0", menuText("Gallery", 400, 50, 36, menuart::GOLD), 200, 24);
    chooserRow(m, "Music", "b2", "t1", "s4", "s5", 170);
    chooserRow(m, "Background", "b3", "t2", "s6", "s7", 290);
    chooserRow(m, "Border", "b4", "t3", "s8", "s9", 410);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 400, 540);
}

} // namespace

// Indexed directly by Options::selectedBorder, which starts at 1; the blank entry 0 keeps the
// numbers aligned.
const std::array<const char*, 15> MainMenu::BORDER_NAMES = {
    "",          "TVS2 Party 2", "Drevka4 Party 2", "Cute Bosses", "Mecha Bosses", "Scary Bosses",
    "Boss Swarm 1", "Boss Swarm 2", "Cloudy Sky", "Selvine 1",   "Selvine 2",    "Tumbix",
    "Cat Cafe",  "TVS2 Party",   "Drevka4 Party"};

void MainMenu::layoutGallery(pf::Clip& m) { layOutGallery(m); }

// The cast relies on createBG storing a Background in bg. It gives null when there is none, and
// callers check for that.
Background* MainMenu::liveBackground() const { return static_cast<Background*>(bg.get()); }

void MainMenu::initGalleryMenu() {
    backButton = "b1";
    buttonArray = {{"b2"}, {"b3"}, {"b4"}, {"b1"}};
    buttonize(clipElement("b1"), [this](pf::Clip&) {
        counting.reset();
        clearGallery();
        transitionTo(previousMenu);
    });
    // Wraps an action without arguments in the Clip-taking form that buttonize and counterize
    // expect.
    auto step = [](auto fn) { return [fn](pf::Clip&) { fn(); }; };
    buttonize(clipElement("s4"), step([this] { prevMusic(); }));
    buttonize(clipElement("s5"), step([this] { nextMusic(); }));
    buttonize(clipElement("s6"), step([this] { prevBG(); }));
    buttonize(clipElement("s7"), step([this] { nextBG(); }));
    buttonize(clipElement("s8"), step([this] { prevBorder(); }));
    buttonize(clipElement("s9"), step([this] { nextBorder(); }));
    counterize(clipElement("b2"), step([this] { prevMusic(); }), step([this] { nextMusic(); }));
    counterize(clipElement("b3"), step([this] { prevBG(); }), step([this] { nextBG(); }));
    counterize(clipElement("b4"), step([this] { prevBorder(); }), step([this] { nextBorder(); }));
    // The value texts lie over the wide buttons, so they must let the pointer through to them.
    for (const char* name : {"t0", "t1", "t2", "t3", "hb2", "hb3", "hb4"}) disableMouse(element(name));

    selectMusic();
    setBorderName();
    // A live background kept from an earlier visit is left running. Only when there is none is one
    // built, with the backdrop fading out over it.
    if (!bg) {
        selectBG(true);
        selectBorder();
    }
    selectX = 0;
    selectY = 2;
    moveSelector(true);
    // selectBG is skipped when the background was kept, so the label is written here from the last
    // BGworld and BGlevel.
    if (auto* t2 = elementAs<pf::TextField>("t2"))
        t2->setText(Strings::get(Strings::level()) + " " + num(BGworld) + "-" + num(BGlevel));
}

void MainMenu::clearGallery() {
    if (Main::mainBackground) Main::mainBackground->setAlpha(0);
}

// ---- music ----

bool MainMenu::musicIsLocked() const {
    const MusicLock& lock = MUSIC_LOCKS[size_t(selectedMusic)];
    if (lock.world == 0) return false;
    return !SaveData::getLevelData(lock.world, lock.slot).complete;
}

void MainMenu::nextMusic() {
    // Steps at least once, then past locked tracks. Track 0 is open, so the search ends: with
    // nothing else open, it wraps round to 0.
    do selectedMusic = (selectedMusic + 1) % MUSIC_COUNT;
    while (musicIsLocked());
    selectMusic();
}

void MainMenu::prevMusic() {
    // Adding the count before subtracting keeps the remainder from going negative: from 0 it gives
    // 16.
    do selectedMusic = (selectedMusic + MUSIC_COUNT - 1) % MUSIC_COUNT;
    while (musicIsLocked());
    selectMusic();
}

void MainMenu::selectMusic() {
    mainMenuBGM = BGM::MUSIC_LIST[size_t(selectedMusic)];
    BGM::play(mainMenuBGM);
    if (auto* t1 = elementAs<pf::TextField>("t1")) t1->setText(BGM::MUSIC_NAMES[size_t(selectedMusic)]);
}

// ---- background ----

bool MainMenu::BGIsLocked() {
    // Besides answering, this sets BGworld and BGlevel, which the label reads. Index 15 gives 15 /
    // 7 + 1 = 3 and 15 % 7 + 1 = 2, level 3-2. An empty table entry returns before touching them.
    if (!Background::ALL_BGS[size_t(selectedBG)]) return true;
    BGworld = selectedBG / 7 + 1;
    BGlevel = selectedBG % 7 + 1;
    if (BGworld == 1 && BGlevel == 1) return false;
    // Slot 7 of each world and level 10-6 are never offered, whatever the progress says.
    if (BGlevel == 7 || (BGworld == 10 && BGlevel == 6)) return true;
    return !SaveData::getLevelData(BGworld, BGlevel).complete;
}

void MainMenu::nextBG() {
    // Ignores presses until updateGallery has counted the delay down, so backgrounds are not
    // rebuilt on every quick press. Both directions share the one delay.
    if (BGdelay > 0) return;
    BGdelay = BG_STEP_DELAY;
    do selectedBG = (selectedBG + 1) % BG_COUNT;
    while (BGIsLocked());
    selectBG();
}

void MainMenu::prevBG() {
    if (BGdelay > 0) return;
    BGdelay = BG_STEP_DELAY;
    do selectedBG = (selectedBG + BG_COUNT - 1) % BG_COUNT;
    while (BGIsLocked());
    selectBG();
}

void MainMenu::selectBG(bool fade) {
    clearBG();
    if (pf::Sprite* backdrop = Main::mainBackground) {
        // The fade needs the menu juggler; without it the backdrop vanishes at once, so it cannot
        // stay over the new background.
        if (fade && Main::menuJuggler) {
            backdrop->setAlpha(1);
            Main::tweens.push_back(
                Main::menuJuggler->tween(*backdrop, 1).to("alpha", 0).transition(pf::Transitions::EASE_OUT_2).handle());
        } else {
            backdrop->setAlpha(0);
        }
    }
    createBG(Background::ALL_BGS[size_t(selectedBG)]);
    if (auto* t2 = elementAs<pf::TextField>("t2"))
        t2->setText(Strings::get(Strings::level()) + " " + num(BGworld) + "-" + num(BGlevel));
}

void MainMenu::createBG(const BgStageRow* definition) {
    // Null means the last definition used, which lets a caller rebuild the menu background without
    // knowing which one it was.
    if (!definition) definition = mainMenuBG;
    if (!definition) return;
    mainMenuBG = definition;
    if (!Game::instance) return;
    // One live background at a time.
    clearBG();
    // Index 0 puts it behind the game's other children. The game takes ownership and bg only
    // refers to it.
    Background& live = Game::instance->addChildAt(std::make_unique<Background>(), 0);
    bg = &live;
    live.createBackground(*definition);
    selectBorder(false);
}

// The reference is dropped first, so liveBackground already answers null during the teardown.
// Removal comes last because teardown still needs the object.
void MainMenu::clearBG() {
    Background* live = liveBackground();
    if (!live) return;
    bg.reset();
    live->teardown();
    live->removeFromParent(true);
}

void MainMenu::updateGallery() {
    if (Main::rendererFailed) return;
    // Each call advances the scrolling by a third of a frame, 1/180 second at 60 frames per
    // second, and only in the menus with no level present.
    if (Main::gameMode == Main::MENU && !Level::instance && Options::backgroundScrolling && Game::gameJuggler2)
        Game::gameJuggler2->advanceTime(1.0 / (3.0 * Options::frameRate));
    if (BGdelay > 0) --BGdelay;
}

// ---- border ----

void MainMenu::nextBorder() {
    // Keeps the number within 1 to 14: 5 becomes 6, and 14 % 14 + 1 wraps to 1.
    Options::selectedBorder = Options::selectedBorder % BORDER_COUNT + 1;
    selectBorder();
}

void MainMenu::prevBorder() {
    // The same range backwards: 5 gives 17 % 14 + 1 = 4, and 1 gives 13 % 14 + 1 = 14.
    Options::selectedBorder = (Options::selectedBorder + BORDER_COUNT - 2) % BORDER_COUNT + 1;
    selectBorder();
}

void MainMenu::selectBorder(bool showName) {
    if (showName) setBorderName();
    // Borders are built onto the live background, so without one only the option and the name
    // change; createBG calls this again for each new background.
    if (Background* live = liveBackground()) Graphics::createBorders(*live);
}

void MainMenu::setBorderName() {
    const int border = Options::selectedBorder;
    if (auto* t3 = elementAs<pf::TextField>("t3"))
        t3->setText(border >= 1 && border <= BORDER_COUNT ? BORDER_NAMES[size_t(border)] : "");
}
