#pragma once
// The turtle in fire, world 6's bonus boss: twin wave spirals, rings converging from far outside the
// field, a chasing carrier, giga bombs that burst at the bottom edge, bouncing gigas, braking rings and a
// descending carrier with ten counter-turning rings of huge orbiters.
#include "Foes/TurtleShell.h"

class BossTurtleB : public TurtleShell {
public:
    explicit BossTurtleB(SpawnParams params = {});

    // The bouncing gigas: reflected off every edge with a burst of flame. The list is not read.
    static void bounce4(Bullet& bullet, BehaviorParams& list);
    // The giga bombs: at the bottom edge a burst of glowing balls round the nearest player's direction,
    // and the bomb is gone.
    static void explode(Bullet& bomb, BehaviorParams& list);
    // On the pattern tick: a bouncing giga leaves a slow glowing ball now and then.
    static void waves(Bullet& bullet, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double b = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 s = 0;
    Int32 t = 0;
    // The carrier fired last.
    pf::WeakRef<Bullet> core;

protected:
    void deathBlast() override;

private:
    // Patterns 0 to 11.
    static std::span<const Pattern> patternsInOrder();
    void twinSpirals();
    void convergingRings();
    void convergingStreams();
    void chasingCarrier();
    void fireSpray();
    void gigaBombs();
    void bouncingGigas();
    void fireRain();
    void carryingGigas();
    void brakingRings();
    void descendingCarrier();
    void gigaWalls();

    // The angle from the origin to the player the chasing carrier went after (the nearest player to the
    // origin while none was chosen in this fight).
    double targetAngle() const { return kit::aimAngle(*this, targetPlayer); }
};
