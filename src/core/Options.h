#pragma once
// Settings of the game, class-level. Only the fields the start-up, the game root and the level read are
// here yet; the settings screens add the rest.
#include <array>
#include <string>
#include <string_view>

class Options {
public:
    static inline const std::string NORMAL = "Normal";
    static inline const std::string HARD = "Hard";
    static inline const std::string HELL = "Heavenly";
    static inline const std::string MOUSE = "mouse";
    static inline const std::string KEYBOARD = "keyboard";
    static inline const std::string TOUCH = "touch";

    // The run's choices.
    static inline int startWorld = 1;
    static inline int startLevel = 1;
    static inline int startWave = 1;
    static inline std::string difficulty = NORMAL;
    static inline int players = 1;
    static inline std::array<bool, 4> playerEnabled{true, false, false, false};
    static inline std::array<int, 4> player{0, 0, 0, 0};
    static inline std::array<std::string, 4> controls{MOUSE, "gamepad_0", "gamepad_0", "gamepad_0"};
    static inline bool survivalMode = false;
    static inline double survivalDamageMultiplier = 1;

    // Controls and sound.
    static inline bool useJoystick = true;
    static inline bool doubleSpeed = false;
    static inline bool autofire = false;
    static inline double sound = 0.7;
    static inline bool playerSounds = true;
    static inline bool foeHitSounds = true;
    static inline bool itemSounds = true;

    // Display.
    static inline int frameRate = 60;
    static inline bool backgroundScrolling = true;
    static inline bool widescreenMode = true;
    static inline bool constrainedGPUmode = true;
    static inline bool inFullscreen = false;
    static inline int selectedBorder = 1;
    static inline bool pixelatedMode = false;
    static inline bool brixelVersion = true;

    // Speed state.
    static inline double baseSpeed = 1;
    static inline double enemySpeedMultiplier = 1;
    static inline double enemySpeedMultiplierCheat = 1;
    static inline double enemySpeed = 1;

    // Cheats.
    static inline bool heartDrops = false, bombDrops = false, starDrops = false, swordDrops = false,
                       shieldDrops = false, moreDrops = false, moreMagnet = false, increaseAttack5 = false,
                       increaseAttack10 = false, increaseAttack15 = false, decreaseSpeed5 = false,
                       decreaseSpeed10 = false, decreaseSpeed15 = false, allBonus = false, extraHeart1 = false,
                       extraHeart2 = false, extraBomb1 = false, extraBomb2 = false, autoBombs = false,
                       invincibility = false;
    // Handicaps.
    static inline bool increaseSpeed5 = false, increaseSpeed10 = false, increaseSpeed15 = false,
                       decreaseAttack5 = false, decreaseAttack10 = false, decreaseAttack15 = false, oneHP = false,
                       pacifistMode = false, disableDeathBombs = false, noClearScreen = false;
    static inline bool noTimeLimits = false, shortTimeLimits = false;

    // The stage's current frame rate, as set by setFPS.
    static inline int stageFrameRate = 30;

    // The cheat or handicap flag of that name, or null.
    static bool* flagByName(std::string_view name);

    static void setEnemySpeed(double force = 0);
    static void setFPS(int rate = -1);
    static void updateMoveSpeed();
    static void updateControls();
};
