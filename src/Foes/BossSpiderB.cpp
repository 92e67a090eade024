/*
 * Runs a spider boss through twelve bullet patterns. The constructor registers them in a table and
 * then starts the entrance. A pattern runs once per tick: it sets itself up when initPattern says
 * so, zeroing p, and then chooses its shots from remainders of p. Short fields such as a, b, s and
 * t are shared and change meaning between patterns, so a pattern must set what it reads. Shots
 * leave from one shared bullet origin, which has to be placed before firing. Five patterns also
 * lay two rows of honeycomb, and three give their carrier bullets a trail function.
 */
#include "Foes/BossSpiderB.h"

#include <cmath>

#include "Foes/WallTiles.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossSpiderB);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// chasingCarriers uses the first walk and both arm patterns use the second. The same constant goes
// to startPatrol in the set-up and to patrol on every tick.
constexpr SpiderWalker::Patrol WIDE_WALK{-200, 1.5, 100, 400, 3, 300, -200, "idle"};
constexpr SpiderWalker::Patrol ARMS_WALK{-150, 1.5, 100, 300, 3, 300, -200, "idle"};

} // namespace

BossSpiderB::BossSpiderB(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigSpiderB";
    radius = 140;
    collisionRadius = 170;
    initBoss();
    spiderBody();
    particle.texture = "RedCoralBig";
    particle.color = &Effects::RED;
    patternHP = 1200;
    score = 12500;
    bossFactory = "bosses3";
    // Built on the first construction and shared by later ones. A new pattern has to be listed
    // here as well as defined.
    static const auto table = patternTable<BossSpiderB>(
        &BossSpiderB::hexagonStingers, &BossSpiderB::chasingCarriers, &BossSpiderB::squareChevrons,
        &BossSpiderB::gatedRing, &BossSpiderB::sideFans, &BossSpiderB::thornCarriers, &BossSpiderB::edgeCarriers,
        &BossSpiderB::webStrings, &BossSpiderB::lattice, &BossSpiderB::spreadingArms,
        &BossSpiderB::convergingArms, &BossSpiderB::heavyRings);
    setPatterns(table);
    kit::playSound(305);
    init(params);
    // A refused foe must not begin its entrance, so this check stays between init and walkIn.
    if (refused()) return;
    walkIn();
}

void BossSpiderB::deathBlast() {
    deathBurst(blastRow("BossSpiderB"));
}

void BossSpiderB::honeyWall() {
    for (int x0 = 0; x0 <= 800; x0 += 80) {
        // The spawn parameters are empty, so the position has to be set here before each spawn.
        Formations::setManual(bool1 ? x0 + 40 : x0, honeyY);
        Foe::spawn<Honeycomb>(SpawnParams{});
    }
    bool1 = !bool1;
    honeyY += 80;
}

// Starts the wall afresh: the first row lands at y = 60 unshifted, and the honeyWall call at p ==
// 20 puts the second at y = 140, shifted by 40. A pattern using this must leave honeyY and bool1
// alone in between.
void BossSpiderB::beginHoneycomb() {
    honeyY = 60;
    bool1 = false;
    honeyWall();
}

// ---- carrier trails ----

void BossSpiderB::dropBullets(Bullet& b, BehaviorParams&) {
    // The trail is laid on every second count of the carrier's own p, not the boss's, and stops
    // once the carrier is dead.
    if (b.p % 2 != 0 || b.dead) return;
    kit::originAt(b);
    b.bulletWave("YellowDot", 2);
    // The angle is in degrees, so the pair parts almost level, white to the right and pale to the
    // left. It tilts very slowly: at b.p = 300 it has turned only 5 degrees.
    kit::fire(Bullets::whiteDot, b.p / 60.0, 0.4, Bullets::doNothing, {120});
    kit::fire(Bullets::paleDot, b.p / 60.0 + 180, 0.4, Bullets::doNothing, {120});
}

void BossSpiderB::dropBullets2(Bullet& b, BehaviorParams&) {
    if (b.p % 2 != 0 || b.dead) return;
    kit::originAt(b);
    b.bulletWave("YellowDot", 1.4);
    // Speed 0 leaves the square where it was dropped, still turned along the carrier's flight.
    kit::fire(Bullets::yellowSquare, b.angle, 0, Bullets::doNothing, {120});
}

void BossSpiderB::dropBullets3(Bullet& b, BehaviorParams&) {
    if (b.p % 2 != 0 || b.dead) return;
    kit::originAt(b);
    b.bulletWave("YellowDot", 2);
    // The two webs leave at right angles to the flight, one to each side, so the trail widens into
    // a band.
    kit::fire(Bullets::yellowWeb, b.angle + 90, 0.4, Bullets::doNothing, {70});
    kit::fire(Bullets::whiteWeb, b.angle - 90, 0.4, Bullets::doNothing, {70});
}

