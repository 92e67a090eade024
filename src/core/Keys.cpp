/*
 * Answers whether main fire, sub-weapon and bomb are held by merging the key table, the mouse
 * flags and the binder's named actions. Actions come in a plain form and in one with the slot
 * number appended, such as "confirm" and "confirm0"; the gameplay questions read only the numbered
 * ones. init has to run before controller input counts, since a missing binder reads as nothing
 * active. All of it is shared static state, which reset puts back when the binder goes.
 */
#include "core/Keys.h"

#include "core/InputActions.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Notices.h"

using pf::Control;

void Keys::init() {
    pf::ControllerMap map;
    std::string error;
    // A failed load only posts a notice: the map still goes to the binder, so the keyboard
    // bindings below are made either way.
    if (!map.load(pf::dataDir() + "/controllers.json", error))
        pf::Notices::post("Controllers are not available: " + error);
    binder = std::make_unique<pf::ActionBinder>(std::move(map));
    pf::ActionBinder& b = *binder;

    const int confirmKeys[] = {enterKey, spaceKey, mainKey, mainKey2, mainKey3};
    const int cancelKeys[] = {escapeKey, backspaceKey};
    const std::pair<const char*, int> arrows[] = {{"left", leftKey}, {"right", rightKey}, {"up", upKey}, {"down", downKey}};
    const Control pads[] = {Control::DPadLeft, Control::DPadRight, Control::DPadUp, Control::DPadDown};
    const Control startish[] = {Control::Start, Control::Menu, Control::Options};

    b.bindKey("pause", escapeKey);
    b.bindKey("pause", pauseKey);
    b.bindKey("skip", ctrlKey);
    for (Control c : startish) {
        b.bindControl("pause", c);
        b.bindControl("skip", c);
    }
    // The names ending in "k" get keys alone, while the plain names also get pad controls, so a
    // reader can tell a keyboard confirm from a controller one.
    for (int k : confirmKeys) {
        b.bindKey("confirm", k);
        b.bindKey("confirmk", k);
    }
    for (Control c : {Control::Options, Control::Menu, Control::Start, Control::ActionDown}) b.bindControl("confirm", c);
    for (int k : cancelKeys) {
        b.bindKey("cancel", k);
        b.bindKey("cancelk", k);
    }
    b.bindControl("cancel", Control::ActionRight);
    b.bindControl("cancel", Control::ActionLeft);
    // arrows and pads both run left, right, up, down; one index pairs them, so their orders must
    // stay alike.
    for (int d = 0; d < 4; ++d) {
        b.bindKey(arrows[d].first, arrows[d].second);
        b.bindKey(std::string(arrows[d].first) + "k", arrows[d].second);
        b.bindControl(arrows[d].first, pads[d]);
    }
    b.bindControl("axis-x", Control::LeftStickX);
    b.bindControl("axis-y", Control::LeftStickY);

    // Per-slot actions pass the slot to the binder as well as putting it in the name: the bumpers
    // of controller 2 drive "bomb2".
    for (int i = 0; i < pf::ActionBinder::SLOTS; ++i) {
        std::string n = std::to_string(i);
        for (int d = 0; d < 4; ++d) b.bindControl(arrows[d].first + n, pads[d], i);
        b.bindControl("axis-x" + n, Control::LeftStickX, i);
        b.bindControl("axis-y" + n, Control::LeftStickY, i);
        b.bindControl("focus" + n, Control::RightTrigger, i);
        b.bindControl("focus" + n, Control::LeftTrigger, i);
        b.bindControl("main" + n, Control::ActionDown, i);
        b.bindControl("sub" + n, Control::ActionLeft, i);
        for (Control c : {Control::ActionRight, Control::LeftBumper, Control::RightBumper}) b.bindControl("bomb" + n, c, i);
        for (Control c : {Control::Options, Control::Menu, Control::Start, Control::ActionDown, Control::ActionUp})
            b.bindControl("confirm" + n, c, i);
        b.bindControl("cancel" + n, Control::ActionRight, i);
        b.bindControl("cancel" + n, Control::ActionLeft, i);
    }
    // Input gets a bare pointer while Keys keeps ownership, which is why reset detaches it before
    // destroying the binder.
    pf::Input::setBinder(binder.get());
    // Controllers already plugged in arrive as events once the controller layer runs.
    if (!pf::Input::initControllers()) pf::Notices::post(std::string("Controllers are not available: ") + SDL_GetError());
}

