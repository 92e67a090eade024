/*
 * Runs the attacks and deaths of the shore's ground foes. The two slimes fire on fixed ticks of a
 * repeating cycle, with extra volleys at higher difficulty. The crabs share one pattern that
 * handles the shell and passes the tick to the kind's attack() only while the crab is out; the
 * burst waits for the end of the "out" animation. Aims are measured from the current bullet
 * origin, so the origin is set before an angle is read.
 */
#include "Foes/Crabs.h"

#include <numbers>

#include "platform/system/Trig.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

void shoreSlimeFields(Foe& f) {
    f.radius = 30;
    f.HP = 12;
    f.score = 100;
    f.dieSound = 5;
    f.hitSound = 4;
}

} // namespace

// ---- SlimeTurtle ----

SlimeTurtle::SlimeTurtle(SpawnParams params) {
    graphic = "!Armatures/SlimeTurtle";
    shoreSlimeFields(*this);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::SANDY};
    plat = Platform{1, 20};
    init(params);
}

void SlimeTurtle::pattern() {
    const int w = p % 120;
    // One volley per 120 ticks on Normal, at tick 50; a second follows at 60 above Normal, and
    // Heavenly adds 70 and 80.
    if (!(w == 50 || (isHard() && w == 60) || (isHell() && (w == 70 || w == 80)))) return;
    kit::originAt(*this);
    // Read once from the centre, before the muzzles move the origin. Read inside the loop, it
    // would make the three shots converge.
    const double r = getAngleToPlayer();
    makeSound(252);
    // Three muzzles side by side on one aim: the shots fly parallel.
    for (double dx : {0.0, 25.0, -25.0}) {
        kit::originAt(*this, dx, 0);
        bulletWave("GreenDot", 1.5);
        kit::fire(Bullets::greenCoral, r, 2.5);
    }
}

void SlimeTurtle::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    // Starting half a step off the aim, this ring straddles the player. On Heavenly it goes off
    // together with the next one, which starts on the aim and is faster.
    if (isHard()) kit::ringFrom(Bullets::paleDot, a + 15, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::paleDot, a, 30, 2.3);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleDot", 4);
}

TORVASSE2_FOE_KIND(SlimeTurtle);

// ---- SlimeCrab ----

SlimeCrab::SlimeCrab(SpawnParams params) {
    graphic = "!Armatures/SlimeCrab";
    shoreSlimeFields(*this);
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"WhiteDot", 50, 0.7, 0.5, &Effects::SANDY};
    plat = Platform{1, 25};
    init(params);
}

void SlimeCrab::pattern() {
    const int w = p % 140;
    // The volleys come 4 ticks apart: one at 40, a second at 44 above Normal, and 48 and 52 as
    // well on Heavenly.
    if (!(w == 40 || (isHard() && w == 44) || (isHell() && (w == 48 || w == 52)))) return;
    makeSound(252);
    // Each claw aims from itself, so the two shots close in on the player.
    for (double dx : {25.0, -25.0}) {
        kit::originAt(*this, dx, 0);
        kit::fire(Bullets::redCoralBig, getAngleToPlayer(), 4.2);
        bulletWave("PaleDot", 1.5);
    }
}

void SlimeCrab::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::paleDot, a, 20, 2);
    // These rings repeat the angles of the first at higher speeds, so the dots string out along
    // the same lines, at 2, 2.2 and 2.4.
    if (isHell()) {
        kit::ringFrom(Bullets::paleDot, a, 20, 2.2);
        kit::ringFrom(Bullets::paleDot, a, 20, 2.4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleDot", 4);
}

TORVASSE2_FOE_KIND(SlimeCrab);

// ---- the crabs' shell ----

void ShelledCrab::crabFields() {
    radius = 35;
    HP = 35;
    score = 300;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"PaleCoral", 80, 0.7, 0.5, &Effects::SANDY};
    plat = Platform{1, 20};
    dieSound = 77;
    hitSound = 75;
}

