#pragma once
// A level with real players and no GPU scene: the tween clocks, the input layer, a fixed step of 1
// (1/60 s) and shots, foe hits and bomb damage recorded instead of dealt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/PlayerField.h"
#include "core/Bones.h"
#include "core/Game.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/storage/LocalStore.h"
#include "progression/Achievements.h"
#include "support/TestWorld.h"
#include "text/Dialogue.h"

class PlayerLevel : public ::testing::Test {
protected:
    void SetUp() override {
        storeDir =
            std::filesystem::temp_directory_path() / ("torvasse2-player-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        Options::reset();
        Achievements::reset();
        Keys::init();
        if (!Bones::players.hasData()) Bones::init();
        Game::createClocks();
        Game::playersAlive = 0;
        Game::bombs = Game::maxBombs = 3;
        Game::gameover = false;
        Game::paused = false;
        MainMenu::fireButtonDown = MainMenu::specialBullet = false;
        VerifyTool::MobileMode = true;
        Options::controls[0] = Options::KEYBOARD;
        PlayerField::onFire = [this](const PlayerField::FiredShot& s) { fired.push_back(s); };
        PlayerField::onFoeHit = [this](Foe& f, double d) { foeHits.push_back({&f, d}); };
        PlayerField::onHurtAll = [this](double d) { hurtAll.push_back(d); };
    }
    void TearDown() override {
        PlayerField::onFire = nullptr;
        PlayerField::onFoeHit = nullptr;
        PlayerField::onHurtAll = nullptr;
        if (level) level->finishLevel(false);
        owned.reset();
        level = nullptr;
        Game::reset();
        Keys::reset();
        Options::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }

    // A level with `count` players (slots 0 to count - 1), all of roster index `character`.
    TestLevel& start(int count, int character = 0) {
        Options::players = count;
        for (int i = 0; i < 4; ++i) {
            Options::playerEnabled[static_cast<std::size_t>(i)] = i < count;
            Options::player[static_cast<std::size_t>(i)] = character;
        }
        owned = std::make_unique<TestLevel>();
        level = owned.get();
        Level::inbetweenTime = 1;
        Level::passedTime = 1.0 / 60;
        return *level;
    }
    // Ends the level so the test can start another, as a new run would.
    void restart() {
        level->finishLevel(false);
        owned.reset();
        level = nullptr;
        Game::playersAlive = 0;
        Game::gameover = false;
        Game::bombs = 3;
    }
    // Player of a slot (the level builds slots 3 to 0).
    Player& slot(int s) {
        for (Player* p : level->players)
            if (p->playerNo == s) return *p;
        throw std::out_of_range("no player in that slot");
    }
    // Frames of the player parts of the level frame: input, weapons, timers; the real-time clock too.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            for (Player* p : level->players)
                p->processInputs();
            for (Player* p : level->players)
                p->timePattern();
            for (Player* p : level->players)
                p->update();
            Game::gameJuggler3->advanceTime(Level::passedTime);
        }
    }
    void clearArmor() {
        for (Player* p : level->players)
            p->superArmor = -1, p->damageDelay = -1;
    }

    std::filesystem::path storeDir;
    std::unique_ptr<TestLevel> owned;
    TestLevel* level = nullptr;
    std::vector<PlayerField::FiredShot> fired;
    std::vector<std::pair<Foe*, double>> foeHits;
    std::vector<double> hurtAll;
};
