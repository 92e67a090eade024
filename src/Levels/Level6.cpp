/*
 * Fills in the wave tables of world 6. A slot function writes numbered rows into the LevelScript
 * it is given, and each row joins an optional speed and time limit to a lambda that calls the
 * Waves spawners or, for a boss, the script itself. The constructor hands the six functions to the
 * base class as SLOTS, so the order there settles which level each one is. Slots 1 to 4 set a base
 * speed and list waves 0 to 12; slots 5 and 6 have a warm-up wave and then a boss.
 */
#include "Levels/Level6.h"

#include "Foes/BigBombs.h"
#include "Foes/BossEyeball.h"
#include "Foes/BossTurtleB.h"
#include "Foes/Bushes.h"
#include "Foes/FireObstacles.h"
#include "Foes/FireBirdAndRedBat.h"
#include "Foes/FireSprites.h"
#include "Foes/Idols.h"
#include "Foes/Monoliths.h"
#include "Foes/RedCrystalAndPlasmaFlame.h"
#include "Foes/Slimes.h"
#include "Foes/Wraiths.h"

// The volcano. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
// Marks an optional argument as left out. std::nullopt converts to whichever std::optional type
// stands at that place, and arguments go by position, so a call has to pass it to reach a later
// one.
constexpr auto none = std::nullopt;

// The kinds have static storage, so the lambdas below can use them without a capture. The unnamed
// namespace lets Level7.cpp and Level8.cpp define the same names, such as spriteRed and
// wraithFire, without a clash.
const FoeKind wraithFire = kindOf<WraithFire>;
const FoeKind wraithThunder = kindOf<WraithThunder>;
const FoeKind wraithDark = kindOf<WraithDark>;
const FoeKind idolFire = kindOf<IdolFire>;
const FoeKind spriteOrange = kindOf<SpriteOrange>;
const FoeKind spriteRed = kindOf<SpriteRed>;
const FoeKind slimeRed = kindOf<SlimeRed>;
const FoeKind slimeRedBig = kindOf<SlimeRedBig>;
const FoeKind bushBlack = kindOf<BushBlack>;
const FoeKind bushBlackBig = kindOf<BushBlackBig>;
const FoeKind tree = kindOf<Tree>;
const FoeKind spikeBallFire = kindOf<SpikeBallFire>;
const FoeKind rockFire = kindOf<RockFire>;
const FoeKind bombBigCopper = kindOf<BombBigCopper>;
const FoeKind birdFire = kindOf<BirdFire>;
const FoeKind batRed = kindOf<BatRed>;
const FoeKind monolithCosmicSmall = kindOf<MonolithCosmicSmall>;
const FoeKind monolithCosmic = kindOf<MonolithCosmic>;
const FoeKind crystalRed = kindOf<CrystalRed>;
const FoeKind plasmaFlame = kindOf<PlasmaFlame>;

