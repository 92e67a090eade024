#pragma once
// The frame of the bosses of worlds 6 to 10 (the eyes, tanks, spiders, haloed bosses, the final boss and
// their bonus variants), on top of the Boss phase machine: what those nine share beyond it.
//
// A boss built on it writes, in its constructor, in this order:
//     graphic = "!Armatures/!Bosses/<name>"; radius; collisionRadius;
//     initBoss();
//     particle (texture, max, size, alpha, color, spin); plat when it has a shadow;
//     patternHP; score; dieSound, dieSound2, hitSound, hitSound2, hurtSound, hurtSound2;
//     initY, armX, armY where it sets them;
//     buildHalo("!Armatures/!Bosses/Halo", "bosses2")    // the haloed ones only, before bossFactory
//     bossFactory = "bosses2" | "bosses3" | "bosses4";
//     setPatterns(table);                                 // static patternTable<B>(twelve members)
//     kit::playSound(id) for an entry sound its boss plays before init;
//     init(params);
//     if (refused()) return;                              // the foe table was full: build nothing more
//     kit::playSound(id) for the entry sounds after init;
//     listenForFrames();                                  // frame events go to shoot()
//     armature->play(first animation);                    // none for the tanks ("idle" plays already)
//     then, the haloed ones: halo->play("idle"); updateSpecials();
//
// Its overrides:
//   - the twelve patterns, in table order: each assigns patternTime, calls initPattern(offset) and,
//     when that answers true, runs its set-up (kit::waveSpeed(m) first, the eye bosses set their no-eye
//     flag before it), then its volleys on p and the scratch fields below. A one-shot pattern calls
//     oneShot() on every tick after initPattern and resets its gate (c = 0 or p = 0) when it answers true.
//   - preBlock(): run on every tick before the phase's pattern (the eye bosses' no-eye attack). On a
//     phase's first tick it runs before initPattern, so HP is still infinite there.
//   - shoot(event): the frame-event handler; labelEffects() plays the common label -> sounds and shake.
//   - deathBlast(): deathBurst(blastRow("BossTank")) with its own row, then what its boss adds
//     (fadeHalo(), emptied lists). The final boss writes its own blast.
//   - updateSpecials(): the haloed ones call keepHalo(dx, dy) there.
//   - onComplete2(): the eye bosses.
//
// Parts: orbitPart<K>() builds a part circling the boss. Lists of parts are std::vector<PartRef>: a
// removed part reads as none there and keeps the place where it went.
//
// Class-level state that outlives a fight (a tank's `aa`, `bspin`, the yellow eye's `bd` and `ba`) is a
// static inline member of the boss's class, with a static reset() for tests only.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "combat/Boss.h"
#include "combat/BossPart.h"
#include "combat/Bullet.h"
#include "combat/Int32.h"
#include "combat/SpawnParams.h"
#include "platform/armature/Armature.h"
#include "platform/tween/WeakRef.h"

struct ProjectileType;

class BossTemplate : public Boss {
public:
    // One row of the final bursts: H (Heavenly), D (Hard), A (every difficulty), the wave W and flash F.
    struct BlastRow {
        std::string_view boss;
        DeathBurst burst;
    };
    // The rows of the eight bosses that throw the common burst (not the final boss), in the design's order.
    static std::span<const BlastRow> blastRows();
    // The row of the named boss class; std::invalid_argument for a class without one.
    static const DeathBurst& blastRow(std::string_view boss);

    ~BossTemplate() override;

    // ---- script state: kept from one pattern to the next; a set-up resets only what it names ----
    // (p, period and space of Foe serve the same way.) Int32 fields drop the fraction of every store:
    // c += 22.5 adds 22.
    double a = 0, b = 0, a2 = 0, u = 0;
    Int32 c = 0, d = 0, s = 0, t = 0, spacing = 0;
    // The part a loop over a part list is at.
    pf::WeakRef<Foe> e;
    // The scripts' two toggles (`bool` is a keyword here).
    bool bool1 = false, bool2 = false;
    // The projectile type a pattern is emitting.
    const ProjectileType* o = nullptr;
    // The carrier made last.
    pf::WeakRef<Bullet> core;

    // ---- the halo: an armature behind the boss, on the level's platform layer ----
    // None before buildHalo and once fadeHalo has removed it. The platform layer owns it: a level torn
    // down first takes it along, and a boss removed first takes it off the layer.
    pf::WeakRef<pf::Armature> halo;
    // How fast the halo plays: 0.7 in pattern 0, 0.1 more a pattern, 1.8 in pattern 11, whatever the
    // enemy speed.
    double haloFactor() const { return 0.7 + patternNumber / 10.0; }

protected:
    BossTemplate() = default;

    void pattern() override;
    // Run on every pattern tick before the phase's pattern.
    virtual void preBlock() {}
    // The armature's frame events (after listenForFrames).
    virtual void shoot(const FrameEvent&) {}
    void listenForFrames();

    // A frame label and what it plays: sounds that no option mutes, then a screen shake (0: none).
    struct LabelEffect {
        std::string_view label;
        int sound = 0;
        int sound2 = 0;
        double shake = 0;
    };
    // Plays the effects of the event's label; labels not in the table do nothing. True when listed.
    static bool labelEffects(const FrameEvent& event, std::span<const LabelEffect> table);

    // Builds the halo from `factory` at the boss's scale x 1.5 on the platform layer, below the rings
    // and shadow that init adds. Call before bossFactory and init. Nothing without a level.
    void buildHalo(std::string_view armature, std::string_view factory);
    // Puts the halo at the boss's position + (dx, dy) and advances it by the frame time x haloFactor().
    void keepHalo(double dx, double dy);
    // Fades the halo out in 1.5 s of game time, then removes and disposes it (before the boss goes,
    // 2.2 s after "dead").
    void fadeHalo();

    // A part of kind K circling the boss: orbit of Foe with [radius, degrees per frame, start angle,
    // dies with the boss, ramp frames], built at the current manual point. Null when refused.
    template <class K>
    K* orbitPart(double radius, double degreesPerFrame, double startAngle, double ramp = 30) {
        if (refused()) return nullptr;
        K* part = Foe::spawn<K>(SpawnParams{});
        if (!part) return nullptr;
        part->setParentEntity(this);
        part->setSpecialFunction(&Foe::orbit, {radius, degreesPerFrame, startAngle, 1, ramp});
        return part;
    }

private:
    void removeHalo();
};
