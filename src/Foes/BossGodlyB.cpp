/*
 * Drives a boss through twelve patterns built on blades, swords and fire. A pattern sets itself up
 * when initPattern returns true, then uses p, often reduced to a cycle position q, to decide which
 * runs fire. The shape helpers fire from the shared bullet origin, which the pattern or sidePoint
 * sets just before, and take counts, steps or angles from members such as s, t and a. Some of them
 * also write i, j or a, so a caller must not keep a running value there across the call.
 */
#include "Foes/BossGodlyB.h"

#include "Foes/Wraiths.h"

TORVASSE2_FOE_KIND(BossGodlyB);

using kit::byDifficulty;
using kit::fire;
using kit::isHard;
using kit::isHell;

namespace {

constexpr std::string_view EASE = pf::Transitions::EASE_IN_OUT_2;

double rnd(double k) {
    return kit::random() * k;
}

} // namespace

BossGodlyB::BossGodlyB(SpawnParams params) {
    graphic = "!Armatures/!Bosses/GodlyB";
    radius = 155;
    collisionRadius = 138;
    initBoss();
    particle.texture = "WhiteDot";
    particle.max = 1400;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = &Effects::FIERY;
    patternHP = 1180;
    score = 11500;
    item = &Item::GOLD_COIN;
    items = 10;
    dieSound = 99;
    hitSound = 176;
    hitSound2 = 24;
    hurtSound = 175;
    hurtSound2 = 309;
    initY = 180;
    armX = 181 / 1.5;
    armY = 66 / 1.5;
    bossFactory = "bosses3";
    static const auto table = patternTable<BossGodlyB>(
        &BossGodlyB::swordBursts, &BossGodlyB::breathingSwords, &BossGodlyB::aimedSwords,
        &BossGodlyB::bladeSpokes, &BossGodlyB::sideBlades, &BossGodlyB::shurikenWings,
        &BossGodlyB::fireCrosses, &BossGodlyB::curlingFire, &BossGodlyB::sCurveFans, &BossGodlyB::fireWheels,
        &BossGodlyB::fireFountains, &BossGodlyB::orangeRings);
    setPatterns(table);
    init(params);
    // A refused spawn stops here, before sounds, frame listening and animation are started.
    if (refused()) return;
    kit::playSound(308);
    kit::playSound(309);
    listenForFrames();
    if (armature) armature->play("idle");
}

void BossGodlyB::shoot(const FrameEvent& event) {
    static constexpr LabelEffect labels[] = {{"thrash", 301}};
    labelEffects(event, labels);
}

void BossGodlyB::deathBlast() {
    deathBurst(blastRow("BossGodlyB"));
}

// ---- shapes ----

void BossGodlyB::blade(double angle, int n, double v, double k, double w) {
    // The rectangles share one heading and drop in speed, so they stretch into a line behind the
    // faster thorn. With n 4, v 4.8 and k 5 they fly at 4.8, 4.6, 4.4 and 4.2. The loop writes the
    // member i, so a caller must loop on something else.
    for (i = 0; i < n; i += 1)
        fire(Bullets::yellowRectangle, angle, v - i / k);
    fire(Bullets::yellowThorn, angle, w);
}

// Picks a fresh random point 210 to 340 pixels out, right for 1 and left for -1, and leaves it as
// the origin for the next shots.
void BossGodlyB::sidePoint(int side) {
    const double ox = x() + side * (210 + rnd(130));
    const double oy = y() + rnd(50) - 45;
    Bullet::setOrigin(ox, oy);
}

// Overwrites a with each blade's heading, within 10 degrees of level, so a calling pattern cannot
// keep a running angle there. With t at 4, 8 or 16 a blade is 1, 2 or 4 rectangles plus the thorn.
void BossGodlyB::sideBladePair(double muzzle) {
    sidePoint(1);
    bulletWave("YellowDot", muzzle);
    a = rnd(20) - 10;
    blade(a, int(t / 4), 7.8, 4, 8);
    a = 180 + rnd(20) - 10;
    sidePoint(-1);
    bulletWave("YellowDot", muzzle);
    blade(a, int(t / 4), 7.8, 4, 8);
}

