/*
 * Carries a pickup from spawn to removal: it falls, is pulled in by nearby players, pays out on
 * touch and is handed back to the level. Each frame update() tries the pull and the touch first
 * and then free motion, with the arithmetic kept in ItemRules. A touch runs hitAnimation(), which
 * calls itemEffect() and then kill(); an item that falls out goes straight to kill(). Types are
 * compared by address, so an item must point at one of the constants below for its effect to be
 * recognised.
 */
#include "combat/Item.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <vector>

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

// Centres the pivot so that glow and image share one middle and the glow's pulse grows evenly
// around it.
std::unique_ptr<pf::Image> itemPicture(std::string_view name, double scale) {
    auto img = std::make_unique<pf::Image>(Graphics::getTextureFromAtlas(name));
    img->setPivot(img->width() / 2, img->height() / 2);
    img->setScale(float(scale));
    return img;
}

} // namespace

const ItemType Item::COPPER_COIN{"COPPER_COIN", "CopperCoin", 0.66, 50, 1, 12, ""};
const ItemType Item::SILVER_COIN{"SILVER_COIN", "SilverCoin", 0.66, 100, 2, 12, ""};
const ItemType Item::GOLD_COIN{"GOLD_COIN", "GoldCoin", 0.66, 200, 4, 12, ""};
const ItemType Item::RUPEE_GREEN{"RUPEE_GREEN", "Rupee1", 0.6, 300, 6, 14, ""};
const ItemType Item::RUPEE_BLUE{"RUPEE_BLUE", "Rupee2", 0.6, 500, 10, 14, ""};
const ItemType Item::DIAMOND{"DIAMOND", "Diamond", 0.6, 1000, 20, 15, "Rainbow"};
// Value 0 marks a power-up: no score, no money and no part in the coin totals, as those steps test
// for value > 0.
const ItemType Item::HEART{"HEART", "HeartItem", 0.55, 0, 0, 34, "HeartGlow"};
const ItemType Item::BOMB{"BOMB", "BombItem", 0.55, 0, 0, 37, "ItemGlow"};
const ItemType Item::SWORD{"SWORD", "SwordItem", 0.55, 0, 0, 37, "ItemGlow"};
const ItemType Item::SHIELD{"SHIELD", "ShieldItem", 0.55, 0, 0, 35, "ItemGlow"};
const ItemType Item::STAR{"STAR", "StarItem", 0.55, 0, 0, 45, "ItemGlow"};

Item* Item::spawn(double x, double y, double speedX, double speedY, const ItemType& type) {
    Level* level = Level::instance;
    if (!level || !level->itemLayer) return nullptr;
    return &level->itemLayer->addChild(std::make_unique<Item>(x, y, speedX, speedY, type));
}

Item::Item(double x, double y, double sx, double sy, const ItemType& t) {
    score = 0;
    speedX = sx;
    speedY = sy;
    setPosition(float(x), float(y));
    type = &t;
    radius = ItemRules::PICKUP_RADIUS;
    // The magnet radius is read once here; switching the option later leaves items already in
    // flight as they are.
    radius2 = ItemRules::magnetRadius();
    sound = t.sound;
    value = t.value;
    if (!t.glow.empty()) {
        glow = &addChild(itemPicture(t.glow, t.scale));
        // Pulses between the type's scale and a tenth more, 0.55 to 0.605 for a heart. The tween
        // works on the glow, so kill() has to take it off the juggler.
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
    registerInLevel();
}

// The level's table holds plain pointers, so an item still listed there must take itself out
// before its memory goes.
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
    // After a pull this is a second move in the same frame: at step 1 suckIn() has already gone 6
    // units, and advance() adds 6 more at the speed it left.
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
            // Stops at the first player who touches, so an item under two players pays once. The
            // toucher is not passed on: hitAnimation() works with targetPlayer.
            hitAnimation();
            return true;
        }
        if (t == ItemRules::Touch::Pull) suckIn();
    }
    return false;
}

// Leaves the motion alone when no player is found. A target found here stays set, and a bomb
// picked up later goes to that player.
void Item::suckIn() {
    targetPlayer = getNearestPlayerTo(x(), y(), true);
    if (!targetPlayer) return;
    ItemRules::Motion m{x(), y(), speedX, speedY};
    ItemRules::suckToward(m, targetPlayer->px(), targetPlayer->py(), Level::inbetweenTime);
    setPosition(float(m.x), float(m.y));
    speedX = m.speedX;
    speedY = m.speedY;
}

void Item::hitAnimation() {
    if (!targetPlayer) targetPlayer = getNearestPlayerTo(x(), y(), false);
    if (value > 0) {
        score = value;
        displayScore();
    }
    itemEffect();
    speedX = speedY = 0;
    // Set before kill(), which would otherwise count this coin in coinsMax a second time, as a
    // missed one.
    dead = true;
    if (value > 0) Game::coinsMax += 1;
    Main::playSound(sound, 0);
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
    // A copy, in case a revive changes the list; on the stack for the usual few players, so collecting
    // an item allocates nothing.
    Player* few[8];
    std::vector<Player*> many;
    std::span<Player* const> players;
    if (level->players.size() <= std::size(few)) {
        std::copy(level->players.begin(), level->players.end(), few);
        players = std::span<Player* const>(few, level->players.size());
    } else {
        many = level->players;
        players = many;
    }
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
    // Every player's gauges are filled. A lone player also gains a heart; with more players the
    // dead are revived and the living get the charge alone.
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
            deathWave("Rainbow", 2.4, 1.8);
            deathWave("YellowWave", 2.8, 1.6);
            // Counted before the multiplier is worked out: the first diamond on hard gives (1 + 1)
            // * 2 = 4. The medal test is for exactly 13, so the 14th does not ask again.
            Game::diamonds += 1;
            chargePlayers();
            if (Game::diamonds == 13 && !Options::survivalMode)
                Achievements::unlock(Achievements::medal("diamonds"));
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
        // The angle between the bullet and its nearest player, or 90 if there is none or that one
        // is dead, is in degrees; sendAway() is given radians.
        Player* p = getNearestPlayerTo(b->x(), b->y(), false);
        const double a = p && !p->dead ? angleBetween(b->x(), b->y(), p->x(), p->y()) : 90;
        PlayerField::sendAway(*b, a * std::numbers::pi / 180);
    }
    deathWave("Wave", 3, 0.5);
    deathWave("Wave", 3.5, 0.7);
}

void Item::kill() {
    if (killed) return;
    // A coin that leaves uncollected still counts toward coinsMax, so collected and missed coins
    // are each counted once.
    if (!dead && value > 0) {
        dead = true;
        Game::coinsMax += 1;
    }
    if (tableLevel) tableLevel->removeItem(*this);
    Entity::kill();
    if (Game::gameJuggler && glow) Game::gameJuggler->removeTweens(*glow);
    if (parent()) {
        // Off the display at once; an item its layer owns is deleted by the level at its next frame, as
        // callers up the stack may still hold it.
        Level* level = Level::instance;
        // An item its parent does not own is only detached. An owned one with no level to take it
        // over is just hidden and stays with its layer.
        if (!ownedByParent())
            removeFromParent();
        else if (level)
            level->retireItem(releaseFromParent());
        else
            setVisible(false);
    }
}
