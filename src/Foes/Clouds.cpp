#include "Foes/Clouds.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The clouds' death: set the origin, let `bursts` fire (they aim from the cloud's centre), then "dead",
// the wave and the flash.
template <class Bursts> void cloudDeath(Foe& cloud, const char* flash, double flashScale, Bursts bursts) {
    kit::originAt(cloud);
    bursts(cloud.getAngleToPlayer());
    if (cloud.armature) cloud.armature->play("dead");
    cloud.deathWave();
    cloud.bulletWave(flash, flashScale);
}

// The big clouds' second death sound, one of four.
int bigCloudSound() {
    return kit::pick({227, 228, 229, 230});
}

} // namespace

Cloud::Cloud(const char* armature, double radius_, double hp, int score_, int coins, int dieSound2_) {
    graphic = armature;
    radius = radius_;
    HP = hp;
    score = score_;
    item = &Item::SILVER_COIN;
    items = coins;
    plat = Platform{1.4, 45, true};
    dieSound2 = dieSound2_;
}

void Cloud::rainPoint() {
    const double dx = -60 + kit::random() * 120;
    const double dy = 10 + kit::random() * 30;
    kit::originAt(*this, dx, dy);
}

// ---- CloudWater ----

CloudWater::CloudWater(SpawnParams params) : Cloud("!Armatures/CloudWater", 38, 23, 250, 2, bigCloudSound()) {
    particle = {"WhiteDot", 100, 0.8, 0.5, &Effects::BLUE};
    dieSound = 82;
    hitSound = 83;
    init(params);
}

void CloudWater::pattern() {
    period = byDifficulty(25, 18, 10);
    if (p % period != 0) return;
    rainPoint();
    bulletWave("BlueDot", 1.4);
    const double a = getAngleToPlayer();
    makeSound(252);
    // Turned away and driven backwards: the drop falls at the player.
    kit::fire(Bullets::waterDrop, a + 180, -(2 + kit::random() * 2));
}

void CloudWater::onDeath() {
    cloudDeath(*this, "BlueDot", 4.5, [](double) {
        if (isHard()) kit::ring(Bullets::blueDot, 9, 0, 40, 2.5);
        if (isHell()) kit::ring(Bullets::blueDot, 9, 20, 40, 2.5);
    });
}

TORVASSE2_FOE_KIND(CloudWater);

// ---- CloudThunder ----

CloudThunder::CloudThunder(SpawnParams params)
    : Cloud("!Armatures/CloudThunder", 38, 23, 250, 2, bigCloudSound()) {
    particle = {"Thunderbolt", 100, 0.8, 0.5, &Effects::YELLOW};
    dieSound = 133;
    hitSound = 135;
    init(params);
    period = 220;
}

void CloudThunder::pattern() {
    const int phase = p % period;
    // The target is fixed for the whole cycle, even should that player fall meanwhile.
    if (phase == 0) targetNearestPlayer();
    if (phase < 50 || phase > byDifficulty(70, 80, 90) || p % 2 != 0) return;
    d = phase - 50;
    rainPoint();
    bulletWave("YellowDot", 1.6);
    makeSound(252);
    // Each bolt faster than the last, so the salvo bunches up on its way.
    kit::fire(Bullets::yellowthunder, getAngleToPlayer(targetPlayer), 1.5 + d / 10.0);
}

void CloudThunder::onDeath() {
    cloudDeath(*this, "YellowDot", 4.5, [](double a) {
        if (isHard()) kit::ring(Bullets::yellowthunder, 8, a, 45, 5);
        if (isHell()) {
            kit::ring(Bullets::yellowthunder, 8, a, 45, 5.5);
            kit::ring(Bullets::yellowthunder, 8, a, 45, 6);
        }
    });
}

TORVASSE2_FOE_KIND(CloudThunder);

// ---- CloudSmall ----

