/*
 * Builds the wave tables for the six slots of world 5 and hands them to the LevelScript base. Each
 * slot function receives the script, may set a base speed, and registers numbered rows whose
 * lambdas make the spawn calls for that wave. Slots 1 to 4 hold thirteen rows each, numbered 0 to
 * 12, while slots 5 and 6 hold one warm-up row and then a boss row. The functions keep no state of
 * their own. They share the kind constants and reach the base class through the SLOTS table that
 * the constructor passes on.
 */
#include "Levels/Level5.h"

#include <initializer_list>

#include "Foes/Beetles.h"
#include "Foes/BossSpiderB.h"
#include "Foes/BossWasp.h"
#include "Foes/Bushes.h"
#include "Foes/ElectricAndMudSlimes.h"
#include "Foes/EmptyFoe.h"
#include "Foes/Flyers.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Idols.h"
#include "Foes/Jellyfish.h"
#include "Foes/MightyOak.h"
#include "Foes/Monoliths.h"
#include "Foes/Slimes.h"
#include "Foes/SpikeBalls.h"
#include "Foes/WallTiles.h"
#include "Foes/Wasps.h"

// The jungle swamp. Each slot's function is its wave table, one row a line: wave, its own speed
// multiplier (blank: the slot's base stays), its time limit, then the spawns in order.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
// Fills an optional argument that a call leaves out, so that a later one can still be given by
// position. A mini-boss call with no sway but with a ring has to pass it in the places before the
// ring.
constexpr auto none = std::nullopt;

// These constants sit at namespace scope, so the row lambdas can name them with an empty capture
// list. Moving one into a slot function as an ordinary local would force the lambdas that use it
// to capture it.
const FoeKind slimeGreen = kindOf<SlimeGreen>;
const FoeKind slimeGreenBig = kindOf<SlimeGreenBig>;
const FoeKind slimeCarrot = kindOf<SlimeCarrot>;
const FoeKind slimeMud = kindOf<SlimeMud>;
const FoeKind slimeMudBig = kindOf<SlimeMudBig>;
const FoeKind jellyGreen = kindOf<JellyGreen>;
const FoeKind jellyfishGreen = kindOf<JellyfishGreen>;
const FoeKind beetleBrown = kindOf<BeetleBrown>;
const FoeKind beetleRed = kindOf<BeetleRed>;
const FoeKind beetleGold = kindOf<BeetleGold>;
const FoeKind butterflyYellow = kindOf<ButterflyYellow>;
const FoeKind butterflyRed = kindOf<ButterflyRed>;
const FoeKind butterflyPurple = kindOf<ButterflyPurple>;
const FoeKind butterflyBlue = kindOf<ButterflyBlue>;
const FoeKind idolWood = kindOf<IdolWood>;
const FoeKind bushGreenFlower = kindOf<BushGreenFlower>;
const FoeKind spikeBallGreen = kindOf<SpikeBallGreen>;
const FoeKind waspYellow = kindOf<WaspYellow>;
const FoeKind waspRed = kindOf<WaspRed>;
const FoeKind dragonfly = kindOf<Dragonfly>;
const FoeKind monolithEmerald = kindOf<MonolithEmerald>;
const FoeKind mightyOak = kindOf<MightyOak>;
const FoeKind honeycomb = kindOf<Honeycomb>;
const FoeKind emptyFoe = kindOf<EmptyFoe>;

// One X_LINE of `kind` per delay, the rest alike.
void xLines(FoeKind kind, double y, bool fromLeft, std::initializer_list<double> delays, double crossTime) {
    // Each delay is passed on unchanged, so the list holds start times and not gaps between foes:
    // {2, 2.7, 3.4, 4.1} makes four calls, the first at 2 and the last at 4.1. An empty list
    // spawns nothing.
    for (double delay : delays) Waves::X_LINE(kind, y, fromLeft, delay, crossTime, 0.5, 25);
}

