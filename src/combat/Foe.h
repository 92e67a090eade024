#pragma once
// Base of every hostile entity: ordinary foe kinds, bosses (through Boss) and boss parts.
//
// A kind is a short class: its constructor sets the fields below (graphic, radius, HP, score, item,
// items, particle, plat, sounds, period, collisionRadius, disableRing, scale, armX, armY), calls
// init(params) last, then does what needs the armature. It overrides pattern() and onDeath(), rarely
// onComplete(); the base does the rest: registration, formation entry, the pattern tick and its gate,
// sway, blinking, contact, hits and the flash, time-outs, death with score and drops, removal.
//
// Lifetime: a foe is owned by the level's foe layer; kill() tears it down and frees it, so kill() is
// the last thing anything does with a foe. References to other entities that may go first
// (`parentEntity`, `container`) turn to null when their target is torn down.
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/FoeKinds.h"
#include "combat/FoeRules.h"
#include "combat/Int32.h"
#include "combat/SpawnParams.h"
#include "core/Entity.h"
#include "platform/armature/ArmatureEvent.h"
#include "platform/tween/Tweenable.h"
#include "platform/tween/WeakRef.h"

namespace pf {
class Image;
class Sprite;
} // namespace pf

struct ProjectileType;

class Foe : public Entity {
public:
    static constexpr double INFINITE_HP = std::numeric_limits<double>::infinity();

    // A motion function run every frame with the foe and its list.
    using SpecialFunction = void (*)(Foe&, std::vector<double>&);

    // Platform request: image scaled 0.5 x size, `y` pixels below the foe, a shadow when `fly`.
    struct Platform {
        double size = 1;
        double y = 0;
        bool fly = false;
    };

    // ---- next-spawn settings, cleared by the next foe's init ----
    static inline bool skipFormation = false;
    static inline bool notBack = false;
    // The formation service's slot taker (foe, delay, stay, entry and exit seconds); false when it has no
    // slot for the foe, which is then refused as by a full foe table. Unset (no formation clip), a foe
    // stays where its creator put it (or at the manual point) and keeps only the timing of its slot.
    static inline bool (*takeSlot)(Foe&, double delay, double stay, double in, double out) = nullptr;

    // An armature frame event as the kinds' `shoot` handlers receive it (they read its label, `name`).
    using FrameEvent = pf::ArmatureEvent;
    // Where a child spawned on death slides to: a coordinate left out stays where the child is put.
    struct Target {
        std::optional<double> x, y;
    };

    // Builds a foe kind; the level's foe layer owns it. Null when there is no level, its foe table is
    // full or the formation has no slot for it (the foe is then refused and freed). A kind's constructor
    // tests `killed` after init and builds nothing more on a refused foe.
    template <class K, class... Args> static K* spawn(Args&&... args) {
        K* foe = new K(std::forward<Args>(args)...);
        if (foe->parent() && foe->tableLevel) return foe;
        if (foe->parent())
            foe->removeFromParent(true);
        else
            delete foe;
        return nullptr;
    }

    Foe();
    ~Foe() override;

    // ---- fields kinds set ----
    double HP = 5;
    int dieSound = 0, dieSound2 = 0;
    int hitSound = 0, hitSound2 = 0;
    std::optional<std::array<double, 2>> shootPoint;
    std::string graphic;
    double space = 20;
    Int32 period = 0;
    bool timeOutable = false;
    double collisionRadius = -1;
    bool superArmor = false;
    bool onScreen = true;
    bool bulletMode = false;
    pf::Image* pointer = nullptr;
    pf::Sprite* platform = nullptr;
    std::optional<Platform> plat;
    double lifespan = 0;
    bool active = false;
    bool shooting = false;
    Int32 p = 0;
    bool disableRing = true;
    double activationTime = -1;
    bool waiting = false;
    bool onScreen2 = false;
    int damageFlash = 0;
    double xSwaySpeed = 0, ySwaySpeed = 0, xSwayDistance = 0, ySwayDistance = 0;
    // The shield, bubble or ice block carrying the foe; null once it is torn down.
    pf::WeakRef<Foe> container;
    bool frozen = false;
    int patterns = 0;
    int patternNumber = 0;

    // Still counted in the level's foeCount (the level's table keeps it).
    bool countedInLevel = false;
    // Takes a table slot for a foe built without init (the level's own test doubles).
    bool registerInLevel();

    // ---- set-up ----
    void init(SpawnParams& params);
    void init(SpawnParams&& params) { init(params); }
    void activate();
    void deactivate();
    Foe& activateAt(double seconds);
    Foe& sendToBack();
    Foe& setSpecialFunction(SpecialFunction function, std::vector<double> list = {});
    void putInside(Foe* containerFoe, bool freeze);
    // Makes `owner` the foe's parentEntity (a weak handle: it reads as null from the moment the owner is
    // torn down).
    void setParentEntity(Entity* owner);
    // The record init completed (the kind may read it afterwards).
    const SpawnParams& spawnParams() const { return params_; }
    // The foe table had no room at init: the foe is about to be freed, so its constructor builds nothing
    // more (no parts, children, containers or handlers).
    bool refused() const { return refused_; }

