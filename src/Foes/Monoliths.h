#pragma once
// The emerald monolith of the forest. For now it only takes its place and takes hits: its volleys
// are still to come.
#include "combat/FoeKit.h"

class MonolithEmerald : public Foe {
public:
    explicit MonolithEmerald(SpawnParams params = {});
};
