/*
 * Three wraiths attack from two sources: labels in their animation, which reach the shoot method
 * given to registerShoot, and, for the dark one alone, a pattern() that also runs its single
 * teleport. The larger attacks first fire a carrier bullet and then tie orbiters to it, or give
 * each fireball a behaviour that reshapes its speed in flight. Deaths fire aimed rings on the
 * upper difficulties and then go through the shared wraithDeath.
 */
#include "Foes/Wraiths.h"

#include <array>

using kit::isHard;
using kit::isHell;

namespace {

// The wraiths' shared fields: radius, sounds, a ground platform (their coins and trails are their own).
void wraithFields(Foe& w, double hp, int score, double platformY) {
    w.radius = 38;
    w.HP = hp;
    w.score = score;
    w.plat = Foe::Platform{1, platformY};
    w.dieSound = 154;
    w.hitSound = 116;
}

// The end every wraith shares: the ring effect, a flash, the "dead" animation and a shake.
void wraithDeath(Foe& w, std::string_view wave, std::string_view flash) {
    w.deathWave(wave, 1.2, 0.6);
    w.bulletWave(flash, 5);
    if (w.armature) w.armature->play("dead");
    kit::shake(3);
}

// The flower's six rings of eight: each ring's radius as a share of the outer one, and the turn of its
// first shuriken, so the petals interleave.
struct Petal {
    double share, turn;
};
// Each turn is 7.5 more than the last, and 45 / 6 = 7.5, so the 48 shurikens stand evenly round
// the circle. The share dips to 0.7 within each 45 degrees and climbs back to 1 at the next, which
// draws eight petals.
constexpr std::array<Petal, 6> PETALS{{{1, 0}, {0.9, 7.5}, {0.8, 15}, {0.7, 22.5}, {0.8, 30}, {0.9, 37.5}}};

} // namespace

// ---- WraithDark ----

WraithDark::WraithDark(SpawnParams params) {
    graphic = "!Armatures/WraithDark";
    wraithFields(*this, 60, 600, 36);
    item = &Item::GOLD_COIN;
    items = 3;
    particle = {"BigFireball", 150, 0.8, 0.7, &Effects::RED, true};
    init(params);
    registerShoot(&WraithDark::shoot);
}

// The "move" label halts the armature, and pattern() resumes it when the wraith returns. The shoot
// labels do nothing below Hard, where the flower is the only attack.
void WraithDark::shoot(const FrameEvent& event) {
    kit::originAt(*this);
    if (event.name == "move") {
        if (active && armature) armature->stop();
    } else if ((event.name == "shoot1" || event.name == "shoot2") && isHard()) {
        bulletWave("RedBall", 1.6);
        makeSound(246);
        const double h = getAngleToPlayer();
        kit::ring(Bullets::redGlow, 12, h, 30, 2.2);
        // Twelve bullets 30 degrees apart close the circle, and the extra 15 puts the shurikens
        // into the gaps of the glows.
        if (isHell()) kit::ring(Bullets::redShuriken, 12, h + 15, 30, 2.2);
    }
}

void WraithDark::pattern() {
    // Counted down on each call, but read only while tp2 is set.
    td -= kit::step();
    if (p % 180 == 50 && !tp2) flower();
    // The wraith returns with a radius of 22 in place of 38 and with 30 HP. p goes back to 20,
    // which is 30 short of the next flower.
    if (tp2 && td <= 0) {
        tp2 = false;
        radius = 22;
        HP = 30;
        if (armature) armature->resume();
        p = 20;
    }
    // tp is never cleared here, so the 30 HP given on return cannot start a second teleport. The
    // radius stays 0 for the whole absence.
    if (!tp && HP <= 30) {
        if (armature) armature->play("teleport");
        radius = 0;
        tp = tp2 = true;
        td = 30;
    }
}

void WraithDark::flower() {
    kit::originAt(*this, 0, 40);
    bulletWave("RedDot", 3.3);
    // Fired before the loop, since each orbiter needs the carrier it turns round.
    Bullet& carrier = kit::fire(Bullets::emptyBulletBig, getAngleToPlayer(), 2);
    // On Heavenly the six rings lie at 80, 72, 64, 56, 64 and 72 px.
    const double r0 = kit::byDifficulty(50.0, 65.0, 80.0);
    makeSound(248);
    for (const Petal& petal : PETALS)
        for (int k = 0; k < 8; ++k)
            kit::orbiter(carrier, Bullets::redShuriken, 0, 0, {petal.share * r0, 0.6, 45.0 * k + petal.turn});
}

void WraithDark::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    // Without the test of dead, a finished "dead" animation would be followed by "idle".
    if (armature && !dead) armature->play("idle");
}