// Level 5-1: slime and jelly triangles, mini-bosses ringed with mud slimes.
void slot1(LevelScript& s) {
    // Every row in this slot leaves its own multiplier blank, so this one number sets the pace of
    // all thirteen waves.
    s.base(0.97);
    s.row(0, {}, 15, [] { Waves::TRIANGLE(slimeMud, slimeMud, slimeMud, 0, 3, 1, 110, 50); });
    s.row(1, {}, 18, [] {
        Waves::TRIANGLE(jellyGreen, jellyGreen, slimeMud, -180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(jellyfishGreen, jellyfishGreen, jellyfishGreen, 180, 1, 0.33, 80, 50);
    });
    s.row(2, {}, 18, [] {
        // The deeper triangle changes sides from the wave before: the call with 4 stood at -180
        // there and stands at 180 here, while the call with 1 goes the other way.
        Waves::TRIANGLE(jellyfishGreen, jellyfishGreen, jellyGreen, 180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(slimeMud, slimeMud, slimeMud, -180, 1, 0.33, 80, 50);
    });
    s.row(3, {}, 18, [] {
        Waves::TRIANGLE(slimeCarrot, slimeGreen, jellyGreen, 0, 4, 1, 90, 50);
        Waves::MINIBOSS_DOUBLE(jellyGreen, jellyGreen, true, false, Sway{{1, 1}});
    });
    s.row(4, {}, 20, [] {
        // The two triangles differ only in the sign of 180, which keeps the sides matched. A
        // change to one has to be made to the other as well.
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, 180, 2, 0.33, 80, 50);
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, -180, 2, 0.33, 80, 50);
        Waves::MINIBOSS(jellyGreen, true, 0, none, Ring{slimeMud, 77, 0.5, 90, 0});
    });
    s.row(5, {}, 23, [] {
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, 180, 3, 0.33, 70, 42);
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, -180, 3, 0.33, 70, 42);
        Waves::MINIBOSS(slimeCarrot, true, 0, none, Ring{slimeCarrot, 65, 0.5, 90, 0});
    });
    s.row(6, {}, 23, [] {
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, 180, 2, 0.33, 80, 50);
        Waves::TRIANGLE(jellyGreen, slimeMud, slimeMud, -180, 2, 0.33, 80, 50);
        Waves::MINIBOSS(slimeMudBig, true);
    });
    s.row(7, {}, 26, [] {
        Waves::MINIBOSS_DOUBLE(slimeGreenBig, slimeGreenBig, true, false);
        Waves::TRIANGLE(slimeGreen, slimeGreen, slimeGreen, 0, 3, 2, 90, 50);
    });
    s.row(8, {}, 26, [] {
        Waves::TRIANGLE(slimeGreen, slimeGreen, slimeMud, 180, 1, 0.33, 80, 50);
        Waves::TRIANGLE(slimeGreen, slimeGreen, slimeMud, -180, 1, 0.33, 80, 50);
        Waves::Y_STOP(slimeMudBig, 200, 400, 4, 2, 3, -50);
        Waves::Y_STOP(slimeGreenBig, 300, 400, 2, 2, 3, 50);
    });
    s.row(9, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(slimeMudBig, slimeMudBig, true, false);
        Waves::TRIANGLE(jellyGreen, jellyGreen, slimeMud, 0, 3, 2, 90, 50);
    });
    s.row(10, {}, 26, [] {
        // The second ring starts at 22.5, half of the 45 step, so its places fall between those of
        // the first: 0, 45, 90 against 22.5, 67.5, 112.5. Both turn at 1, so the gaps stay filled
        // as they go round.
        Waves::MINIBOSS(slimeMudBig, true, 50, none, Ring{butterflyBlue, 110, 1, 45, 0},
                        Ring{slimeMud, 140, 1, 45, 22.5});
    });
    s.row(11, {}, 30, [] {
        Waves::MINIBOSS_DOUBLE(slimeGreenBig, slimeGreenBig, true, false, none, none, Ring{butterflyBlue, 90, 1, 90, 0});
    });
    s.row(12, {}, 27, [] { Waves::TRIANGLE(slimeMudBig, slimeMudBig, slimeMudBig, 0, 1, 0.5, 220, 150); });
}