// ---- patterns ----

// Random hexagon bursts from below, aimed thorn stingers from above, in turn.
void BossSpiderB::hexagonStingers() {
    patternTime = 23;
    if (initPattern(50)) {
        kit::waveSpeed(1.11);
        playAnimation("idle2");
        p = 0;
        t = byDifficulty(6, 12, 24);
    }
    if (p % 34 == 0) {
        makeSound(246);
        atLow();
        bulletWave("YellowHexagon", 1.7);
        for (int n = 0; n < t; ++n) {
            const double angle = kit::random() * 360;
            kit::fire(Bullets::yellowHexagon, angle, 1 + kit::random());
        }
    }
    // Half of the 34-tick cycle separates the two attacks: hexagons at 0, 34, 68 and stingers at
    // 17, 51, 85.
    if (p % 34 != 17) return;
    makeSound(248);
    atTop();
    bulletWave("YellowDot", 2.7);
    a = kit::aimAngle(*this);
    // Thorn pairs either side of the middle one, each pair a little slower.
    static constexpr double PAIR_SPEEDS[] = {4.5, 4.4, 4.3};
    // Must not exceed the three entries of PAIR_SPEEDS, which makeStinger indexes with n - 1. With
    // 3 pairs a stinger is 7 thorns spanning 3 degrees either side, and the 15 directions below
    // make 105 thorns.
    const int pairs = byDifficulty(1, 2, 3);
    auto makeStinger = [pairs](double angle) {
        kit::fire(Bullets::yellowThorn, angle, 4.6);
        for (int n = 1; n <= pairs; ++n) {
            kit::fire(Bullets::yellowThorn, angle + n, PAIR_SPEEDS[n - 1]);
            kit::fire(Bullets::yellowThorn, angle - n, PAIR_SPEEDS[n - 1]);
        }
    };
    for (s = 0; s < 360; s += 24)
        makeStinger(s + a);
}

// Carriers that chase the nearest player, laying pairs of dots.
void BossSpiderB::chasingCarriers() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(1);
        playAnimation("idle");
        p = 0;
        beginHoneycomb();
        t = byDifficulty(180, 90, 60);
        period = 250;
        startPatrol(WIDE_WALK);
    }
    patrol(WIDE_WALK);
    if (p == 20) honeyWall();
    // The set-up falls through with p at 0, so the first carriers leave in that same call and the
    // next at 250.
    if (p % period != 0) return;
    const double limit = byDifficulty(3.0, 4.5, 5.0);
    makeSound(248);
    Bullet::setOrigin(x(), y() + 160);
    bulletWave("YellowDot", 5);
    // t is the angle between carriers: 180 gives two, 90 four and 60 six.
    for (int i = 0; i < 360; i += t) {
        targetNearestPlayer();
        Bullet& carrier = kit::fire(Bullets::yellowBall2, i, 4, Bullets::chase, {0.1, 0.1, limit, 400});
        carrier.setAltFunction(dropBullets, {300});
        // The carrier gets the target just found for the boss, so its chase has a player to
        // follow.
        carrier.targetPlayer = targetPlayer;
        core = &carrier;
    }
}

// Spinning square rings, and chevrons of webs round the latest square directions.
void BossSpiderB::squareChevrons() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        playAnimation("idle2");
        p = 0;
        a = 0;
        c = byDifficulty(30, 15, 7);
        t = byDifficulty(90, 60, 40);
        beginHoneycomb();
    }
    if (p == 20) honeyWall();
    // The squares store their swing in a, and the chevrons below reuse it to line up with the
    // latest ring. With c = 7 and t = 40, the chevrons at p = 40 use the angle from p = 35.
    if (p % c == 0) {
        a = pf::trig::sin(p / 40.0) * 90;
        makeSound(252);
        atLow();
        bulletWave("YellowWeb", 2);
        for (s = 0; s < 360; s += 45)
            kit::fire(Bullets::yellowSquare, s + a, 2.8);
    }
    if (p % t != 0) return;
    makeSound(246);
    atLow();
    bulletWave("YellowDot", 4.7);
    for (s = 0; s < 360; s += 45) {
        // Offsets run 5, 11, 17, 23 to one side and are mirrored by the next loop. The wider the
        // offset, the slower the web, which bends the row into an arrowhead; b is negative in the
        // second loop, hence the plus sign there.
        for (b = 5; b <= 23; b += 6)
            kit::fire(Bullets::yellowWeb, s + a + b, 2.8 - b / 20);
        for (b = -5; b >= -23; b -= 6)
            kit::fire(Bullets::yellowWeb, s + a + b, 2.8 + b / 20);
    }
}

