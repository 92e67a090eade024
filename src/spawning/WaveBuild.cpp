/*
 * Builds foes one at a time into the formation in force; each takes its slot and sway from the
 * shared Formations state at that moment.
 */
#include "spawning/WaveBuild.h"

#include <utility>

#include "combat/Foe.h"
#include "core/Options.h"

namespace waves {

Foe* build(FoeKind kind, SpawnParams params) {
    if (!kind) return nullptr;
    return kind(std::move(params));
}

void swayPair(FoeKind kind, double speed, double distance, const SpawnParams& params) {
    Formations::swayX = Formations::Sway{speed, -distance};
    build(kind, params);
    Formations::swayX = Formations::Sway{speed, distance};
    build(kind, params);
}

// At an enemy speed of 1.5, 2 real seconds become 3 clock seconds.
double realSeconds(double seconds) { return seconds * Options::enemySpeed; }

void holdFire(Foe* foe, double seconds) {
    if (foe) foe->activateAt(seconds);
}

std::optional<Formations::Sway> mirrored(const std::optional<Formations::Sway>& sway) {
    if (!sway) return std::nullopt;
    return Formations::Sway{(*sway)[0], -(*sway)[1]};
}

} // namespace waves