// Level 5-2: beetle and butterfly squares, and lines crossing the field from both sides.
void slot2(LevelScript& s) {
    // Rows 10 to 12 state their own 1, which equals this base for now. Lowering the base to 0.9
    // would slow rows 0 to 9 and leave those three at 1.
    s.base(1);
    s.row(0, {}, 17, [] { Waves::SQUARE(beetleBrown, beetleBrown, beetleBrown, 0, 80, 4, 1.33, 0, 100, 60, 2, 100); });
    s.row(1, {}, 18, [] {
        Waves::SQUARE(beetleBrown, beetleBrown, beetleBrown, 0, 140, 3, 0.66, 4, 70, 60, 2, 75);
        Waves::SQUARE(beetleRed, beetleRed, beetleRed, 200, 80, 3, 0.66, 0, 70, 60, 2, 75);
        Waves::SQUARE(beetleRed, beetleRed, beetleRed, -200, 80, 3, 0.66, 0, 70, 60, 2, 75);
    });
    s.row(2, {}, 18, [] {
        Waves::SQUARE(beetleRed, beetleRed, beetleRed, 150, 80, 2, 0.66, 0.33, 70, 50, 3, 175);
        Waves::SQUARE(beetleRed, beetleRed, beetleRed, -150, 80, 2, 0.66, 0.33, 70, 50, 3, 175);
        Waves::SQUARE(butterflyRed, butterflyRed, butterflyRed, 0, 180, 3, 0.66, 0, 70, 50, 2, 75);
    });
    s.row(3, {}, 21, [] {
        Waves::SQUARE(butterflyYellow, butterflyYellow, butterflyRed, 200, 80, 3, 2, 0, 70, 60, 2, 75);
        Waves::SQUARE(butterflyYellow, butterflyYellow, butterflyRed, -200, 80, 3, 2, 0, 70, 60, 2, 75);
    });
    s.row(4, {}, 25, [] {
        // The six runs start 2 apart, but each lasts 2.1, so the last foe of one run starts 0.1
        // after the first of the next. The final delay of 12.1 plus the crossing time of 10 comes
        // to 22.1, within the row's limit of 25.
        xLines(butterflyYellow, 100, false, {0, 0.7, 1.4, 2.1}, 10);
        xLines(butterflyPurple, 200, false, {2, 2.7, 3.4, 4.1}, 10);
        xLines(butterflyYellow, 300, false, {4, 4.7, 5.4, 6.1}, 10);
        xLines(butterflyYellow, 100, true, {6, 6.7, 7.4, 8.1}, 10);
        xLines(butterflyPurple, 200, true, {8, 8.7, 9.4, 10.1}, 10);
        xLines(butterflyYellow, 300, true, {10, 10.7, 11.4, 12.1}, 10);
    });
    s.row(5, {}, 18, [] {
        Waves::SQUARE(butterflyPurple, butterflyPurple, butterflyPurple, 150, 80, 2, 0.66, 0.33, 70, 50, 4, 50);
        Waves::SQUARE(butterflyPurple, butterflyPurple, butterflyPurple, -150, 80, 2, 0.66, 0.33, 70, 50, 4, 50);
        Waves::SQUARE(butterflyYellow, butterflyYellow, butterflyYellow, 0, 180, 3, 0.66, 0, 70, 50, 4, 150);
    });
    s.row(6, {}, 18, [] {
        Waves::SQUARE(beetleBrown, beetleBrown, beetleBrown, 150, 80, 2, 2, 1, 70, 50, 4, 175);
        Waves::SQUARE(beetleBrown, beetleBrown, beetleBrown, -150, 80, 2, 2, 1, 70, 50, 4, 175);
        Waves::SQUARE(butterflyRed, butterflyRed, butterflyRed, 0, 180, 3, 0.66, 0, 70, 50, 2, 75);
    });
    s.row(7, {}, 25, [] {
        // Here the runs start 2.5 apart and last 2.1, which leaves a gap of 0.4 between them. The
        // last foe starts at 14.6 and takes 8 to cross, so it ends at 22.6 against a limit of 25.
        // A slower crossing or later runs would use up that margin.
        xLines(beetleGold, 100, false, {0, 0.7, 1.4, 2.1}, 8);
        xLines(beetleGold, 200, false, {2.5, 3.2, 3.9, 4.6}, 8);
        xLines(beetleGold, 300, false, {5, 5.7, 6.4, 7.1}, 8);
        xLines(beetleGold, 100, true, {7.5, 8.2, 8.9, 9.6}, 8);
        xLines(beetleGold, 200, true, {10, 10.7, 11.4, 12.1}, 8);
        xLines(beetleGold, 300, true, {12.5, 13.2, 13.9, 14.6}, 8);
    });
    s.row(8, {}, 18, [] {
        Waves::SQUARE(beetleGold, beetleGold, beetleGold, 200, 80, 3, 0.66, 0.33, 65, 50, 2, 50);
        // Unlike the other paired squares in this slot, this pair flips the sign of the last
        // argument as well as that of the 200.
        Waves::SQUARE(beetleGold, beetleGold, beetleGold, -200, 80, 3, 0.66, 0.33, 65, 50, 2, -50);
        Waves::SQUARE(idolWood, idolWood, idolWood, 0, 120, 3, 0.66, 0, 65, 50, 1, 0);
    });
    s.row(9, {}, 27, [] {
        Waves::MINIBOSS(mightyOak, false);
        Waves::SQUARE(idolWood, beetleGold, idolWood, 200, 80, 3, 1, 5, 70, 50, 3, 50);
        Waves::SQUARE(idolWood, beetleGold, idolWood, -200, 80, 3, 1, 5, 70, 50, 3, 50);
    });
    s.row(10, 1, 27, [] {
        Waves::MINIBOSS(monolithEmerald, true, 100, none, Ring{butterflyPurple, 120, 1, 45, 0},
                        Ring{butterflyYellow, 170, 1, 45, 22.5});
    });
    s.row(11, 1, 27, [] {
        Waves::MINIBOSS_DOUBLE(monolithEmerald, monolithEmerald, true, false, none, none, Ring{beetleGold, 90, 1, 60, 0});
    });
    s.row(12, 1, 30, [] {
        // Rings that stand still around the butterfly.
        Waves::MINIBOSS(butterflyYellow, true, 0, none, Ring{monolithEmerald, 120, 0, 90, 0},
                        Ring{butterflyYellow, 150, 0, 90, 45});
    });
}

