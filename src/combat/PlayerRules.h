#pragma once
// The arithmetic every character shares: hearts, start positions, damage factors, movement per control
// kind, charges, power-up timers, the bomb-chance window, damage outcomes and respawn. Kept apart from the
// display so the rules can be checked without a field; `Player` reads the settings and feeds them in.
#include <string>
#include <string_view>

#include "progression/Unlockables.h"

// Costume perk keys and their factors: the shop's costume rows carry them.
using Perks = Unlockables;

// One costume row of a character: its perk key and value (the speed of a faster-movement costume).
struct Costume {
    std::string_view perk;
    double value = 0;
};

class PlayerRules {
public:
    PlayerRules() = delete;

    static constexpr double PADDING = 11;
    static constexpr double DEAD_ZONE = 0.25;
    static constexpr double DIAGONAL = 0.8;
    static constexpr double MOUSE_TIMEOUT = 60;
    static constexpr double MAX_CHARGE = 100;
    static constexpr double SPAWN_ARMOR = 180;
    static constexpr double DAMAGE_ARMOR = 120;
    static constexpr double SHIELD_STEPS = 8 * 60;
    static constexpr double SWORD_STEPS = 12 * 60;
    static constexpr double BLINK_STEPS = 120;
    static constexpr double RESPAWN_STEPS = 600;
    static constexpr double NEVER = 9999999;

    // Hearts of a full player for the coming level (all players share it).
    static int maxHearts();
    // Start x of a slot with `count` players (y is always 500).
    static double startX(int slot, int count);
    static constexpr double START_Y = 500;
    // Shot-damage factor of every player for `count` players, with the attack cheats and handicaps.
    static double damageMultiplier(int count);
    static double spawnArmor(std::string_view perk);
    static double damageArmor(std::string_view perk);
    static double shieldSteps(std::string_view perk);
    static double swordSteps(std::string_view perk);
    // Steps a dead player of a group waits before coming back.
    static double respawnLimit();
    // The costume row `skin` (1-4) of roster index `character` (the shop's row); out of range reads as no perk.
    static Costume costume(int character, int skin);

    // Length in steps of the bomb-chance window a hit opens. `lastOfGroup`: the last living player of a
    // game of several; otherwise the one-player rule from the hearts lost.
    static double bombWindow(bool lastOfGroup, int hp, int maxHp, int bombs, std::string_view difficulty,
                             std::string_view perk);
    // Whether a hit skips the window and costs a heart at once.
    static bool directDamage(int bombs, int playerCount, int alive);
    // Whether a bomb may start (Options read for the cheats and handicaps).
    static bool bombAllowed(bool bombDown, bool inRed, double superArmor, bool bombRunning, int bombs);

    // Movement of one frame for one control block; dx, dy add to the position.
    struct Move {
        double dx = 0, dy = 0;
        bool movingLeft = false, movingRight = false;
        bool focused = false;
    };
    struct PadState {
        bool focus = false;
        double ax = 0, ay = 0;
        bool left = false, right = false, up = false, down = false;
    };
    struct KeyState {
        bool focus = false;
        bool left = false, right = false, up = false, down = false;
    };
    // Controller: the stick beyond the dead zone, else the d-pad. `speed` is maxSpeed x step.
    static Move padMove(const PadState& in, double speed, bool autofocus);
    // Keyboard and touch: the arrow keys, two or more scaled by the diagonal factor.
    static Move keyMove(const KeyState& in, double speed, bool autofocus);
    // Pointer drag toward (tx, ty) from (x, y); focus only counts for a single player.
    static Move pointerMove(double x, double y, double tx, double ty, double speed, bool focusKey,
                            bool autofocus, bool single);
    // The field clamp of a player's position.
    static void clamp(double& x, double& y);

    // Charge gauge: gain per step, capped; blinks and beeps once when full.
    struct Charge {
        double value = 0;
        bool beep = true;
        bool whiteVisible = false;
        // Advances by one frame; true when the full-charge sound should play now.
        bool advance(double gainPerStep, double step, bool alive);
    };

    // Shield or sword: time left, blinking at the end, fading once it runs out.
    struct PowerUp {
        bool on = false;
        double time = 0;
        bool pictureVisible = false;
        // Taken (again): true when it was off and its picture must be made.
        bool take(double steps);
        enum class Tick { None, Expired };
        Tick advance(double step);
        void off() { on = false; }
    };
};
