/*
 * Runs one seat of the player selection as a clip with one frame per step: empty, controls,
 * character, costume, weapon, ready and waiting. The constructor gives each step a layout and a
 * script; transitionTo enters a frame, and its script then wires the buttons and fills the texts.
 * Choices are written straight into the Options arrays at this seat's slot, so the steps share no
 * other copy of them. The parent MainMenu holds four such panels, "r1" to "r4", and the hub opens
 * once all of them are ready. That switch removes the panel, so nothing may touch it afterwards.
 */
#include "menus/PlayerMenu.h"

#include <algorithm>

#include "core/InputActions.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuPicture.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"

namespace {

// Positions in the layouts are measured from the panel's centre, so -W / 2, -H / 2 is its top left
// corner.
constexpr float W = PlayerMenu::WIDTH, H = PlayerMenu::HEIGHT;
constexpr float PICTURE = 110, ICON = 64, DEVICE = 40;

// The device icon's frames: 1 mouse, 2 keyboard, 3 controller, 4 touch.
MenuPicture::Art deviceArt(float size) {
    // The size is captured by value because the returned function is used after this call has
    // ended. A frame outside 1 to 4 yields no picture.
    return [size](int frame) { return frame >= 1 && frame <= 4 ? devicePicture(frame, int(size)) : nullptr; };
}

// Both the element and its glow may be absent; either case is passed over.
void hideGlow(pf::Clip* element) {
    if (!element) return;
    if (pf::DisplayObject* glow = element->getChildByName("glow")) glow->setVisible(false);
}

void setText(pf::Clip& panel, const char* name, const std::string& text) {
    if (auto* field = panel.elementAs<pf::TextField>(name)) field->setText(text);
}

// What every seated step shows: the header and device icon, and the two step buttons.
void placeHeader(pf::Clip& m) {
    m.place("t1", menuText("", 120, 36, 28, menuart::GOLD, pf::HAlign::Left), -W / 2 + 12, -H / 2 + 8);
    m.place("s1", std::make_unique<MenuPicture>(DEVICE, DEVICE, 0, nullptr, deviceArt(DEVICE)), W / 2 - DEVICE - 10,
            -H / 2 + 8);
}
// The waiting step passes false because there is no step after it. initHeader then finds no "b1"
// and wires only the way back.
void placeSteps(pf::Clip& m, bool next) {
    if (next) m.place("b1", std::make_unique<MenuButton>(">", 150, 44, 28), 0, H / 2 - 90);
    m.place("b2", std::make_unique<MenuButton>("<", 150, 44, 28), 0, H / 2 - 38);
}
// A choice step: its picture, the pointer's arrows, name and description.
void placeChoice(pf::Clip& m, int lockedFrame) {
    placeHeader(m);
    m.place("s2", std::make_unique<MenuPicture>(PICTURE, PICTURE, lockedFrame), -PICTURE / 2, -H / 2 + 60);
    // The arrows sit level with the middle of the picture: its top is 60 below the panel's edge
    // and it is 110 high, so they go at 60 + 55 = 115. The picture ends at 170, which leaves 8
    // before the name at 178.
    m.place("s3", std::make_unique<MenuButton>("<", 34, 50, 26), -W / 2 + 22, -H / 2 + 60 + PICTURE / 2);
    m.place("s4", std::make_unique<MenuButton>(">", 34, 50, 26), W / 2 - 22, -H / 2 + 60 + PICTURE / 2);
    m.place("t2", menuText("", W - 16, 30, 20), -W / 2 + 8, -H / 2 + 178);
    m.place("t3", menuText("", W - 16, 96, 14), -W / 2 + 8, -H / 2 + 210);
    placeSteps(m, true);
}

} // namespace

