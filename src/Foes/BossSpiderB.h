#pragma once
// The swamp world's bonus boss, the yellow spider: the dark world's spider re-themed, with its own
// hexagons, thorns, webs, squares and rings, carriers that lay trails, and rows of honeycomb cells laid
// across the top of the field.
#include "Foes/SpiderWalker.h"

class BossSpiderB : public SpiderWalker {
public:
    explicit BossSpiderB(SpawnParams params = {});

    // Carrier trails, run on the carrier's pattern ticks (even ones only): a pair of dots leaving
    // sideways, a still square, a pair of webs drifting sideways.
    static void dropBullets(Bullet& b, BehaviorParams& list);
    static void dropBullets2(Bullet& b, BehaviorParams& list);
    static void dropBullets3(Bullet& b, BehaviorParams& list);

    // The y of the next honeycomb row.
    Int32 honeyY = 0;
    // Emission points of the fan and arm patterns.
    pf::Point point, point2, point3, point4;

protected:
    void deathBlast() override;

private:
    void hexagonStingers();
    void chasingCarriers();
    void squareChevrons();
    void gatedRing();
    void sideFans();
    void thornCarriers();
    void edgeCarriers();
    void webStrings();
    void lattice();
    void spreadingArms();
    void convergingArms();
    void heavyRings();

    // One row of 11 honeycomb cells at honeyY, every other row shifted half a cell right.
    void honeyWall();
    // The set-up of a honeycomb pattern: a fresh pair of rows, the first at once.
    void beginHoneycomb();
    void atLow() { Bullet::setOrigin(x(), y() + 210); }
    void atTop() { Bullet::setOrigin(x(), y() - 150); }
};
