/*
 * Carries out what a player's weapons do by passing it on to the shots, foes, level and screen
 * effects. For fired shots and foe damage, a watcher that is set hears of the event first, so it
 * sees the foe before the damage lands.
 */
#include "combat/PlayerField.h"

#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "combat/Shot.h"

#include "combat/Foe.h"
#include <cmath>

#include "core/Effects.h"
#include "core/Level.h"
#include "platform/system/Trig.h"
#include <numbers>

void PlayerField::fire(const ProjectileType& type, double x, double y, double angle, double speed,
                       Player* owner) {
    if (onFire) onFire(FiredShot{type.name, x, y, angle, speed, owner});
    // Shot::create takes no position, so the origin must be set before it for each shot.
    Shot::setOrigin(x, y);
    Shot::create(angle, speed, type, owner);
}

bool PlayerField::foeInPlay(const Foe& foe) {
    // A foe inside a shield or bubble is reached only once its container is gone, as for shots.
    return !foe.dead && !foe.killed && foe.onScreen && (!foe.container || foe.container->dead);
}

void PlayerField::hitFoe(Foe& foe, double damage) {
    if (onFoeHit) onFoeHit(foe, damage);
    foe.hit(damage);
}

void PlayerField::hurtAllFoes(double damage) {
    if (onHurtAll) onHurtAll(damage);
    Foe::hurtAllFoes(damage);
}

void PlayerField::clearBullets(double steps) {
    if (Level::instance) Level::instance->clearBullets(steps, false);
}

void PlayerField::screenShake(double amount) {
    Effects::screenShake(amount);
}

double PlayerField::foeRadius(const Foe& foe) {
    return foe.radius;
}

void PlayerField::sendAway(Bullet& bullet, double radians) {
    bullet.dead = true;
    // The bullet flies opposite to `radians`: 0 gives speeds of -15 and 0, with the picture turned
    // a quarter circle from `radians`.
    bullet.setRotation(float(radians + std::numbers::pi / 2));
    bullet.speedX = pf::trig::cos(radians) * -15;
    bullet.speedY = pf::trig::sin(radians) * -15;
    bullet.behavior = nullptr;
    bullet.behavior2 = nullptr;
}
