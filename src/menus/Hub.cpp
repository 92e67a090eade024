// The hub between the title and play: the level the play button starts, the party, the money, reminder
// bubbles, and the way to every screen that prepares a game. Every entry writes the store, so whatever was
// chosen behind it is on disk whenever the hub shows. Also the controls picture screen.
#include <memory>
#include <string>

#include "core/BGM.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/LayoutText.h"
#include "menus/MainMenu.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/LevelData.h"
#include "progression/Unlockables.h"
#include "text/Strings.h"

namespace {

// With draws spread evenly from 0 to 1, a single test against this succeeds about one time in
// twenty.
constexpr double ALTERNATE_CHANCE = 0.95; // a uniform number above this picks an alternate portrait

std::string num(int n) { return std::to_string(n); }

// Frame of the device icon for a control kind.
int deviceFrame(const std::string& control) {
    // The order of the tests only matters for the fallback: any control name that is neither the
    // mouse nor the keyboard ends on frame 3, so an unknown name still gets a picture.
    if (control == Options::MOUSE) return 1;
    if (control == Options::KEYBOARD) return 2;
    return 3;
}

// The names given here are the contract with initHubMenu, which finds each element again by name
// to fill, wire or hide it. A renamed element would be skipped there by its null check, without an
// error.
void layOutHub(pf::Clip& m) {
    m.place("t3", menuText("", 300, 34, 22, menuart::GOLD, pf::HAlign::Right), 480, 12);
    m.place("t1", menuText("", 560, 40, 28), 120, 44);
    m.place("r2", std::make_unique<LevelPicture>(LevelPicture::Kind::LevelIcon, 110), 400, 152);
    m.place("r1", std::make_unique<LevelPicture>(LevelPicture::Kind::RankBadge, 44), 466, 196);
    m.place("r3", std::make_unique<PartyPanel>(), 400, 290);
    m.place("t2", menuText("", 300, 28, 20), 250, 352);
    // Reminder bubbles down both sides, out of the buttons' way.
    const float bubbleY[7] = {100, 160, 220, 280, 100, 160, 220};
    // Bubbles 1 to 4 go down the left side and 5 to 7 down the right. The heights are indexed from
    // zero, so d5 takes bubbleY[4] = 100 and starts the right side level with d1.
    for (int i = 1; i <= 7; ++i)
        m.place("d" + num(i), std::make_unique<MenuBubble>(170, 48), i <= 4 ? 100.f : 700.f, bubbleY[i - 1]);
    // d1 and d2 get their words here because initHubMenu only switches their visibility; d3 to d7
    // are worded there.
    if (auto* d1 = m.elementAs<MenuBubble>("d1")) d1->text().setText(LayoutText::local("Cheats on"));
    if (auto* d2 = m.elementAs<MenuBubble>("d2")) d2->text().setText(LayoutText::local("Handicaps on"));
    // The three button rows at 410, 474 and 546 match the rows of buttonArray in initHubMenu.
    // Moving a button to another row means changing both, or the cursor will jump in odd
    // directions.
    m.place("b6", std::make_unique<MenuButton>("Level select", 220, 50), 160, 410);
    m.place("b7", std::make_unique<MenuButton>("Characters", 260, 50), 400, 410);
    m.place("b8", std::make_unique<MenuButton>("Shop", 220, 50), 640, 410);
    m.place("b2", std::make_unique<MenuButton>("Options", 170, 46), 115, 474);
    m.place("b3", std::make_unique<MenuButton>("Cheats", 170, 46), 305, 474);
    m.place("b4", std::make_unique<MenuButton>("Handicaps", 170, 46), 495, 474);
    m.place("b5", std::make_unique<MenuButton>("Medals", 170, 46), 685, 474);
    m.place("b9", std::make_unique<MenuButton>("Back", 170, 54), 115, 546);
    m.place("b1", std::make_unique<MenuButton>("Play", 480, 60, 30), 495, 546);
}

void layOutControls(pf::Clip& m) {
    m.place("b2", std::make_unique<LevelPicture>(LevelPicture::Kind::Controls, 300), 400, 250);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 54), 400, 540);
}

} // namespace

void MainMenu::layoutHub(pf::Clip& m) { layOutHub(m); }

void MainMenu::layoutControls(pf::Clip& m) { layOutControls(m); }