bool Keys::keyboardApplies(const std::string& kind) { return kind == Options::KEYBOARD || Options::players == 1; }

bool Keys::active(const std::string& action, int slot) {
    // A missing binder or a slot out of range reads as not held, so consumeKey may use the binder
    // without a check of its own once this returns true.
    return binder && slot >= 0 && slot < pf::ActionBinder::SLOTS && binder->isActivated(action + std::to_string(slot));
}

// With autofire the answer is inverted: the player shoots until the input is held. A mouse
// player's left button then counts only while fireButtonDown is set too.
bool Keys::isMainDown(const std::string& kind, int slot) {
    bool r;
    if (VerifyTool::MobileMode) {
        r = MainMenu::fireButtonDown;
    } else {
        r = active("main", slot) ||
            (kind == Options::MOUSE && leftMouseIsDown && (!Options::autofire || MainMenu::fireButtonDown)) ||
            (keyboardApplies(kind) && (keyIsDown[mainKey] || keyIsDown[mainKey2] || keyIsDown[mainKey3]));
    }
    return Options::autofire ? !r : r;
}

bool Keys::isSubDown(const std::string& kind, int slot) {
    if (VerifyTool::MobileMode) return MainMenu::specialBullet;
    // The double click stays set after the button is let go, until consumeKey takes it for "sub"
    // or reset clears it.
    if (kind == Options::MOUSE && doubleClickDown) return true;
    return active("sub", slot) || (keyboardApplies(kind) && keyIsDown[subKey]);
}

bool Keys::isBombDown(const std::string& kind, int slot) {
    return active("bomb", slot) || ((kind == Options::MOUSE || kind == Options::TOUCH) && rightMouseIsDown) ||
           (keyboardApplies(kind) && (keyIsDown[bombKey] || keyIsDown[spaceKey]));
}

void Keys::consumeKey(const std::string& kind, int slot, const std::string& name) {
    if (name == "sub" && kind == Options::MOUSE) doubleClickDown = false;
    if (active(name, slot)) binder->consume(name + std::to_string(slot));
    if (!keyboardApplies(kind)) return;
    // Names without a key here give -1, which the test below skips.
    int key = name == "sub" ? subKey : name == "main" ? mainKey : name == "bomb" ? bombKey : -1;
    if (key >= 0 && keyIsDown[key]) keyIsDown[key] = false;
}

// Space is both a confirm key and a bomb key. The Level constructor calls this so that a press
// made in a menu does not set off a bomb as the level begins.
void Keys::clearBombKeys() {
    rightMouseIsDown = false;
    if (binder)
        for (int i = 0; i < pf::ActionBinder::SLOTS; ++i) binder->consume("bomb" + std::to_string(i));
    keyIsDown[bombKey] = false;
    keyIsDown[spaceKey] = false;
}

void Keys::keyDownGet(const pf::KeyEvent& event) {
    lastInputFrom = Options::KEYBOARD;
    // An auto-repeat is not a new press: a consumed key stays released until it is pressed again.
    if (!event.repeat) keyIsDown[event.keyCode] = true;
}

void Keys::keyUpGet(const pf::KeyEvent& event) { keyIsDown[event.keyCode] = false; }

void Keys::mouseDown() {
    lastInputFrom = Options::MOUSE;
    double t = pf::Clock::nowMs();
    // With the limit at 350, presses at 1000 and 1200 ms make a double click. The stored time
    // becomes 0, so a third press at 1300 does not make another.
    if (t - previousPressTime < doubleClickTime) {
        doubleClickDown = true;
        t = 0; // the next press starts a new pair
    }
    previousPressTime = t;
}

void Keys::reset() {
    // Must come before binder.reset(), or Input would keep a pointer to a destroyed binder. A
    // binder that someone else installed is left in place.
    if (pf::Input::binder() == binder.get()) pf::Input::setBinder(nullptr);
    InputActions::reset();
    binder.reset();
    keyIsDown.clear();
    leftMouseIsDown = rightMouseIsDown = doubleClickDown = false;
    doubleClickTime = 350;
    lastInputFrom = Options::MOUSE;
    previousPressTime = 0;
}
