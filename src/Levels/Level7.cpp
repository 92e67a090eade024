/*
 * Writes world 7's wave tables for LevelScript, one function per slot. Slots 1 to 4 read difMod
 * from the script, which must therefore be a Level7, and add it to the base and to the closing
 * waves' own speeds while the rows are being written; slots 5 and 6 do without it. A row's lambda
 * calls the Waves spawners directly or through lines(), which makes one call per entry of a
 * compact list. Foe lists are built inside the lambdas, so only the boss rows capture anything,
 * and that is the script.
 */
#include "Levels/Level7.h"

#include "Foes/ArmoryIdols.h"
#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BigBombs.h"
#include "Foes/BossTank.h"
#include "Foes/BossWaspB.h"
#include "Foes/ElectricAndMudSlimes.h"
#include "Foes/ElectricSprites.h"
#include "Foes/EmptyFoe.h"
#include "Foes/FireSprites.h"
#include "Foes/Flybots.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Jellyfish.h"
#include "Foes/RedCrystalAndPlasmaFlame.h"
#include "Foes/Slingers.h"
#include "Foes/SmallBombs.h"
#include "Foes/SteelSaucers.h"
#include "Foes/WallTiles.h"

// The armory. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order. The wave levels add the
// script's surcharge to their base and to every speed a row sets; the boss slots' warm-ups run at 1.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
constexpr auto none = std::nullopt;
// A null kind that takes up a position without naming a foe, so later entries keep their place: in
// {no, flybotCopper, no, bombT} the bomb is still fourth.
constexpr FoeKind no = nullptr;

const FoeKind idolCopper = kindOf<IdolCopper>;
const FoeKind idolCopperBig = kindOf<IdolCopperBig>;
const FoeKind idolSteel = kindOf<IdolSteel>;
const FoeKind idolSteelBig = kindOf<IdolSteelBig>;
const FoeKind flybotCopper = kindOf<FlybotCopper>;
const FoeKind flybotCopperBig = kindOf<FlybotCopperBig>;
const FoeKind flybotSteel = kindOf<FlybotSteel>;
const FoeKind flybotSteelBig = kindOf<FlybotSteelBig>;
const FoeKind ufoSteel = kindOf<UfoSteel>;
const FoeKind ufoSteelBig = kindOf<UfoSteelBig>;
const FoeKind spriteLightning = kindOf<SpriteLightning>;
const FoeKind spriteThunder = kindOf<SpriteThunder>;
const FoeKind plasmaSpark = kindOf<PlasmaSpark>;
const FoeKind spriteOrange = kindOf<SpriteOrange>;
const FoeKind spriteRed = kindOf<SpriteRed>;
const FoeKind plasmaFlame = kindOf<PlasmaFlame>;
const FoeKind slimePikachu = kindOf<SlimePikachu>;
const FoeKind slimePichu = kindOf<SlimePichu>;
const FoeKind slimeMud = kindOf<SlimeMud>;
const FoeKind slimeMudBig = kindOf<SlimeMudBig>;
const FoeKind slingerSword = kindOf<SlingerSword>;
const FoeKind slingerGun = kindOf<SlingerGun>;
const FoeKind jellyfishGreen = kindOf<JellyfishGreen>;
const FoeKind butterflyBlue = kindOf<ButterflyBlue>;
const FoeKind bombT = kindOf<BombT>;
const FoeKind bombO = kindOf<BombO>;
const FoeKind bombX = kindOf<BombX>;
const FoeKind bombMissile = kindOf<BombMissile>;
const FoeKind bombMediumCopper = kindOf<BombMediumCopper>;
const FoeKind bombMediumSteel = kindOf<BombMediumSteel>;
const FoeKind bombBigCopper = kindOf<BombBigCopper>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;
const FoeKind spikeBallCopper = kindOf<SpikeBallCopper>;
const FoeKind spikeBallSteel = kindOf<SpikeBallSteel>;
const FoeKind honeycombB = kindOf<HoneycombB>;
// A real kind, unlike no: slot 6 uses it as the core that its two rings are given to.
const FoeKind emptyFoe = kindOf<EmptyFoe>;

// Slot functions get a plain LevelScript&, so this casts it back to reach the member. static_cast
// makes no check at run time, so the slots that call this may be run only on a Level7.
double difMod(LevelScript& s) {
    return static_cast<Level7&>(s).difMod;
}