// Level 5-3: wasp mini-bosses over walls of honeycomb.
void slot3(LevelScript& s) {
    // Rows 0 to 9 take this base, and rows 10 to 12 override it with 1, so the slot speeds up for
    // its last three waves.
    s.base(0.96);
    s.row(0, {}, 15, [] {
        Waves::MINIBOSS_DOUBLE(waspYellow, waspYellow);
        Waves::MINIBOSS(waspYellow, true);
    });
    s.row(1, {}, 20, [] {
        Waves::MINIBOSS_DOUBLE(waspRed, waspRed);
        Waves::MINIBOSS_DOUBLE(waspRed, waspRed, true, true);
    });
    s.row(2, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(waspYellow, waspYellow, true, false, Sway{{1, 1}}, none,
                               Ring{butterflyYellow, 100, 1, 60, 0});
    });
    s.row(3, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(waspRed, waspRed, true, false, Sway{{1, 1}}, none, Ring{butterflyRed, 100, -1, 120, 0});
    });
    // This wave and the next use the same numbers and differ only in their kinds, so a change to
    // the shape belongs in both.
    s.row(4, {}, 25, [] { Waves::TRIANGLE(bushGreenFlower, butterflyYellow, waspYellow, 0, 4, 0.66, 120, 50); });
    s.row(5, {}, 25, [] { Waves::TRIANGLE(waspRed, beetleRed, bushGreenFlower, 0, 4, 0.66, 120, 50); });
    s.row(6, {}, 27, [] {
        Waves::STRONG_WALL(waspYellow, butterflyYellow, butterflyYellow, 0.5, 1);
        Waves::HONEY_WALL(1, 280);
    });
    s.row(7, {}, 27, [] {
        Waves::MINIBOSS_DOUBLE(waspYellow, waspYellow, true, false, Sway{{1, 1}}, none,
                               Ring{butterflyRed, 90, 1, 180, 0});
        Waves::HONEY_WALL(3, 100);
    });
    s.row(8, {}, 28, [] {
        Waves::MINIBOSS(waspRed, true, 180, none, Ring{waspRed, 100, 1, 120, 0});
        Waves::HONEY_WALL(3, 100);
    });
    s.row(9, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(waspYellow, waspYellow, true, true, Sway{{1, 1}});
        Waves::MINIBOSS(waspRed, true, 50, none, Ring{beetleRed, 100, 1, 120, 0});
        Waves::HONEY_WALL(4, 100);
    });
    s.row(10, 1, 27, [] { Waves::MINIBOSS(waspRed, false, 100, none, Ring{waspYellow, 110, 1, 90, 0}); });
    s.row(11, 1, 27, [] { Waves::MINIBOSS(dragonfly, false, 100, none, Ring{waspRed, 120, 1, 90, 0}); });
    s.row(12, 1, 30, [] {
        // Both rings have the same radius and speed, so only the last field keeps them apart:
        // yellow wasps at 0 and 180, red ones at 90 and 270. With equal start angles they would
        // sit on top of each other.
        Waves::MINIBOSS(dragonfly, false, 120, none, Ring{waspYellow, 120, 1, 180, 0},
                        Ring{waspRed, 120, 1, 180, 90});
    });
}