void WraithDark::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::redDiamond, 36, a, 10, 2);
    if (isHell()) kit::ring(Bullets::redDiamond, 36, a + 5, 10, 2.3);
    wraithDeath(*this, "Wave", "RedDot");
}

TORVASSE2_FOE_KIND(WraithDark);

// ---- WraithThunder ----

WraithThunder::WraithThunder(SpawnParams params) {
    graphic = "!Armatures/WraithThunder";
    wraithFields(*this, 50, 400, 27);
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"BigFireball", 150, 0.8, 0.7, &Effects::YELLOW, true};
    init(params);
    registerShoot(&WraithThunder::shoot);
}

void WraithThunder::shoot(const FrameEvent& event) {
    if (event.name != "shoot" || !active) return;
    makeSound(248);
    // Each side sends twelve directions with one, two or four fireballs in each, so a label gives
    // 24, 48 or 96 in all.
    balls(50);
    balls(-50);
}

void WraithThunder::balls(double dx) {
    kit::originAt(*this, dx, -20);
    bulletWave("YellowDot", 3);
    const double g = getAngleToPlayer();
    for (int k = 0; k < 12; ++k) {
        const double a = g + 30 * k;
        kit::fire(Bullets::fireball, a, 10, &WraithThunder::sCurve, {0.14, 0.18, 60});
        // Each extra fireball leaves 3 degrees further round and has 0.01 less decel and accel, so
        // it falls back less and the group pulls apart in flight.
        if (isHard()) kit::fire(Bullets::fireball, a + 3, 10, &WraithThunder::sCurve, {0.13, 0.17, 60});
        if (isHell()) {
            kit::fire(Bullets::fireball, a + 6, 10, &WraithThunder::sCurve, {0.12, 0.16, 60});
            kit::fire(Bullets::fireball, a + 9, 10, &WraithThunder::sCurve, {0.11, 0.15, 60});
        }
    }
}

void WraithThunder::sCurve(Bullet& b, BehaviorParams& p) {
    const double s = kit::step() * kit::enemySpeed();
    // With {0.14, 0.18, 60} and s = 1, the speed sinks from 10 to about 1.1 at age 30 and to about
    // -3.1 at age 60, then gains 0.18 a frame.
    const double t = p.num(2);
    // The last stage is tested first, because an age above t is also above t / 2.
    if (b.age > t) {
        b.speed += p.num(1) * s;
        // Past 4.5 it jumps to its cruising 5 at once.
        if (b.speed > 4.5) b.speed = 5;
    } else if (b.age > t / 2) {
        // May go below 0: the fireball then drifts back along its heading.
        b.speed -= p.num(0) * s;
    } else {
        b.speed *= 1 - 0.07 * s;
    }
    // The stages change only the speed, so the velocity has to be set from it again after each of
    // them.
    b.velocityFromAngle();
}

void WraithThunder::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::yellowBall, 12, a, 30, 3);
    if (isHell()) kit::ring(Bullets::yellowBall, 12, a + 15, 30, 3.5);
    wraithDeath(*this, "FireWave", "OrangeDot");
}

TORVASSE2_FOE_KIND(WraithThunder);

// ---- WraithFire ----

WraithFire::WraithFire(SpawnParams params) {
    graphic = "!Armatures/WraithFire";
    wraithFields(*this, 50, 400, 27);
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"BigFireball", 150, 0.8, 0.7, &Effects::FIERY, true};
    init(params);
    registerShoot(&WraithFire::shoot);
}

void WraithFire::shoot(const FrameEvent& event) {
    if ((event.name != "shoot1" && event.name != "shoot2") || !active) return;
    // Flipped after the active test, so labels that come while inactive do not count. alt starts
    // true: the first label makes it false and fires, the second returns, the third fires again.
    alt = !alt;
    if (alt) return;
    makeSound(143);
    kit::originAt(*this, 0, -60);
    bulletWave("OrangeDot", 3.3);
    const double a = getAngleToPlayer();
    Bullet& carrier = kit::fire(Bullets::bigFireball, a, 1.5);
    // Each arm adds a fireball on both sides of the carrier, so the bar has 5, 7 or 9 fireballs
    // and reaches 40, 60 or 80 px each way.
    const int arms = kit::byDifficulty(2, 3, 4);
    for (int k = 1; k <= arms; ++k)
        for (const double start : {0.0, 180.0})
            kit::orbiter(carrier, Bullets::bigFireball, a, 1.5, {k * spacing, spinSpeed, start});
}

void WraithFire::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::orangeBall, 12, a, 30, 3);
    if (isHell()) kit::ring(Bullets::orangeBall, 12, a + 15, 30, 3.5);
    wraithDeath(*this, "FireWave", "OrangeDot");
}

TORVASSE2_FOE_KIND(WraithFire);
