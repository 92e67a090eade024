/*
 * Runs a boss as a table of twelve patterns, whose moods go from "idle" through "mad" to "tired".
 * A pattern sets its time, does its one-off setup when initPattern() returns true, then places the
 * bullet origin and fires according to the step counter p. The angle a, the loop angle d and
 * period are members shared by the patterns, so a pattern that needs a known start must set it, as
 * crossingSpirals does. Hard and Heavenly add shots to the Normal ones or shorten the interval.
 */
#include "Foes/BossBigBush.h"

TORVASSE2_FOE_KIND(BossBigBush);

using kit::isHard;
using kit::isHell;

BossBigBush::BossBigBush(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigBush";
    radius = 165;
    collisionRadius = 146;
    // Runs before the assignments below, so the particle, health and sound values set here are the
    // ones that stand.
    initBoss();
    particle.texture = "BigLeaf";
    particle.max = 1000;
    particle.size = 1.5;
    particle.alpha = 0.5;
    particle.color = &Effects::GREEN;
    particle.spin = true;
    patternHP = 1100;
    score = 7500;
    dieSound = 13;
    hitSound = 6;
    hitSound2 = 24;
    dieSound2 = 185;
    hurtSound = 185;
    hurtSound2 = 312;
    bossFactory = "bosses1";
    // Static, so the table is built once for all bushes and outlives the constructor that hands it
    // to setPatterns.
    static const auto table = patternTable<BossBigBush>(
        &BossBigBush::leafRings, &BossBigBush::twoPeriodRings, &BossBigBush::leafBombs,
        &BossBigBush::climbingStreams, &BossBigBush::curvingRings, &BossBigBush::carrotWhirl,
        &BossBigBush::denseRings, &BossBigBush::crossingSpirals, &BossBigBush::randomSpray,
        &BossBigBush::sixWayRings, &BossBigBush::curvingStreams, &BossBigBush::purpleFlowers);
    setPatterns(table);
    kit::playSound(312);
    init(params);
}

// Picks a random point in a box 200 px wide, from 150 to 50 px above the centre. Called once per
// step, so shots fired on the same step share a point.
void BossBigBush::crownOrigin() {
    Bullet::setOrigin(x() - 100 + kit::random(0, 200), y() - 50 - kit::random(0, 100));
}

// One cycle is 30 steps: leaves at 0, Hard's slow glows at 10, Heavenly's fast big leaves at 20. A
// spacing of 12 degrees gives 30 bullets, one of 10 gives 36.
void BossBigBush::leafRings() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.8);
        armature->play("idle");
        sweep("y", 125, 2, 175, 4);
    }
    crownOrigin();
    if (p % 30 == 0) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::leaf, 0, 12, 2);
    }
    if (p % 30 == 10 && isHard()) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::greenGlow, 0, 10, 1);
    }
    if (p % 30 == 20 && isHell()) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::bigLeaf, 0, 12, 3);
    }
}

// The leaf rings run on periods of 20 and 30, so within 60 steps they fall on 0, 20, 40 and on 10,
// 40, which makes the beat uneven.
void BossBigBush::twoPeriodRings() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.8);
        armature->play("idle");
        sweep("y", 125, 2, 175, 4);
    }
    crownOrigin();
    if (p % 20 == 0) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::leaf, 0, 10, 2);
    }
    if (isHell() && p % 20 == 5) {
        makeSound(248);
        flash("GreenDot", 5);
        // The two balls leave sideways, to the right and left, and steer to this target
        // afterwards, so it has to be chosen first.
        targetNearestPlayer();
        for (double angle : {0.0, 180.0})
            kit::fire(Bullets::greenBall, angle, 2, Bullets::chase, {0.02, 0.02, 3, 360}).targetPlayer =
                targetPlayer;
    }
    if (p % 30 == 10) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::leaf, 0, 10, 2);
    }
    if (isHard() && p % 20 == 15) {
        makeSound(248);
        flash("GreenDot", 5);
        kit::ringFrom(Bullets::greenLong, 0, 10, 3);
    }
}

