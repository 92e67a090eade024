#pragma once
// Every setting of the game: options, the next run's choices, cheats, handicaps, control kinds, language,
// edition switches and the enemy-speed rule. Class-level state only.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

class Options {
public:
    Options() = delete;

    // Difficulty and mode.
    static inline const std::string NORMAL = "Normal";
    static inline const std::string HARD = "Hard";
    static inline const std::string HELL = "Heavenly";
    static inline const std::string SURVIVAL_MODE = "survival mode";

    // Control kinds; a controller kind carries its slot behind the underscore.
    static inline const std::string MOUSE = "mouse";
    static inline const std::string KEYBOARD = "keyboard";
    static inline const std::string TOUCH = "touch";
    static inline const std::string GAMEPAD_0 = "gamepad_0";
    static inline const std::string GAMEPAD_1 = "gamepad_1";
    static inline const std::string GAMEPAD_2 = "gamepad_2";
    static inline const std::string GAMEPAD_3 = "gamepad_3";
    static inline const std::string GAMEPAD_4 = "gamepad_4";
    static inline const std::string GAMEPAD_5 = "gamepad_5";
    static inline const std::string GAMEPAD_6 = "gamepad_6";
    static inline const std::string GAMEPAD_7 = "gamepad_7";
    static inline const std::string GAMEPAD_8 = "gamepad_8";
    static inline const std::string GAMEPAD_9 = "gamepad_9";
    static inline const std::string GAMEPAD_10 = "gamepad_10";
    static inline const std::string GAMEPAD_11 = "gamepad_11";
    // True for "mouse", "keyboard", "touch" and "gamepad_0" to "gamepad_11".
    static bool isControlKind(std::string_view kind);

    // The next run's choices.
    static inline int startWorld = 1;
    static inline int startLevel = 1;
    static inline int startWave = 1;
    static inline std::string difficulty = NORMAL;
    static inline int players = 1;
    static inline std::array<bool, 4> playerEnabled{true, false, false, false};
    static inline std::array<int, 4> player{0, 0, 0, 0};
    static inline std::array<int, 4> playerSkin{1, 1, 1, 1};
    static inline std::array<int, 4> playerSub{0, 0, 0, 0};
    static inline bool survivalMode = false;
    static inline double survivalDamageMultiplier = 1;
    static inline std::string gameMode = SURVIVAL_MODE;

    // Controls.
    static inline std::array<std::string, 4> controls{MOUSE, GAMEPAD_0, GAMEPAD_0, GAMEPAD_0};
    static inline bool useJoystick = true;
    static inline bool doubleSpeed = false;
    static inline bool leftControl = false;
    static inline bool fireButtonDown = false;
    static inline bool specialBullet = false;
    static inline bool autofire = false;
    static inline bool autofocus = false;

    // Sound.
    static inline double music = 0.7;
    static inline double sound = 0.7;
    static inline double musicTemp = 0.7;
    static inline double soundTemp = 0.7;
    static inline bool playerSounds = true;
    static inline bool foeHitSounds = true;
    static inline bool itemSounds = true;
    static inline bool foeSounds = true;

    // Display and effects.
    static inline int frameRate = 60;
    static inline double particleMultiplier = 0;
    static inline double backgroundBrightness = 0.4;
    static inline bool backgroundParticles = false;
    static inline bool backgroundScrolling = true;
    static inline bool transparentPlayer = false;
    static inline bool transparentItems = false;
    static inline bool flickering = true;
    static inline bool screenBlendMode = false;
    static inline bool pureDots = false;
    static inline bool showScore = false;
    static inline bool widescreenMode = true;
    static inline bool forceWidescreenFormat = false;
    static inline bool constrainedGPUmode = true;
    static inline int windowSize = 4;
    static inline const std::array<std::pair<int, int>, 5> windowSizes{
        {{800, 600}, {1000, 750}, {1024, 576}, {1280, 720}, {1920, 1080}}};
    static inline bool inFullscreen = false;
    static inline int selectedBorder = 1;

    // Rates and edition switches.
    static constexpr int coinDivideRate = 50;
    static constexpr double dropRate = 2;
    static inline bool brixelVersion = true;
    static constexpr int startingMoney = 0;

    // Speed state.
    static inline double baseSpeed = 1;
    static inline double enemySpeedMultiplier = 1;
    static inline double enemySpeedMultiplierCheat = 1;
    static inline double enemySpeed = 1;

    // Cheats, in the shop's cheat-table order.
    static inline bool heartDrops = false;
    static inline bool bombDrops = false;
    static inline bool starDrops = false;
    static inline bool swordDrops = false;
    static inline bool shieldDrops = false;
    static inline bool moreDrops = false;
    static inline bool moreMagnet = false;
    static inline bool increaseAttack5 = false;
    static inline bool increaseAttack10 = false;
    static inline bool increaseAttack15 = false;
    static inline bool decreaseSpeed5 = false;
    static inline bool decreaseSpeed10 = false;
    static inline bool decreaseSpeed15 = false;
    static inline bool allBonus = false;
    static inline bool extraHeart1 = false;
    static inline bool extraHeart2 = false;
    static inline bool extraBomb1 = false;
    static inline bool extraBomb2 = false;
    static inline bool autoBombs = false;
    static inline bool invincibility = false;

