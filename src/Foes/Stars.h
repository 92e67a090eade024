#pragma once
// The galaxy's two stars, hovering in their slots: the pale star, which launches a big star carrying a
// turning five-pointed cluster of small stars, and the yellow star, which fires five lopsided fans of
// stars and fires them once more when it dies (unless it has only just fired).
#include "combat/FoeKit.h"

class StarPale : public Foe {
public:
    explicit StarPale(SpawnParams params = {});
    // Ten fans of pale stars from the centre (its death burst on the upper difficulties); adds 1 to p.
    void pew();

protected:
    void pattern() override;
    void onDeath() override;
};

class StarYellow : public Foe {
public:
    explicit StarYellow(SpawnParams params = {});
    // Five fans of yellow stars from the centre, denser on the upper difficulties; adds 1 to p.
    void pew();

protected:
    void pattern() override;
    void onDeath() override;
};