// A ring of squares, one a degree, cut by twelve gates framed by columns of rectangles.
void BossSpiderB::gatedRing() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        playAnimation("idle");
        p = 0;
        t = byDifficulty(11, 7, 5);
        s = byDifficulty(2, 4, 6);
        period = byDifficulty(60, 55, 50);
        a = 0;
        beginHoneycomb();
        playAnimation("idle");
    }
    if (p == 20) honeyWall();
    if (p % period != 0) return;
    makeSound(248);
    atTop();
    bulletWave("YellowDot", 4.9);
    // Half of a 30-degree sector, so the gates of one ring face the middle of the sectors in the
    // ring before.
    a += 15;
    for (int i = 0; i < 360; ++i) {
        // m is the place within a sector: columns stand at 0 and t, nothing is fired between them,
        // and squares fill the rest. With t = 11 the opening covers degrees 1 to 10; with t = 5
        // only 1 to 4.
        const int m = i % 30;
        if (m == 0 || m == t) {
            // s sets how far the column stretches as it flies. With s = 6 the speeds reach 2.4
            // plus or minus 5/18, about 2.12 to 2.68.
            for (d = 0; d < s; d += 1) {
                kit::fire(Bullets::yellowRectangle, i + a, 2.4 + d / 18.0);
                kit::fire(Bullets::yellowRectangle, i + a, 2.4 - d / 18.0);
            }
            kit::fire(Bullets::yellowRectangle, i + a, 2.4);
        } else if (m > t) {
            kit::fire(Bullets::yellowSquare, i + a, 2.4);
        }
    }
}

// Half fans from both side edges at independent random heights, gapped at every 30-degree sector.
void BossSpiderB::sideFans() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.97);
        p = 0;
        period = byDifficulty(105, 67, 48);
        s = 0;
        t = byDifficulty(11, 7, 5);
        glide("y", y() - 120, 2);
        playAnimation("idle");
        playAnimation("idle3");
    }
    if (p % period != 0) return;
    makeSound(248);
    const ProjectileType& type = s == 0 ? Bullets::yellowWeb : Bullets::whiteWeb;
    Bullet::setOrigin(-10, 300 + kit::random() * 170);
    // Covers -90 to 89 degrees, facing right; the other edge adds 90 instead and faces left. The
    // first t degrees of each sector stay empty, so t = 11 leaves 19 shots in every 30.
    for (int i = 0; i < 180; ++i)
        if (i % 30 >= t) kit::fire(type, i - 90, 3.3);
    Bullet::setOrigin(800 + 10, 300 + kit::random() * 170);
    for (int i = 0; i < 180; ++i)
        if (i % 30 >= t) kit::fire(type, i + 90, 3.3);
    // Flipped after both edges have fired, so a volley has one colour and the next has the other.
    s = 1 - s;
}

// Aimed rings, and thorns falling from the top edge that leave still squares behind.
void BossSpiderB::thornCarriers() {
    patternTime = 26;
    if (initPattern(100)) {
        kit::waveSpeed(1.05);
        playAnimation("idle2");
        p = 0;
        period = byDifficulty(95, 45, 25);
    }
    if (p % period != 0) return;
    makeSound(248);
    atLow();
    bulletWave("YellowWeb", 4);
    a = kit::aimAngle(*this);
    for (s = 0; s < 360; s += 30)
        kit::fire(Bullets::yellowRing, s + a, 2.4);
    for (int n = 0; n < 2; ++n) {
        // Starts between x = 100 and 700, just above the field, and heads within 30 degrees of
        // straight down.
        Bullet::setOrigin(100 + kit::random() * (800 - 200), -10);
        Bullet& thorn = kit::fire(Bullets::yellowThorn, 90 + kit::random() * 60 - 30, 6);
        thorn.setAltFunction(dropBullets2, {});
        core = &thorn;
    }
}

