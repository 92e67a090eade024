#pragma once
// Item motion, magnet and pick-up arithmetic, apart from the display so it can be checked on its own.
#include <cstddef>
#include <string_view>

class ItemRules {
public:
    ItemRules() = delete;

    static constexpr double PICKUP_RADIUS = 30;
    static constexpr double MAGNET_RADIUS = 150;
    static constexpr double MORE_MAGNET_RADIUS = 250;
    static constexpr double SUCK_SPEED = 6;
    static constexpr double GRAVITY = 0.04;
    static constexpr double FALL_CAP = 2;
    static constexpr double LIMIT_Y = 700;

    // Magnet radius of a new item (the more-magnet cheat, outside survival).
    static double magnetRadius();

    // One frame of free motion; `step` is the level's step unit. Gravity is added once a frame.
    struct Motion {
        double x = 0, y = 0, speedX = 0, speedY = 0;
        void advance(double step);
        bool fallenOut() const { return y > LIMIT_Y; }
    };
    // Aims the motion at (tx, ty) at the suck speed and moves it one step that way.
    static void suckToward(Motion& m, double tx, double ty, double step);

    // What one player does to an item at (x, y): picks it up, pulls it, or nothing.
    enum class Touch { None, Pull, Collect };
    static Touch touch(double x, double y, double magnet, double px, double py, bool itemRadiusPerk);

    // Score multiplier after `diamonds` diamonds on a difficulty.
    static int multiplierFor(int diamonds, std::string_view difficulty);
    // Money of a valued pickup.
    static int moneyFor(int value);
};
