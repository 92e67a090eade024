/*
 * Two saucers share one scheme: the counter p picks the moment, the firing origin is set, then the
 * shots leave from it. The small saucer tests p modulo its period, so its streams recur by
 * themselves. The big one compares p directly; at 180 it hands control to its armature, whose
 * completed "shoot" animations fire the later volleys and finally set p back to restart the cycle.
 */
#include "Foes/SteelSaucers.h"

#include <algorithm>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- UfoSteel ----

UfoSteel::UfoSteel(SpawnParams params) {
    graphic = "!Armatures/UfoSteel";
    radius = 40;
    HP = 50;
    score = 500;
    item = &Item::SILVER_COIN;
    items = 4;
    particle = {"WhiteDot", 250, 0.9, 1, &Effects::FIERY};
    plat = Platform{1, 40, true};
    dieSound = 40;
    hitSound = 22;
    period = 180;
    init(params);
}

void UfoSteel::pattern() {
    const int phase = p % period;
    if (!(phase == 60 || (phase == 90 && isHard()) || (phase == 120 && isHell()))) return;
    kit::originAt(*this, 0, 10);
    const double a = getAngleToPlayer();
    bulletWave("RedDot", 2);
    makeSound(250);
    // One line of squares, each faster than the one before, so the stream stretches out.
    const int n = byDifficulty(4, 6, 8);
    // Four squares leave at 4, 4.5, 5 and 5.5, eight at up to 7.5; an integer k / 2 would pair
    // them up at equal speeds.
    for (int k = 0; k < n; ++k)
        kit::fire(Bullets::redSquare, a, 4 + k / 2.0);
}

void UfoSteel::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    kit::ringFrom(Bullets::redRectangle, a, 30, 2);
    if (isHard()) kit::ringFrom(Bullets::redRectangle, a, 30, 2.2);
    if (isHell()) kit::ringFrom(Bullets::redRectangle, a, 30, 2.4);
    deathWave("FireWave", 1.4, 0.6);
    deathWave("YellowWave", 1.5, 1);
    bulletWave("RedDot", 6);
    kit::shake(2);
}

TORVASSE2_FOE_KIND(UfoSteel);

// ---- UfoSteelBig ----

UfoSteelBig::UfoSteelBig(SpawnParams params) {
    graphic = "!Armatures/UfoSteelBig";
    radius = 64;
    collisionRadius = 46;
    HP = 280;
    score = 3000;
    item = &Item::SILVER_COIN;
    items = 15;
    particle = {"WhiteDot", 500, 1.4, 1, &Effects::FIERY};
    plat = Platform{1.2, 70, true};
    dieSound = 41;
    dieSound2 = 28 + int(kit::random() * 5);
    hitSound = 22;
    disableRing = false;
    init(params);
}

void UfoSteelBig::pattern() {
    // Equality tests: each burst fires once a cycle, however long the volley sequence keeps p climbing.
    if (p == 60 || (p == 90 && isHard()) || (p == 120 && isHell())) {
        kit::originAt(*this, 0, 65);
        const double a = getAngleToPlayer();
        bulletWave("RedDot", 2.5);
        makeSound(250);
        makeSound(250);
        const int perSpoke = byDifficulty(3, 3, 4);
        // Twelve spokes 30 degrees apart close the circle, with spoke 0 on the aim; three squares
        // per spoke run at 6, 6.5 and 7.
        for (int spoke = 0; spoke < 12; ++spoke)
            for (int k = 0; k < perSpoke; ++k)
                kit::fire(Bullets::redSquare, a + 30 * spoke, 6 + k / 2.0);
    }
    if (p == 180) {
        makeSound(255);
        if (armature) armature->play("shoot");
        pew();
    }
}

void UfoSteelBig::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    if (event.name != "shoot" || !armature) return;
    // The volley fired at p 180 is not counted here: completions one to three each add one, making
    // four, and the fourth completion only ends the sequence.
    ++shots;
    if (shots < 4) {
        armature->play("shoot");
        pew();
        return;
    }
    armature->play("idle");
    // Without this step back none of the equality tests in pattern() would match again; from -120,
    // p has 180 steps to climb before the burst at 60.
    p = -120;
    shots = 0;
}

void UfoSteelBig::pew() {
    kit::originAt(*this, 0, 65);
    bulletWave("RedDot", 2.5);
    // The 300 becomes the limit that bounce() reads with list.num(0).
    kit::fire(Bullets::redBall, getAngleToPlayer(), 4, &UfoSteelBig::bounce, {300});
    const int n = byDifficulty(3, 6, 11);
    for (const double side : {60.0, -60.0}) {
        kit::originAt(*this, side, 70);
        bulletWave("RedDot", 1.8);
        for (int k = 0; k < n; ++k) {
            const double angle = kit::random() * 360;
            kit::fire(Bullets::redLong, angle, kit::random(2, 2.5));
        }
    }
}

void UfoSteelBig::bounce(Bullet& b, BehaviorParams& list) {
    const double bx = b.x(), by = b.y();
    // The edges count as inside, so a ball clamped to exactly 0 or the field size is not bounced
    // again until it moves out.
    if (bx <= kit::FIELD_WIDTH && bx >= 0 && by <= kit::FIELD_HEIGHT && by >= 0) return;
    // Past a corner both coordinates are held: the ball comes back from the corner point.
    b.setPosition(float(std::clamp(bx, 0.0, double(kit::FIELD_WIDTH))),
                  float(std::clamp(by, 0.0, double(kit::FIELD_HEIGHT))));
    // The spreads below fire from the shared origin, which first has to follow the ball to its
    // clamped position.
    kit::originAt(b);
    b.angle = b.getAngleToPlayer();
    b.rotate(0);
    b.bulletWave("RedDot", 2);
    if (Foe::isHell()) kit::spread(Bullets::redDot, 2, 1.5, 2);
    if (Foe::isHard()) kit::spread(Bullets::redDot, 2, 1, 2);
    // Age is tested only at an edge: a ball that passes 300 in mid-field flies on and fades at its
    // next contact, after that bounce's dots.
    const double limit = list.num(0);
    if (limit != 0 && b.age > limit && !b.dead) b.fadeAnimation();
}

void UfoSteelBig::onDeath() {
    kit::originAt(*this);
    // The rings all start from the one aim a; the ring of 3 is unconditional, and the difficulty
    // tests add those of 2.8, 3.2 and 3.4 around it.
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redRectangle, a, 10, 2.8);
    kit::ringFrom(Bullets::redRectangle, a, 10, 3);
    if (isHell()) {
        kit::ringFrom(Bullets::redRectangle, a, 10, 3.2);
        kit::ringFrom(Bullets::redRectangle, a, 10, 3.4);
    }
    deathWave("FireWave", 2, 1);
    deathWave("YellowWave", 2.1, 1);
    bulletWave("RedDot", 12);
    kit::shake(8);
}

TORVASSE2_FOE_KIND(UfoSteelBig);
