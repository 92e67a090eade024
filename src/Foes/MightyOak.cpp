/*
 * A foe driven by its animation instead of a tick count: frame labels reach shoot, which turns
 * them into a stomp of the left or right foot, 27 to either side of the centre. The stomp scatters
 * dots downward, and the death adds a burst and seeds that chase a player.
 */
#include "Foes/MightyOak.h"

using kit::isHard;
using kit::isHell;

MightyOak::MightyOak(SpawnParams params) {
    graphic = "!Armatures/MightyOak";
    radius = 50;
    HP = 280;
    score = 2000;
    item = &Item::RUPEE_BLUE;
    items = 2;
    scale = 0.5;
    particle = {"Bark", 150, 0.8, 0.5, &Effects::ORANGE, true};
    plat = Platform{1.8, 50};
    dieSound = 10;
    dieSound2 = kit::pick({17, 18});
    hitSound = 19;
    disableRing = false;
    init(params);
    registerShoot(&MightyOak::shoot);
}

// No `active` test: the oak stomps while it walks in too.
void MightyOak::shoot(const FrameEvent& event) {
    if (event.name == "shoot1") stomp(-27);
    if (event.name == "shoot2") stomp(27);
}

void MightyOak::stomp(Int32 dx) {
    makeSound(26);
    kit::originAt(*this, dx, 50);
    bulletWave("OrangeDot", 2);
    // Angle 90 points straight down. Hard adds 10 dots in a narrower fan and Heavenly 16 over the
    // whole lower half, which makes 10, 20 or 36.
    for (int k = 0; k < 10; ++k)
        kit::fire(Bullets::orangeDot, 40 + kit::random() * 100, 2 + kit::random() * 1);
    for (int k = 0; k < 10 && isHard(); ++k)
        kit::fire(Bullets::orangeDot, 60 + kit::random() * 60, 2 + kit::random() * 1);
    for (int k = 0; k < 16 && isHell(); ++k)
        kit::fire(Bullets::orangeDot, kit::random() * 180, 2 + kit::random() * 1);
}

void MightyOak::onDeath() {
    kit::originAt(*this);
    targetNearestPlayer();
    if (isHard()) bulletExplosion(80, Bullets::orangeDot);
    for (int k = 0; k < 8 && isHell(); ++k) {
        Bullet& seed = kit::fire(Bullets::greenOrbit, kit::random() * 360, 2 + kit::random() * 2, Bullets::chase,
                                 {0.03, 0.03, 4, 180});
        // Hands on the target chosen above, so the eight seeds chase the same player.
        seed.targetPlayer = targetPlayer;
    }
    if (armature) armature->play("dead");
    deathWave("Wave", 1.5, 0.7);
    bulletWave("OrangeDot", 8);
    kit::shake(4);
}

TORVASSE2_FOE_KIND(MightyOak);