// Level 5-4: dragonflies and wasps in mixed shapes.
void slot4(LevelScript& s) {
    // Rows 9 to 12 give their own 1, so a new base would reach only rows 0 to 8.
    s.base(1);
    s.row(0, {}, 20, [] { Waves::SHORT_COLUMNS_PLUS(jellyGreen, beetleRed, dragonfly, 4, 2, 0.33); });
    s.row(1, {}, 20, [] {
        Waves::MINIBOSS_DOUBLE(waspRed, waspRed, true, true, Sway{{1, 1}}, none, Ring{jellyGreen, 85, 1, 90, 0});
    });
    s.row(2, {}, 22, [] {
        Waves::SQUARE(jellyGreen, jellyGreen, jellyGreen, -200, 80, 4, 0.2, 0, 80, 50, 1, 20);
        Waves::SQUARE(beetleRed, beetleRed, beetleRed, 200, 80, 2, 0.2, 2, 80, 50, 2, 60);
    });
    s.row(3, {}, 22, [] {
        // The 4 and 0 that went with -200 in the wave before now go with 200, and the 2 and 2
        // change over too. The closing pairs stay with their sides: 2, 60 at 200 and 1, 20 at
        // -200.
        Waves::SQUARE(bushGreenFlower, bushGreenFlower, bushGreenFlower, 200, 80, 4, 0.2, 0, 80, 50, 2, 60);
        Waves::SQUARE(jellyfishGreen, jellyfishGreen, jellyfishGreen, -200, 80, 2, 0.2, 2, 80, 50, 1, 20);
    });
    // Waves 4, 5 and 6 share every number after the kinds, so a change meant for the shape has to
    // be made in all three.
    s.row(4, {}, 20, [] { Waves::SQUARE(beetleRed, beetleRed, jellyGreen, 0, 80, 4, 1, 0, 110, 50, 4, 120); });
    s.row(5, {}, 20, [] { Waves::SQUARE(beetleGold, beetleGold, jellyfishGreen, 0, 80, 4, 1, 0, 110, 50, 4, 120); });
    s.row(6, {}, 20, [] { Waves::SQUARE(beetleBrown, beetleBrown, spikeBallGreen, 0, 80, 4, 1, 0, 110, 50, 4, 120); });
    s.row(7, {}, 24, [] {
        Waves::MINIBOSS(dragonfly, true, 100, none, Ring{spikeBallGreen, 140, 0.5, 60, 0},
                        Ring{bushGreenFlower, 180, 0.5, 60, 30});
    });
    s.row(8, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(dragonfly, dragonfly);
        Waves::MINIBOSS(dragonfly, true);
    });
    s.row(9, 1, 28, [] {
        // Apart from the kind, only the two swapped flags tell these calls apart, true and false
        // here against false and true below.
        Waves::MINIBOSS_DOUBLE(dragonfly, dragonfly, true, false, Sway{{1, 1}}, none);
        Waves::MINIBOSS_DOUBLE(waspRed, waspRed, false, true, Sway{{1, 1}}, none);
    });
    s.row(10, 1, 27, [] { Waves::STRONG_WALL(waspRed, waspRed, beetleRed, 0.33, 0.33); });
    s.row(11, 1, 27, [] { Waves::STRONG_WALL(waspYellow, waspYellow, beetleGold, 0.33, 0.33); });
    s.row(12, 1, 30, [] {
        Waves::MINIBOSS_DOUBLE(dragonfly, dragonfly, true, false, Sway{{1, 1}}, none);
        Waves::MINIBOSS_DOUBLE(monolithEmerald, monolithEmerald, false, true, none, none);
    });
}

