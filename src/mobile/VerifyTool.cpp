#include "mobile/VerifyTool.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Keys.h"
#include "core/Options.h"
#include "mobile/StandInPlatform.h"
#include "platform/native/NativeExtension.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/storage/LocalStore.h"

VerifyTool::VerifyTool() {
    // The platform's native side: the desktop stand-in unless something else was installed.
    if (!pf::NativeExtension::opener) StandInPlatform::installNative();
    panels_ = std::make_unique<pf::Sprite>();
    panels_->setName("verifyPanels");
    verifyPanels = panels_.get();
    Instance = this;
    loadControllerData();
}

VerifyTool::~VerifyTool() {
    if (Instance == this) Instance = nullptr;
}

std::unique_ptr<pf::Sprite> VerifyTool::takePanels() { return std::move(panels_); }

void VerifyTool::moveVerifyPanelsToTop() {
    if (auto* parent = verifyPanels ? verifyPanels->parent() : nullptr)
        parent->setChildIndex(*verifyPanels, parent->numChildren() - 1);
}

// ---- touch controls ----

namespace {
bool mouseControl() { return !Options::controls.empty() && Options::controls[0] == Options::MOUSE; }
} // namespace

bool VerifyTool::isTouchMode() { return PlatformTag != "Default"; }

void VerifyTool::mainWeapon(bool down) {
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
    slowDown(false);
}

void VerifyTool::keyDown(int code, bool down) { Keys::keyIsDown[code] = down; }

bool VerifyTool::keyState(int code) { return std::as_const(Keys::keyIsDown)[code]; }

// The desktop stage already delivers every finger as its own touch point.
bool VerifyTool::useTouchEvent() { return PlatformTag != "Default"; }

// ---- touch controller ----

unsigned VerifyTool::controllerDirection(double dx, double dy) {
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) > 10) return dx > 0 ? rightKeyCode : leftKeyCode;
        return 0;
    }
    if (std::abs(dy) > 10) return dy > 0 ? downKeyCode : upKeyCode;
    return 0;
}

void VerifyTool::arrow(pf::Clip* button, void (VerifyTool::*handler)(pf::ClipEventInfo&)) {
    if (!button) return;
    for (pf::ClipEvent type : {pf::ClipEvent::PointerPress, pf::ClipEvent::PointerReleaseOver, pf::ClipEvent::PointerOut})
        button->on(type, [this, handler](pf::ClipEventInfo& e) { (this->*handler)(e); });
}

void VerifyTool::initJoystick(pf::Clip* left, pf::Clip* right, pf::Clip* up, pf::Clip* down, pf::Clip* interact,
                              pf::Clip* pad, pf::Clip* dragSurface) {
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
        dragSurface->on(pf::ClipEvent::PointerOut, [this](pf::ClipEventInfo& e) { moveJoystickStop(e); });
    }
}

void VerifyTool::moveJoystickStart(pf::ClipEventInfo&) {
    pf::Clip* pad = leftJoystick.get();
    if (!pad) return;
    const pf::Point p = pf::Stage::pointerPosition();
    tempX = p.x - pad->x();
    tempY = p.y - pad->y();
    mouseDown = true;
}

void VerifyTool::moveJoystick(pf::ClipEventInfo&) {
    pf::Clip* pad = leftJoystick.get();
    if (!mouseDown || !pad) return;
    const pf::Point p = pf::Stage::pointerPosition();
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
    if (!show) return;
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
    saveControllerData();
    if (onUpdateController) onUpdateController(UseController);
}

void VerifyTool::reset() {
    HasController = false;
    UseController = false;
}
