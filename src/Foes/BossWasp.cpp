/*
 * Drives a boss through twelve timed attack patterns, taken from one table that is handed to the
 * base class. A pattern method runs tick after tick: the branch under initPattern sets pose,
 * movement and counters once, and the code after it fires when the tick counter p meets a period
 * that depends on the difficulty. A volley first moves the shared bullet origin, then flashes and
 * fires from it. The angle a and the counters c and s are shared by the patterns, so one that
 * doesn't reset them starts from what an earlier one left.
 */
#include "Foes/BossWasp.h"

#include <cmath>
#include <tuple>

#include "Foes/IceSprites.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossWasp);

using kit::isHard;
using kit::isHell;

std::span<const Boss::Pattern> BossWasp::patternsInOrder() {
    // Static because the returned span only views the table, which must outlive the call. Counted
    // from 0, thrownBalls is number 7.
    static const auto table =
        patternTable<BossWasp>(&BossWasp::thornChevrons, &BossWasp::thornSpiral, &BossWasp::swingingSpirals,
                               &BossWasp::ringedCarriers, &BossWasp::thornCarriers, &BossWasp::posedCarriers,
                               &BossWasp::thrownSpores, &BossWasp::thrownBalls, &BossWasp::posedRings,
                               &BossWasp::swingingRings, &BossWasp::turningRings, &BossWasp::hugeCurtains);
    return table;
}

// patternsInOrder is called before the base is constructed, so it has to stay static and read no
// member.
BossWasp::BossWasp(SpawnParams params)
    : WaspHive(params,
               {.armature = "BigWasp",
                .particles = "RedCoralBig",
                .colour = &Effects::RED,
                .patternHP = 1200,
                .score = 9500,
                .dieSound = 13,
                .hitSound = 20,
                .hitSound2 = 24,
                .dieSound2 = 238,
                .hurtSound = 237,
                .hurtSound2 = 305,
                .entrySound = 305,
                .factory = "bosses1"},
               patternsInOrder()) {}

// Starts from the bullet origin the caller has set, at a random speed between 3.5 and 5. The
// target is taken over from the boss as it stands, so callers run targetNearestPlayer first. core
// then refers to the newest carrier, and the caller hangs its orbiters on the returned reference.
Bullet& BossWasp::carrier(double angle, const BehaviorParams& chase) {
    Bullet& carrier =
        kit::fire(Bullets::emptyBulletBig2, angle, 3.5 + kit::random(0, 1.5), Bullets::chase, chase);
    carrier.targetPlayer = targetPlayer;
    core = &carrier;
    return carrier;
}

void BossWasp::thornChevrons() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(1.01);
        armature->play("idle4");
        sweep2("x", 300, 3, 500, 6);
        p = 0;
        a = 0;
    }
    // The p > 20 test only drops the volley at p = 0; the regular ones come at 60, 120 and so on.
    // From Hard up an extra volley comes at 15, 75, 135.
    if (!((p % 60 == 0 && p > 20) || (isHard() && p % 60 == 15))) return;
    Bullet::setOrigin(x(), y() - 5);
    flash("PaleBall", 1.7);
    // Half of the 32 degree spacing, so the tips of one volley point between those of the volley
    // before, except near the short gap.
    a += 16;
    makeSound(248);
    struct Thorn {
        double offset, speed, minimum;
        bool hellOnly;
    };
    // Each row is fired as a pair, one thorn on either side of the tip. Without the hellOnly rows
    // a chevron has 5 thorns and a volley 60; with them it is 9 and 108.
    static const Thorn chevron[] = {
        {16, 17, 1.8, false}, {12, 15, 2.1, true}, {8, 13, 2.4, false}, {4, 11, 2.7, true}};
    // Twelve chevrons 32 degrees apart (the last lies 8 degrees short of the first): the outer thorns
    // start fastest and end slowest, so each chevron opens out as it slows.
    for (c = -180; c < 180; c += 32) {
        const double base = a + c;
        for (const Thorn& th : chevron) {
            if (th.hellOnly && !isHell()) continue;
            for (double side : {1.0, -1.0})
                kit::fire(Bullets::yellowThorn, base + side * th.offset, th.speed, Bullets::slowdown,
                          {th.minimum, 0.88});
        }
        kit::fire(Bullets::yellowThorn, base, 9, Bullets::slowdown, {3, 0.88});
    }
}

