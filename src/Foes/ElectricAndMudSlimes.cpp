/*
 * Drives the electric slimes and the mud slimes, which all fire by the tick counter p, most of
 * them at set points of a cycle. One electric slime keeps a target through an accelerating salvo,
 * the other throws unaimed sparks, the small mud slime shoots an arrowhead of pads and the big one
 * turns a four-armed cross. The bullet origin is moved to the muzzle before aiming or firing,
 * since both work from it. Deaths add rings above Normal, and the big mud slime also spawns small
 * ones.
 */
#include "Foes/ElectricAndMudSlimes.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- SlimePikachu ----

SlimePikachu::SlimePikachu(SpawnParams params) {
    graphic = "!Armatures/SlimePikachu";
    radius = 30;
    HP = 16;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::YELLOW};
    plat = Platform{1, 25};
    dieSound = 133;
    hitSound = 135;
    init(params);
    period = 220;
}

void SlimePikachu::pattern() {
    const Int32 phase = p % period;
    // The target is chosen once a cycle and kept, so a player who dodges away is still the one aimed at.
    if (phase == 0) targetNearestPlayer();
    // The period of 220 is a multiple of 4, so the volleys always fall on phases 52, 56 and so on:
    // 6 of them on Normal (last at 72), 8 above it (80) and 10 on Heavenly (88).
    const Int32 last = byDifficulty(74, 82, 90);
    if (phase <= 50 || phase > last || p % 4 != 0) return;
    makeSound(250);
    // Speed climbs from 2.7 at phase 52 to 4.7 at 72 and 6.3 at 88, so later bolts gain on the
    // earlier ones.
    const double speed = 2.5 + (phase - 50) / 10.0;
    for (double dx : {18.0, -18.0}) {
        // The aim is taken anew from each muzzle, so the two bolts converge on the target.
        kit::originAt(*this, dx, 25);
        bulletWave("YellowDot", 1.6);
        kit::fire(Bullets::yellowthunder, getAngleToPlayer(targetPlayer), speed);
    }
}

void SlimePikachu::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // The bolts start half a step off the aim and the slower dots on it, so on Heavenly the dots
    // fill the directions the bolts leave open.
    if (isHard()) kit::ringFrom(Bullets::yellowthunder, aim + 10, 20, 5);
    if (isHell()) kit::ringFrom(Bullets::yellowDot, aim, 20, 3);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("YellowDot", 4);
}

TORVASSE2_FOE_KIND(SlimePikachu);

// ---- SlimePichu ----

SlimePichu::SlimePichu(SpawnParams params) {
    graphic = "!Armatures/SlimePichu";
    radius = 30;
    HP = 16;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::YELLOW};
    plat = Platform{1, 25};
    dieSound = 133;
    hitSound = 135;
    init(params);
    // Difficulty is read once, as the slime is built, and not on each tick as in the other
    // patterns here.
    period = byDifficulty(30, 22, 13);
}

void SlimePichu::pattern() {
    // Tick 0 is a multiple of any period, and the second test keeps the slime from firing as it
    // appears. The first shots come at tick 30, 22 or 13.
    if (p % period != 0 || p <= 5) return;
    makeSound(252);
    for (double dx : {21.0, -21.0}) {
        kit::originAt(*this, dx, 25);
        bulletWave("YellowDot", 1.4);
        // Each muzzle draws its own direction over the full circle; the player's place plays no
        // part.
        kit::fire(Bullets::yellowDot, kit::random(0, 360), 18, Bullets::slowdown, {1.5, 0.86});
    }
}

void SlimePichu::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::paleDot, aim + 10, 20, 17, Bullets::slowdown, {2.5, 0.86});
    if (isHell()) kit::ringFrom(Bullets::yellowDot, aim, 20, 22, Bullets::slowdown, {3, 0.86});
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("YellowDot", 4);
}

TORVASSE2_FOE_KIND(SlimePichu);

// ---- SlimeMud ----

SlimeMud::SlimeMud(SpawnParams params) {
    graphic = "!Armatures/MudSlime";
    radius = 26;
    HP = 18;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Pad", 50, 0.7, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 35};
    dieSound = 5;
    hitSound = 4;
    init(params);
    period = 100;
}

void SlimeMud::pattern() {
    if (p % period != 50) return;
    makeSound(246);
    kit::originAt(*this, 0, -10);
    const double a = getAngleToPlayer();
    bulletWave("GreenDot", 3.3);
    // Speed drops by 0.2 for every 3 degrees off the aim, which shapes the volley as an arrowhead.
    // Above Normal its sides grow longer and a second tip follows at 2.4, given sides of its own
    // on Heavenly: 3, 6 or 10 pads in all.
    kit::fire(Bullets::lilypad, a, 2.8);
    kit::pair(Bullets::lilypad, a, 3, 2.6);
    if (isHard()) {
        kit::pair(Bullets::lilypad, a, 6, 2.4);
        kit::fire(Bullets::lilypad, a, 2.4);
    }
    if (isHell()) {
        kit::pair(Bullets::lilypad, a, 9, 2.2);
        kit::pair(Bullets::lilypad, a, 3, 2.2);
    }
}

void SlimeMud::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Both rings move at 2 with a step of 30, one shifted by 15, so on Heavenly they travel as a
    // single ring of alternating pads and dots, 15 degrees apart.
    if (isHard()) kit::ringFrom(Bullets::lilypad, aim + 15, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::greenDot, aim, 30, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(SlimeMud);

// ---- SlimeMudBig ----

SlimeMudBig::SlimeMudBig(SpawnParams params) {
    graphic = "!Armatures/BigMudSlime";
    radius = 50;
    HP = 240;
    score = 1600;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"Pad", 150, 0.9, 0.5, &Effects::GREEN, true};
    plat = Platform{1.5, 50};
    dieSound = 5;
    hitSound = 4;
    disableRing = false;
    init(params);
    // Right of the field's middle the cross turns the other way, as pattern() multiplies its
    // angles by this.
    if (x() > kit::FIELD_WIDTH / 2) reverse = -1;
}

void SlimeMudBig::pattern() {
    kit::originAt(*this, 0, -15);
    if (p % 8 != 0) return;
    makeSound(252);
    bulletWave("GreenDot", 2);
    // The pads speed up over each 150 ticks and start slow again; the clovers do the opposite.
    const double v = 1 + (p % 150) / 50.0;
    // The tick itself is the angle, so the cross turns 8 degrees from one volley to the next: at
    // tick 16 the arms point to 16, 106, 196 and 286, or to the negatives of these when reversed.
    auto cross = [this](const ProjectileType& type, double speed) {
        for (int arm = 0; arm < 4; ++arm)
            kit::fire(type, double(p + 90 * arm) * reverse, speed);
    };
    cross(Bullets::lilypad, v);
    // Clovers leave on the same lines as the pads, at 4 when the pads start at 1 and at 1.04 when
    // they reach 3.96; both are near 2.5 halfway through.
    if (isHard()) cross(Bullets::clover, 5 - v);
    if (isHell()) cross(Bullets::greenDot, 3);
}

void SlimeMudBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Pads leave 5 degrees off the aim, half a step, and on Heavenly slower balls fill the gaps,
    // one of them on the aim itself.
    if (isHard()) kit::ringFrom(Bullets::lilypad, aim + 5, 10, 2.2);
    if (isHell()) kit::ringFrom(Bullets::greenBall, aim, 10, 2);
    spawnDiagonals<SlimeMud>();
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 7);
}

TORVASSE2_FOE_KIND(SlimeMudBig);
