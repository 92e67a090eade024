#pragma once
// The factory world's bonus boss, the giant wasp in blue: square spirals and rains, blue honeycomb rows
// whose stagger runs on through the fight, huge bullets that dash at a player from a pose, chasing
// carriers that drop hexagons, and two bonus patterns kept up all through: a lattice of bullets turning
// against each other, and a cage whose walls close in one after another.
#include "Foes/WaspHive.h"

class BossWaspB : public WaspHive {
public:
    explicit BossWaspB(SpawnParams params = {});

    // [life, interval, burst speed]: the bullet slows by a tenth a frame and dashes again at `burst speed`
    // toward its target every `interval` frames of age (counted in tempInt); once its age passes `life`
    // (0: never) it bursts into eight triangles and fades.
    static void speedBursts(Bullet& b, BehaviorParams& list);
    // Alt function: every 12th pattern tick of the bullet, a slow hexagon dropped behind it, until it fades.
    static void dropBullets(Bullet& b, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    double a = 0;
    double g = 0;
    double b = 0;
    Int32 c = 0;
    Int32 d = 0;
    Int32 t = 0;
    Int32 s = 0;
    bool bool1 = true; // fire-once flag of the posed carriers: set by every pose
    bool bool2 = true; // the stagger of the next honeycomb row, never reset in a fight

    // One honeycomb row.
    void honeyWall() { honeyRow<HoneycombB>(bool2); }

protected:
    void deathBlast() override;
    void onPose() override { bool1 = true; }

private:
    static std::span<const Pattern> patternsInOrder();
    void squareSpiral();
    void hugeCarrier();
    void circlingSquares();
    void posedDashers();
    void sideRows();
    void posedCarriers();
    void pairedRain();
    void lowerSpray();
    void slowingRings();
    void aimedRings();
    void lattice();
    void cage();

    // One wall of the cage: `cells` huge bullets along it, first slid onto the edge, then swept in and
    // out for ever.
    struct Wall {
        const char* property; // the one the wall moves along: "x" or "y"
        double outside, edge; // where it starts, 80 px beyond the edge, and the edge
        double inDelay, inTo; // the sweep in
        double outDelay;      // and back out to the edge
        int cells;
    };
    void cageWall(const Wall& wall);
};
