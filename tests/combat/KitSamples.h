#pragma once
// A foe kind and a boss written as the catalogue's will be: against the content kit only.
#include <string>
#include <vector>

#include "combat/FoeKit.h"

// Fires one ring and one aimed fan on its first pattern tick.
class KitSpinner : public Foe {
public:
    explicit KitSpinner(SpawnParams params = {});

    int volleys = 0;
    double firedFromX = 0, firedFromY = 0; // the bullet origin of the volley

protected:
    void pattern() override;
};

// Three patterns (a ring, an aimed fan, a spread) taking the nine phases of a fight in turn.
class KitBoss : public Boss {
public:
    explicit KitBoss(SpawnParams params = {});

    std::vector<std::string> played; // each pattern's name, once per phase, in order
    std::vector<int> phases;         // the phase each was played in

protected:
    void ringPattern();
    void fanPattern();
    void spreadPattern();

private:
    void setUp(const char* name, int offset);
};
