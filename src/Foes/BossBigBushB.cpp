/*
 * Runs a leaf-throwing boss whose constructor sets its stats and hands twelve patterns to the Boss
 * base. A pattern does its set-up inside the initPattern block, then uses the tick count p, mostly
 * modulo a period, to decide when to fire. The fields a, c, d, s and t are shared scratch whose
 * meaning changes with the pattern, so a pattern that relies on a starting value sets it there.
 * Shots leave from the shared Bullet origin, which has to be moved first. Larger shapes hang
 * orbiters on a carrier bullet, and two patterns give the carrier a static function that does the
 * firing.
 */
#include "Foes/BossBigBushB.h"

#include <cmath>

TORVASSE2_FOE_KIND(BossBigBushB);

using kit::isHard;
using kit::isHell;

BossBigBushB::BossBigBushB(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigBushB";
    radius = 165;
    collisionRadius = 146;
    initBoss();
    particle.texture = "OrangeBigLeaf";
    particle.max = 1000;
    particle.size = 1.5;
    particle.alpha = 0.5;
    particle.color = &Effects::ORANGE;
    particle.spin = true;
    patternHP = 1200;
    score = 14000;
    dieSound = 13;
    hitSound = 6;
    hitSound2 = 24;
    dieSound2 = 185;
    hurtSound = 185;
    hurtSound2 = 312;
    bossFactory = "bosses4";
    // A function-local static: the table is built when the first bush is constructed and shared by
    // later ones, so it must not depend on one instance.
    static const auto table = patternTable<BossBigBushB>(
        &BossBigBushB::leafCarriers, &BossBigBushB::leafFans, &BossBigBushB::counterCurves,
        &BossBigBushB::diamondFans, &BossBigBushB::nineFans, &BossBigBushB::risingWalls,
        &BossBigBushB::spinningEmitters, &BossBigBushB::leafWheels, &BossBigBushB::fallingFlowers,
        &BossBigBushB::glidingTurret, &BossBigBushB::mines, &BossBigBushB::expandingTurret);
    setPatterns(table);
    kit::playSound(312);
    init(params);
}

// The carrier appears at the current Bullet origin, so callers set that first. The reference is
// returned so that a turret pattern can attach a firing function and a glide, while mines ignore
// it. The diamonds are laid from 0 in steps of 45, whatever angle the core was given.
Bullet& BossBigBushB::redCarrier(double angle, double life, double ring) {
    Bullet& core = kit::fire(Bullets::redHuge, angle, 0, Bullets::doNothing, {life});
    for (int k = 0; k < 360; k += 45)
        kit::orbiter(core, Bullets::redDiamond, k, 0, {ring, 1, k});
    return core;
}

void BossBigBushB::leafCarriers() {
    patternTime = 23;
    if (initPattern(-50)) {
        kit::waveSpeed(0.94);
        armature->play("idle");
        sweepX(550, 250);
        period = 33;
        a = 0;
        // Degrees between carriers: 60 puts six round the bush, 30 puts twelve.
        t = kit::byDifficulty(60, 30, 30);
    }
    if (p % 33 != 0) return;
    makeSound(248);
    // A quarter step per volley, 15 degrees on Normal and 7.5 otherwise, so the ring of carriers
    // lines up with itself again only on every fourth volley. The 4.0 keeps the half degree that
    // integer division would drop.
    a += t / 4.0;
    // Each carrier takes a still flower of leaves out; when it fades they fly off from where they are.
    for (d = 0; d < 360; d += t) {
        const pf::Point at = getPointOnCircle(120, d + a);
        Bullet::setOrigin(at.x, at.y);
        flash("OrangeDot", 2.8);
        Bullet& core = kit::fire(Bullets::orangeBallGlow, d + a, 1.6, Bullets::doNothing, {60});
        for (int k = 0; k < 360; k += 45)
            kit::orbiter(core, Bullets::orangeLeaf, k + a + d, 2.2, {23, 0, k + a + d, true});
        // On Heavenly eight big leaves sit at 22.5 degrees, midway between the small ones, and a
        // little closer to the core (20 against 23).
        if (isHell())
            for (int k = 0; k < 360; k += 45)
                kit::orbiter(core, Bullets::orangeBigLeaf, k + a + d + 22.5, 2.5, {20, 0, k + a + d + 22.5, true});
    }
}