void BossGodlyB::swords() {
    bulletWave("YellowDot", 3.7);
    for (i = 0; i < s; i += 1) {
        a = getAngleToPlayer() + rnd(90) - 45;
        fire(Bullets::yellowSword, a, 5);
        fire(Bullets::yellowShuriken, a, 4.9);
        // The reversed heading and the negative speed cancel out, so this sword flies along a with
        // the other two but points backwards.
        fire(Bullets::yellowSword, a + 180, -4.8);
    }
}

void BossGodlyB::crosses() {
    bulletWave("OrangeDot", 3.7);
    for (i = 0; i < s; i += 1) {
        const double angle = rnd(360);
        const double fall = 2.5 + rnd(0.5);
        Bullet& carrier = fire(Bullets::bigFireball, angle, 2.5, Bullets::gravity, {0, 0.05, fall});
        // An inert carrier is not kept as core; the member is cleared instead.
        core = carrier.inert() ? nullptr : &carrier;
        // One spin per carrier, shared by its six fireballs at distances 15, 30 and 45 on opposite
        // sides, so they stay in line as one turning bar.
        a = rnd(4) - 2;
        for (j = 0; j <= 2; j += 1) {
            kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {15.0 + 15 * j, a, 0});
            kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {15.0 + 15 * j, a, 180});
        }
    }
}

void BossGodlyB::balls() {
    bulletWave("OrangeDot", 4);
    // The step t of 45 or 30 degrees gives 8 or 12 huge balls. When isHell() holds, a slightly
    // slower and a slightly faster glow bracket each of them.
    for (i = 0; i < 360; i += t) {
        if (isHell()) fire(Bullets::orangeBallGlow, i + a, 1.85);
        fire(Bullets::orangeHuge, i + a, 2);
        if (isHell()) fire(Bullets::orangeBallGlow, i + a, 2.15);
    }
    for (int n = 0; n < s; ++n) {
        // From -150 to -30 degrees, a fan centred on straight up, before gravity pulls the
        // shurikens down.
        const double angle = rnd(120) - 150;
        const double fall = 2.5 + rnd(0.5);
        fire(Bullets::yellowShuriken, angle, 2.3, Bullets::gravity, {0, 0.05, fall});
    }
}

// ---- patterns ----

// Rings of sword pairs closing on a point near the boss and through it, then topaz shards tossed from it.
void BossGodlyB::swordBursts() {
    patternTime = 22;
    if (initPattern(0)) {
        kit::waveSpeed(0.99);
        if (armature) armature->play("idle");
        sweep("x", 250, 2, 550, 4, -1, EASE);
        p = 0;
        b = byDifficulty(45, 24, 12);
        t = byDifficulty(2, 7, 14);
    }
    if (p % 16 != 0) return;
    makeSound(248);
    // Whole pixels, so every sword of the ring meets at one point.
    const double cx = Int32(x() + rnd(300) - 150);
    const double cy = Int32(y() + rnd(150) - 100);
    for (d = 0; d < 360; d += b) {
        const pf::Point at = getPointOnCircle(75, d, cx, cy);
        Bullet::setOrigin(at.x, at.y);
        bulletWave("TopazSmall", 1.2);
        // The first sword heads inwards at 4. The second points outwards but has a negative speed,
        // so it closes in on the centre too, at 3.8.
        fire(Bullets::yellowSword, d + 180, 4);
        fire(Bullets::yellowSword, d, -3.8);
    }
    Bullet::setOrigin(cx, cy);
    bulletWave("TopazBig", 1.5);
    for (int n = 0; n < t; ++n)
        fire(Bullets::topazSmall, 90, rnd(3) - 1.5, Bullets::gravity, {0, 0.04, 3.5});
}

