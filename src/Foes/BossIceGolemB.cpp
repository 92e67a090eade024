/*
 * Runs a boss through twelve patterns of leaves, thorns and flowers, using the same pose helpers
 * as BossIceGolem. A pattern's set-up tick chooses the difficulty-dependent counts and steps and
 * stores them in shared fields such as b, s, t and period; later ticks read them, so a value
 * missing from the set-up would be left over from another pattern. All but the closing spiral wait
 * for ready() before they fire. Falling and side-thrown shots carry a behavior that turns them
 * into new shots once they pass the bottom or the right edge.
 */
#include "Foes/BossIceGolemB.h"

#include "Foes/IceGolemPoses.h"

TORVASSE2_FOE_KIND(BossIceGolemB);

using kit::isHard;
using kit::isHell;

BossIceGolemB::BossIceGolemB(SpawnParams params) {
    graphic = "!Armatures/!Bosses/IceGolemB";
    radius = 140;
    collisionRadius = 120;
    initBoss();
    particle.texture = "Leaf";
    particle.max = 1200;
    particle.size = 1.5;
    particle.alpha = 1;
    particle.color = &Effects::GREEN;
    particle.spin = true;
    scale = 0.45;
    patternHP = 1170;
    score = 10500;
    dieSound = 42;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 23;
    hurtSound2 = 310;
    armX = 30;
    armY = 80;
    partY = 100;
    bossFactory = "bosses3";
    static const auto table = patternTable<BossIceGolemB>(
        &BossIceGolemB::circlingStreams, &BossIceGolemB::sideRows, &BossIceGolemB::thornRain,
        &BossIceGolemB::leafOrbs, &BossIceGolemB::flowerRings, &BossIceGolemB::flowerCarriers,
        &BossIceGolemB::wideningSalvos, &BossIceGolemB::flowerCrosses, &BossIceGolemB::curlingStream,
        &BossIceGolemB::homingBalls, &BossIceGolemB::swayingRain, &BossIceGolemB::closingSpiral);
    setPatterns(table);
    init(params);
    kit::playSound(306);
    registerShoot(&BossIceGolemB::shoot);
}

void BossIceGolemB::onComplete2() { golem::poseCompleted(*this); }

void BossIceGolemB::shoot(const FrameEvent& event) { golem::stomp(*this, event, "GreenBall"); }

bool BossIceGolemB::ready(int pose) { return golem::inStance(*this, pose); }

void BossIceGolemB::circlingStreams() {
    patternTime = 22;
    if (initPattern(50)) {
        kit::waveSpeed(0.93);
        golem::strikePose(*this, 2);
        b = kit::byDifficulty(180, 120, 90);
        t = kit::byDifficulty(1, 3, 6);
        period = 4;
    }
    if (!ready(2)) return;
    // The turn comes before the 4-tick gate, so the muzzles move about 4.9 degrees between
    // volleys. The leaves use 4 * a and swing four times as fast, about 19.7 degrees.
    a += 1.234;
    if (p % 4 != 0) return;
    makeSound(250);
    for (d = 0; d < 360; d += b) {
        const pf::Point at = getPointOnCircle(110, d + a);
        Bullet::setOrigin(at.x, at.y);
        for (s = 0; s < t; ++s) kit::fire(Bullets::greenLong, d + a, 3 + s / 3.0);
        if (isHell()) kit::fire(Bullets::bigLeaf, d + 4 * a + 90, 1.5);
        kit::fire(Bullets::leaf, d + 4 * a + 95, 1.7);
        flash("GreenDot", 1.6);
    }
}

void BossIceGolemB::sideRows() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.8);
        golem::strikePose(*this, 3);
        c = -125;
        period = isHard() ? 2 : 3;
        t = kit::byDifficulty(1, 3, 6);
        s = kit::byDifficulty(3, 4, 5);
    }
    if (!ready(3)) return;
    if (p % period != 0) return;
    c += 25;
    // The sweep starts and ends 125 px outside the field, which is five row spacings. After a wrap
    // to -125 the sixth row of Heavenly (k = 5) is already at y = 0 while the first is still far
    // above.
    if (c >= kit::FIELD_HEIGHT + 125) c = -125;
    static const ProjectileType* const rows[6] = {&Bullets::greenGlow, &Bullets::greenDot, &Bullets::greenDot,
                                                  &Bullets::greenDot,  &Bullets::greenDot, &Bullets::greenThorn};
    // The left-hand rows mirror the right-hand ones about the middle, 12.5 px lower.
    for (int k = 0; k < t; ++k) {
        Bullet::setOrigin(kit::FIELD_WIDTH + 10, c + 25 * k);
        kit::fire(*rows[k], 180, s);
    }
    for (int k = 0; k < t; ++k) {
        Bullet::setOrigin(-10, 587.5 - c - 25 * k);
        kit::fire(*rows[k], 0, s);
    }
}

