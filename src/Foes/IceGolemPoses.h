#pragma once
// What the two ice golems share. Each pattern strikes the first half ("poseNA") of one of six two-part
// poses and holds its fire until the looping second half ("poseNB") has begun; the stomps and swings of
// their armature shake the field.
#include <string_view>

#include "combat/FoeKit.h"

namespace golem {

// The set-up's animation: the A half of pose `pose` (1 to 6).
void strikePose(Foe& boss, int pose);
// True while the B half of pose `pose` plays: a gated pattern fires only then.
bool inStance(const Foe& boss, int pose);
// Run on every completed animation of the boss: an A half goes on into its B half, and whatever ended,
// the pattern's rhythm restarts (`p` back to 0).
void poseCompleted(Foe& boss);
// The frame events "ceiling", "whoosh" and "bam"; the ceiling flashes `ceilingFlash` at the top edge on
// either side of the boss. Any other label does nothing.
void stomp(Foe& boss, const Foe::FrameEvent& event, std::string_view ceilingFlash);

} // namespace golem
