#pragma once
// The menu clip on the overlay. The screens are the front end's; what is here is what the core calls:
// screen switches, dialogue hand-offs, the pause countdown and the run's start.
#include <functional>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "menus/BaseMenu.h"
#include "text/Dialogue.h"

class MainMenu : public BaseMenu {
public:
    MainMenu();

    static inline bool levelComplete = true;
    static inline bool dialogueOn = false;
    static inline bool mainMenuBG = false;
    static inline bool fireButtonDown = false;
    static inline bool specialBullet = false;
    // Frames the resume countdown runs, always at 60 a second.
    static constexpr int COUNTDOWN_FRAMES = 120;

    int currentScreen = 0;
    bool selectorVisible = true;
    // Screens shown, in order (for the shell's own checks).
    std::vector<int> screenLog;

    void transitionTo(int screen, bool sideways = false, bool reverse = false) override;
    void clearBG();
    // The hub's start (also the restart).
    void startGame();
    // Once per native frame: the shell's countdown and pause checks, then the menu input.
    void handleInputs() override;

    // ---- dialogue, pause, countdown and results (DialogueScreen, PauseScreen, ResultsScreen) ----
    Dialogue::Scene currentDialogue;
    int dialogueLength = 0;
    int dialogueIndex = 0;
    std::function<void()> dialogueCompleteFunction;
    bool showControls = false;
    std::array<bool, 2> dialoguePlaylist{};
    // scene: the key of the level's scene ("level1_1A"); slot 0 before the level, 1 after it.
    void showDialogue(const std::string& scene, std::function<void()> completion, int slot);
    void initDialogue();
    void nextDialogue(bool fade = true);
    void endDialogue();
    const std::string& dialogueScene() const { return dialogueKey_; }
    void initPauseMenu();
    void updateSoundOptions() override;
    void togglePauseOption(const std::string& setting);
    void countdown();
    void endCountdown();
    void resumeGame();
    void restartGame();
    void exitGame();
    bool countingDown() const { return currentScreen == COUNTDOWN; }
    int rank = 1;
    int gainedMoney = 0;
    int scoreMultiplier = 1;
    bool highscore = false;
    bool newLevelComplete = false;
    int p = 0;
    int t = 0;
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

private:
    void addInLevelScreens();
    void addPauseScreens();
    void addEndScreen();
    std::string dialogueKey_;
    int countdownFrames_ = 0;
    int addScoreHandler_ = 0;
    // Where each results line rests, so a second bounce starts from its place.
    std::map<const pf::DisplayObject*, std::optional<float>> endHomes_;
};