// Rings from three edges toward the middle, laying webs that drift sideways.
void BossSpiderB::edgeCarriers() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.92);
        playAnimation("idle2");
        p = 0;
        t = byDifficulty(1, 2, 4);
        period = byDifficulty(95, 90, 85);
    }
    if (p % period != 0) return;
    makeSound(248);
    // Measures its angle from the current bullet origin, so the origin must be set before every
    // call. Each pass of the loop below sends three rings, giving 3, 6 or 12 a volley.
    auto carrier = [this] {
        const double angle = getAngleToPointFromBulletOrigin(400, 300) + kit::random(-30, 30);
        Bullet& ring = kit::fire(Bullets::yellowRing, angle, 7);
        ring.setAltFunction(dropBullets3, {});
        core = &ring;
    };
    for (int n = 0; n < t; ++n) {
        Bullet::setOrigin(-10, kit::random() * 600);
        carrier();
        Bullet::setOrigin(800 + 10, kit::random() * 600);
        carrier();
        Bullet::setOrigin(kit::random() * 800, -10);
        carrier();
    }
}

// Two half fans of web strings growing out from points beside the boss, each centred on its aim.
void BossSpiderB::webStrings() {
    patternTime = 24;
    if (initPattern()) {
        kit::waveSpeed(0.99);
        playAnimation("idle3");
        p = 0;
        u = byDifficulty(45.0, 30.0, 22.5);
        s = byDifficulty(10, 7, 5);
        period = 120;
        beginHoneycomb();
    }
    if (p == 20) honeyWall();
    const int k = p % period;
    const pf::Point right{float(x() + 200), float(y() + 180)};
    const pf::Point left{float(x() - 200), float(y() + 180)};
    // The aim is taken once per 120 ticks so that the strings stay straight while they grow. This
    // has to come before the p % s return: with s = 7, p = 120 is no multiple of 7 and the new aim
    // would be missed.
    if (k == 0) {
        Bullet::setOrigin(right.x, right.y);
        a = kit::aimAngle(*this);
        Bullet::setOrigin(left.x, left.y);
        a2 = kit::aimAngle(*this);
    }
    if (p % s != 0) return;
    makeSound(252);
    auto stringShot = [this, k](double angle, pf::Point from) {
        // Each shot starts 5.5 px further out per tick of k, so k = 60 places it 330 px from the
        // side point.
        point = getPointOnCircle(5.5 * k, angle, from.x, from.y);
        Bullet::setOrigin(point.x, point.y);
        kit::fire(Bullets::yellowWeb, angle, 0.2, Bullets::doNothing, {300});
        kit::fire(Bullets::yellowBall, angle, 0.2, Bullets::doNothing, {60});
        bulletWave("YellowDot", 2.2);
    };
    // Both ends are included, so steps of 45, 30 and 22.5 give 5, 7 and 9 strings, with the middle
    // one on the aim.
    for (b = 0; b <= 180; b += u)
        stringShot(a + b - 90, right);
    for (b = 0; b <= 180; b += u)
        stringShot(a2 + b - 90, left);
}

// A diagonal lattice of webs from the top and side edges, and aimed ball rings.
void BossSpiderB::lattice() {
    patternTime = 26;
    if (initPattern(-50)) {
        kit::waveSpeed(0.99);
        playAnimation("idle2");
        p = 0;
        period = 90;
        t = byDifficulty(30, 20, 15);
        s = byDifficulty(60, 35, 20);
        c = byDifficulty(200, 150, 100);
        beginHoneycomb();
    }
    if (p == 20) honeyWall();
    // The streams rest for the first 21 ticks of every 90, opening a break in the net. The ball
    // rings below keep their own rhythm through s.
    if (p % 4 == 0 && p % period > 20) {
        makeSound(252);
        for (int i = 0; i <= 800; i += c) {
            Bullet::setOrigin(i, -10);
            kit::fire(Bullets::yellowWeb, 45, 3);
            kit::fire(Bullets::yellowWeb, 135, 3);
        }
        for (int i = 0; i < 600; i += c) {
            Bullet::setOrigin(-10, i);
            kit::fire(Bullets::yellowWeb, 45, 3);
            Bullet::setOrigin(800 + 10, i);
            kit::fire(Bullets::yellowWeb, 135, 3);
        }
    }
    if (p % s != 0) return;
    makeSound(246);
    atLow();
    bulletWave("YellowDot", 4.7);
    a = kit::aimAngle(*this);
    for (b = 0; b < 360; b += t)
        kit::fire(Bullets::yellowBall, b + a, 2.5);
}