// A ring of inward swords that closes in one cycle and opens in the next, twisting with the cycle's sign.
void BossGodlyB::breathingSwords() {
    patternTime = 22;
    if (initPattern(50)) {
        kit::waveSpeed(0.99);
        if (armature) armature->play("idle");
        sweep("x", 300, 2, 500, 4, -1, EASE);
        p = 0;
        a = 0;
        b = byDifficulty(45, 20, 10);
        t = 1;
    }
    const int cycle = byDifficulty(80, 70, 60);
    const int q = p % cycle;
    // Runs at p 0 too, so t goes from 1 to -1 at once and the first cycle is the closing one.
    if (q == 0) t = -t;
    // The cycles are multiples of 10, so each has six volleys, at q 0 to 50, and any time left is
    // a rest.
    if (q > 50 || p % 10 != 0) return;
    makeSound(248);
    a += 2.435;
    for (d = 0; d < 360; d += b) {
        // With t at -1 the radius falls from 150 to 85 as q reaches 50; with t at 1 it grows to
        // 215. Meanwhile the heading twists by up to 50 degrees and the speed drops from 4 to 2.
        const pf::Point at = getPointOnCircle(150 + 1.3 * q * t, d + a, x(), y());
        Bullet::setOrigin(at.x, at.y);
        bulletWave("TopazSmall", 1.2);
        fire(Bullets::yellowSword, d + a + 180 + q * t, 4 - q / 25.0);
    }
}

// Swords, shurikens and backward swords thrown round the nearest player from both hands.
void BossGodlyB::aimedSwords() {
    patternTime = 26;
    if (initPattern(-50)) {
        kit::waveSpeed(0.95);
        if (armature) armature->play("idle4");
        glide("y", y() - 75, 1, EASE);
        sweep("x", 110, 1.5, 690, 3, -1, EASE);
        p = 0;
        // swords() throws three bullets for each count of s, from two hands: 12, 24 or 48 a
        // volley.
        s = byDifficulty(2, 4, 8);
    }
    if (p % 14 != 0) return;
    makeSound(246);
    Bullet::setOrigin(x() + 45, y() - 20);
    swords();
    Bullet::setOrigin(x() - 45, y() - 20);
    swords();
}

// Turning blade spokes (stacked three one way, two the other), topaz shards, and on Hard sword fans.
void BossGodlyB::bladeSpokes() {
    patternTime = 24;
    if (initPattern(200)) {
        kit::waveSpeed(0.95);
        if (armature) armature->play("idle2");
        sweep("x", 320, 2, 480, 4, -1, EASE);
        p = 0;
        a = 0;
        t = byDifficulty(4, 8, 16);
        c = byDifficulty(1, 2, 4);
    }
    // Advanced on each run and not per volley, so the layers below turn at the same pace on every
    // difficulty.
    a += 1.768;
    if (p % 11 == 0) {
        makeSound(246);
        // Steps of 180 give five passes on two opposite sides: 0, 360 and 720 coincide, as do 180
        // and 540. The counter is s because blade() writes i.
        for (s = 0; s <= 800; s += 180) {
            const pf::Point at = getPointOnCircle(180, s + a, x(), y());
            Bullet::setOrigin(at.x, at.y);
            bulletWave("YellowDot", 1.6);
            blade(s + a, int(t), 4.8, 5, 5);
        }
    }
    if (p % 8 == 0) {
        makeSound(252);
        for (s = 0; s <= 800; s += 180) {
            // Minus twice a turns this layer the other way at double speed.
            const pf::Point at = getPointOnCircle(150, s - 2 * a, x(), y());
            Bullet::setOrigin(at.x, at.y);
            bulletWave("TopazSmall", 1.2);
            for (int n = 0; n < c; ++n) {
                const double angle = s - 2 * a + rnd(45);
                fire(Bullets::topazSmall, angle, 1.2 + rnd(1.5));
            }
        }
    }
    if (isHard() && p % 15 == 0) {
        for (s = 0; s <= 800; s += 180) {
            const pf::Point at = getPointOnCircle(120, s + a, x(), y());
            Bullet::setOrigin(at.x, at.y);
            bulletWave("TopazSmall", 1.2);
            // A fan of c swords 10 degrees apart, whose heading drifts back at half the pace at
            // which its emitters go forward.
            for (i = 0; i < c; i += 1)
                fire(Bullets::yellowSword, s - a / 2 + 10 * i, 3);
        }
    }
}