// Level 6-1: fire birds, bats, trees and wraiths in triangles, twin streams and walls.
void slot1(LevelScript& s) {
    // Waves 0 to 9 leave their speed blank and run at 0.98. Waves 10 to 12 set 1, which takes the
    // place of the base rather than multiplying it.
    s.base(0.98);
    s.row(0, {}, 22, [] { Waves::TRIANGLE(birdFire, birdFire, birdFire, 0, 4, 1.2, 140, 50); });
    s.row(1, {}, 20, [] { Waves::SHORT_COLUMNS_PLUS(birdFire, tree, tree, 0, 2, 0.5); });
    s.row(2, {}, 22, [] { Waves::TWIN_WAVES_FROM_MIDDLE(birdFire, 16, 1.1, 10); });
    s.row(3, {}, 22, [] { Waves::TRIANGLE(batRed, batRed, batRed, 0, 4, 1.2, 140, 50); });
    s.row(4, {}, 22, [] { Waves::TWIN_WAVES_FROM_MIDDLE(batRed, 16, 1.1, 10); });
    s.row(5, {}, 20, [] { Waves::SHORT_COLUMNS_PLUS(batRed, wraithFire, wraithFire, 0, 2, 0.5); });
    s.row(6, {}, 20, [] { Waves::SQUARE(wraithFire, batRed, batRed, 0, 80, 4, 1.33, 0, 140, 50); });
    s.row(7, {}, 24, [] { Waves::STRONG_WALL(wraithFire, wraithThunder, birdFire, 0.33, 0.66); });
    s.row(8, {}, 20, [] { Waves::SQUARE(wraithThunder, birdFire, birdFire, 0, 80, 4, 1.33, 0, 140, 50); });
    s.row(9, {}, 28, [] { Waves::MIX_OF_FOES(wraithThunder, birdFire, tree, batRed, wraithFire, 3); });
    s.row(10, 1, 28, [] {
        Waves::DIAMOND(wraithFire, wraithFire, wraithFire, true);
        Waves::MINIBOSS_DOUBLE(wraithThunder, wraithThunder, true, true);
    });
    s.row(11, 1, 28, [] { Waves::DIAMOND(wraithFire, wraithDark, wraithFire, true); });
    s.row(12, 1, 30, [] {
        Waves::DIAMOND(wraithDark, wraithDark, wraithDark, true);
        Waves::MINIBOSS_DOUBLE(tree, tree, true, true);
    });
}

