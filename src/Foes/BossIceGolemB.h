#pragma once
// The forest's bonus boss at the end of world 1: the ice golem grown over with leaves and flowers. Same
// poses as the ice golem (it fires once the B half of its pose has begun, all but its last pattern), with
// leaf streams, thorn rain that bursts on the floor, flower carriers and a closing spiral.
#include "combat/FoeKit.h"

class BossIceGolemB : public Boss {
public:
    explicit BossIceGolemB(SpawnParams params = {});

    // Carriers of this boss: a thorn that bursts upward at the bottom edge, a flower that bursts back
    // into the field at the right edge. Any other edge lets them leave as usual.
    static void leafBomb(Bullet& b, BehaviorParams& list);
    static void leafBomb2(Bullet& b, BehaviorParams& list);

    // Script state, kept from pattern to pattern unless a set-up says otherwise.
    bool alt = true;
    double a = 0;
    double b = 0;
    Int32 c = 0;
    double d = 0;
    Int32 s = 0;
    Int32 t = 0;

    void shoot(const FrameEvent& event);

protected:
    void deathBlast() override;
    void onComplete2() override;

private:
    void circlingStreams();
    void sideRows();
    void thornRain();
    void leafOrbs();
    void flowerRings();
    void flowerCarriers();
    void wideningSalvos();
    void flowerCrosses();
    void curlingStream();
    void homingBalls();
    void swayingRain();
    void closingSpiral();

    // The start of a gated pattern: false while its A pose still plays.
    bool ready(int pose);
    void flash(std::string_view texture, double scale) { bulletWave(texture, scale); }
};