// Arms that grow out from under the boss, each tip circling a small epicycle and leaving still dots.
void BossSpiderB::spreadingArms() {
    patternTime = 27;
    if (initPattern(-100)) {
        kit::waveSpeed(0.91);
        playAnimation("idle");
        p = 0;
        t = byDifficulty(90, 90, 45);
        a = 0;
        d = 0;
        b = 0;
        period = 100;
        startPatrol(ARMS_WALK);
        // The centre is fixed until the next period, so the arms do not bend as the boss walks on.
        point3 = {float(x()), 250};
    }
    patrol(ARMS_WALK);
    if (p % period == 0) {
        a += t / 2.0;
        b = 0;
        point3 = {float(x()), 250};
    }
    if (p % 2 != 0) return;
    makeSound(252);
    // Growth and turn advance before the difficulty check, so the arms have the same shape at
    // every setting and the lower one merely fires at half the points. Over a period b climbs from
    // 3 to 150.
    b += 3;
    d += 10;
    if (!isHard() && p % 4 != 0) return;
    for (int i = 0; i < 360; i += t) {
        // point4 is the arm's tip and point2 circles it at a fifth of the arm's length, so b = 150
        // gives a circle of 30. The web's heading, turned by 180, points from point2 back through
        // the tip.
        point4 = getPointOnCircle(b, a + i, point3.x, point3.y);
        point2 = getPointOnCircle(b / 5, a + i + d, point4.x, point4.y);
        Bullet::setOrigin(point2.x, point2.y);
        kit::fire(Bullets::yellowWeb, a + d + 180 + i, 2.5);
        kit::fire(Bullets::yellowDot, a + d + 180 + i, 0, Bullets::doNothing, {60});
        bulletWave("YellowDot", 1.8);
    }
}

// Arm tips that close in on a centre under the boss while their epicycles widen.
void BossSpiderB::convergingArms() {
    patternTime = 27;
    if (initPattern(-50)) {
        kit::waveSpeed(0.9);
        playAnimation("idle");
        p = 0;
        t = byDifficulty(72, 72, 45);
        a = 0;
        d = 0;
        b = 0;
        period = 100;
        startPatrol(ARMS_WALK);
        point3 = {float(x()), 250};
    }
    patrol(ARMS_WALK);
    if (p % period == 0) {
        a += t / 2.0;
        b = 0;
        point3 = {float(x()), 250};
    }
    if (p % 4 != 0) return;
    makeSound(246);
    // 25 steps fit in a period, so b ends at 375: the arm shrinks from 485 to 125 while its small
    // circle widens from 3 to 75. The reset of b keeps 500 - b from going negative.
    b += 15;
    d += 10;
    if (!isHard() && p % 8 != 0) return;
    for (int i = 0; i < 360; i += t) {
        point4 = getPointOnCircle(500 - b, a + i, point3.x, point3.y);
        point2 = getPointOnCircle(b / 5, a + i + d, point4.x, point4.y);
        Bullet::setOrigin(point2.x, point2.y);
        // Counting d twice makes the heading turn 20 degrees a step while the tip moves 10, so the
        // rings fan out instead of all crossing the arm's end.
        kit::fire(Bullets::yellowRing, a + 2 * d + 180 + i, 2.2);
        bulletWave("YellowDot", 2.5);
    }
}

// Heavy aimed rings that shake the field, and streams turning one way, back, and the first way again.
void BossSpiderB::heavyRings() {
    patternTime = 30;
    if (initPattern(100)) {
        kit::waveSpeed(0.9);
        playAnimation("idle2");
        p = 0;
        c = 1;
        a = 0;
        b = 0;
        t = byDifficulty(45, 30, 20);
    }
    if (p % 80 == 0) {
        makeSound(253);
        atTop();
        bulletWave("YellowWeb", 5);
        // The aim lives in a and the streams turn on b, so aiming again does not make the streams
        // jump.
        a = kit::aimAngle(*this);
        for (int i = 0; i < 360; i += 30) {
            if (isHell()) kit::fire(Bullets::yellowRing, i + a, 5.4);
            kit::fire(Bullets::yellowRing, i + a, 5.6);
            if (isHard()) kit::fire(Bullets::yellowRing, i + a, 5.8);
            if (isHell()) kit::fire(Bullets::yellowRing, i + a, 6);
        }
        kit::shake(4);
    }
    // c holds for 30 ticks after each case. The switch must precede the pause below, because its
    // cases fall on ticks where p % 30 is 0, and those return early.
    switch (p % 120) {
    case 0: c = 0; break;
    case 30: c = 1; break;
    case 60: c = -1; break;
    case 90: c = 1; break;
    default: break;
    }
    if (p % 30 < 10) return;
    if (p % 2 == 0) makeSound(252);
    atLow();
    bulletWave("YellowWeb", 3);
    // Turns one degree per firing tick, 20 per phase. The phases add 0, 20, -20 and 20, so b ends
    // each 120-tick cycle 20 degrees further on.
    b += c;
    const ProjectileType& type = c == 0 ? Bullets::yellowSquare : Bullets::yellowWeb;
    for (int i = 0; i < 360; i += t)
        kit::fire(type, i + b, 4.4);
}
