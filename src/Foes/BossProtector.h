#pragma once
// The desert world's boss, the protector: a walking giant of yellow rectangles, squares and dots, topaz,
// thorns and cacti. It strides along its line in half its patterns, drops huge bombs that burst into
// rings on the floor, and in its last two hides behind a shield that yellow runes hold up.
#include <vector>

#include "Foes/ProtectorWalker.h"

class BossProtector : public ProtectorWalker {
public:
    explicit BossProtector(SpawnParams params = {});

    // Turns once at the field's edge, back toward the nearest player.
    static void bounce(Bullet& b, BehaviorParams& list);
    // Bursts into rings of rectangles on the floor, each burst turned a little further than the last.
    static void explode(Bullet& b, BehaviorParams& list);

    // The turn of the floor rings; it runs on from fight to fight.
    static inline double aa = 0;

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double b = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 s = 0;
    Int32 t = 0;
    Int32 spacing = 0;
    bool bool_ = true;
    bool bool2 = true;

protected:
    void deathBlast() override;

private:
    void tripletRamps();
    void thornSpirals();
    void walkingRings();
    void sideBouncers();
    void emitterRings();
    void squareSweep();
    void bombBursts();
    void bombQuota();
    void rotatingFans();
    void edgeSweepers();
    void runeMaze();
    void runeGrid();

    // The walks to and fro along the line: each on c, counted up at the start of every tick.
    void scheduleA();
    void scheduleB();
    void scheduleC();
    void scheduleD();

    // Yellow runes on the current formation, each built with `delay` and kept in shieldBits; and the
    // shield they hold up round the boss.
    void rune(double delay, bool silent);
    void raiseShield();
    void edgeShot(double px, double py);

    std::vector<Foe*> shieldBits;
};