// One LINE_MOVING_DOWNWARDS per (line, x offset, delay), crossing in 14 s.
struct Line {
    std::vector<FoeKind> kinds;
    // Entries are filled by position, so {balls, 0, 2} means offset 0 and delay 2. Both are
    // doubles, and swapping them would still compile.
    double xOffset, delay;
};
// Walks the list in order and makes a call for each entry. Each Line holds its own copy of the
// vector, and those copies last only until the call to lines() is over, so LINE_MOVING_DOWNWARDS
// must have taken what it needs by the time it returns.
void lines(std::initializer_list<Line> all) {
    for (const Line& l : all) Waves::LINE_MOVING_DOWNWARDS(l.kinds, l.xOffset, 14, l.delay, 0);
}

// Level 7-1: copper idols and robots in triangles, and columns streaming down the field with bombs.
void slot1(LevelScript& s) {
    // Read once, when the table is written: the sums below are worked out then, and the lambdas
    // never see d. With difMod at 0.01 the base is 0.99, and waves 10 to 12 run at 1.01, 1.02 and
    // 1.06.
    const double d = difMod(s);
    s.base(0.98 + d);
    s.row(0, {}, 20, [] { Waves::TRIANGLE(idolCopper, idolCopper, idolCopper, 0, 4, 1.2, 100, 50); });
    s.row(1, {}, 25, [] {
        Waves::TRIANGLE(idolCopper, idolCopper, bombBigCopper, -200, 3, 1.2, 90, 50);
        Waves::TRIANGLE(idolCopper, idolCopper, bombBigCopper, 200, 3, 1.2, 90, 50);
    });
    s.row(2, {}, 22, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolCopper, idolCopper, idolCopperBig, 0, 2, 1); });
    s.row(3, {}, 18, [] { Waves::SHORT_COLUMNS_PLUS(idolCopper, flybotCopper, flybotCopper, 0, 1, 0.33); });
    s.row(4, {}, 22, [] { Waves::TWO_COLUMNS(flybotCopper, flybotCopper, 0, 2, 0, 0, 10, 3); });
    s.row(5, {}, 22, [] {
        // Both lists belong to the lambda, so nothing refers to slot1's locals after it returns.
        // The columns alternate every 2 s from 0 to 16, robots at 0, 4, 8, 12 and 16 and balls
        // between them.
        const std::vector<FoeKind> robots{no, flybotCopper, no, bombT}, balls{spikeBallCopper, no, spikeBallCopper};
        lines({{robots, 0, 0}, {balls, 0, 2}, {robots, 0, 4}, {balls, 0, 6}, {robots, 0, 8}, {balls, 0, 10},
               {robots, 0, 12}, {balls, 0, 14}, {robots, 0, 16}});
    });
    s.row(6, {}, 22, [] {
        // Four groups of three columns start 4 s apart, at offsets 0, 200, -200 and 0. In each,
        // the mixed column comes one second after a lone idol and one second before the next, as
        // in 4, 5 and 6 at offset 200.
        const std::vector<FoeKind> idol{idolCopper}, mixed{flybotCopper, idolCopper, bombMediumCopper};
        lines({{idol, 0, 0}, {mixed, 0, 1}, {idol, 0, 2}, {idol, 200, 4}, {mixed, 200, 5}, {idol, 200, 6},
               {idol, -200, 8}, {mixed, -200, 9}, {idol, -200, 10}, {idol, 0, 12}, {mixed, 0, 13}, {idol, 0, 14}});
    });
    s.row(7, {}, 22, [] {
        const std::vector<FoeKind> robot{flybotCopper}, bombed{bombBigCopper, flybotCopper};
        lines({{robot, 0, 0}, {bombed, 0, 1}, {robot, 0, 2}, {robot, 200, 4}, {bombed, 200, 5}, {robot, 200, 6},
               {robot, -200, 8}, {bombed, -200, 9}, {robot, -200, 10}, {robot, 0, 12}, {bombed, 0, 13},
               {robot, 0, 14}});
    });
    s.row(8, {}, 27, [] {
        Waves::TRIANGLE(idolCopper, idolCopper, idolCopperBig, -200, 3, 1.6, 100, 50);
        Waves::TRIANGLE(idolCopper, idolCopper, idolCopperBig, 200, 3, 1.6, 100, 50);
    });
    s.row(9, {}, 30, [] {
        Waves::LINE_STOP_DOWNWARDS({flybotCopperBig, no, flybotCopper}, 120, 0, 2, 3, 0, 3, 100);
        Waves::LINE_STOP_DOWNWARDS({idolCopper, idolCopper, idolCopper, spikeBallCopper}, 220, 0, 2, 0, 0, 3, 100);
    });
    s.row(10, 1 + d, 27, [] {
        // The third line staggers a hair slower than the first two.
        Waves::LINE_STOP_DOWNWARDS({idolCopper, idolCopper, idolCopper, idolCopper}, 220, 0, 2, 0, 1.33, 2, 10);
        Waves::LINE_STOP_DOWNWARDS({slingerSword, slingerSword, slingerSword, slingerSword}, 160, 0, 2, 1, 1.33, 2, 10);
        Waves::LINE_STOP_DOWNWARDS({idolCopper, idolCopper, idolCopper, idolCopper}, 100, 0, 2, 2, 1.333, 2, 10);
    });
    s.row(11, 1.01 + d, 28, [] {
        // Ring steps divide 360 evenly: 60 gives six bombs here, and 180 gives the two gunners of
        // the next call, one opposite the other.
        Waves::MINIBOSS(flybotCopperBig, false, 0, none, Ring{bombT, 100, 1, 60, 0});
        Waves::MINIBOSS_DOUBLE(spikeBallCopper, spikeBallCopper, true, false, none, none, Ring{slingerGun, 70, 1, 180, 0});
    });
    s.row(12, 1.05 + d, 33, [] {
        Waves::MINIBOSS_DOUBLE(flybotCopperBig, flybotCopperBig, true, true, Sway{{1, 1}}, none,
                               Ring{spikeBallCopper, 125, 1, 90, 0});
    });
}