// Blades from both sides, and from tick 33 blades falling from the top at the nearest player.
void BossGodlyB::sideBlades() {
    patternTime = 23;
    if (initPattern(50)) {
        kit::waveSpeed(0.99);
        if (armature) armature->play("idle3");
        sweep("x", 250, 2, 550, 4, -1, EASE);
        p = 0;
        t = byDifficulty(4, 8, 16);
    }
    if (p % 3 != 0) return;
    makeSound(252);
    for (int n = 0; n < 2; ++n)
        sideBladePair(1.6);
    if (p > 30) {
        Bullet::setOrigin(rnd(800), -10);
        a = getAngleToPlayer() + rnd(90) - 45;
        // Dividing by 10 packs the blade tighter: with t at 16 the speeds run from 5.9 to 4.4
        // behind a thorn at 6.
        blade(a, int(t), 5.9, 10, 6);
    }
}

// Shurikens from both sides and rising slowly from below; on Hard side blades and a rain of blades too.
void BossGodlyB::shurikenWings() {
    patternTime = 24;
    if (initPattern(150)) {
        kit::waveSpeed(0.99);
        if (armature) armature->play("idle3");
        sweep("x", 330, 2, 470, 4, -1, EASE);
        p = 0;
        t = byDifficulty(4, 8, 16);
        c = byDifficulty(5, 4, 2);
    }
    if (p % 3 == 0) {
        makeSound(252);
        for (int n = 0; n < 3; ++n) {
            sidePoint(1);
            bulletWave("OrangeDot", 1.3);
            for (int k = 0; k < t / 4; ++k) {
                const double angle = rnd(60) - 30;
                fire(Bullets::yellowShuriken, angle, 5 + rnd(2));
            }
            sidePoint(-1);
            bulletWave("OrangeDot", 1.3);
            for (int k = 0; k < t / 4; ++k) {
                const double angle = 180 + rnd(60) - 30;
                fire(Bullets::yellowShuriken, angle, 5 + rnd(2));
            }
        }
    }
    if (isHard() && p % 60 == 0) {
        makeSound(248);
        for (int n = 0; n < 5; ++n)
            sideBladePair(1.5);
    }
    // The test for p above 60 only rules out p 0, so the first rain comes at 70.
    if (isHard() && p % 70 == 0 && p > 60) {
        for (s = 0; s <= 800; s += 50) {
            Bullet::setOrigin(s + rnd(60) - 30, -10);
            blade(90, int(t), 4.9, 10, 5);
        }
    }
    // First met at p 35, 32 or 32. The shurikens rise within 15 degrees of straight up from 10
    // pixels below the field.
    if (p % c == 0 && p > 30) {
        const double ox = rnd(800);
        Bullet::setOrigin(ox, 600 + 10);
        const double angle = -90 + rnd(30) - 15;
        fire(Bullets::yellowShuriken, angle, 0.9 + rnd(0.2));
    }
}

// Falling fireballs from both hands, each with a turning bar of fireballs through it.
void BossGodlyB::fireCrosses() {
    patternTime = 24;
    if (initPattern(50)) {
        kit::waveSpeed(0.98);
        if (armature) armature->play("idle");
        glide("y", y() - 75, 1, EASE);
        sweep("x", 110, 2, 690, 4, -1, EASE);
        p = 0;
        s = byDifficulty(1, 2, 4);
    }
    if (p % 30 != 0) return;
    makeSound(248);
    Bullet::setOrigin(x() + 45, y() - 20);
    crosses();
    Bullet::setOrigin(x() - 45, y() - 20);
    crosses();
}