void BossBigBushB::leafFans() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(0.9);
        armature->play("idle");
        sweepX(470, 330);
        d = isHell() ? 22 : 40;
        a = 0;
    }
    if (p % d != 0) return;
    makeSound(248);
    Bullet::setOrigin(x(), y());
    flash("OrangeDot", 4.5);
    // Half the 45-degree step between fans. A fan spans 30 degrees and leaves a gap from 30 to 45,
    // and the next volley's fan, from 22.5 to 52.5, covers that gap, so no lane stays open for
    // long.
    a += 22.5;
    for (int i = 0; i < 360; i += 45) {
        // Ten pairs, at j from 0 to 27, plus the closing leaf at 30 make 21 small leaves per fan.
        // The in-between leaves are slightly faster, which gives the front a saw-toothed edge.
        for (int j = 0; j < 30; j += 3) {
            kit::fire(Bullets::orangeLeaf, a + i + j, 2.5);
            kit::fire(Bullets::orangeLeaf, a + i + j + 1.5, 2.6);
        }
        kit::fire(Bullets::orangeLeaf, a + i + 30, 2.5);
        if (isHard()) kit::fire(Bullets::orangeBigLeaf, a + i + 35, 2.5);
        if (isHell()) kit::fire(Bullets::orangeBigLeaf, a + i + 37.5, 2.6);
        if (isHard()) kit::fire(Bullets::orangeBigLeaf, a + i + 40, 2.5);
    }
}

void BossBigBushB::counterCurves() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(1);
        armature->play("idle");
        sweepX(500, 300);
        // Degrees between bullets: 12, 9 and 6 give rings of 30, 40 and 60.
        spacing = kit::byDifficulty(12, 9, 6);
        period = kit::byDifficulty(160, 120, 80);
        a = 0;
    }
    // The two rings curve apart round the direction the last diamond ring was aimed.
    auto salvo = [this] {
        makeSound(248);
        flash("OrangeDot", 4);
        kit::ringFrom(Bullets::orangeBigLeaf, a, spacing, 2.5, Bullets::curve, {0.32});
        kit::ringFrom(Bullets::orangeBigLeaf, a, spacing, 2.5, Bullets::curve, {-0.32});
    };
    // One period holds four beats. With 160 ticks, orange salvos come at 0 from the left and 80
    // from the right, with aimed red rings at 40 and 120 from the middle.
    const int k = p % period;
    if (k == 0) {
        Bullet::setOrigin(x() - 120, y() - 70);
        salvo();
    }
    if (k == period / 2) {
        Bullet::setOrigin(x() + 120, y() - 70);
        salvo();
    }
    if (k == period / 4 || k == 3 * period / 4) {
        Bullet::setOrigin(x(), y() - 60);
        // Kept in the field because the next orange salvo starts from the same angle. Until the
        // first red ring that angle is the 0 from the set-up.
        a = kit::aimAngle(*this);
        makeSound(248);
        flash("RedDot", 4.7);
        kit::ringFrom(Bullets::redDiamond, a, spacing, 2.7);
    }
}

