/*
 * Runs the bombs' life from sinking to blast: pattern() kills a bomb that gets too low, onDeath()
 * fires the bullets and schedules explode(), which then damages foes nearby. Subclasses supply
 * just their fields and burst().
 */
#include "Foes/BigBombs.h"

using kit::isHard;
using kit::isHell;

void BigBomb::fields(const char* armature, double hp) {
    graphic = armature;
    radius = 41;
    HP = hp;
    score = 0;
    particle = {"WhiteDot", 200, 1.4, 1, &Effects::FIERY};
    plat = Platform{1, 50, true};
    dieSound = 41;
    hitSound = 22;
}

// The damage far exceeds the bombs' 50 or 60 HP, so a sunk bomb dies through the usual hit path.
void BigBomb::pattern() {
    if (y() >= kit::FIELD_HEIGHT - 50) hit(9999);
}

void BigBomb::onDeath() {
    if (armatureSprite) armatureSprite->setVisible(false);
    Bullet::setOrigin(x(), y());
    burst();
    kit::after(*this, BLAST_DELAY, [this] { explode(); });
    deathWave("FireWave", 1.9, 0.7);
    deathWave("YellowWave", 1.7, 1);
    Bullet::setOrigin(x(), y());
    bulletWave("OrangeDot", 8);
    kit::shake(2);
}

void BigBomb::explode() {
    int count = 0;
    // By index: a bomb the blast sets off only schedules its own blast, but a death may still fill slots.
    for (std::size_t i = 0; i < kit::foeTable().size(); ++i) {
        Foe* foe = kit::foeTable()[i];
        if (!foe || foe->killed || !foe->onScreen || foe->dead) continue;
        // Squared distances avoid a root. A big bomb as target has radius 41, so r is about 27.3
        // and it is reached up to about 123 px away.
        const double dx = foe->x() - x(), dy = foe->y() - y(), r = foe->radius / RADIUS_SHARE;
        if (dx * dx + dy * dy - r * r > BLAST_REACH * BLAST_REACH) continue;
        foe->hit(BLAST_DAMAGE);
        ++count;
        // Reported with the running count after each foe hit.
        Achievements::unlock(Achievements::bomb, count);
    }
}

BombBigCopper::BombBigCopper(SpawnParams params) {
    fields("!Armatures/BombCopperBig", 50);
    init(params);
}

// 15 balls on Normal, 30 on Hard, 55 on Heavenly.
void BombBigCopper::burst() {
    bulletExplosion(15, Bullets::orangeBall);
    if (isHard()) bulletExplosion(15, Bullets::orangeBall);
    if (isHell()) bulletExplosion(25, Bullets::orangeBall);
}

BombBigSteel::BombBigSteel(SpawnParams params) {
    fields("!Armatures/BombSteelBig", 60);
    init(params);
}

// 30 bullets on Normal, 60 on Hard, 100 on Heavenly.
void BombBigSteel::burst() {
    bulletExplosion(30, Bullets::orangeDot);
    if (isHard()) bulletExplosion(30, Bullets::orangeDot);
    if (isHell()) {
        bulletExplosion(10, Bullets::orangeBall);
        bulletExplosion(30, Bullets::orangeDot);
    }
}

TORVASSE2_FOE_KIND(BombBigCopper);
TORVASSE2_FOE_KIND(BombBigSteel);