// Curving rings of fireballs and orange dots that close and open by turns.
void BossGodlyB::curlingFire() {
    patternTime = 23;
    if (initPattern(50)) {
        kit::waveSpeed(0.97);
        if (armature) armature->play("idle");
        sweep("x", 330, 2, 470, 4, -1, EASE);
        p = 0;
        a = 0;
        b = byDifficulty(45, 24, 24);
        t = 1;
    }
    const int cycle = byDifficulty(160, 150, 75);
    const int q = p % cycle;
    if (q == 0) t = -t;
    // q limits the span while p sets the beat. With a cycle of 75 the second cycle starts at p 75,
    // so its volleys fall at q 5 to 45, five instead of six.
    if (q > 50 || p % 10 != 0) return;
    makeSound(248);
    a += 2.435;
    for (d = 0; d < 360; d += b) {
        const pf::Point at = getPointOnCircle(150 + 1.3 * q * t, d + a, x(), y());
        Bullet::setOrigin(at.x, at.y);
        bulletWave("OrangeDot", 1.3);
        // The emitters turn by a but the headings by 3a, and q adds up to 100 degrees with the
        // cycle's sign, so the ring curls as it closes or opens.
        const double phi = d + 3 * a + 180 + 2 * q * t;
        fire(Bullets::bigFireball, phi, 2.5 - q / 50.0, Bullets::curve, {0.1 * t});
        fire(Bullets::orangeDot, phi + b / 2, 2.3 - q / 50.0, Bullets::curve, {0.1 * t});
    }
}

// Fans of fireballs that shoot out, fall back toward the boss and fly out again, turning volley by volley.
void BossGodlyB::sCurveFans() {
    patternTime = 25;
    if (initPattern(-50)) {
        kit::waveSpeed(0.95);
        if (armature) armature->play("idle2");
        sweep("x", 300, 2, 500, 4, -1, EASE);
        p = 0;
        // Degrees turned per volley. The sign flips at q 0, so the first cycle turns negative and
        // each next one sweeps back.
        t = byDifficulty(2.0, 3.0, 3.5);
    }
    const int cycle = byDifficulty(90, 70, 62);
    const int q = p % cycle;
    if (q == 0) t = -t;
    if (q > 50 || p % 4 != 0) return;
    a += t;
    Bullet::setOrigin(x(), y() - 120);
    bulletWave("OrangeDot", 3.5);
    makeSound(246);
    for (j = 0; j < 360; j += 30) {
        // The bullets of a fan start 3 degrees apart at the same speed, and their differing sCurve
        // values draw them apart on the way. Twelve fans of at least two make 24 or more a volley.
        if (isHell()) fire(Bullets::orangeBall, j + a, 10, &WraithThunder::sCurve, {0.14, 0.18, 60});
        if (isHard()) fire(Bullets::bigFireball, j + 3 + a, 10, &WraithThunder::sCurve, {0.13, 0.17, 60});
        fire(Bullets::bigFireball, j + 6 + a, 10, &WraithThunder::sCurve, {0.12, 0.16, 60});
        fire(Bullets::bigFireball, j + 9 + a, 10, &WraithThunder::sCurve, {0.11, 0.15, 60});
        if (isHard()) fire(Bullets::bigFireball, j + 12 + a, 10, &WraithThunder::sCurve, {0.11, 0.15, 60});
        if (isHell()) fire(Bullets::orangeBall, j + 15 + a, 10, &WraithThunder::sCurve, {0.11, 0.15, 60});
    }
}