// Level 7-2: steel idols, robots and bombs in stop-lines that drop and hang.
void slot2(LevelScript& s) {
    const double d = difMod(s);
    s.base(0.97 + d);
    s.row(0, {}, 18, [] { Waves::TWO_ROWS(idolSteel, idolSteel, 3, 0.2); });
    s.row(1, {}, 22, [] {
        Waves::DIAMOND(idolSteel, idolSteel, idolSteel, false);
        Waves::MINIBOSS_DOUBLE(flybotSteel, flybotSteel, true, true);
    });
    s.row(2, {}, 30, [] {
        // The three lists of this wave are each four long, with no filling the empty places, so
        // that entries match up from line to line: the ball shares the fourth place with an idol,
        // and the robots share the first and fourth.
        Waves::LINE_STOP_DOWNWARDS({no, no, no, spikeBallSteel}, 200, 0, 2, 0, 0, 4, 75);
        Waves::LINE_STOP_DOWNWARDS({idolSteel, idolSteel, idolSteel, idolSteel}, 130, 0, 2, 1, 0, 4, 75);
        Waves::LINE_STOP_DOWNWARDS({flybotSteel, no, no, flybotSteel}, 60, 0, 2, 3, 0, 4, 75);
    });
    s.row(3, {}, 30, [] {
        Waves::LINE_STOP_DOWNWARDS({flybotSteel, bombO, bombO, flybotSteel, bombO}, 200, 0, 2, 0, 0, 4, 75);
        Waves::LINE_STOP_DOWNWARDS({spikeBallSteel, bombO, bombO, spikeBallSteel, bombO}, 130, 0, 2, 1, 0, 6, 150);
        Waves::LINE_STOP_DOWNWARDS({flybotSteel, bombO, bombO, flybotSteel, bombO}, 60, 0, 2, 2, 0, 4, 75);
    });
    s.row(4, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(idolSteelBig, idolSteelBig, true, true, Sway{{1, 1}}, none,
                               Ring{spikeBallSteel, 110, 1, 90, 0});
        Waves::MINIBOSS(idolSteelBig, true);
    });
    s.row(5, {}, 25, [] { Waves::SPIKEBALL(idolSteelBig, idolSteel, idolSteel, 0.66, false); });
    s.row(6, {}, 28, [] {
        Waves::LINE_STOP_DOWNWARDS({idolSteel, idolSteel, idolSteel}, 200, 0, 2, 0, 0, 4, 75);
        Waves::LINE_STOP_DOWNWARDS({bombBigSteel, bombO, bombBigSteel, bombO, bombBigSteel}, 130, 0, 2, 1, 0, 4, 75);
        Waves::LINE_STOP_DOWNWARDS({flybotSteel, no, flybotSteel}, 60, 0, 2, 2, 0, 4, 75);
    });
    s.row(7, {}, 27, [] {
        Waves::SQUARE(idolSteel, idolSteel, idolSteelBig, 200, 80, 3, 1, 6, 90, 90, 4, 10);
        Waves::SQUARE(idolSteel, idolSteel, idolSteelBig, -200, 80, 3, 1, 0, 90, 90, 4, 10);
    });
    s.row(8, {}, 28, [] {
        Waves::LINE_STOP_DOWNWARDS({spikeBallSteel, spikeBallSteel}, 160, 0, 2, 0, 0, 3, 300);
        Waves::LINE_STOP_DOWNWARDS({flybotSteelBig, no, no, flybotSteel}, 60, 0, 2, 1, 0, 4, 100);
    });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS(flybotSteelBig, true, 150, none, Ring{spikeBallSteel, 120, 1, 90, 0},
                        Ring{flybotSteel, 160, 1, 90, 45});
    });
    s.row(10, 1 + d, 28, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolSteel, slimeMud, idolSteelBig, 0, 0.5, 1); });
    s.row(11, 1 + d, 28, [] {
        Waves::SPACE_INVADERS(slimeMud, idolSteel, jellyfishGreen, idolSteel, nullptr, 0.2, 2, Sway{{1, 1}}, none,
                              false, none, 2);
    });
    s.row(12, 1 + d, 30, [] {
        Waves::MINIBOSS_DOUBLE(slimeMudBig, slimeMudBig, true, false, none, none, Ring{idolSteel, 100, 1, 180, 0});
    });
}