    // Handicaps, in the shop's handicap-table order.
    static inline bool increaseSpeed5 = false;
    static inline bool increaseSpeed10 = false;
    static inline bool increaseSpeed15 = false;
    static inline bool decreaseAttack5 = false;
    static inline bool decreaseAttack10 = false;
    static inline bool decreaseAttack15 = false;
    static inline bool oneHP = false;
    static inline bool pacifistMode = false;
    static inline bool disableDeathBombs = false;
    static inline bool noClearScreen = false;

    // Outside both tables: never offered, never saved.
    static inline bool noTimeLimits = false;
    static inline bool shortTimeLimits = false;

    // Development switches.
    static inline bool skipIntros = false;
    static inline bool boss1Hit = false;
    static inline bool showHitboxes = false;
    static inline bool damageX100 = false;
    static inline bool infiniteHealth = false;
    static inline bool infiniteBombs = false;
    static inline bool allUnlockables = false;
    static inline bool allLevelsUnlocked = false;
    static inline bool disablePlatforms = true;
    static inline bool pixelatedMode = false;

    // Language: the text column and the frame offset of per-language clips. Each named language is its own
    // column of the text table (Chinese, English, Spanish, Portuguese, German, French), so a choice of
    // language shows that language; a row missing an entry falls back to the Chinese column, which every
    // row fills.
    static inline int language = 0;
    static constexpr int CHINESE = 0;
    static constexpr int ENGLISH = 1;
    static constexpr int SPANISH = 2;
    static constexpr int PORTUGUESE = 3;
    static constexpr int GERMAN = 4;
    static constexpr int FRENCH = 5;
    // Number of text columns; a language index outside 0 to LANGUAGE_COUNT - 1 is never used.
    static constexpr int LANGUAGE_COUNT = 6;

    // The drag factor that updateMoveSpeed derives (1 or 2); the shell's `speed` of `Main` follows it.
    static inline int moveSpeed = 1;

    // What the enemy-speed rule reads of the running game: hearts of the first player (single player),
    // players alive (groups) and whether the run is in its bonus waves. The game root installs the source;
    // without one the rule reads a single player at full strength.
    struct SpeedInputs {
        int firstPlayerHP = 3;
        int playersAlive = 1;
        bool isBonus = false;
    };
    static inline std::function<SpeedInputs()> speedInputs;
    // The current level's updatePatternTimer, called at the end of every setEnemySpeed.
    static inline std::function<void()> updatePatternTimer;

    static void setEnemySpeed(double force = 0);
    // The health table of the enemy-speed rule; indexes outside a table are clamped to it.
    static double baseSpeedFor(int playerCount, int health, bool survival, bool oneHeart, bool bonus);
    static void setFPS(int rate = -1);
    static void updateMoveSpeed();
    static void updateControls();
    static void setSoftwareDefaults();

    // Gives a clip carrying sounds the sound volume; nothing without a clip.
    static void setVolume(std::nullptr_t = nullptr) {}
    template <class C>
    static void setVolume(C* clip) {
        if (clip) clip->setSoundVolume(sound);
    }

    // Shows frame language + 1 of a per-language clip and stops there; with lock the clip ignores the pointer.
    static int translateFrame();
    template <class C>
    static void translate(C& clip, bool lock = true) {
        clip.gotoAndStop(translateFrame());
        if (!lock) return;
        if constexpr (requires { clip.setTouchable(false); })
            clip.setTouchable(false);
        else
            clip.touchable = false;
    }

    // Named access for the save store and the runner's cheat list.
    using SettingRef = std::variant<bool*, int*, double*, std::string*>;
    static std::optional<SettingRef> setting(std::string_view name);
    // One row per named setting: its name, its field, whether the save store keeps it (the saved rows, in
    // row order, are SaveData::optionsToSave) and the range a stored value must lie in: a number within
    // lo..hi (an int's fraction cut first) and, where listed, one of `only`; a text one of `texts` where
    // listed. A flag takes true or false.
    struct Setting {
        std::string_view name;
        SettingRef field;
        bool saved = false;
        double lo = 0, hi = 2147483647;
        std::span<const int> only = {};
        std::span<const std::string* const> texts = {};
    };
    static std::span<const Setting> settings();
    // The row of a named setting, or null.
    static const Setting* settingRow(std::string_view name);
    struct FlagRef {
        const char* name;
        bool* flag;
    };
    static const std::array<FlagRef, 20>& cheatFlags();
    static const std::array<FlagRef, 10>& handicapFlags();
    // A cheat or handicap flag by name, or null.
    static bool* flag(std::string_view name);

    // Takes a settings record (the cloud copy of the settings) through the save store's import check:
    // every setting in it must be sound, or nothing changes. False when it was refused.
    static bool load(const nlohmann::json& record);

    // Back to the start-up values (tests only).
    static void reset();
};
