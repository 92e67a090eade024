/*
 * The whole worm is built in one go: the head's constructor attaches the first body, whose
 * constructor attaches the next, handing down a smaller count until it runs out. Head and bodies
 * fire on beats of their own, while body and tail look at the piece ahead on each pattern() call.
 * As a link drains only once the piece ahead is dead, the head's death sets off the others one
 * after another, each ending in wormDeath.
 */
#include "Foes/Worms.h"

using kit::isHard;
using kit::isHell;

namespace {

// Every piece's death: `count` green dots on Hard, as many cactus needles more on Heavenly, then the
// ring, the flash and the shake.
void wormDeath(Foe& piece, int count) {
    kit::originAt(piece);
    if (isHard()) piece.bulletExplosion(count, Bullets::greenDot);
    if (isHell()) piece.bulletExplosion(count, Bullets::cactus);
    piece.deathWave("Wave", 1.3, 0.7);
    piece.bulletWave("GreenDot", 6);
    kit::shake(3);
}

} // namespace

// ---- WormLink ----

void WormLink::linkFields(const char* look) {
    graphic = look;
    radius = 36;
    HP = 9999;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"WhiteDot", 120, 0.8, 0.5, &Effects::GREEN};
    plat = Platform{1.2, 60, true};
    dieSound = 16;
    hitSound = 4;
    scale = 0.55;
}

void WormLink::drainIfAheadDead() {
    const Entity* ahead = liveParent();
    if (ahead && !ahead->dead) return;
    // From the full 9999 this takes ten calls: nine leave 999, the tenth leaves -1 and triggers
    // the hit.
    HP -= DRAIN;
    if (HP <= 0) hit(9999);
}

// ---- WormBody ----

WormBody::WormBody(SpawnParams params) {
    linkFields("!Armatures/WormBody");
    score = 200;
    init(params);
    // len must be set before makeTail reads it. With 0 the chain ends at this body, without a
    // tail.
    len = params.length.value_or(0);
    if (len != 0) makeTail();
    d = kit::byDifficulty(30, 18, 9);
}

void WormBody::makeTail() {
    if (tailOut_) return;
    tailOut_ = true;
    // A head with len 4 gives bodies holding 3, 2 and 1, and the last attaches the tail, so four
    // pieces follow the head. The countdown stops only at 1 or 0, so a length must not be
    // negative.
    if (len == 1)
        attachPart<WormTail>(0, -52);
    else
        attachPart<WormBody>(0, -40, SpawnParams{.length = len - 1});
}

void WormBody::pattern() {
    if (p % d == 2) {
        makeSound(252);
        const double ox = x() + kit::random(-25, 25);
        Bullet::setOrigin(ox, y() + kit::random(-25, 25));
        bulletWave("PaleDot", 1.6);
        kit::fire(Bullets::cactus, kit::random(0, 360), 2.3);
    }
    // Kept outside the fire test, so the drain runs on each call and not once per d.
    drainIfAheadDead();
}

void WormBody::onDeath() { wormDeath(*this, 15); }

TORVASSE2_FOE_KIND(WormBody);

// ---- WormTail ----

WormTail::WormTail(SpawnParams params) {
    linkFields("!Armatures/WormTail");
    score = 500;
    init(params);
}

void WormTail::pattern() { drainIfAheadDead(); }

void WormTail::onDeath() { wormDeath(*this, 30); }

TORVASSE2_FOE_KIND(WormTail);

// ---- WormHead ----

WormHead::WormHead(SpawnParams params) {
    graphic = "!Armatures/WormHead";
    radius = 36;
    HP = 150;
    score = 500;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"WhiteDot", 120, 0.8, 0.5, &Effects::GREEN};
    plat = Platform{1.2, 60, true};
    dieSound = 16;
    dieSound2 = 200;
    hitSound = 4;
    scale = 0.55;
    init(params);
    // Testing the optional first keeps an absent length from being read. This must precede
    // makeTail, which hands on len - 1.
    if (params.length && *params.length != 0) len = *params.length;
    makeTail();
}

void WormHead::makeTail() {
    if (tailOut) return;
    tailOut = true;
    attachPart<WormBody>(0, -30, SpawnParams{.length = len - 1});
}

void WormHead::pattern() {
    if (p % 15 != 2) return;
    makeSound(252);
    const double ox = x() + kit::random(-25, 25);
    Bullet::setOrigin(ox, y() + kit::random(0, 30));
    bulletWave("GreenDot", 2);
    const double aim = getAngleToPlayer();
    auto dot = [aim](const ProjectileType& type, double spread, double speed, double speedRange) {
        // The spread goes to both sides, the speed range only upwards: 1.5 with a range of 1 gives
        // 1.5 to 2.5.
        const double angle = aim + kit::random(-spread, spread);
        kit::fire(type, angle, speed + kit::random(0, speedRange));
    };
    if (isHard()) dot(Bullets::greenDot, 45, 1.5, 1);
    dot(Bullets::greenDot, 60, 1.5, 1);
    if (isHell()) dot(Bullets::greenBall, 45, 1.2, 2.0 / 3);
}

void WormHead::onDeath() { wormDeath(*this, 30); }

TORVASSE2_FOE_KIND(WormHead);
