#pragma once
// Endless survival: slot 7 of every world and slot 6 of world 10 (world 10's slot 7 mixes all worlds).
// Every wave gets a longer limit, a faster field and weaker player shots, then one of 97 wave templates
// filled with kinds drawn from the world's ten pools. A run has no last wave.
//
// The pools name kinds; a name resolves through the kind registry when the run is built. A name that is
// not registered yet plays as EmptyFoe (unscored, unseen), so a wave made only of such names closes at
// once instead of holding the run, and the real kind takes its place as soon as it registers.
#include <string_view>
#include <vector>

#include "combat/FoeKit.h"
#include "core/Level.h"

class Survival : public Level {
public:
    using Pool = std::vector<FoeKind>;

    static constexpr int TEMPLATES = 97;
    // Templates 0 to 91 run everywhere; 92 on are the large mini-boss set-ups.
    static constexpr int ORDINARY_TEMPLATES = 92;

    // The run's pools, replaced whole by every construction.
    static inline Pool tiny, weak, medium, strong, miniboss, superminiboss, spikeballs, obstacle, orbit, bomb;

    // Every draw the run makes itself (template, foe kinds, coins, offsets) comes from here: the game's
    // generator, which tests may replace.
    static double (*uniform)();

    // The kind remembered by the last sticky draw of this wave.
    FoeKind prevFoe = nullptr;

    Survival();
    void spawnWaves() override;

    // One kind from `pool` (null when it is empty). With the chance `stickiness` the kind remembered by
    // the last sticky draw of the wave comes back instead; a sticky draw remembers what it picked.
    virtual FoeKind getFoe(const Pool& pool, double stickiness = 0);
    // One kind from the pools joined in order (a kind in two of them gains both shares).
    FoeKind getFoe(std::initializer_list<const Pool*> pools, double stickiness = 0);

    // Builds template `r` (0 to 96) with the pools in force; another number builds nothing.
    virtual void spawnTemplate(int r);

    // A fresh uniform draw in [0, 1), and a coin (true when such a draw is above 0.5).
    double u() const { return uniform(); }
    bool coin() const { return uniform() > 0.5; }

    // The kind a pool entry names: the registered kind, or EmptyFoe while no kind has that name.
    static FoeKind kindNamed(std::string_view name);
    // The names of every block's pools that play as EmptyFoe today, sorted, each once.
    static std::vector<std::string_view> standIns();
    // Sets the pools of world 1 to 9, of world 10's own slot (10), or of all worlds (0).
    static void usePools(int block);
    // The base enemy-speed multiplier of the same blocks.
    static double baseMultiplier(int block);
};
