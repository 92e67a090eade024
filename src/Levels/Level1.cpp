/*
 * Six slot functions each register numbered rows on the LevelScript they are given, and each row
 * holds a function that calls one or more Waves formations with foe kinds named once near the top.
 * Slots 1 to 4 set a base multiplier, have thirteen rows and raise the multiplier for the last
 * three; slots 5 and 6 have a warm-up row and a boss row. The SLOTS array gathers the functions in
 * slot order, and the constructor passes it to the base class along with the world's number. The
 * Waves::shooting switch is shared state that carries over from row to row.
 */
#include "Levels/Level1.h"

#include "Foes/BossBigBush.h"
#include "Foes/BossIceGolemB.h"
#include "Foes/Bunnies.h"
#include "Foes/Bushes.h"
#include "Foes/Flyers.h"
#include "Foes/Idols.h"
#include "Foes/Kittens.h"
#include "Foes/MightyOak.h"
#include "Foes/Monoliths.h"
#include "Foes/Mushroom.h"
#include "Foes/Slimes.h"
#include "Foes/SpikeBalls.h"

// The forest. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order.
namespace {

using Sway = Waves::Sway;
// Fills the place of an optional argument when a later one is needed, since C++ cannot skip a
// positional argument.
constexpr auto none = std::nullopt;

// These constants stand at namespace scope, so the row functions can use them without capturing
// anything.
const FoeKind kitten = kindOf<Kitten>;
const FoeKind kittenFort = kindOf<KittenFort>;
const FoeKind slimeGreen = kindOf<SlimeGreen>;
const FoeKind slimeCarrot = kindOf<SlimeCarrot>;
const FoeKind slimeGreenBig = kindOf<SlimeGreenBig>;
const FoeKind idolWood = kindOf<IdolWood>;
const FoeKind mushroom = kindOf<Mushroom>;
const FoeKind mightyOak = kindOf<MightyOak>;
const FoeKind bushGreen = kindOf<BushGreen>;
const FoeKind bushRed = kindOf<BushRed>;
const FoeKind bushGreenFlower = kindOf<BushGreenFlower>;
const FoeKind bushGreenBig = kindOf<BushGreenBig>;
const FoeKind spikeBallGreen = kindOf<SpikeBallGreen>;
const FoeKind jellyGreen = kindOf<JellyGreen>;
const FoeKind butterflyPurple = kindOf<ButterflyPurple>;
const FoeKind butterflyRed = kindOf<ButterflyRed>;
const FoeKind bunnyGrass = kindOf<BunnyGrass>;
const FoeKind bunnyBrown = kindOf<BunnyBrown>;
const FoeKind monolithEmerald = kindOf<MonolithEmerald>;

// Level 1-1: kittens and slimes; the opening rows never fire.
void slot1(LevelScript& s) {
    // Rows 0 to 9 leave the multiplier blank and run at 0.75; rows 10 to 12 replace it with 0.85.
    s.base(0.75);
    // Waves::shooting keeps its value after the row that sets it. Row 1 is the only row in this
    // table that turns it on again, so the two belong together: if row 1 is moved or replaced, its
    // successor has to set the switch.
    s.row(0, {}, 25, [] { Waves::shooting = false; Waves::TWO_ROWS(kitten, kitten, 0, 0.2, true); });
    s.row(1, {}, 17, [] { Waves::shooting = true; Waves::TWO_SPLIT_ROWS(kitten, kitten, 0, 0.3); });
    s.row(2, {}, 17, [] { Waves::TWO_SPLIT_ROWS_PLUS(kitten, kitten, kittenFort, 0, 1, 2); });
    // Rows 3 and 4 share one triangle with the same numbers, except that the fourth argument is
    // mirrored, 100 and then -100. The kitten and the slime change roles between them.
    s.row(3, {}, 18, [] { Waves::TRIANGLE(kitten, kitten, slimeGreen, 100, 4, 0.66, 80, 40); });
    s.row(4, {}, 18, [] { Waves::TRIANGLE(slimeCarrot, slimeCarrot, kitten, -100, 4, 0.66, 80, 40); });
    s.row(5, {}, 17, [] { Waves::SHORT_COLUMNS_PLUS(kitten, kittenFort, kittenFort, 0, 1, 0.5); });
    // Rows 6 and 7 repeat one wall with the same numbers. The carrot slime moves from the second
    // kind to the first, and the green slime takes the place it leaves.
    s.row(6, {}, 17, [] { Waves::BENT_WALL(kitten, slimeCarrot, 0, 0.15, 2, false); });
    s.row(7, {}, 17, [] { Waves::BENT_WALL(slimeCarrot, slimeGreen, 0, 0.15, 2, false); });
    s.row(8, {}, 18, [] { Waves::WINGS_PLUS(kittenFort, slimeGreen, slimeCarrot, 0, 0.5, 1, false); });
    s.row(9, {}, 28, [] { Waves::MIX_OF_FOES(slimeGreenBig, kitten, kittenFort, slimeCarrot, slimeGreen, 7); });
    s.row(10, 0.85, 22, [] {
        // Four lines of five kittens enter 2 s apart, so twenty come in all and the last line
        // starts 6 s after the first.
        for (double delay : {0, 2, 4, 6})
            Waves::LINE_MOVING_DOWNWARDS({kitten, kitten, kitten, kitten, kitten}, 0, 12, delay);
    });
    s.row(11, 0.85, 22, [] {
        // nullptr means no kind for the fifth place. Slot 2 uses the same formation with a brown
        // bunny there.
        Waves::SPACE_INVADERS(slimeGreen, slimeCarrot, slimeGreen, slimeCarrot, nullptr, 0.2, 0.5, none, none);
    });
    s.row(12, 0.85, 28, [] { Waves::STRONG_WALL(kittenFort, kittenFort, slimeCarrot, 0.5, 1.5); });
}

// Level 1-2: wooden idols, mushrooms and the oak mini-bosses.
void slot2(LevelScript& s) {
    s.base(0.8);
    s.row(0, {}, 15, [] { Waves::BENT_WALL(kitten, idolWood, 1.2, 0.3); });
    s.row(1, {}, 22, [] {
        // Both formations belong to one row. The carrots repeat the idols' arguments apart from
        // the kind and the 5, 5 in place of 0, 0.
        Waves::TWO_COLUMNS(idolWood, idolWood, 0, 1, 0, 0, 2, 2);
        Waves::TWO_COLUMNS(slimeCarrot, slimeCarrot, 0, 1, 5, 5, 2, 2);
    });
    s.row(2, {}, 18, [] { Waves::TWIN_WAVES_FROM_MIDDLE(idolWood, 18, 1, 9); });
    s.row(3, {}, 18, [] { Waves::TWO_ROWS(idolWood, slimeCarrot, 0, 0.3); });
    s.row(4, {}, 15, [] { Waves::BENT_WALL(mushroom, idolWood, 0, 0.1, 1, true); });
    s.row(5, {}, 18, [] { Waves::TWIN_WAVES_FROM_MIDDLE(mushroom, 18, 0.8, 7); });
    s.row(6, {}, 18, [] { Waves::SHOOTING_GALLERY(mushroom, mushroom, 10, 0.9, 0, 7); });
    s.row(7, {}, 15, [] { Waves::BOSS_WITH_WINGS(kittenFort, idolWood, 0, 0.5); });
    // The oak appears here as the third kind of a split row, row 9 passes it for both places of
    // the double, and row 12 returns to this formation with red bushes in place of mushrooms.
    s.row(8, {}, 22, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolWood, mushroom, mightyOak, 0, 2, 1); });
    s.row(9, {}, 24, [] { Waves::MINIBOSS_DOUBLE(mightyOak, mightyOak, false, true, Sway{{2, -1}}); });
    s.row(10, 0.9, 22, [] { Waves::SPLIT_DIAMOND(bushRed, mushroom, true, 0.25); });
    s.row(11, 0.9, 22, [] {
        // none holds the first sway place, so that the Sway given here lands in the second. Slot 5
        // passes its Sway in the first.
        Waves::SPACE_INVADERS(bushRed, idolWood, bushRed, idolWood, bunnyBrown, 0.2, 0.5, none, Sway{{0.5, -0.3}});
    });
    s.row(12, 0.9, 24, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolWood, bushRed, mightyOak, 0, 1, 0.5); });
}

