/*
 * Builds a small level that entity code can run in and takes it down again after each test. SetUp
 * makes the clocks, then the atlases, then the level with its layers, and puts back static options
 * that tests change. Tests add players through addPlayer and other entities through make; the
 * fixture owns both, while the level's player table holds plain pointers. The test foe and boss
 * register themselves in their constructors, so they are made after SetUp has set Level::instance.
 */
#pragma once
// A bare level for entity, HUD and background tests: the layers and tables without players, music or
// menus, the four clocks, and a small atlas 4 with the effect pictures the helpers look up.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "combat/Boss.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/display/TextureAtlas.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace entitytest {

// The pictures are 20 x 20 cells of one plain bitmap, set 21 px apart, so they differ by name and
// region, not by look. The 256 px width holds twelve names: the twelfth spans 231 to 251.
inline std::shared_ptr<pf::TextureAtlas> atlasWith(std::initializer_list<const char*> names) {
    auto atlas = std::make_shared<pf::TextureAtlas>(pf::Texture::fromBitmap(pf::Bitmap(256, 64, 0xFFFFFFFF)));
    float x = 0;
    for (const char* n : names) {
        atlas->addRegion(n, pf::Rect{x, 0, 20, 20});
        x += 21;
    }
    return atlas;
}

class TestFoe : public Foe {
public:
    // With points at 0 the foe is one that getNearestFoeTo passes over.
    explicit TestFoe(double px = 0, double py = 0, int points = 100) {
        score = points;
        onScreen = true;
        setPosition(float(px), float(py));
        registerInLevel();
    }
};

class TestBoss : public Boss {
public:
    TestBoss(double px, double py) {
        score = 1000;
        setPosition(float(px), float(py));
        registerInLevel();
    }
};

struct LevelFixture : ::testing::Test {
    std::unique_ptr<Level> level;
    std::vector<std::unique_ptr<Player>> ownedPlayers;
    std::vector<std::unique_ptr<Entity>> owned;

    void SetUp() override {
        Game::createClocks();
        Graphics::reset();
        Main::textures4 = atlasWith({"Wave", "WhiteDot", "GreenDot", "PureDot", "RedDot", "BombItem",
                                     "HeartItem", "Diamond", "CopperCoin", "Rupee1"});
        Main::textures3 = atlasWith({"BossBar1", "BossBar2", "lifeBar2"});
        level = std::make_unique<Level>();
        Level::instance = level.get();
        // The level owns the sprites; its layer pointers only refer to them and are good for as
        // long as the level lives.
        for (pf::Sprite** layer :
             {&level->platformLayer, &level->foeLayer, &level->particleLayer, &level->chargeLayer,
              &level->itemLayer, &level->shotLayer, &level->bulletLayer, &level->bulletWaveLayer,
              &level->HPLayer, &level->topLayer, &level->foeFadeLayer, &level->scoreLayer,
              &level->scoreLayerRed, &level->textLayer})
            *layer = &level->addChild(std::make_unique<pf::Sprite>());
        // A fixed seed repeats the same random scatter from run to run.
        pf::Random::seed(7);
        Options::particleMultiplier = 1;
        Options::enemySpeed = 1;
        Options::players = 1;
        Options::showScore = true;
        level->perfect = false;
    }
    void TearDown() override {
        // The order matters: entities go while the level and its layers still exist, players go
        // after the level whose table points at them, and the clocks go last.
        owned.clear();
        level.reset();
        ownedPlayers.clear();
        Level::instance = nullptr;
        Game::gameJuggler.reset();
        Game::gameJuggler2.reset();
        Game::gameJuggler3.reset();
        Game::bulletJuggler.reset();
    }

    Player& addPlayer(double px, double py, bool dead = false) {
        auto p = std::make_unique<Player>(int(ownedPlayers.size()), 0);
        p->setPosition(float(px), float(py));
        p->dead = dead;
        level->players.push_back(p.get());
        // The first player added becomes the level's main player; later ones only join the table.
        if (!level->player) level->player = p.get();
        ownedPlayers.push_back(std::move(p));
        return *ownedPlayers.back();
    }
    template <class T, class... A> T& make(A&&... args) {
        auto e = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *e;
        owned.push_back(std::move(e));
        return ref;
    }
    // Takes every item out of the table (they stay on their layer, out of play).
    void clearItems() {
        // Walks a copy, so kill may change the level's table during the loop.
        for (Item* it : itemsDropped())
            it->kill();
        level->items.clear();
        level->itemIndex = 0;
    }
    std::vector<Item*> itemsDropped() const {
        std::vector<Item*> out;
        for (Item* it : level->items)
            if (it) out.push_back(it);
        return out;
    }
};

} // namespace entitytest
