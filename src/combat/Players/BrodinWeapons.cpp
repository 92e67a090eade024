/*
 * Pure calculations with no state: each volley function compares the charge with its cost and
 * returns a Volley, left empty when the charge falls short. The caller must check fired() and
 * subtract spent itself, since nothing here changes the charge. Angles are in degrees with y
 * growing downwards, so -90 is up.
 */
#include "combat/Players/BrodinWeapons.h"

namespace {
// Five directions 5 degrees apart, centred on straight up.
constexpr double FAN[] = {-100, -95, -90, -85, -80};
}

BrodinWeapons::Volley BrodinWeapons::mainVolley(double charge, bool swordOn, double b, double x, double y) {
    Volley v;
    // The comparison is strict, so a charge of exactly 22 gives the light volley. With swordOn a
    // second, slower fan flies along the same angles. The boost shortens the wait: 7 - 2 * 1 is 5
    // steps, 7 - 2 * 1.5 is 4.
    if (charge > HEAVY_COST) {
        v.spent = HEAVY_COST;
        v.sound = 57;
        if (swordOn)
            for (double a : FAN)
                v.shots.push_back({Kind::Sword, x, y - 20, a, 15 * b});
        for (double a : FAN)
            v.shots.push_back({Kind::Sword, x, y - 20, a, 20 * b});
        v.cooldown = 7 - 2 * b;
    } else if (charge > LIGHT_COST) {
        v.spent = LIGHT_COST;
        v.sound = 56;
        if (swordOn) {
            v.shots.push_back({Kind::Sword, x - 12, y - 20, -90, 20 * b});
            v.shots.push_back({Kind::Sword, x + 12, y - 20, -90, 20 * b});
        } else {
            v.shots.push_back({Kind::Sword, x, y - 20, -90, 20 * b});
        }
        v.cooldown = 5 - 2 * b;
    }
    return v;
}

BrodinWeapons::Volley BrodinWeapons::holySwords(double charge, double b, double x, double y) {
    Volley v;
    if (charge <= HOLY_COST) return v;
    v.spent = HOLY_COST;
    v.sound = 264;
    // The right sword leans left and the left one leans right by 8 degrees, so their paths cross
    // about 285 px above the start.
    v.shots.push_back({Kind::Sword4, x + 40, y - 10, -98, 18 * b});
    v.shots.push_back({Kind::Sword4, x - 40, y - 10, -82, 18 * b});
    v.cooldown = 3;
    return v;
}

BrodinWeapons::Volley BrodinWeapons::aimedSabre(double charge, double a, double jitter, double b, double ox,
                                                double oy) {
    Volley v;
    if (charge <= AIMED_COST) return v;
    v.spent = AIMED_COST;
    v.sound = 264;
    v.shots.push_back({Kind::Sword5, ox, oy, a + jitter, 20 * b});
    v.cooldown = 6;
    return v;
}

bool BrodinWeapons::bladeCuts(double px, double py, double fx, double fy, double r) {
    // Rectangle against the foe's square; squares that only touch an edge share no area and are spared.
    const double left = px - BLADE_HALF_WIDTH, right = px + BLADE_HALF_WIDTH;
    // For a player at (400, 500) the blade spans x 365 to 435 and y 170 to 500. A foe of radius 20
    // at x 455 just touches and is spared; at 454 it is cut.
    const double top = py - BLADE_REACH, bottom = py;
    return fx + r > left && fx - r < right && fy + r > top && fy - r < bottom;
}

std::vector<BrodinWeapons::ShotSpec> BrodinWeapons::bombRain(double bombx, bool stronger) {
    std::vector<ShotSpec> out;
    // One call adds 15, 23 and 45 swords, 83 in all, so the stronger bomb rains 166. Angles from 0
    // to 176 point sideways or down from the top edge.
    auto fans = [&](double s1, double s2, double s3) {
        for (int a = 0; a <= 168; a += 12)
            out.push_back({Kind::Sword, bombx, 0, double(a), s1});
        for (int a = 0; a <= 176; a += 8)
            out.push_back({Kind::Sword, bombx, 0, double(a), s2});
        for (int a = 0; a <= 176; a += 4)
            out.push_back({Kind::Sword, bombx, 0, double(a), s3});
    };
    fans(15, 12.5, 10);
    if (stronger) fans(20, 17.5, 15);
    return out;
}