PlayerMenu::PlayerMenu() : BaseMenu(STEPS) {
    auto back = std::make_unique<pf::Quad>(W, H, 0x141A30);
    back->setPosition(-W / 2, -H / 2);
    back->setAlpha(0.85f);
    addChild(std::move(back));

    setFrameLayout(EMPTY_STEP, [](pf::Clip& m) {
        m.place("t1", menuText("+", W, 120, 90, 0x5A6488), -W / 2, -60);
    });
    setFrameLayout(CONTROLS_STEP, [](pf::Clip& m) {
        placeHeader(m);
        m.place("s2", std::make_unique<MenuPicture>(PICTURE, PICTURE, 0, nullptr, deviceArt(PICTURE)), -PICTURE / 2, -H / 2 + 80);
        placeSteps(m, true);
    });
    setFrameLayout(CHARACTER_STEP, [](pf::Clip& m) { placeChoice(m, MenuPicture::LOCKED_PORTRAIT); });
    setFrameLayout(COSTUME_STEP, [](pf::Clip& m) { placeChoice(m, MenuPicture::LOCKED_ICON); });
    setFrameLayout(WEAPON_STEP, [](pf::Clip& m) { placeChoice(m, MenuPicture::LOCKED_ICON); });
    setFrameLayout(READY_STEP, [](pf::Clip& m) {
        placeHeader(m);
        m.place("s2", std::make_unique<MenuPicture>(PICTURE, PICTURE, MenuPicture::LOCKED_PORTRAIT), -PICTURE / 2,
                -H / 2 + 60);
        m.place("s3", std::make_unique<MenuPicture>(ICON, ICON, MenuPicture::LOCKED_ICON), -W / 2 + 20, -H / 2 + 186);
        m.place("s4", std::make_unique<MenuPicture>(ICON, ICON, MenuPicture::LOCKED_ICON), W / 2 - 20 - ICON,
                -H / 2 + 186);
        placeSteps(m, true);
    });
    setFrameLayout(WAITING_STEP, [](pf::Clip& m) {
        placeHeader(m);
        // The seated player's portrait, dimmed: the panel waits for the others.
        auto portrait = std::make_unique<MenuPicture>(PICTURE, PICTURE, MenuPicture::LOCKED_PORTRAIT);
        // The layout is registered on this panel, so the clip it is handed is the panel itself and
        // the cast holds.
        auto& panel = static_cast<PlayerMenu&>(m);
        // Player numbers run from 1 to 4 and the Options arrays from 0, so player 3 reads index 2.
        // Without a seated player the portrait keeps its initial frame.
        if (panel.playerNo >= 1 && panel.playerNo <= 4) {
            const auto s = std::size_t(panel.playerNo - 1);
            const int p = std::clamp(Options::player[s], 0, CHARACTERS - 1);
            portrait->setCostume(Options::playerSkin[s]);
            // Character icons count from 0 and portrait frames from 1, hence the + 1 here, in
            // initReady and in updateCharacter. Costume and weapon icons are used as frame numbers
            // unchanged.
            portrait->gotoAndStop(Unlockables::PLAYERS[std::size_t(p)].icon + 1);
        }
        portrait->setAlpha(0.6f);
        m.place("r0", std::move(portrait), -PICTURE / 2, -H / 2 + 60);
        m.place("t2", menuText("✔", W, 80, 64, 0x60E070), -W / 2, -H / 2 + 190);
        placeSteps(m, false);
    });

    addFrameScript(EMPTY_STEP, [this] { initEmpty(); });
    addFrameScript(CONTROLS_STEP, [this] { initControls(); });
    addFrameScript(CHARACTER_STEP, [this] { initCharacter(); });
    addFrameScript(COSTUME_STEP, [this] { initCostume(); });
    addFrameScript(WEAPON_STEP, [this] { initWeapon(); });
    addFrameScript(READY_STEP, [this] { initReady(); });
    addFrameScript(WAITING_STEP, [this] { initReady2(); });
    control = "none";
    createSelector();
    selectX = 0;
}

// The enter-frame handler captures this, so it has to be removed before the panel is gone.
PlayerMenu::~PlayerMenu() { stopInput(); }

