/*
 * Lays out block-shaped waves by selecting a formation frame and then building foes into its slots
 * one after another. The sways and the enter and exit flags are class-level state in Formations,
 * so a setting holds for the builds that come after it, and several spawners change one halfway to
 * treat their last foes differently. Build order decides the place of a foe and its delay decides
 * the moment, so reordering the build calls moves foes about even if their delays stay the same.
 */
#include "spawning/WaveRows.h"

#include "combat/Foe.h"
#include "spawning/WaveBuild.h"

using waves::build;

namespace {

// Rows of seven, each foe held back by `interval` after the one before it, all holding fire for `hold`.
void rowOfSeven(FoeKind kind, double interval, double rowDelay, double hold) {
    // With interval 0.2 and rowDelay 1 the seven delays run from 1 to 2.2 s.
    for (int k = 0; k < 7; ++k) waves::holdFire(build(kind, interval * k + rowDelay), hold);
}

} // namespace

void WaveRows::TWO_ROWS(FoeKind kindA, FoeKind kindB, double delayB, double interval, bool syncFire) {
    Formations::setFormation(Formations::WALL_2);
    // One interval longer than the largest delay of the wave: delayB 1 and interval 0.2 give a
    // hold of 2.4 s, while the last foe has a delay of 2.2 s. Without syncFire the hold is 0.
    fireTime = syncFire ? delayB + 7 * interval : 0;
    rowOfSeven(kindA, interval, 0, fireTime);
    rowOfSeven(kindB, interval, delayB, fireTime);
}

void WaveRows::THREE_ROWS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double rowDelay, double interval,
                          bool syncFire) {
    Formations::setFormation(43);
    // The same rule with the third row as the last: rowDelay 1 and interval 0.2 give 3.4 s against
    // a largest delay of 3.2 s.
    fireTime = syncFire ? 2 * rowDelay + 7 * interval : 0;
    rowOfSeven(kindA, interval, 0, fireTime);
    rowOfSeven(kindB, interval, rowDelay, fireTime);
    rowOfSeven(kindC, interval, 2 * rowDelay, fireTime);
}

void WaveRows::TWO_SPLIT_ROWS(FoeKind kindA, FoeKind kindB, double delayB, double interval) {
    Formations::setFormation(Formations::WINGS_C);
    for (int k = 0; k < 3; ++k) waves::swayPair(kindA, 0.5, 0.3, {.delay = interval * k});
    // delayB shifts the whole second group; inside it the three pairs keep the same spacing as the
    // first.
    for (int k = 0; k < 3; ++k) waves::swayPair(kindB, 0.5, 0.3, {.delay = interval * k + delayB});
}

void WaveRows::TWO_SPLIT_ROWS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA, double delayB,
                                   double delayC) {
    Formations::setFormation(Formations::WALL_AND_TANK);
    // Set ahead of all thirteen builds, so both groups of six and the final foe share this y sway.
    Formations::swayY = Formations::Sway{0.5, -0.3};
    for (int k = 0; k < 6; ++k) build(kindA, delayA);
    for (int k = 0; k < 6; ++k) build(kindB, delayB);
    // Raised after the twelve wall foes so that it covers only the kindC foe, which takes the last
    // slot.
    Formations::activeOnEnter = true;
    build(kindC, delayC);
}

void WaveRows::BENT_WALL(FoeKind kindA, FoeKind kindB, double delayA, double interval, double delayB, bool alt) {
    Formations::setFormation(alt ? 46 : Formations::WALL_MIX);
    for (int k = 0; k < 4; ++k) waves::swayPair(kindA, 0.5, 0.3, {.delay = interval * k + delayA});
    // The first part sways in x and the second in y. The x sway must be cleared here, or the kindB
    // foes would be built with both.
    Formations::swayX.reset();
    Formations::swayY = Formations::Sway{0.5, -0.3};
    // Foes come in threes that share a delay: with delayB 1 and interval 0.2, three at 1 s and
    // three at 1.2 s.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) build(kindB, delayB + interval * k);
}

void WaveRows::SHORT_COLUMNS_PLUS(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayC, double delayB,
                                  double interval) {
    Formations::setFormation(Formations::WALL_AND_TANKS);
    Formations::activeOnEnter = true;
    // The kindC foe and the two of kindB are built first because they belong in the first three
    // slots, even if their delays bring them in after the pairs.
    build(kindC, {.delay = delayC, .inTime = 2});
    for (int i = 0; i < 2; ++i) build(kindB, {.delay = delayB, .inTime = 2});
    for (int k = 0; k < 3; ++k) waves::swayPair(kindA, 0.5, 0.3, {.delay = interval * k});
}

void WaveRows::STRONG_WALL(FoeKind kindA, FoeKind kindB, FoeKind kindC, double delayA, double delayB) {
    Formations::setFormation(Formations::TANK_WALL);
    Formations::activeOnEnter = true;
    for (int i = 0; i < 5; ++i) {
        // Even places take kindA and odd ones kindB, which makes three of the first and two of the
        // second, alternating.
        if (i % 2 == 0)
            build(kindA, {.delay = delayA, .inTime = 1.5});
        else
            build(kindB, {.delay = delayB, .inTime = 1.5});
    }
    // Lowered again so that the four kindC foes are built without the flag the five before them
    // had.
    Formations::activeOnEnter = false;
    for (int i = 0; i < 4; ++i) build(kindC, 0);
}

