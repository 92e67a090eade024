#pragma once
// The sky world's boss: a winged figure with a halo turning behind it, throwing feathers, pale and
// yellow stars, pale orbs and rainbow shots.
#include <array>

#include "combat/FoeKit.h"

class BossGodly : public BossTemplate {
public:
    explicit BossGodly(SpawnParams params = {});

    // The alt function of the falling star carriers: a star tossed up every few ticks.
    static void sparks(Bullet& b, BehaviorParams& list);

    // The three balls circling the boss in its orbiting-balls pattern; a cleared one reads as none.
    std::array<pf::WeakRef<Bullet>, 3> balls;
    const std::array<const ProjectileType*, 7> rainbow;
    const std::array<const ProjectileType*, 4> primeBalls;
    const std::array<const ProjectileType*, 4> primeDots;

protected:
    void shoot(const FrameEvent& event) override;
    void updateSpecials() override;
    void deathBlast() override;

private:
    void featherWheel();
    void featherRings();
    void twistedSpokes();
    void orbitingBalls();
    void rainbowDrops();
    void dashAndSpray();
    void whiteScatter();
    void starWings();
    void yellowStarRain();
    void colourWheel();
    void fourColours();
    void colourSpiral();

    // The right emitter, then the left one, each set as the origin before `volley` runs.
    template <class F> void bothEmitters(F&& volley) {
        Bullet::setOrigin(x() + 85, y() - 20);
        volley();
        Bullet::setOrigin(x() - 85, y() - 20);
        volley();
    }
    // A swing of `property` to `to` and back, forever, starting at once.
    void swing(std::string_view property, double to, double seconds);
};
