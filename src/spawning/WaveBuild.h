#pragma once
// What the formation spawners share: building one foe into the formation in force, pairs that sway
// apart, times a script gives in real seconds, fire holds.
#include <optional>

#include "combat/FoeKinds.h"
#include "combat/SpawnParams.h"
#include "spawning/Formations.h"

class Foe;

namespace waves {

// A foe of the kind from the record, or null (no kind, or the level refused it).
Foe* build(FoeKind kind, SpawnParams params = {});

// A foe with only a delay given (the rest of the record takes its defaults).
inline Foe* build(FoeKind kind, double delay) { return build(kind, SpawnParams{.delay = delay}); }

// Two foes of the kind, the first with x sway (speed, -distance), the second with (speed, distance); the
// x sway stays at the second value.
void swayPair(FoeKind kind, double speed, double distance, const SpawnParams& params);

// Seconds of real time as seconds of the game clock (which runs at the enemy speed).
double realSeconds(double seconds);

// May not fire until it has been active for `seconds` (nothing for a null foe).
void holdFire(Foe* foe, double seconds);

// The sway with its distance negated (none stays none).
std::optional<Formations::Sway> mirrored(const std::optional<Formations::Sway>& sway);

} // namespace waves
