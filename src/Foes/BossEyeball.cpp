/*
 * Runs a boss that fights alongside smaller eyes circling it or standing in rows beside it. A
 * pattern's set-up picks the wave speed and movement and mostly refills the list of eyes through
 * spawnEyes. Patterns with attacking eyes then call eyeVolleys once per tick, which counts in c,
 * opens the eyes and runs the pattern's volley at each living one. When those eyes are all dead,
 * preBlock lets the boss spray instead, provided the pattern allowed it in setUp. The fields a, c,
 * s and t are shared between patterns, and some use c or t as plain loop variables.
 */
#include "Foes/BossEyeball.h"

#include <cmath>
#include <numbers>

#include "Foes/BossEyeballBaby.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossEyeball);

using kit::byDifficulty;
using kit::fire;
using kit::isHard;
using kit::isHell;

namespace {

// Scales one random draw by k. Aimed shots subtract half of k to centre the spread, as in rnd(10)
// - 5.
double rnd(double k) {
    return kit::random() * k;
}

} // namespace

BossEyeball::BossEyeball(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigEye";
    radius = 110;
    collisionRadius = 100;
    initBoss();
    particle.texture = "BigFireball";
    particle.max = 1200;
    particle.size = 1.5;
    particle.alpha = 1;
    particle.color = &Effects::FIERY;
    particle.spin = true;
    plat = Platform{.size = 3.5, .y = 90, .fly = true};
    patternHP = 600;
    score = 10000;
    dieSound = 13;
    dieSound2 = 222;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 201;
    initY = 180;
    armX = -20;
    armY = 55;
    spacing = 20;
    bool1 = true;
    bossFactory = "bosses2";
    static const auto table = patternTable<BossEyeball>(
        &BossEyeball::redLongs, &BossEyeball::dotCarriers, &BossEyeball::orbitingGlows,
        &BossEyeball::fireballRows, &BossEyeball::sCurveRings, &BossEyeball::outwardWaves,
        &BossEyeball::mirroredFans, &BossEyeball::turningLongs, &BossEyeball::fireballBars,
        &BossEyeball::outwardOrange, &BossEyeball::swingingStream, &BossEyeball::hugeCross);
    setPatterns(table);
    init(params);
    // A refused boss stops here, before it can reset the shared eye count or start listening for
    // frames.
    if (refused()) return;
    // The medal counts the eyes of one fight.
    Achievements::eyeCount = 0;
    listenForFrames();
    if (armature) armature->play("hurt");
}

void BossEyeball::shoot(const FrameEvent& event) {
    static constexpr LabelEffect labels[] = {{"roll", 300}};
    labelEffects(event, labels);
}

void BossEyeball::deathBlast() {
    deathBurst(blastRow("BossEyeball"));
}

void BossEyeball::onComplete2() {
    if (armature && armature->currentAnimation() == "open") armature->play("idle");
}

// Places the eyes spacing_ degrees apart from startAngle. With newList false they join those
// already listed, which is how patterns build several rings or rows. An eye that could not be made
// is skipped, so every entry starts out pointing to a real eye.
void BossEyeball::spawnEyes(int count, double spacing_, double radius_, double degreesPerFrame, bool newList,
                            double startAngle) {
    if (newList) eyes.clear();
    for (int i = 0; i < count; ++i)
        if (BossEyeballBaby* eye = orbitPart<BossEyeballBaby>(radius_, degreesPerFrame, spacing_ * i + startAngle))
            eyes.emplace_back(eye);
}

void BossEyeball::eyeDeath(const Foe& eye) {
    Bullet::setOrigin(eye.x(), eye.y());
    // The step of 60, 30 or 15 degrees makes a dying eye burst into 6, 12 or 24 balls.
    kit::ringFrom(Bullets::redBall, 0, byDifficulty(60, 30, 15), 1.8);
}

// Points from the eye towards the boss, so callers add 180 to fire outward. For an eye level with
// the boss on its right the result is 180, and 180 more points right again.
double BossEyeball::getEyeAngle(const Foe& eye) const {
    return pf::trig::atan2(y() - eye.y(), x() - eye.x()) * 180 / std::numbers::pi;
}