void ShelledCrab::pattern() {
    // Counted down before the checks, so a stay begun in this tick loses nothing until the next:
    // 60 units last 60 ticks at a step of 1 and 30 at a step of 2. Outside the shell the value
    // runs on below 0 unused, because tp2 guards it.
    td -= kit::step();
    if (tp2 && td <= 0) {
        tp2 = false;
        if (armature) armature->play("out");
        shellSound(129);
    }
    // The test is "at or below", so a hit that takes the crab from 35 straight to 30 still
    // triggers the shell; tp keeps it from happening again.
    if (!tp && HP <= 33) {
        if (armature) armature->play("in");
        tp = tp2 = true;
        td = 60;
        shellSound(128);
    }
    // Checked last, so the crab is silent from the very tick it withdraws. Its normal attack may
    // resume on the tick "out" starts, ahead of the burst.
    if (!tp2) attack();
}

void ShelledCrab::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    // A crab killed while coming out must neither return to "idle" over its death animation nor
    // fire the burst.
    if (dead || event.name != "out") return;
    if (armature) armature->play("idle");
    comeOut();
}

// ---- CrabSpiky ----

CrabSpiky::CrabSpiky(SpawnParams params) {
    graphic = "!Armatures/CrabRed";
    crabFields();
    init(params);
}

void CrabSpiky::attack() {
    if (p % byDifficulty(36, 18, 9) != 0) return;
    kit::originAt(*this, 0, 25);
    bulletWave("BlueDot", 1.6);
    makeSound(252);
    // A sine of a large multiple of the tick: the offset jumps about within 30 degrees, the same on the
    // same tick of every crab.
    const double u = (p % 120) * 540 / std::numbers::pi;
    // The sine's input repeats every 120 ticks, so on Normal, with a shot every 36 ticks, the
    // offsets run through ten values and start over after 360 ticks.
    kit::fire(Bullets::blueDot, getAngleToPlayer() + 30 * pf::trig::sin(u), 2.5);
}

void CrabSpiky::comeOut() {
    kit::originAt(*this, 0, 25);
    bulletWave("BlueDot", 2.5);
    const double a = getAngleToPlayer();
    const int n = byDifficulty(5, 9, 18);
    makeSound(252);
    // Each shot is a little faster than the one before, so the burst stretches into a stream:
    // speeds 2 to about 2.44 for 5 shots, and up to about 3.89 for 18.
    for (int i = 0; i < n; ++i)
        kit::fire(Bullets::blueDot, a + kit::random(-10, 10), 2 + i / 9.0);
}

void CrabSpiky::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(7, Bullets::redCoralBig);
    if (isHell()) bulletExplosion(7, Bullets::paleCoralBig);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleCoral", 4);
}

TORVASSE2_FOE_KIND(CrabSpiky);

// ---- CrabSwirly ----

CrabSwirly::CrabSwirly(SpawnParams params) {
    graphic = "!Armatures/CrabPink";
    crabFields();
    init(params);
}

void CrabSwirly::attack() {
    if (p % byDifficulty(160, 130, 90) != 0) return;
    kit::originAt(*this, 0, 25);
    bulletWave("BlueDot", 2.2);
    makeSound(246);
    const double a = getAngleToPlayer();
    // The waves share one speed, so the fan keeps an even front as it widens: 3 waves on Normal, 7
    // above it and 11 on Heavenly.
    kit::fire(Bullets::blueWave, a, 1.5);
    kit::pair(Bullets::blueWave, a, 2, 1.5);
    if (isHard())
        for (double off : {4.0, 6.0})
            kit::pair(Bullets::blueWave, a, off, 1.5);
    if (isHell())
        for (double off : {8.0, 10.0})
            kit::pair(Bullets::blueWave, a, off, 1.5);
}

void CrabSwirly::comeOut() {
    kit::originAt(*this, 0, 25);
    bulletWave("BlueDot", 2.5);
    const double a = getAngleToPlayer();
    const int n = byDifficulty(2, 4, 8);
    makeSound(246);
    // A wider and sparser burst than the spiky crab's: 2, 4 or 8 waves within 30 degrees of the
    // aim, the speeds rising by 0.1 from 2.5.
    for (int i = 0; i < n; ++i)
        kit::fire(Bullets::blueWave2, a + kit::random(-30, 30), 2.5 + i / 10.0);
}

void CrabSwirly::onDeath() {
    kit::originAt(*this);
    if (isHard()) bulletExplosion(13, Bullets::redCoral);
    if (isHell()) bulletExplosion(13, Bullets::paleCoral);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PaleCoral", 4);
}

TORVASSE2_FOE_KIND(CrabSwirly);
