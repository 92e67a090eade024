#pragma once
// A join panel: the seat of one player slot on the multiplayer select. It is a small menu of its own with
// its own cursor, driven only by the device that joined it, so up to four players choose at once. Its
// frames are the steps of one player's choice; every step's b1 moves on and b2 (or cancel) moves back.
#include <cstddef>
#include <string>

#include "menus/BaseMenu.h"
#include "progression/Unlockables.h"

class MainMenu;

class PlayerMenu : public BaseMenu {
public:
    // Steps (frames).
    static constexpr int EMPTY_STEP = 1, CONTROLS_STEP = 2, CHARACTER_STEP = 3, COSTUME_STEP = 4,
                         WEAPON_STEP = 5, READY_STEP = 6, WAITING_STEP = 7, STEPS = 7;
    static constexpr int SOUND_STEP = 292, SOUND_LEAVE = 293;
    static constexpr double POP_SCALE = 0.3, POP_TIME = 0.3;
    static constexpr double JOIN_COOLDOWN = 0.2;
    static constexpr int JOIN_DELAY = 60;
    static constexpr int CHARACTERS = 8, COSTUMES = 4, WEAPONS = 3;
    // The panel's drawn size; its origin is its centre, so the pop grows from the middle.
    static constexpr float WIDTH = 190, HEIGHT = 420;

    PlayerMenu();
    ~PlayerMenu() override;

    int playerNo = 0;
    bool ready = true;
    bool forward = true;

    // Seats a player on slot 1-4 with the device "mouse", "keyboard" or "gamepad_0".."gamepad_11".
    void addPlayer(int slot, const std::string& input);
    // Step move: a scale pop, then the frame and its set-up.
    void transitionTo(int frame, bool unused = false, bool = false) override;

    void initEmpty();
    void initControls();
    void initCharacter();
    void initCostume();
    void initWeapon();
    void initReady();
    void initReady2();
    void initHeader();
    void removePlayer();

    void updateCharacter();
    void nextCharacter();
    void prevCharacter();
    UnlockDisplay getCostume() const;
    void updateCostume();
    void nextCostume();
    void prevCostume();
    UnlockDisplay getWeapon() const;
    void updateWeapon();
    void nextWeapon();
    void prevWeapon();

    void allReady();
    void teardown();

    // Whether the per-frame input handling runs.
    bool takingInput() const { return inputHandler_ != 0; }
    // The device picture of a control kind: 1 pointer, 2 keyboard, 3 controller.
    static int deviceFrame(const std::string& controlKind);

private:
    std::size_t slot() const { return std::size_t(playerNo - 1); }
    const UnlockRow& characterRow() const;
    MainMenu* menu() const;
    void startInput();
    void stopInput();
    // A step whose choice has exactly one unlocked entry is passed over in the direction of travel.
    bool skipStep(std::size_t unlocked);
    void setUpChoice(void (PlayerMenu::*show)(), void (PlayerMenu::*prev)(), void (PlayerMenu::*next)());
    void showChoice(const UnlockDisplay& d);
    void stepChoice(int& field, int by, int count, int first, UnlockDisplay (PlayerMenu::*shown)() const);
    int inputHandler_ = 0;
};
