#pragma once
// Root object of the GPU scene and the statistics of the current run: score parts, multiplier, bombs,
// combo, perfect and bonus waves, the wave clock, the pause state and the four tween clocks.
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"

class Level;

class Game : public pf::Sprite {
public:
    // Built once by the GPU scene when it has its context.
    Game();
    ~Game() override;

    static inline Game* instance = nullptr;
    static inline Level* level = nullptr;

    // Game time (x enemy speed), backgrounds, real time, bullets.
    static inline std::unique_ptr<pf::Juggler> gameJuggler;
    static inline std::unique_ptr<pf::Juggler> gameJuggler2;
    static inline std::unique_ptr<pf::Juggler> gameJuggler3;
    static inline std::unique_ptr<pf::Juggler> bulletJuggler;

    static inline int foesScore = 0, bulletScore = 0, grazeScore = 0, coinsScore = 0, timeScore = 0;
    static inline int multiplier = 1;
    static inline double cheatMultiplier = 1;
    static inline int diamonds = 0;
    static inline int foesKilled = 0, foesMax = 0, coinsCollected = 0, coinsMax = 0;
    static inline int grazeCount = 0, clearCount = 0;
    static inline int bombs = 3, maxBombs = 3;
    static inline int combo = 1;
    static inline double comboTimer = 0;
    static inline int perfects = 0;
    static inline int bonus = 0;
    static inline bool isBonus = false;
    static inline int playersAlive = 0;
    static inline bool gameover = false;
    static inline double time = 0;
    static inline bool pauseTimer = true;
    static inline double totalTime = 0;
    static inline int finalScore = 0;
    static inline bool paused = false;
    static inline double mouseX = 200, mouseY = 500;

    // Builds the level of a run; unset, the world script or survival chosen by Options.
    static inline std::function<std::unique_ptr<Level>()> levelScript;

    // Creates the four clocks (the construction does it; tests without a scene call it directly).
    static void createClocks();
    static void createSpritesheets();
    // Starts a run: resets the statistics and builds the level.
    void init();
    static void setTime(double seconds);
    static void pause(bool menu = true, bool force = false);
    static void unpause();
    static void makePlayersVisible();
    static void processInputs();
    static void addCombo(int n);
    static void addComboTime(double n);
    static void update();
    void gotoMainMenu();

    // The running score the HUD shows.
    static long long runningScore();

    // Takes over the finished level; it is destroyed at the next run start or teardown, never while
    // its own code may still be on the stack.
    static void retireLevel(Level& level);
    static void releaseRetiredLevel();
    // Resets every class-level field (tests only).
    static void reset();

private:
    static std::unique_ptr<Level> ownedLevel_;
    static std::unique_ptr<Level> retiredLevel_;
};
