/*
 * Connects the game with its verification panels, the login gate, the native wrapper and the cloud
 * saves, and also handles foreground changes and touch controls. The constructor builds panels,
 * wrapper and device id before the gate or the cloud saves, since either of those receives the
 * earlier parts; UseVerifyGov decides which of the two is built. Cloud-save calls are dropped
 * quietly when that branch was not taken. javaContext may be null, so native calls test it first.
 * deactivate and activate work as a pair through fpsTemp and fpsSaved_.
 */
#include "mobile/VerifyTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/BGM.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "mobile/JavaContext.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StandInPlatform.h"
#include "mobile/TextStrings.h"
#include "mobile/VerifyGov.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/Clock.h"
#include "platform/system/StageRate.h"
#include "platform/system/Timer.h"
#include "platform/native/NativeExtension.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalStore.h"

VerifyTool::VerifyTool() {
    // The platform's native side: the desktop stand-in unless something else was installed.
    if (!pf::NativeExtension::opener) StandInPlatform::installNative();
    Instance = this;
    TextStrings::REGIST_FAIL_UNKNOWN = "网络链接失败。";
    TextStrings::LOGIN_FAIL_UNKNOWN = "网络链接失败。";

    panels_ = std::make_unique<VerifyPanels>();
    panels_->setName("verifyPanels");
    // Taken before the move below, which leaves panels_ null once the document owns the panels.
    // Without a Main instance the hub keeps ownership until takePanels.
    verifyPanels = panels_.get();
    if (Main::instance) Main::instance->document().addChild(std::move(panels_));
    setVerifyPanelSize(true);

    // A platform without the native extension cannot open the wrapper; the hub then goes on without one
    // rather than failing the start.
    try {
        javaContext = std::make_unique<JavaContext>();
    } catch (const std::exception& e) {
        appDebug(std::string("no native extension: ") + e.what());
        javaContext.reset();
    }
    if (javaContext) {
        // An id already stored wins; the wrapper is asked when there is none. Dashes are removed,
        // so "ab-12" is stored as "ab12".
        if (VerifyPanels::GetDeviceId().empty()) {
            std::string id = javaContext->getDeviceId();
            id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
            VerifyPanels::SetDeviceId(id);
        }
    } else if (VerifyPanels::GetDeviceId().empty()) {
        VerifyPanels::SetDeviceId(VerifyPanels::GenerateDeviceId());
    }
    // With or without a wrapper, every quit button ends in the application's exit.
    verifyPanels->onQuit = [] { Main::closeApplication(); };
    // The id itself is never logged.
    appDebug(VerifyPanels::GetDeviceId().empty() ? "no device id is stored" : "a device id is stored");
    // Set before either branch starts its verification.
    VerifyPanels::UseOrbitVerify = UseVerifyGov;

    if (!UseVerifyGov) {
        gate_ = std::make_unique<VerifyQimbo>(*this, *verifyPanels, javaContext.get());
        // The gate is built even when it is not started, so it can be started later.
        if (StartsGate) gate_->startVerify();
    } else {
        VerifyPanels::ShowAntiAddictionButton = false;
        VerifyPanels::IP = PlatformSettings::hostName(PlatformSettings::Host::OwnServer);
        cloudSaves_ = std::make_unique<VerifyGov>(*this, *verifyPanels, javaContext.get());
        // Has to be set before startVerify, or a verification that finishes early would find no
        // action and skip the downloads. The lambda uses cloudSaves_ untested, so the hub must
        // outlive the panels' use of it.
        verifyPanels->onStartGame = [this] { cloudSaves_->startDownloadFiles(); };
        verifyPanels->startVerify();
    }
    // The application's activation events reach activate and deactivate through Main.
    loadControllerData();
}

VerifyTool::~VerifyTool() {
    if (Instance == this) Instance = nullptr;
}

// Gives null when the constructor has already passed the panels to the document, or on a second
// call.
std::unique_ptr<VerifyPanels> VerifyTool::takePanels() { return std::move(panels_); }

void VerifyTool::setVerifyPanelSize(bool large) {
    if (large) {
        setVerifyPanelScale(1.6, 1.6);
        setVerifyPanelPosition(140, 40);
    } else {
        setVerifyPanelScale(1, 1);
        setVerifyPanelPosition(0, 0);
    }
}

void VerifyTool::setVerifyPanelScale(double scaleX, double scaleY) {
    verifyPanels->setScaleX(float(scaleX));
    verifyPanels->setScaleY(float(scaleY));
}