// Whatever is not mouse, keyboard or touch counts as a controller, so "gamepad_2" gives frame 3.
int PlayerMenu::deviceFrame(const std::string& controlKind) {
    if (controlKind == Options::MOUSE) return 1;
    if (controlKind == Options::KEYBOARD) return 2;
    if (controlKind == Options::TOUCH) return 4;
    return 3;
}

// Null when the parent is not a MainMenu, for instance while the panel has no parent. Callers
// check for this.
MainMenu* PlayerMenu::menu() const { return dynamic_cast<MainMenu*>(parent()); }

// The stored number is clamped, so one outside the table still gives a valid row: -1 reads the
// first character.
const UnlockRow& PlayerMenu::characterRow() const {
    const int p = std::clamp(Options::player[slot()], 0, CHARACTERS - 1);
    return Unlockables::PLAYERS[std::size_t(p)];
}

// A handle of 0 means that no handler is installed. A second call therefore adds nothing, and
// stopInput can be called repeatedly, as happens when a removed player's panel is later destroyed.
void PlayerMenu::startInput() {
    if (!inputHandler_) inputHandler_ = addEnterFrame([this] { handleInputs(); });
}

void PlayerMenu::stopInput() {
    if (inputHandler_) removeEnterFrame(inputHandler_);
    inputHandler_ = 0;
}

// ---- seating ----

void PlayerMenu::addPlayer(int slotNo, const std::string& input) {
    playerNo = slotNo;
    inputCooldown = JOIN_COOLDOWN;
    const std::string pad = "gamepad_";
    // Matches only at the start of the string. "gamepad_2" gives the suffix "2" and so action
    // names such as "confirm2", while the keyboard gives "confirmk". Other devices leave the
    // suffix as it was.
    if (input.rfind(pad, 0) == 0)
        gamepadNo = input.substr(pad.size());
    else if (input == Options::KEYBOARD)
        gamepadNo = "k";
    if (input != Options::MOUSE && selector) selector->setVisible(true);
    Options::controls[slot()] = input;
    // The press that joined must not act on the panel too.
    for (const char* action : {"confirm", "cancel", "focus"}) InputActions::consume(action + gamepadNo);
    control = input;
    ready = false;
    // The number and device must be set by now, because the controls step prints the one and picks
    // its icon by the other.
    transitionTo(CONTROLS_STEP);
    startInput();
}

// Sets the panel to POP_SCALE and lets it ease back to its normal size. Without a juggler nothing
// would bring it back, so the scale is set to 1 at once.
void PlayerMenu::transitionTo(int frame, bool, bool) {
    setScale(float(POP_SCALE));
    if (Main::menuJuggler) {
        pf::Tween& pop = Main::menuJuggler->tween(*this, POP_TIME)
                             .to("scaleX", 1)
                             .to("scaleY", 1)
                             .transition(pf::Transitions::EASE_OUT);
        Main::tweens.push_back(pop.handle());
    } else {
        setScale(1);
    }
    // Entering the waiting step can open the hub and remove this panel, so the jump stays the last
    // statement.
    gotoAndStop(frame);
}

// Shared by the seated steps, whose frames each have the header and a "b2". It has to run on each
// entry, since it looks the elements up in the current frame.
void PlayerMenu::initHeader() {
    setText(*this, "t1", "P" + std::to_string(playerNo));
    if (pf::Clip* icon = clipElement("s1")) icon->gotoAndStop(deviceFrame(control));
    // A step action may end in a screen switch that removes the panel: nothing runs after it.
    if (pf::Clip* next = clipElement("b1"))
        buttonize(next, [this](pf::Clip&) {
            counting.reset();
            // The direction is stored before the move because skipStep reads it as the next frame
            // is set up.
            forward = true;
            transitionTo(currentFrame() + 1);
        });
    if (pf::Clip* back = clipElement("b2"))
        buttonize(back, [this](pf::Clip&) {
            counting.reset();
            forward = false;
            transitionTo(currentFrame() - 1);
        });
    Main::playSound(SOUND_STEP);
}