void BossBigBushB::diamondFans() {
    patternTime = 23;
    if (initPattern(-150)) {
        kit::waveSpeed(1.05);
        armature->play("tired");
        sweepX(250, 550);
        Waves::BONE_WALL(300, 400, 9, true, 4, 150);
        period = kit::byDifficulty(70, 55, 40);
        d = kit::byDifficulty(6, 9, 12);
        c = 0;
        sendToBack(); // under the wall
    }
    if (p % period == 0) {
        // Steps through the three muzzle offsets below. The test is for equality, so c must enter
        // the pattern below 3: other patterns leave values such as 10 or 60 in it, and without the
        // reset in the set-up the index would run past both arrays. The first volley uses entry 1.
        if (++c == 3) c = 0;
        static constexpr double dx[] = {0, -30, 80}, dy[] = {-60, -120, -100};
        makeSound(249);
        Bullet::setOrigin(x() + dx[c], y() + dy[c]);
        flash("RedDot", 2.5);
        a = kit::aimAngle(*this);
        // Each of the d rows is three diamonds wide and faster than the one before, so the column
        // stretches as it flies. Six rows run from speed 2 to 3.25, twelve from 2 to 4.75.
        for (int j = 0; j < d; ++j)
            for (double off : {3.0, 0.0, -3.0})
                kit::fire(Bullets::redDiamond, a + off, 2 + j / 4.0);
    }
    // Moves the origin to a random point in the crown for the leaf rings below. It has to stay
    // after the diamond volley, which uses its own muzzle.
    Bullet::setOrigin(x() - 100 + kit::random(0, 200), y() - 50 - kit::random(0, 100));
    // With the Heavenly period of 40 the second ring never comes up.
    if (p % period == 15 || (isHard() && p % period == 45)) {
        makeSound(246);
        flash("OrangeDot", 3.5);
        kit::ringFrom(Bullets::orangeLeaf, 0, 10, 2.8);
    }
    if (isHell() && p % period == 30) {
        makeSound(248);
        flash("OrangeDot", 4);
        for (int k = 0; k < 360; k += 10) {
            kit::fire(Bullets::orangeBigLeaf, k, 2.4);
            kit::fire(Bullets::orangeBigLeaf, k + 2, 2.4);
        }
    }
}

void BossBigBushB::nineFans() {
    patternTime = 24;
    if (initPattern(-50)) {
        kit::waveSpeed(0.92);
        armature->play("tired");
        sweepX(330, 470);
        d = kit::byDifficulty(40, 30, 20);
        s = kit::byDifficulty(20, 10, 5);
        a = 0;
        Waves::BONE_WALL(300, 400, 6, true, 4, 150);
        sendToBack();
    }
    if (p % d == 0) {
        makeSound(248);
        Bullet::setOrigin(x(), y());
        flash("OrangeDot", 4.5);
        // Half of the 40-degree step. The fans fill 0 to 20 degrees of each step, so the next
        // volley fills the 20 to 40 left open by this one.
        a += 20;
        for (int i = 0; i < 360; i += 40) {
            for (int j = 0; j <= 18; j += 3) {
                kit::fire(Bullets::orangeLeaf, a + i + j, 2.9);
                kit::fire(Bullets::orangeBigLeaf, a + i + j + 1.5, 2.95);
            }
            kit::fire(Bullets::orangeLeaf, a + i + 20, 2.9);
        }
    }
    // s is a double, so the remainder needs fmod. It holds only whole numbers (20, 10 or 5), which
    // keeps the comparison with 0 exact.
    if (std::fmod(p, s) == 0) {
        Bullet::setOrigin(x(), y() - 60);
        makeSound(252);
        flash("PaleDot", 2.7);
        for (int k = 0; k < 4; ++k) kit::fire(Bullets::paleCoral, kit::random(0, 360), 2);
        kit::fire(Bullets::paleCoralBig, kit::random(0, 360), 1.7);
    }
}

void BossBigBushB::risingWalls() {
    patternTime = 25;
    if (initPattern(-400)) {
        kit::waveSpeed(1);
        armature->play("tired");
        glide("y", y() - 50, 1);
        sweepX(250, 550);
        s = kit::byDifficulty(12, 6, 3);
        c = 0;
    }
    // Three rows on the pattern's 1st, 21st and 41st tick, each higher than the last.
    if (c == 0 || c == 20 || c == 40) {
        Waves::BONE_WALL(320 - 2 * c, 400, 9, true, 4 + c / 20, 150);
        sendToBack();
    }
    // Counts the calls since the set-up, apart from p, so the walls keep their timing whatever
    // value p starts from. The heights passed are 320, 280 and 240, with 4, 5 and 6 as the
    // matching later argument.
    ++c;
    if (std::fmod(p, s) == 0) {
        makeSound(252);
        Bullet::setOrigin(x() + kit::random(-120, 120), y() + kit::random(-75, 75));
        flash("OrangeDot", 2.8);
        // Angle 90 points straight down, so a range of 0 to 180 sends the spray sideways and
        // downward but never up.
        for (int k = 0; k < 2; ++k) kit::fire(Bullets::orangeBallGlow, kit::random(0, 180), 1.2 + kit::random(0, 0.5));
        for (int k = 0; k < 3; ++k) kit::fire(Bullets::orangeDot, kit::random(0, 180), 1.7 + kit::random(0, 1));
    }
}

