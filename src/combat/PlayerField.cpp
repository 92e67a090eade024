#include "combat/PlayerField.h"

#include "combat/Bullet.h"
#include "combat/Foe.h"

#include <numbers>
#include "core/Level.h"

void PlayerField::fire(std::string_view type, double x, double y, double angle, double speed, Player* owner) {
    if (onFire) onFire(FiredShot{type, x, y, angle, speed, owner});
}

bool PlayerField::foeInPlay(const Foe& foe) { return !foe.dead && !foe.killed; }

void PlayerField::hitFoe(Foe& foe, double damage) {
    if (onFoeHit) onFoeHit(foe, damage);
}

void PlayerField::hurtAllFoes(double damage) {
    if (onHurtAll) onHurtAll(damage);
}

void PlayerField::clearBullets(double steps) {
    if (Level::instance) Level::instance->clearBullets(steps, false);
}

void PlayerField::screenShake(double) {}

double PlayerField::foeRadius(const Foe&) { return 20; }

void PlayerField::burst(Player&, double, double) {}

void PlayerField::sendAway(Bullet& bullet, double radians) {
    bullet.dead = true;
    bullet.setRotation(float(radians + std::numbers::pi / 2));
}