    // ---- what kinds build on ----
    // Frame events of the armature go to `handler` from now on (kinds call it after init); none reach it
    // once the foe is dead.
    template <class K> void registerShoot(void (K::*handler)(const FrameEvent&)) {
        if (refused_) return;
        K* self = static_cast<K*>(this);
        shoot_ = [self, handler](const FrameEvent& e) { (self->*handler)(e); };
    }
    void onFrame(const FrameEvent& event) override;

    // A child left where this foe dies: the formation goes manual at this foe, the child is built there
    // (active at once, counted, 99 s to live) and slides for 0.5 s to the target, kept 50 px inside the
    // field. Null when the foe table refuses it.
    template <class K> K* spawnChild(Target to, SpawnParams params = {}, bool linear = false) {
        manualHere();
        K* child = spawn<K>(std::move(params));
        if (child) slideChild(*child, to, linear);
        return child;
    }
    // Four children to the diagonal points `d` px away: up-left, down-left, up-right, down-right.
    template <class K> void spawnDiagonals(double d = 50) {
        for (const auto& [sx, sy] : DIAGONALS)
            spawnChild<K>({x() + sx * d, y() + sy * d});
    }

    // A part fixed at (dx, dy) from this owner: built active where it stands, outside the formation, above
    // the other foes when `above`, living until it dies (see ownerKilled). Null when the owner or the part
    // was refused.
    template <class K> K* attachPart(double dx, double dy, SpawnParams params = {}, bool above = false) {
        if (refused_) return nullptr;
        skipFormation = true;
        notBack = above;
        K* part = spawn<K>(std::move(params));
        if (!part) return nullptr;
        part->parentEntity = this;
        part->offsetX = dx;
        part->offsetY = dy;
        part->lifespan = 9999;
        return part;
    }
    // A part's test of its owner: removed (faded out, escaped or never there).
    bool ownerKilled();

    // Encloses `inner` in this container at (dx, dy) from it, frozen (no pattern, no animation) or not,
    // and puts this just above it. Nothing happens when either was refused or `inner` is gone or dead.
    bool enclose(Foe* inner, double dx, double dy, bool freeze);

    // ---- what the level and the others call ----
    void timePattern() override;
    void update() override;
    virtual void hit(double damage);
    void hitPlayer();
    virtual void timeOut();
    virtual void die(bool silent = false);
    void kill() override;
    void bossCoins();
    void initBulletMode();
    void animate() override;
    void targetNearestPlayer();
    double getAngleToPlayer(const Player* target = nullptr, bool ignored = false) const override;
    void bulletExplosion(int count, const ProjectileType& type, bool fromHere = true);
    virtual bool isBoss() const { return false; }
    // The special function running, if any.
    SpecialFunction specialFunction() const { return special_; }
    // The two rings (null when not built).
    pf::Image* targetRing() const { return ring1_; }
    pf::Image* dangerRing() const { return ring2_; }

    // ---- class-level ----
    static bool isNormal();
    static bool isHard();
    static bool isHell();
    static void makeSound(int id);
    static void hurtAllFoes(double damage);
    // Special functions: [radius, degrees per step, start angle, die with parent, ramp steps?] and [dx, dy].
    static void orbit(Foe& foe, std::vector<double>& list);
    static void contain(Foe& foe, std::vector<double>& list);
    // The drop settings of the options, as the rolls read them.
    static DropSwitches dropSwitches();
    // The item type of a power-up (null for none).
    static const ItemType* itemFor(PowerUp kind);
    // Clears the next-spawn settings (tests only).
    static void reset();

protected:
    // ---- hooks ----
    virtual void updateSpecials() {}
    virtual void init2() {}
    virtual void onDeath() {}
    virtual void onHit() {}
    virtual void pattern() {}
    virtual void nextPattern() {}
    // Whether the pattern tick runs whatever the foe's state (the worm segments).
    virtual bool ticksAlways() const { return false; }
    // Whether the firing zone is ignored (the larger meteors).
    virtual bool alwaysInsideField() const { return false; }

    // The charge glow at (dx, dy) from the foe, tinted with one of the colours of Effects (none: the
    // configured colour); the size has no effect.
    void startCharging(double size = 0.5, const EffectColor* colour = nullptr, double dx = 0, double dy = 0);
    void stopCharging();
    void deathAnimation();
    // Places both rings at the foe; a boss also refreshes the HUD boss bar.
    void placeRings();
    void refreshBossBar();
    bool immune() const { return HP == INFINITE_HP || superArmor; }
    // The parent when it is still there.
    Entity* liveParent();

private:
    static constexpr std::array<std::pair<double, double>, 4> DIAGONALS{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    void manualHere() const;
    static void slideChild(Foe& child, Target to, bool linear);

    void buildPointer();
    void buildPlatform();
    void buildRings();
    bool enterFormation();
    void refuse(Level& level, std::size_t tableSize, std::size_t ringIndex);
    void rollBonus();
    void removePointer();
    void removePlatform();
    void removeRings();
    void clearFlash();
    void setFlash();
    void moveToFadeLayer();

    SpawnParams params_;
    SpecialFunction special_ = nullptr;
    std::vector<double> specialList_;
    pf::Image* ring1_ = nullptr;
    pf::Image* ring2_ = nullptr;
    double chargeDX_ = 0, chargeDY_ = 0;
    bool refused_ = false;
    std::function<void(const FrameEvent&)> shoot_;
};

template <class K> Foe* spawnKind(SpawnParams params) {
    return Foe::spawn<K>(std::move(params));
}