// Level 1-3: green bushes, spike balls and grass bunnies; some waves add hedge columns to clear.
void slot3(LevelScript& s) {
    s.base(0.75);
    s.row(0, {}, 18, [] { Waves::TWO_ROWS(bushGreen, bushGreen, 1, 0.1); });
    s.row(1, {}, 21, [] { Waves::TWIN_WAVES_FROM_MIDDLE(bushGreen, 18, 0.6, 7); });
    s.row(2, {}, 18, [] {
        Waves::DIAMOND(spikeBallGreen, spikeBallGreen, spikeBallGreen, true, 0.33);
        // Only the spawns made inside this inner function come under harmless(); the diamond is
        // spawned before it and outside it. A foe added to the row has to go on the right side of
        // that border.
        LevelScript::harmless([] { Waves::TWO_COLUMNS(bushGreen, bushGreen, 2, 0.2, 0, 0, 99, 2); });
    });
    s.row(3, {}, 18, [] { Waves::SPACE_INVADERS(bushGreen, bushGreen, bushGreen, bushGreen, spikeBallGreen, 0.2, 0.5); });
    s.row(4, {}, 20, [] {
        Waves::SPACE_INVADERS(spikeBallGreen, slimeGreen, slimeGreen, spikeBallGreen, spikeBallGreen, 0.3, 0.8);
    });
    s.row(5, {}, 20, [] { Waves::WINGS_PLUS(bunnyGrass, spikeBallGreen, bushGreen, 1, 0.2, 0, true); });
    s.row(6, {}, 21, [] { Waves::BENT_WALL(bunnyGrass, spikeBallGreen, 1.5, 0, 0, true); });
    s.row(7, {}, 20, [] { Waves::STRONG_WALL(bunnyGrass, bunnyGrass, slimeCarrot, 0.2, 0.6); });
    s.row(8, {}, 20, [] { Waves::SHORT_COLUMNS_PLUS(bushGreen, bunnyGrass, bushGreenBig, 2.5, 0, 0.5); });
    s.row(9, {}, 24, [] {
        // The two none values fill the optional places before the Ring, which would otherwise not
        // reach its own parameter.
        Waves::MINIBOSS_DOUBLE(bushGreenBig, bushGreenBig, false, false, none, none,
                               Waves::Ring{bushGreen, 100, 0.8, 90, 0});
    });
    s.row(10, 0.9, 21, [] { Waves::SPIKEBALL(bushGreenBig, bushGreen, spikeBallGreen, 0.2, false); });
    s.row(11, 0.9, 21, [] {
        // This is the one use of the formation in this world that goes on to a tenth argument, so
        // both optional places before it must be filled with none.
        Waves::SPACE_INVADERS(spikeBallGreen, spikeBallGreen, bushGreen, bushGreen, nullptr, 0.2, 1.5, none, none, true);
    });
    s.row(12, 0.9, 25, [] { Waves::SPIKEBALL(monolithEmerald, bushGreen, bunnyGrass, 0.2, false); });
}

