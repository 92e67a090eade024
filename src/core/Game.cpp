/*
 * Holds a run's state mostly in static fields, so the menus, the level and the HUD share one copy.
 * The constructor loads two atlases, installs the hooks Options calls and creates the clocks; init
 * then clears the statistics, builds a level and owns it through ownedLevel_, with level as the
 * plain pointer others use. A finished level moves to retiredLevel_ and is freed later. Pausing
 * stops the renderer and music, and unpausing starts both again.
 */
#include "core/Game.h"

#include <cmath>
#include <exception>

#include "combat/Player.h"
#include "core/BGM.h"
#include "core/Background.h"
#include "core/Bones.h"
#include "core/GameAssets.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "Levels/LevelScripts.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "platform/scene/GpuScene.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"

std::unique_ptr<Level> Game::ownedLevel_;
std::unique_ptr<Level> Game::retiredLevel_;

Game::Game() {
    setName("game");
    gameover = false;
    try {
        // Assigned one at a time, so a failure in the second atlas keeps the first.
        Main::textures = GameAssets::buildAtlas(1).atlas;
        Main::textures2 = GameAssets::buildAtlas(2).atlas;
    } catch (const std::exception&) {
        // A broken dropped-in atlas leaves it unset; look-ups then find nothing.
    }
    Background::init();
    instance = this;
    // What the enemy-speed rule reads of the running game.
    Options::speedInputs = [] {
        Options::SpeedInputs in;
        if (level && !level->players.empty()) in.firstPlayerHP = level->players[0]->HP;
        in.playersAlive = playersAlive;
        in.isBonus = isBonus;
        return in;
    };
    // Looks the level up at call time, so the hook can be installed before any level exists.
    Options::updatePatternTimer = [] {
        if (Level::instance) Level::instance->updatePatternTimer();
    };
    createClocks();
    setPosition(float(Main::centerOffsetX), float(Main::centerOffsetY));
    Bones::init();
}

Game::~Game() {
    // A newer Game has already replaced instance and both hooks, so an older one must leave them
    // alone when destroyed.
    if (instance != this) return;
    instance = nullptr;
    Options::speedInputs = nullptr;
    Options::updatePatternTimer = nullptr;
}

void Game::createClocks() {
    gameJuggler = std::make_unique<pf::Juggler>();
    gameJuggler2 = std::make_unique<pf::Juggler>();
    gameJuggler3 = std::make_unique<pf::Juggler>();
    bulletJuggler = std::make_unique<pf::Juggler>();
}

void Game::createSpritesheets() {
    try {
        // Both atlases are built before either is stored, so a failure in one changes neither
        // texture set.
        auto atlas3 = GameAssets::buildAtlas(3);
        auto atlas4 = GameAssets::buildAtlas(4);
        Main::textures3 = atlas3.atlas;
        Main::textures4 = atlas4.atlas;
    } catch (const std::exception&) {
        Main::rendererFailed = true;
    }
}

void Game::init() {
    Keys::rightMouseIsDown = false;
    isBonus = false;
    // The wave clock stays held until setTime gives it a value.
    pauseTimer = true;
    combo = 1;
    diamonds = 0;
    perfects = 0;
    bonus = 0;
    comboTimer = 0;
    playersAlive = 0;
    gameover = false;
    MainMenu::levelComplete = true;
    multiplier = 1;
    if (Options::difficulty == Options::HARD) multiplier *= 2;
    if (Options::difficulty == Options::HELL) multiplier *= 4;
    foesKilled = foesMax = foesScore = coinsCollected = coinsMax = coinsScore = 0;
    grazeCount = grazeScore = clearCount = bulletScore = timeScore = 0;
    time = 0;
    totalTime = 0;
    mouseX = 200;
    mouseY = 500;
    if (Options::startWave >= 11) isBonus = true;
    Options::survivalMode = Options::startLevel == 7 || (Options::startLevel == 6 && Options::startWorld == 10);
    if (Options::allBonus && !Options::survivalMode) bonus = 3;
    bombs = maxBombs = 3;
    // Both extras give 5 bombs and a maximum of 5; survival then cuts bombs to 1 but leaves the
    // maximum.
    if (Options::extraBomb1) ++bombs, ++maxBombs;
    if (Options::extraBomb2) ++bombs, ++maxBombs;
    if (Options::survivalMode) bombs = 1;

    // The menus' live background gives way to the level's own.
    if (Main::mainMenu) Main::mainMenu->clearBG();
    // A restart may come while the previous level still exists.
    if (level) level->finishLevel(false);
    releaseRetiredLevel();
    // The new level is fully built before the assignment frees any level still owned here.
    ownedLevel_ = levelScript ? levelScript() : makeLevelScript();
    level = ownedLevel_.get();
    // Comes after level is set, because the speed inputs read the first player's HP through it.
    Options::setEnemySpeed();
}