// Level 6-2: fire idols, sprites and spike balls in invader grids, side lines and column pairs that stay
// the whole wave; plasma flames in rings of rocks.
void slot2(LevelScript& s) {
    s.base(1);
    s.row(0, {}, 18, [] { Waves::TWO_ROWS(idolFire, idolFire, 3, 0.2); });
    s.row(1, {}, 18, [] {
        Waves::DIAMOND(wraithFire, spikeBallFire, spikeBallFire, true);
        Waves::MINIBOSS_DOUBLE(wraithFire, wraithFire, true, true);
    });
    s.row(2, {}, 25, [] {
        // The nullptr fills the place of a fifth kind; wave 3 puts bombBigCopper there. The none
        // values and the flag are written out so that the final 2 can be reached.
        Waves::SPACE_INVADERS(spikeBallFire, idolFire, idolFire, rockFire, nullptr, 0.25, 1.5, Sway{{1, 1}}, none,
                              false, none, 2);
    });
    s.row(3, {}, 26, [] {
        Waves::SPACE_INVADERS(idolFire, spikeBallFire, spikeBallFire, idolFire, bombBigCopper, 0.25, 1.5, Sway{{1, 1}},
                              none, false, none, 2);
    });
    s.row(4, {}, 22, [] { Waves::BENT_WALL(spriteOrange, spriteRed, 4, 0.22, 0, true); });
    s.row(5, {}, 25, [] {
        // The lines come in groups of three, two and three, 0.7 s apart inside a group, and the
        // middles of the groups fall 2 s apart. The first three run from 0 to 1.4 around 0.7, so
        // the pair runs from 2.35 to 3.05 around 2.7, and the next three centre on 4.7.
        for (double delay : {0.0, 0.7, 1.4}) Waves::X_LINE(spriteRed, 100, false, delay, 10, 3, 25);
        for (double delay : {2.35, 3.05}) Waves::X_LINE(spriteOrange, 200, false, delay, 10, 3, 25);
        for (double delay : {4.0, 4.7, 5.4}) Waves::X_LINE(spriteRed, 300, false, delay, 10, 3, 25);
        // The second half is the first with the flag turned over and 6 s added: 0, 2.35 and 4.0
        // become 6.0, 8.35 and 10.0. Change both halves together to keep them matched.
        for (double delay : {6.0, 6.7, 7.4}) Waves::X_LINE(spriteRed, 100, true, delay, 10, 3, 25);
        for (double delay : {8.35, 9.05}) Waves::X_LINE(spriteOrange, 200, true, delay, 10, 3, 25);
        for (double delay : {10.0, 10.7, 11.4}) Waves::X_LINE(spriteRed, 300, true, delay, 10, 3, 25);
    });
    s.row(6, {}, 25, [] {
        Waves::SQUARE(spriteOrange, spriteOrange, spriteOrange, 200, 80, 2, 0.66, 0.33, 70, 50, 4, 25);
        Waves::SQUARE(spriteOrange, spriteOrange, spriteOrange, -200, 80, 2, 0.66, 0.33, 70, 50, 4, 25);
        Waves::SQUARE(idolFire, idolFire, idolFire, 0, 180, 3, 0.66, 0, 70, 50, 4, 25);
    });
    s.row(7, {}, 25, [] {
        Waves::SQUARE(spriteRed, spriteRed, spriteRed, 200, 80, 2, 0.66, 0.33, 70, 50, 4, 25);
        Waves::SQUARE(spriteRed, spriteRed, spriteRed, -200, 80, 2, 0.66, 0.33, 70, 50, 4, 25);
        Waves::SQUARE(spikeBallFire, spikeBallFire, spikeBallFire, 0, 180, 3, 0.66, 0, 70, 50, 4, 25);
    });
    s.row(8, {}, 28, [] {
        Waves::SPACE_INVADERS(spriteOrange, spriteOrange, spriteOrange, spriteOrange, nullptr, 0.25, 2.5, Sway{{1, 1}},
                              none, false, none, 2);
    });
    s.row(9, {}, 35, [] {
        // The pairs come in at 0, 4, 8 and 12 s and stay past the wave's time limit.
        Waves::TWO_COLUMNS(idolFire, idolFire, 0, 1.5, 0, 0, 99, 2);
        // Pair n, counted from 0, comes in at 4n seconds, so this one is pair 1 at 4. Each delay
        // is written twice in its call, and the two copies agree.
        Waves::TWO_COLUMNS(spriteRed, spriteRed, 1, 1.5, 4, 4, 99, 2);
        Waves::TWO_COLUMNS(spriteOrange, spriteOrange, 2, 1.5, 8, 8, 99, 2);
        Waves::TWO_COLUMNS(rockFire, rockFire, 3, 1.5, 12, 12, 99, 2);
    });
    s.row(10, 1, 26, [] {
        // The second ring starts half a step round from the first: the step is 45, so the starts
        // are 0 and 22.5. That puts the rocks of the outer ring, at 160, opposite the gaps in the
        // inner one, at 140.
        Waves::MINIBOSS(plasmaFlame, true, 100, none, Ring{rockFire, 140, 1, 45, 0}, Ring{rockFire, 160, 1, 45, 22.5});
    });
    s.row(11, 1, 28, [] {
        Waves::MINIBOSS(plasmaFlame, true, 100, none, Ring{spikeBallFire, 140, 1, 90, 0},
                        Ring{spikeBallFire, 160, 1, 90, 45});
    });
    s.row(12, 1, 30, [] {
        Waves::MINIBOSS_DOUBLE(plasmaFlame, plasmaFlame, true, true, none, none, Ring{rockFire, 130, 1, 60, 0});
    });
}

