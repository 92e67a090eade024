#pragma once
// The meteors: the three large ones spray single bullets from their rims and split, when they die, into
// smaller pieces that fly outward; Big and Medium pieces rebound off the field's edges, the small and
// tiny ones (unscored) fly straight on until they leave.
#include "combat/FoeKit.h"

class MeteorHuge : public Foe {
public:
    explicit MeteorHuge(SpawnParams params = {});

    // A piece flying in bullet mode is set back inside the field at each edge it has crossed, its speed
    // on that axis reversed, with a ring for each reversal. Nothing for other foes or with `bounce` off.
    static void MeteorBounce(Foe& foe, bool bounce = true);
    // A piece of size 1 (tiny) to 4 (big) made on a random point of `meteor`'s rim, in bullet mode,
    // flying straight outward from its centre.
    static void spawnMeteor(Foe& meteor, int size);

protected:
    void pattern() override;
    void onDeath() override;
    bool alwaysInsideField() const override { return true; }

private:
    int d = 7; // fire period in ticks
};

class MeteorBig : public Foe {
public:
    explicit MeteorBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
    bool alwaysInsideField() const override { return true; }

private:
    int d = 18;
};

class MeteorMedium : public Foe {
public:
    explicit MeteorMedium(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
    bool alwaysInsideField() const override { return true; }

private:
    int d = 36;
};

class MeteorSmall : public Foe {
public:
    explicit MeteorSmall(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class MeteorTiny : public Foe {
public:
    explicit MeteorTiny(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
