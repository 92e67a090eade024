#pragma once
// The idols: small statues on the ground platform. The wooden and ice ones fire on the tick, the blue
// and red ones on their armature's "shoot" label; the big ice idol leaves two small ones when it breaks.
#include "combat/FoeKit.h"

class IdolWood : public Foe {
public:
    explicit IdolWood(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolBlue : public Foe {
public:
    explicit IdolBlue(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class IdolRed : public Foe {
public:
    explicit IdolRed(SpawnParams params = {});

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class IdolIceBig : public Foe {
public:
    explicit IdolIceBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolIce : public Foe {
public:
    explicit IdolIce(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
