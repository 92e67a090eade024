/*
 * Scripts whole waves: each method picks a formation, sets sway and activity flags where it needs
 * them, and builds its foes in a fixed order. A foe reads that shared state while it is built, so
 * settings must come after setFormation, which clears them, and before the builds they are meant
 * for. The whole wave is built in one go: build order decides the slots, and the delays spread the
 * foes over time. A sway or flag left on at the end stays in force until it is changed or the next
 * formation is set.
 */
#include "spawning/WaveFigures.h"

#include "combat/Foe.h"
#include "spawning/WaveBuild.h"

using waves::build;
using waves::realSeconds;

namespace {

// Pairs swaying apart in x by (0.5, -+distance).
void pairs(FoeKind kind, double distance, const SpawnParams& params) { waves::swayPair(kind, 0.5, distance, params); }

// Half the count, rounded up: the foes a side of a twin stream gets.
int halfUp(int count) { return count > 0 ? (count + 1) / 2 : 0; }

} // namespace

void WaveFigures::WINGS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA, double interval, double,
                             bool alt, Sway swayA) {
    Formations::setFormation(alt ? 47 : Formations::WINGS_D);
    // The kindC pairs come at steps 0, 2 and 4 and the kindB pairs at 1 and 3. With an interval of
    // 0.5 the last pair has a delay of 2.
    for (int k = 0; k < 5; ++k) pairs(k % 2 ? kindB : kindC, k % 2 ? 0.4 : 0.3, {.delay = interval * k});
    // Otherwise the last pair's x sway would carry over to the two kindA foes.
    Formations::swayX.reset();
    // A sway of {0, 0} still counts as set: for a slot with an end but no mid point, getSlot then
    // moves the foe along x only.
    Formations::swayY = swayA ? *swayA : Formations::Sway{0, 0};
    // Set this late so that the flag reaches the kindA foes and not the wings.
    Formations::activeOnEnter = true;
    for (int i = 0; i < 2; ++i) build(kindA, delayA);
}

void WaveFigures::BOSS_WITH_WINGS(FoeKind kindA, FoeKind kindB, double delayA, double interval) {
    Formations::setFormation(Formations::WINGS_F);
    Formations::activeOnEnter = true;
    for (int k = 0; k < 4; ++k) pairs(kindB, 1, {.delay = interval * k});
    // Without this, kindA would sway by 1 like the foe built just before it.
    Formations::swayX.reset();
    build(kindA, delayA);
}

void WaveFigures::SPLIT_DIAMOND(FoeKind kindA, FoeKind kindB, bool alt, double interval) {
    Formations::setFormation(alt ? 52 : Formations::WINGS_B);
    // Each entry stands for a pair, so this makes twelve foes in six steps.
    const FoeKind order[6] = {kindA, kindB, kindA, kindB, kindB, kindA};
    for (int k = 0; k < 6; ++k) pairs(order[k], 0.3, {.delay = interval * k});
}

void WaveFigures::DIAMOND(FoeKind kindA, FoeKind kindB, FoeKind kindC, bool loose, double interval) {
    Formations::setFormation(loose ? Formations::DIAMOND_LOOSE : Formations::DIAMOND_TIGHT);
    Formations::activeOnEnter = true;
    const FoeKind kinds[9] = {kindB, kindC, kindC, kindA, kindB, kindB, kindC, kindC, kindB};
    // Read side by side with `kinds`, so the two must be changed together. Groups of 1, 2, 3, 2
    // and 1 foes share a delay: an interval of 0.5 gives 0, 0.5, 1, 1.5 and 2.
    const int steps[9] = {0, 1, 1, 2, 2, 2, 3, 3, 4};
    for (int i = 0; i < 9; ++i) build(kinds[i], interval * steps[i]);
}