// Level 1-4: butterflies in crossing streams and skewed columns, flowering bushes behind hedges.
void slot4(LevelScript& s) {
    s.base(0.85);
    s.row(0, {}, 17, [] { Waves::TWO_SPLIT_ROWS(bushGreen, bushGreenFlower, 0.8, 0.2); });
    s.row(1, {}, 23, [] {
        Waves::PLUS_SIGN(bushGreenFlower, butterflyPurple, 0.33, 0);
        // Rows 1 and 2 use the same hedge call. Row 3 changes a single number in it, the first 2
        // to a 3.
        LevelScript::harmless([] { Waves::TWO_COLUMNS(bushGreen, bushGreen, 2, 0.25, 0, 0, 99, 3); });
    });
    s.row(2, {}, 23, [] {
        Waves::HEART(bushGreenFlower, butterflyRed, 0.33);
        LevelScript::harmless([] { Waves::TWO_COLUMNS(bushGreen, bushGreen, 2, 0.25, 0, 0, 99, 3); });
    });
    s.row(3, {}, 21, [] {
        Waves::WINGS_PLUS(butterflyPurple, bushGreen, bushGreenFlower, 0, 0.2, 0, true);
        LevelScript::harmless([] { Waves::TWO_COLUMNS(bushGreen, bushGreen, 3, 0.25, 0, 0, 99, 3); });
    });
    // Rows 4 and 5 form a pair with the same numbers: the flag is reversed and red butterflies
    // replace the purple ones.
    s.row(4, {}, 22, [] { Waves::SKEWED_COLUMNS(butterflyPurple, butterflyPurple, false, 0, 0, 0.8, 2, 2, 10); });
    s.row(5, {}, 22, [] { Waves::SKEWED_COLUMNS(butterflyRed, butterflyRed, true, 0, 0, 0.8, 2, 2, 10); });
    // Rows 6 and 7 likewise swap the two colours and reverse the first flag; row 8 then uses both
    // colours in the double form.
    s.row(6, {}, 22, [] { Waves::DIAGONAL(butterflyPurple, butterflyRed, 5, false, 1.2, 10, true); });
    s.row(7, {}, 22, [] { Waves::DIAGONAL(butterflyRed, butterflyPurple, 5, true, 1.2, 10, true); });
    s.row(8, {}, 22, [] { Waves::DIAGONAL_DOUBLE(butterflyPurple, butterflyRed, 5, 1.2, 10); });
    s.row(9, {}, 25, [] {
        Waves::SPACE_INVADERS(butterflyPurple, butterflyRed, butterflyPurple, butterflyRed, bushGreenFlower, 0.3, 0.6,
                              Sway{{0.3, 1}}, none);
    });
    s.row(10, 0.95, 23, [] {
        Waves::MIX_OF_FOES(monolithEmerald, jellyGreen, bushGreenFlower, bushGreenFlower, bushGreen, 4);
    });
    s.row(11, 0.95, 22, [] {
        Waves::SPACE_INVADERS(jellyGreen, jellyGreen, bushGreenFlower, bushGreen, nullptr, 0.2, 0, none,
                              Sway{{0.5, -0.3}});
    });
    s.row(12, 0.95, 25, [] { Waves::SHORT_COLUMNS_PLUS(bushGreenFlower, monolithEmerald, bushGreenBig, 2, 0, 0.33); });
}