// Once a pattern, two giant orbs creep after the nearest player, each carrying a turning wheel of
// fireballs; they stay until cleared, and a bomb's clear brings them back.
void BossGodlyB::fireWheels() {
    patternTime = 24;
    if (initPattern(50)) {
        kit::waveSpeed(0.98);
        if (armature) armature->play("idle");
        glide("y", y() - 85, 1, EASE);
        sweep("x", 320, 2, 480, 4, -1, EASE);
        p = 0;
        c = 0;
        t = byDifficulty(180, 180, 72);
        s = byDifficulty(2, 5, 5);
    }
    // c is the latch: 0 lets the wheels launch, the increment at the end blocks a second launch,
    // and oneShot() can open it again.
    if (oneShot()) c = 0;
    if (c != 0 || p <= 60) return;
    makeSound(253);
    kit::shake(7);
    targetNearestPlayer();
    for (const double side : {1.0, -1.0}) {
        const double spin = 0.66 * side;
        Bullet::setOrigin(x() + 85 * side, y() - 20);
        bulletWave("OrangeDot", 4);
        Bullet& carrier = fire(Bullets::orangeGiga, 90, 5, Bullets::chase, {0.07, 0.07, 1, 9999});
        core = carrier.inert() ? nullptr : &carrier;
        if (core) carrier.targetPlayer = targetPlayer;
        // A step of 180 gives two arms and 72 gives five. With s at 5 the orbit distances run from
        // 50 to 270 in steps of 55, so the glow at 325 continues the arm.
        for (i = 0; i < 360; i += t) {
            for (j = 0; j < s; j += 1)
                kit::orbiter(carrier, Bullets::bigFireball, 0, 1.5, {50.0 + 55 * j, spin, double(i)});
            if (isHard()) kit::orbiter(carrier, Bullets::orangeBallGlow, 0, 1.5, {325, spin, double(i)});
        }
    }
    c += 1;
}

// Huge orange balls dropped from both hands with fireballs thrown up beside them, in bursts.
void BossGodlyB::fireFountains() {
    patternTime = 26;
    if (initPattern(-50)) {
        kit::waveSpeed(0.97);
        if (armature) armature->play("idle4");
        glide("y", y() - 75, 1.5, EASE);
        sweep("x", 110, 1.5, 690, 3, -1, EASE);
        p = 0;
        t = byDifficulty(36, 54, 70);
        c = byDifficulty(1, 2, 4);
    }
    // Fires on each fourth count while the position in a 120 cycle is within t: 10, 14 or 18
    // volleys, then a pause.
    if (p % 120 > t || p % 4 != 0) return;
    makeSound(254);
    for (const double side : {1.0, -1.0}) {
        Bullet::setOrigin(x() + 45 * side, y() - 20);
        bulletWave("OrangeDot", 4);
        fire(Bullets::orangeHuge, 90, 7);
        for (int n = 0; n < c; ++n)
            fire(Bullets::bigFireball, rnd(120) - 150, 2.3, Bullets::gravity, {0, 0.04, 3.5});
    }
    kit::shake(5);
}

// Turning rings of huge orange balls from both hands, with shurikens thrown up on Hard.
void BossGodlyB::orangeRings() {
    patternTime = 30;
    if (initPattern(200)) {
        kit::waveSpeed(0.98);
        if (armature) armature->play("idle4");
        glide("y", y() - 75, 1, EASE);
        sweep("x", 260, 2, 540, 4, -1, EASE);
        p = 0;
        a = 0;
        t = byDifficulty(45, 30, 30);
        s = byDifficulty(0, 6, 14);
    }
    if (p % 30 != 0) return;
    // Half a ring step, added before either hand fires, so both rings match and fill the gaps of
    // the volley before: with t at 30 the turn is 15 degrees.
    a += t / 2;
    makeSound(254);
    Bullet::setOrigin(x() + 45, y() - 20);
    balls();
    Bullet::setOrigin(x() - 45, y() - 20);
    balls();
    kit::shake(3);
}
