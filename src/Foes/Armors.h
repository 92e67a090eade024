#pragma once
// The sky world's suits of armor. They stand on the ground and fire on the "shoot1" / "shoot2" labels of
// their animations, so their rhythm is their armature's: the triangle knight sends homing triangles of
// balls from each hand in turn, the circle knight a ring of dots that all aim at the player together.
// The gold and demon armors (mini-bosses) drop huge balls that burst at the field's edge: the gold ones
// sway as they fall and burst into balls that rise and fall back, the demon's into slow waves.
#include "combat/FoeKit.h"

class ArmorTriangle : public Foe {
public:
    explicit ArmorTriangle(SpawnParams params = {});

    // A homing carrier from the hand `dx` px beside the body, `speed` px per step, with its triangle of
    // orbiting balls.
    void pew(double dx, double speed);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class ArmorCircle : public Foe {
public:
    explicit ArmorCircle(SpawnParams params = {});

    // One ball from the body and a ring of dots round it, each aimed from where it stands.
    void pew();

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class ArmorGold : public Foe {
public:
    explicit ArmorGold(SpawnParams params = {});

    // [amplitude]: sways the bullet sideways as it flies (Bullets::sway [1, amplitude]); once it is past
    // an edge it bursts into balls thrown upward that fall back (none on Normal), once.
    static void shatter(Bullet& b, BehaviorParams& p);

    // A huge ball dropped from the hand `dx` px beside the body, swaying with `amplitude`.
    void pew(double dx, double amplitude);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);
};

class ArmorDemon : public Foe {
public:
    explicit ArmorDemon(SpawnParams params = {});

    // Once the bullet is past an edge it bursts into slow waves (none on Normal), once. No sway.
    static void shatter(Bullet& b, BehaviorParams& p);

    // A huge ball dropped from the hand `dx` px beside the body, with a spray of dots.
    void pew(double dx);

protected:
    void onDeath() override;

private:
    void shoot(const FrameEvent& event);

    Int32 g = 0; // dots of the last spray
};