void BossBigBush::leafBombs() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.75);
        armature->play("idle");
        sweep("x", 620, 3, 180, 6);
    }
    crownOrigin();
    // The four remainders amount to a ring of 18 dots every tenth step.
    if (isHard())
        for (int k : {0, 10, 20, 30})
            if (p % 40 == k) {
                makeSound(248);
                flash("GreenDot", 5);
                kit::ringFrom(Bullets::greenDot, 0, 20, 2);
            }
    // Once per 40 steps a ball drops straight down; it is given its target after it is created.
    if (p % 40 == 10) {
        makeSound(248);
        flash("GreenDot", 4);
        targetNearestPlayer();
        kit::fire(Bullets::greenBall, 90, 2, Bullets::leafBomb).targetPlayer = targetPlayer;
    }
}

void BossBigBush::climbingStreams() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.7);
        armature->play("mad");
    }
    Bullet::setOrigin(x(), y() - 50);
    // Advances on silent steps too, so between shots, three steps apart, the big leaves' line
    // turns 9.9 degrees.
    a += 3.3;
    if (p % 3 != 0) return;
    makeSound(252);
    // Aims at the target an earlier pattern chose until this one chooses its own.
    if (p % 60 == 0) targetNearestPlayer();
    if (isHell()) {
        kit::fire(Bullets::bigLeaf, a + 180, 2);
        kit::fire(Bullets::bigLeaf, a, 2);
    }
    // The speed climbs from 2 to 7.7 (p % 60 reaches 57 on a firing step), then falls back to 2.
    // Later shots overtake earlier ones within a climb.
    const double v = 2 + (p % 60) / 10.0;
    kit::fire(Bullets::greenGlow, kit::aimAngle(*this, targetPlayer) + kit::random(0, 9), v);
    kit::fire(Bullets::greenGlow, kit::aimAngle(*this, targetPlayer) - kit::random(0, 9), v);
    // The outer streams keep 25 to 45 degrees off the aim, leaving a gap beside the inner ones,
    // which stray up to 9.
    if (isHard()) {
        kit::fire(Bullets::greenGlow, kit::aimAngle(*this, targetPlayer) + 25 + kit::random(0, 20), v);
        kit::fire(Bullets::greenGlow, kit::aimAngle(*this, targetPlayer) - 25 - kit::random(0, 20), v);
    }
    flash("GreenDot", 3);
}

void BossBigBush::curvingRings() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.77);
        armature->play("mad");
        sweep("x", 600, 4, 200, 8);
    }
    Bullet::setOrigin(x(), y() - 50);
    // Turns 66.6 degrees in the 30 steps between two neighbouring slots, so successive rings do
    // not line up.
    a += 2.22;
    // 60 bullets a ring, or 72 on Heavenly.
    spacing = isHell() ? 5 : 6;
    auto curvingRing = [this](std::string_view texture, const ProjectileType& type, double turn) {
        makeSound(248);
        flash(texture, 4);
        kit::ringFrom(type, a, spacing, 2, Bullets::curve, {turn});
    };
    // Slots of the 120 steps: 0 Heavenly, 30 Hard, 60 and 90 on any difficulty. The sign of the
    // turn makes the orange rings curve against the green ones.
    if (isHard() && p % 120 == 30) curvingRing("OrangeDot", Bullets::orangeDot, -0.2);
    if (p % 120 == 60) curvingRing("GreenDot", Bullets::leaf, 0.2);
    if (isHell() && p % 120 == 0) curvingRing("GreenDot", Bullets::greenDot, 0.2);
    if (p % 120 == 90) curvingRing("OrangeDot", Bullets::carrot, -0.2);
}

void BossBigBush::carrotWhirl() {
    patternTime = 21;
    if (initPattern()) {
        kit::waveSpeed(0.6);
        armature->play("mad");
    }
    Bullet::setOrigin(x(), y() - 50);
    a += 0.33;
    if (p % 2 == 0) makeSound(252);
    flash("OrangeDot", 4);
    // Over 30 steps the arm sweeps 6 * 30 = 180 degrees while the speed rises from 1 to about 3.4.
    // The next cycle then starts where the opposite arm would have gone on, so the whirl has no
    // seam in angle, only in speed.
    const int k = p % 30;
    kit::fire(Bullets::carrot, a + 6 * k, 1 + k / 12.0);
    kit::fire(Bullets::carrot, a + 6 * k + 180, 1 + k / 12.0);
    if (isHell()) {
        kit::fire(Bullets::orangeDot, a + 6 * k + 40, 1 + k / 10.0);
        kit::fire(Bullets::orangeDot, a + 6 * k + 40 + 180, 1 + k / 10.0);
    }
    // These two arms keep a constant speed, so they form plain spirals among the stretched ones.
    if (isHard()) {
        kit::fire(Bullets::greenDot, a + 6 * k + 80, 3);
        kit::fire(Bullets::greenDot, a + 6 * k + 80 + 180, 3);
    }
}