void BossIceGolemB::thornRain() {
    patternTime = 23;
    if (initPattern(250)) {
        kit::waveSpeed(0.7);
        golem::strikePose(*this, 3);
        c = 40;
        period = 7;
        t = kit::byDifficulty(1, 2, 4);
    }
    if (!ready(3)) return;
    if (p % 7 != 0) return;
    c += 40;
    if (c >= kit::FIELD_WIDTH) c = 40;
    // The thorns trail the sweep at its own 40 px step, so columns are hit on successive volleys:
    // on Heavenly c = 200 drops at 200, 160, 120 and 80, and the next volley at 240, 200, 160 and
    // 120.
    for (int k = 0; k < t; ++k) {
        Bullet::setOrigin(c - 40 * k, -10);
        kit::fire(Bullets::greenThorn, 90, 4, &BossIceGolemB::leafBomb);
    }
    for (int k = 0; k < t; ++k) {
        Bullet::setOrigin(kit::FIELD_WIDTH - c + 40 * k, -10);
        kit::fire(Bullets::greenThorn, 90, 4, &BossIceGolemB::leafBomb);
    }
}

void BossIceGolemB::leafOrbs() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.88);
        golem::strikePose(*this, 6);
        period = 40;
        b = isHell() ? 10 : 12;
        s = kit::byDifficulty(180, 120, 72);
    }
    if (!ready(6)) return;
    if (p % 40 != 0) return;
    makeSound(248);
    a += 5.34;
    // The counts multiply: on Heavenly 36 balls with five leaves each make 216 bullets per volley,
    // so a smaller b or s quickly raises the load.
    for (d = 0; d < 360; d += b) {
        Bullet::setOrigin(x(), y() - 36);
        flash("GreenBall", 1.6);
        Bullet& carrier = kit::fire(Bullets::greenBall, d + a, 2);
        for (t = 0; t < 360; t += s) kit::orbiter(carrier, Bullets::bigLeaf, t + 180, 0, {24, 1, double(t)});
    }
}

void BossIceGolemB::flowerRings() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.95);
        golem::strikePose(*this, 2);
        period = 60;
        b = isHell() ? 10 : 15;
    }
    if (!ready(2)) return;
    Bullet::setOrigin(x(), y() - 100);
    a += 0.234;
    auto curvingRing = [this](double turn) {
        makeSound(248);
        flash("GreenBall", 1.2);
        kit::ringFrom(Bullets::greenGlow, a, b / 2, 2.8, Bullets::curve, {turn});
    };
    if (isHard() && p % 60 == 0) curvingRing(0.2);
    if (p % 60 == 15 || p % 60 == 45) {
        makeSound(248);
        flash("PinkBall", 1.4);
        // The two flower rings are offset by half a step, so flowers of one start between those of
        // the other; the slight difference in speed then draws the rings apart.
        kit::ringFrom(Bullets::flower2, a + b / 2, b, 1.5);
        kit::ringFrom(Bullets::flower3, a, b, 1.6);
    }
    if (isHard() && p % 60 == 30) curvingRing(-0.2);
}

void BossIceGolemB::flowerCarriers() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.97);
        golem::strikePose(*this, 6);
        period = 25;
        b = kit::byDifficulty(120, 90, 72);
        s = kit::byDifficulty(60, 30, 20);
    }
    if (!ready(6)) return;
    Bullet::setOrigin(x(), y() - 100);
    // This runs on each tick once the pose is ready, not once per volley. Over 25 ticks it adds
    // 305.85 degrees, so successive volleys appear to step back by 54.15.
    a += 12.234;
    if (isHell() && p % 50 == 0) kit::ringFrom(Bullets::greenLong, a, 6, 2.8);
    if (p % 25 != 0) return;
    makeSound(248);
    for (d = 0; d < 360; d += b) {
        Bullet::setOrigin(x(), y() - 36);
        flash("PinkBall", 1.5);
        Bullet& carrier = kit::fire(Bullets::flower3, d + a, 2);
        // Each carrier gets a wide circle of 6, 12 or 18 dots by difficulty, and a tight one of
        // three flowers that turns twice as fast.
        for (t = 0; t < 360; t += s) kit::orbiter(carrier, Bullets::pinkDot, t + 180, 0, {80, 0.5, double(t)});
        for (t = 0; t < 360; t += 120) kit::orbiter(carrier, Bullets::flower3, t + 180, 0, {26, 1, double(t)});
    }
}

