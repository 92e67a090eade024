/*
 * Fires the volleys of three large sea foes, which share one closing effect. The puffer fish and
 * the coral monster shoot on labels in their animations, and the fish's onComplete keeps its two
 * animations taking turns; the squid shoots from its tick pattern instead. Some aims outlive a
 * single volley: the fish's target is chosen on its first label and kept for the later ones, and
 * the coral monster's pink aim also turns its next rings.
 */
#include "Foes/SeaMinibosses.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The end of each of the three: the big ring, the big flash and a shake.
void bigDeath(Foe& f) {
    if (f.armature) f.armature->play("dead");
    f.deathWave("Wave", 1.5, 0.7);
    f.bulletWave("PaleDot", 8);
    kit::shake(4);
}

} // namespace

// ---- PufferFish ----

PufferFish::PufferFish(SpawnParams params) {
    graphic = "!Armatures/SpikeFish";
    radius = 53;
    HP = 110;
    score = 700;
    item = &Item::RUPEE_GREEN;
    items = 1;
    scale = 0.55;
    particle = {"PaleCoral", 300, 1, 0.5, &Effects::WHITE, true};
    plat = Platform{1.6, 60, true};
    dieSound = 16;
    dieSound2 = 233;
    hitSound = 4;
    init(params);
    registerShoot(&PufferFish::shoot);
}

// "idle" plays once and hands over to "shoot", whose labels carry the volleys, and back.
void PufferFish::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    // Once dead, the fish must not start another round over its "dead" animation.
    if (dead || !armature) return;
    if (event.name == "idle") {
        armature->play("shoot");
    } else if (event.name == "shoot") {
        p = 0;
        armature->play("idle");
    }
}

void PufferFish::shoot(const FrameEvent& event) {
    kit::originAt(*this);
    if (!active) return;
    if (event.name == "shoot1") {
        targetNearestPlayer();
        makeSound(248);
        // A step of 18 gives 20 spines a ring. Over the three labels the offsets run 0 and 6, 2
        // and 8, 4 and 10, so while the aim holds still the later rings fall between the earlier
        // ones. The later labels start faster but brake to lower speeds.
        spikes(10, 2.6, 18, 0);
        spikes(10, 2.3, 18, 6);
    } else if (event.name == "shoot2" && isHard()) {
        makeSound(248);
        spikes(13, 2.3, 18, 2);
        spikes(13, 2, 18, 8);
    } else if (event.name == "shoot3" && isHell()) {
        makeSound(248);
        spikes(16, 2, 18, 4);
        spikes(16, 1.7, 18, 10);
    }
}

void PufferFish::spikes(double startSpeed, double endSpeed, double step, double offset) {
    // Needed on every call: the loop below leaves the origin at its last spine, 50 px from the
    // centre, and the second ring of a label would otherwise take its aim from there.
    kit::originAt(*this);
    const double e = getAngleToPlayer(targetPlayer);
    for (double k = 0; k < 360; k += step) {
        const double a = k + offset + e;
        const pf::Point at = getPointOnCircle(50, a);
        Bullet::setOrigin(at.x, at.y);
        kit::fire(Bullets::cactus, a, startSpeed, Bullets::slowdown, {endSpeed, 0.88});
    }
}

void PufferFish::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // The Hard ring sits 5 degrees off the aim, half its step. Heavenly adds a faster one on the
    // aim itself, so together they send a ball every 5 degrees.
    if (isHard()) kit::ringFrom(Bullets::blueBall, a + 5, 10, 2.5);
    if (isHell()) kit::ringFrom(Bullets::blueBall, a, 10, 3);
    bigDeath(*this);
}

TORVASSE2_FOE_KIND(PufferFish);

// ---- Squid ----

Squid::Squid(SpawnParams params) {
    graphic = "!Armatures/Squid";
    radius = 50;
    HP = 300;
    score = 1800;
    item = &Item::RUPEE_BLUE;
    items = 2;
    scale = 0.5;
    disableRing = false;
    particle = {"PaleCoral", 300, 0.9, 0.5, &Effects::WHITE, true};
    plat = Platform{1.6, 60};
    dieSound = 234;
    dieSound2 = 233;
    hitSound = 4;
    init(params);
}

