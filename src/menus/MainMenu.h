#pragma once
// The menu clip on the overlay. The screens are the front end's; what is here is what the core calls:
// screen switches, dialogue hand-offs, the pause countdown and the run's start.
#include <functional>
#include <set>
#include <string>

#include "menus/BaseMenu.h"

class LevelData;

class MainMenu : public BaseMenu {
public:
    MainMenu();

    static inline bool levelComplete = true;
    static inline bool dialogueOn = false;
    static inline bool mainMenuBG = false;
    static inline bool fireButtonDown = false;
    static inline bool specialBullet = false;
    // Frames the pause countdown runs before the game resumes.
    static constexpr int COUNTDOWN_FRAMES = 120;

    int currentScreen = 0;
    bool selectorVisible = true;
    // Screens shown, in order (for the shell's own checks).
    std::vector<int> screenLog;

    void transitionTo(int screen, bool sideways = false, bool reverse = false) override;
    // slot 0: opening dialogue, 1: closing dialogue.
    void showDialogue(const std::string& scene, std::function<void()> callback, int slot);
    // The last line was passed: the callback runs, then the dialogue closes.
    void closeDialogue();
    // The dialogue screen's end (the skip action of the menu input).
    void endDialogue() { closeDialogue(); }
    const std::string& dialogueScene() const { return scene_; }
    void clearBG();
    // The hub's start (also the restart).
    void startGame();
    // The pause screen's resume: a countdown at 60 frames per second, then the game goes on.
    void resumeFromPause();
    bool countingDown() const { return countdown_ >= 0; }
    // Once per native frame: the shell's countdown and pause checks, then the menu input.
    void handleInputs() override;

    // ---- level select: world, slot, difficulty and starting wave of the next game ----
    void addLevelSelectScreen();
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

    // ---- hub and controls ----
    // Something new of that kind was bought: the hub's reminder bubbles.
    static inline bool newPlayerFlag = false, newCostumeFlag = false, newWeaponFlag = false;
    static inline bool newCheatFlag = false, newHandicapFlag = false;
    void addHubScreens();
    void initHubMenu();
    void initControlMenu();

private:
    std::function<void()> dialogueCallback_;
    std::string scene_;
    std::set<int> playedSinceHub_;
    int countdown_ = -1;
};