// Sets the hub up afresh from Options, SaveData and the new-item flags: bubbles first, then the
// save, the cursor grid, the button actions and the pictures and texts. The cursor is drawn last,
// when all it depends on is in place.
void MainMenu::initHubMenu() {
    auto bubble = [this](int i) { return elementAs<MenuBubble>("d" + num(i)); };
    // Hide everything first: the code below only switches bubbles on, so one whose reason has gone
    // since the last visit would otherwise stay up.
    for (int i = 1; i <= 7; ++i)
        if (MenuBubble* b = bubble(i)) b->setVisible(false);
    auto setText = [&](int i, const std::string& text) {
        if (MenuBubble* b = bubble(i)) b->text().setText(text);
    };
    auto show = [&](int i) {
        if (MenuBubble* b = bubble(i)) b->setVisible(true);
    };
    // These are written on each visit, not once, because the start wave may have changed and
    // because d4 may still hold the weapon wording from last time.
    setText(3, Strings::get(Strings::playerBubble()));
    setText(4, Strings::get(Strings::costumeBubble()));
    setText(5, Strings::get(Strings::cheatBubble()));
    setText(6, Strings::get(Strings::handicapBubble()));
    setText(7, Strings::get(Strings::waveBubble()) + " " + num(Options::startWave));
    if (cheatsOn()) show(1);
    if (handicapsOn()) show(2);
    if (newPlayerFlag) show(3);
    if (newCostumeFlag) show(4);
    // Weapons share d4 with costumes. When both flags are set the weapon text replaces the costume
    // text, so this must come after the costume test and after the default text is set.
    if (newWeaponFlag) {
        show(4);
        setText(4, Strings::get(Strings::weaponBubble()));
    }
    if (newCheatFlag) show(5);
    if (newHandicapFlag) show(6);
    if (Options::startWave != 1) show(7);

    Main::tweens.clear();
    SaveData::saveData();

    showSelector();
    BGM::play(mainMenuBGM);
    // The background chosen in the gallery comes back after a level removed it.
    if (!liveBackground()) createBG();

    backButton = "b9";
    removeJoinCheck();
    // A repeated name makes a button span several columns: Play covers three and Characters two,
    // so moving up or down from any column lands on a button. The grid is set before loadSelection
    // picks a cell in it.
    buttonArray = {{"b6", "b7", "b7", "b8"}, {"b2", "b3", "b4", "b5"}, {"b9", "b1", "b1", "b1"}};
    loadSelection("hub");

    dialoguePlaylist = {};
    checkController();

    // Every button remembers the cell that left the hub, so a return lands on it again.
    auto leaveTo = [this](std::function<void()> act) {
        // The selection is saved before the action runs, because the action may move to a screen
        // with a grid and cursor of its own. The action is moved into the returned closure, so it
        // outlives this function.
        return [this, act = std::move(act)](pf::Clip&) {
            saveSelection("hub");
            act();
        };
    };
    auto go = [this, &leaveTo](const char* button, int screen) {
        // A screen that is not ready gets an empty action in place of a transition.
        if (screenReady(screen))
            buttonize(clipElement(button), leaveTo([this, screen] { transitionTo(screen); }));
        else
            buttonize(clipElement(button), nullptr);
    };
    buttonize(clipElement("b1"), leaveTo([this] { startGame(); }));
    go("b2", OPTIONS);
    go("b3", CHEATS);
    go("b4", HANDICAPS);
    go("b5", MEDALS);
    go("b6", LEVEL_SELECT);
    // The number of players is read when the button is pressed, not when the hub is set up. A
    // single player goes straight to PLAYER_SELECT_2, a larger party to PLAYER_SELECT.
    buttonize(clipElement("b7"),
              leaveTo([this] { transitionTo(Options::players == 1 ? PLAYER_SELECT_2 : PLAYER_SELECT); }));
    go("b8", SHOP);
    go("b9", TITLE);

    const LevelData& record = SaveData::getLevelData(Options::startWorld, Options::startLevel);
    // Icons run seven levels to a world, with worlds and levels counted from 1: world 2, level 3
    // is frame (2 - 1) * 7 + 3 = 10.
    if (pf::Clip* icon = clipElement("r2")) icon->gotoAndStop((Options::startWorld - 1) * 7 + Options::startLevel);
    if (pf::Clip* badge = clipElement("r1")) badge->gotoAndStop(record.getRank());

    if (auto* panel = elementAs<PartyPanel>("r3")) {
        panel->gotoAndStop(Options::players);
        // Slots may have gaps but places do not. With slots 0 and 2 enabled, slot 2 is drawn in s2
        // and c2, while its character, skin and controls are still read from index 2.
        int place = 0;
        for (int slot = 0; slot < 4; ++slot) {
            if (!Options::playerEnabled[size_t(slot)]) continue;
            ++place;
            const int character = Options::player[size_t(slot)];
            if (auto* portrait = panel->elementAs<MenuPortrait>("s" + num(place))) {
                portrait->gotoAndStop(Options::playerSkin[size_t(slot)]);
                // Stays null when the character has no row in PLAYERS, and the head then keeps the
                // frame it had.
                const UnlockRow* row = nullptr;
                for (const UnlockRow& r : Unlockables::PLAYERS)
                    if (r.pno == character) row = &r;
                if (row) {
                    int frame = row->icon + 1;
                    // The second number is drawn only when the first one missed. So iconalt shows
                    // about 5% of the time, iconalt2 about 4.75% and the usual icon the remaining
                    // 90.25%. Icons count from 0 and frames from 1, hence the + 1.
                    if (pf::Random::next() > ALTERNATE_CHANCE)
                        frame = row->iconalt + 1;
                    else if (pf::Random::next() > ALTERNATE_CHANCE)
                        frame = row->iconalt2 + 1;
                    portrait->head().gotoAndStop(frame);
                }
            }
            if (pf::Clip* device = panel->elementAs<pf::Clip>("c" + num(place)))
                device->gotoAndStop(deviceFrame(Options::controls[size_t(slot)]));
        }
    }

    if (auto* t1 = elementAs<pf::TextField>("t1"))
        t1->setText(num(Options::startWorld) + "-" + num(Options::startLevel) + " " +
                    Strings::at(Strings::rowOrEmpty(Strings::levelKey(Options::startWorld, Options::startLevel))));
    if (auto* t2 = elementAs<pf::TextField>("t2"))
        t2->setText(VerifyTool::MobileMode ? "" : Strings::get(Strings::playersKey(Options::players)));
    if (auto* t3 = elementAs<pf::TextField>("t3"))
        t3->setText(Strings::at(Strings::funds()) + ": £" + Main::numberFormatter.format(double(SaveData::money)));
    // These are display only. The list mixes pictures and text fields, so it goes through element
    // and not clipElement.
    for (const char* name : {"r1", "r2", "r3", "t1", "t2", "t3"}) disableMouse(element(name));

    moveSelector(true);
}