// ---- steps ----

void PlayerMenu::initEmpty() {
    stop();
    // An empty seat counts as ready so that it does not hold up the others.
    ready = true;
    // A player who backs out to this step still has a number, and that is what triggers the
    // removal. removePlayer zeroes it before coming back here, so the two do not call each other
    // endlessly.
    if (playerNo != 0) removePlayer();
}

void PlayerMenu::initControls() {
    backButton = "b2";
    // The seated steps all keep three rows. Steps without a choice repeat a button in the first
    // row, so a row selected on one step still exists on the next.
    buttonArray = {{"b1"}, {"b1"}, {"b2"}};
    initHeader();
    if (pf::Clip* device = clipElement("s2")) device->gotoAndStop(deviceFrame(control));
    moveSelector(true);
}

// Common setup for the character, costume and weapon steps, which differ only in the three methods
// passed in. The arrows and the picture call the same prev and next, so pointer and selector
// change the choice alike.
void PlayerMenu::setUpChoice(void (PlayerMenu::*show)(), void (PlayerMenu::*prev)(), void (PlayerMenu::*next)()) {
    backButton = "b2";
    buttonArray = {{"s2"}, {"b1"}, {"b2"}};
    (this->*show)();
    buttonize(clipElement("s3"), [this, prev](pf::Clip&) { (this->*prev)(); });
    buttonize(clipElement("s4"), [this, next](pf::Clip&) { (this->*next)(); });
    counterize(clipElement("s2"), [this, prev](pf::Clip&) { (this->*prev)(); },
               [this, next](pf::Clip&) { (this->*next)(); });
    for (const char* name : {"s2", "s3", "s4"}) hideGlow(clipElement(name));
    initHeader();
    moveSelector();
}

// A step with exactly one unlocked row offers no choice, so it is passed over in the direction of
// travel: forward from the character, or back from the ready step. It uses gotoAndStop because
// transitionTo has already started the pop. On true the frame has moved on and the caller must
// return at once.
bool PlayerMenu::skipStep(std::size_t unlocked) {
    if (unlocked != 1) return false;
    gotoAndStop(forward ? currentFrame() + 1 : currentFrame() - 1);
    return true;
}

void PlayerMenu::initCharacter() {
    setUpChoice(&PlayerMenu::updateCharacter, &PlayerMenu::prevCharacter, &PlayerMenu::nextCharacter);
}

void PlayerMenu::initCostume() {
    const auto rows = Unlockables::getCostumes(characterRow());
    if (skipStep(std::size_t(std::count_if(rows.begin(), rows.end(),
                                           [](const UnlockRow* r) { return Unlockables::get(*r).unlocked; }))))
        return;
    setUpChoice(&PlayerMenu::updateCostume, &PlayerMenu::prevCostume, &PlayerMenu::nextCostume);
}

void PlayerMenu::initWeapon() {
    const auto rows = Unlockables::getWeapons(characterRow());
    if (skipStep(std::size_t(std::count_if(rows.begin(), rows.end(),
                                           [](const UnlockRow* r) { return Unlockables::get(*r).unlocked; }))))
        return;
    setUpChoice(&PlayerMenu::updateWeapon, &PlayerMenu::prevWeapon, &PlayerMenu::nextWeapon);
}

void PlayerMenu::initReady() {
    // Back from the waiting step the player is choosing again and holds up the start.
    ready = false;
    backButton = "b2";
    buttonArray = {{"b1"}, {"b1"}, {"b2"}};
    // The summary is read afresh from Options, so it shows whatever the earlier steps stored,
    // including choices whose step was skipped.
    if (auto* portrait = elementAs<MenuPicture>("s2")) {
        portrait->setCostume(Options::playerSkin[slot()]);
        portrait->gotoAndStop(characterRow().icon + 1);
    }
    if (pf::Clip* costume = clipElement("s3")) costume->gotoAndStop(getCostume().icon);
    if (pf::Clip* weapon = clipElement("s4")) weapon->gotoAndStop(getWeapon().icon);
    for (const char* name : {"s2", "s3", "s4"}) hideGlow(clipElement(name));
    initHeader();
    moveSelector();
}

