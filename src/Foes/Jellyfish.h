#pragma once
// The jellyfish of the sea: yellow (one ball that dashes at the player in bursts), blue (lines of
// icicles), green (short strings of clovers), pink (a narrowing stream of dots) and the stronger red one
// (a narrowing stream of homing orbs). They hover in their slots and never move by themselves.
#include "combat/FoeKit.h"

class JellyfishYellow : public Foe {
public:
    explicit JellyfishYellow(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class JellyfishBlue : public Foe {
public:
    explicit JellyfishBlue(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class JellyfishGreen : public Foe {
public:
    explicit JellyfishGreen(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    void shootOne(const ProjectileType& type, int sound, double flash);
};

class JellyfishPink : public Foe {
public:
    explicit JellyfishPink(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 0; // firing step of the stream, refreshed from the difficulty on every tick
};

class JellyfishRed : public Foe {
public:
    explicit JellyfishRed(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 0; // firing step of the stream, refreshed from the difficulty on every tick
};
