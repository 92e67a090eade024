#pragma once
// The one menu clip of the running game: every screen is one of its frames. This file holds the clip
// itself (fields, the frame-script table, the screen switch, the start-up frames and the title) and one
// block per screen below for the operations each screen's own file pair defines.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "menus/BaseMenu.h"
#include "text/Dialogue.h"
#include "platform/tween/WeakRef.h"

class Joystick_Fixed;
class Joystick_522;
namespace pf {
class TextField;
}

class Background;
class LevelData;
struct BgStageRow;
struct Medal;
struct UnlockRow;
struct UnlockDisplay;

class MainMenu : public BaseMenu {
public:
    MainMenu();
    ~MainMenu() override;

    // ---- class-level fields ----
    static inline std::string mainMenuBGM = "MenuTheme";
    // The definition of the last live menu background made (none until the gallery sets one).
    static inline const BgStageRow* mainMenuBG = nullptr;
    static inline bool initClick = false;
    static inline bool newPlayerFlag = false, newCostumeFlag = false, newWeaponFlag = false;
    static inline bool newCheatFlag = false, newHandicapFlag = false;
    static inline bool levelComplete = true;
    static inline bool fireButtonDown = false;
    static inline bool specialBullet = false;
    // The dialogue screen is up; the level and the input routine read it.
    static inline bool dialogueOn = false;

    // ---- the frame-script table ----
    // Each frame of the clip has a layout (the elements placed on it) and a script (its set-up), both
    // members of this class; a null entry means the frame has none.
    using LayoutFn = void (MainMenu::*)(pf::Clip&);
    using ScriptFn = void (MainMenu::*)();
    struct FrameEntry {
        int frame;
        LayoutFn layout;
        ScriptFn script;
    };
    static const std::vector<FrameEntry>& frameTable();

    // ---- the screen switch ----
    void transitionTo(int screen, bool horizontal = false, bool reverse = false) override;
    // The screen last switched to, and every switch in order (the core's tests and the headless report
    // read them). The start-up frames and the countdown, reached without a switch, are logged too.
    int currentScreen = 0;
    std::vector<int> screenLog;
    // Every dialogue line shown, in order, as "SCENE LINE/LINES" ("level1_1A 3/10"; tips count in).
    std::vector<std::string> dialogueLog;
    // Every run started (the hub's play, restart, retry, next level), with the settings it started on.
    struct RunStart {
        int world = 0, slot = 0, wave = 0;
        std::string difficulty;
    };
    std::vector<RunStart> runLog;

    // Whether the screen has its set-up in this build. Buttons leading to a screen that has none yet stay
    // without an action: a press would leave the player on an empty frame with no way back.
    bool screenReady(int screen) const { return hasFrameScript(screen); }

    // ---- cursor memory ----
    void showSelector();
    void saveSelection(const std::string& key);
    void loadSelection(const std::string& key);
    // The start of a run and of the level's play hide the cursor: a cursor shown on the dialogue (the keys
    // were used) would otherwise stay over the field.
    void hideSelector();
    bool selectorVisible = true;

    // ---- start-up frames and the title (TitleScreen.cpp) ----
    static constexpr int GPU_ERROR = 23;
    static constexpr int RENDERER_FAILURE = 24;
    void layoutSplash(pf::Clip& m);
    void layoutTitle(pf::Clip& m);
    void layoutGPUError(pf::Clip& m);
    void layoutRendererFailure(pf::Clip& m);
    void initSplash();
    void initIntro();
    void initMainMenu();
    void initGPUError();
    void initRendererFailure();
    void hideBrixelLink();
    void hideBrixelLink2();

    // ---- class-level helpers ----
    static bool cheatsOn();
    static bool handicapsOn();
    // By character class: isPlayerInGame(typeid(DryTumbix)).
    static bool isPlayerInGame(const std::type_info& characterClass);
    static int playerUsed();
    static std::string convertToHHMMSS(double seconds);
    static std::string doubleDigitFormat(unsigned value);

    // ---- per-frame input ----
    void handleInputs() override;

    // ======== screen blocks: each screen declares its members here, defines them in its own file ========

    // ---- options and deletion (frames 8, 18, 19; OptionsScreen.cpp) ----
    int deleteType = 0;
    void layoutOptions(pf::Clip& m);
    void layoutDelete(pf::Clip& m);
    void layoutDeleted(pf::Clip& m);
    void initOptionsMenu();
    void initDeleteMenu();
    void initDeleteMenu2();
    // A tick clip's look: "on" or "off"; with radio its box shows the ring of a radio row.
    static void setTickBox(pf::Clip* tick, bool on, bool radio = false);
    void toggleOption(const std::string& setting);
    void updateOptions() override;
    void deleteData();
    // "x " and the score multiplier of the cheats and handicaps switched on, with two decimals.
    static std::string countScoreModifier();

