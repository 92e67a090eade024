#pragma once
// The least form of a boss whose fight is not written yet: it stands where its level builds it, scored, at
// its home height, with its armature from its factory, and walks itself in when it is a walker. It has
// no phases and cannot be worn down (neither shots nor the wave clock end it), so its boss wave holds.
// A boss gets its own class on this frame until its fight replaces it.
#include <string_view>

#include "combat/FoeKit.h"

class BossStandIn : public Boss {
protected:
    struct Look {
        std::string_view factory;  // the skeleton factory of its armatures
        std::string_view armature; // the name under "!Armatures/!Bosses/"
        int score = 0;
        double initY = 150;
        bool walksIn = false; // from its start x to the middle, on its own
    };
    BossStandIn(SpawnParams& params, const Look& look);
};
