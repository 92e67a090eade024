#pragma once
// Foe base as the level sees it: registration in the foe table, the pattern tick, time-outs and death.
#include <limits>

#include "core/Entity.h"

class Foe : public Entity {
public:
    static constexpr double INFINITE_HP = std::numeric_limits<double>::infinity();

    ~Foe() override;

    double HP = 1;
    // False while the foe is deactivated: no hits, not drawn, not aimed at.
    bool onScreen = true;
    // Bosses: the highest pattern block and the current one.
    int patterns = 0;
    int patternNumber = 0;
    // Seconds of life left in the formation; 0: never times out.
    double lifespan = 99;
    // Counted in the level's foeCount (a scoring foe).
    bool countedInLevel = false;
    // Flown off after a time-out.
    bool timedOut = false;

    // Hit radius (already enlarged at set-up); invulnerable while superArmor; a shield, bubble or ice
    // block that must die before shots reach the foe.
    double radius = 0;
    bool superArmor = false;
    Foe* container = nullptr;
    // A shot's hit with its damage.
    virtual void hit(double damage) { (void)damage; }

    virtual bool isBoss() const { return false; }
    // The wave clock ran out: turn invulnerable and fly off the top of the field.
    virtual void timeOut();
    // Dies; without effects when silent (no drops, no score).
    virtual void die(bool effects = true);
    void kill() override;

    // Puts the foe into the running level's table; false when the table has no free slot.
    bool registerInLevel();
};