// Level 7-3: electric slimes and sprites, and the plasma spark.
void slot3(LevelScript& s) {
    const double d = difMod(s);
    // The closing waves' 1 + d equals this base, 1.01, so leaving their speed blank would come to
    // the same until one of the figures changes.
    s.base(1 + d);
    s.row(0, {}, 18, [] { Waves::THREE_ROWS(slimePikachu, slimePichu, slimePikachu, 2, 0.2); });
    s.row(1, {}, 25, [] {
        Waves::TRIANGLE(slimePikachu, slimePikachu, slimePichu, 0, 4, 0.5);
        // none holds the first of two Sway places so that the value lands in the second; slot 1's
        // last wave does the reverse.
        Waves::MINIBOSS_DOUBLE(spriteLightning, spriteLightning, true, false, none, Sway{{1, 1}});
    });
    s.row(2, {}, 25, [] {
        Waves::TRIANGLE(slimePichu, slimePichu, spriteLightning, -180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(spriteLightning, spriteLightning, spriteLightning, 180, 1, 0.33, 80, 50);
    });
    s.row(3, {}, 25, [] {
        Waves::TRIANGLE(slimePikachu, slimePikachu, spriteThunder, 180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(spriteThunder, spriteThunder, spriteThunder, -180, 1, 0.33, 80, 50);
    });
    s.row(4, {}, 25, [] {
        Waves::TRIANGLE(spriteThunder, spriteThunder, spriteThunder, 0, 4, 0.5);
        Waves::MINIBOSS_DOUBLE(spriteLightning, spriteLightning, true, false, none, Sway{{1, 1}});
    });
    s.row(5, {}, 25, [] {
        Waves::TRIANGLE(spriteLightning, spriteLightning, spriteLightning, 0, 4, 0.5);
        Waves::MINIBOSS_DOUBLE(spriteThunder, spriteThunder, true, false, none, Sway{{1, 1}});
    });
    s.row(6, {}, 25, [] {
        Waves::SPACE_INVADERS(spriteThunder, spriteThunder, slimePikachu, slimePikachu, nullptr, 0.2, 1, Sway{{1, 1}},
                              none, false, none, 2);
    });
    s.row(7, {}, 25, [] {
        Waves::SPACE_INVADERS(spriteLightning, spriteLightning, slimePichu, slimePichu, nullptr, 0.2, 1,
                              Sway{{1, 1}}, none, false, none, 2);
    });
    s.row(8, {}, 25, [] { Waves::BOSS_WITH_WINGS(plasmaSpark, spriteThunder, 5.55, 0.22); });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS_DOUBLE(plasmaSpark, plasmaSpark, true, true, none, none, Ring{spikeBallSteel, 95, 0.5, 180, 0});
    });
    s.row(10, 1 + d, 24, [] {
        Waves::TRIANGLE(spriteOrange, spriteOrange, spriteLightning, 0, 4);
        Waves::MINIBOSS_DOUBLE(slimePikachu, slimePikachu, true, false);
    });
    s.row(11, 1 + d, 24, [] {
        Waves::TRIANGLE(spriteThunder, spriteThunder, spriteRed, 0, 4);
        Waves::MINIBOSS_DOUBLE(slimePichu, slimePichu, true, false);
    });
    s.row(12, 1 + d, 30, [] {
        Waves::MINIBOSS_DOUBLE(plasmaSpark, plasmaFlame, true, true, none, none, Ring{bombO, 130, 0.5, 45, 0});
    });
}