// Level 5-5: wasps and honeycomb circling an unseen core, then the giant wasp comes down.
void slot5(LevelScript& s) {
    // This slot sets no base, so the warm-up states its speed itself.
    s.row(0, 1, 21, [] {
        // A step of 180 puts two wasps on the inner ring, and a step of 45 puts eight honeycombs
        // on the outer one. Both rings turn the same way.
        Waves::MINIBOSS(emptyFoe, true, 30, none, Ring{waspYellow, 80, 1, 180, 0}, Ring{honeycomb, 150, 1, 45, 0});
    });
    // Both the multiplier and the time limit are blank, so the boss row sets neither. The boss
    // call is a member of the script, hence the capture by reference, and the script must still
    // exist when the lambda runs.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossWasp>, BGM::BOSS_2, -250, 150, 3); });
}

// Level 5-6: honeycomb and wasps circling an unseen core, then the spider walks in from the left.
void slot6(LevelScript& s) {
    s.row(0, 1, 21, [] {
        // The signs of 1 and -1 make the rings turn against each other, with six honeycombs inside
        // at a step of 60 and three wasps outside at 120.
        Waves::MINIBOSS(emptyFoe, true, 30, none, Ring{honeycomb, 85, 1, 60, 0}, Ring{waspYellow, 160, -1, 120, 0});
    });
    s.row(1, {}, {}, [&s] { s.bossWalksIn(kindOf<BossSpiderB>, BGM::BOSS_5, -300, 160); });
}

// Position decides which slot a function serves, so the order must follow the level numbers. The
// functions are local to this source file and are reached through this table, so a new one has no
// effect until it is listed here.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

// The 5 is the world number and has to agree with the table beside it.
Level5::Level5() : LevelScript(5, SLOTS) {}
