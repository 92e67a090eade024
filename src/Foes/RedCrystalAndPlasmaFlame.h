#pragma once
// Two minibosses of the volcano: the red crystal, whose 600-tick cycle fires ever faster ruby rings,
// charges, and throws balls that turn back toward the player whenever they leave the field; and the
// plasma flame, which on its armature's frame events fires fast balls to both sides that burst into
// rings of waves where they leave the field.
#include "combat/FoeKit.h"

class CrystalRed : public Foe {
public:
    explicit CrystalRed(SpawnParams params = {});

    // Bullet behaviour [age limit]: on every frame outside the field the ball re-aims at the nearest
    // player, flashes there and, once older than the limit (0: never), fades out.
    static void bounce(Bullet& b, BehaviorParams& params);

protected:
    void pattern() override;
    void onDeath() override;

private:
    Int32 d = 80; // ticks between ruby rings
};

class PlasmaFlame : public Foe {
public:
    explicit PlasmaFlame(SpawnParams params = {});
    void sideshot();

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};
