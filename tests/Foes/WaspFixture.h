#pragma once
// The boss test level for the two giant wasps: the cells of their honeycomb rows, and a clock to follow
// their walks and poses by.
#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/WallTiles.h"

class WaspFightTest : public BossLogTest {
protected:
    void SetUp() override {
        BossLogTest::SetUp();
        for (Player* p : lv().players)
            p->superArmor = 1e9; // no hit slows the fight down
    }
    // The live cells of kind C (a yellow cell is no blue one, and the other way round), in table order.
    template <class C> std::vector<Foe*> cells() {
        std::vector<Foe*> out;
        for (Foe* f : lv().foes) {
            if (!f || f->killed || !dynamic_cast<C*>(f)) continue;
            if constexpr (std::is_same_v<C, Honeycomb>)
                if (dynamic_cast<HoneycombB*>(f)) continue;
            out.push_back(f);
        }
        return out;
    }
    // Cells by row: y -> the x of each cell, in the order built.
    static std::map<long, std::vector<long>> rows(const std::vector<Foe*>& cells) {
        std::map<long, std::vector<long>> out;
        for (Foe* f : cells)
            out[std::lround(f->y())].push_back(std::lround(f->x()));
        return out;
    }
    static double gameTime() { return kit::gameClock()->elapsedTime(); }
    static bool posing(const Boss& boss) {
        const std::string_view a = boss.armature->currentAnimation();
        return a == "idle5" || a == "idle6";
    }
};
