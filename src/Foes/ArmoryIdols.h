#pragma once
// Idols that stand on the ground and fire shaped bullets: the green idol of the sea and the desert,
// which throws chasing orbs on its armature's "shoot" beat, and the armory's copper and steel idols,
// small and big, which fire fans, curling rings and pinwheels on the tick.
#include "combat/FoeKit.h"

class IdolGreen : public Foe {
public:
    explicit IdolGreen(SpawnParams params = {});

    // Counts the "shoot" beats 0, 1, 2: Normal fires on 0, Hard also on 1, Heavenly on every beat.
    int alt = 0;

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class IdolCopper : public Foe {
public:
    explicit IdolCopper(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolSteel : public Foe {
public:
    explicit IdolSteel(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolSteelBig : public Foe {
public:
    explicit IdolSteelBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class IdolCopperBig : public Foe {
public:
    explicit IdolCopperBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
