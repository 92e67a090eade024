/*
 * Drives a boss through twelve timed patterns, most of them built from rings, orbiters and rows
 * that start at the field's edges. The set-up branch of a pattern fixes pose, movement and
 * counters; after that the tick counter p decides when to fire, and the shared bullet origin must
 * be set before each shot. Two bullet behaviours carry on after firing: one dashes at its target
 * in bursts, the other drops bullets on the way. The lattice and the cage are built once and then
 * move by themselves, until a bomb has them built again.
 */
#include "Foes/BossWaspB.h"

#include <cmath>

TORVASSE2_FOE_KIND(BossWaspB);

using kit::isHard;
using kit::isHell;

std::span<const Boss::Pattern> BossWaspB::patternsInOrder() {
    static const auto table = patternTable<BossWaspB>(
        &BossWaspB::squareSpiral, &BossWaspB::hugeCarrier, &BossWaspB::circlingSquares,
        &BossWaspB::posedDashers, &BossWaspB::sideRows, &BossWaspB::posedCarriers, &BossWaspB::pairedRain,
        &BossWaspB::lowerSpray, &BossWaspB::slowingRings, &BossWaspB::aimedRings, &BossWaspB::lattice,
        &BossWaspB::cage);
    return table;
}

BossWaspB::BossWaspB(SpawnParams params)
    : WaspHive(params,
               {.armature = "BigWaspB",
                .particles = "BlueHexagon",
                .colour = &Effects::BLUE,
                .patternHP = 1150,
                .score = 13500,
                .dieSound = 304,
                .hitSound = 176,
                .hitSound2 = 24,
                .dieSound2 = 99,
                .hurtSound = 175,
                .hurtSound2 = 304,
                .entrySound = 304,
                .factory = "bosses4"},
               patternsInOrder()) {}

// Behaviour of the dashing bullets, with [life, interval, burst speed] in the list. Between bursts
// the bullet slows to a near stop; each burst restores the speed and aims anew at the target given
// when it was fired.
void BossWaspB::speedBursts(Bullet& bullet, BehaviorParams& list) {
    // With step and enemy speed at 1, a burst of 15 falls to 13.5 and then 12.15 on the next two
    // calls.
    bullet.speed *= 1 - 0.1 * kit::step() * kit::enemySpeed();
    // tempInt counts the bursts and so moves the threshold on by one interval each time: with an
    // interval of 60 and tempInt at 2, the next burst waits until the age passes 120.
    if (bullet.age > list.num(1) * bullet.tempInt) {
        bullet.speed = list.num(2);
        ++bullet.tempInt;
        bullet.angle = bullet.getAngleToPlayer(bullet.targetPlayer);
    }
    // Must follow the changes above, so that the new speed and angle reach the bullet's velocity
    // on this same tick.
    Bullets::setXYspeed(bullet);
    const double life = list.num(0);
    // A life of 0 means the bullet never explodes.
    if (life != 0 && bullet.age > life && !bullet.dead) {
        const auto serial = bullet.serial();
        Bullets::bulletExplosion(bullet, 8, Bullets::blueTriangle);
        // The burst may have taken this bullet's slot in the ring.
        if (bullet.serial() == serial) bullet.fadeAnimation();
    }
}

// Runs as a second behaviour beside the carrier's chase, paced by the bullet's own counter. It
// moves the shared origin to the carrier, so code that fires afterwards has to set its own origin
// again.
void BossWaspB::dropBullets(Bullet& bullet, BehaviorParams&) {
    if (bullet.p % 12 != 0 || bullet.dead) return;
    kit::originAt(bullet);
    bullet.bulletWave("BlueRing", 0.9);
    kit::fire(Bullets::blueHexagon, 90, 0.4, Bullets::doNothing, {220});
}

