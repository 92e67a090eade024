/*
 * Gives two runes the same rhythm, one volley per period at phase 60, and a shared death that
 * differs only in bullet type and flash. The yellow rune's squares are left to fly once fired. The
 * red rune's cluster carries the chase behaviour, which steers it on each step, watches its age
 * and turns it into a ring.
 */
#include "Foes/Runes.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// Both runes die the same way, in their own colour: 12 bullets on Hard, 24 at 15 degrees on Heavenly.
void runeDeath(Foe& rune, const ProjectileType& type, const char* flash) {
    kit::originAt(rune);
    const double a = rune.getAngleToPlayer();
    // Turned half a step off the aim, this ring leaves the player in a gap between two bullets;
    // the Heavenly ring below fills the gaps and sends one bullet straight at them.
    if (isHard()) kit::ring(type, 12, a + 15, 30, 3.5);
    if (isHell()) kit::ring(type, 12, a, 30, 3.5);
    rune.deathWave("FireWave", 1.1, 0.5);
    rune.bulletWave(flash, 5);
    if (rune.armature) rune.armature->play("dead");
    kit::shake(3);
}

} // namespace

// ---- RuneYellow ----

RuneYellow::RuneYellow(SpawnParams params) {
    graphic = "!Armatures/RuneYellow";
    radius = 26;
    HP = 32;
    score = 250;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 150, 0.8, 0.7, &Effects::FIERY};
    plat = Platform{1, 45, true};
    dieSound = 40;
    dieSound2 = 97;
    hitSound = 148;
    init(params);
}

void RuneYellow::pattern() {
    period = byDifficulty(160, 140, 120);
    if (p % period != 60) return;
    kit::originAt(*this, 0, -3);
    bulletWave("YellowDot", 2.1);
    targetNearestPlayer();
    makeSound(246);
    const double a = getAngleToPlayer();
    // One line: the later squares a little faster, so they string out along it.
    kit::fire(Bullets::yellowSquare, a, 2);
    if (isHard()) kit::fire(Bullets::yellowSquare, a, 2.1);
    if (isHell()) {
        kit::fire(Bullets::yellowSquare, a, 2.2);
        kit::fire(Bullets::yellowSquare, a, 2.3);
    }
}

void RuneYellow::onDeath() {
    runeDeath(*this, Bullets::yellowRectangle, "YellowDot");
}

TORVASSE2_FOE_KIND(RuneYellow);

// ---- RuneRed ----

RuneRed::RuneRed(SpawnParams params) {
    graphic = "!Armatures/RuneRed";
    radius = 26;
    HP = 32;
    score = 250;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 150, 0.8, 0.7, &Effects::FIERY};
    plat = Platform{1, 45, true};
    dieSound = 40;
    dieSound2 = 96;
    hitSound = 148;
    init(params);
}

void RuneRed::pattern() {
    period = byDifficulty(300, 240, 180);
    // The first volley comes at tick 60 on every difficulty; the next at 360, 300 or 240.
    if (p % period != 60) return;
    kit::originAt(*this, 0, -3);
    bulletWave("RedDot", 2.3);
    targetNearestPlayer();
    makeSound(246);
    Bullet& cluster =
        kit::fire(Bullets::redCluster, getAngleToPlayer(), 2.5, &RuneRed::chase, {0.03, 0.03, 2.5, 100});
    // The behaviour steers by the bullet's own target, so the rune's choice is handed over here.
    cluster.targetPlayer = targetPlayer;
}

void RuneRed::chase(Bullet& b, BehaviorParams& p) {
    // The steering is the common chase's; only the end differs (a burst instead of a fade).
    BehaviorParams steer = p;
    // Clears the life in the copy only, so the common chase never fades the cluster; the real
    // limit is still read from p below.
    steer.setNum(3, 0);
    Bullets::chase(b, steer);
    const double life = p.num(3);
    if (life == 0 || b.age <= life || b.dead) return;
    // Read before the explosion starts, so the ring opens where the cluster was.
    const double x = b.x(), y = b.y();
    b.explodeAnimation();
    makeSound(248);
    // Without a behaviour the exploding cluster can neither steer on nor burst a second time.
    b.behavior = nullptr;
    Bullet::setOrigin(x, y);
    // Steps of 40, 20 or 10 degrees make 9, 18 or 36 lines.
    kit::ringFrom(Bullets::redLong, 0, byDifficulty(40, 20, 10), 2.2);
}

void RuneRed::onDeath() {
    runeDeath(*this, Bullets::redGlow, "OrangeDot");
}

TORVASSE2_FOE_KIND(RuneRed);