void WaveRows::MIX_OF_FOES(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, FoeKind kindE,
                           double pace) {
    // The pace stretches the timetable without changing the order. At the default 3, kindB comes
    // at 0 s, kindC at 0.45, the kindE pairs at 1.2 and 2.4, kindA at 1.8 and the kindD pair at 3.
    // kindA is still built first, since it needs the first slot.
    const double p = pace;
    Formations::setFormation(Formations::BIG_SLIME_AND_TANKS);
    build(kindA, 0.6 * p);
    Formations::activeOnEnter = true;
    for (int i = 0; i < 3; ++i) build(kindB, 0);
    for (int i = 0; i < 2; ++i) build(kindC, 0.15 * p);
    waves::swayPair(kindE, 0.5, 0.2, {.delay = 0.4 * p});
    waves::swayPair(kindE, 0.5, 0.2, {.delay = 0.8 * p});
    waves::swayPair(kindD, 0.5, 0.4, {.delay = p});
}

void WaveRows::TWO_COLUMNS(FoeKind kindA, FoeKind kindB, int variant, double interval, double delayA,
                           double delayB, double stayTime, double moveTime) {
    static constexpr int FRAMES[] = {Formations::WINGS_E, 49, 50, 51};
    // The range test also keeps the index inside FRAMES.
    if (variant >= 0 && variant < 4) Formations::setFormation(FRAMES[variant]);
    Formations::activeOnEnter = true;
    for (int k = 0; k < 4; ++k) {
        // The two kinds alternate, so in a fresh frame kindA fills the even slots and kindB the
        // odd ones. One moveTime serves for both flying in and flying out.
        build(kindA, {.delay = interval * k + delayA, .inTime = moveTime, .outTime = moveTime, .stayTime = stayTime});
        build(kindB, {.delay = interval * k + delayB, .inTime = moveTime, .outTime = moveTime, .stayTime = stayTime});
    }
}

void WaveRows::SKEWED_COLUMNS(FoeKind kindA, FoeKind kindB, bool alt, double delayB, double delayA,
                              double interval, double inTime, double outTime, double stayTime) {
    Formations::setFormation(alt ? Formations::SKEWED_COLUMNS_A : Formations::SKEWED_COLUMNS_B);
    // TWO_COLUMNS raises only the first of these two flags.
    Formations::activeOnEnter = Formations::activeOnExit = true;
    for (int k = 0; k < 5; ++k) {
        build(kindA, {.delay = interval * k + delayA, .inTime = inTime, .outTime = outTime, .stayTime = stayTime});
        build(kindB, {.delay = interval * k + delayB, .inTime = inTime, .outTime = outTime, .stayTime = stayTime});
    }
}

void WaveRows::SKEWED_COLUMNS_DOUBLE(FoeKind kindA, FoeKind kindB, FoeKind kindC, FoeKind kindD, bool alt,
                                     double delayBD, double interval, double inTime, double outTime,
                                     double stayTime) {
    Formations::setFormation(alt ? 44 : 45);
    Formations::activeOnEnter = Formations::activeOnExit = true;
    for (int k = 0; k < 5; ++k) {
        const double t = interval * k;
        // The first pair stays twice as long to make up for the later arrival of the second. When
        // delayBD equals stayTime, say 3 s with inTime 1.5, both pairs of a round start to leave
        // 7.5 s after t.
        const SpawnParams first{.delay = t, .inTime = inTime, .outTime = outTime, .stayTime = 2 * stayTime};
        const SpawnParams second{.delay = t + delayBD, .inTime = inTime, .outTime = outTime, .stayTime = stayTime};
        // Slots are filled in the order A, C, B, D, not in parameter order; each round takes four.
        build(kindA, first);
        build(kindC, first);
        build(kindB, second);
        build(kindD, second);
    }
}

void WaveRows::SPACE_INVADERS(FoeKind row1, FoeKind row2, FoeKind row3, FoeKind row4, FoeKind middle,
                              double interval, double rowDelay, Sway swayX, Sway swayY, bool alt,
                              std::optional<std::array<FoeKind, 4>> riders, double inTime) {
    Formations::setFormation(alt ? 54 : Formations::SPACE_INVADERS_A);
    if (swayY) Formations::swayY = swayY;
    const FoeKind rows[4] = {row1, row2, row3, row4};
    for (int r = 0; r < 4; ++r) {
        // Rewritten for each row, so that neighbouring rows sway in opposite directions; the y
        // sway set above is common to all four.
        if (swayX) Formations::swayX = r % 2 ? waves::mirrored(swayX) : swayX;
        for (int i = 0; i < 5; ++i) {
            const bool centre = middle && i == 2 && (r == 1 || r == 2);
            // With interval 0.2 and rowDelay 0.5, the last foe of the last row has a delay of 0.8
            // + 1.5 = 2.3 s. Rows overlap in time when rowDelay is shorter than five intervals.
            Foe* foe = build(centre ? middle : rows[r], {.delay = interval * i + rowDelay * r, .inTime = inTime});
            // The rider goes round the foe that took the slot; with no foe there is nothing to ride.
            const FoeKind rider = riders ? (*riders)[std::size_t(r)] : nullptr;
            if (foe && rider && !centre) build(rider, {.parent = foe, .params = {0, 0}});
        }
    }
}
