#pragma once
// Base of everything on the play field: foes, players, bullets, shots and items. An entity is a display
// container positioned in field pixels; the base holds the fields every kind shares and the helpers the
// kinds and the content call (graphic or armature, drops, aiming, rings, pulses, bursts, floating texts).
//
// Lifetime. Heap kinds add themselves to their layer as owned children, so `teardown` deletes them (the
// call must be the last thing a kind does with `this`). Pooled kinds (bullets, shots) add themselves as
// borrowed children: teardown then only detaches and disposes them and the pool reuses the object.
// Either way teardown cuts every tween, delayed call and listener bound to the entity, its image and
// its armature, on every clock, so nothing fires on a torn-down entity. Delayed calls that reach the
// entity must therefore be bound to it: `juggler.delayCall(entity, ...)`, never a bare lambda.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/tween/WeakRef.h"

namespace pf {
class Armature;
class ArmatureFactory;
class Image;
class ParticleSystem;
struct ArmatureEvent;
} // namespace pf

class Level;
class Player;
class Foe;
struct ItemType;
struct EffectColor;

// The per-entity particle record each kind fills before initParticles.
struct ParticleRecord {
    std::string texture;                // atlas-1 texture without its "0000" suffix
    int max = 0;                        // particles of a burst before scaling (0: 50)
    double size = 0;                    // size factor of a burst before scaling (0: 0.5)
    double alpha = 0;                   // accepted, no effect (0: 0.5)
    const EffectColor* color = nullptr; // none: red
    bool spin = false;
    // The fire system's configured speed and start size, stored by initParticles.
    double ospeed = 0;
    double osize = 0;
};

class Entity : public pf::Sprite {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() override;

    // ---- shared fields ----
    // What a bullet's update reads every frame comes first, right after the display object's transform,
    // so a frame over tens of thousands of pooled bullets touches few cache lines of each; what it writes
    // every frame (age and the velocity, beside the position) first of all, so the line after stays clean.
    double age = 0;
    double speedX = 0, speedY = 0;
    double speed = 0;
    double radius = 0;
    int limitX = 0, limitY = 0, limitX2 = 0, limitY2 = 0;
    double scale = 0.5;
    bool dead = false;
    bool killed = false;
    bool boned = false;
    int score = 10;
    double radius3 = 0;
    // Colder fields.
    Player* targetPlayer = nullptr;
    Foe* targetFoe = nullptr;
    std::unique_ptr<pf::Armature> armature;
    pf::DisplayObject* armatureSprite = nullptr;
    double age2 = 0;
    double offsetX = 0, offsetY = 0;

    // The level whose table holds the entity, and its slot there; null and -1 when in none.
    Level* tableLevel = nullptr;
    int tableIndex = -1;

    // ---- what the level calls ----
    // Once per level frame.
    virtual void update() {}
    // Once per pattern tick (24 ms of game time).
    virtual void timePattern() {}
    // The kind's own death; the base marks the entity out of play and torn down without freeing it.
    virtual void kill();

    // ---- operations ----
    // Registers the bitmap fonts "Score", "Score2" and "font3" (again: replaces them).
    static void initFonts();
    void teardown();
    Entity& giveItem(const ItemType* type);
    void teardownLight();
    // An image of atlas 4 (scale -1: sized to radius x 2.15), or the armature of that name when boned.
    void createGraphic(std::string_view name, double scale, double alpha = 1, double radius = 0);
    virtual void dropItem(bool bonusFirst = true);
    pf::Point getPointOnCircle(double radius, double angle, double cx = 0, double cy = 0) const;
    void dropItem2();
    Player* getNearestPlayerTo(double x, double y, bool evenDead = false) const;
    Foe* getNearestFoeTo(double x, double y) const;
    double getAngleToPointFromBulletOrigin(double x, double y) const;
    double getAngleToFoe(const Foe* foe = nullptr) const;
    virtual double getAngleToPlayer(const Player* target = nullptr, bool evenDead = false) const;
    void bounceAnimation(double factor = 1.1, double seconds = 0.2);
    void deathWave(std::string_view graphic = "Wave", double scale = 0.8, double time = 0.5);
    virtual void animate();
    // The third argument is accepted and ignored: the pulse always takes 0.1 s each way.
    void bulletWave(std::string_view graphic = "WhiteDot", double scale = 3, double time = 0);
    void keepOnScreen();
    void createArmature(std::string_view name, double alpha = 1);
    virtual void onComplete(const pf::ArmatureEvent& event);
    virtual void onFrame(const pf::ArmatureEvent& event);
    void displayText(const std::string& text, std::string_view font = "Score", double size = 21, double X = 0,
                     double Y = 0);
    void displayScore(int s = 0, const std::string& st = {}, int p = 0, double size = 20);

    // Direction in degrees (0 right, 90 down) from a source to a target, in the range above -360 up to 0.
    static double angleBetween(double fromX, double fromY, double toX, double toY);
    // Horizontal drift that keeps items dropped near a side inside the field.
    static double sidePush(double x);

    // The pieces a kind builds, for its own code and for tests.
    pf::Image* image() const { return i; }
    pf::ParticleSystem* fireParticles() const { return particles.get(); }
    pf::ParticleSystem* chargeParticles() const { return particles2.get(); }
    const ItemType* regularDrop() const { return item; }
    const ItemType* bonusDrop() const { return item2; }

protected:
    // True for kinds whose armatures come from the boss factory `bossFactory` (bosses and their
    // minions and parts); a Boss is recognised without it.
    virtual bool usesBossFactory() const { return false; }

    // Pooled kinds keep their image inside the pooled object: this makes it the entity's image (a
    // borrowed child), and createGraphic then sets it up in place instead of making a new one, so a
    // spawn allocates nothing.
    void useImage(pf::Image& image);

    void showHitBox(bool force = false);
    void initParticles();
    void setParticleOrigin(double x, double y);
    pf::ParticleSystem* createParticle();

    pf::Image* i = nullptr;
    std::unique_ptr<pf::ParticleSystem> particles;
    std::unique_ptr<pf::ParticleSystem> particles2;
    ParticleRecord particle;
    pf::Image* hbc = nullptr;
    const ItemType* item = nullptr;
    const ItemType* item2 = nullptr;
    int items = 1;
    double armX = 0, armY = 0;
    std::string bossFactory;
    // Scratch of the kinds' collision tests.
    double dX = 0, dY = 0, dist2 = 0;

public:
    // The entity this one circles or belongs to (an orbit's centre, a part's core): none once that entity
    // is torn down. Last of the entity's fields, so in a bullet it sits just before the bullet's own
    // fields, where an orbit reads it.
    pf::WeakRef<Entity> parentEntity;

private:
    void fitStandInArt(const pf::ArmatureFactory& factory);
    void disposeImage();
    void disposeParticles();
    void disposeArmature();
    // Removes the entity from its layer: deleted when the layer owns it, else detached and disposed.
    void release();
};