// Level 6-3: red slimes, idols and birds in triangles; black bushes between bone walls in the bonus waves.
void slot3(LevelScript& s) {
    s.base(0.96);
    s.row(0, {}, 15, [] { Waves::TWO_ROWS(slimeRed, slimeRed, 2, 0); });
    s.row(1, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(slimeRed, slimeRed, slimeRedBig, 0, 1, 3.5); });
    s.row(2, {}, 25, [] {
        Waves::TRIANGLE(idolFire, idolFire, slimeRed, 0, 4, 0.5);
        Waves::MINIBOSS_DOUBLE(spikeBallFire, spikeBallFire, true, false);
    });
    s.row(3, {}, 25, [] {
        // Waves 3 to 5 pair a triangle whose fifth argument is 4 with one whose fifth is 1, and
        // the larger figure changes sides: -180 here, 180 in wave 4, -180 again in wave 5.
        Waves::TRIANGLE(slimeRed, slimeRed, slimeRed, -180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(spikeBallFire, spikeBallFire, spikeBallFire, 180, 1, 0.33, 80, 50);
    });
    s.row(4, {}, 25, [] {
        Waves::TRIANGLE(spriteOrange, spriteOrange, spriteOrange, 180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(birdFire, birdFire, birdFire, -180, 1, 0.33, 80, 50);
    });
    s.row(5, {}, 25, [] {
        Waves::TRIANGLE(birdFire, birdFire, birdFire, -180, 4, 0.33, 80, 50);
        Waves::TRIANGLE(spriteRed, spriteRed, spriteRed, 180, 1, 0.33, 80, 50);
    });
    s.row(6, {}, 25, [] {
        Waves::TRIANGLE(slimeRed, slimeRed, spikeBallFire, 0, 4, 0.5);
        Waves::MINIBOSS_DOUBLE(birdFire, birdFire, true, false);
    });
    s.row(7, {}, 25, [] {
        Waves::SPACE_INVADERS(slimeRed, slimeRed, slimeRed, slimeRed, nullptr, 0.2, 0.5, Sway{{1, 1}}, none, false,
                              none, 2);
    });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS(slimeRedBig, true, 0, none, Ring{rockFire, 95, 1, 60, 0}, Ring{rockFire, 110, 1, 60, 30});
        Waves::MINIBOSS_DOUBLE(birdFire, birdFire, true, false);
        Waves::MINIBOSS_DOUBLE(birdFire, birdFire, false, true);
    });
    s.row(9, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(slimeRedBig, slimeRedBig, true, true, none, none, Ring{slimeRed, 95, 1, 120, 0});
    });
    s.row(10, 1, 25, [] {
        Waves::TWO_ROWS(bushBlack, bushBlack, 1, 0);
        Waves::BONE_WALL(300, 400, 8, true, 2, 50, 0);
        Waves::BONE_WALL(40, 400, 8, true, 2, 50, 2);
    });
    s.row(11, 1, 27, [] {
        Waves::TWO_SPLIT_ROWS_PLUS(bushBlack, bushBlack, bushBlackBig, 0.33, 2.33, 1.33);
        // Bone walls take a field x, where 400 is the middle: 550 and 250 lie 150 to either side
        // of it. The 20 and -20 have opposite signs, so the two walls mirror each other.
        Waves::BONE_WALL(250, 550, 3, false, 1, 20, 0);
        Waves::BONE_WALL(250, 250, 3, false, 1, -20, 0);
    });
    s.row(12, 1, 33, [] {
        Waves::MINIBOSS_DOUBLE(bushBlackBig, bushBlackBig, true, true, Sway{{1, 1}});
        Waves::BONE_WALL(260, 590, 3, true, 1, -20, 0);
        Waves::BONE_WALL(260, 210, 3, true, 1, 20, 0);
        Waves::BONE_WALL(200, 400, 8, true, 2, 50, 0);
    });
}