void BossWasp::thornSpiral() {
    patternTime = 22;
    if (initPattern(-50)) {
        kit::waveSpeed(1.01);
        armature->play("idle7");
        glide2("y", y() - 25, 3);
        sweep2("x", 300, 3, 500, 6);
        // The gate below opens at 20, so counting from -20 leaves time for the glide. With a
        // period of 12 the first volley then comes at p = 24, with 10 at p = 20.
        p = -20;
        a = 0;
    }
    const int n = kit::byDifficulty(2, 4, 4);
    const int period = kit::byDifficulty(12, 10, 8);
    if (p < 20 || p % period != 0) return;
    Bullet::setOrigin(x(), y() + 165);
    flash("PaleBall", 1.2);
    makeSound(248);
    // Two arms turn one way and two the other: a = 12 gives 12, -12, 192 and 168 degrees. Along
    // each angle n thorns leave together at speeds 3, 4 and so on, and string out into a line. At
    // a = 0 the mirrored arms lie on top of each other.
    for (int k = 0; k < n; ++k) {
        for (double angle : {a, -a, a + 180, -a + 180})
            kit::fire(Bullets::yellowThorn, angle, 3 + k);
        if (isHell())
            for (double angle : {a + 90, -a + 90, a + 270, -a + 270})
                kit::fire(Bullets::yellowThorn, angle, 3 + k);
    }
    a += 12;
}

void BossWasp::swingingSpirals() {
    patternTime = 27;
    if (initPattern()) {
        kit::waveSpeed(0.93);
        armature->play("idle7");
        glide2("y", y() - 50, 3);
        sweep2("x", 300, 3, 500, 6);
        p = -20;
    }
    // The p < 0 test is needed because -20 % 20 is 0 in C++: without it a volley would leave
    // during the lead-in.
    if (p < 0 || p % kit::byDifficulty(20, 16, 8) != 0) return;
    Bullet::setOrigin(x(), y() + 180);
    flash("PaleBall", 1.7);
    makeSound(252);
    // The whole ring swings between -90 and 90 degrees instead of turning steadily.
    a = 90 * pf::trig::sin(p / 100.0);
    // 24 thorns, 15 degrees apart. The second spiral value follows the thorn's place in the ring,
    // from -18 to 16.5, so no two thorns get the same one.
    for (c = -180; c < 180; c += 15)
        kit::fire(Bullets::yellowThorn, c + a, 3, WraithIce::spiral, {0.95, c / 10.0});
}

void BossWasp::ringedCarriers() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(1.05);
        armature->play("idle4");
        bob2("y", 150, 4);
        p = 0;
        c = 0;
    }
    // c counts the ticks that don't fire and is 0 at p = 0, which holds back the volley due on the
    // first tick. The first carrier leaves at p = 100, and from then on c no longer matters.
    if (p % 100 != 0 || c < 20) {
        c += 1;
        return;
    }
    Bullet::setOrigin(x(), y() - 5);
    flash("PaleBall", 2);
    makeSound(248);
    targetNearestPlayer();
    // Leaves within 15 degrees of straight right, whatever side the target is on; the chase has to
    // bring it round.
    Bullet& host = carrier(-15 + kit::random(0, 30), {0.07, 0.07, 3, 160});
    struct Ring {
        const ProjectileType* type;
        double radius, step, speed;
        bool outward; // flies off at its start angle, else at minus it
        int level;    // 0 always, 1 on Hard, 2 on Heavenly
    };
    static const Ring rings[] = {{&Bullets::yellowDot, 20, 60, 2.5, true, 0},
                                 {&Bullets::yellowThorn, 40, 30, 3, false, 0},
                                 {&Bullets::yellowDot, 60, 15, 2.5, true, 1},
                                 {&Bullets::yellowThorn, 80, 10, 3, false, 2}};
    // A carrier bears 6 dots and 12 thorns, 18 orbiters in all; the third ring makes it 42 from
    // Hard and the fourth 78 on the top level.
    for (const Ring& r : rings) {
        if ((r.level == 1 && !isHard()) || (r.level == 2 && !isHell())) continue;
        for (double start = 0; start < 360; start += r.step)
            kit::orbiter(host, *r.type, r.outward ? start : -start, r.speed, {r.radius, 2, start, true});
    }
}