// Shows the picture for the first player's device. With a single button there is no selection
// worth restoring, so the cursor is simply put on the first cell.
void MainMenu::initControlMenu() {
    backButton = "b1";
    buttonArray = {{"b1"}};
    if (pf::Clip* picture = clipElement("b2")) {
        const std::string& control = Options::controls[0];
        // These frames are one higher than those of deviceFrame (mouse is 2 here and 1 there), so
        // the two mappings can't be swapped.
        picture->gotoAndStop(control == Options::MOUSE ? 2 : control == Options::KEYBOARD ? 3 : 4);
        disableMouse(picture);
    }
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(PLAYER_SELECT_2); });
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

// Lifts a leftover pause, logs the run, leaves the menu and only then starts the level, with
// gameMode already set to GAME when Main::startGame runs.
void MainMenu::startGame() {
    if (Game::paused) Game::unpause();
    // The fields are filled by position: world, level, wave, difficulty.
    runLog.push_back({Options::startWorld, Options::startLevel, Options::startWave, Options::difficulty});
    hideSelector();
    transitionTo(BaseMenu::GAMEPLAY);
    Main::gameMode = Main::GAME;
    if (Main::instance) Main::instance->startGame();
    // The menu backdrop fades out over the level unless it is already gone.
    if (Main::mainBackground && Main::mainBackground->alpha() > 0) {
        // Back to full first, so the fade has the same length and look even if an earlier one
        // stopped halfway. Without a juggler the backdrop vanishes at once.
        Main::mainBackground->setAlpha(1);
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*Main::mainBackground, 1).to("alpha", 0).transition(pf::Transitions::EASE_OUT);
        else
            Main::mainBackground->setAlpha(0);
    }
}