void Squid::pattern() {
    // No phase offset here: a cross leaves on each multiple of 16, 8 or 4 ticks, so Heavenly fires
    // four times as often as Normal.
    if (p % byDifficulty(16, 8, 4) != 0) return;
    makeSound(258);
    kit::originAt(*this, 0, 50);
    // A cross that turns with the squid's age; each wave carries its own whirl, which the behaviour
    // winds down as it goes.
    for (double k : {0.0, 90.0, 180.0, 270.0})
        kit::fire(Bullets::blueWave, k + age / 5, 3, Bullets::whirlpool, {12, 0.2, 180});
    bulletWave("BlueDot", 2);
}

void Squid::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::paleCoral, a + 5, 10, 2.3);
    // Unlike the puffer fish's second ring, this one is slower than the first and trails behind
    // it.
    if (isHell()) kit::ringFrom(Bullets::redCoral, a, 10, 2);
    bigDeath(*this);
}

TORVASSE2_FOE_KIND(Squid);

// ---- CoralMonster ----

CoralMonster::CoralMonster(SpawnParams params) {
    graphic = "!Armatures/CoralMonster";
    radius = 53;
    HP = kit::survivalMode() ? 800 : 600;
    score = 5000;
    item = &Item::RUPEE_BLUE;
    items = 5;
    disableRing = false;
    particle = {"PaleCoral", 400, 1, 0.6, &Effects::SANDY};
    plat = Platform{1.3, 80, true};
    dieSound = 16;
    dieSound2 = 199;
    hitSound = 75;
    init(params);
    registerShoot(&CoralMonster::shoot);
}

void CoralMonster::shoot(const FrameEvent& event) {
    // An inactive monster skips its labels altogether, so neither the aim nor the ring turn moves
    // on.
    if (!active) return;
    if (event.name == "shoot1") {
        shootRings();
    } else if (event.name == "shoot2") {
        // Aimed from wherever the origin was last left, by this foe or any other, before the darts
        // move it.
        t = getAngleToPlayer();
        kit::originAt(*this, 70, -50);
        makeSound(246);
        // Both arms use the aim stored above, so their two stars of darts point the same way, 140
        // px apart.
        shootPink();
        kit::originAt(*this, -70, -50);
        shootPink();
    }
}

void CoralMonster::shootRings() {
    kit::originAt(*this, 0, -70);
    bulletWave("BlueBall", 1.2);
    makeSound(248);
    const int pairs = byDifficulty(1, 2, 3);
    for (int a = 0; a < 360; a += 20) {
        // Until the first pink volley t is 0, so the early rings are turned by their own offset
        // alone.
        const double centre = a + t + of;
        kit::fire(Bullets::blueWave, centre, 1.7);
        // Each of the 18 centres becomes a bundle of 3, 5 or 7 waves, 2 degrees apart. On Heavenly
        // a bundle reaches 6 degrees to either side, which leaves a gap of 8 degrees to the next.
        for (int j = 1; j <= pairs; ++j)
            kit::pair(Bullets::blueWave, centre, 2 * j, 1.7);
    }
    // Half the 20-degree step: with an unchanged aim, the next ring's bundles are centred in this
    // ring's gaps, and the one after that lines up with this one again.
    of += 10;
}

void CoralMonster::shootPink() {
    bulletWave("PinkBall", 1);
    const BehaviorParams split =
        byDifficulty<BehaviorParams>({0, 18, 4, 2, 93, 2.2}, {0, 16, 4, 3, 93, 2.3}, {0, 12, 4, 4, 93, 2.5});
    // Six darts, 60 degrees apart, with one of them on the stored aim.
    for (int a = 0; a < 360; a += 60)
        kit::fire(Bullets::pinkDot, a + t, 12, Bullets::splitInTwo, split);
}

void CoralMonster::onDeath() {
    kit::originAt(*this);
    // Normal gets only the closing effect, Hard three coral bursts and Heavenly a fourth, the pale
    // one, fired before the pink.
    if (isHard()) {
        bulletExplosion(16, Bullets::redCoral);
        bulletExplosion(16, Bullets::redCoralBig);
    }
    if (isHell()) bulletExplosion(16, Bullets::paleCoral);
    if (isHard()) bulletExplosion(16, Bullets::pinkCoral);
    bigDeath(*this);
}

TORVASSE2_FOE_KIND(CoralMonster);