    // ---- shop and buy (frames 12, 14; ShopScreen.cpp) ----
    bool loadShopPos = false;
    // The category shown; kept between visits so the shop reopens on it.
    std::vector<UnlockRow>* itemList = nullptr;
    UnlockRow* tradeItem = nullptr;
    UnlockRow* selectedItem = nullptr;
    void layoutShop(pf::Clip& m);
    void layoutBuy(pf::Clip& m);
    void initShopMenu();
    void initBuyMenu();
    void showItems(std::vector<UnlockRow>& rows, bool = false);
    void darkenMC(pf::Clip& clip, double brightness = -0.5, int redOffset = 50);
    void clearIcons();
    void showItem(UnlockRow& row);
    void selectItem(UnlockRow& row);
    void buyItem();
    void clearItem();

    // ---- cheats and handicaps (frames 9, 10; CheatsScreen.cpp) ----
    void layoutCheats(pf::Clip& m);
    void layoutHandicaps(pf::Clip& m);
    void initCheatsMenu();
    void initHandicapsMenu();
    void toggleCheat(const std::string& id);
    void toggleHandicap(const std::string& id);
    void updateCheats();
    void updateHandicaps();
    void showCheat(const UnlockDisplay& row);
    void clearCheatBox();

    // ---- medals and credits (frames 4, 5; MedalsScreen.cpp) ----
    void layoutMedals(pf::Clip& m);
    void layoutCredits(pf::Clip& m);
    void initMedalsMenu();
    void showMedal(const Medal& medal);
    void hideMedal();
    void hideMedals();
    static std::string leadingZero(long long n);
    void initCreditsMenu();

    // ---- gallery (frame 11; GalleryScreen.cpp) ----
    static constexpr int BG_STEP_DELAY = 5;
    static const std::array<const char*, 15> BORDER_NAMES;
    int selectedMusic = 0, selectedBG = 0;
    int BGdelay = 0;
    void layoutGallery(pf::Clip& m);
    void initGalleryMenu();
    void clearGallery();
    void createBG(const BgStageRow* definition = nullptr);
    void clearBG();
    // The menu clip's per-frame handler: the live background moves at a third of real time in the menus.
    void updateGallery();
    bool musicIsLocked() const;
    bool BGIsLocked();
    bool borderIsLocked() const { return false; }
    void nextMusic();
    void prevMusic();
    void selectMusic();
    void nextBG();
    void prevBG();
    void selectBG(bool fade = false);
    void nextBorder();
    void prevBorder();
    void selectBorder(bool showName = true);
    void setBorderName();
    // The live background on the game root, or null.
    Background* liveBackground() const;
    int backgroundWorld() const { return BGworld; }
    int backgroundSlot() const { return BGlevel; }

    // ---- save transfer, load and loaded (frames 33, 34, 35; TransferScreen.cpp) ----
    void layoutTransfer(pf::Clip& m);
    void layoutLoad(pf::Clip& m);
    void layoutLoaded(pf::Clip& m);
    void initTransferMenu();
    void initLoadMenu();
    void initLoadedMenu();
    // The save store's hook when a chosen file has been read.
    void saveFileRead();

    // ---- join panels and player select (frames 7, 26) ----
    // Frames after a player left during which nobody can join.
    int joinDelay = 0;

    // ---- dialogue (frame 22, DialogueScreen.cpp) ----
    Dialogue::Scene currentDialogue;
    int dialogueLength = 0;
    int dialogueIndex = 0;
    std::function<void()> dialogueCompleteFunction;
    bool showControls = false;
    // Opening (0) and closing (1) scene shown since the hub or the next-level button last emptied it.
    std::array<bool, 2> dialoguePlaylist{};
    // scene: the key of the level's scene ("level1_1A"); slot 0 before the level, 1 after it.
    void showDialogue(const std::string& scene, std::function<void()> completion, int slot);
    void layoutDialogue(pf::Clip& m);
    void initDialogue();
    void nextDialogue(bool fade = true);
    void endDialogue();
    const std::string& dialogueScene() const { return dialogueKey_; }

    // ---- pause and countdown (frames 15, 17, PauseScreen.cpp) ----
    static constexpr int COUNTDOWN_FRAMES = 120;
    void layoutPause(pf::Clip& m);
    void layoutCountdown(pf::Clip& m);
    void initPauseMenu();
    void updateSoundOptions() override;
    void togglePauseOption(const std::string& setting);
    void countdown();
    void endCountdown();
    void resumeGame();
    void restartGame();
    void exitGame();
    bool countingDown() const { return currentScreen == COUNTDOWN; }

    // ---- results (frame 16, ResultsScreen.cpp) ----
    int scoreMultiplier = 0, gainedMoney = 0, rank = 0, p = 0, t = 0;
    bool highscore = false, newLevelComplete = false;
    void layoutEnd(pf::Clip& m);
    void initEndMenu();
    void addScore();
    void showScore(double fraction, int line);
    void skipCounting();
    void showButtons();
    void bounceTween(pf::DisplayObject& item, float scale = 0.75f);
    void incrementLevel();
    void exitGame2();
    void nextLevel();
    bool countingUp() const { return addScoreHandler_ != 0; }

