#pragma once
// The monoliths and the blue crystal: large stationary minibosses that telegraph their main volley with
// the charge glow. They play no "dead" animation and only fade. Each presets its age, which also sets
// where a miniboss orbit picks it up. The cosmic pair of the volcano: the small one fires on its
// armature's frame events and vanishes once, briefly, when hurt; the big one alternates braking rings
// with an eight-armed spiral.
#include "combat/FoeKit.h"

class MonolithEmerald : public Foe {
public:
    explicit MonolithEmerald(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double baseAngle = 0; // the aim of the current cycle
    double curve = 0.3;   // turn rate of the curling bullets
    Int32 j = 0;          // arm 0 to 3
};

class MonolithRuby : public Foe {
public:
    explicit MonolithRuby(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double baseAngle = 0; // re-aimed every tick at the target of phase 30
    Int32 j = 0;          // arm 0 to 2
};

class MonolithIce : public Foe {
public:
    explicit MonolithIce(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class CrystalBlue : public Foe {
public:
    explicit CrystalBlue(SpawnParams params = {});

    // Bullet behaviour []: once the ball is outside the field it bursts there into 45 crystals.
    static void shatter(Bullet& b, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;

private:
    double a = 0; // running angle of the spiral, reset by every ball
    Int32 d = 4;  // ticks between spiral shots
};

class MonolithCosmicSmall : public Foe {
public:
    explicit MonolithCosmicSmall(SpawnParams params = {});

    bool vanished() const { return tp; }
    bool away() const { return tp2; }

protected:
    void pattern() override;
    void onComplete(const pf::ArmatureEvent& event) override;
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
    bool alt = true; // flipped on every "shoot": the stream flies on every second one
    bool tp = false;  // has vanished (only once)
    bool tp2 = false; // is away now
    double td = 0;    // what is left of the absence, in step units
};

class MonolithCosmic : public Foe {
public:
    explicit MonolithCosmic(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    double w = 0; // the aim at which the current spiral sweep started
};