CloudSmall::CloudSmall(SpawnParams params)
    : Cloud("!Armatures/CloudBaby", 29, 7, 100, 1, kit::pick({232, 231, 0, 0})) {
    // Half the time the second death sound is none.
    particle = {"WhiteDot", 50, 0.8, 0.5, &Effects::WHITE};
    plat = Platform{0.9, 24, true}; // a smaller shadow, closer under it than the big clouds'
    dieSound = 128;
    hitSound = 129;
    init(params);
    period = 120;
}

void CloudSmall::pattern() {
    if (p % period != 40) return;
    targetNearestPlayer();
    kit::originAt(*this, 0, 5);
    bulletWave("WhiteDot", 1.8);
    const double a = getAngleToPlayer();
    makeSound(258);
    kit::scatter(Bullets::blueDot, byDifficulty(4, 7, 12), a - 15, 30, 0.5, 2);
}

void CloudSmall::onDeath() {
    cloudDeath(*this, "WhiteDot", 3.5, [this](double) {
        if (isHard()) bulletExplosion(10, Bullets::whiteDot);
        if (isHell()) bulletExplosion(10, Bullets::whiteDot);
    });
}

TORVASSE2_FOE_KIND(CloudSmall);

// ---- CloudIce ----

CloudIce::CloudIce(SpawnParams params) : Cloud("!Armatures/CloudIce", 38, 23, 250, 2, bigCloudSound()) {
    particle = {"SnowflakeWhite", 100, 0.8, 0.5, &Effects::BLUE};
    dieSound = 159;
    hitSound = 160;
    init(params);
    period = 100;
}

void CloudIce::pattern() {
    if (p % period != 50) return;
    rainPoint();
    bulletWave("WhiteDot", 2);
    // One fall angle for the volley: the flakes part only by their sway.
    const double fall = 90 + kit::random(-20, 20);
    makeSound(249);
    kit::snowfall(Bullets::snowflakeWhite, byDifficulty(1, 2, 4), fall);
}

void CloudIce::onDeath() {
    cloudDeath(*this, "WhiteDot", 4.5, [](double a) {
        if (isHard()) kit::ring(Bullets::crystalSmall, 9, a, 40, 2.2);
        if (isHell()) kit::ring(Bullets::crystalBig, 9, a + 20, 40, 2);
    });
}

TORVASSE2_FOE_KIND(CloudIce);

// ---- CloudWind ----

CloudWind::CloudWind(SpawnParams params) : Cloud("!Armatures/CloudWind", 38, 23, 250, 2, bigCloudSound()) {
    particle = {"Wind", 100, 0.8, 0.5, &Effects::WHITE};
    dieSound = 128;
    hitSound = 129;
    init(params);
    period = 130;
}

void CloudWind::pattern() {
    if (p % period != 40) return;
    kit::originAt(*this, 0, 30);
    bulletWave("WhiteDot", 2.2);
    Bullet& carrier = kit::fire(Bullets::emptyBulletBig, getAngleToPlayer(), 1.8);
    const double r = 55, t = isHard() ? 1.6 : 0.8;
    const int n = isHard() ? 5 : 3;
    makeSound(246);
    const auto arc = [&](double radius, double rate, double from, double spacing) {
        for (int k = 0; k < n; ++k)
            kit::orbiter(carrier, Bullets::wind, 0, 0, {radius, rate, from + spacing * k});
    };
    arc(r, t, 0, 10);
    arc(r, t, 180, 10);
    if (isHell()) {
        // The outer pair turns at half the rate; the last arc is packed tighter.
        arc(r + 12, t / 2, 0, 10);
        arc(r + 12, t / 2, 180, 8);
    }
}

void CloudWind::onDeath() {
    cloudDeath(*this, "WhiteDot", 4.5, [](double a) {
        if (isHard()) kit::ring(Bullets::wind, 12, a, 30, 2.2);
        if (isHell()) kit::ring(Bullets::wind, 12, a + 15, 30, 2);
    });
}

TORVASSE2_FOE_KIND(CloudWind);
