#pragma once
// The menu clip on the overlay. The screens are the front end's; what is here is what the core calls:
// screen switches, dialogue hand-offs, the pause countdown and the run's start.
#include <functional>
#include <set>
#include <string>

#include "menus/BaseMenu.h"
#include "platform/tween/WeakRef.h"

class Joystick_Fixed;
class Joystick_522;
namespace pf {
class TextField;
}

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

    // ---- gameplay frame: the touch layer (GameplayScreen.cpp) ----
    pf::WeakRef<pf::Clip> button_pause, button_skill, button_fire, button_bullet;
    pf::WeakRef<pf::TextField> text_pause, text_skill, text_fire, text_bullet;
    pf::WeakRef<pf::Clip> tick_fire, tick_bullet;
    pf::WeakRef<Joystick_Fixed> joystick_fixed;
    pf::WeakRef<Joystick_522> joystick;
    double moveHorizontalLimit = 20, moveVerticalLimit = 20; // the joystick's dead zone
    double moveSpeedLimit = 50;                               // from here an axis is a full push
    // Registers the frame's layout and set-up.
    void initGameplayScreen();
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

private:
    std::function<void()> dialogueCallback_;
    std::string scene_;
    std::set<int> playedSinceHub_;
    int countdown_ = -1;
};
