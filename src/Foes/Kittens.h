#pragma once
// The kitten, the weakest scored foe of the forest, in one of six skins. Its fields only for now: the big
// green bush lets one out when it dies.
#include "combat/FoeKit.h"

class Kitten : public Foe {
public:
    // Skin 1 to 6; 0 or none draws one at random and writes it back into the record.
    explicit Kitten(SpawnParams params = {});
    int skin() const { return *spawnParams().skin; }

    // Lets a kitten of that skin out where `from` stands (the manual formation point is left there) and
    // slides its y to `from`'s, kept inside the field. Null when the level refuses it.
    static Kitten* release(Foe& from, int skin);
};
