#pragma once
// The electric slimes, whose thunderbolts and sparks come in bursts, and the mud slimes, whose lily pads
// come in fans and, for the big one, in a turning cross; the big mud slime splits into four small ones.
#include "combat/FoeKit.h"

class SlimePikachu : public Foe {
public:
    explicit SlimePikachu(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimePichu : public Foe {
public:
    explicit SlimePichu(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeMud : public Foe {
public:
    explicit SlimeMud(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeMudBig : public Foe {
public:
    explicit SlimeMudBig(SpawnParams params = {});

    // 1 when it came in on the left half (or at the middle), -1 on the right: the way its cross turns.
    int reverse = 1;

protected:
    void pattern() override;
    void onDeath() override;
};
