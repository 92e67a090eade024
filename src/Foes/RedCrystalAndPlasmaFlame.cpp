/*
 * Drives two minibosses in different ways. The crystal counts ticks: its pattern folds the tick
 * count into a cycle of rings, a charge and thrown balls, and each ball then steers itself through
 * the bounce behaviour. The flame has no pattern here; its armature's frame events lead to a pair
 * of side shots. Both add their death volleys only from Hard upward.
 */
#include "Foes/RedCrystalAndPlasmaFlame.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- CrystalRed ----

CrystalRed::CrystalRed(SpawnParams params) {
    graphic = "!Armatures/CrystalRed";
    radius = 45;
    HP = 220;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 1;
    scale = 0.6;
    particle = {"RubySmall", 600, 1.1, 1, &Effects::RED};
    plat = Platform{1.6, 80, true};
    dieSound = 92;
    hitSound = 89;
    disableRing = false;
    age = 6;
    init(params);
    period = 600;
    d = byDifficulty(80, 40, 20);
}

void CrystalRed::pattern() {
    const int q = p % period;
    // Tested on p itself: 600 is no multiple of 80, so on Normal the rings shift from cycle to cycle.
    if (q >= 50 && q <= 500 && p % d == 0) {
        kit::originAt(*this, 3, -70);
        bulletWave("OrangeDot", 3.3);
        const double t = q - 50;
        const double e = getAngleToPlayer();
        makeSound(252);
        // The speed follows the phase, from 1 at phase 50 to 5.5 at phase 500. On Normal the first
        // cycle fires at phases 80 to 480 (speeds 1.3 to 5.3), while the second starts at tick
        // 720, phase 120, with 1.7.
        kit::ringFrom(Bullets::rubySmall, e, 15, 1 + t / 100);
    }
    if (q == 500) startCharging(0.5, &Effects::ORANGE);
    if (q == 550) stopCharging();
    // One ball on Normal, two on Hard and four on Heavenly, 10 ticks apart, each aimed afresh.
    if (q == 560 || (isHard() && q == 570) || (isHell() && (q == 580 || q == 590))) {
        kit::playSound(138); // the throw is heard whatever the foe sounds say
        kit::originAt(*this, 3, 70);
        bulletWave("OrangeDot", 3.3);
        kit::fire(Bullets::orangeBall, getAngleToPlayer(), 6, &CrystalRed::bounce, {300});
    }
}

void CrystalRed::bounce(Bullet& b, BehaviorParams& params) {
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0 && b.y() <= kit::FIELD_HEIGHT && b.y() >= 0) return;
    kit::originAt(b);
    b.angle = b.getAngleToPlayer();
    b.rotate(0);
    b.bulletWave("OrangeDot", 2.2);
    // Reached only outside the field, so a ball older than its limit of 300 flies on while inside
    // and fades at its next crossing.
    const double limit = params.num(0);
    if (limit != 0 && b.age > limit && !b.dead) b.fadeAnimation();
}

void CrystalRed::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // The difficulty test sits in the loop condition, so Normal fires nothing. Each 40-degree
    // sector gets small rubies on its axis and a big one halfway to the next.
    for (int k = 0; k < 9 && isHard(); ++k) {
        const double b = aim + k * 40;
        kit::fire(Bullets::rubyBig, b + 20, 2);
        kit::cluster(Bullets::rubySmall, b, {{0, 2.2}, {0, 1.8}});
        if (isHell())
            kit::cluster(Bullets::rubySmall, b, {{-2.5, 2.1}, {2.5, 2.1}, {-2.5, 1.9}, {2.5, 1.9}, {-5, 2}, {5, 2}});
    }
    deathWave("Wave", 1.7, 0.7);
    bulletWave("RubyBig", 6);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(CrystalRed);

// ---- PlasmaFlame ----

PlasmaFlame::PlasmaFlame(SpawnParams params) {
    graphic = "!Armatures/PlasmaFire";
    radius = 55;
    HP = 300;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 6;
    particle = {"PaleBall", 400, 1, 0.7, &Effects::FIERY, true};
    plat = Platform{1.3, 80, true};
    dieSound = 144;
    hitSound = 145;
    disableRing = false;
    init(params);
    registerShoot(&PlasmaFlame::shoot);
}

void PlasmaFlame::shoot(const FrameEvent& event) {
    if (!active) return;
    if (event.name == "shoot1" || event.name == "shoot2" || event.name == "shoot3") sideshot();
}

void PlasmaFlame::sideshot() {
    makeSound(143);
    for (const double side : {1.0, -1.0}) {
        kit::originAt(*this, side * 120, 0);
        bulletWave("OrangeBall", 1.2);
        // Drawn anew for each side: the right ball leaves within 9 degrees of 0, the left one
        // within 9 degrees of 180.
        const double spread = kit::random(-9, 9);
        kit::fire(Bullets::orangeBall, (side > 0 ? 0 : 180) + spread, 7, Bullets::plasmaFire);
    }
}

void PlasmaFlame::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::orangeBall, aim, 120, 3, Bullets::plasmaFire);
    // Heavenly also passes the Hard test, so the two rings of three interleave into six balls, 60
    // degrees apart.
    if (isHell()) kit::ringFrom(Bullets::orangeBall, aim + 60, 120, 3, Bullets::plasmaFire);
    deathWave("FireWave", 1.6, 0.7);
    bulletWave("OrangeDot", 11);
    kit::shake(7);
}

TORVASSE2_FOE_KIND(PlasmaFlame);