void VerifyTool::setVerifyPanelPosition(double x, double y) {
    // Cuts the position to whole pixels, 140.9 to 140, whereas setVerifyPanelPositionY keeps the
    // fraction.
    verifyPanels->setPosition(float(static_cast<int>(x)), float(static_cast<int>(y)));
}

void VerifyTool::setVerifyPanelPositionY(double y) { verifyPanels->setY(float(y)); }

void VerifyTool::moveVerifyPanelsToTop() {
    if (verifyPanels) verifyPanels->moveToTop();
}

void VerifyTool::showAgeTip() {
    verifyPanels->openWindowOfOneButton("适龄提示", AgeTip, "确定", [this] { verifyPanels->openBlankPanel(); });
}

void VerifyTool::activeActivity(const std::string& packageName, const std::string& activityName, int requestCode,
                                const std::string& extraInfo) {
    if (!javaContext) {
        appDebug("javaContext == null");
        return;
    }
    // Exceptions from the wrapper pass through to the caller; checkQimboLogin relies on this to
    // offer its retry window.
    javaContext->activeActivity(packageName, activityName, requestCode, extraInfo);
}

bool VerifyTool::checkApkInstall(const std::string& packageName) {
    // No wrapper and a failed query both count as not installed, which leads the login to its
    // download window.
    if (!javaContext) return false;
    try {
        return javaContext->checkApkInstall(packageName);
    } catch (const std::exception& e) {
        appDebug(std::string("[checkApkInstall Error]") + e.what());
    }
    return false;
}

void VerifyTool::quitGame() {
    // The hook runs before the panels quit, and from a copy, so it may clear or replace onQuitGame
    // itself.
    if (auto hook = onQuitGame) hook();
    verifyPanels->quitGame();
}

void VerifyTool::quitApplication() {
    // Works without a hub or panels too, by closing the application directly; the quit hook does
    // not run in that case.
    if (Instance && Instance->verifyPanels) {
        Instance->quitGame();
    } else {
        Main::closeApplication();
    }
}

void VerifyTool::logout() {
    // The logout request needs the VerifyGov branch and a logged-in player. In other cases logging
    // out means quitting the game.
    if (UseVerifyGov && verifyPanels->isLoggedIn) {
        verifyPanels->moveToTop();
        verifyPanels->logoutRequest();
        return;
    }
    quitGame();
}

void VerifyTool::downloadFileId(int slot) {
    if (UseVerifyGov && cloudSaves_) cloudSaves_->downloadFileId(slot);
}

void VerifyTool::downloadFile(int slot) {
    if (UseVerifyGov && cloudSaves_) cloudSaves_->downloadFile(slot);
}

void VerifyTool::saveDataToService(const std::string& name, const nlohmann::json& data) {
    if (UseVerifyGov && cloudSaves_) cloudSaves_->saveDataToService(name, data);
}

void VerifyTool::deleteServiceData(const std::string& name) {
    if (UseVerifyGov && cloudSaves_) cloudSaves_->deleteServiceData(name);
}

void VerifyTool::appDebug(const std::string& text) { VerifyPanels::appDebug(text); }

namespace {
// Checks the shape of the sequences: the lead byte gives the length, and each following byte must
// begin with the bits 10. For C3 A9, 0xC3 >> 5 is 6, so two bytes are expected, and 0xA9 >> 6 is
// 2, so the pair passes.
bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Refuses a stray continuation byte as lead, and a sequence cut off by the end of the text
        // before its missing bytes are read.
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += size_t(n);
    }
    return true;
}

// The menu may not exist yet, so it is tested before its frame is read.
bool pauseScreenShows() { return Main::mainMenu && Main::mainMenu->currentFrame() == BaseMenu::PAUSE; }
} // namespace

// Plain Base64 without a key: it changes the form of the text but does not keep it secret. If
// encoding throws, the text comes back unencoded.
std::string VerifyTool::encryptData(const std::string& text) {
    try {
        return pf::base64Encode(text);
    } catch (...) {
        return text;
    }
}

std::string VerifyTool::decryptData(const std::string& text) {
    try {
        auto bytes = pf::base64Decode(text);
        // Lets text that was stored unencoded come back unchanged. "abcd" is valid Base64 for the
        // bytes 69 B7 1D, but B7 cannot begin a character, so "abcd" itself is returned. Plain
        // text that happens to decode to valid UTF-8 is decoded.
        if (!bytes || !validUtf8(*bytes)) return text;
        return *bytes;
    } catch (...) {
        return text;
    }
}

// ---- foreground ----