// Level 7-4: missile salvos and bomb columns with idols, robots and saucers.
void slot4(LevelScript& s) {
    const double d = difMod(s);
    s.base(1 + d);
    s.row(0, {}, 23, [] {
        // Waves 5 to 9 rework waves 0 to 4 with steel foes and other bombs, and waves 6 and 7 also
        // swap the sides. A change to the timing of one may be needed in its partner too: here the
        // salvos fall at 0, 6 and 12 in both.
        Waves::TRIANGLE(idolCopper, idolCopper, idolCopper, 0, 4, 2, 85, 50);
        Waves::MISSILES(bombT, 3, 0, 0, 0.66);
        Waves::MISSILES(bombT, 3, 0, 6, 0.66);
        Waves::MISSILES(bombT, 3, 0, 12, 0.66);
    });
    s.row(1, {}, 25, [] {
        // The three offsets take turns, starting from 300, and each salvo's figure is one ahead of
        // its square's: 0 and 1 at 300, 4 and 5 in the middle, 8 and 9 at -300.
        Waves::SQUARE(idolCopper, idolCopper, idolCopper, -300, 80, 2, 1, 9, 80, 80, 2, 20);
        Waves::SQUARE(idolCopper, idolCopper, idolCopper, 0, 80, 2, 1, 5, 80, 80, 2, 20);
        Waves::SQUARE(idolCopper, idolCopper, idolCopper, 300, 80, 2, 1, 1, 80, 80, 2, 20);
        Waves::MISSILES(bombT, 6, -300, 8);
        Waves::MISSILES(bombT, 6, 0, 4);
        Waves::MISSILES(bombT, 6, 300, 0);
    });
    s.row(2, {}, 28, [] {
        Waves::SQUARE(bombBigCopper, idolCopper, idolCopper, 200, 80, 4, 0.2, 0, 80, 50, 2, 30);
        Waves::SQUARE(flybotCopper, flybotCopper, flybotCopper, -200, 80, 2, 0.2, 5, 120, 70, 2, 50);
    });
    s.row(3, {}, 28, [] {
        // Sets of three columns at 0, 6 and 12, each set at its own offset, with the robot column
        // between two bomb columns. The leading no puts the robot in the middle of three places
        // and the bomb third.
        const std::vector<FoeKind> bombs{bombX, bombX}, robot{no, flybotCopper, bombT};
        lines({{bombs, 0, 0}, {robot, 0, 1}, {bombs, 0, 2}, {bombs, 200, 6}, {robot, 200, 7}, {bombs, 200, 8},
               {bombs, -200, 12}, {robot, -200, 13}, {bombs, -200, 14}});
    });
    s.row(4, {}, 28, [] {
        // Sets 8 s apart, at 0, 8 and 16, all with offset 0; the bombs come between the two runs
        // of idols.
        const std::vector<FoeKind> idols{idolCopper, idolCopper}, robot{no, flybotCopper, bombT}, bombs{bombX, bombX};
        lines({{idols, 0, 0}, {robot, 0, 1}, {idols, 0, 2}, {bombs, 0, 8}, {robot, 0, 9}, {bombs, 0, 10},
               {idols, 0, 16}, {robot, 0, 17}, {idols, 0, 18}});
    });
    s.row(5, {}, 23, [] {
        Waves::TRIANGLE(idolSteel, idolSteel, idolSteel, 0, 4, 2, 85, 50);
        Waves::MISSILES(bombMissile, 4, 0, 0, 0.66);
        Waves::MISSILES(bombMissile, 4, 0, 6, 0.66);
        Waves::MISSILES(bombMissile, 4, 0, 12, 0.66);
    });
    s.row(6, {}, 25, [] {
        // Wave 1 turned round: now -300 goes first with 0 and 1, and 300 last with 8 and 9.
        Waves::SQUARE(idolSteel, idolSteel, idolSteel, -300, 80, 2, 1, 1, 80, 80, 2, 20);
        Waves::SQUARE(idolSteel, idolSteel, idolSteel, 0, 80, 2, 1, 5, 80, 80, 2, 20);
        Waves::SQUARE(idolSteel, idolSteel, idolSteel, 300, 80, 2, 1, 9, 80, 80, 2, 20);
        Waves::MISSILES(bombMissile, 6, -300, 0);
        Waves::MISSILES(bombMissile, 6, 0, 4);
        Waves::MISSILES(bombMissile, 6, 300, 8);
    });
    s.row(7, {}, 28, [] {
        Waves::SQUARE(bombBigSteel, idolSteel, idolSteel, -200, 80, 4, 0.2, 0, 80, 50, 2, 30);
        Waves::SQUARE(flybotSteel, flybotSteel, flybotSteel, 200, 80, 2, 0.2, 5, 120, 70, 2, 50);
    });
    s.row(8, {}, 28, [] {
        const std::vector<FoeKind> bombs{bombO, bombO}, robot{no, flybotSteel, bombMissile};
        lines({{bombs, 0, 0}, {robot, 0, 1}, {bombs, 0, 2}, {bombs, 200, 6}, {robot, 200, 7}, {bombs, 200, 8},
               {bombs, -200, 12}, {robot, -200, 13}, {bombs, -200, 14}});
    });
    s.row(9, {}, 30, [] {
        const std::vector<FoeKind> idols{idolSteel, idolSteel}, robot{no, flybotSteel, bombMissile},
            missiles{bombMissile, bombMissile, bombMissile};
        lines({{idols, 0, 0}, {robot, 0, 1}, {idols, 0, 2}, {missiles, 0, 8}, {robot, 0, 9}, {missiles, 0, 10},
               {idols, 0, 16}, {robot, 0, 17}, {idols, 0, 18}});
    });
    s.row(10, 1 + d, 28, [] { Waves::SQUARE(bombBigSteel, ufoSteel, ufoSteel, 0, 80, 4, 0.5, 0, 105, 80, 4, 75); });
    s.row(11, 1 + d, 28, [] {
        // Both steps are 72, five foes to a ring, and the starts of 36 and 0 set one ring half a
        // step from the other. Here it is the inner ring that is shifted.
        Waves::MINIBOSS(ufoSteelBig, true, 225, none, Ring{ufoSteel, 120, 0.5, 72, 36},
                        Ring{bombMediumSteel, 135, 0.5, 72, 0});
    });
    s.row(12, 1 + d, 30, [] {
        Waves::MINIBOSS_DOUBLE(ufoSteelBig, ufoSteelBig, true, false, Sway{{1, 1}}, Sway{{1, 1}},
                               Ring{ufoSteel, 115, 0.5, 180, 0});
    });
}