void WaveFigures::PLUS_SIGN(FoeKind kindA, FoeKind kindB, double interval, double delayA) {
    Formations::setFormation(Formations::SURROUND);
    pairs(kindB, 0.3, {.delay = 0});
    pairs(kindB, 0.3, {.delay = interval});
    // delayA counts from the start of the wave, not from the kindB pairs: with interval 1 and
    // delayA 3 these pairs have delays 3, 4, 5 and 6.
    for (int k = 0; k < 4; ++k) pairs(kindA, 0.3, {.delay = interval * k + delayA, .inTime = 2});
}

void WaveFigures::HEART(FoeKind kindA, FoeKind kindB, double interval) {
    Formations::setFormation(Formations::HEART);
    pairs(kindA, 0.3, {.delay = 0});
    // The x sway of the pair's second foe stays on: the heart's outline sways in both axes.
    Formations::swayY = Formations::Sway{0.5, -0.3};
    // Starts at step 1 to follow the opening pair: an interval of 0.5 gives delays from 0.5 to
    // 3.5.
    static constexpr int STEPS[12] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7};
    for (int s : STEPS) build(kindB, interval * s);
}

void WaveFigures::SPIKEBALL(FoeKind kindA, FoeKind kindB, FoeKind kindC, double interval, bool holdFire) {
    Formations::setFormation(Formations::SPIKE_BALL);
    enum { A, B, C };
    static constexpr int KINDS[15] = {B, C, C, B, B, B, B, C, C, B, B, B, C, C, A};
    // The single A is built last but has step 2, so it comes in mid-wave: at interval 1 its delay
    // is 2, while the three foes built before it have 4.
    static constexpr int STEPS[15] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 2};
    const FoeKind kinds[3] = {kindA, kindB, kindC};
    for (int i = 0; i < 15; ++i) {
        Foe* foe = build(kinds[KINDS[i]], {.delay = interval * STEPS[i], .inTime = 2});
        // Only C foes are held, for 99 seconds of being active or not at all. A refused foe is
        // null, which the helper accepts.
        if (KINDS[i] == C) waves::holdFire(foe, holdFire ? 99 : 0);
    }
}

void WaveFigures::DIAGONAL(FoeKind kindA, FoeKind kindB, int count, bool alt, double interval, double outTime,
                           bool holdFire) {
    Formations::setFormation(alt ? Formations::DIAGONAL_A : Formations::DIAGONAL_B);
    Formations::activeOnEnter = Formations::activeOnExit = true;
    // Delays run on the game clock, so real seconds are converted first: at enemy speed 2 an
    // interval of 1 becomes 2.
    interval = realSeconds(interval);
    outTime = realSeconds(outTime);
    const double h = holdFire ? 99 : 0;
    // Each round builds two foes at t and two half an interval later; a converted interval of 2
    // gives round 1 the delays 2, 3, 2 and 3. Sorting the builds by delay would move the kinds to
    // other slots.
    for (int k = 0; k < count; ++k) {
        const double t = interval * k;
        waves::holdFire(build(kindA, {.delay = t, .outTime = outTime}), h);
        build(kindB, {.delay = t + interval / 2, .outTime = outTime});
        build(kindB, {.delay = t, .outTime = outTime});
        waves::holdFire(build(kindA, {.delay = t + interval / 2, .outTime = outTime}), h);
    }
}

void WaveFigures::DIAGONAL_DOUBLE(FoeKind kindA, FoeKind kindB, int count, double interval, double outTime) {
    Formations::setFormation(Formations::DIAGONAL_C);
    Formations::activeOnEnter = Formations::activeOnExit = true;
    interval = realSeconds(interval);
    outTime = realSeconds(outTime);
    // The kinds alternate build by build here, and each kind gets one early and one late foe a
    // round.
    for (int k = 0; k < count; ++k) {
        const double t = interval * k;
        build(kindA, {.delay = t + interval / 2, .outTime = outTime});
        build(kindB, {.delay = t, .outTime = outTime});
        build(kindA, {.delay = t, .outTime = outTime});
        build(kindB, {.delay = t + interval / 2, .outTime = outTime});
    }
}

