#pragma once
// What the characters do to the rest of the field: fire shots, hurt foes, clear bullets, shake the
// screen. One place, so every character's weapons read the same and tests can watch what was fired.
#include <functional>
#include <string_view>

class Bullet;
struct ProjectileType;
class Foe;
class Player;

class PlayerField {
public:
    PlayerField() = delete;

    struct FiredShot {
        std::string_view type;
        double x = 0, y = 0, angle = 0, speed = 0;
        Player* owner = nullptr;
    };
    // Fires one shot of the projectile type from (x, y); a null owner deals unscaled damage.
    static void fire(const ProjectileType& type, double x, double y, double angle, double speed,
                     Player* owner);
    // A foe the player's weapons may touch now: in play, on screen, not carried by a living container.
    static bool foeInPlay(const Foe& foe);
    static void hitFoe(Foe& foe, double damage);
    // Every on-screen foe takes the damage.
    static void hurtAllFoes(double damage);
    // Clears foe bullets for points and keeps new ones away for `steps`; scoreless foes are spared.
    static void clearBullets(double steps);
    static void screenShake(double amount);
    // The star's sweep: the bullet stops hurting and flies at 15 px per step along `radians` reversed
    // (away from the player it pointed at), without its behaviours.
    static void sendAway(Bullet& bullet, double radians);
    // Collision radius of a foe.
    static double foeRadius(const Foe& foe);

    // Tests watch shots here (called for every shot fired).
    static inline std::function<void(const FiredShot&)> onFire;
    static inline std::function<void(Foe&, double)> onFoeHit;
    static inline std::function<void(double)> onHurtAll;
};
