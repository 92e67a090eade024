#pragma once
// The full field the projectile benchmarks run on: N foe bullets spread over the stock behaviours (a
// quarter of them with a second behaviour on the pattern tick), 4 players grazing, 500 foes, 1,000 shots
// and 300 items, and the projectile part of a level frame over it. The plain mix keeps everything but the
// bullets' own work: still red dots with no behaviour to speak of, no spin, no pulse, no second behaviour,
// which is what a frame costs before any behaviour runs.
#include <filesystem>
#include <memory>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Game.h"
#include "core/GameAssets.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace bench {

// Grazed by everything that passes, never damaged (as while invulnerable after a hit).
class BenchPlayer : public Player {
public:
    BenchPlayer() : Player(0, 0) {}
    bool hittable() const override { return true; }
    bool hit() override { return false; }
    void grazeEffect(Bullet&) override {}
};

class BenchFoe : public Foe {
public:
    void hit(double) override {}
};

// A foe-defined second behaviour: a slight turn every tick.
inline void tickTurn(Bullet& b, BehaviorParams& p) {
    b.rotate(p.num(0));
}

enum class Mix { Stock, Plain };

struct Field {
    Mix mix = Mix::Stock;
    std::unique_ptr<Level> level;
    std::vector<std::unique_ptr<BenchPlayer>> players;
    std::vector<std::unique_ptr<BenchFoe>> foes;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<Bullet*> carriers;
    int frameNo = 0;

    explicit Field(int bullets, Mix m = Mix::Stock) : mix(m) {
        static bool atlases = [] {
            const auto dir = std::filesystem::temp_directory_path() / "torvasse2-bench-empty";
            std::filesystem::create_directories(dir);
            GameAssets::buildMainAtlases(dir.string());
            return true;
        }();
        (void)atlases;
        Game::createClocks();
        level = std::make_unique<Level>();
        Level::instance = level.get();
        for (pf::Sprite** layer : {&level->foeLayer, &level->itemLayer, &level->shotLayer,
                                   &level->bulletLayer, &level->bulletWaveLayer, &level->topLayer})
            if (!*layer) *layer = &level->addChild(std::make_unique<pf::Sprite>());
        level->bulletLayer->reserveChildren(Bullet::SLOTS);
        Level::inbetweenTime = 1;
        Options::enemySpeed = 1;
        Options::showScore = false;
        pf::Random::seed(1);

        for (int k = 0; k < 4; ++k) {
            auto& p = *players.emplace_back(std::make_unique<BenchPlayer>());
            p.setPosition(float(160 + k * 160), 480);
            level->players.push_back(&p);
        }
        for (int k = 0; k < 500; ++k) {
            auto& f = *foes.emplace_back(std::make_unique<BenchFoe>());
            f.setPosition(float(20 + (k % 25) * 31), float(20 + (k / 25) * 9));
            f.radius = 26;
            level->foes.push_back(&f);
            level->foeLayer->addChild(f);
        }
        for (int k = 0; k < 300; ++k) {
            auto& it = *items.emplace_back(std::make_unique<Item>());
            it.setPosition(float(k * 2.6), 350);
            level->items.push_back(&it);
            level->itemLayer->addChild(it);
        }
        // Carriers that orbiting bullets circle: one per 200 bullets, standing still.
        for (int k = 0; k < bullets / 200; ++k) {
            Bullet::setOrigin(150 + (k * 37) % 500, 150 + (k * 53) % 300);
            carriers.push_back(&Bullet::create(0, 0, Bullets::emptyBullet, &Bullets::doNothing, {0}));
        }
        topUp(bullets);
        topUpShots();
    }
    ~Field() {
        Bullet::killAllBullets();
        Shot::killAllShots();
        level.reset();
        Level::instance = nullptr;
    }