void WaveFigures::TWIN_WAVES_FROM_MIDDLE(FoeKind kind, int count, double interval, double outTime) {
    Formations::setFormation(Formations::STRAIGHT_DOWN);
    Formations::activeOnEnter = true;
    interval = realSeconds(interval);
    outTime = realSeconds(outTime);
    // Rounded up for each side, so a count of 5 builds six foes.
    const int n = halfUp(count);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < n; ++i) {
            // The swing widens by a quarter per foe: 2, 2.25, 2.5. The divisor must be 4.0, as
            // integer division would keep the first four equal. The second side mirrors it and
            // starts half an interval later, so the sides take turns.
            const double wide = 2 + i / 4.0;
            Formations::swayX = Formations::Sway{0.33, side ? -wide : wide};
            build(kind, {.delay = interval * i + (side ? interval / 2 : 0), .outTime = outTime});
        }
}

void WaveFigures::GROUPED_WAVES_FROM_MIDDLE(FoeKind kind, int groups, double interval, int groupSize,
                                            double outTime) {
    Formations::setFormation(Formations::STRAIGHT_DOWN);
    Formations::activeOnEnter = true;
    interval = realSeconds(interval);
    outTime = realSeconds(outTime);
    const int g = groupSize, n = halfUp(groups);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < n; ++i) {
            // All foes of a group share one swing, widened by a quarter for each foe in the side's
            // earlier groups: with groups of 3 the second group gets 2.75.
            const double wide = 2 + i * g / 4.0;
            Formations::swayX = Formations::Sway{0.33, side ? -wide : wide};
            // The interval separates single foes, and the sides alternate by group. With groups of
            // 3 and an interval of 1, one side comes at 0, 1, 2, the other at 3, 4, 5, and the
            // first again from 6.
            for (int j = 0; j < g; ++j)
                build(kind, {.delay = interval * (2 * g * i + (side ? g : 0) + j), .outTime = outTime});
        }
}

void WaveFigures::SHOOTING_GALLERY(FoeKind kindA, FoeKind kindB, int count, double interval, double delayB,
                                   double outTime) {
    Formations::setFormation(Formations::SHOOTING_GALLERY_A);
    Formations::activeOnEnter = true;
    interval = realSeconds(interval);
    outTime = realSeconds(outTime);
    for (int k = 0; k < count; ++k) {
        // Set anew before each build so that the two kinds sway in opposite directions along y.
        Formations::swayY = Formations::Sway{1, 1};
        build(kindA, {.delay = interval * k, .outTime = outTime});
        Formations::swayY = Formations::Sway{1, -1};
        build(kindB, {.delay = interval * k + delayB, .outTime = outTime});
    }
}

void WaveFigures::SHOOTING_GALLERY_BIG(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, int countAB,
                                       int countCD, double intervalAB, double intervalCD, double delayBD,
                                       double outTimeAB, double outTimeCD) {
    Formations::setFormation(Formations::SHOOTING_GALLERY_B);
    Formations::activeOnEnter = true;
    intervalAB = realSeconds(intervalAB);
    intervalCD = realSeconds(intervalCD);
    outTimeAB = realSeconds(outTimeAB);
    outTimeCD = realSeconds(outTimeCD);
    auto lanes = [&](int count, int slot, FoeKind first, FoeKind second, double interval, double outTime) {
        for (int k = 0; k < count; ++k) {
            // Sends each round back to the same starting slot; otherwise the index would climb and
            // the search would move on past this pair's lanes. The second foe searches from the
            // slot after the first one's, or from this same slot if the first was not built.
            Formations::index = slot;
            Formations::swayY = Formations::Sway{1, 1};
            build(first, {.delay = interval * k, .outTime = outTime});
            Formations::swayY = Formations::Sway{1, -1};
            build(second, {.delay = interval * k + delayBD, .outTime = outTime});
        }
    };
    lanes(countAB, 1, kindA, kindB, intervalAB, outTimeAB);
    // Starts at slot 3, past the first two lanes. Its delays also count from 0, so both sets run
    // side by side.
    lanes(countCD, 3, kindC, kindD, intervalCD, outTimeCD);
}