void BossWaspB::squareSpiral() {
    patternTime = 22;
    if (initPattern(-100)) {
        kit::waveSpeed(0.83);
        armature->play("idle4");
        sweep2("x", 300, 3, 500, 6);
        p = 0;
        a = 0;
        b = 4.8;
        g = 0;
        period = 24;
    }
    if (p % 2 != 0) return;
    const double step = kit::byDifficulty(60, 45, 30);
    // A slow drift on top of the spiral, applied only on the even ticks that fire.
    a += 0.342;
    makeSound(252);
    Bullet::setOrigin(x(), y() - 5);
    flash("BlueRing", 2.5);
    // p and the period are both even here, so q takes only even values and the test for 8 is met
    // once a cycle.
    const int q = p % period;
    if (isHard() && q == 8) {
        makeSound(246);
        // Half a step off, so the hexagons go midway between the arms of squares; the top level
        // adds one more ring 3 degrees to either side.
        kit::ringFrom(Bullets::blueHexagon, a + g + step / 2, step, b);
        if (isHell())
            for (double side : {-3.0, 3.0})
                kit::ringFrom(Bullets::blueHexagon, a + g + step / 2 + side, step, b);
    }
    // For the first 8 volleys of a cycle g stands still and the squares form nearly straight arms;
    // the last 4 volleys make the split.
    if (q < 16) {
        kit::ringFrom(Bullets::blueSquare, a + g, step, b);
    } else {
        // The arm splits in two, and the forward one carries on the spiral after.
        g += step / 8;
        // Four volleys move g by half a step, 30 degrees when step is 60. A ring looks the same
        // after a full step, so a + g and a - g meet again there, and the next cycle starts from
        // single arms.
        kit::ringFrom(Bullets::blueSquare, a + g, step, b);
        kit::ringFrom(Bullets::blueSquare, a - g, step, b);
    }
}

void BossWaspB::hugeCarrier() {
    patternTime = 22;
    if (initPattern(-100)) {
        kit::waveSpeed(0.99);
        armature->play("idle3");
        sweep2("x", 200, 5, 600, 10);
        bob2("y", 150, 5);
        p = 0;
        c = 0;
    }
    // c is still 0 at p = 0, so the first carrier waits one full period.
    if (p % kit::byDifficulty(100, 80, 70) != 0 || c < 20) {
        c += 1;
        return;
    }
    const int step = kit::byDifficulty(40, 20, 10);
    Bullet::setOrigin(x(), y() - 180);
    flash("BlueRing", 2);
    makeSound(248);
    targetNearestPlayer();
    const double angle = -15 + kit::random(0, 30);
    Bullet& host =
        kit::fire(Bullets::blueHuge2, angle, 3.5 + kit::random(0, 1.5), Bullets::chase, {0.07, 0.07, 4, 70});
    host.targetPlayer = targetPlayer;
    core = &host;
    // 9, 18 or 36 of each kind. The hexagons circle at 35 px and the triangles at 50 px the other
    // way, while the squares are not tied to the carrier and burst straight out from the muzzle.
    for (int start = 0; start < 360; start += step) {
        kit::orbiter(host, Bullets::blueHexagon, -start, 1.5, {35, 2, start, true});
        kit::orbiter(host, Bullets::blueTriangle, -start, 2, {50, -2, start, true});
        kit::fire(Bullets::blueSquare, -start, 3.5);
    }
}

void BossWaspB::circlingSquares() {
    patternTime = 24;
    if (initPattern(-150)) {
        kit::waveSpeed(0.91);
        armature->play("idle3");
        sweep2("x", 300, 1.5, 500, 3, 3);
        p = 0;
    }
    if (p % 5 != 0) return;
    const int step = kit::byDifficulty(180, 90, 40);
    makeSound(246);
    a += 6.356;
    // 2, 4 or 9 muzzles for each direction, on a circle of 140 px round the boss.
    for (d = 0; d < 360; d += step) {
        for (double turn : {1.0, -1.0}) {
            // The two sets of muzzles run round the circle in opposite directions, and the flight
            // angle turns twice as fast: with a = 10 and d = 0 they sit at 10 and -10 degrees and
            // fire at 20 and -20. The curve takes the opposite sign to the turn, which keeps the
            // halves mirrored.
            const pf::Point at = getPointOnCircle(140, turn * a + d, x(), y());
            Bullet::setOrigin(at.x, at.y);
            flash("BlueRing", 0.7);
            kit::fire(Bullets::blueSquare, turn * 2 * a + d, 4.5, Bullets::curve, {-0.2 * turn});
        }
    }
}

