/*
 * Builds one or two large foes in formation slots and hangs rings of smaller foes round them. Each
 * spawner selects the frame, then sets the sways, then builds a centre foe and stores it in
 * `core`, which is where makeOrbitals looks for its centre. Since `core` holds one foe at a time,
 * the rings of a boss have to be built before the next boss replaces it.
 */
#include "spawning/WaveMinibosses.h"

#include "combat/Foe.h"
#include "core/Tweens.h"
#include "platform/tween/Transitions.h"
#include "spawning/WaveBuild.h"

std::vector<Foe*> WaveMinibosses::makeOrbitals(const Ring& ring, bool reverse) {
    std::vector<Foe*> members;
    if (!ring.kind || ring.step <= 0) return members;
    // Step 90 gives members at 0, 90, 180 and 270; a step that does not divide 360, say 100, gives
    // four as well, with a last gap of only 60 degrees.
    for (double k = 0; k < 360; k += ring.step) {
        Foe::skipFormation = true;
        Foe* member = waves::build(ring.kind, SpawnParams{});
        if (!member) continue;
        const double speed = reverse ? ring.speed : -ring.speed;
        // For k = 90 and offset 10 the start angle is -100, or 100 when reversed; the speed
        // changes sign with it.
        const double start = reverse ? k + ring.offset : -k - ring.offset;
        Foe* centre = core.get();
        member->setParentEntity(centre);
        // Starts on the centre and spreads out to the radius.
        if (centre) member->setPosition(centre->x(), centre->y());
        member->setSpecialFunction(&Foe::orbit, {ring.radius, speed, start, 0});
        members.push_back(member);
    }
    return members;
}

namespace {

// From 2 s on: to 400 - dx in 2 s, then between 400 + dx and back, 4 s each way, for as long as it lives.
void swingSideways(Foe& foe, double dx) {
    pf::TweenProps first{{"x", float(400 - dx)}};
    first.delay = 2;
    first.transition = pf::Transitions::EASE_IN_OUT;
    // Made only once the first leg is over: with dx 100 the foe then stands at 300, so the swing
    // runs between 300 and 500.
    first.onComplete = [&foe, dx] {
        pf::TweenProps swing{{"x", float(400 + dx)}};
        swing.transition = pf::Transitions::EASE_IN_OUT;
        swing.reverse = true;
        swing.repeatCount = 0;
        Tweens::plainTween(foe, 4, std::move(swing));
    };
    Tweens::plainTween(foe, 2, std::move(first));
}

} // namespace

void WaveMinibosses::MINIBOSS(FoeKind foe, bool low, double tweenX, Sway swayY, std::optional<Ring> orbitals,
                              std::optional<Ring> orbitals2) {
    Formations::setFormation(low ? 48 : Formations::BOSS);
    if (swayY) Formations::swayY = swayY;
    Foe* boss = waves::build(foe, SpawnParams{.inTime = 1.5});
    // Assigned even when the build gives null, so that rings do not attach to the centre of an
    // earlier wave.
    core = boss;
    if (orbitals) makeOrbitals(*orbitals);
    if (orbitals2) makeOrbitals(*orbitals2);
    if (boss && tweenX != 0) swingSideways(*boss, tweenX);
}

void WaveMinibosses::MINIBOSS_DOUBLE(FoeKind kindA, FoeKind kindB, bool x2, bool x2b, Sway swayX, Sway swayY,
                                     std::optional<Ring> orbitals, bool x2d) {
    int frame = x2 ? Formations::MINIBOSS_X2 : Formations::MINIBOSS_X2_C;
    // The later test wins: x2d goes before x2b, and x2b before x2.
    if (x2b) frame = Formations::MINIBOSS_X2_B;
    if (x2d) frame = 56;
    Formations::setFormation(frame);
    if (swayX) Formations::swayX = swayX;
    if (swayY) Formations::swayY = swayY;
    core = waves::build(kindA, SpawnParams{.inTime = 1.5});
    if (orbitals) makeOrbitals(*orbitals);
    if (swayX) Formations::swayX = waves::mirrored(swayX);
    // Set by hand, so the second boss's slot does not depend on how far earlier builds moved the
    // index.
    Formations::index = 2;
    core = waves::build(kindB, SpawnParams{.inTime = 1.5});
    if (orbitals) makeOrbitals(*orbitals, true);
}