void Game::setTime(double seconds) {
    if (level) {
        LevelData& record = SaveData::getLevelData(Options::startWorld, Options::startLevel);
        // The record only rises: setting the time on wave 4 stores at least 5.
        if (record.waveReached < level->wave + 1) record.waveReached = level->wave + 1;
    }
    // 60 seconds become 79 units (79.8 floored); short limits make that 52.14, which is not
    // floored again.
    time = std::floor(seconds * 1.33);
    if (Options::shortTimeLimits && !Options::survivalMode) time = time * 0.66;
    if (level && level->hud) level->hud->beepCount = 5;
    pauseTimer = false;
}

void Game::pause(bool menu, bool force) {
    // A second call resumes whatever its arguments are, so this works as a toggle, even after game
    // over.
    if (paused) {
        unpause();
        return;
    }
    if (gameover && !force) return;
    if (menu) {
        // With the mode empty, processInputs ignores presses until unpause restores it; a pause
        // without the menu keeps the mode, so the pause input can resume it.
        Main::gameMode = "";
        if (Main::mainMenu) Main::mainMenu->transitionTo(BaseMenu::PAUSE);
        if (Main::mainBackground) {
            Main::mainBackgroundFrame = 2;
            Main::mainBackground->setVisible(true);
            Main::mainBackground->setAlpha(0);
            if (Main::menuJuggler)
                Main::menuJuggler->tween(*Main::mainBackground, 0.3).to("alpha", 1).transition(pf::Transitions::EASE_OUT);
            else
                Main::mainBackground->setAlpha(1);
        }
    }
    makePlayersVisible();
    paused = true;
    BGM::pause();
    if (Main::renderer) Main::renderer->stop();
}

void Game::unpause() {
    if (Main::mainMenu) Main::mainMenu->transitionTo(BaseMenu::GAMEPLAY);
    Main::gameMode = Main::GAME;
    paused = false;
    BGM::resume();
    if (Main::renderer) Main::renderer->start();
}

void Game::makePlayersVisible() {
    if (!level) return;
    for (Player* p : level->players) p->armatureVisible = true;
}

void Game::processInputs() {
    if (!level || Main::gameMode != Main::GAME) return;
    if (InputActions::active("pause")) {
        pause();
        // Escape and a pad's start also mean confirm, cancel and skip: the press that paused must not
        // go on to act on the pause screen.
        for (const char* shared : {"confirm", "cancel", "skip"}) InputActions::consume(shared);
    }
    InputActions::consume("pause");
}

void Game::addCombo(int n) {
    // Every change restarts the countdown, including the -1 from update, so a combo decays one
    // step per full countdown rather than all at once.
    comboTimer = 60;
    combo += n;
    if (combo < 1) combo = 1;
}

void Game::addComboTime(double n) { comboTimer += n; }

void Game::update() {
    // The cap comes first, so time added by addComboTime never carries more than 60 into a frame.
    // At combo 1 the timer keeps sinking below zero until addCombo sets it again.
    if (comboTimer > 60) comboTimer = 60;
    if (comboTimer <= 0 && combo > 1) addCombo(-1);
    comboTimer -= Level::inbetweenTime;
}

void Game::gotoMainMenu() {
    if (Main::mainMenu) Main::mainMenu->transitionTo(BaseMenu::HUB);
    Main::gameMode = Main::MENU;
    if (Main::mainBackground) {
        Main::mainBackground->setAlpha(MainMenu::mainMenuBG ? 0 : 1);
        Main::mainBackgroundFrame = 1;
    }
}

long long Game::runningScore() {
    const double s = double(foesScore + coinsScore + bulletScore + timeScore) * multiplier * cheatMultiplier;
    // The fraction is dropped: a sum of 333 with multiplier 1 and a cheat multiplier of 0.5 shows
    // 166.
    const long long v = static_cast<long long>(s);
    return v < 0 ? 0 : v;
}

void Game::retireLevel(Level& finished) {
    // A level not owned here is ignored. Storing a new one frees the level retired before it, and
    // the level pointer is left as it was.
    if (ownedLevel_.get() == &finished) retiredLevel_ = std::move(ownedLevel_);
}

void Game::releaseRetiredLevel() { retiredLevel_.reset(); }

void Game::reset() {
    // Finishing may retire the level, so both owners are emptied afterwards, and the clocks go
    // last so that level destructors can still reach them.
    if (level) level->finishLevel(false);
    retiredLevel_.reset();
    ownedLevel_.reset();
    level = nullptr;
    gameJuggler.reset();
    gameJuggler2.reset();
    gameJuggler3.reset();
    bulletJuggler.reset();
    foesScore = bulletScore = grazeScore = coinsScore = timeScore = 0;
    multiplier = 1;
    cheatMultiplier = 1;
    diamonds = foesKilled = foesMax = coinsCollected = coinsMax = grazeCount = clearCount = 0;
    bombs = maxBombs = 3;
    combo = 1;
    comboTimer = 0;
    perfects = bonus = 0;
    isBonus = false;
    playersAlive = 0;
    gameover = false;
    time = 0;
    pauseTimer = true;
    totalTime = 0;
    finalScore = 0;
    paused = false;
    mouseX = 200;
    mouseY = 500;
    levelScript = nullptr;
}