void BossWaspB::posedDashers() {
    patternTime = 26;
    if (initPattern(-100)) {
        kit::waveSpeed(0.96);
        armature->play("idle3");
        honeyY = 140;
        honeyWall();
        posingWalk();
        p = 0;
        bool1 = false;
    }
    // Each pose starts the series over from 250 px out.
    if (!ready) {
        c = 0;
        p = 0;
        return;
    }
    // The series ends before p = 50: with a period of 15 the last shot of a pose comes at p = 45.
    if (p % kit::byDifficulty(15, 9, 6) != 0 || p >= 50) return;
    makeSound(254);
    if (movingLeft) {
        // c goes down by 50 after each shot, so the muzzles step outward: 250, 300, then 350 px
        // left of the boss. The other branch mirrors this on the right.
        Bullet::setOrigin(x() - 250 + c, y() - 45);
        c -= 50;
    } else {
        Bullet::setOrigin(x() + 250 + c, y() - 45);
        c += 50;
    }
    flash("BlueRing", 1.4);
    flash("BlueDot", 2.8);
    // At whoever an earlier pattern picked: this one never aims anew.
    Bullet& huge = kit::fire(Bullets::blueHuge2, 0, 0, &BossWaspB::speedBursts, {240, 60, 15});
    // The bullet is fired at rest and needs this target: speedBursts aims each dash of speed 15 at
    // it, and explodes the bullet once its age passes 240.
    huge.targetPlayer = targetPlayer;
    core = &huge;
    if (isHard()) {
        const int step = isHell() ? 45 : 90;
        for (int start = 0; start < 360; start += step)
            kit::orbiter(huge, Bullets::blueHexagon, start, 3, {30, 2, start, true});
    }
}

void BossWaspB::sideRows() {
    patternTime = 24;
    if (initPattern(-100)) {
        kit::waveSpeed(0.99);
        armature->play("idle3");
        bob2("y", 100, 1.5);
        p = 0;
        b = 0;
        a = 0;
        period = 120;
    }
    // The distance between rows in px, not their number: a smaller value means denser rows.
    const int rows = kit::byDifficulty(200, 150, 100);
    if (p % 3 == 0) {
        makeSound(252);
        const int q = p % period;
        // The rows from the left slide down and back, those from the right up and back.
        if (q < 30) b += rows / 20.0;
        // q moves in threes, so each slide has 10 steps of a twentieth of the spacing and covers
        // half of it: at 200, 10 px a step and 100 px in all. Between slides b rests, and the
        // equal way back returns it to where the cycle began.
        if (q >= 60 && q < 90) b -= rows / 20.0;
        for (d = 0; d <= kit::FIELD_HEIGHT; d += rows) {
            Bullet::setOrigin(-10, d + b);
            kit::fire(Bullets::blueSquare, 0, 3);
            Bullet::setOrigin(810, d - b);
            kit::fire(Bullets::blueSquare, 180, 3);
        }
    }
    if (p % 30 == 0) {
        const int step = kit::byDifficulty(36, 18, 9);
        Bullet::setOrigin(x(), y() - 180);
        flash("BlueRing", 1.6);
        makeSound(248);
        // Half a step, so each burst goes through the gaps of the last. Dividing by 2.0 matters at
        // a step of 9, where integer division would give 4 instead of 4.5.
        a += step / 2.0;
        for (double v : {3.33, 3.4, 3.47})
            kit::ringFrom(Bullets::blueDot, a, step, v);
    }
}

