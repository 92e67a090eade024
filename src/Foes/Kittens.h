#pragma once
// The kitten, the weakest scored foe of the forest, beach and glacier, in one of six skins; and the
// igloo, which lobs a spinning ice ball and lets a kitten out when it breaks; and the fort, the igloo's
// fiery sister, whose fire ball bursts into a ring of diamonds.
#include "combat/FoeKit.h"

class Kitten : public Foe {
public:
    // Skin 1 to 6; 0 or none draws one at random and writes it back into the record.
    explicit Kitten(SpawnParams params = {});
    int skin() const { return *spawnParams().skin; }

    // Lets a kitten of that skin out where `from` stands (the manual formation point is left there) and
    // slides it into the field. Null when the level refuses it. The igloo, the fort and the big bush use it.
    static Kitten* release(const Foe& from, int skin);

protected:
    void pattern() override;
    void onDeath() override;
};

class KittenIgloo : public Foe {
public:
    explicit KittenIgloo(SpawnParams params = {});

    // Second behaviour of the ice ball: fixes its aim at tick 30, then throws pairs of icicles turning
    // apart around it every 5 ticks until it fades.
    static void spincicle(Bullet& ball, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;
};

class KittenFort : public Foe {
public:
    explicit KittenFort(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