void BossBigBushB::spinningEmitters() {
    patternTime = 26;
    if (initPattern(-500)) {
        kit::waveSpeed(1);
        armature->play("tired");
        glide("y", y() - 50, 1);
        sweepX(250, 550);
        s = kit::byDifficulty(4, 2, 2);
        c = 0;
        a = 0;
    }
    if (c == 0 || c == 20 || c == 40) {
        Waves::BONE_WALL(320 - 2 * c, 400, 15, false, 3 + c / 20, 150);
        sendToBack();
    }
    ++c;
    if (std::fmod(p, s) != 0) return;
    // The angle is left to grow past 360. The emitters stand at a / 1.5, which is 240 when a is
    // 360, so wrapping a there would make them jump.
    a += 7.324;
    makeSound(252);
    // The emitters turn at two thirds of the firing angle's rate, so the shots leave at a growing slant.
    auto emitters = [this](double angle) {
        struct Arm {
            double at;
            const ProjectileType* type;
            double speed;
        };
        const Arm arms[] = {{0, &Bullets::orangeBigLeaf, 3.3},
                            {180, &Bullets::orangeBigLeaf, 2.5},
                            {90, &Bullets::orangeLeaf, 3.3},
                            {270, &Bullets::orangeLeaf, 2.5}};
        for (const Arm& arm : arms) {
            // Position and direction use different angles: with a at 90 the first emitter stands
            // at 60 but fires at 90, a slant of 30 degrees.
            const pf::Point at = getPointOnCircle(80, angle / 1.5 + arm.at);
            Bullet::setOrigin(at.x, at.y);
            flash("OrangeDot", 2.8);
            kit::fire(*arm.type, angle + arm.at, arm.speed);
        }
    };
    emitters(a);
    if (isHell()) emitters(-a);
}

void BossBigBushB::leafWheels() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(1);
        armature->play("mad");
        period = kit::byDifficulty(150, 100, 50);
        a = 0;
        t = 30;
        // An inclusive limit for a loop that steps by 5, not a count: 4 gives one leaf per spoke,
        // 6 gives two (0 and 5) and 10 gives three (0, 5 and 10).
        c = kit::byDifficulty(4, 6, 10);
    }
    if (p % period != 0) return;
    makeSound(248);
    // Half of t, which matches the 30-degree step between wheels below. Each volley therefore
    // places its wheels midway between those of the last.
    a += t / 2.0;
    for (int i = 0; i < 360; i += 30) {
        const pf::Point at = getPointOnCircle(190, i + a);
        Bullet::setOrigin(at.x, at.y);
        flash("OrangeDot", 2.8);
        Bullet& core = kit::fire(Bullets::emptyBulletBig3, a + i, 1.7);
        for (int k = 0; k < 360; k += 30)
            for (int j = 0; j <= c; j += 5)
                kit::orbiter(core, Bullets::orangeBigLeaf, k + a + i + j, 2.2, {100, 0, k + a + i + j});
        if (isHard())
            for (int k = 0; k < 360; k += 90)
                kit::orbiter(core, Bullets::orangeBigLeaf, k + a + i, 2.2, {16, 1, k + a + i});
    }
}

