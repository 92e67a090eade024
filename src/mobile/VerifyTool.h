#pragma once
// The mobile platform layer's hub: its panels, the edition flag that routes input through the touch
// controls, and the touch-to-key writers the gameplay screen calls. The start-up gate itself runs on its
// own timers.
//
// The touch writers put the touch controls' state into the same key table and pointer flags the keyboard
// and mouse write, so the player moves and bombs exactly as from a keyboard or mouse.
//
// The touch controller (arrow pad and interact button) serves a key-driven map screen this program does
// not contain: no controller clip is ever made and HasController stays false, so its operations idle.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

class VerifyTool {
public:
    VerifyTool();
    ~VerifyTool();
    VerifyTool(const VerifyTool&) = delete;
    VerifyTool& operator=(const VerifyTool&) = delete;

    static inline VerifyTool* Instance = nullptr;
    // The mobile edition: fire and sub-weapon follow the touch toggles. On in this edition.
    static inline bool MobileMode = true;

    // The panels; the third start-up step moves them onto the GPU scene's overlay.
    pf::Sprite* verifyPanels = nullptr;
    // Hands the panels to a display; the tool keeps a pointer.
    std::unique_ptr<pf::Sprite> takePanels();
    void moveVerifyPanelsToTop();

    // ---- touch controls ----
    // The gameplay screen shows the fixed joystick and hides the floating one.
    static constexpr bool IsJoystickFixed = true;
    // The native extension's platform tag. The desktop stand-in reports the mobile platform until the
    // extension wrapper provides the tag; "Default" would mean no touch screen.
    static constexpr std::string_view PlatformTag = "Android";

    // True unless the platform has no touch screen.
    static bool isTouchMode();
    // Main fire: the left pointer button under mouse control, else the main key.
    static void mainWeapon(bool down = false);
    // Bomb: the right pointer button under mouse control, else the bomb key.
    static void bomb(bool down = false);
    static void stopFire();
    static void slowDown(bool down = false);
    static void moveLeft(bool down = false);
    static void moveRight(bool down = false);
    static void moveUp(bool down = false);
    static void moveDown(bool down = false);
    // Releases left, right, up, down and focus.
    static void stopMove();
    static void keyDown(int code, bool down = false);
    static bool keyState(int code);
    // Switches the platform to individual touch points; false on a platform without touch.
    bool useTouchEvent();

    // ---- touch controller (idle in this edition) ----
    static inline bool HasController = false;
    static inline bool UseController = false;
    static constexpr std::string_view controllerSaveTag = "VerifyController";
    static constexpr unsigned leftKeyCode = 37, rightKeyCode = 39, upKeyCode = 38, downKeyCode = 40,
                              interactKeyCode = 32;
    static constexpr double minX = 100, maxX = 650, minY = -250, maxY = 0;
    // The arrow code the controller joystick presses for an offset: one direction at a time, the vertical
    // axis on a tie, nothing within 10 px on the dominant axis; 0 for none.
    static unsigned controllerDirection(double dx, double dy);

    pf::WeakRef<pf::Clip> verifyController;
    std::function<void(bool)> onUpdateController;
    pf::WeakRef<pf::Clip> leftJoystick;
    bool mouseDown = false;
    double tempX = 0, tempY = 0;

    void initJoystick(pf::Clip* left, pf::Clip* right, pf::Clip* up, pf::Clip* down, pf::Clip* interact,
                      pf::Clip* pad, pf::Clip* dragSurface);
    void moveJoystickStart(pf::ClipEventInfo& event);
    void moveJoystick(pf::ClipEventInfo& event);
    void moveJoystickStop(pf::ClipEventInfo& event);
    void moveLeft(pf::ClipEventInfo& event);
    void moveRight(pf::ClipEventInfo& event);
    void moveUp(pf::ClipEventInfo& event);
    void moveDown(pf::ClipEventInfo& event);
    void confirmInteract(pf::ClipEventInfo& event);
    // Drives the map screen's key table; without a map screen (always, here) it does nothing.
    void handleKeys(bool down, unsigned code);
    void onJoystickDefaultFunc();
    void onJoystickMoveFunc(double dx, double dy);
    void initInteractButton(pf::Clip* button);
    void initController(pf::Clip* left, pf::Clip* right, pf::Clip* up, pf::Clip* down, pf::Clip* interact);
    void showController(bool show);
    void loadControllerData();
    void saveControllerData();
    void updateController();

    // Tests only.
    static void reset();

private:
    void arrow(pf::Clip* button, void (VerifyTool::*handler)(pf::ClipEventInfo&));
    std::unique_ptr<pf::Sprite> panels_;
};
