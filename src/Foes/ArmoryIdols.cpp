/*
 * Builds the ground idols and gives each its attack and its death burst. The green one fires from
 * an animation event handler registered after init; the others fire from pattern(), which tests
 * the step counter p against period and does nothing on the remaining steps. An attack first moves
 * the shared bullet origin to the idol, since the kit's firing calls take no position. Difficulty
 * adds volleys to the Normal ones: isHard() also holds on Heavenly, so what isHell() guards comes
 * on top of the Hard shots.
 */
#include "Foes/ArmoryIdols.h"

using kit::isHard;
using kit::isHell;

namespace {

// Twelve fixed spokes of the big copper idol's pinwheel.
constexpr int SPOKES = 12;
// Twelve spokes of 30 degrees close the circle; change this together with SPOKES so that the
// product stays 360.
constexpr double SPOKE_STEP = 30;

// A spoke's straight row: six shurikens from 2 to 3 px a step.
void straightRow(double spoke) {
    // The six share one origin and one angle, so their speeds alone string them out into a line as
    // they fly.
    for (int k = 0; k < 6; ++k)
        kit::fire(Bullets::yellowShuriken, spoke, 2 + 0.2 * k);
}

// A spoke's bent arm, trailing `bend` (1 or -1) of the spoke: the slower shurikens lean out furthest.
void bentArm(double spoke, double bend) {
    // Each pair is an angle offset and a speed. With spoke 30 and bend -1 the slowest shuriken
    // leaves at 3 degrees and the fastest at 20.
    kit::cluster(Bullets::yellowShuriken, spoke, {{27 * bend, 2.2}, {23 * bend, 2.4}, {17 * bend, 2.6}, {10 * bend, 2.8}});
}

} // namespace

// ---- IdolGreen ----

IdolGreen::IdolGreen(SpawnParams params) {
    graphic = "!Armatures/IdolGreen";
    radius = 30;
    HP = 16;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"TopazSmall", 60, 0.7, 0.6, &Effects::GREEN};
    plat = Platform{1, 26};
    dieSound = 147;
    hitSound = 148;
    init(params);
    registerShoot(&IdolGreen::shoot);
}

// The origin moves on any event, but nothing fires unless the label is "shoot" and the idol is
// active.
void IdolGreen::shoot(const FrameEvent& event) {
    kit::originAt(*this, 0, -10);
    // Still flying in to its place: the beat is not counted.
    if (event.name != "shoot" || !active) return;
    // alt is raised before it is tested, so the first counted beat is 1, not 0: Normal stays
    // silent for two beats and fires on the third.
    alt = (alt + 1) % 3;
    if (!(alt == 0 || (alt == 1 && isHard()) || (alt == 2 && isHell()))) return;
    // Chosen before firing, because the orb takes its target from targetPlayer below.
    targetNearestPlayer();
    makeSound(250);
    bulletWave("GreenDot", 2.1);
    // A slow orb dropped somewhere in the downward fan, then steered after the idol's target.
    Bullet& orb = kit::fire(Bullets::greenOrbit, kit::random(45, 135), 2, Bullets::chase, {0.015, 0.015, 2.5, 180});
    orb.targetPlayer = targetPlayer;
}

// Hard sends nine glows 40 degrees apart with the player's direction midway between two of them.
// Heavenly adds nine in those gaps, one straight at the player, making 18 shots 20 degrees apart.
void IdolGreen::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::greenGlow, 9, a + 20, 40, 2.2);
    if (isHell()) kit::ring(Bullets::greenGlow, 9, a, 40, 2.2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 6);
}

TORVASSE2_FOE_KIND(IdolGreen);

// ---- IdolCopper ----

IdolCopper::IdolCopper(SpawnParams params) {
    graphic = "!Armatures/IdolCopper";
    radius = 33;
    HP = 18;
    score = 150;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"WhiteDot", 100, 0.7, 0.5, &Effects::FIERY};
    plat = Platform{1.2, 25};
    dieSound = 225;
    hitSound = 22;
    init(params);
    period = 100;
}