void PlayerMenu::initReady2() {
    backButton = "b2";
    buttonArray = {{"b2"}, {"b2"}, {"b2"}};
    selectY = 0;
    initHeader();
    moveSelector(true);
    // Set before allReady, which checks this panel's flag along with the others.
    ready = true;
    allReady(); // may switch the screen and remove this panel: last
}

// ---- the character ----

void PlayerMenu::updateCharacter() {
    const UnlockDisplay d = Unlockables::get(characterRow());
    if (auto* picture = elementAs<MenuPicture>("s2")) {
        // The character step shows the portrait in costume 1, the one that nextCharacter and
        // prevCharacter store.
        picture->setCostume(1);
        picture->gotoAndStop(d.icon + 1);
        if (pf::DisplayObject* box = picture->getChildByName("box")) box->setAlpha(1);
    }
    setText(*this, "t2", d.name);
    setText(*this, "t3", d.desc);
}

namespace {
// The next unlocked row from `from` in steps of `by` over `count` rows (wrapping); `from` itself when
// nothing else is unlocked, so a save with every row locked cannot hang the search.
template <class Unlocked> int stepTo(int from, int by, int count, int first, Unlocked unlocked) {
    int n = from;
    for (int tries = 0; tries < count; ++tries) {
        // Works on the offset from first. Adding count before the second remainder keeps a step
        // below zero in range: from 1 by -1 with count 4 and first 1, the offset -1 becomes 3 and
        // the result is 4.
        n = first + ((n - first + by) % count + count) % count;
        if (unlocked(n)) return n;
    }
    return from;
}
} // namespace

// Costume and weapon rows depend on the character, so both go back to their first entry: costumes
// count from 1, weapons from 0. This happens even if the search ends on the same character.
void PlayerMenu::nextCharacter() {
    const std::size_t s = slot();
    Options::playerSkin[s] = 1;
    Options::playerSub[s] = 0;
    Options::player[s] = stepTo(Options::player[s], 1, CHARACTERS, 0, [](int p) {
        return Unlockables::get(Unlockables::PLAYERS[std::size_t(p)]).unlocked;
    });
    updateCharacter();
}

void PlayerMenu::prevCharacter() {
    const std::size_t s = slot();
    Options::playerSkin[s] = 1;
    Options::playerSub[s] = 0;
    Options::player[s] = stepTo(Options::player[s], -1, CHARACTERS, 0, [](int p) {
        return Unlockables::get(Unlockables::PLAYERS[std::size_t(p)]).unlocked;
    });
    updateCharacter();
}

// ---- the costume and the sub weapon ----

// Both choices show in the same boxes and step the same way over their rows: `field` is the player's
// option they set, `shown` what it shows.
void PlayerMenu::showChoice(const UnlockDisplay& d) {
    if (pf::Clip* picture = clipElement("s2")) {
        picture->gotoAndStop(d.icon);
        // Repeated here because stepping changes the picture's frame without running setUpChoice
        // again.
        hideGlow(picture);
    }
    setText(*this, "t2", d.name);
    setText(*this, "t3", d.desc);
}

// field refers directly to the player's entry in Options, which shown reads. To test a candidate,
// the entry is set to it for the length of one call and then restored, so the search leaves no
// trace until its result is assigned.
void PlayerMenu::stepChoice(int& field, int by, int count, int first, UnlockDisplay (PlayerMenu::*shown)() const) {
    field = stepTo(field, by, count, first, [this, &field, shown](int candidate) {
        const int keep = field;
        field = candidate;
        const bool open = (this->*shown)().unlocked;
        field = keep;
        return open;
    });
    showChoice((this->*shown)());
}

