/*
 * Gives two slingers common fields and a common ending through two local helpers, and adds each
 * one's own attack. The gun fires from pattern, by the phase of p; the sword has no pattern and
 * fires when its animation sends "shoot" to the handler registered in the constructor. On death
 * each fires its own rings from an origin it has just set, then leaves the waves, the "dead"
 * animation and the shake to slingerDeath.
 */
#include "Foes/Slingers.h"

using kit::isHard;
using kit::isHell;

namespace {

// The slingers' shared fields (their coins and trails are set by each kind).
void slingerFields(Foe& s) {
    s.radius = 33;
    s.HP = 35;
    s.score = 300;
    s.plat = Foe::Platform{0.9, 50, true};
    s.dieSound = 40;
    s.dieSound2 = 223;
    s.hitSound = 22;
}

void slingerDeath(Foe& s) {
    s.deathWave("FireWave", 1.2, 0.6);
    s.bulletWave("OrangeDot", 5);
    if (s.armature) s.armature->play("dead");
    kit::shake(3);
}

} // namespace

// ---- SlingerGun ----

SlingerGun::SlingerGun(SpawnParams params) {
    graphic = "!Armatures/SlingerGun";
    slingerFields(*this);
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"YellowShuriken", 150, 0.8, 0.7, &Effects::FIERY, true};
    init(params);
}

void SlingerGun::pattern() {
    // 270 is no multiple of 12, so the volleys fall 6 ticks later in every other cycle.
    const int t = p % 270;
    // With the upper limit at 80, t values of 60 and 72 pass in the first cycle and 54, 66 and 78
    // in the second. The limit of 110 or 140 lengthens the burst without changing its rhythm.
    // Speed follows t: 2.2 at 60, 2.44 at 72.
    if (p % 12 != 0 || t < 50 || t > kit::byDifficulty(80, 110, 140)) return;
    const double v = 1 + t / 50.0;
    makeSound(250);
    kit::originAt(*this, 0, 26);
    bulletWave("OrangeDot", 1.5);
    kit::fire(Bullets::orangeLong, 90, v);
    kit::originAt(*this, 35, 18);
    bulletWave("OrangeDot", 1.5);
    kit::fire(Bullets::orangeLong, 45, v, Bullets::curve, {0.4});
    kit::originAt(*this, -35, 18);
    bulletWave("OrangeDot", 1.5);
    kit::fire(Bullets::orangeLong, 135, v, Bullets::curve, {-0.4});
}

void SlingerGun::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::yellowShuriken, 12, a, 30, 3);
    // The 15 is half the 30 degree step, so this ring fills the gaps of the one before.
    if (isHell()) kit::ring(Bullets::yellowShuriken, 12, a + 15, 30, 3.5);
    slingerDeath(*this);
}

TORVASSE2_FOE_KIND(SlingerGun);

// ---- SlingerSword ----

SlingerSword::SlingerSword(SpawnParams params) {
    graphic = "!Armatures/SlingerSword";
    slingerFields(*this);
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"YellowSword", 150, 0.8, 0.7, &Effects::FIERY, true};
    init(params);
    registerShoot(&SlingerSword::shoot);
}

void SlingerSword::shoot(const FrameEvent& event) {
    // The "dead" animation plays on the same armature, so an event can still arrive after death;
    // the test keeps it from throwing swords.
    if (dead || event.name != "shoot" || !active) return;
    makeSound(258);
    shootSwords(-5);
    if (isHard()) shootSwords(0);
    if (isHell()) {
        shootSwords(5);
        shootSwords(10);
    }
}

void SlingerSword::shootSwords(double k) {
    kit::originAt(*this, -50, k);
    bulletWave("TopazSmall", 1.5);
    // 180 - k mirrors k, so both swords dip equally: k = 10 gives 170 and 10, while k = -5 gives
    // 185 and -5, slightly upwards.
    kit::fire(Bullets::yellowSword, 180 - k, 4, Bullets::swordBounce);
    kit::originAt(*this, 50, k);
    bulletWave("TopazSmall", 1.5);
    kit::fire(Bullets::yellowSword, k, 4, Bullets::swordBounce);
}

void SlingerSword::onDeath() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::yellowSword, 9, a, 40, 3.5);
    if (isHell()) {
        kit::ring(Bullets::yellowSword, 9, a, 40, 4);
        kit::ring(Bullets::yellowSword, 9, a, 40, 4.5);
    }
    slingerDeath(*this);
}

TORVASSE2_FOE_KIND(SlingerSword);
