#pragma once
// The menu clip on the overlay. The screens are the front end's; what is here is what the core calls:
// screen switches, dialogue hand-offs, the pause countdown and the run's start.
#include <functional>
#include <set>
#include <string>

#include "menus/BaseMenu.h"

struct UnlockRow;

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

    // ---- player select screens (single player 26, multiplayer 7; PlayerSelect.cpp) ----
    static constexpr int SOUND_JOIN = 296;
    static constexpr int CHARACTER_CELL = 93, ITEM_CELL = 68;
    // Frames after a player left during which nobody can join.
    int joinDelay = 0;
    // The hub's NEW marks on its player button; both selects clear them.
    bool newPlayerFlag = false, newCostumeFlag = false, newWeaponFlag = false;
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
    std::function<void()> dialogueCallback_;
    std::string scene_;
    std::set<int> playedSinceHub_;
    int countdown_ = -1;
    int joinHandler_ = 0; // player select
};