bool BossEyeball::anyEyeAlive() const {
    // An empty reference counts as a dead eye, and so does an empty list.
    for (const PartRef& eye : eyes)
        if (eye && !eye->dead) return true;
    return false;
}

// With every eye down (and the pattern under way), the big eye sprays in their place.
void BossEyeball::preBlock() {
    // Patterns that allow this spray reset c in their set-up, so new eyes get 30 ticks before
    // their absence counts. Those that use c as a loop variable pass false to setUp, which keeps
    // their leftover values from starting it.
    if (!(c > 30 && HP < 2000 && noEyeAttack) || anyEyeAlive()) return;
    Bullet::setOrigin(x(), y() + 50);
    if (p % 4 == 0) bulletWave("RedBall", 1.1);
    t = byDifficulty(2, 2, 1);
    if (p % t != 0) return;
    if (p % 2 == 0) makeSound(252);
    fire(Bullets::redBall, a + rnd(360), 2);
    if (isHard()) {
        fire(Bullets::redLong, a + rnd(360), 4);
        fire(Bullets::redDot, a + rnd(360), 3);
    }
}

void BossEyeball::setUp(bool fallBack, double speed) {
    noEyeAttack = fallBack;
    kit::waveSpeed(speed);
    if (armature) armature->play("idle");
}

void BossEyeball::bob() {
    sweep("y", y() - 30, 2, y(), 2);
}

// Call it once per tick, since each call adds one to c even when no eye is left. An eye opens at
// 30 and fires when c is above from and p is a multiple of every. The result tells whether at
// least one eye fired, so the caller can play one sound for the tick and not one per eye.
template <class F> bool BossEyeball::eyeVolleys(int every, int from, F&& volley) {
    c += 1;
    bool fired = false;
    for (const PartRef& ref : eyes) {
        // The cast holds because spawnEyes is the one place that fills the list, and it adds only
        // this type.
        BossEyeballBaby* eye = static_cast<BossEyeballBaby*>(ref.get());
        if (!eye || eye->dead) continue;
        e = eye;
        if (c == 30 && eye->armature) eye->armature->play("open");
        if (c > from && p % every == 0) {
            // The volley relies on this origin, which is left at the last eye that fired. Shots of
            // the boss's own have to be placed before the call or set the origin again.
            Bullet::setOrigin(eye->x(), eye->y() + 15);
            volley(*eye);
            fired = true;
        }
    }
    return fired;
}

// ---- patterns ----

// Six eyes round the boss, each throwing loosely aimed red needles.
void BossEyeball::redLongs() {
    patternTime = 25;
    if (initPattern(0)) {
        setUp(true, 0.9);
        bob();
        spawnEyes(6, 60, 160, 1);
        c = 0;
    }
    // Each eye draws its own error of up to 5 degrees either way and its own speed, so needles
    // fired on the same tick spread out.
    if (eyeVolleys(byDifficulty(14, 6, 3), 32, [this](Foe&) {
            bulletWave("RedDot", 1.3);
            const double angle = getAngleToPlayer() + rnd(10) - 5;
            fire(Bullets::redLong, angle, 2 + rnd(1));
        }))
        makeSound(252);
}

// Four eyes throw aimed glowing balls, each ringed by orbiting dots.
void BossEyeball::dotCarriers() {
    patternTime = 25;
    if (initPattern(100)) {
        setUp(true, 0.99);
        bob();
        sweep("x", 200, 3, 600, 6);
        spawnEyes(4, 90, 130, 1.8);
        c = 0;
    }
    if (eyeVolleys(byDifficulty(42, 31, 20), 32, [this](Foe&) {
            bulletWave("OrangeBall", 1.1);
            Bullet& carrier = fire(Bullets::orangeBallGlow, getAngleToPlayer(), 2.7);
            kit::orbiters(carrier, Bullets::orangeDot, byDifficulty(11, 22, 35), 6, byDifficulty(60, 45, 30));
        }))
        makeSound(248);
}