void BossWaspB::posedCarriers() {
    patternTime = 26;
    if (initPattern(-100)) {
        kit::waveSpeed(0.9);
        armature->play("idle3");
        honeyY = 140;
        honeyWall();
        posingWalk();
        p = 0;
        // Cleared at the set-up, so no carrier leaves before the first pose has set it.
        bool1 = false;
    }
    // Comes before the test below, so this row doesn't depend on a pose.
    if (p == 20) honeyWall();
    if (!ready || !bool1) return;
    // Once a pose: the pose sets the flag again.
    makeSound(248);
    bool1 = false;
    const int carriers = kit::byDifficulty(1, 2, 3);
    const int step = kit::byDifficulty(180, 120, 30);
    for (double dx : {300.0, 135.0}) {
        const pf::Point at = posingPoint(dx);
        Bullet::setOrigin(at.x, at.y);
        flash("BlueRing", 1.2);
        targetNearestPlayer();
        for (int k = 0; k < carriers; ++k) {
            // The carriers fan out downward from the direction of the walk: walking left with k =
            // 2 gives -240, which is down to the left, and walking right gives 60, down to the
            // right.
            const double angle = movingLeft ? -180 - 30 * k : 30 * k;
            Bullet& host = kit::fire(Bullets::blueHuge2, angle, 3.5 + kit::random(0, 1.5), Bullets::chase,
                                     {0.13, 0.13, 8, 200});
            host.targetPlayer = targetPlayer;
            host.setAltFunction(&BossWaspB::dropBullets, {});
            core = &host;
            // 2, 3 or 12 triangles per carrier.
            for (int start = 0; start < 360; start += step)
                kit::orbiter(host, Bullets::blueTriangle, start, 3, {30, 2, start, true});
        }
    }
}

void BossWaspB::pairedRain() {
    patternTime = 24;
    if (initPattern(-100)) {
        kit::waveSpeed(0.97);
        armature->play("idle3");
        sweep2("x", 300, 3, 500, 6);
        p = 0;
        b = 2.5;
        g = 0;
        s = 0;
        period = 45;
    }
    // Moves all columns by half their 100 px spacing at the start of each cycle, so a new cycle
    // rains where the last one had its gaps. The first tick already switches s from 0 to -50.
    if (p % period == 0) s = s == 0 ? -50 : 0;
    if (p % 5 == 0) {
        makeSound(252);
        // q comes in fives, so the half-width below runs 0, 6.25, 12.5, 25, 25, 25, 18.75, 12.5,
        // 6.25. At 0 the two bullets of a pair start on the same spot.
        const int q = p % period;
        // Each pair of columns opens to 50 px apart and closes again over the cycle.
        const double w = q < 15 ? 1.25 * q : q < 30 ? 25 : 1.25 * (45 - q);
        for (int i = 0; i <= 900; i += 100) {
            for (double side : {w, -w}) {
                Bullet::setOrigin(i + s + side, -10);
                kit::fire(Bullets::blueSquare, 90, b);
            }
        }
    }
    // isHard also holds on the top level, so that level is excluded from the slower rate: every 12
    // ticks there, every 36 on Hard.
    if ((isHell() && p % 12 == 0) || (isHard() && !isHell() && p % 36 == 0)) {
        Bullet::setOrigin(x(), y() - 5);
        flash("BlueRing", 1.8);
        makeSound(248);
        // Half of the 30 degree ring step, so successive rings alternate between two sets of
        // angles.
        g += 15;
        kit::ringFrom(Bullets::blueRing, g, 30, 4.5);
    }
}

void BossWaspB::lowerSpray() {
    patternTime = 26;
    if (initPattern(-300)) {
        kit::waveSpeed(0.9);
        honeyY = 60;
        honeyWall();
        armature->play("idle4");
        sweep2("x", 300, 3, 500, 6);
        p = 0;
    }
    // Five rows in all, counting the one from the set-up.
    if (p == 20 || p == 40 || p == 60 || p == 80) honeyWall();
    if (p % kit::byDifficulty(8, 4, 2) != 0) return;
    makeSound(252);
    Bullet::setOrigin(x(), y() - 5);
    flash("BlueRing", 2.1);
    // Angles 0 to 180 run from right through straight down to left, so nothing is sprayed upward.
    kit::scatter(Bullets::blueSquare, 2, 0, 180, 4, 1.5);
    kit::scatter(Bullets::blueTriangle, 2, 0, 180, 2, 1);
}