// Level 7-5: thunder sprites and electric slimes, then the tank comes down.
void slot5(LevelScript& s) {
    s.row(0, 1, 22, [] {
        Waves::SPACE_INVADERS(spriteThunder, spriteThunder, slimePikachu, slimePikachu, nullptr, 0.1, 3, Sway{{1, 1}},
                              none, false);
    });
    // The script is captured by reference because bossDescends is a member of it; the other rows
    // reach their spawners through Waves and need no capture.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossTank>, BGM::BOSS_4, -250, 150, 3); });
}

// Level 7-6: blue honeycomb and butterflies circling an unseen core, then the blue wasp comes down.
void slot6(LevelScript& s) {
    s.row(0, 1, 22, [] {
        // A step of 90 makes four honeycombs at 80, and a step of 45 makes eight butterflies at
        // 160. The rings' third figures, 1 and -1, have opposite signs.
        Waves::MINIBOSS(emptyFoe, true, 30, none, Ring{honeycombB, 80, 1, 90, 0}, Ring{butterflyBlue, 160, -1, 45, 0});
    });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossWaspB>, BGM::BOSS_4, -250, 150, 3); });
}

// Listing order is level order, 7-1 to 7-6. The names slot1 to slot6 repeat in the other levels'
// files and do not clash, because the unnamed namespace keeps each set to its own file.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

// The LevelScript part is built first and difMod gets its value only afterwards, so the base
// constructor may take this table but must not run slots 1 to 4 from it.
Level7::Level7() : LevelScript(7, SLOTS) {}