// Level 6-4: black bushes, cosmic monoliths and red crystals.
void slot4(LevelScript& s) {
    s.base(1);
    s.row(0, {}, 23, [] { Waves::TWO_SPLIT_ROWS(bushBlack, monolithCosmicSmall, 5, 0); });
    s.row(1, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(wraithDark, wraithDark, true, false, Sway{{1, 1}}, none,
                               Ring{monolithCosmicSmall, 110, 1, 180, 0});
    });
    s.row(2, {}, 28, [] { Waves::TWO_SPLIT_ROWS(monolithCosmicSmall, monolithCosmicSmall, 5, 0); });
    s.row(3, {}, 23, [] { Waves::SHORT_COLUMNS_PLUS(bushBlack, wraithDark, wraithDark, 0, 1.5, 0.33); });
    s.row(4, {}, 28, [] {
        Waves::SQUARE(bushBlack, bushBlack, bushBlack, 200, 80, 4, 0.2, 0, 80, 50, 2, 30);
        Waves::SQUARE(monolithCosmicSmall, monolithCosmicSmall, monolithCosmicSmall, -200, 80, 2, 0.2, 2, 80, 50, 2, 30);
    });
    s.row(5, {}, 24, [] {
        Waves::SQUARE(bushBlack, bushBlack, bushBlack, -200, 80, 4, 0.2, 0, 80, 50, 2, 30);
        Waves::SQUARE(wraithDark, wraithDark, wraithDark, 200, 80, 2, 0.2, 2, 80, 50, 2, 30);
    });
    s.row(6, {}, 23, [] { Waves::MINIBOSS(crystalRed, true, 50, none, Ring{wraithDark, 120, 0.5, 90, 0}); });
    s.row(7, {}, 27, [] {
        Waves::MINIBOSS_DOUBLE(crystalRed, crystalRed, true, true, none, none, Ring{wraithDark, 100, 1, 180, 0});
    });
    s.row(8, {}, 33, [] {
        // Both rings share the radius 140 and the step 90, so starts of 0 and 45 interleave them
        // into eight bushes evenly spaced on one circle.
        Waves::MINIBOSS(plasmaFlame, true, 150, none, Ring{bushBlack, 140, 0.5, 90, 0}, Ring{bushBlack, 140, 0.5, 90, 45});
    });
    s.row(9, {}, 30, [] { Waves::MIX_OF_FOES(plasmaFlame, bushBlack, wraithDark, monolithCosmicSmall, bushBlack, 5); });
    s.row(10, 1, 30, [] {
        Waves::SQUARE(monolithCosmicSmall, monolithCosmicSmall, monolithCosmicSmall, 0, 80, 4, 0.5, 0, 80, 80);
    });
    s.row(11, 1, 27, [] {
        Waves::MINIBOSS(monolithCosmic, false, 50, none, Ring{monolithCosmicSmall, 110, 0.5, 72, 0});
    });
    s.row(12, 1, 33, [] {
        Waves::MINIBOSS_DOUBLE(monolithCosmic, monolithCosmic, true, false, none, none, Ring{rockFire, 100, 0.5, 60, 0});
    });
}

// Level 6-5: an invader grid of idols and spike balls, then the great eye comes down.
void slot5(LevelScript& s) {
    // This slot sets no base, so the warm-up names its own speed of 1.
    s.row(0, 1, 21, [] {
        Waves::SPACE_INVADERS(idolFire, spikeBallFire, spikeBallFire, idolFire, nullptr, 0.1, 3, Sway{{1, 1}}, none,
                              false);
    });
    // Speed and limit are both blank, so the table sets no time limit on the boss. The captured
    // reference leads to the script object, not to this function's parameter, so it holds after
    // slot5 returns for as long as the script exists.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossEyeball>, BGM::BOSS_5, -250, 180, 4); });
}

// Level 6-6: an invader grid of fire sprites, then the turtle comes down.
void slot6(LevelScript& s) {
    s.row(0, 1, 21, [] {
        Waves::SPACE_INVADERS(spriteRed, spriteRed, spriteOrange, spriteOrange, nullptr, 0.1, 3, Sway{{1, 1}}, none,
                              false);
    });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossTurtleB>, BGM::BOSS_2, -250, 160, 3); });
}

// Position decides the level: the first entry is 6-1 and the sixth 6-6. The table is a
// namespace-scope constant, so it is not tied to the life of any one Level6.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level6::Level6() : LevelScript(6, SLOTS) {}