// Fires when p is 50, 150, 250 and so on: 3 shurikens on Normal, 6 on Hard and 10 on Heavenly.
void IdolCopper::pattern() {
    if (p % period != 50) return;
    kit::originAt(*this, 0, 10);
    const double a = getAngleToPlayer();
    bulletWave("YellowDot", 3.3);
    makeSound(250);
    // The fan widens with the difficulty; its middle flies fastest.
    kit::fire(Bullets::yellowShuriken, a, 2.8);
    kit::pair(Bullets::yellowShuriken, a, 3, 2.6);
    // The extra centre shot flies at 2.4 against the first one's 2.8, so it follows behind on the
    // same line.
    if (isHard()) {
        kit::pair(Bullets::yellowShuriken, a, 6, 2.4);
        kit::fire(Bullets::yellowShuriken, a, 2.4);
    }
    // The second pair at 3 degrees is slower than the first (2.2 against 2.6) and gives the fan a
    // back row.
    if (isHell()) {
        kit::pair(Bullets::yellowShuriken, a, 9, 2.2);
        kit::pair(Bullets::yellowShuriken, a, 3, 2.2);
    }
}

// Hard's ring is turned half a step (15 of 30 degrees) off the player; Heavenly's dots fill its
// gaps, one of them aimed.
void IdolCopper::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::yellowShuriken, 12, a + 15, 30, 2);
    if (isHell()) kit::ring(Bullets::yellowDot, 12, a, 30, 2);
    deathWave();
    bulletWave("OrangeDot", 5);
    if (armature) armature->play("dead");
}

TORVASSE2_FOE_KIND(IdolCopper);

// ---- IdolSteel ----

IdolSteel::IdolSteel(SpawnParams params) {
    graphic = "!Armatures/IdolSteel";
    radius = 33;
    HP = 19;
    score = 200;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"WhiteDot", 100, 0.7, 0.5, &Effects::FIERY};
    plat = Platform{1.2, 25};
    dieSound = 224;
    hitSound = 22;
    init(params);
    period = 120;
}

// Normal fires 6 shurikens 60 degrees apart. Hard's offset of 30 doubles them to 12, and
// Heavenly's 12, offset by 15, start midway between those, 24 in all.
void IdolSteel::pattern() {
    if (p % period != 60) return;
    kit::originAt(*this, 0, 10);
    const double a = getAngleToPlayer();
    bulletWave("RedDot", 3.3);
    makeSound(250);
    // Rings that curl out and straighten; Heavenly's denser ring curls the other way through them.
    kit::ringFrom(Bullets::redShuriken, a, 60, 2, Bullets::curveOut, {4, 0.1, 120});
    if (isHard()) kit::ringFrom(Bullets::redShuriken, a + 30, 60, 2, Bullets::curveOut, {4, 0.1, 120});
    // Turn and ease change sign together, which mirrors the curl.
    if (isHell()) kit::ringFrom(Bullets::redShuriken, a + 15, 30, 2, Bullets::curveOut, {-4, -0.1, 120});
}

// Both rings start on the same nine angles and bend opposite ways, so on Heavenly the shots leave
// in pairs that part.
void IdolSteel::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redShuriken, a, 40, 2, Bullets::curve, {0.5});
    if (isHell()) kit::ringFrom(Bullets::redShuriken, a, 40, 2, Bullets::curve, {-0.5});
    deathWave();
    bulletWave("OrangeDot", 5);
    if (armature) armature->play("dead");
}

TORVASSE2_FOE_KIND(IdolSteel);

// ---- IdolSteelBig ----

IdolSteelBig::IdolSteelBig(SpawnParams params) {
    graphic = "!Armatures/IdolSteelBig";
    radius = 47;
    HP = 120;
    score = 800;
    item = &Item::SILVER_COIN;
    items = 5;
    particle = {"WhiteDot", 300, 1, 1, &Effects::FIERY};
    plat = Platform{1.4, 52};
    scale = 0.55;
    dieSound = 40;
    dieSound2 = 226;
    hitSound = 22;
    init(params);
    period = 120;
}