void VerifyTool::deactivate() {
    try {
        if (!Main::mainMenu) {
            // The rate has to be read before it is set to 0, or activate would restore 0. Without
            // a menu the music is left alone, here and in activate.
            fpsTemp = pf::StageRate::get();
            fpsSaved_ = true;
            pf::StageRate::set(0);
        } else if (pauseScreenShows()) {
            // The pause screen is already up, so nothing is changed and there is no rate to
            // restore.
            fpsSaved_ = false;
        } else if (Main::gameMode == Main::GAME) {
            // A running game is stopped through its own pause and keeps its frame rate, so no rate
            // is saved.
            fpsSaved_ = false;
            Game::pause();
        } else {
            fpsTemp = pf::StageRate::get();
            fpsSaved_ = true;
            pf::StageRate::set(0);
            BGM::pause();
        }
    } catch (...) {
    }
}

void VerifyTool::activate() {
    try {
        // A deactivation that saved no rate (one at game over, say) leaves the setting to restore.
        const int rate = fpsSaved_ ? fpsTemp : Options::frameRate;
        // The branches follow those of deactivate. When the pause screen shows, neither rate nor
        // music is touched, so coming back does not end the player's pause.
        if (!Main::mainMenu) {
            pf::StageRate::set(rate);
        } else if (pauseScreenShows()) {
        } else {
            pf::StageRate::set(rate);
            BGM::resume();
        }
    } catch (...) {
    }
    // Outside the try block, so it happens even after a failure and a saved rate is used for one
    // activation at most.
    fpsSaved_ = false;
}

// ---- dormant pieces ----

bool VerifyTool::onKeyDown(int charCode, int keyCode) {
    appDebug("charCode=" + std::to_string(charCode) + " | keyCode=" + std::to_string(keyCode));
    const double now = pf::Clock::epochSeconds() * 1000.0;
    bool cancelled = false;
    // The first press is held back with a hint, and a second within two seconds goes through.
    // After a long gap, presses at 10000, 11500 and 14000 ms return true, false and true, since
    // 14000 - 11500 is more than 2000. Without a wrapper no press is held back.
    if (javaContext && now - lastKeyDownTime > 2000) {
        cancelled = true;
        try {
            javaContext->showToastMessage("连续点击两次退回桌面");
        } catch (const std::exception& e) {
            appDebug(e.what());
        }
    }
    // Every press restarts the two seconds, including one that was let through.
    lastKeyDownTime = now;
    return cancelled;
}

void VerifyTool::startBackgroundPoll() {
    // A repeated call keeps the running timer instead of adding a second one.
    if (backgroundTimer_) return;
    backgroundTimer_ = std::make_unique<pf::Timer>(1000, 0);
    // Goes through Instance rather than this, so a tick with no registered hub does nothing.
    backgroundTimer_->onTick = [] { checkBackground(); };
    backgroundTimer_->start();
}

void VerifyTool::checkBackground() {
    if (Instance) Instance->backgroundStep();
}

void VerifyTool::onFrame() { backgroundStep(); }

void VerifyTool::backgroundStep() {
    // Without a wrapper the program counts as being in the foreground.
    const bool inBackground = javaContext && javaContext->checkBackground(false);
    // Acts on changes only: isBackground holds the state last seen, so repeated polls from the
    // timer or onFrame do not pause again.
    if (inBackground && !isBackground) {
        isBackground = true;
        if (!pauseScreenShows()) {
            if (Main::gameMode == Main::GAME)
                Game::pause();
            else
                BGM::pause();
        }
    } else if (!inBackground && isBackground) {
        // Coming back resumes the music at most; a pause screen that shows stays as it is.
        if (!pauseScreenShows()) BGM::resume();
        isBackground = false;
    }
}

// ---- touch controls ----

namespace {
// An empty control list counts as keyboard control, and the test keeps the first entry from being
// read when there is none.
bool mouseControl() { return !Options::controls.empty() && Options::controls[0] == Options::MOUSE; }
} // namespace

bool VerifyTool::isTouchMode() { return PlatformTag != "Default"; }

void VerifyTool::mainWeapon(bool down) {
    // The touch button feeds the input of the current control scheme: the mouse button flag or the
    // configured key. bomb does the same with the right button.
    if (mouseControl())
        Keys::leftMouseIsDown = down;
    else
        keyDown(Keys::mainKey, down);
}

void VerifyTool::bomb(bool down) {
    if (mouseControl())
        Keys::rightMouseIsDown = down;
    else
        keyDown(Keys::bombKey, down);
}

void VerifyTool::stopFire() {
    mainWeapon(false);
    bomb(false);
}

