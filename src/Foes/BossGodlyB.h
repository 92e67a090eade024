#pragma once
// The bonus boss of the desert world: the winged figure with swords in place of its halo, throwing
// yellow swords, blades, shurikens and topaz shards, fireball crosses and fans, and two fire wheels that
// creep after a player once a pattern until a bomb clears them.
#include "combat/FoeKit.h"

class BossGodlyB : public BossTemplate {
public:
    explicit BossGodlyB(SpawnParams params = {});

    // A count, ring step, spin step or window length by pattern; fractional here (the fans of pattern 8
    // turn by 3.5 degrees), unlike the frame's whole-number t.
    double t = 0;

protected:
    void shoot(const FrameEvent& event) override;
    void deathBlast() override;

private:
    void swordBursts();
    void breathingSwords();
    void aimedSwords();
    void bladeSpokes();
    void sideBlades();
    void shurikenWings();
    void fireCrosses();
    void curlingFire();
    void sCurveFans();
    void fireWheels();
    void fireFountains();
    void orangeRings();

    // From the current origin: `s` aimed sword, shuriken and backward sword triples.
    void swords();
    // From the current origin: `s` falling fireballs, each with a turning bar of six through it.
    void crosses();
    // From the current origin: a ring of huge orange balls (glowing ones either side on Heavenly), then
    // `s` shurikens thrown up.
    void balls();

    // n yellow links along `angle` at v - i/k for i = 0..n-1, then the thorn tip at w.
    void blade(double angle, int n, double v, double k, double w);
    // The two side blades of the wing patterns, right then left, each from a fresh side point.
    void sideBladePair(double muzzle);
    // Puts the origin at a side point right (+1) or left (-1) of the boss, drawn anew.
    void sidePoint(int side);

    // The loop counters the patterns share with swords, crosses and balls.
    Int32 i = 0, j = 0;
};
