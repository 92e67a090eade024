/*
 * Runs the fire bird as a small state machine and the red bat as a timed burst. The bird's pattern
 * throws fireballs in state 0 and moves to state 1 by playing the dive animation; that animation's
 * event then starts the fall and state 2, in which pattern sheds embers. The bat stores an angle
 * and a target at the start of a burst, and its later shots read both back.
 */
#include "Foes/FireBirdAndRedBat.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- BirdFire ----

BirdFire::BirdFire(SpawnParams params) {
    graphic = "!Armatures/BirdFire";
    radius = 33;
    HP = 28;
    score = 300;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"Feather", 70, 0.6, 0.5, &Effects::RED, true};
    plat = Platform{1.1, 40, true};
    dieSound = kit::pick({111, 113, 49});
    hitSound = 20;
    init(params);
    registerShoot(&BirdFire::shoot);
}

void BirdFire::pattern() {
    if (diving == 0) {
        // This sums kit::step() rather than reading p, so the dive delay runs separately from the
        // fireball cycle, which fires at p = 50, 170, 290.
        diveCounter += kit::step();
        period = 120;
        if (p % period == 50) pew();
        if (diveCounter > diveDelay) {
            if (armature) armature->play("dive");
            diving = 1;
        }
        return;
    }
    // In state 1 the bird neither throws nor sheds; it waits for the dive event to reach shoot.
    if (diving != 2) return;
    // Embers shed along the fall.
    period = byDifficulty(16, 8, 4);
    if (p % period != 0) return;
    Bullet::setOrigin(x() - kit::random(0, 33), y() + kit::random(-50, 50));
    bulletWave("OrangeDot", 1.4);
    const double angle = kit::random(0, 360);
    kit::fire(Bullets::orangeDot, angle, kit::random(0, 2), Bullets::doNothing, {180});
}

void BirdFire::pew() {
    kit::originAt(*this, 0, 55);
    bulletWave("OrangeDot", 2);
    // The reference is kept because the spinning dots are attached to this very ball. Difficulty
    // changes only the dots, through r and s.
    Bullet& ball = kit::fire(Bullets::bigFireball, getAngleToPlayer(), 2.7);
    const double r = byDifficulty(20, 28, 35);
    const double s = byDifficulty(60, 45, 30);
    makeSound(246);
    kit::orbiters(ball, Bullets::orangeDot, r, 6, s);
}

void BirdFire::shoot(const FrameEvent& event) {
    // A dive label that finds the bird still flying in is lost; a later one may find it in place.
    if (event.name != "dive" || !active || dived) return;
    // The end point is fixed when the event arrives: a bird at y = 200 falls to 850.
    pf::TweenProps fall{{"y", float(y() + 650)}};
    fall.transition = pf::Transitions::EASE_IN;
    fall.onComplete = [this] { kill(); }; // gone off the bottom: no death, no score
    Tweens::plainTween(*this, 2.2, std::move(fall));
    dived = true; // no label reaches it again
    ++diving;
}

void BirdFire::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Twelve fireballs, 30 degrees apart; Heavenly's second dozen at the same speed fills the
    // gaps, making one ring of 24.
    if (isHard()) kit::ringFrom(Bullets::fireball, aim, 30, 3);
    if (isHell()) kit::ringFrom(Bullets::fireball, aim + 15, 30, 3);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 5);
}

TORVASSE2_FOE_KIND(BirdFire);

// ---- BatRed ----

BatRed::BatRed(SpawnParams params) {
    graphic = "!Armatures/BatRed";
    radius = 30;
    HP = 27;
    score = 350;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"Feather", 60, 0.5, 0.5, &Effects::RED, true};
    plat = Platform{1, 42, true};
    dieSound = 118;
    dieSound2 = kit::pick({193, 194, 195});
    hitSound = 116;
    init(params);
}

// Takes no aim of its own: the caller must have set the angle and targetPlayer beforehand.
void BatRed::homing(const ProjectileType& type, double flash) {
    kit::originAt(*this, 0, 25);
    makeSound(252);
    bulletWave("RedDot", flash);
    kit::fire(type, a, 3, Bullets::chase, {0.03, 0.03, 3, 180}).targetPlayer = targetPlayer;
}

void BatRed::pattern() {
    period = 140;
    const int q = p % period;
    // Together with the shots at 50 and 80 this gives two bullets a burst on Normal, four on Hard
    // (50, 60, 70, 80) and seven on Heavenly, one every 5 ticks.
    if ((isHell() && (q == 55 || q == 65 || q == 75)) || (isHard() && (q == 60 || q == 70)))
        homing(Bullets::redDot, 1.6);
    // The burst's angle and target are both taken here and kept to its end.
    if (q == 50) {
        kit::originAt(*this, 0, 25);
        a = getAngleToPlayer();
        targetNearestPlayer();
    }
    // Must stay below the block above, since the shot at 50 already uses the angle and target
    // taken there.
    if (q == 50 || q == 80) homing(Bullets::redOrbit, 2);
}

void BatRed::onDeath() {
    kit::originAt(*this);
    // Picks the target afresh, as the one from the last burst may no longer be the nearest. The
    // chasers start at fixed angles, not aimed ones, and rely on homing to turn.
    targetNearestPlayer();
    const auto chaser = [this](double angle) {
        kit::fire(Bullets::redOrbit, angle, 3, Bullets::chase, {0.03, 0.03, 3, 180}).targetPlayer = targetPlayer;
    };
    if (isHard())
        for (double angle : {0, 90, 180, 270}) chaser(angle);
    if (isHell())
        for (double angle : {45, 135, 225, 315}) chaser(angle);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(BatRed);