void BossWasp::thornCarriers() {
    patternTime = 22;
    if (initPattern(-100)) {
        kit::waveSpeed(0.99);
        armature->play("idle3");
        sweep2("x", 200, 5, 600, 10);
        bob2("y", 300, 5);
        p = 0;
        c = 0;
    }
    // The same hold-back through c: the first carrier comes after one full period, at p = 60, 50
    // or 40, not at 0.
    if (p % kit::byDifficulty(60, 50, 40) != 0 || c < 20) {
        c += 1;
        return;
    }
    const int step = kit::byDifficulty(40, 20, 10);
    Bullet::setOrigin(x(), y() - 180);
    flash("PaleBall", 1.7);
    makeSound(248);
    targetNearestPlayer();
    Bullet& host = carrier(-15 + kit::random(0, 30), {0.07, 0.07, 3, 180});
    // 9, 18 or 36 thorns. The steps divide 360, so the ring closes without a gap.
    for (int start = 0; start < 360; start += step)
        kit::orbiter(host, Bullets::yellowThorn, -start, 3, {35, 2, start, true});
}

void BossWasp::posedCarriers() {
    patternTime = 26;
    if (initPattern(-100)) {
        kit::waveSpeed(0.9);
        armature->play("idle3");
        honeyY = 140;
        // Cleared before the first row is laid, so that row starts unshifted.
        bool1 = false;
        honeyWall();
        posingWalk();
        p = 0;
    }
    // Stands before the ready test, so the second row comes on time even while the boss is still
    // walking.
    if (p == 20) honeyWall();
    if (!ready || p % kit::byDifficulty(16, 12, 8) != 0) return;
    const int step = kit::byDifficulty(60, 45, 30);
    makeSound(248);
    for (double dx : {300.0, 135.0}) {
        const pf::Point at = posingPoint(dx);
        Bullet::setOrigin(at.x, at.y);
        flash("YellowBall", 1.7);
        targetNearestPlayer();
        // Across the field from the left end, back across it from the right.
        Bullet& host = carrier((movingLeft ? -195 : -15) + kit::random(0, 30), {0.09, 0.09, 5, 200});
        // 6, 8 or 12 thorns round each of the two carriers.
        for (int start = 0; start < 360; start += step)
            kit::orbiter(host, Bullets::yellowThorn, start, 3, {15, 2, start, true});
    }
}

void BossWasp::thrownSpores() {
    patternTime = 26;
    if (initPattern(-200)) {
        kit::waveSpeed(0.93);
        armature->play("idle3");
        honeyY = 60;
        bool1 = false;
        honeyWall();
        walkAbout(3, 3, 6, false);
        p = 0;
    }
    if (p == 20 || p == 40 || p == 60) honeyWall();
    // Comparing with 1 instead of 0 keeps the set-up tick free of throws.
    if (p % kit::byDifficulty(8, 4, 2) != 1) return;
    makeSound(252);
    for (int side : {1, -1}) {
        throwPoint(side);
        flash("PaleDot", 1.3);
        // Each side throws a spore and a dot from the same point. Both go upward, since -90 is
        // straight up, and lean outward: the spore by up to 20 degrees, the dot by up to 5. The
        // gravity of 0.05 then brings them down again.
        for (auto [type, spread, cap] :
             {std::tuple{&Bullets::spore, 20.0, 3.5}, std::tuple{&Bullets::paleDot, 5.0, 3.0}}) {
            const double angle = -90 + side * kit::random(0, spread);
            kit::fire(*type, angle, 1.5 + kit::random(0, 1.5), Bullets::gravity, {0, 0.05, cap});
        }
    }
}

