#pragma once
// Test doubles for the level: a level script whose waves are set by the test, foes that stay until
// told, bullets, items and shots that only register; and a fixture that runs a level on a GPU scene
// with a fixed frame time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "platform/scene/GpuScene.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"

class TestFoe : public Foe {
public:
    explicit TestFoe(int points = 100) {
        score = points;
        registerInLevel();
    }
    int ticks = 0;
    int updates = 0;
    std::vector<double> damage; // hits taken; they never wear the foe down
    void timePattern() override { ++ticks; }
    void update() override { ++updates; }
    void hit(double amount) override { damage.push_back(amount); }
};

class TestItem : public Item {
public:
    explicit TestItem(int worth = 10) {
        value = worth;
        registerInLevel();
    }
    int updates = 0;
    void update() override { ++updates; }
};

// Waves do what the test asks: spawn foes or bullets, spoil the wave's perfect flag, set a time limit.
class TestLevel : public Level {
public:
    TestLevel() {
        music = "ForestTheme";
        init();
        bg->createBackground(0);
    }
    std::vector<int> spawned;             // `wave` at each call
    std::set<int> imperfect;              // waves whose perfect flag is spoiled
    std::function<void(TestLevel&)> onWave;
    double timeLimit = 30;
    std::vector<std::unique_ptr<Entity>> owned;

    // One pattern tick of every foe and bullet, without a frame round it.
    using Level::patternTick;

    void spawnWaves() override {
        spawned.push_back(wave);
        Game::setTime(timeLimit);
        if (imperfect.count(wave)) perfect = false;
        if (onWave) onWave(*this);
    }
    // Bullets and shots come from their pools: a still bullet or shot in the middle of the field.
    Bullet& makeBullet() {
        Bullet::setOrigin(400, 300);
        return Bullet::create(0, 0, Bullets::whiteDot);
    }
    Shot& makeShot() {
        Shot::setOrigin(400, 300);
        return Shot::create(0, 0, Bullets::sword, nullptr);
    }
    template <class T, class... A> T& make(A&&... args) {
        auto e = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *e;
        owned.push_back(std::move(e));
        return ref;
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-world-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        Keys::init();
        Main::renderer = std::make_unique<pf::GpuScene>(800, 600, [] { return std::make_unique<Game>(); });
        Main::mainMenu = &Main::renderer->overlay().addChild(std::make_unique<MainMenu>());
        Main::renderer->start();
        Main::instance = &app;
        Game::levelScript = [] { return std::make_unique<TestLevel>(); };
    }
    void TearDown() override {
        Game::reset();
        Main::reset();
        Keys::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    std::filesystem::path storeDir;
    // Starts a run the way the hub does.
    TestLevel& start() {
        Main::mainMenu->startGame();
        return level();
    }
    TestLevel& level() { return static_cast<TestLevel&>(*Game::level); }
    // One GPU-scene frame of `dt` seconds, then the native frame's menu step.
    // 64 frames per second: the frame time and the step (0.9375) are exact in binary.
    static constexpr double DT = 1.0 / 64;
    void frame(double dt = DT) {
        pf::Clock::advance(dt * 1000);
        Main::renderer->advanceFrame();
        Game::processInputs();
        Main::mainMenu->handleInputs();
    }
    void frames(int n, double dt = DT) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Runs frames until the level has spawned `count` waves (or the limit is hit).
    void runUntilSpawned(std::size_t count, int limit = 100000) {
        while (level().spawned.size() < count && limit-- > 0 && Game::level) frame();
    }
    void passDialogue() { Main::mainMenu->endDialogue(); }
    Main app;
    static int count(const std::vector<std::string>& v, const std::string& s) {
        return int(std::count(v.begin(), v.end(), s));
    }
};
