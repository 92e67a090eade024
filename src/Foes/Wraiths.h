#pragma once
// The wraiths of the volcano, also met in the desert: the dark wraith sends a turning flower of
// shurikens round an invisible carrier and teleports away once when badly hurt; the thunder wraith's
// fireballs fly out, fall back and fly out again; the fire wraith launches a spinning bar of fireballs.
#include "combat/FoeKit.h"

class WraithDark : public Foe {
public:
    explicit WraithDark(SpawnParams params = {});

    // Has teleported (it does so once), is away now, and the countdown of its absence in frame units.
    bool tp = false;
    bool tp2 = false;
    double td = 0;

protected:
    void pattern() override;
    void onComplete(const pf::ArmatureEvent& event) override;
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    void flower();
};

class WraithThunder : public Foe {
public:
    explicit WraithThunder(SpawnParams params = {});

    // [decel, accel, t]: the fireball slows for its first t/2 frame units, falls back until t, then
    // speeds up again and, once past 4.5, flies on at 5. Other kinds' bullets use it too.
    static void sCurve(Bullet& b, BehaviorParams& p);

    // Twelve aimed fireballs (more on the upper difficulties) from (x + dx, y - 20).
    void balls(double dx);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class WraithFire : public Foe {
public:
    explicit WraithFire(SpawnParams params = {});

    // The bar's turn (degrees per frame unit) and the gap between its fireballs (px).
    static constexpr double spinSpeed = 1.2;
    static constexpr double spacing = 20;

    // Flipped by each shoot label while active: the bar flies on every second one.
    bool alt = true;

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};