void BossWasp::thrownBalls() {
    patternTime = 30;
    if (initPattern(-200)) {
        kit::waveSpeed(0.93);
        armature->play("idle3");
        honeyY = 60;
        bool1 = false;
        honeyWall();
        walkAbout(2, 3, 4, false);
        p = 0;
    }
    // With the row from the set-up this makes five rows, or six from Hard up.
    if (p == 20 || p == 40 || p == 60 || p == 80 || (isHard() && p == 100)) honeyWall();
    if (p % kit::byDifficulty(30, 18, 10) != 0) return;
    ballThrow(1);
    ballThrow(-1);
}

// Moves the shared bullet origin, so flash and fire must follow before anything else sets it.
void BossWasp::throwPoint(int side) {
    const double dx = 70 + kit::random(0, 130);
    Bullet::setOrigin(x() + side * dx, y() - 100 + kit::random(0, 250));
}

void BossWasp::ballThrow(int side) {
    // The twist between neighbouring pairs of dots; it overwrites whatever angle an earlier
    // pattern kept in a.
    a = -20;
    throwPoint(side);
    flash("YellowDot", 2.2);
    // The two throws of a volley come on the same tick, so only the right one sounds.
    if (side > 0) makeSound(252);
    const double angle = -90 + side * kit::random(0, 20);
    Bullet& ball =
        kit::fire(Bullets::yellowBall, angle, 1.5 + kit::random(0, 1.5), Bullets::gravity, {0, 0.05, 2});
    core = &ball;
    // Pairs of dots on opposite sides, each pair further out and turned on by a; the dots stop and fade
    // when the ball is gone.
    const int pairs = kit::byDifficulty(2, 3, 4);
    for (int k = 0; k < pairs; ++k) {
        // On the right, k = 2 gives a start of -40: dots at -40 and 140 degrees, 25 px out. On the
        // left the start is 40 and the turn is reversed, so the two sides mirror each other.
        const double start = side * k * a;
        for (double half : {0.0, 180.0})
            kit::orbiter(ball, Bullets::yellowDot, 0, 0, {15.0 + 5 * k, side * 3.0, start + half});
    }
}

void BossWasp::posedRings() {
    patternTime = 28;
    if (initPattern(300)) {
        kit::waveSpeed(0.98);
        posingWalk();
    }
    if (!ready || p % kit::byDifficulty(9, 7, 5) != 0) return;
    const int step = kit::byDifficulty(45, 30, 20);
    makeSound(252);
    for (double dx : {300.0, 135.0}) {
        const pf::Point at = posingPoint(dx);
        Bullet::setOrigin(at.x, at.y);
        flash("YellowBall", 1.7);
        // Runs once per muzzle, so the two muzzles' rings lie 3 degrees apart and a volley moves a
        // by 6. The turn reverses with the direction of the walk.
        a += movingLeft ? -3 : 3;
        // Both rings share their angles; the thorns, slightly faster, draw slowly ahead of the
        // dots.
        kit::ringFrom(Bullets::yellowDot, a, step, 2.9);
        kit::ringFrom(Bullets::yellowThorn, a, step, 3);
    }
}

void BossWasp::swingingRings() {
    patternTime = 27;
    if (initPattern(300)) {
        kit::waveSpeed(0.99);
        armature->play("idle3");
        glide2("y", y() + 100, 3);
        sweep2("x", 300, 3, 500, 6);
        c = 0;
        p = 0;
    }
    // c rises on every tick until it reaches 20, so the first ring leaves at p = 20 and then one
    // follows every 5 ticks.
    if (p % 5 != 0 || c < 20) {
        c += 1;
        return;
    }
    makeSound(252);
    Bullet::setOrigin(x(), y() - 180);
    flash("PaleBall", 1.7);
    a = 45 * pf::trig::sin(p / 30.0);
    kit::ringFrom(Bullets::yellowThorn, a, kit::byDifficulty(36, 18, 9), 2.2);
}

