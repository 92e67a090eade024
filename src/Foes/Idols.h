#pragma once
// The wooden idol of the forest. For now it only takes its place and takes hits: its volleys are
// still to come.
#include "combat/FoeKit.h"

class IdolWood : public Foe {
public:
    explicit IdolWood(SpawnParams params = {});
};