UnlockDisplay PlayerMenu::getCostume() const {
    const auto rows = Unlockables::getCostumes(characterRow());
    // Costumes are stored from 1 and rows indexed from 0, so costume 3 is row 2. A number without
    // a row gives an empty display.
    const int i = Options::playerSkin[slot()] - 1;
    if (i < 0 || i >= int(rows.size())) return {};
    return Unlockables::get(*rows[std::size_t(i)]);
}

void PlayerMenu::updateCostume() { showChoice(getCostume()); }
void PlayerMenu::nextCostume() { stepChoice(Options::playerSkin[slot()], 1, COSTUMES, 1, &PlayerMenu::getCostume); }
void PlayerMenu::prevCostume() { stepChoice(Options::playerSkin[slot()], -1, COSTUMES, 1, &PlayerMenu::getCostume); }

// Like getCostume, but the stored weapon is already a row index. That is why nextWeapon and
// prevWeapon pass 0 as the first value where the costume methods pass 1.
UnlockDisplay PlayerMenu::getWeapon() const {
    const auto rows = Unlockables::getWeapons(characterRow());
    const int i = Options::playerSub[slot()];
    if (i < 0 || i >= int(rows.size())) return {};
    return Unlockables::get(*rows[std::size_t(i)]);
}

void PlayerMenu::updateWeapon() { showChoice(getWeapon()); }
void PlayerMenu::nextWeapon() { stepChoice(Options::playerSub[slot()], 1, WEAPONS, 0, &PlayerMenu::getWeapon); }
void PlayerMenu::prevWeapon() { stepChoice(Options::playerSub[slot()], -1, WEAPONS, 0, &PlayerMenu::getWeapon); }

// ---- leaving and starting ----

void PlayerMenu::removePlayer() {
    // The seat is released in Options while playerNo still holds the player's number; only then is
    // it zeroed.
    Options::playerEnabled[slot()] = false;
    playerNo = 0;
    control = "none";
    gamepadNo = "";
    --Options::players;
    MainMenu* m = menu();
    if (m) m->joinDelay = JOIN_DELAY;
    if (selector) selector->setVisible(false);
    stopInput();
    transitionTo(EMPTY_STEP);
    Main::playSound(SOUND_LEAVE);
    // When the last player leaves, the count has just dropped to 0. It is put back to one player
    // in the first seat before the menu goes to PLAYER_SELECT_2.
    if (std::none_of(Options::playerEnabled.begin(), Options::playerEnabled.end(), [](bool on) { return on; })) {
        Options::players = 1;
        Options::playerEnabled = {true, false, false, false};
        if (m) m->transitionTo(PLAYER_SELECT_2); // removes this panel: last
        return;
    }
    // The player who left may have been the only one not ready, so the rest are checked again.
    allReady();
}

void PlayerMenu::allReady() {
    MainMenu* m = menu();
    if (!m) return;
    // Seats 1 and 3 waiting with 2 and 4 empty is enough to start. Four empty seats would pass as
    // well, which is why removePlayer deals with that case and returns first. A panel that cannot
    // be found blocks the start.
    for (int i = 1; i <= 4; ++i) {
        const auto* panel = m->elementAs<PlayerMenu>("r" + std::to_string(i));
        if (!panel || !panel->ready) return;
    }
    teardown();
    // The press that made everyone ready is used up here, under every name it is bound to (a key or a
    // button also reads as the plain "confirm"), so the hub does not run its first button with it.
    for (const char* action : {"confirm", "cancel"}) {
        InputActions::consume(action);
        InputActions::consume(action + gamepadNo);
    }
    m->transitionTo(HUB); // removes this panel: last
}

// Stops input on all four panels, not just this one, so that no other seat reacts during the
// switch to the hub. Without a menu the others cannot be reached, and only this panel stops.
void PlayerMenu::teardown() {
    MainMenu* m = menu();
    if (!m) {
        stopInput();
        return;
    }
    for (int i = 1; i <= 4; ++i)
        if (auto* panel = m->elementAs<PlayerMenu>("r" + std::to_string(i))) panel->stopInput();
}
