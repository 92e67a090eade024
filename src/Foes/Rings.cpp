/*
 * Runs the ring and the bomb it leaves behind. The ring's pattern fires a volley built round one
 * unseen carrier bullet: the carrier is moved by a tween, and the dots are tied to it rather than
 * aimed themselves. On death the ring spawns the bomb, whose own pattern only watches its height
 * and ends in the same death volley as a shot would.
 */
#include "Foes/Rings.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- Ring ----

Ring::Ring(SpawnParams params) {
    graphic = "!Armatures/Ring";
    radius = 35;
    HP = 50;
    score = 400;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"WhiteDot", 100, 0.8, 1, &Effects::YELLOW};
    plat = Platform{1, 55, true};
    dieSound = 170;
    hitSound = 168;
    init(params);
}

void Ring::pattern() {
    if (p % 300 != 60) return;
    makeSound(246);
    pew();
}

void Ring::pew() {
    kit::originAt(*this, 0, 12);
    bulletWave("BlueDot", 2.2);
    const double r = byDifficulty(36, 48, 60), s = byDifficulty(60, 45, 30);
    // The wider the rings, the longer the carrier lives: 318, 354 or 390 steps.
    Bullet& carrier = kit::fire(Bullets::emptyBullet, 0, 0, Bullets::doNothing, {300 + (r - 30) * 3});
    targetNearestPlayer();
    // The glide takes the player's position at this moment and does not follow later moves. With
    // no target or an inert carrier the tween is skipped; the carrier has speed 0 of its own.
    if (targetPlayer && !carrier.inert()) {
        pf::TweenProps glide{{"x", targetPlayer->x()}, {"y", targetPlayer->y()}};
        glide.transition = pf::Transitions::EASE_OUT;
        Tweens::bulletTween(carrier, 2, std::move(glide));
    }
    kit::orbiters(carrier, Bullets::blueDot2, r, 6, s);
    // The inner ring has half the radius and twice the spacing: on Hard 24 and 90 against 48 and
    // 45.
    kit::orbiters(carrier, Bullets::blueDot2, r / 2, 6, 2 * s);
}

void Ring::onDeath() {
    if (isHard()) bulletExplosion(15, Bullets::yellowDot);
    if (isHell()) bulletExplosion(15, Bullets::yellowDot);
    // Its bomb drops from where it died, straight down.
    Formations::setManual(x(), y());
    // The spawn can yield no bomb, hence the test; the position must be set before it.
    if (RingBomb* bomb = spawn<RingBomb>(SpawnParams{.bullet = true})) {
        bomb->sendToBack();
        bomb->speedY = 2;
    }
    kit::originAt(*this);
    deathWave("Wave", 1.4, 0.5);
    bulletWave("YellowDot", 6);
}

TORVASSE2_FOE_KIND(Ring);

// ---- RingBomb ----

RingBomb::RingBomb(SpawnParams params) {
    graphic = "!Armatures/RingBomb";
    radius = 16;
    HP = 16;
    score = 0;
    item = nullptr;
    items = 0;
    particle = {"WhiteDot", 60, 0.8, 0.5, &Effects::BLUE};
    plat = Platform{0.5, 40, true};
    dieSound = 40;
    hitSound = 22;
    init(params);
}

void RingBomb::pattern() {
    // Far more than its 16 HP, so the fall ends in onDeath, where the burst is.
    if (y() >= BURST_Y) hit(9999);
}

void RingBomb::onDeath() {
    if (armatureSprite) armatureSprite->setVisible(false);
    bulletExplosion(25, Bullets::blueDot);
    // The bursts add up: one on Normal, two on Hard, three on Heavenly.
    if (isHard()) bulletExplosion(20, Bullets::blueDot);
    if (isHell()) bulletExplosion(35, Bullets::blueDot);
    deathWave("Wave", 1.3, 0.5);
    bulletWave("BlueDot", 5);
    kit::shake(3);
}

TORVASSE2_FOE_KIND(RingBomb);
