#pragma once
// A foe bullet: an entity (and display container) made at the class-level origin from a projectile
// record. Bullets are pooled: the pool holds one object per slot of the level's bullet table and the
// bullet in table slot i always lives in pool object i, so the level's walk over its table goes through
// memory in order and a spawn allocates nothing. A slot whose bullet is still alive when the ring comes
// round to it again has that bullet torn down first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "combat/Bullets.h"
#include "combat/Int32.h"
#include "core/Entity.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweenable.h"

class Level;
class Player;

// The players as one walk over the bullet table sees them: where each is, its graze radius and shield, and
// the box round them all, so that a bullet far from every player (most of a full field) is done with in a few
// comparisons. Taken at the start of the walk and again after anything a bullet does to a player.
struct PlayerProbe {
    static constexpr int CAPACITY = 8;
    int count = 0;
    bool exactOnly = false; // more players than it holds: every bullet takes the full test
    bool anyShield = false;
    double x[CAPACITY] = {}, y[CAPACITY] = {}, radius3[CAPACITY] = {};
    bool shieldOn[CAPACITY] = {};
    double minX = 0, maxX = 0, minY = 0, maxY = 0, maxRadius3 = 0;

    void take(const Level* level);
    // False only if a bullet at bx, by can do nothing to any player: it is outside every player's graze
    // ring (`radiusGraze` + the player's own radius) and outside the shield ring (`shield` from the
    // centre) of those whose shield is up, the bullet's own `radius` of the others.
    bool mayReach(double bx, double by, double radius, double shield, double radiusGraze) const {
        if (exactOnly) return true;
        if (count == 0) return false;
        // The box test is widened a hair so that a rounding can never turn a touch into a miss.
        const double inner = anyShield ? std::max(shield, radius) : radius;
        const double reach = std::max(inner, radiusGraze + maxRadius3) * (1 + 1e-9) + 1e-6;
        if (bx < minX - reach || bx > maxX + reach || by < minY - reach || by > maxY + reach) return false;
        return reachesAPlayer(bx, by, radius, shield, radiusGraze);
    }

private:
    bool reachesAPlayer(double bx, double by, double radius, double shield, double radiusGraze) const;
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
    // One frame of every bullet in the level's table, in slot order.
    static void updateTable(Level& level);
    // Removes every bullet of the table at once and starts an empty table.
    static void killAllBullets();
    // The pool object of a table slot (tests and tools).
    static Bullet& pooled(std::size_t slot);
    // Drops the pool and the class-level state (tests only).
    static void reset();

    ~Bullet() override;

    // Fields are in memory order on purpose. The frame's walk over a full table reads, of each bullet, two
    // aligned pairs of cache lines (a pair the processor fetches together): the display transform with
    // the entity's motion fields after it, and the two lines from radiusGraze, the bullet's own motion
    // fields and the first values of its parameter list. The image and the colder fields fill the gap
    // between; the second behaviour follows on a line of its own.
    const ProjectileType* type = nullptr;
    Int32 tempInt = 0;
    Int32 tempNum = 0, tempNum2 = 0;
    // (The entity an orbit circles is the entity's parentEntity, just before these fields.)

private:
    // On an aligned pair of lines too; the draw of a pulsing bullet reads its transform line.
    alignas(128) pf::Image image_;

public:
    alignas(128) double radiusGraze = 0; // radius + 20 + radius / 2
    double rotationSpeed = 0;            // radians per step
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

    // The second behaviour, read together on the pattern tick.
    alignas(64) BulletBehavior behavior2 = nullptr;
    Int32 p = 0; // pattern ticks while a second behaviour is set
    BehaviorParams params2;

    bool inert() const { return index < 0; }
    // Changes every time the pool object is made into a new bullet: a holder of a Bullet& can tell
    // whether it still is the bullet it was given.
    std::uint32_t serial() const { return serial_; }

    void update() override;
    void timePattern() override;
    // Asks the processor for what a pattern tick of this bullet reads, ahead of the level's walk over its
    // pattern slots: the transform, velocity, heading and the second behaviour.
    void prefetchPattern() const;
    void kill() override;
    void rotate(double degrees);
    // speedX, speedY := the velocity of `angle` and `speed`.
    void velocityFromAngle() {
        if (angle != trigAngle_) return velocityFromNewAngle();
        speedX = cosAngle_ * speed;
        speedY = sinAngle_ * speed;
    }
    void setAltFunction(BulletBehavior function, const BehaviorParams& list);

    // The player tests and their outcomes.
    void hitPlayer();
    void reflect(double angleDegrees, Player& player);
    void graze(Player& player);
    // The entity's pulse; a bullet's image then draws the ordinary way until the pulse is over.
    void bounceAnimation(double factor = 1.1, double seconds = 0.2);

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
    using Pool = std::unique_ptr<Bullet, PoolDeleter>;
    // Made on first use, after the draw table it attaches to, so that at exit it goes before the table.
    static Pool& pool();
    static Bullet& inertBullet();

    void velocityFromNewAngle();
    void step(PlayerProbe& probe);
    // The full tests against every player, for a bullet the probe could not rule out.
    void touchPlayers(PlayerProbe& probe);
    // The probe of the table walk under way, if any.
    static inline PlayerProbe* walkProbe_ = nullptr;
    // Per slot, what of the bullet beyond its motion fields the walk will read (an orbit's parent link, a
    // pulsing image), noted at the spawn: a small array the walk reads in order to fetch those lines ahead,
    // instead of reading the bullet itself before its lines have come. Only a hint: a behaviour changed
    // later just goes without.
    // RETAKE_DRAW is no hint: the slot's draw record waits for its image's tween to end.
    enum : std::uint8_t { READS_PARENT = 1, READS_IMAGE = 2, RETAKE_DRAW = 4 };
    void retakeDrawRecord();
    static inline std::uint8_t extraReads_[SLOTS] = {};

    // The hit-box marker, made the first time the hit-box setting is on for this pool object.
    std::unique_ptr<pf::Image> hitBox_;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline void Bullet::prefetchPattern() const {
    const char* base = reinterpret_cast<const char*>(this);
    __builtin_prefetch(base + TRANSFORM_OFFSET, 1);
    __builtin_prefetch(base + offsetof(Bullet, speedX), 1);
    __builtin_prefetch(base + offsetof(Bullet, hasPattern2), 1);
    __builtin_prefetch(base + offsetof(Bullet, behavior2), 1);
}
#pragma GCC diagnostic pop