void BossBigBushB::fallingFlowers() {
    patternTime = 28;
    if (initPattern(200)) {
        kit::waveSpeed(0.96);
        armature->play("mad");
        sweepX(250, 550);
        period = kit::byDifficulty(55, 32, 22);
        c = kit::byDifficulty(60, 40, 30);
    }
    if (p % period != 0) return;
    makeSound(246);
    for (int j = 0; j < 3; ++j) {
        Bullet::setOrigin(kit::random(0, 800), -10);
        // The j term staggers the three flowers: their speeds start at 1.5, 2 and 2.5, each with
        // up to 1 added at random, so they seldom fall side by side.
        Bullet& core = kit::fire(Bullets::orangeBallGlow, 90, 1.5 + kit::random(0, 1) + j / 2.0);
        for (int i = 0; i < 360; i += 90) {
            kit::orbiter(core, Bullets::orangeBigLeaf, i, 0, {20, 0, i});
            kit::orbiter(core, Bullets::orangeLeaf, i, 0, {30, 0, i});
        }
    }
    Bullet::setOrigin(kit::random(0, 800), -10);
    Bullet& core = kit::fire(Bullets::orangeBallGlow2, 90, 2 + kit::random(0, 1));
    for (int i = 0; i < 360; i += 90) {
        kit::orbiter(core, Bullets::orangeBigLeaf, i, 0, {20, 0, i});
        kit::orbiter(core, Bullets::orangeLeaf, i, 0, {30, 0, i});
        kit::orbiter(core, Bullets::orangeBigLeaf, i, 0, {40, 0, i});
        // This leaf and the next stand 40 degrees to either side of the petal but are turned only
        // 5 degrees away from it, so they point nearly the same way as the petal.
        kit::orbiter(core, Bullets::orangeBigLeaf, i + 5, 0, {40, 0, i + 40});
        kit::orbiter(core, Bullets::orangeBigLeaf, i - 5, 0, {40, 0, i - 40});
        kit::orbiter(core, Bullets::orangeLeaf, i, 0, {50, 0, i});
        kit::orbiter(core, Bullets::orangeBigLeaf, i, 0, {60, 0, i});
    }
    for (int i = 0; i < 360; i += 90) {
        kit::orbiter(core, Bullets::orangeBigLeaf, i + 45, 0, {20, 0, i + 45});
        kit::orbiter(core, Bullets::orangeLeaf, i + 45, 0, {30, 0, i + 45});
    }
    // Two dots start at each spot and circle in opposite directions. The step c of 60, 40 or 30
    // makes 12, 18 or 24 dots, and it must never be 0 or the loop would not end.
    for (int i = 0; i < 360; i += c) {
        kit::orbiter(core, Bullets::orangeDot, i, 0, {130, 0.33, i});
        kit::orbiter(core, Bullets::orangeDot, i, 0, {130, -0.33, i});
    }
}

void BossBigBushB::glidingTurret() {
    patternTime = 28;
    if (initPattern()) {
        kit::waveSpeed(1.04);
        armature->play("mad");
        sweepX(250, 550);
        period = kit::byDifficulty(90, 36, 18);
    }
    if (p % period != 0) return;
    makeSound(254);
    Bullet::setOrigin(x(), y() - 60);
    Bullet& core = redCarrier(a, 180, 30);
    core.setAltFunction(turret, {});
    targetNearestPlayer();
    // With no player to aim at, the turret stays where it was launched. Otherwise it glides to the
    // spot the player held at launch and does not follow later moves.
    if (targetPlayer) {
        pf::TweenProps glide{{"x", targetPlayer->x()}, {"y", targetPlayer->y()}};
        glide.transition = pf::Transitions::EASE_IN_OUT_2;
        Tweens::bulletTween(core, 1, std::move(glide));
    }
}

void BossBigBushB::turret(Bullet& carrier, BehaviorParams&) {
    // Holds fire for the first 60 ticks of age, then shoots on every second tick. As a static
    // function it knows nothing of the bush and works from the carrier alone.
    if (carrier.p % 2 != 0 || carrier.age <= 60 || carrier.dead) return;
    if (carrier.p % 4 == 0) makeSound(252);
    kit::originAt(carrier);
    carrier.bulletWave("RedDot", 1.2);
    const double aim = carrier.getAngleToPlayer();
    kit::fire(Bullets::redDiamond, aim + kit::random(-10, 10), 5 + kit::random(0, 1));
    // An extra slow shot away from the player, within 10 degrees of straight back. The interval
    // has to be even, since odd ticks never get this far.
    if (isHell() && carrier.p % 6 == 0) kit::fire(Bullets::redGlow, aim + kit::random(-10, 10) + 180, 1 + kit::random(0, 1));
}

