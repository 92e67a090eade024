#pragma once
// The mobile platform layer's hub, built once as the last act of the first start-up step: its panels, the
// native wrapper and the stored device id, the start-up gate (which runs on its own timers and leaves the
// panels on their blank panel when done), the one quit path of the layer, the reaction to the application
// leaving and regaining the foreground, the layer's debug log, the edition flags, and the touch-to-key
// writers the gameplay screen calls.
//
// The touch writers put the touch controls' state into the same key table and pointer flags the keyboard
// and mouse write, so the player moves and bombs exactly as from a keyboard or mouse.
//
// The touch controller (arrow pad and interact button) serves a key-driven map screen this program does
// not contain: no controller clip is ever made and HasController stays false, so its operations idle.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "mobile/VerifyPanels.h"
#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

class JavaContext;
class VerifyGov;
class VerifyQimbo;
namespace pf {
class Timer;
}

class VerifyTool {
public:
    VerifyTool();
    ~VerifyTool();
    VerifyTool(const VerifyTool&) = delete;
    VerifyTool& operator=(const VerifyTool&) = delete;

    static inline VerifyTool* Instance = nullptr;
    // The mobile edition: fire and sub-weapon follow the touch toggles. On in this edition.
    static inline bool MobileMode = true;

    // The own-server account mode with cloud saves instead of the platform's gate; off in this edition.
    static inline bool UseVerifyGov = false;
    // Whether construction starts the gate. The game always does; only the headless runner's scripted
    // runs (without --gate) leave it unstarted, so the panels rest on their blank panel.
    static inline bool StartsGate = true;
    static inline const std::string AgeTip =
        "1）本游戏是一款飞行射击类游戏，适用于年满8周岁及以上的用户，建议未成年人在家长监护下使用游戏产品。\n"
        "2）本游戏玩法为移动、躲避与射击，不涉及历史及现实事件的改编，无陌生人文字及语音社交系统。\n"
        "3）本游戏中有未成年人防沉迷系统，在本游戏中：\n"
        "无付费内容，未实名注册的账号不可进入游戏；未成年人仅可在周五、周六、周日和法定节假日每日20时至21时登录游戏。\n"
        "4）本游戏有助于锻炼手眼协调能力与快速反应能力，带来愉快的游戏体验，增强自信心。";
    static inline bool isBackground = false;
    static inline double lastKeyDownTime = 0;

    // The panels: on the document from construction; the third start-up step moves them onto the GPU
    // scene's overlay.
    VerifyPanels* verifyPanels = nullptr;
    // The panels while no document holds them (a hub made without the application object); null once
    // they are on the document.
    std::unique_ptr<VerifyPanels> takePanels();
    // None where the platform offers no native extension.
    std::unique_ptr<JavaContext> javaContext;
    std::function<void()> onQuitGame;
    // The frame rate saved by the last deactivation that saved one.
    int fpsTemp = 30;

    void setVerifyPanelSize(bool large = false);
    void setVerifyPanelScale(double scaleX, double scaleY);
    // Fractions are cut.
    void setVerifyPanelPosition(double x, double y);
    void setVerifyPanelPositionY(double y);
    void moveVerifyPanelsToTop();
    void showAgeTip();
    void activeActivity(const std::string& packageName, const std::string& activityName, int requestCode,
                        const std::string& extraInfo);
    bool checkApkInstall(const std::string& packageName);
    void quitGame();
    // Every quit of the application: through the hub's quitGame when there is a hub, so the heartbeat's
    // last report goes out; straight to the exit otherwise.
    static void quitApplication();
    void logout();
    void downloadFileId(int slot);
    void downloadFile(int slot);
    void saveDataToService(const std::string& name, const nlohmann::json& data);
    void deleteServiceData(const std::string& name);
    VerifyQimbo* gate() const { return gate_.get(); }

    static void appDebug(const std::string& text);
    static void consoleLog(const std::string&) {}
    static std::string encryptData(const std::string& text);
    static std::string decryptData(const std::string& text);

    // The application left or regained the foreground.
    void deactivate();
    void activate();
    // The back key (not registered in this edition): true when its default action is cancelled.
    bool onKeyDown(int charCode, int keyCode);
    // The background poll (not started in this edition): a repeating 1,000 ms step.
    void startBackgroundPoll();
    static void checkBackground();
    void onFrame();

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
    void backgroundStep();
    void arrow(pf::Clip* button, void (VerifyTool::*handler)(pf::ClipEventInfo&));
    std::unique_ptr<VerifyPanels> panels_;
    std::unique_ptr<VerifyQimbo> gate_;
    std::unique_ptr<VerifyGov> cloudSaves_;
    std::unique_ptr<pf::Timer> backgroundTimer_;
    // Whether the last deactivation saved the frame rate in fpsTemp.
    bool fpsSaved_ = false;
};