void BossWaspB::slowingRings() {
    patternTime = 25;
    if (initPattern(50)) {
        kit::waveSpeed(0.99);
        armature->play("idle4");
        sweep2("x", 300, 3, 500, 6);
        p = 0;
        a = 0;
        g = 0;
    }
    const int step = kit::byDifficulty(72, 45, 30);
    if (p % 5 == 0) {
        Bullet::setOrigin(x(), y() - 5);
        flash("BlueBall", 1.6);
        a += 11.546;
        makeSound(246);
        // Over each 40-tick cycle the rings start slower and settle faster.
        const int q = p % 40;
        // At q = 0 a ring starts at 18 and settles at 3; at q = 35, the last of the cycle, it
        // starts at 14.5 and settles at 4.75. Later rings thus catch up with earlier ones.
        kit::ringFrom(Bullets::blueBall, a, step, 18 - q / 10.0, Bullets::slowdown, {3 + q / 20.0, 0.88});
    }
    if (p % 30 == 0) {
        Bullet::setOrigin(x(), y() - 5);
        flash("BlueBall", 1.6);
        // Turns against the rings of balls, by a third of a step per burst, so every third burst
        // repeats its angles.
        g -= step / 3.0;
        makeSound(248);
        for (double v : {5.7, 6.0})
            kit::ringFrom(Bullets::blueRing, g, step, v);
        if (isHard())
            for (double v : {6.3, 6.6})
                kit::ringFrom(Bullets::blueRing, g, step, v);
        if (isHell())
            for (double v : {6.9, 7.2})
                kit::ringFrom(Bullets::blueRing, g, step, v);
    }
}

void BossWaspB::aimedRings() {
    patternTime = 30;
    if (initPattern(-400)) {
        kit::waveSpeed(0.99);
        armature->play("idle2");
        glide2("y", 300, 1.5);
        p = 0;
    }
    const int step = kit::byDifficulty(45, 30, 20);
    b = kit::byDifficulty(5.0, 7.5, 10.0);
    // The wait until p = 90 gives the boss time to glide into place.
    if (p % 3 != 0 || p < 90) return;
    makeSound(246);
    for (double dx : {-200.0, 200.0}) {
        Bullet::setOrigin(x() + dx, y() - 80);
        flash("BlueRing", 1.8);
        a = getAngleToPlayer();
        // One bullet of the ring goes at the angle just read and the rest are spaced evenly from
        // it: 8, 12 or 18 bullets per muzzle.
        kit::ringFrom(Bullets::blueRing, a, step, b);
    }
}

void BossWaspB::lattice() {
    patternTime = 30;
    if (initPattern(-250)) {
        kit::waveSpeed(0.9);
        armature->play("idle2");
        glide2("y", 300, 1.5);
        p = 0;
        a = 0;
    }
    if (oneShot()) p = 0; // built again 90 ticks after the bomb
    // An exact match, so the lattice is built once and stands until p is set back.
    if (p == 90) {
        makeSound(253);
        Bullet::setOrigin(x(), y());
        // A bullet at rest that serves as the hub: the whole lattice orbits it, not the boss.
        Bullet& centre = kit::fire(Bullets::emptyBullet, 0, 0);
        core = &centre;
        const int spoke = kit::byDifficulty(120, 72, 45);
        // 3, 5 or 8 spokes of 8 places each, from 140 to 490 px out. Both kinds start on the same
        // places and turn in opposite directions, so the spokes keep crossing; 48, 80 or 128
        // bullets in all.
        for (int j = 0; j < 360; j += spoke) {
            for (int r = 140; r <= 490; r += 50) {
                kit::orbiter(centre, Bullets::blueHuge2, 0, 0, {double(r), 0.5, double(j)});
                kit::orbiter(centre, Bullets::blueBall, 0, 0, {double(r), -0.5, double(j)});
            }
        }
    }
    // Starts 60 ticks after the lattice is built. The single shots, 13.34 degrees apart, wind into
    // a spiral, and the top level adds a second arm opposite.
    if (isHard() && p % 5 == 0 && p >= 150) {
        Bullet::setOrigin(x(), y());
        makeSound(252);
        a += 13.34;
        kit::fire(Bullets::blueSquare, a, 1.6);
        if (isHell()) kit::fire(Bullets::blueSquare, a + 180, 1.6);
    }
}

