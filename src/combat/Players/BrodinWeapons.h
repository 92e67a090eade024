#pragma once
// Brodin's volleys, blade and sword rain as plain numbers: which shots a press fires, what it costs and
// which foes the blade cuts. The character class turns them into shots and hits.
#include <vector>

class BrodinWeapons {
public:
    BrodinWeapons() = delete;

    enum class Kind { Sword, Sword4, Sword5 };
    struct ShotSpec {
        Kind kind = Kind::Sword;
        double x = 0, y = 0;
        double angle = -90;
        double speed = 0;
    };
    struct Volley {
        double spent = 0;
        int sound = 0;
        double cooldown = 0;
        std::vector<ShotSpec> shots;
        bool fired() const { return spent > 0; }
    };

    static constexpr double HEAVY_COST = 22;
    static constexpr double LIGHT_COST = 5.5;
    static constexpr double HOLY_COST = 3.6;
    static constexpr double BLADE_COST = 25;
    static constexpr double AIMED_COST = 2.7;
    static constexpr double BLADE_DAMAGE = 21;
    static constexpr double BLADE_HALF_WIDTH = 35;
    static constexpr double BLADE_REACH = 330;

    // Shot boost of a perk: 1.5 with faster shots.
    static double boost(bool fasterShots) { return fasterShots ? 1.5 : 1; }
    // Main weapon from (x, y) with `charge`: the heavy fan, the light shot, or nothing.
    static Volley mainVolley(double charge, bool swordOn, double b, double x, double y);
    // Holy Swords: two converging streams.
    static Volley holySwords(double charge, double b, double x, double y);
    // Aimed sabre at angle `a` (plus the random spread `jitter`) from the shot origin.
    static Volley aimedSabre(double charge, double a, double jitter, double b, double ox, double oy);
    // Whether the blade held by a player at (px, py) cuts a foe at (fx, fy) with radius r.
    static bool bladeCuts(double px, double py, double fx, double fy, double r);
    // The bomb's rain from (bombx, 0): three downward fans, twice with stronger bombs.
    static std::vector<ShotSpec> bombRain(double bombx, bool stronger);
};