void BossBigBushB::mines() {
    patternTime = 28;
    if (initPattern(-50)) {
        kit::waveSpeed(1.18);
        armature->play("mad");
        sweepX(250, 550);
        // Drops points left from an earlier run, so nothing pulses or goes off until the first
        // batch is picked below.
        arr.clear();
        period = kit::byDifficulty(75, 40, 25);
        t = kit::byDifficulty(11, 21, 26);
    }
    if (p % period == 0) {
        arr.clear();
        for (int k = 0; k < t; ++k) arr.push_back({float(kit::random(0, 800)), float(kit::random(0, 600))});
    }
    if (p % 4 == 0)
        for (const pf::Point& at : arr) { // the warning pulses
            Bullet::setOrigin(at.x, at.y);
            flash("RedDot", 2);
        }
    // The last tick before a new batch replaces the points, so the mines open exactly where the
    // warnings pulsed. On Normal that is 74 ticks after the points were picked.
    if (p % period == period - 1) {
        makeSound(253);
        for (const pf::Point& at : arr) {
            Bullet::setOrigin(at.x, at.y);
            flash("RedDot", 3.6);
            redCarrier(0, 45, 38);
        }
    }
}

void BossBigBushB::expandingTurret() {
    patternTime = 33;
    if (initPattern(250)) {
        kit::waveSpeed(0.98);
        armature->play("tired");
        period = kit::byDifficulty(160, 110, 80);
        // Static because turret2 has no bush to ask, so turrets already in flight read it too. It
        // must be above 0 before one fires, as a step of 0 would keep the loop in turret2 from
        // ending.
        dd = kit::byDifficulty(180, 120, 90);
        p = 0; // the first turret leaves on this tick
    }
    if (p % period != 0) return;
    makeSound(254);
    Bullet::setOrigin(x(), y() - 60);
    Bullet& core = redCarrier(a, 360, 33);
    core.setAltFunction(turret2, {});
    targetNearestPlayer();
    if (targetPlayer) {
        pf::TweenProps glide{{"x", targetPlayer->x()}, {"y", targetPlayer->y()}};
        glide.transition = pf::Transitions::EASE_IN_OUT_2;
        Tweens::bulletTween(core, 2, std::move(glide));
    }
}

void BossBigBushB::turret2(Bullet& carrier, BehaviorParams&) {
    if (carrier.p % 4 != 0 || carrier.p <= 120 || carrier.dead) return;
    // An int field: the angle loses its fraction, and one that cuts to 0 is taken again next time.
    if (carrier.tempNum == 0) carrier.tempNum = carrier.getAngleToPlayer();
    makeSound(252);
    // Leaves two of every five beats empty: shots come at 128, 132 and 136, and pause at 140 and
    // 144. The sound above plays on the empty beats as well.
    if (carrier.p % 20 == 0 || carrier.p % 20 == 4) return;
    // Up to 390, not 360: the aimed direction is emitted twice.
    for (int i = 0; i < 390; i += dd) {
        // The firing points move outward by 16 per beat, from 32 at tick 128 to 48 at 132, along
        // spokes fixed by the stored angle. Each point fires both ways at right angles to its
        // spoke.
        point2 = carrier.getPointOnCircle((carrier.p - 120) * 4, i + carrier.tempNum);
        Bullet::setOrigin(point2.x, point2.y);
        carrier.bulletWave("RedDot", 1.8);
        kit::fire(Bullets::redBall, i + carrier.tempNum + 90, 2.2);
        kit::fire(Bullets::redBall, i + carrier.tempNum - 90, 2.2);
    }
}

void BossBigBushB::deathBlast() {
    deathBurst({.hell = &Bullets::paleCoralBig,
                .hard = &Bullets::orangeBigLeaf,
                .base = &Bullets::orangeLeaf,
                .ring = "FireWave",
                .flash = "OrangeDot"});
}