void BossWaspB::cage() {
    patternTime = 35;
    if (initPattern(-150)) {
        kit::waveSpeed(0.99);
        armature->play("idle2");
        glide2("y", 300, 1.5);
        p = 0;
        s = 0;
    }
    if (oneShot()) p = 0; // built again on the tick after the bomb
    if (p == 1) {
        makeSound(253);
        // The walls close in turn, right, bottom, left, top, 3 s apart, and each comes again 12 s on.
        static const Wall walls[] = {{"y", -80, 0, 10, 400, 16, 17},
                                     {"y", 680, 600, 4, 200, 10, 17},
                                     {"x", -80, 0, 7, 500, 13, 13},
                                     {"x", 880, 800, 1, 300, 7, 13}};
        // All four walls are fired on this one tick; the delays in their tweens alone make them
        // move in turn.
        for (const Wall& wall : walls)
            cageWall(wall);
    }
    // The rain keeps its own rhythm, and its first row falls on the set-up tick, before the walls
    // are built.
    if (p % kit::byDifficulty(150, 50, 25) == 0) {
        makeSound(248);
        s = s == 0 ? 50 : 0;
        for (int i = 0; i <= kit::FIELD_WIDTH; i += 50) {
            Bullet::setOrigin(i + s, -15);
            kit::fire(Bullets::blueHexagon, 90, 2);
        }
    }
}

// Lays one wall as a line of resting bullets 50 px apart outside the field, then leaves all
// movement to tweens on one coordinate. 17 cells reach from 0 to 800 and 13 from 0 to 600.
void BossWaspB::cageWall(const Wall& wall) {
    const bool across = std::string_view(wall.property) == "y"; // a top or bottom wall lies across the field
    for (int k = 0; k < wall.cells; ++k) {
        const double along = 50.0 * k;
        Bullet::setOrigin(across ? along : wall.outside, across ? wall.outside : along);
        Bullet& cell = kit::fire(Bullets::blueHuge2, 0, 0);
        // An inert bullet gets no tweens and doesn't replace core.
        if (cell.inert()) continue;
        core = &cell;
        // Brings the cell to the field's edge within 1 s. The sweeps work on the same coordinate,
        // so none may start sooner; the right wall's delay of exactly 1 is the limit.
        pf::TweenProps onto{{wall.property, float(wall.edge)}};
        onto.transition = pf::Transitions::EASE_IN_OUT_2;
        Tweens::bulletTween(cell, 1, std::move(onto));
        // In the table the way out starts 6 s after the way in, and a sweep takes 3 s, so a wall
        // stands still for 3 s. The right wall moves in from 1 to 4 s and back from 7 to 10 s, and
        // the bottom wall comes in while it stands.
        for (auto [delay, to] : {std::pair{wall.inDelay, wall.inTo}, std::pair{wall.outDelay, wall.edge}}) {
            pf::TweenProps sweep{{wall.property, float(to)}};
            sweep.delay = delay;
            sweep.repeatCount = 0;
            // With the 3 s of the sweep this makes a round of 12 s, just enough for the four walls
            // at 3 s each. A change to one of these times needs the others changed too, or the
            // walls fall out of turn.
            sweep.repeatDelay = 9;
            Tweens::bulletTween(cell, 3, std::move(sweep));
        }
    }
}

void BossWaspB::deathBlast() {
    deathBurst({.hell = &Bullets::blueHexagon,
                .hard = &Bullets::blueTriangle,
                .base = &Bullets::blueSquare,
                .ring = "Wave",
                .flash = "BlueDot",
                .flash2 = "BlueRing",
                .flash2Scale = 9});
}