// Volleys come at 60 and 100 of the 120 steps, so gaps of 40 and 80 steps alternate. A volley
// holds 12 shurikens on Normal, 24 on Hard and 48 on Heavenly.
void IdolSteelBig::pattern() {
    const int phase = p % period;
    if (phase != 60 && phase != 100) return;
    kit::originAt(*this, 0, 10);
    const double a = getAngleToPlayer();
    bulletWave("RedDot", 3.3);
    // A fast, tightly curling volley, then a slower one that bends gently.
    const bool first = phase == 60;
    if (first) makeSound(248);
    const double speed = first ? 2.4 : 2;
    const double turn = first ? 4 : 2, ease = first ? 0.1 : 0.03;
    kit::ringFrom(Bullets::redShuriken, a, 30, speed, Bullets::curveOut, {turn, ease, 120});
    if (isHard()) kit::ringFrom(Bullets::redShuriken, a + 15, 30, speed, Bullets::curveOut, {turn, ease, 120});
    if (isHell()) kit::ringFrom(Bullets::redShuriken, a + 7.5, 15, speed, Bullets::curveOut, {-turn, -ease, 120});
}

// Heavenly's ring reuses Hard's 18 angles, but curves the other way and flies slightly faster.
void IdolSteelBig::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redShuriken, a, 20, 2, Bullets::curve, {0.5});
    if (isHell()) kit::ringFrom(Bullets::redShuriken, a, 20, 2.2, Bullets::curve, {-0.5});
    deathWave("FireWave", 1.6, 0.6);
    bulletWave("OrangeDot", 9);
    kit::shake(4);
    if (armature) armature->play("dead");
}

TORVASSE2_FOE_KIND(IdolSteelBig);

// ---- IdolCopperBig ----

IdolCopperBig::IdolCopperBig(SpawnParams params) {
    graphic = "!Armatures/IdolCopperBig";
    radius = 47;
    HP = 120;
    score = 800;
    item = &Item::COPPER_COIN;
    items = 10;
    particle = {"WhiteDot", 300, 1, 1, &Effects::FIERY};
    plat = Platform{1.4, 52};
    scale = 0.55;
    dieSound = 40;
    dieSound2 = 226;
    hitSound = 22;
    init(params);
    period = 220;
}

// A bent arm has 4 shurikens and a straight row 6, so the volley at step 60 is 48 on Normal and
// 120 on Hard. Heavenly repeats the 120 thirty steps later with the arms bent the other way.
void IdolCopperBig::pattern() {
    const int phase = p % period;
    // The pinwheel is not aimed: its spokes are fixed.
    if (phase == 60) {
        kit::originAt(*this, 0, 10);
        bulletWave("YellowDot", 4.5);
        makeSound(248);
        for (int k = 0; k < SPOKES; ++k) {
            const double spoke = k * SPOKE_STEP;
            if (isHard()) straightRow(spoke);
            bentArm(spoke, 1);
        }
    } else if (phase == 90 && isHell()) {
        // Set again because the origin is shared and other shooters may have moved it in the 30
        // steps since the first volley.
        kit::originAt(*this, 0, 10);
        bulletWave("YellowDot", 4.5);
        for (int k = 0; k < SPOKES; ++k) {
            const double spoke = k * SPOKE_STEP;
            straightRow(spoke);
            bentArm(spoke, -1);
        }
    }
}

// Three rings share the same angles and differ in speed, so they spread into nested circles. The
// dots' speeds lie closer together (0.1 apart, not 0.2), which keeps their circles tighter.
void IdolCopperBig::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard())
        for (double speed : {2.0, 2.2, 2.4})
            kit::ring(Bullets::yellowShuriken, 12, a + 15, 30, speed);
    if (isHell())
        for (double speed : {2.0, 2.1, 2.2})
            kit::ring(Bullets::yellowDot, 12, a, 30, speed);
    deathWave("FireWave", 1.6, 0.6);
    bulletWave("OrangeDot", 9);
    kit::shake(4);
    if (armature) armature->play("dead");
}

TORVASSE2_FOE_KIND(IdolCopperBig);