void VerifyTool::slowDown(bool down) { keyDown(Keys::focusKey, down); }
void VerifyTool::moveLeft(bool down) { keyDown(Keys::leftKey, down); }
void VerifyTool::moveRight(bool down) { keyDown(Keys::rightKey, down); }
void VerifyTool::moveUp(bool down) { keyDown(Keys::upKey, down); }
void VerifyTool::moveDown(bool down) { keyDown(Keys::downKey, down); }

void VerifyTool::stopMove() {
    moveLeft(false);
    moveRight(false);
    moveUp(false);
    moveDown(false);
    // The focus key is released along with the directions, so stopping leaves no slow mode behind.
    slowDown(false);
}

void VerifyTool::keyDown(int code, bool down) { Keys::keyIsDown[code] = down; }

// as_const picks the const lookup, so asking for a state does not write to the key table.
bool VerifyTool::keyState(int code) { return std::as_const(Keys::keyIsDown)[code]; }

// The desktop stage already delivers every finger as its own touch point.
bool VerifyTool::useTouchEvent() { return PlatformTag != "Default"; }

// ---- touch controller ----

unsigned VerifyTool::controllerDirection(double dx, double dy) {
    // The longer axis decides, and it must exceed 10; a tie goes to the vertical one. (12, -5)
    // gives right, (12, -12) gives up, and (10, 3) gives 0 for no direction. Positive dy means
    // down, as on the stage.
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) > 10) return dx > 0 ? rightKeyCode : leftKeyCode;
        return 0;
    }
    if (std::abs(dy) > 10) return dy > 0 ? downKeyCode : upKeyCode;
    return 0;
}

// Press, release and leaving the button share one handler, which tells them apart by the event
// type. Leaving counts as a release, so a finger sliding off the button is not taken as still
// pressing.
void VerifyTool::arrow(pf::Clip* button, void (VerifyTool::*handler)(pf::ClipEventInfo&)) {
    if (!button) return;
    for (pf::ClipEvent type : {pf::ClipEvent::PointerPress, pf::ClipEvent::PointerReleaseOver, pf::ClipEvent::PointerOut})
        button->on(type, [this, handler](pf::ClipEventInfo& e) { (this->*handler)(e); });
}

void VerifyTool::initJoystick(pf::Clip* left, pf::Clip* right, pf::Clip* up, pf::Clip* down, pf::Clip* interact,
                              pf::Clip* pad, pf::Clip* dragSurface) {
    // A null pad keeps the one set earlier, so initController can hook up buttons without losing
    // it.
    if (pad) leftJoystick = pad;
    arrow(left, &VerifyTool::moveLeft);
    arrow(right, &VerifyTool::moveRight);
    arrow(up, &VerifyTool::moveUp);
    arrow(down, &VerifyTool::moveDown);
    if (interact) interact->on(pf::ClipEvent::PointerClick, [this](pf::ClipEventInfo& e) { confirmInteract(e); });
    if (dragSurface) {
        dragSurface->on(pf::ClipEvent::PointerPress, [this](pf::ClipEventInfo& e) { moveJoystickStart(e); });
        dragSurface->on(pf::ClipEvent::PointerMove, [this](pf::ClipEventInfo& e) { moveJoystick(e); });
        dragSurface->on(pf::ClipEvent::PointerReleaseOver, [this](pf::ClipEventInfo& e) { moveJoystickStop(e); });
        // Leaving the surface ends the drag too, since a release outside it may not be reported
        // here.
        dragSurface->on(pf::ClipEvent::PointerOut, [this](pf::ClipEventInfo& e) { moveJoystickStop(e); });
    }
}

void VerifyTool::moveJoystickStart(pf::ClipEventInfo&) {
    pf::Clip* pad = leftJoystick.get();
    if (!pad) return;
    const pf::Point p = pf::Stage::pointerPosition();
    // Remembers where the pad was gripped so it does not jump to the pointer: with the pointer at
    // 50 and the pad at 30 the offset is 20, and moving to 60 puts the pad at 40, limits
    // permitting.
    tempX = p.x - pad->x();
    tempY = p.y - pad->y();
    mouseDown = true;
}

void VerifyTool::moveJoystick(pf::ClipEventInfo&) {
    pf::Clip* pad = leftJoystick.get();
    if (!mouseDown || !pad) return;
    const pf::Point p = pf::Stage::pointerPosition();
    // Each axis is limited separately, so the pad stays within a rectangle. std::clamp requires
    // minX <= maxX and minY <= maxY.
    pad->setX(float(std::clamp(p.x - tempX, minX, maxX)));
    pad->setY(float(std::clamp(p.y - tempY, minY, maxY)));
}

