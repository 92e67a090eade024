/*
 * The rules are plain functions of their arguments, except the two power-up rolls, which draw from
 * the seeded generator. Both rolls first draw against a chance and then draw a kind through pick,
 * which applies the option switches. The difficulty tests build on each other, and the burst size
 * builds on them. Nothing here keeps state between calls.
 */
#include "combat/FoeRules.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Random.h"
#include "platform/system/Trig.h"

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr std::string_view NORMAL = "Normal";
constexpr std::string_view HARD = "Hard";
constexpr std::string_view HELL = "Heavenly";
} // namespace

bool FoeRules::isNormal(std::string_view difficulty) { return difficulty == NORMAL; }
// The top difficulty counts as hard too, so code that tests both adds up both steps.
bool FoeRules::isHard(std::string_view difficulty) { return difficulty == HARD || isHell(difficulty); }
bool FoeRules::isHell(std::string_view difficulty) { return difficulty == HELL; }

double FoeRules::bonusChance(int score, const DropSwitches& drops) {
    // Score 500 at drop rate 2 gives 0.1, or 0.2 with more drops outside survival. The result is
    // not capped: from 1 upward the roll succeeds every time.
    double chance = score / 10000.0 * drops.dropRate;
    if (drops.moreDrops && !drops.survival) chance *= 2;
    return chance;
}

PowerUp FoeRules::pick(int k, const DropSwitches& d, bool bossShower) {
    // Outside the boss shower, survival hands out swords, shields and stars by itself and never bombs or
    // hearts.
    const bool free = !bossShower && d.survival;
    const bool barred = !bossShower && d.survival;
    // A drawn kind that is switched off yields nothing and is not drawn again, so with only swords
    // on, one successful roll in five drops something.
    switch (k) {
    case 0: return d.sword || free ? PowerUp::Sword : PowerUp::None;
    case 1: return d.shield || free ? PowerUp::Shield : PowerUp::None;
    case 2: return d.star || free ? PowerUp::Star : PowerUp::None;
    case 3: return d.bomb && !barred ? PowerUp::Bomb : PowerUp::None;
    case 4: return d.heart && !barred ? PowerUp::Heart : PowerUp::None;
    default: return PowerUp::None;
    }
}

PowerUp FoeRules::rollFoeBonus(int score, const DropSwitches& drops) {
    // The second draw happens only when this one succeeds, so the number of draws taken from the
    // shared generator depends on the outcome.
    if (pf::Random::next() >= bonusChance(score, drops)) return PowerUp::None;
    return pick(int(std::floor(pf::Random::next() * 5)), drops, false);
}

PowerUp FoeRules::rollBossPowerUp(const DropSwitches& drops) {
    // Unlike the foe roll, survival does not stop the doubling. The default rate of 2 gives 0.8,
    // and with more drops 1.6, which is certain.
    double chance = 0.4 * drops.dropRate;
    if (drops.moreDrops) chance *= 2;
    if (pf::Random::next() >= chance) return PowerUp::None;
    return pick(int(std::floor(pf::Random::next() * 5)), drops, true);
}

CoinShower FoeRules::coinShower(int world, PowerUp picked) {
    CoinShower shower;
    shower.green = 1;
    // Green gems equal the world number up to 7 and stay at 7 beyond: world 4 gives 4, world 9
    // gives 7.
    for (int w = 2; w <= 7; ++w)
        if (world >= w) ++shower.green;
    if (world == 8) shower.blue = 1;
    else if (world == 9) shower.blue = 2;
    else if (world >= 10) shower.blue = 5;
    shower.powerUp = picked;
    shower.lastGemBlue = shower.blue > 0;
    return shower;
}

bool FoeRules::insideFiringZone(double x, double y) { return x >= -15 && x <= 815 && y >= -15 && y <= 450; }

double FoeRules::swayStep(double age, double swaySpeed, double swayDistance, double step) {
    if (swaySpeed == 0 || std::isnan(swaySpeed)) return 0;
    // At age 0 the angle is 90 * PI / 60, or 1.5 PI, where the sine is -1, so the sway starts at
    // full strength in the negative direction. One cycle takes 120 units of age times speed.
    return pf::trig::sin((age * swaySpeed + 90) * PI / 60) * swayDistance * step;
}

BulletModeLimits FoeRules::bulletModeLimits(double radius) {
    BulletModeLimits l;
    // The casts cut toward zero: radius 20.7 gives 841 here and -41 for the lower limits.
    l.limitX = int(800 + 2 * radius);
    l.limitY = int(600 + 2 * radius);
    l.limitX2 = int(-2 * radius);
    l.limitY2 = int(-2 * radius);
    return l;
}

// From y 300 the flight takes 2 s; a foe at or above the top edge gets 0 rather than a negative
// time.
double FoeRules::timeOutSeconds(double y) { return std::max(0.0, y / 150); }

bool FoeRules::touches(double d2, double collisionRadius, double radius) {
    // A collision radius of -1 means none is set and the body radius applies; 0 is a real value
    // and is used.
    const double reach = collisionRadius != -1 ? collisionRadius : radius;
    return d2 <= reach * reach;
}

// The offset is added before scaling, so 100 with offset 50 gives 177.
double FoeRules::phaseHP(double patternHP, int offset) { return (patternHP + offset) * 1.18; }

// Start waves up to 2 begin at phase 0; wave 5 begins at phase 3.
int FoeRules::bossStartPhase(int startWave) { return std::max(0, startWave - 2); }

bool FoeRules::bossGoesOn(int patternNumber, int bonus, bool gameover, bool isBonus, int startWave, bool allBonus) {
    // All three conditions must hold. With a start wave of 10 or more, the boss ends with
    // whichever phase finishes first unless allBonus is set.
    return patternNumber != 8 + bonus && !(gameover && isBonus) && (startWave < 10 || allBonus);
}

int FoeRules::deathBurstBullets(std::string_view difficulty) {
    int n = 600;
    if (isHard(difficulty)) n += 400;
    if (isHell(difficulty)) n += 400;
    return n;
}
