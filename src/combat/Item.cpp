#include "combat/Item.h"

#include <cmath>
#include <numbers>

#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/PlayerField.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/HUD.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/Achievements.h"

namespace {

std::unique_ptr<pf::Image> itemPicture(std::string_view name, double scale) {
    auto img = std::make_unique<pf::Image>(Graphics::getTextureFromAtlas(name));
    img->setPivot(img->width() / 2, img->height() / 2);
    img->setScale(float(scale));
    return img;
}

void ring(double x, double y, std::string_view graphic, double scale, double seconds) {
    Level* level = Level::instance;
    if (!level || !level->topLayer || !Game::gameJuggler) return;
    const double m = Options::particleMultiplier * 1.5;
    auto& img = level->topLayer->addChild(itemPicture(graphic, 0.2));
    img.setAlpha(0.99f);
    img.setPosition(float(x), float(y));
    Game::gameJuggler->tween(img, seconds * m * Options::enemySpeed)
        .to("scale", float(scale * m))
        .to("alpha", 0)
        .transition(pf::Transitions::EASE_OUT)
        .onComplete([&img] { img.removeFromParent(); });
}

// Degrees from (fx, fy) toward (tx, ty), as the aiming helpers give them.
double angleTo(double fx, double fy, double tx, double ty) {
    return std::atan2(fy - ty, fx - tx) * 180 / std::numbers::pi - 180;
}

Player* nearestPlayer(double x, double y, bool evenDead) {
    Level* level = Level::instance;
    if (!level || level->players.empty()) return nullptr;
    Player* best = nullptr;
    double bestD = 0;
    for (Player* p : level->players) {
        if (!evenDead && p->dead) continue;
        const double dx = p->px() - x, dy = p->py() - y;
        const double d = dx * dx + dy * dy;
        if (!best || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best ? best : level->players.front();
}

} // namespace

Item* Item::create(double x, double y, double speedX, double speedY, const ItemType& type) {
    Level* level = Level::instance;
    if (!level || !level->itemLayer) return nullptr;
    std::unique_ptr<Item> made(new Item(x, y, speedX, speedY, type));
    Item& item = level->itemLayer->addChild(std::move(made));
    item.registerInLevel();
    return &item;
}

Item::Item(double x, double y, double sx, double sy, const ItemType& t) {
    score = 0;
    speedX = sx;
    speedY = sy;
    setPosition(float(x), float(y));
    type = &t;
    radius = ItemRules::PICKUP_RADIUS;
    radius2 = ItemRules::magnetRadius();
    sound = t.sound;
    value = t.value;
    if (!t.glow.empty()) {
        glow = &addChild(itemPicture(t.glow, t.scale));
        if (Game::gameJuggler)
            Game::gameJuggler->tween(*glow, 0.2)
                .to("scale", float(t.scale * 1.1))
                .transition(pf::Transitions::LINEAR)
                .reverse(true)
                .repeatCount(0);
    }
    image = &addChild(itemPicture(t.graphic, t.scale));
    image->setAlpha(Options::transparentItems ? 0.5f : 1.f);
    limitY = Level::height + 100;
}

Item::~Item() {
    if (tableLevel) tableLevel->removeItem(*this);
}

bool Item::registerInLevel() {
    if (tableLevel) return true;
    Level* level = Level::instance;
    if (!level) return false;
    // The ring takes the next slot whatever it holds; an item pushed out would no longer be updated, so
    // it leaves the field instead of hanging there frozen.
    if (level->itemIndex < level->items.size())
        if (Item* old = level->items[level->itemIndex]; old && old != this) old->kill();
    level->addItem(*this);
    return true;
}

void Item::update() {
    if (killed) return;
    const double step = Level::inbetweenTime;
    if (sucked && Game::playersAlive > 0) suckIn();
    age += step;
    if (!dead && Game::playersAlive > 0 && hitPlayer()) return; // collected: nothing more this frame
    ItemRules::Motion m{x(), y(), speedX, speedY};
    m.advance(step);
    setPosition(float(m.x), float(m.y));
    speedX = m.speedX;
    speedY = m.speedY;
    if (y() > limitY) kill();
}

bool Item::hitPlayer() {
    Level* level = Level::instance;
    if (!level) return false;
    for (std::size_t i = 0; i < level->players.size(); ++i) {
        Player* p = level->players[i];
        const auto t = ItemRules::touch(x(), y(), radius2, p->px(), p->py(), p->perk == Perks::ITEM_RADIUS);
        if (t == ItemRules::Touch::Collect) {
            hitAnimation();
            return true;
        }
        if (t == ItemRules::Touch::Pull) suckIn();
    }
    return false;
}

void Item::suckIn() {
    targetPlayer = nearestPlayer(x(), y(), true);
    if (!targetPlayer) return;
    ItemRules::Motion m{x(), y(), speedX, speedY};
    ItemRules::suckToward(m, targetPlayer->px(), targetPlayer->py(), Level::inbetweenTime);
    setPosition(float(m.x), float(m.y));
    speedX = m.speedX;
    speedY = m.speedY;
}

void Item::hitAnimation() {
    if (!targetPlayer) targetPlayer = nearestPlayer(x(), y(), false);
    if (value > 0) {
        score = value;
        displayScore();
    }
    itemEffect();
    speedX = speedY = 0;
    dead = true;
    if (value > 0) Game::coinsMax += 1;
    Main::playSound(sound, 3);
    kill();
}

void Item::chargePlayers() {
    if (!Level::instance) return;
    for (Player* p : Level::instance->players) {
        p->mainCharge = p->maxCharge;
        p->subCharge = p->maxCharge;
    }
}

void Item::itemEffect() {
    Level* level = Level::instance;
    if (!level) return;
    const auto players = level->players; // a revive may not change the list, but stay safe
    if (type == &SHIELD)
        for (Player* p : players)
            if (!p->dead) p->getShield();
    if (type == &SWORD)
        for (Player* p : players)
            if (!p->dead) p->getSword();
    if (type == &STAR && Game::playersAlive > 0) {
        Achievements::unlock(Achievements::medal("star"), level->bulletCount);
        clearBullets();
    }
    if (type == &HEART) {
        chargePlayers();
        if (Options::players == 1) {
            if (targetPlayer) targetPlayer->getHeart();
        } else {
            for (Player* p : players)
                if (p->dead) p->revive();
        }
    }
    if (type == &BOMB && targetPlayer) targetPlayer->getBomb();
    Game::addComboTime(60);
    if (value > 0) {
        Game::coinsScore += value;
        Achievements::totalCoins += ItemRules::moneyFor(value);
        SaveData::money += ItemRules::moneyFor(value);
        Game::coinsCollected += 1;
        if (type == &DIAMOND) {
            ring(x(), y(), "Rainbow", 2.4, 1.8);
            ring(x(), y(), "YellowWave", 2.8, 1.6);
            Game::diamonds += 1;
            chargePlayers();
            if (Game::diamonds == 13 && !Options::survivalMode) Achievements::unlock(Achievements::medal("diamonds"));
            Game::multiplier = ItemRules::multiplierFor(Game::diamonds, Options::difficulty);
            if (level->hud) level->hud->showRank();
        }
    }
}

void Item::clearBullets() {
    Level* level = Level::instance;
    if (!level) return;
    for (Bullet* b : level->bullets) {
        if (!b) continue;
        Player* p = nearestPlayer(b->x(), b->y(), false);
        double a = 90;
        if (p && !p->dead) a = angleTo(b->x(), b->y(), p->px(), p->py());
        PlayerField::sendAway(*b, a * std::numbers::pi / 180);
    }
    ring(x(), y(), "Wave", 3, 0.5);
    ring(x(), y(), "Wave", 3.5, 0.7);
}

void Item::kill() {
    if (killed) return;
    if (!dead && value > 0) {
        dead = true;
        Game::coinsMax += 1;
    }
    if (tableLevel) tableLevel->removeItem(*this);
    Entity::kill();
    if (Game::gameJuggler && glow) Game::gameJuggler->removeTweens(*glow);
    if (parent()) {
        // An item its layer owns stays there hidden and goes with the level: callers may still hold it.
        if (ownedByParent())
            setVisible(false);
        else
            removeFromParent();
    }
}
