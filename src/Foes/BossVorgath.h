#pragma once
// The final boss: a giant creature spread across the top of the field, its anchor on the centre line. At
// the start of most patterns it raises tentacles from above the field, which move on fixed paths and
// serve as muzzles; several patterns hold the boss's own fire until its skeleton has played a lead-in
// into the loop that follows it.
#include <string_view>
#include <vector>

#include "Foes/BossVorgathTentacle.h"
#include "combat/FoeKit.h"

class BossVorgath : public BossTemplate {
public:
    explicit BossVorgath(SpawnParams params = {});

    // One colour of the seven-tentacle bursts: two bullet types and the flash shown at each muzzle.
    struct ColourSet {
        const ProjectileType* first = nullptr;
        const ProjectileType* second = nullptr;
        std::string_view flash;
    };

    // Working state of the patterns besides the template's scratch fields (d, a, b, t, c, s and core
    // there): the blast points of the marked blasts, the tentacle being set up or fired from, and the
    // colour sets of the seven-tentacle bursts (filled at that pattern's set-up).
    std::vector<pf::Point> arr;
    PartRef f;
    std::vector<ColourSet> bullets;

    // One tentacle built at (x, -100) and lowered to `y` after `delay` s in `time` s; it joins the
    // current pattern's list, which a true `newList` first replaces by an empty one. Null when refused.
    BossVorgathTentacle* spawnTentacle(double x, double y, double delay = 0, double time = 1.5,
                                       bool newList = true);
    // The current pattern's tentacles in spawn order; one that has gone reads as none and keeps its last
    // place.
    const std::vector<PartRef>& tentacleList() const { return tentacles; }

    // The bursting bullets, with [age in frames]: once older, each bursts once where it is.
    static void boom(Bullet& b, BehaviorParams& list);
    static void boom2(Bullet& b, BehaviorParams& list);

protected:
    void shoot(const FrameEvent& event) override;
    void deathBlast() override;

private:
    std::vector<PartRef> tentacles;

    void tentacleStreams();
    void sweepingArms();
    void fallingCore();
    void thornPairs();
    void purpleFountains();
    void colourBursts();
    void fireSpray();
    void aimedRings();
    void burstingGiants();
    void markedBlasts();
    void edgeRain();
    void curvingCores();

    // The common start of a set-up: time, hit points, speed, lead-in. True on the pattern's first tick.
    bool setUp(double time, int offset, double speed, std::string_view leadIn);
    // The gate of the patterns that wait for a loop: true while `loop` plays.
    bool looping(std::string_view loop) const;
    // One more move of a tentacle after the set-up: `property` to `to` in `seconds`, starting `from` s
    // in, from wherever the tentacle is then; a swing goes back and forth without end.
    void then(Foe* tentacle, std::string_view property, double to, double seconds, double from);
    void swing(Foe* tentacle, std::string_view property, double to, double seconds, double from);
    // Every tentacle in spawn order, a gone one at its last place: f is the tentacle, the bullet origin
    // its muzzle `below` px under it, before `volley` runs.
    template <class F> void eachTentacle(double below, F&& volley) {
        for (const PartRef& tentacle : tentacles) {
            f = tentacle;
            Bullet::setOrigin(tentacle.x(), tentacle.y() + below);
            volley(tentacle);
        }
    }
};