void BossIceGolemB::wideningSalvos() {
    patternTime = 22;
    if (initPattern(50)) {
        kit::waveSpeed(0.9);
        golem::strikePose(*this, 4);
        glide("x", x() + 200, 1);
        period = 30;
        t = kit::byDifficulty(1, 4, 7);
    }
    if (!ready(4)) return;
    if (p % 5 != 0) return;
    // Switching sides only at the start of a 30-tick cycle keeps all six salvos of that cycle on
    // the same muzzle.
    if (p % 30 == 0) alt = !alt;
    makeSound(248);
    if (alt)
        Bullet::setOrigin(x() - 30, y() + 90);
    else
        Bullet::setOrigin(x() - 290, y());
    a = kit::aimAngle(*this);
    flash("PinkBall", 1.3);
    flash("Flower2", 1.5);
    // Each salvo of a cycle opens 12 degrees wider than the last.
    const int step = p % 30 / 5;
    static const ProjectileType* const types[6] = {&Bullets::flower3, &Bullets::flower2, &Bullets::flower3,
                                                   &Bullets::flower2, &Bullets::flower3, &Bullets::pinkBall};
    for (int k = 0; k < t; ++k) {
        const double v = 4 - k / 3.0;
        // Step 0 fires a single shot because a pair with no spread would put two bullets on one
        // line. For p = 45 the step is 15 / 5 = 3, which gives an offset of 36 degrees.
        if (step == 0)
            kit::fire(*types[0], a, v);
        else
            kit::pair(*types[step], a, 12.0 * step, v);
    }
}

void BossIceGolemB::flowerCrosses() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.8);
        golem::strikePose(*this, 5);
        a = 0;
        glide("x", x() - 200, 1);
        t = kit::byDifficulty(4, 2, 1);
    }
    if (!ready(5)) return;
    if (p % t != 0) return;
    makeSound(252);
    Bullet::setOrigin(x() + 340, y() + 12);
    flash("PinkBall", 1.3);
    for (int k = 0; k < 4; ++k) kit::fire(Bullets::flower2, a + 90 * k, 2.5);
    // On Normal the cross turns 7.823 degrees every 4 ticks, about 1.96 a tick, against 2.41 on
    // Hard and 4.823 on Heavenly.
    a += 4.823;
    if (kit::isNormal()) a += 3;
    Bullet::setOrigin(x() + 120, y() + 60);
    flash("PinkBall", 1.3);
    kit::fire(Bullets::flower, kit::random(-10, 10), 9, &BossIceGolemB::leafBomb2);
}

void BossIceGolemB::curlingStream() {
    patternTime = 26;
    if (initPattern(150)) {
        kit::waveSpeed(0.85);
        golem::strikePose(*this, 1);
        period = kit::byDifficulty(56, 44, 32);
        glide("y", y() - 70, 1);
    }
    if (!ready(1)) return;
    if (p % 6 == 0) {
        makeSound(252);
        Bullet::setOrigin(x(), y() + 190);
        flash("PinkBall", 1.2);
        kit::ringFrom(Bullets::flower3, a, 72, 2.6, Bullets::curveOut, {4, 0.1, 60});
        a += 7.456;
    }
    // The rings come on Hard only; on Normal the tick keeps its sound and flashes as a tell.
    if (p % period == 20) {
        makeSound(248);
        Bullet::setOrigin(x(), y() + 190);
        flash("PinkBall", 1.5);
        flash("Flower3", 1.6);
        if (isHard()) kit::ringFrom(Bullets::flower2, a, 12, 2.3, Bullets::curveOut, {4, 0.1, 120});
        if (isHell()) kit::ringFrom(Bullets::flower2, a, 12, 2.3, Bullets::curveOut, {-4, -0.1, 120});
        // The stream above shares this angle, so each of these ticks also pushes its five arms on
        // by 9.2 degrees, even on Normal where no ring is fired.
        a += 9.2;
    }
}

void BossIceGolemB::homingBalls() {
    patternTime = 25;
    if (initPattern(100)) {
        kit::waveSpeed(0.95);
        golem::strikePose(*this, 2);
        sweep("x", kit::FIELD_WIDTH - 340, 3, 340, 6);
        b = kit::byDifficulty(360, 180, 120);
        period = 15;
    }
    if (!ready(2)) return;
    if (p % 15 != 0) return;
    makeSound(249);
    targetNearestPlayer();
    a += 60;
    // The target is chosen once before the loop, so all balls of a volley chase the same player.
    // On Heavenly the three muzzles are 120 degrees apart and the 60-degree step alternates
    // between two sets.
    for (d = 0; d < 360; d += b) {
        const pf::Point at = getPointOnCircle(120, d + a);
        Bullet::setOrigin(at.x, at.y);
        kit::fire(Bullets::pinkBall, d + a, 4, Bullets::chase, {0.07, 0.07, 4, 180}).targetPlayer = targetPlayer;
        // Backward flyers: they trail away from the ball with their faces toward it.
        kit::fire(Bullets::flower2, d + a + 90, -2);
        if (isHell()) kit::fire(Bullets::flower3, d + a + 120, -2.4);
        flash("PinkBall", 1.3);
        flash("Flower2", 1.5);
    }
}

