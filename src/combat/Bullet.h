#pragma once
// A foe bullet: an entity (and display container) made at the class-level origin from a projectile
// record. Bullets are pooled: the pool holds one object per slot of the level's bullet table and the
// bullet in table slot i always lives in pool object i, so the level's walk over its table goes through
// memory in order and a spawn allocates nothing. A slot whose bullet is still alive when the ring comes
// round to it again has that bullet torn down first.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "combat/Bullets.h"
#include "core/Entity.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweenable.h"

class Player;

// A reference to an entity that reads as none once the entity is torn down or destroyed (the link is cut
// by the target's teardown), so an orbit never follows a reused or freed parent.
class EntityLink : public pf::TargetLink {
public:
    EntityLink() = default;
    EntityLink& operator=(Entity* e) {
        link(e);
        return *this;
    }
    Entity* get() const { return static_cast<Entity*>(static_cast<pf::DisplayObject*>(target())); }
    Entity* operator->() const { return get(); }
    explicit operator bool() const { return target() != nullptr; }
};

class Bullet : public Entity {
public:
    static constexpr std::size_t SLOTS = 40000;

    // Where the next bullet is made; also the muzzle-flash point.
    static inline double originX = 0;
    static inline double originY = 0;
    // Steps left during which construction makes inert bullets.
    static inline double bulletsDisabled = 0;

    static void setOrigin(double x, double y) {
        originX = x;
        originY = y;
    }
    // The constructor of the game's scripts: a bullet at the origin flying at `angle` degrees with `speed`
    // px per step. While bullets are disabled (or no level runs) it returns an inert bullet, which is in
    // no table and never updated.
    static Bullet& create(double angle, double speed, const ProjectileType& type,
                          BulletBehavior behavior = nullptr, const BehaviorParams& params = {});
    // Removes every bullet of the table at once and starts an empty table.
    static void killAllBullets();
    // The pool object of a table slot (tests and tools).
    static Bullet& pooled(std::size_t slot);
    // Drops the pool and the class-level state (tests only).
    static void reset();

    ~Bullet() override;

    // Fields are in memory order on purpose: what every frame's update reads beside the entity's motion
    // fields comes first (with the private serial and angle cache), then the image the draw reads, then
    // the rest.
    double radiusGraze = 0;   // radius + 20 + radius / 2
    double rotationSpeed = 0; // radians per step
    BulletBehavior behavior = nullptr;
    double angle = 0; // degrees
    int index = -1;   // table slot, -1 for an inert bullet

private:
    std::uint32_t serial_ = 0;
    // cos and sin of the angle they were taken for: behaviours re-derive the velocity every frame, mostly
    // from an angle that has not changed.
    double trigAngle_ = 0, cosAngle_ = 1, sinAngle_ = 0;

public:
    bool pulsate = false;
    bool grazed = false;
    // The level walks only bullets with a second behaviour on the pattern tick.
    bool hasPattern2 = false;
    BehaviorParams params;
    // The entity an orbit circles, through a link that reads as none once that entity is torn down.
    EntityLink parentEntity;

private:
    pf::Image image_;

public:
    // Rest of the bullet's state.
    const ProjectileType* type = nullptr;
    int p = 0; // pattern ticks while a second behaviour is set
    int tempInt = 0;
    int tempNum = 0, tempNum2 = 0;
    BulletBehavior behavior2 = nullptr;
    BehaviorParams params2;

    bool inert() const { return index < 0; }
    // Changes every time the pool object is made into a new bullet: a holder of a Bullet& can tell
    // whether it still is the bullet it was given.
    std::uint32_t serial() const { return serial_; }

    void update() override;
    void timePattern() override;
    void kill() override;
    void rotate(double degrees);
    // speedX, speedY := the velocity of `angle` and `speed`.
    void velocityFromAngle() {
        if (angle != trigAngle_) cacheTrig();
        speedX = cosAngle_ * speed;
        speedY = sinAngle_ * speed;
    }
    void setAltFunction(BulletBehavior function, const BehaviorParams& list);

    // The player tests and their outcomes.
    void hitPlayer();
    void reflect(double angleDegrees, Player& player);
    void graze(Player& player);

    // Visible endings: harmless at once, removed when the tween completes.
    void hitAnimation(double seconds = 0.5);
    void fadeAnimation();
    void explodeAnimation();

private:
    Bullet();
    void spawn(std::size_t slot, double angle, double speed, const ProjectileType& type,
               BulletBehavior behavior, const BehaviorParams& params);
    void clearState();
    void teardownLight();
    void moveToLayer(pf::Sprite* layer);
    // Out of play, on the top layer, ready for an ending tween; false when there is none to run.
    bool beginEnding();

    struct PoolDeleter {
        void operator()(Bullet* pool) const;
    };
    static inline std::unique_ptr<Bullet, PoolDeleter> pool_;
    static Bullet& inertBullet();

    void cacheTrig();

    // The hit-box marker, made the first time the hit-box setting is on for this pool object.
    std::unique_ptr<pf::Image> hitBox_;
};