// Level 1-5: a warm-up, then the big bush comes down.
void slot5(LevelScript& s) {
    // This slot makes no base() call. Row 0 brings its own multiplier of 1, and the boss row
    // leaves both the multiplier and the time limit blank.
    s.row(0, 1, 20, [] {
        Waves::SPACE_INVADERS(kitten, kitten, bushGreen, bushGreen, nullptr, 0.1, 2, Sway{{1, 1}});
    });
    // The function calls a method of s and so captures it by reference. The script must still be
    // alive when this row runs.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossBigBush>, BGM::BOSS_1, -250, 150, 3); });
}

// Level 1-6: a warm-up, then the ice golem comes down.
void slot6(LevelScript& s) {
    s.row(0, 1, 20, [] {
        Waves::SPACE_INVADERS(bushGreenFlower, bushGreenFlower, butterflyPurple, butterflyPurple, nullptr, 0.1, 3,
                              Sway{{1, 1}});
    });
    // The three numbers are those of slot 5's boss; only the boss and the music differ.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossIceGolemB>, BGM::BOSS_2, -250, 150, 3); });
}

// The position in the list decides the slot: the first entry is slot 1. Reordering the entries
// would move whole tables to other slots.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level1::Level1() : LevelScript(1, SLOTS) {}