// Shut eyes shield the boss; it throws a huge ball carrying two dot wheels and glowing balls, each with
// dots of its own.
void BossEyeball::orbitingGlows() {
    patternTime = 24;
    if (initPattern(100)) {
        setUp(false, 0.96);
        glide("y", y() - 80, 2);
        sweep("x", 300, 3, 500, 6);
        spawnEyes(4, 90, 130, 1.8);
    }
    // One throw per 120 ticks, on tick 90 of the cycle.
    if (p % 120 != 90) return;
    Bullet::setOrigin(x(), y() + 60);
    bulletWave("OrangeBall", 1.1);
    makeSound(248);
    Bullet& carrier = fire(Bullets::orangeHuge2, getAngleToPlayer(), 1.5);
    // Degrees between glowing balls: 180, 90 or 45 gives 2, 4 or 8 of them. The dots in both
    // wheels sit at half that step, so there are twice as many per wheel, and they circle against
    // the glowing balls (-0.7 against 0.6).
    s = byDifficulty(180, 90, 45);
    for (int k = 0; k < 360; k += s) {
        for (double at : {double(k), k + s / 2.0})
            for (double r : {180.0, 40.0})
                kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {r, -0.7, at});
        // An orbiter of the huge ball and at the same time the carrier of its own ring of dots,
        // hence the reference kept for the inner loop.
        Bullet& glow = kit::orbiter(carrier, Bullets::orangeBallGlow, 0, 0, {120, 0.6, double(k)});
        // j keeps whole degrees: on Heavenly the step of 22.5 makes 22, so 17 dots reach 352.
        for (int j = 0; j < 360; j = int(j + s / 2.0))
            kit::orbiter(glow, Bullets::orangeDot, 0, 0, {30, 3, double(j)});
    }
}

// Two rows of still eyes beside the boss; it pours fireballs round its aim and the eyes fire along it.
void BossEyeball::fireballRows() {
    patternTime = 22;
    if (initPattern(500)) {
        setUp(false, 0.84);
        bob();
        // Two eyes 180 degrees apart that do not turn give one on each side. Together with the
        // radii below that makes a row of four to the right and four to the left.
        spawnEyes(2, 180, 140, 0);
        for (double r : {200.0, 260.0, 320.0})
            spawnEyes(2, 180, r, 0, false);
        c = 0;
        p = 0;
    }
    Bullet::setOrigin(x(), y());
    // The aim is taken with the origin at the boss's centre, before the origin drops 50 to the
    // muzzle. The eyes reuse this a, so their shots run parallel and do not meet at the player.
    a = getAngleToPlayer();
    Bullet::setOrigin(x(), y() + 50);
    if (p % 4 == 0) bulletWave("OrangeBall", 0.9);
    t = byDifficulty(4, 2, 1);
    if (p % t == 0) {
        if (p % 2 == 0) makeSound(252);
        fire(Bullets::bigFireball, a + rnd(100) - 50, 3);
    }
    eyeVolleys(3, 30, [this](Foe&) {
        bulletWave("OrangeBall", 0.8);
        fire(Bullets::orangeBallGlow, a, 5);
        if (isHell()) fire(Bullets::fireball, a + rnd(20) - 10, 3);
    });
    // c passes 31 once per run, on the first tick that eyes may fire, so the sound marks the start
    // of the volleys.
    if (c == 31) makeSound(253);
}

// Shut eyes circle; the boss throws two rings that burst out, stop, fall back and fly out again.
void BossEyeball::sCurveRings() {
    patternTime = 22;
    if (initPattern(200)) {
        setUp(false, 0.92);
        bob();
        sweep("x", 350, 3, 450, 6);
        spawnEyes(3, 120, 200, 1);
        c = 0;
    }
    Bullet::setOrigin(x(), y() + 50);
    d = byDifficulty(8, 4, 4);
    if (p % d != 0) return;
    makeSound(252);
    // The red ring adds a and the glowing one subtracts it, so the two turn against each other.
    // The step is 9 degrees per volley, or 11 on Normal.
    a += 9;
    if (kit::isNormal()) a += 2;
    s = byDifficulty(90, 90, 45);
    bulletWave("OrangeBall", 1.3);
    kit::ringFrom(Bullets::redBall, a, s, 15, Bullets::sCurve, {0.16, 0.09, 66, 2.5});
    bulletWave("OrangeBall", 1.3);
    for (int k = 0; k < 360; k += s)
        fire(Bullets::redGlow, k - a, 15, Bullets::sCurve, {0.18, 0.09, 60, 3.3});
}