void BossWasp::turningRings() {
    patternTime = 27;
    if (initPattern(50)) {
        kit::waveSpeed(1);
        armature->play("idle");
        walkAbout(1.5, 1.5, 3, false);
        p = 0;
    }
    Bullet::setOrigin(x(), y());
    // Turned on every tick, not only on firing ones: thorn rings 60 ticks apart differ by 133.2
    // degrees.
    a += 2.22;
    spacing = kit::byDifficulty(10, 8, 5);
    // The tests at 0, 25 and 50 share a cycle of 60 ticks, so no two rings coincide. The spacing
    // here is 12 degrees on Hard and 7.5 on the top level, 30 and 48 balls for each of the three
    // speeds.
    if (isHard() && p % 60 == 25) {
        makeSound(248);
        flash("YellowDot", 4);
        for (double v : {2.0, 2.1, 2.2})
            kit::ringFrom(Bullets::yellowBall, a, 1.5 * spacing, v);
    }
    if (isHell() && p % 60 == 50) {
        makeSound(248);
        flash("PaleDot", 4);
        kit::ringFrom(Bullets::yellowDot, a, 5, 1);
    }
    if (p % 60 == 0) {
        makeSound(248);
        flash("PaleDot", 4);
        kit::ringFrom(Bullets::yellowThorn, a, spacing, 2.2, Bullets::curve, {0.3});
    }
    // Its mirror ring (turning the other way) has no moment of its own in the cycle, and stays unfired.
}

void BossWasp::hugeCurtains() {
    patternTime = 30;
    if (initPattern(200)) {
        kit::waveSpeed(0.92);
        armature->play("idle2");
        sweep("x", 350, 3, 450, 6);
        p = 0;
    }
    // Firing starts at p = 40, which is past the first curtain's part of the cycle, so the pattern
    // opens with the second curtain.
    if (p < 40) return;
    const int q = p % 100;
    const int drift = kit::byDifficulty(0, 1, 2);
    s = kit::byDifficulty(6, 10, 12);
    const int shorter = kit::byDifficulty(10, 5, 0);
    const BehaviorParams fall{0, 0.2, double(s)};
    // These thorn rows fall in the pauses between the curtains, 21 thorns 40 px apart.
    if (isHell() && (q == 40 || q == 90)) {
        makeSound(248);
        for (int fx = 0; fx <= 800; fx += 40) {
            Bullet::setOrigin(fx, -10);
            kit::fire(Bullets::yellowThorn, 90, 2, Bullets::gravity, fall);
        }
    }
    // Tested on p, not q: 100 is no multiple of 3, so the rows fall on other values of q in the
    // next cycle, such as 2 at p = 102 and 1 at p = 201.
    if (p % 3 != 0) return;
    // Two curtains a cycle, the second set between the first one's columns; they drift apart from Hard.
    if (q <= 30 - shorter) {
        makeSound(253);
        for (int fx = 0; fx <= 800; fx += 80) {
            // At a drift of 2, the row at q = 30 starts 60 px to the right of its columns; the
            // second curtain moves left by the same amount.
            Bullet::setOrigin(fx + q * drift, -30);
            kit::fire(Bullets::yellowHuge, 90, 2, Bullets::gravity, fall);
        }
    }
    if (q >= 50 && q <= 80 - shorter) {
        makeSound(253);
        for (int fx = 40; fx <= 760; fx += 80) {
            Bullet::setOrigin(fx - (q - 50) * drift, -30);
            kit::fire(Bullets::yellowHuge, 90, 2, Bullets::gravity, fall);
        }
    }
}

void BossWasp::deathBlast() {
    deathBurst({.hell = &Bullets::redCluster,
                .hard = &Bullets::redDot,
                .base = &Bullets::redLong,
                .ring = "FireWave",
                .flash = "RedDot"});
}