    // Keeps the bullet count at n with bullets on closed paths (circles, orbits, sways in place, drifts
    // that stop), so they stay in the field; the few that a frame removes are replaced in their own slots
    // rather than at the ring's write position, which would tear down a live bullet instead.
    void topUp(int n) {
        static const ProjectileType* const kinds[] = {
            &Bullets::redDot,     &Bullets::blueBall,  &Bullets::yellowStar,
            &Bullets::greenThorn, &Bullets::paleBall,  &Bullets::orangeDot,
            &Bullets::pinkHeart,  &Bullets::snowflake, &Bullets::redHuge};
        int k = level->bulletCount;
        while (level->bulletCount < n) {
            if (level->bullets.size() >= Bullet::SLOTS)
                while (level->bullets[level->bulletIndex])
                    level->bulletIndex = (level->bulletIndex + 1) % Bullet::SLOTS;
            ++k;
            const ProjectileType& type = *kinds[k % 9];
            // In 64 bits: k * 104729 passes the int range at k = 20,505, which put a quarter of a 40,000 field
            // outside it, to be removed by the frame and made again.
            const long long kk = k;
            const double x = double(120 + (kk * 7919) % 560), y = double(120 + (kk * 104729) % 360);
            Bullet::setOrigin(x, y);
            if (mix == Mix::Plain) {
                Bullet::create(k % 360, 0, Bullets::redDot, &Bullets::doNothing, {0});
                continue;
            }
            Bullet* b = nullptr;
            switch (k % 8) {
            case 0:
                b = &Bullet::create(k % 360, 1.5, type, &Bullets::curve, {2});
                break;
            case 1:
                b = &Bullet::create(k % 360, 0, type, &Bullets::sway, {0.5, 1});
                break;
            case 2:
                b = &Bullet::create(k % 360, 2, type, &Bullets::slowdown, {0, 0.95});
                break;
            case 3:
                b = &Bullet::create(k % 360, 0, type, &Bullets::doNothing, {0});
                break;
            case 4:
                b = &Bullet::create(k % 360, 1, type, &Bullets::curveOut, {3, 0, 1e9});
                break;
            case 5:
                b = &Bullet::create(k % 360, 0, type, &Bullets::swayY, {0.7, 1});
                break;
            case 6: {
                b = &Bullet::create(0, 0, type, &Bullets::orbit, {20 + k % 80, 1, k % 360});
                Bullet* c = carriers.empty() ? nullptr : carriers[std::size_t(k) % carriers.size()];
                if (c && !c->killed) b->parentEntity = c;
                break;
            }
            default:
                b = &Bullet::create(k % 360, 0, type);
                break;
            }
            if (k % 4 == 0) b->setAltFunction(&tickTurn, {0.5});
        }
    }

    void topUpShots() {
        int live = 0;
        for (Shot* s : level->shots)
            live += s != nullptr;
        for (int k = live; k < 1000; ++k) {
            const BenchPlayer& p = *players[std::size_t(k) % 4];
            Shot::setOrigin(p.x() + (k % 9) * 4 - 16, 300 + (k * 13) % 300);
            Shot::create(-90, 12, Bullets::sword2, players[std::size_t(k) % 4].get());
        }
    }

    // The projectile part of a level frame, in the level's order.
    void frame() {
        Game::gameJuggler->advanceTime(1.0 / 60);
        Game::gameJuggler3->advanceTime(1.0 / 60);
        Game::bulletJuggler->advanceTime(1.0 / 60);
        // Two pattern ticks every three frames at 60 frames per second.
        if (++frameNo % 3 != 0) level->tickBulletPatterns();
        Bullet::updateTable(*level);
        for (std::size_t i = 0; i < level->shots.size(); ++i)
            if (Shot* s = level->shots[i]) s->update();
        for (std::size_t i = 0; i < level->foes.size(); ++i)
            if (Foe* f = level->foes[i]) f->update();
        for (std::size_t i = 0; i < level->items.size(); ++i)
            if (Item* it = level->items[i]) it->update();
    }
};

} // namespace bench