// Two pairs of eyes fire outward, with needles and dots turning on with the count.
void BossEyeball::outwardWaves() {
    patternTime = 22;
    if (initPattern(300)) {
        setUp(true, 0.91);
        bob();
        sweep("x", 350, 3, 450, 6);
        spawnEyes(2, 30, 130, 1.6);
        spawnEyes(2, 30, 180, 1.6, false);
        c = 0;
    }
    if (eyeVolleys(byDifficulty(12, 6, 3), 32, [this](Foe& eye) {
            bulletWave("RedBall", 1);
            a = getEyeAngle(eye);
            fire(Bullets::redWave, a + 180, 2.2);
            // c grows by one per tick, so the needles turn a degree per tick away from straight
            // outward and the dots half a degree. At c = 60 they are 60 and 30 degrees off, while
            // the waves stay on the outward line.
            fire(Bullets::redLong, a + 180 + c, 1.2);
            fire(Bullets::redDot, a + 180 + c / 2.0, 1.2);
        }))
        makeSound(252);
}

// Eight eyes fire fans along their own angle mirrored left to right.
void BossEyeball::mirroredFans() {
    patternTime = 27;
    if (initPattern(-100)) {
        setUp(true, 0.9);
        bob();
        sweep("x", 350, 3, 450, 6);
        spawnEyes(8, 45, 150, 0.8);
        c = 0;
    }
    if (eyeVolleys(byDifficulty(40, 33, 25), 32, [this](Foe& eye) {
            bulletWave("RedDot", 1.8);
            a = getEyeAngle(eye);
            // Negating the inward angle keeps the vertical part of the outward direction and flips
            // the horizontal one. An eye to the lower right at 45 has a = -135, so it fires at
            // 135, to the lower left.
            fire(Bullets::redBall, -a, 3.3);
            fire(Bullets::redLong, -a, 4.2);
            // Each pair further from the middle is slower (4.2, then 3.9, 3.6 and 3.3), which
            // shapes the fan like an arrowhead. The Heavenly shots close it from behind, narrowing
            // from 6 degrees to a single needle at 2.4.
            kit::pair(Bullets::redLong, -a, 3, 3.9);
            if (isHard()) {
                kit::pair(Bullets::redLong, -a, 6, 3.6);
                kit::pair(Bullets::redLong, -a, 9, 3.3);
            }
            if (isHell()) {
                kit::pair(Bullets::redLong, -a, 6, 3);
                kit::pair(Bullets::redLong, -a, 3, 2.7);
                fire(Bullets::redLong, -a, 2.4);
            }
        }))
        makeSound(248);
}

// Five eyes fire needles outward and orange needles inward, both turning on with the count.
void BossEyeball::turningLongs() {
    patternTime = 28;
    if (initPattern(400)) {
        setUp(true, 0.92);
        bob();
        spawnEyes(5, 72, 160, 1.4);
        c = 0;
    }
    if (eyeVolleys(byDifficulty(8, 4, 2), 32, [this](Foe& eye) {
            bulletWave("RedDot", 1.3);
            a = getEyeAngle(eye);
            // Both needles turn by c, so they always leave in opposite directions. At c = 90 they
            // fly at right angles to the line between eye and boss.
            fire(Bullets::redLong, a + 180 + c, 1.3);
            fire(Bullets::orangeLong, a + c, 2);
        }))
        makeSound(252);
}

// Twelve shut eyes circle; nine columns drop turning bars of fireballs, every other volley half a column
// over.
void BossEyeball::fireballBars() {
    patternTime = 33;
    if (initPattern(-300)) {
        setUp(false, 0.93);
        bob();
        sweep("x", 350, 3, 450, 6);
        spawnEyes(12, 30, 150, 1);
        c = 0;
    }
    period = byDifficulty(62, 52, 48);
    if (p % period != 0) return;
    // Flipped before use: the constructor sets it to true, so the first volley of a fight is the
    // shifted one, with columns at 50 to 850 in place of 0 to 800.
    bool1 = !bool1;
    const double v = byDifficulty(0.8, 0.8, 1.5);
    const int bars = isHard() ? 3 : 2;
    // c is the column's x position here and ends at 900. That is no tick count, but this pattern
    // turned the replacement spray off in its set-up.
    for (c = 0; c <= 800; c += 100) {
        Bullet::setOrigin(bool1 ? int(c) : c + 50, 50);
        bulletWave("OrangeDot", 2.3);
        Bullet& carrier = fire(Bullets::bigFireball, 90, 1.5);
        // Each step adds a ball at both ends, 20 further out as set by spacing. With the carrier
        // in the middle a bar is 5 balls long, or 7 with three steps.
        for (int k = 1; k <= bars; ++k) {
            kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {double(spacing * k), v, 0});
            kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {double(spacing * k), v, 180});
        }
    }
}

