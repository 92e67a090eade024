#pragma once
// Base of the boss kinds: one long-lived foe that plays a fixed sequence of phases, each played as one
// wave of the level (its own hit points, time limit, perfect flag and drops), immune between phases, with
// a scripted final death ending the level.
//
// A boss kind's constructor: graphic, radius, collisionRadius; initBoss(); particle, plat, scale,
// patternHP, score, sounds, initY, armX, armY, partX, partY, bossFactory; setPatterns(table);
// init(params); then its own listeners and first animation. Its patterns are member functions, one per
// phase, run on the pattern tick while that phase plays; the table lists them in the design's order, so
// table[n] plays phase n:
//
//     void BossTurtle::hugeBouncers() {         // phase 3
//         patternTime = 23;
//         if (initPattern()) { /* set-up: speed, tweens, animations, counters */ }
//         /* volleys on p */
//     }
//     BossTurtle::BossTurtle(SpawnParams params) {
//         ...
//         static const auto table = patternTable<BossTurtle>(&BossTurtle::coralStream, ..., &BossTurtle::hugeRows);
//         setPatterns(table);
//         init(params);
//     }
//
// A phase past the end of the table plays nothing. It fills deathBlast() (deathBurst() below carries the
// common form).
#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "combat/Foe.h"

class Boss : public Foe {
public:
    // The usual final burst: bullets of three types by difficulty, two rings, a flash.
    struct DeathBurst {
        const ProjectileType* hell = nullptr; // 400 on "Heavenly", speed 0.5 + 0..6
        const ProjectileType* hard = nullptr; // 400 on the upper two, speed 4 + 0..5
        const ProjectileType* base = nullptr; // 600 always, speed 3 + 0..14
        std::string_view ring = "Wave";
        std::string_view flash = "WhiteDot";
        double originDY = 0;           // two kinds burst from below their centre
        std::string_view flash2 = {};  // a second flash after the first, when set
        double flash2Scale = 9;
    };

    // One pattern: a member function of the boss kind, run on every pattern tick of its phase.
    using Pattern = void (Boss::*)();

    // The table of a kind's patterns, in phase order, from member functions of the kind B.
    template <class B, class... F> static std::array<Pattern, sizeof...(F)> patternTable(F... patterns) {
        static_assert(std::is_base_of_v<Boss, B>, "patternTable<B>: B is the boss kind");
        return {static_cast<Pattern>(static_cast<void (B::*)()>(patterns))...};
    }

    Boss();

    bool patternInit = false;
    double patternHP = 500;
    double patternTime = 15;
    double initY = 150;
    int hurtSound = 0, hurtSound2 = 0;
    // Set by the level's wave time-out: the armature is shown again at the next frame.
    bool armatureVisible = false;

    bool isBoss() const override { return true; }
    void update() override;

    void initBoss();
    // True exactly once per phase, on its first tick, after setting the phase up.
    bool initPattern(int offset = 0);
    void nextPattern() override;
    void onComplete(const pf::ArmatureEvent& event) override;

protected:
    double partX = 0, partY = 0;

    // The patterns pattern() dispatches to; the table must outlive the boss (a static of the kind).
    void setPatterns(std::span<const Pattern> table) { patternTable_ = table; }
    std::span<const Pattern> patternList() const { return patternTable_; }
    // Runs the pattern of the phase playing (nothing past the end of the table).
    void pattern() override;

    void onDeath() override;
    // The kind's final burst, run when "dead" completes.
    virtual void deathBlast() {}
    // Run first on every completed armature animation.
    virtual void onComplete2() {}
    bool usesBossFactory() const override { return true; }

    void deathBurst(const DeathBurst& burst);

    // ---- what the patterns' set-ups and volleys share ----
    // An eased move of one property (ease-in-out, game clock) to `to` over `seconds`.
    void glide(std::string_view property, double to, double seconds);
    // A sweep: a glide to `first` over `seconds`, then legs between `first` and `second` of `leg`
    // seconds each, without end. The pattern change drops both (it removes the boss's tweens). The legs
    // may start `legsFrom` seconds in, before the glide is over: from there on both tweens write, the legs
    // last, so the legs run from wherever the glide had got to.
    void sweep(std::string_view property, double first, double seconds, double second, double leg,
               double legsFrom = -1);
    // For patterns that fire a volley once and let it live for the whole pattern; call it every tick
    // after initPattern. The clear at the pattern's end then takes its bullets even under "No Bullet
    // Clearing". True once after each bomb (the level's bomb flag is consumed): the bomb cleared the
    // field, so the pattern re-arms its volley (its counter back to 0, or `p` back to 0).
    bool oneShot();
    // Moves the boss home (field centre, initY) over one second, dropping its own tweens first.
    void flyHome();

private:
    std::span<const Pattern> patternTable_;
};
