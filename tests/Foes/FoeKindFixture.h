/*
 * Sets up a level with a long time limit and the players out of the way, then lets tests step it
 * by seconds and pick out live bullets.
 */
#pragma once
// A running test level for foe kinds, with bullet counting by type.
#include <cmath>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "combat/FoeFixture.h"

class FoeKindTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        level().timeLimit = 999;
        playersAway();
    }
    void TearDown() override {
        // Options are static, so a changed difficulty would otherwise carry over into the next
        // test.
        Options::difficulty = Options::NORMAL;
        Options::survivalMode = false;
        FoeTest::TearDown();
    }
    // Types are compared by address, so pass the shared type object, not a copy.
    std::vector<Bullet*> bulletsOf(const ProjectileType& type) {
        std::vector<Bullet*> out;
        for (Bullet* b : lv().bullets)
            if (b && !b->inert() && !b->killed && b->type == &type) out.push_back(b);
        return out;
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame.
    void runFor(double seconds) { frames(int(seconds / DT + 0.5)); }
    // Angles compared on the circle.
    static double turn(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }
};