void VerifyTool::moveJoystickStop(pf::ClipEventInfo&) { mouseDown = false; }

void VerifyTool::moveLeft(pf::ClipEventInfo& e) { handleKeys(e.type == pf::ClipEvent::PointerPress, leftKeyCode); }
void VerifyTool::moveRight(pf::ClipEventInfo& e) { handleKeys(e.type == pf::ClipEvent::PointerPress, rightKeyCode); }
void VerifyTool::moveUp(pf::ClipEventInfo& e) { handleKeys(e.type == pf::ClipEvent::PointerPress, upKeyCode); }
void VerifyTool::moveDown(pf::ClipEventInfo& e) { handleKeys(e.type == pf::ClipEvent::PointerPress, downKeyCode); }
void VerifyTool::confirmInteract(pf::ClipEventInfo&) { handleKeys(true, interactKeyCode); }

void VerifyTool::handleKeys(bool, unsigned) {
    // The key-driven map screen is not part of this program, so there is no key table to drive.
}

void VerifyTool::onJoystickDefaultFunc() {
    for (unsigned code : {leftKeyCode, rightKeyCode, upKeyCode, downKeyCode, interactKeyCode}) handleKeys(false, code);
}

void VerifyTool::onJoystickMoveFunc(double dx, double dy) {
    // All four directions are passed as released before at most one is passed as pressed, so a
    // change of direction does not leave the old one set.
    for (unsigned code : {leftKeyCode, rightKeyCode, upKeyCode, downKeyCode}) handleKeys(false, code);
    if (unsigned code = controllerDirection(dx, dy)) handleKeys(true, code);
}

void VerifyTool::initInteractButton(pf::Clip* button) {
    if (!button) return;
    button->on(PlatformTag == "Default" ? pf::ClipEvent::PointerClick : pf::ClipEvent::TouchTap,
               [this](pf::ClipEventInfo& e) { confirmInteract(e); });
}

void VerifyTool::initController(pf::Clip* left, pf::Clip* right, pf::Clip* up, pf::Clip* down, pf::Clip* interact) {
    initJoystick(left, right, up, down, interact, nullptr, nullptr);
}

void VerifyTool::showController(bool show) {
    pf::Clip* c = verifyController.get();
    if (!c) return;
    c->setVisible(show);
    c->setPointerEnabled(show);
    // Hiding ends here; bringing the controller to the front and hooking up its buttons belong to
    // showing it.
    if (!show) return;
    // The last index is drawn on top: with five children the controller moves to index 4.
    if (auto* parent = c->parent()) parent->setChildIndex(*c, parent->numChildren() - 1);
    initController(c->child<pf::Clip>("button_left"), c->child<pf::Clip>("button_right"),
                   c->child<pf::Clip>("button_up"), c->child<pf::Clip>("button_down"),
                   c->child<pf::Clip>("button_interact"));
}

void VerifyTool::loadControllerData() {
    if (!HasController) return;
    try {
        pf::LocalStore& store = pf::LocalStore::get(std::string(controllerSaveTag));
        nlohmann::json& data = store.data();
        // The first run stores the current choice as the default; later runs load it. A stored
        // value that is no boolean makes get throw, and the catch below then keeps the choice in
        // memory.
        if (!data.contains("savedata")) {
            data["savedata"] = UseController;
            store.flush();
        } else {
            UseController = data["savedata"].get<bool>();
        }
    } catch (...) {
        // A stored choice that does not read keeps the current one.
    }
}

// The choice is overwritten at each save, while "tip" is set once, at the first save with the
// controller on, and stays when it is switched off. A failing store is ignored and the choice
// still holds for this run.
void VerifyTool::saveControllerData() {
    try {
        pf::LocalStore& store = pf::LocalStore::get(std::string(controllerSaveTag));
        nlohmann::json& data = store.data();
        data["savedata"] = UseController;
        // The hint window of the first switch-on belongs to the panels; only its flag is kept here.
        if (!data.contains("tip") && UseController) data["tip"] = true;
        store.flush();
    } catch (...) {
    }
}

void VerifyTool::updateController() {
    if (!HasController) return;
    // Saved before the listener is told, so the store has been updated, if it can be, by the time
    // the listener runs.
    saveControllerData();
    if (onUpdateController) onUpdateController(UseController);
}

// Puts the switches back to their starting values, with StartsGate the one that returns to true.
// Panels, gate, wrapper and the saved frame rate are left as they are.
void VerifyTool::reset() {
    UseVerifyGov = false;
    StartsGate = true;
    isBackground = false;
    lastKeyDownTime = 0;
    HasController = false;
    UseController = false;
}
