#pragma once
// The sea world's boss, a huge turtle near the top of the field: coral sprays, heart and pink-ball rings,
// side rings, fountains and tides, and bullets that bounce off the edges, fired again after every bomb.
#include "Foes/TurtleShell.h"

class BossTurtle : public TurtleShell {
public:
    explicit BossTurtle(SpawnParams params = {});

    // The bouncers. bounce4 reflects off every edge, bounce3 off the first one only, bounce2 sheds yellow
    // dots at every edge; bounce holds the ball on the edge it crossed and sends it, slower, at the
    // nearest player with a puff of dots. The lists are not read.
    static void bounce(Bullet& b, BehaviorParams& list);
    static void bounce2(Bullet& b, BehaviorParams& list);
    static void bounce3(Bullet& b, BehaviorParams& list);
    static void bounce4(Bullet& b, BehaviorParams& list);
    // The tides' balls fade once they have come a third of the way in (from the right, from the left).
    static void leftWave(Bullet& b, BehaviorParams& list);
    static void rightWave(Bullet& b, BehaviorParams& list);
    // On the pattern tick: a huge bouncer sheds two waves across its path now and then.
    static void waves(Bullet& b, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 t = 0;
    Int32 s = 0;
    Int32 spacing = 0;
    bool bool1 = true; // the stagger of the next rising row
    bool bool2 = true; // and of the next falling row

protected:
    void deathBlast() override;

private:
    // Patterns 0 to 11.
    static std::span<const Pattern> patternsInOrder();
    void coralStream();
    void pinkRings();
    void heartSpiral();
    void hugeBouncers();
    void reaimingBalls();
    void yellowBouncers();
    void reflectedWaves();
    void sideRings();
    void chargedRings();
    void fountains();
    void tides();
    void hugeRows();

    // Dot `t` of the fountain at x `fx` on the bottom edge; the first one also leaves a still dot that
    // marks the fountain's base.
    void fountainDrop(double fx);
    // One tick of a tide from the right (direction 180) or the left (0), at q of its 80 ticks.
    void tide(double edgeX, double direction, int q);
};
