#pragma once
// Base of every level script and the play field of one level: layers, entity tables, players, the
// level frame and the wave timeline. A script derives from it, sets `music`, calls init() and overrides
// spawnWaves().
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Background.h"
#include "core/Caption.h"
#include "core/HUD.h"
#include "platform/display/Sprite.h"

class Foe;
class Bullet;
class Shot;
class Item;
class Player;

class Level : public pf::Sprite {
public:
    static constexpr int width = 800;
    static constexpr int height = 600;
    static constexpr std::size_t FOE_SLOTS = 500;
    static constexpr std::size_t BULLET_SLOTS = 40000;
    static constexpr std::size_t SHOT_SLOTS = 1000;
    static constexpr std::size_t ITEM_SLOTS = 300;
    static constexpr double INFINITE_STEPS = std::numeric_limits<double>::infinity();

    static inline Level* instance = nullptr;
    // Duration of the last level frame, at most 0.04 s, and before the clamp.
    static inline double passedTime = 0;
    static inline double actualPassedTime = 0;
    // The step: passedTime x 60 (1 at 60 frames per second).
    static inline double inbetweenTime = 1;
    // Every caption created, in order, over the whole application run (the headless report reads it).
    static inline std::vector<std::string> captionsShown;

    Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() override;

    std::string music;
    int wave = 0;
    std::vector<Player*> players;
    Player* player = nullptr;
    std::vector<Foe*> foes;
    std::vector<Bullet*> bullets;
    std::vector<Shot*> shots;
    std::vector<Item*> items;
    std::size_t foeIndex = 0, bulletIndex = 0, shotIndex = 0, itemIndex = 0;
    // One bit per bullet slot whose bullet may have a second behaviour, so the pattern tick visits those
    // and not the whole table. A superset: the tick clears the bits of slots that have none any more.
    std::vector<std::uint64_t> patternSlots;
    void markPatternSlot(std::size_t slot);
    // One bit per bullet slot that may hold a bullet, so the frame's walk passes over empty stretches of
    // the table a word at a time (after the ring has wrapped in a long survival run most slots are
    // empty). A superset too: set by whatever puts a bullet in a slot, cleared by the walk when it finds
    // the slot empty, and all at once when the table is emptied.
    std::vector<std::uint64_t> bulletSlots;
    void markBulletSlot(std::size_t slot) {
        const std::size_t w = slot / 64;
        if (w >= bulletSlots.size()) bulletSlots.resize(w + 1, 0);
        bulletSlots[w] |= std::uint64_t(1) << (slot % 64);
    }
    void clearBulletSlots() { std::fill(bulletSlots.begin(), bulletSlots.end(), 0); }
    // The bullets' half of a pattern tick: second behaviours in slot order.
    void tickBulletPatterns();
    int foeCount = 0;
    // Pattern ticks run in this level.
    int patternTicks = 0;
    int bulletCount = 0;
    std::vector<std::unique_ptr<Caption>> texts;
    // First and last children of the level.
    Background* bg = nullptr;
    HUD* hud = nullptr;
    bool perfect = false;
    bool perfect2 = true;
    bool bossDead = false;
    bool bombFlag = false;
    bool forceClearBullets = false;
    bool timeOutable = false;
    bool wait = false;
    bool killed = false;
    std::string lastText;

    // The layers, bottom to top (the players sit between chargeLayer and itemLayer).
    pf::Sprite* platformLayer = nullptr;
    pf::Sprite* foeLayer = nullptr;
    pf::Sprite* particleLayer = nullptr;
    pf::Sprite* chargeLayer = nullptr;
    pf::Sprite* itemLayer = nullptr;
    pf::Sprite* shotLayer = nullptr;
    pf::Sprite* bulletLayer = nullptr;
    pf::Sprite* bulletWaveLayer = nullptr;
    pf::Sprite* HPLayer = nullptr;
    pf::Sprite* topLayer = nullptr;
    pf::Sprite* foeFadeLayer = nullptr;
    pf::Sprite* scoreLayer = nullptr;
    pf::Sprite* scoreLayerRed = nullptr;
    pf::Sprite* textLayer = nullptr;

    // The set-up; scripts call it after setting `music`.
    void init();
    // The wave operation: `wave` holds the 0-based index of the wave to spawn.
    virtual void spawnWaves() {}

    // The level frame.
    void update();

    void endWave();
    void initWave();
    void clearBullets(double disableSteps = 60, bool killScoreless = true, bool force = false);
    void createText(const std::string& name);
    void timeoutFoes();
    void failBonus();
    bool isBombActive() const;
    bool isRedActive() const;
    void finishLevel(bool toHub = true);
    void updatePatternTimer() {}
    void startLevelText();
    void endLevelText();
    static void useBomb(double frames);

    // Table registration, called by the entities. A foe or shot is refused (false) when every slot is
    // taken; bullets and items take the next ring slot whatever it holds.
    bool addFoe(Foe& foe);
    void removeFoe(Foe& foe);
    void addBullet(Bullet& bullet);
    void removeBullet(Bullet& bullet);
    void resetBullets();
    bool addShot(Shot& shot);
    void removeShot(Shot& shot);
    void addItem(Item& item);
    void removeItem(Item& item);
    // Takes a collected or fallen item off the display; it is deleted at the start of the next frame, so
    // whoever is still on the stack with it finishes first.
    void retireItem(std::unique_ptr<pf::DisplayObject> item) { retiredItems_.push_back(std::move(item)); }

    // Owned players, in the order built.
    const std::vector<std::unique_ptr<Player>>& ownedPlayers() const { return ownedPlayers_; }

    // Pattern-tick arithmetic: adds `ms` to what is owed and returns the number of 24 ms ticks due.
    static int takePatternTicks(double& owedMs, double ms);

    // Bullet-clear state, for the HUD and tests.
    int clearState() const { return clearState_; }
    int clearPoints() const { return clearPoints_; }
    double timeToWave() const { return timeToWave_; }

protected:
    // Runs one pattern tick: every foe's attack pattern, then bullets' second behaviours.
    void patternTick();

private:
    std::vector<std::unique_ptr<pf::DisplayObject>> retiredItems_;
    Player* makePlayer(int slot);
    void applyCheats();
    void startNextWave();
    void perfectWave();
    void advanceCaptions(double seconds);
    void captionDone();

    std::vector<std::unique_ptr<Player>> ownedPlayers_;
    double timeToWave_ = 180;
    double patternTime_ = 0;
    std::int64_t previousStamp_ = 0; // clock ticks
    int clearState_ = 0;
    std::size_t clearIndex_ = 0;
    int clearBatch_ = 0;
    int clearPoints_ = 0;
    int frameListener_ = -1;
};