void BossBigBush::denseRings() {
    patternTime = 21;
    if (initPattern()) {
        kit::waveSpeed(1.33);
        armature->play("mad");
        sweep("x", 550, 4, 250, 8);
        period = 120;
    }
    Bullet::setOrigin(x(), y() - 50);
    if (isHard() && p % 120 == 60) {
        makeSound(248);
        flash("GreenDot", 4);
        // 90 leaves. The random 0 to 8 degrees is twice the step of 4, so neighbours can swap
        // places and the ring has irregular gaps.
        for (d = 0; d < 360; d += 4)
            kit::fire(Bullets::leaf, d + kit::random(0, 8), 2.5 + kit::random(0, 0.2));
    }
    if (p % 120 == 0) {
        makeSound(248);
        flash("GreenDot", 4);
        for (d = 0; d < 360; d += 5)
            kit::fire(Bullets::bigLeaf, d + kit::random(0, 8), 2.1 + kit::random(0, 0.2));
    }
    if (isHell() && (p % 120 == 30 || p % 120 == 90)) {
        makeSound(248);
        flash("OrangeDot", 4);
        // Overwrites the shared angle with the aim, so one of the 36 carrots flies straight at the
        // player.
        a = kit::aimAngle(*this);
        kit::ringFrom(Bullets::carrot, a, 10, 3.2);
    }
}

void BossBigBush::crossingSpirals() {
    patternTime = 21;
    if (initPattern()) {
        kit::waveSpeed(1.6);
        armature->play("mad");
        sweep("x", 300, 4, 500, 8);
        a = 0;
        // The interval is the difficulty here: a volley holds 16 bullets on any level, but comes
        // every 20, 10 or 5 steps.
        period = kit::byDifficulty(20, 10, 5);
    }
    a += 0.33;
    Bullet::setOrigin(x(), y() - 50);
    if (p % period != 0) return;
    makeSound(252);
    flash("GreenDot", 4);
    // p itself serves as the angle. One set turns by p + a and the other by the negative, so on
    // Normal the arms shift 20 + 6.6 = 26.6 degrees per volley in opposite senses and cross.
    for (d = 0; d < 360; d += 90) {
        // The leaves at the reversed angle with a negative speed fly with their big leaf, facing back.
        kit::fire(Bullets::bigLeaf, p + d + a, 2.5);
        kit::fire(Bullets::leaf, p + d + a + 180, -2.4);
        kit::fire(Bullets::bigLeaf, -p + d - a, 2.5);
        kit::fire(Bullets::leaf, -p + d - a + 180, -2.4);
    }
}

void BossBigBush::randomSpray() {
    patternTime = 24;
    if (initPattern(200)) {
        kit::waveSpeed(0.6);
        armature->play("tired");
    }
    Bullet::setOrigin(x(), y());
    if (p % 5 == 0) flash("GreenDot", 4);
    if (p % 2 == 0) makeSound(252);
    // The leaf is listed twice to get two small ones per big one. A step fires 3 bullets on
    // Normal, 6 on Hard and 8 on Heavenly.
    for (const ProjectileType* type : {&Bullets::leaf, &Bullets::bigLeaf, &Bullets::leaf})
        kit::fire(*type, kit::random(0, 360), 1.5 + kit::random(0, 1));
    if (isHard())
        for (const ProjectileType* type : {&Bullets::greenDot, &Bullets::greenLong, &Bullets::greenGlow})
            kit::fire(*type, kit::random(0, 360), 1.5 + kit::random(0, 1));
    if (isHell())
        for (int k = 0; k < 2; ++k)
            kit::fire(Bullets::greenThorn, kit::random(0, 360), 3 + kit::random(0, 1));
}