void BossIceGolemB::swayingRain() {
    patternTime = 32;
    if (initPattern(300)) {
        kit::waveSpeed(1.08);
        golem::strikePose(*this, 3);
        sweep("x", kit::FIELD_WIDTH - 320, 3, 320, 6);
        t = kit::byDifficulty(18, 10, 5);
    }
    if (!ready(3)) return;
    struct Drop {
        const ProjectileType* type;
        double speed;
    };
    static const Drop drops[5] = {{&Bullets::flower, 1.4}, {&Bullets::pinkDot, 1.4}, {&Bullets::flower2, 1.9},
                                  {&Bullets::purpleDot, 1.4}, {&Bullets::flower3, 1.7}};
    for (int k = 0; k < 5; ++k) {
        // The position is drawn on every pass, whether or not a drop falls. Moving the draw inside
        // the test would change which random numbers later shots receive.
        Bullet::setOrigin(kit::random(0, kit::FIELD_WIDTH), -10);
        // One kind falls on each of the first five ticks of a t-tick cycle, so t must be at least
        // 5 for all of them to appear. At 5, on Heavenly, the rain has no pause.
        if (p % t == k) kit::fire(*drops[k].type, 90, drops[k].speed, Bullets::sway, {0.5, 1 - kit::random(0, 2)});
    }
}

void BossIceGolemB::closingSpiral() {
    patternTime = 32;
    if (initPattern(250)) {
        kit::waveSpeed(1);
        golem::strikePose(*this, 6);
        sweep("x", kit::FIELD_WIDTH - 250, 3, 250, 6);
    }
    // Not gated: the spiral runs through the A pose too.
    Bullet::setOrigin(x(), y() - 100);
    // At 7.7 degrees a tick the arm needs about 47 ticks for a full turn.
    a += 7.7;
    if (p % 2 == 0) makeSound(252);
    flash("PinkDot", 4);
    if (isHard()) kit::fire(Bullets::purpleLong, a, 2.5);
    kit::fire(Bullets::pinkDot, a, 2);
    if (isHell()) kit::fire(Bullets::pinkDot, a + 180, 2);
    // Loose flowers stray up to 5 degrees ahead of their arm at a speed between 1 and 2, so they
    // blur the spiral instead of tracing it.
    auto loose = [](const ProjectileType& type, double angle) {
        const double at = angle + kit::random(0, 5);
        kit::fire(type, at, 1 + kit::random(0, 1));
    };
    loose(Bullets::flower, a + 180);
    if (isHard()) loose(Bullets::flower2, a + 270);
    if (isHell()) loose(Bullets::flower3, a + 90);
}

void BossIceGolemB::deathBlast() {
    deathBurst({.hell = &Bullets::flower3,
                .hard = &Bullets::flower2,
                .base = &Bullets::pinkDot,
                .ring = "GreenWave",
                .flash = "PinkDot",
                .originDY = 100});
}

void BossIceGolemB::leafBomb(Bullet& b, BehaviorParams&) {
    if (b.y() <= kit::FIELD_HEIGHT) return;
    kit::originAt(b);
    b.explodeAnimation();
    // With the behavior cleared, the thorn cannot burst a second time while it is still below the
    // field.
    b.behavior = nullptr;
    Foe::makeSound(251);
    // The heading lies between -120 and -60, within 30 degrees of straight up, so the shot returns
    // into the field.
    kit::fire(Bullets::greenGlow, -120 + kit::random(0, 60), 1.5);
}

void BossIceGolemB::leafBomb2(Bullet& b, BehaviorParams&) {
    // Only the right edge counts, which suits flowers thrown within 10 degrees of due right.
    if (b.x() <= kit::FIELD_WIDTH) return;
    kit::originAt(b);
    b.explodeAnimation();
    b.behavior = nullptr;
    Foe::makeSound(251);
    // This range, 90 to 270, covers the whole left half-plane; the second flower keeps to the
    // narrower 120 to 240. Both therefore head back into the field.
    kit::fire(Bullets::smallFlower, 90 + kit::random(0, 180), 3.5);
    kit::fire(Bullets::flower, 120 + kit::random(0, 120), 3.5);
}