    // ---- level select and hub (frames 6, 13, 25) ----
    // The run's start from the settings (the hub's play, the restart, retry and next level).
    void startGame();
    // level select: world, slot, difficulty and starting wave of the next game
    void layoutLevelSelect(pf::Clip& m);
    void initLevelMenu();
    void setWorldRanks();
    void tweenLevels(int world);
    void updateLevels();
    void highlightLevel();
    void highlightWorld();
    void selectLevel(int slot);
    void increaseDifficulty();
    void decreaseDifficulty();
    void increaseWave();
    void decreaseWave();
    void updateText();
    std::string getLevelScores(const LevelData& record) const;
    int getLevelIcon(int slot = 0) const;
    std::string getWorldName() const;
    std::string getLevelName() const;
    void moveSelector2(pf::Clip& clip);
    void moveSelectorX(pf::Clip& clip, int n, int size = 68, bool atOrigin = false);

    // hub and controls (frames 13, 25)
    void layoutHub(pf::Clip& m);
    void layoutControls(pf::Clip& m);
    void initHubMenu();
    void initControlMenu();


    // ---- leaderboards (frame 36; LeaderboardsScreen.cpp) ----
    static constexpr int TOTAL_BOARD = 11;
    int leaderLevel = 0, leaderWorld = 0, scoreScope = 0, iii = 0;
    static inline const std::array<std::string, 4> SCORE_SCOPES = {"getTop", "getUser", "getTopFriends",
                                                                   "getUserFriends"};
    // One row an online score service would fill.
    struct ScoreEntry {
        std::string player;
        double score = 0;
        int rank = 0;
    };
    void layoutLeaderboards(pf::Clip& m);
    void initLeaderboards();
    void increaseLeaderboard();
    void decreaseLeaderboard();
    void increaseScope();
    void decreaseScope();
    void updateLeaderOptions();
    void getScores();
    void clearScores2();
    // No score service in this edition: nothing is shown.
    void displayScore(const ScoreEntry&, int = 1) {}

    // ---- gameplay touch overlay (frame 20; GameplayScreen.cpp) ----
    int fireTouchID = -1, joystickTouchID = -1;
    // The joystick's dead zone on each axis, and the offset from which an axis is a full push.
    float moveHorizontalLimit = 20, moveVerticalLimit = 20, moveSpeedLimit = 50;
    pf::WeakRef<pf::Clip> button_pause, button_skill, button_fire, button_bullet;
    pf::WeakRef<pf::TextField> text_pause, text_skill, text_fire, text_bullet;
    pf::WeakRef<pf::Clip> tick_fire, tick_bullet;
    pf::WeakRef<Joystick_Fixed> joystick_fixed;
    pf::WeakRef<Joystick_522> joystick;
    void layoutGameplay(pf::Clip& m);
    // The frame's set-up: the buttons, then the joystick.
    void initGameplay();
    void initHubButtons();
    void initJoystick();
    void clickPause(pf::ClipEventInfo& event);
    void clickSkill(pf::ClipEventInfo& event);
    void clickFire(pf::ClipEventInfo& event);
    void clickBulletToggle(pf::ClipEventInfo& event);
    void stopFire();
    void onJoystickUp(const pf::ClipEventInfo* event = nullptr);
    void playerMove(double dx, double dy);
    void stopMove();

    // Class-level state back to the start (tests only).
    static void reset();

    // ---- player select screens (single player 26, multiplayer 7; PlayerSelect.cpp) ----
    static constexpr int SOUND_JOIN = 296;
    static constexpr int CHARACTER_CELL = 93, ITEM_CELL = 68;
    void initPlayerMenu2();
    void showCustoms(int pno, bool reset = true);
    // The hub runs this on every entry too: one controller player follows the controller used last.
    void checkController();
    void showSelection(const UnlockRow* row = nullptr);
    void initPlayerMenu();
    // The multiplayer select's per-frame join check, and its removal (the hub's and the single-player
    // select's set-ups remove it).
    void checkInput();
    void removeJoinCheck();
    bool joinCheckRunning() const { return joinHandler_ != 0; }
    void addPlayer();
    void createNewBubble(float x, float y, pf::Clip* target = nullptr);
    void moveSelectorX(pf::Clip* clip, int n, int size = ITEM_CELL, bool atOrigin = false);
    void initPlayerSelectScreens();

private:
    void registerFrames();
    // Shows a frame as a screen without a switch (start-up frames, countdown): logged as a switch is.
    void enterScreen(int screen);
    // shop
    void setTradeItem(UnlockRow* row) { tradeItem = row; }
    void gotoTrade();
    // cheats and handicaps: the rows of one screen and their refresh
    void initSwitchMenu(std::vector<UnlockRow>& table, bool cheats);
    void updateSwitches(const std::vector<UnlockRow>& table, bool cheats);
    // dialogue, results
    std::string dialogueKey_;
    int addScoreHandler_ = 0;
    // Where each results line rests, so a second bounce starts from its place.
    std::map<const pf::DisplayObject*, std::optional<float>> endHomes_;
    int galleryHandler_ = 0;
    // gallery: the level of the background last tested by the lock rule, and the live background
    int BGworld = 1, BGlevel = 1;
    pf::WeakRef<pf::DisplayObject> bg;
    int joinHandler_ = 0; // player select
};