// Eight eyes in two rings fire orange waves outward between two glowing balls.
void BossEyeball::outwardOrange() {
    patternTime = 28;
    if (initPattern(200)) {
        setUp(true, 0.9);
        bob();
        spawnEyes(4, 90, 130, 1.6);
        spawnEyes(4, 90, 180, 1.6, false);
        c = 0;
    }
    if (eyeVolleys(byDifficulty(16, 8, 4), 32, [this](Foe& eye) {
            bulletWave("OrangeBall", 1.1);
            a = getEyeAngle(eye);
            fire(Bullets::orangeWave, a + 180, 2.2);
            kit::pair(Bullets::orangeBallGlow, a + 180, 6, 1.2);
        }))
        makeSound(252);
}

// Three rows of still eyes pour a swinging stream of huge balls; the boss rings aimed needles.
void BossEyeball::swingingStream() {
    patternTime = 27;
    if (initPattern(600)) {
        setUp(false, 0.98);
        bob();
        spawnEyes(2, 180, 160, 0);
        for (double r : {230.0, 310.0})
            spawnEyes(2, 180, r, 0, false);
        c = 0;
        // Makes the ring test below succeed on this very tick. With an interval of 99999 on
        // Normal, no other start would be sure to bring the ring at all.
        p = 0;
    }
    Bullet::setOrigin(x(), y() + 50);
    a = getAngleToPlayer();
    // On Normal the ring comes only on the pattern's first tick.
    t = byDifficulty(99999, 60, 20);
    if (p % t == 0) {
        bulletWave("OrangeBall", 1.4);
        makeSound(248);
        kit::ringFrom(Bullets::orangeLong, a, 10, 2.5);
    }
    eyeVolleys(5, 30, [this](Foe&) {
        bulletWave("OrangeBall", 0.8);
        // Swings between 55 and 125 degrees, 35 either side of straight down, with a full swing
        // taking about 113 ticks (18 times two pi). The eyes share p, so their streams move in
        // parallel.
        fire(Bullets::orangeHuge, 90 + 35 * pf::trig::sin(p / 18.0), 4);
    });
    if (c == 31) makeSound(253);
}

// Shut eyes on both sides; a turning cross of huge balls at several speeds.
void BossEyeball::hugeCross() {
    patternTime = 30;
    if (initPattern(100)) {
        setUp(false, 1);
        bob();
        sweep("x", 200, 3, 600, 6);
        spawnEyes(3, 30, 150, 1);
        // The first three eyes start at 0, 30 and 60 degrees and these at 180, 210 and 240, which
        // keeps the two groups opposite each other as they circle.
        spawnEyes(3, 30, 150, 1, false, 180);
        c = 0;
        a = 0;
    }
    period = 20;
    if (p % period != 0) return;
    // Both arm steps, 180 and 90, divide the 180 degrees turned in nine volleys, so the cross
    // repeats its directions every ninth volley.
    a += 20;
    Bullet::setOrigin(x(), y() + 50);
    bulletWave("OrangeBall", 1.8);
    makeSound(254);
    d = byDifficulty(4, 4, 5);
    s = byDifficulty(180, 90, 90);
    // Each pass is one ball further along every arm, at speeds 3, 4, 5 and 6, plus 7 on Heavenly.
    // They start together and draw apart into a line.
    for (c = 0; c < d; c += 1)
        for (t = 0; t < 360; t += s) {
            fire(Bullets::orangeHuge, a + t, 3 + c);
            if (isHell()) {
                // On Heavenly each ball has a needle 25 degrees to either side at about two thirds
                // of its speed, 1.98 for the slowest, so these trail behind the arms.
                fire(Bullets::orangeLong, a + t + 25, (3 + c) * 0.66);
                fire(Bullets::orangeLong, a + t - 25, (3 + c) * 0.66);
            }
        }
}
