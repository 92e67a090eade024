#pragma once
// A bare level for bullet and shot tests: the tables, the layers the projectiles use, players and foes
// placed by hand, the game clocks, fixed step 1 at enemy speed 1.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

// A player whose hit rules the tests set: hittable unless told otherwise, every hit counted.
class FieldPlayer : public Player {
public:
    FieldPlayer() : Player(0, 0) {}
    bool canBeHitNow = true;
    int hits = 0;
    int grazes = 0;
    bool hittable() const override { return canBeHitNow && !dead; }
    bool hit() override {
        if (!hittable()) return false;
        ++hits;
        return true;
    }
    void grazeEffect(Bullet&) override { ++grazes; }
};

class FieldFoe : public Foe {
public:
    int hitsTaken = 0;
    double damageTaken = 0;
    bool hidden = false; // refuses damage, as a foe behind its spawn delay does
    std::function<void()> onHit; // what a foe script would do when struck
    void hit(double damage) override {
        ++hitsTaken;
        if (!hidden) damageTaken += damage;
        if (onHit) onHit();
    }
};

class CombatField : public ::testing::Test {
public: // the table-driven tests call these from their rows
    void SetUp() override {
        Game::createClocks();
        // A small bullet atlas: enough names for images, flashes and sparks to exist.
        Graphics::reset();
        auto atlas = std::make_shared<pf::TextureAtlas>(pf::Texture::fromBitmap(pf::Bitmap(128, 16)));
        float x = 0;
        for (const char* name :
             {"RedDot", "BlueDot", "WhiteDot", "PureDot", "TopazSmall", "CrystalSmall", "pow1", "ball1"}) {
            atlas->addRegion(name, pf::Rect{x, 0, 12, 12});
            x += 13;
        }
        Main::textures4 = atlas;
        level = std::make_unique<Level>();
        Level::instance = level.get();
        for (pf::Sprite** layer : {&level->foeLayer, &level->itemLayer, &level->shotLayer,
                                   &level->bulletLayer, &level->bulletWaveLayer, &level->topLayer})
            if (!*layer) *layer = &level->addChild(std::make_unique<pf::Sprite>());
        Level::inbetweenTime = 1;
        Options::enemySpeed = 1;
        Options::difficulty = Options::NORMAL;
        pf::Random::seed(7);
        Bullet::setOrigin(400, 300);
    }
    void TearDown() override {
        Bullet::killAllBullets();
        Shot::killAllShots();
        level.reset();
        Level::instance = nullptr;
        Main::textures4.reset();
        Graphics::reset();
    }

    FieldPlayer& addPlayer(float x, float y) {
        auto& p = *players.emplace_back(std::make_unique<FieldPlayer>());
        p.setPosition(x, y);
        level->players.push_back(&p);
        return p;
    }
    FieldFoe& addFoe(float x, float y, double radius) {
        auto& f = *foes.emplace_back(std::make_unique<FieldFoe>());
        f.setPosition(x, y);
        f.radius = radius;
        level->foes.push_back(&f);
        return f;
    }
    Bullet& fire(double x, double y, double angle, double speed, const ProjectileType& type,
                 BulletBehavior behavior = nullptr, const BehaviorParams& params = {}) {
        Bullet::setOrigin(x, y);
        return Bullet::create(angle, speed, type, behavior, params);
    }
    // Every live bullet of the table.
    std::vector<Bullet*> liveBullets() const {
        std::vector<Bullet*> out;
        for (Bullet* b : level->bullets)
            if (b) out.push_back(b);
        return out;
    }
    // One level frame as far as projectiles go: bullets, then shots, then the game clock.
    void frame() {
        Bullet::updateTable(*level);
        for (std::size_t i = 0; i < level->shots.size(); ++i)
            if (Shot* s = level->shots[i]) s->update();
        Game::gameJuggler->advanceTime(1.0 / 60);
    }

    std::unique_ptr<Level> level;
    std::vector<std::unique_ptr<FieldPlayer>> players;
    std::vector<std::unique_ptr<FieldFoe>> foes;
};