void BossBigBush::sixWayRings() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.85);
        armature->play("tired");
    }
    Bullet::setOrigin(x(), y());
    if (p % 2 == 0) makeSound(252);
    a += 0.33;
    if (p % 5 == 0) flash("GreenDot", 4);
    // k turns the rings and m sets their speed. m runs twice as long, so two turns of k make one
    // climb in speed.
    const int k = p % 30, m = p % 60;
    // One kind of ring per step in rotation. The two leaf rings at +15 and -15 are six-way and
    // together space 12 directions evenly; the big leaves at 0 and the dots at +30 fly in the
    // middle of the gaps. On Normal two of the four steps stay empty.
    switch (p % 4) {
    case 0:
        if (isHell()) kit::ringFrom(Bullets::bigLeaf, a + k, 60, 1 + m / 15.0);
        break;
    case 1:
        if (isHard()) kit::ringFrom(Bullets::greenDot, a + k + 30, 60, 1.5 + m / 20.0);
        break;
    case 2:
        kit::ringFrom(Bullets::leaf, a + k + 15, 60, 1 + m / 30.0);
        break;
    default:
        kit::ringFrom(Bullets::leaf, a + k - 15, 60, 1 + m / 30.0);
        break;
    }
}

void BossBigBush::curvingStreams() {
    patternTime = 24;
    if (initPattern()) {
        kit::waveSpeed(0.85);
        armature->play("tired");
        sweep("y", 100, 2, 200, 4);
    }
    Bullet::setOrigin(x(), y() - 25);
    // The turn per step ends up as 12 degrees on Normal, 9 on Hard and 8 on Heavenly. The
    // subtractions come before the shots they belong to, so moving them changes those angles.
    a += 12;
    if (isHard()) {
        a -= 3;
        kit::fire(Bullets::greenDot, a + 180, 2.5);
        kit::fire(Bullets::bigLeaf, a + 180, 1.7);
    }
    if (isHell()) {
        flash("GreenDot", 3);
        a -= 1;
        kit::fire(Bullets::greenDot, 360 - a, 2.5);
        kit::fire(Bullets::bigLeaf, 360 - a, 1.7);
    }
    if (p % 2 == 0) makeSound(252);
    Bullet::setOrigin(x(), y() - 50);
    // The headings a + 180 and 360 - a are left-right mirror images, and the opposite curves keep
    // them so.
    kit::fire(Bullets::leaf, a + 180, 2.2, Bullets::curve, {0.37});
    kit::fire(Bullets::leaf, 360 - a, 2.2, Bullets::curve, {-0.37});
}

void BossBigBush::purpleFlowers() {
    patternTime = 28;
    if (initPattern(100)) {
        kit::waveSpeed(0.9);
        armature->play("tired");
    }
    Bullet::setOrigin(x(), y() - 50);
    // Half of the 45 degrees between axes, so a flower opens in the gaps of the one before.
    if (p % 45 == 0) a += 22.5;
    if (isHard() && p % 30 == 0) {
        makeSound(248);
        targetNearestPlayer();
        const BehaviorParams chase{0.04, 0.03, 4, 400};
        for (auto [type, angle] : {std::pair{&Bullets::greenBall, 90.0}, std::pair{&Bullets::greenOrbit, 100.0},
                                   std::pair{&Bullets::greenOrbit, 80.0}})
            kit::fire(*type, angle, 1.5 + kit::random(0, 1), Bullets::chase, chase).targetPlayer = targetPlayer;
    }
    // Ten double rings a cycle, k degrees either side of the eight axes.
    const int k = p % 45;
    // k takes 0, 2, up to 18. As the offset widens the speed drops, for purple from 2 to 0.875,
    // which bends the two edges into a petal. At 18 degrees, neighbouring petals are still 9
    // degrees apart.
    if (k > 18 || k % 2 != 0) return;
    if (isHell()) {
        flash("PurpleDot", 4);
        for (d = 0; d < 360; d += 45) {
            kit::fire(Bullets::leaf, d + a + k, 3 - k / 12.0);
            kit::fire(Bullets::leaf, d + a - k, 3 - k / 12.0);
        }
    }
    makeSound(252);
    flash("PurpleDot", 4);
    for (d = 0; d < 360; d += 45) {
        kit::fire(Bullets::purpleLong, d + a + k, 2 - k / 16.0);
        kit::fire(Bullets::purpleLong, d + a - k, 2 - k / 16.0);
    }
}

// Names the bullets and effects by difficulty and leaves the firing to deathBurst. Designated
// initializers must follow the order in which the struct declares its fields.
void BossBigBush::deathBlast() {
    deathBurst({.hell = &Bullets::greenBall,
                .hard = &Bullets::bigLeaf,
                .base = &Bullets::leaf,
                .ring = "Wave",
                .flash = "GreenDot"});
}
