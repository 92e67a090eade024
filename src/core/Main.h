#pragma once
// The application object: the three start-up steps, the GPU scene with the game root, the native
// per-frame handler, numbered sounds, full screen, exit, pointer-drag capture and the start of a run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumberFormatter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Viewport.h"
#include "platform/display/TextureAtlas.h"

#include "platform/scene/GpuScene.h"
#include "platform/tween/Juggler.h"

class MainMenu;
class LaunchMenu;
class VerifyTool;
class AchievementBox;

class Main {
public:
    static inline const std::string MENU = "menu";
    static inline const std::string GAME = "game";

    // The four texture atlases.
    static inline std::shared_ptr<pf::TextureAtlas> textures;
    static inline std::shared_ptr<pf::TextureAtlas> textures2;
    static inline std::shared_ptr<pf::TextureAtlas> textures3;
    static inline std::shared_ptr<pf::TextureAtlas> textures4;

    static inline Main* instance = nullptr;
    static inline std::unique_ptr<pf::GpuScene> renderer;
    // The menus' overlay tweens: advanced by every native frame in real time, also while paused (made by
    // init, so the launcher has it too).
    static inline std::unique_ptr<pf::Juggler> menuJuggler;
    static inline bool rendererFailed = false;
    static inline bool noGPU = false;
    static inline std::string driverInfo;
    static inline MainMenu* mainMenu = nullptr;
    // Full-screen menu background: frame 1 the hub picture, frame 2 the pause picture.
    static inline pf::Sprite* mainBackground = nullptr;
    static inline int mainBackgroundFrame = 1;
    static inline AchievementBox* achievementBox = nullptr;
    static inline pf::Sprite* border = nullptr;
    static inline std::string gameMode = MENU;
    static inline bool introDone = true;
    static inline double centerOffsetX = 0;
    static inline double centerOffsetY = 0;
    static inline int wwidth = 800;
    static inline bool drag = false;
    static inline bool mouseOnScreen = true;
    static inline double speed = 1;
    static inline int playerRank = 0;
    static inline bool onZarnhold = false, onFelwick = false, onTrellmoor = false;
    // The menus' running overlay tweens, held until the hub screen empties the list.
    static inline std::vector<pf::TweenHandle> tweens;
    // Every score and count shown on screen goes through it.
    static inline NumberFormatter numberFormatter;

    Main();
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The application's own display (launcher, minigame, sound bank, platform panels before the overlay
    // exists): a stage of its own, which the window shows and sends the pointer to until the GPU scene
    // exists.
    pf::Sprite& document() { return documentStage_.root(); }
    pf::Stage& documentStage() { return documentStage_; }
    static constexpr int DOCUMENT_WIDTH = 1080, DOCUMENT_HEIGHT = 600;
    // How the window shows the document (set by whoever draws it; window pixels are document pixels
    // until then).
    static inline pf::Viewport documentViewport{};
    LaunchMenu* launchMenu = nullptr;
    class Minigame* minigame() const { return minigame_; }
    VerifyTool* verifyTool() const { return verifyTool_.get(); }
    // The panel that shows the game's notices over everything, on the document and then the overlay.
    class NoticePanel* noticePanel() const { return noticePanel_; }

    // Start-up steps: init at once, init2 and init3 from the loading clip's frames 3 and 5.
    void init();
    void init2();
    void init3();
    void startMovie();
    void killMinigame();
    // Takes the launcher off the document and clears launchMenu; the launcher is deleted at the end of
    // the native frame (its start button runs inside its own input routine).
    void removeLauncher();
    std::string setScaleMode();
    void startGame();

    // One native frame: the GPU scene's frame (while it runs), then onFrame.
    void nativeFrame();
    // Whether the field is live beneath the menus (the gameplay screen or the countdown back into it):
    // notices wait meanwhile, so no panel dims a level that plays on under it.
    static bool levelRunning();
    // Where the start-up chain is: 0 launcher, 1 loading, 2 GPU scene made, 3 menus.
    int startupStage() const { return startupStage_; }

    static void playSound(int id, int category = 0);
    // Ids that reached the sound bank, in order (the bank plays them), since the current native frame
    // began (or, before the first, since the start).
    static inline std::vector<int> soundsPlayed;
    static void fullscreen();
    static void closeApplication();
    static void exit();
    static inline bool quitRequested = false;
    static void callGC() {}
    // Leaderboards, the store and capability checks: the front end may call them; none does anything here.
    static inline std::string leaderboardAction;
    static inline long long scoreToSubmit = 0;
    static inline int scorePlayer = 0;
    static void getTopScores() {}
    static void getScoresAroundUser(int = -3, int = 4) {}
    static void getMyScore() {}
    static void getFriendScores() {}
    static void getFriendScoresAroundUser() {}
    static void uploadScore() {}
    static void uploadScoreWithData() {}
    static void checkCapabilities() {}
    static void update() {}
    // The application left or regained the foreground (the window lost or got the focus, was minimised or
    // restored): the platform hub reacts.
    static void deactivated();
    static void activated();
    // Uncaught errors: logged (the log does nothing) and the application carries on.
    static void handleUncaughtError(const std::string& message);
    // The error box on the overlay; the start-up steps do not call it in this edition.
    void initErrorHandling();
    void handleGlobalErrors(const std::string& message);
    static void log(const std::string&, bool = true) {}

    // Pointer input in GPU-stage pixels.
    static void pointerDown(double x, double y);
    static void pointerUp();
    static void enterFunction(double x, double y);
    static void leaveFunction();
    // A window point in GPU-stage pixels (through the viewport once the scene exists).
    static pf::Point toStagePoint(double windowX, double windowY);
    // The window was resized.
    void onResize(int width, int height);
    // Window size the viewport is fitted into (the program keeps it current).
    static inline int windowWidth = 800;
    static inline int windowHeight = 600;
    // Platform hook for full screen (the program sets it); true when the switch worked.
    static inline bool (*setWindowFullscreen)(bool) = nullptr;
    // Platform hook that resizes the native window (the program sets it); none without a window.
    static inline bool (*resizeWindow)(int, int) = nullptr;
    static inline bool inFullscreenNow = false;

    // Resets the class-level state (tests only).
    static void reset();

private:
    void onFrame();
    // Moves the menus' tween clock on by the wall-clock time since the last native frame.
    void advanceMenuClock();

    pf::Stage documentStage_{DOCUMENT_WIDTH, DOCUMENT_HEIGHT, 0x000000};
    std::unique_ptr<pf::DisplayObject> retiredLauncher_;
    std::vector<std::pair<int, int>> listenerIds_; // input listener kind and id
    class ErrorBox* errorBox_ = nullptr;
    class NoticePanel* noticePanel_ = nullptr;
    std::unique_ptr<VerifyTool> verifyTool_;
    pf::Sprite* sounds_ = nullptr;
    class Minigame* minigame_ = nullptr;
    // The loading clip on the document: stopped on frame 1 until startMovie plays it.
    pf::Clip* loadingText1_ = nullptr;
    int startupStage_ = 0;
    double lastFrameMs_ = 0;

    static inline std::optional<std::vector<int>> soundV_;
    static inline double startX_ = 0, startY_ = 0, offsetX_ = 0, offsetY_ = 0;
    static inline double menuClockMs_ = -1; // wall clock of the last menu-clock step; -1 before the first
};
