/*
 * Lays out world 8's waves as one function per slot, which LevelScript is given through the SLOTS
 * table in the constructor. Slots 1 to 4 set a base speed and write waves 0 to 12; slots 5 and 6
 * write a warm-up and a boss wave. Five waves of slot 4 go through three helpers, which work out
 * the start time of each column in a loop and send it off with LINE_MOVING_DOWNWARDS. The helpers
 * keep nothing between calls, so the table may use them in any order.
 */
#include "Levels/Level8.h"

#include <initializer_list>
#include <vector>

#include "Foes/Beetles.h"
#include "Foes/BigBombs.h"
#include "Foes/BossBigBushB.h"
#include "Foes/BossSpider.h"
#include "Foes/Bunnies.h"
#include "Foes/Bushes.h"
#include "Foes/FireBirdAndRedBat.h"
#include "Foes/Flyers.h"
#include "Foes/IceSprites.h"
#include "Foes/Slimes.h"
#include "Foes/Spiders.h"
#include "Foes/WallTiles.h"
#include "Foes/Worms.h"
#include "Foes/Wraiths.h"

// The necropolis. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order. Every multiplier the script
// sets carries the world's own addend, written out as the sum. The bone columns of 8-4 are built below
// the kinds; bone walls take field x values, the other spawners offsets from the middle.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
using Kinds = std::vector<FoeKind>;
constexpr auto none = std::nullopt;

const FoeKind bushRed = kindOf<BushRed>;
const FoeKind bushRedBig = kindOf<BushRedBig>;
const FoeKind bunnyBrown = kindOf<BunnyBrown>;
const FoeKind boneKitten = kindOf<BoneKitten>;
const FoeKind boneSlime = kindOf<BoneSlime>;
const FoeKind spiderPink = kindOf<SpiderPink>;
const FoeKind spiderBlack = kindOf<SpiderBlack>;
const FoeKind batPink = kindOf<BatPink>;
const FoeKind batBlack = kindOf<BatBlack>;
const FoeKind beetleBlack = kindOf<BeetleBlack>;
const FoeKind wraithIce = kindOf<WraithIce>;
const FoeKind wraithDark = kindOf<WraithDark>;
const FoeKind wraithFire = kindOf<WraithFire>;
const FoeKind wraithThunder = kindOf<WraithThunder>;
const FoeKind wormHead = kindOf<WormHead>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;
const FoeKind bone = kindOf<BoneSpine>;
const FoeKind tree = kindOf<Tree>;
const FoeKind bushBlack = kindOf<BushBlack>;
const FoeKind bushBlackBig = kindOf<BushBlackBig>;
const FoeKind birdFire = kindOf<BirdFire>;

// ---- the columns of 8-4 ----

// Four groups at the x offsets 0, 200, -200 and 0, 5 s apart; each group's columns 1 s apart, in the
// order of `lists`, crossing in 14 s.
void columnGroups(std::initializer_list<Kinds> lists, double swayTime = 1, std::initializer_list<double> sways = {}) {
    // Two clocks run here: groupDelay moves on by 5 for each offset, and delay starts from it and
    // moves on by 1 for each list. Four lists give columns at 0 to 3, 5 to 8, 10 to 13 and 15 to
    // 18. A sixth list would start at the same moment as the next group.
    double groupDelay = 0;
    for (const double xOffset : {0, 200, -200, 0}) {
        double delay = groupDelay;
        // Set back to the first sway for each group, so the groups all move alike.
        auto sway = sways.begin();
        for (const Kinds& kinds : lists) {
            // Takes the next sway distance if one is left and falls back to 25 once they run out,
            // so a short or empty list works: {20, 40, 20} covers three columns, and a fourth
            // would get 25. The end is tested before the iterator is read.
            const double distance = sway != sways.end() ? *sway++ : 25;
            Waves::LINE_MOVING_DOWNWARDS(kinds, xOffset, 14, delay, 0, swayTime, distance);
            delay += 1;
        }
        groupDelay += 5;
    }
}

// Wave 10: five middle columns 4 s apart, bones and skeleton kittens alternating.
void mixedColumns() {
    const Kinds odd{bone, boneKitten, bone, boneKitten, bone}, even{boneKitten, bone, boneKitten, bone, boneKitten};
    // The remainder by 8 picks the list: 0, 8 and 16 leave 0 and take odd, 4 and 12 leave 4 and
    // take even. The cast is needed because % works on integers only; the delays have to go up in
    // steps of 4 for the lists to alternate.
    for (const double delay : {0, 4, 8, 12, 16})
        Waves::LINE_MOVING_DOWNWARDS(int(delay) % 8 == 0 ? odd : even, 0, 17, delay, 0);
}

// Wave 12: two runs of three wide middle columns, bones round a line of spiders and slimes.
void wideColumns() {
    // The count constructor: six entries, each one bone.
    const Kinds bones(6, bone), line{spiderBlack, boneSlime, spiderBlack, boneSlime, spiderBlack};
    // The runs start at 0 and 12 and step by 1.5, giving columns at 0, 1.5, 3, 12, 13.5 and 15.
    // The middle column of a run has a sway distance of 20 against 30, so it does not keep level
    // with the bones around it.
    for (const double start : {0, 12}) {
        Waves::LINE_MOVING_DOWNWARDS(bones, 0, 18, start, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(line, 0, 18, start + 1.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(bones, 0, 18, start + 3, 0, 1.5, 30);
    }
}

// ---- the slots ----

// Level 8-1: red thorns, brown bunnies and dead trees.
void slot1(LevelScript& s) {
    // Speeds here are complete sums, so 1.02 and the 1.06 of waves 10 to 12 are passed as they
    // stand; nothing is added to them in this table.
    s.base(1.02);
    s.row(0, {}, 18, [] { Waves::TRIANGLE(bushRed, bushRed, bushRed, 0, 4, 1.2, 100, 50); });
    s.row(1, {}, 22, [] {
        Waves::TRIANGLE(bushRed, bushRed, bunnyBrown, -200, 3, 1.2, 90, 50);
        Waves::TRIANGLE(bushRed, bushRed, bunnyBrown, 200, 3, 1.2, 90, 50);
    });
    s.row(2, {}, 25, [] { Waves::SHORT_COLUMNS_PLUS(bushRed, tree, bunnyBrown, 0, 1, 0.33); });
    s.row(3, {}, 25, [] {
        // Two calls make three ringed bunnies, with ring figures of opposite sign: 1.5 for the
        // pair and -1.5 for the single one. A step of 90 gives four thorns to a ring.
        Waves::MINIBOSS_DOUBLE(bunnyBrown, bunnyBrown, true, false, none, none, Ring{bushRed, 100, 1.5, 90, 0}, true);
        Waves::MINIBOSS(bunnyBrown, false, 0, none, Ring{bushRed, 100, -1.5, 90, 0});
    });
    s.row(4, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(tree, tree, true, false, none, none, Ring{bushRed, 90, 1.5, 120, 0}, true);
        Waves::MINIBOSS(tree, false, 0, none, Ring{bushRed, 90, -1.5, 120, 0});
    });
    s.row(5, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(bushRed, bushRed, bushRedBig, 0, 2, 1); });
    s.row(6, {}, 20, [] { Waves::STRONG_WALL(tree, bunnyBrown, bushRed, 0.5, 1); });
    s.row(7, {}, 28, [] {
        Waves::TRIANGLE(bunnyBrown, bunnyBrown, bunnyBrown, 0, 3, 2, 110, 65);
        Waves::MINIBOSS_DOUBLE(tree, tree, true, false, none, none, none, true);
    });
    s.row(8, {}, 28, [] {
        Waves::MINIBOSS(bushRedBig, false, 0, none, Ring{bushRed, 120, -1.5, 45, 0});
        Waves::MINIBOSS_DOUBLE(tree, tree, true, false, none, none, none, true);
    });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS_DOUBLE(bushRedBig, bushRedBig, true, false, none, none, Ring{bushRed, 110, 1.5, 90, 0});
    });
    s.row(10, 1.06, 27, [] {
        Waves::TRIANGLE(birdFire, birdFire, birdFire, 0, 4, 1, 110, 65);
        Waves::MINIBOSS_DOUBLE(tree, tree, true, false, none, none, none, true);
    });
    s.row(11, 1.06, 27, [] {
        Waves::MINIBOSS(tree, true);
        Waves::TRIANGLE(birdFire, bushRed, bushRed, -200, 3, 1.2, 90, 50);
        Waves::TRIANGLE(birdFire, bushRed, bushRed, 200, 3, 1.2, 90, 50);
    });
    s.row(12, 1.06, 33, [] {
        Waves::MINIBOSS(bushRedBig, true, 0, none, Ring{bushRed, 110, -1.5, 90, 0});
        Waves::MINIBOSS_DOUBLE(bushRedBig, bushRedBig, true, true, none, none, none);
    });
}

// Level 8-2: skeleton kittens and skull slimes among bone walls, pink spiders and bats, and the worms.
void slot2(LevelScript& s) {
    s.base(1.03);
    s.row(0, {}, 18, [] {
        Waves::TWO_ROWS(boneKitten, boneKitten, 1, 0);
        Waves::BONE_WALL(300, 400, 5, true);
    });
    s.row(1, {}, 22, [] {
        Waves::TWO_SPLIT_ROWS(boneSlime, boneSlime, 1, 0);
        Waves::BONE_WALL(250, 550, 3, false, 1, 0, 0);
        Waves::BONE_WALL(250, 250, 3, false, 1, 0, 0);
    });
    s.row(2, {}, 25, [] {
        Waves::SQUARE(spiderPink, spiderPink, spiderPink, -180, 60, 3, 0.5, 0, 90, 60, 3, 50);
        Waves::SQUARE(spiderPink, spiderPink, spiderPink, 180, 60, 3, 0.5, 0, 90, 60, 3, 50);
    });
    s.row(3, {}, 25, [] {
        Waves::SQUARE(spiderPink, boneSlime, boneSlime, -150, 60, 3, 0.5, 0.5, 90, 60, 3, 50);
        Waves::SQUARE(spiderPink, boneSlime, boneSlime, 150, 60, 3, 0.5, 0.5, 90, 60, 3, 50);
        // Walls go by field x and squares by offset, so 590 and 210 here amount to offsets of 190
        // and -190 from the middle at 400, outside the squares at 150 and -150. The opposite signs
        // of the 20s keep the walls mirror images.
        Waves::BONE_WALL(300, 590, 3, true, 1, -20, 0);
        Waves::BONE_WALL(300, 210, 3, true, 1, 20, 0);
    });
    s.row(4, {}, 22, [] { Waves::TRIANGLE(batPink, batPink, spiderPink, 0, 4, 0.6, 140, 50); });
    s.row(5, {}, 22, [] { Waves::TWIN_WAVES_FROM_MIDDLE(batPink, 14, 1.4, 10); });
    s.row(6, {}, 25, [] {
        Waves::SQUARE(batPink, spiderPink, batPink, -180, 60, 3, 0.5, 0, 90, 60, 3, 50);
        Waves::SQUARE(batPink, spiderPink, batPink, 180, 60, 3, 0.5, 0, 90, 60, 3, 50);
    });
    s.row(7, {}, 28, [] {
        Waves::SPACE_INVADERS(spiderPink, spiderPink, boneSlime, boneSlime, nullptr, 0.25, 1, Sway{{1, 1}}, none, true);
    });
    s.row(8, {}, 28, [] {
        Waves::MINIBOSS(wormHead, true, 0, none);
        Waves::MINIBOSS_DOUBLE(spiderPink, spiderPink, true, true, none, none, Ring{boneSlime, 120, 1, 60, 0}, true);
    });
    s.row(9, {}, 30, [] {
        // The worms' stop-line has a ninth argument, 140, and a stagger of 2.5. Wave 12 has four
        // worms and cuts the two figures to 115 and 2.2, so adding a worm means setting both
        // again.
        Waves::LINE_STOP_DOWNWARDS({wormHead, wormHead, wormHead}, 250, 0, 3, 0, 2.5, 1, 0, 140);
    });
    s.row(10, 1.03, 27, [] {
        Waves::SQUARE(batPink, batPink, tree, -180, 60, 3, 1, 0, 90, 60, 3, 0);
        Waves::SQUARE(batPink, batPink, tree, 180, 60, 3, 1, 0, 90, 60, 3, 0);
    });
    s.row(11, 1.03, 27, [] {
        Waves::SPACE_INVADERS(batPink, batPink, spiderPink, spiderPink, nullptr, 0.2, 1, Sway{{1, 1}}, none, true, none,
                              2);
    });
    s.row(12, 1.03, 35, [] {
        Waves::LINE_STOP_DOWNWARDS({wormHead, wormHead, wormHead, wormHead}, 160, 0, 3.3, 0, 2.2, 1, 0, 115);
    });
}

// Level 8-3: black spiders, bats and thorns among the graves, dark and burning wraiths.
void slot3(LevelScript& s) {
    s.base(1.08);
    s.row(0, {}, 18, [] { Waves::THREE_ROWS(spiderBlack, spiderBlack, spiderBlack, 2, 0.2); });
    s.row(1, {}, 25, [] {
        Waves::TRIANGLE(spiderBlack, spiderBlack, batBlack, 0, 4, 0.5, 110, 65);
        Waves::MINIBOSS_DOUBLE(batBlack, batBlack, true, false, none, Sway{{1, 1}}, none, true);
    });
    s.row(2, {}, 25, [] {
        Waves::TRIANGLE(bushBlack, bushBlack, spiderBlack, -180, 4, 0.33, 90, 55);
        Waves::TRIANGLE(spiderBlack, spiderBlack, spiderBlack, 180, 2, 0.33, 90, 55);
    });
    s.row(3, {}, 25, [] {
        Waves::TRIANGLE(bushBlack, bushBlack, batBlack, 180, 4, 0.33, 90, 55);
        Waves::TRIANGLE(batBlack, batBlack, batBlack, -180, 2, 0.33, 90, 55);
    });
    s.row(4, {}, 25, [] { Waves::SQUARE(spiderBlack, batBlack, bushBlack, 0, 80, 4, 1, 0, 120, 60, 2, 50); });
    s.row(5, {}, 25, [] { Waves::SQUARE(wraithDark, batBlack, batBlack, 0, 80, 3, 1, 0, 120, 60, 2, 50); });
    s.row(6, {}, 25, [] {
        Waves::SPACE_INVADERS(batBlack, batBlack, spiderBlack, spiderBlack, nullptr, 0.2, 2, Sway{{1, 1}}, none, true,
                              none, 2);
    });
    s.row(7, {}, 20, [] {
        Waves::STRONG_WALL(wraithDark, wraithDark, spiderBlack, 0.5, 1);
        Waves::BONE_WALL(280, 400, 5, true);
    });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(wraithDark, wraithDark, true, false, none, none, Ring{batBlack, 100, 0.5, 60, 0});
    });
    s.row(9, {}, 30, [] {
        Waves::SPACE_INVADERS(wraithDark, batBlack, batBlack, bushBlack, nullptr, 0.2, 2, Sway{{1, 1}}, none, true,
                              none, 2);
    });
    s.row(10, 1.18, 22, [] {
        Waves::SQUARE(wraithDark, wraithDark, bombBigSteel, 0, 80, 2, 0.66, 0, 80, 60, 2, 20);
        Waves::SQUARE(wraithFire, wraithFire, bombBigSteel, 200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
        Waves::SQUARE(wraithFire, wraithFire, bombBigSteel, -200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
    });
    s.row(11, 1.18, 20, [] { Waves::SQUARE(wraithDark, wraithFire, bombBigSteel, 0, 80, 4, 0.33, 0, 90, 60, 2, 50); });
    s.row(12, 1.18, 30, [] {
        Waves::SQUARE(wraithIce, wraithThunder, wraithIce, 0, 80, 3, 0.66, 0, 80, 60, 2, 20);
        Waves::SQUARE(wraithFire, wraithFire, bombBigSteel, 230, 80, 2, 0.66, 2, 80, 60, 2, 20);
        Waves::SQUARE(wraithFire, wraithFire, bombBigSteel, -230, 80, 2, 0.66, 2, 80, 60, 2, 20);
    });
}

// Level 8-4: the bone fields, with swaying bone walls and columns of bones sent down between the foes.
void slot4(LevelScript& s) {
    s.base(1.05);
    s.row(0, {}, 23, [] {
        Waves::SQUARE(boneSlime, boneSlime, boneKitten, 0, 115, 3, 0.66, 0, 70, 70, 2, 20);
        Waves::SQUARE(boneSlime, boneSlime, boneKitten, 200, 80, 3, 0.66, 0.33, 70, 70, 2, 20);
        Waves::SQUARE(boneSlime, boneSlime, boneKitten, -200, 80, 3, 0.66, 0.33, 70, 70, 2, 20);
    });
    s.row(1, {}, 23, [] {
        Waves::SQUARE(beetleBlack, beetleBlack, beetleBlack, 0, 80, 3, 0.66, 1.66, 70, 70, 2, 20);
        Waves::SQUARE(boneSlime, boneSlime, boneSlime, 250, 115, 3, 0.66, 0, 70, 70, 2, 20);
        Waves::SQUARE(boneSlime, boneSlime, boneSlime, -250, 115, 3, 0.66, 0, 70, 70, 2, 20);
    });
    s.row(2, {}, 23, [] {
        Waves::BONE_WALL(320, 400, 3, true, 6, 150);
        Waves::SQUARE(boneKitten, boneKitten, boneKitten, 0, 60, 3, 0.66, 0.5, 70, 70, 2, 20);
        Waves::SQUARE(beetleBlack, beetleBlack, beetleBlack, 250, 90, 2, 0.66, 1, 70, 70, 2, 20);
        Waves::SQUARE(beetleBlack, beetleBlack, beetleBlack, -250, 90, 2, 0.66, 1, 70, 70, 2, 20);
    });
    s.row(3, {}, 23, [] {
        Waves::BONE_WALL(320, 400, 7, true, 4, 50);
        Waves::SQUARE(boneSlime, boneSlime, boneSlime, 0, 60, 3, 0.66, 0.5, 70, 70, 2, 20);
        Waves::SQUARE(bushBlack, bushBlack, bushBlack, 250, 90, 3, 0.66, 1, 70, 70, 2, 20);
        Waves::SQUARE(bushBlack, bushBlack, bushBlack, -250, 90, 3, 0.66, 1, 70, 70, 2, 20);
    });
    s.row(4, {}, 32, [] {
        // Both walls stand at x 400; their first figures, 360 and 320, and their sixth, -175 and
        // 175, set them apart. Wave 5 is the mirror image, with the signs of the 175s swapped
        // between the walls and the square with 3.5 moved across: it is at 220 here and at -210
        // there.
        Waves::BONE_WALL(360, 400, 2, true, 6, -175);
        Waves::BONE_WALL(320, 400, 2, true, 6, 175);
        Waves::SQUARE(boneSlime, boneSlime, spiderBlack, 220, 60, 4, 0.5, 3.5, 60, 50, 2, 20);
        Waves::SQUARE(boneSlime, boneSlime, spiderBlack, -220, 60, 4, 0.5, 0.5, 60, 50, 2, 20);
    });
    s.row(5, {}, 29, [] {
        Waves::BONE_WALL(360, 400, 2, true, 6, 175);
        Waves::BONE_WALL(320, 400, 2, true, 6, -175);
        Waves::SQUARE(batBlack, boneSlime, boneKitten, 210, 60, 4, 0.5, 0.5, 70, 50, 2, 20);
        Waves::SQUARE(batBlack, boneSlime, boneKitten, -210, 60, 4, 0.5, 3.5, 70, 50, 2, 20);
    });
    // Four lists to a group, sixteen columns in all; no sway figures are given, so each column
    // gets the defaults of 1 and 25.
    s.row(6, {}, 28, [] { columnGroups({{bone, bone}, {boneSlime, boneSlime}, {boneKitten, boneKitten}, {boneSlime, boneSlime}}); });
    s.row(7, {}, 28, [] { columnGroups({{bone, bone}, {bushBlack, bushBlack}, {spiderBlack, spiderBlack}, {bushBlack, bushBlack}}); });
    s.row(8, {}, 25, [] {
        // The slimes start at 30, half the step of 60, so six of them stand opposite the gaps
        // between six thorns.
        Waves::MINIBOSS(bushBlackBig, true, 75, none, Ring{bushBlack, 100, 1, 60, 0}, Ring{boneSlime, 130, 1, 60, 30});
    });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS_DOUBLE(bushBlackBig, bushBlackBig, true, true, Sway{{1, 1}});
        Waves::BONE_WALL(200, 590, 2, true, 4, -50, 0);
        Waves::BONE_WALL(200, 210, 2, true, 4, 50, 0);
    });
    // Waves 10, 11 and 12 rise by a hundredth each, 1.13, 1.14 and 1.15, where slots 1 to 3 keep
    // one speed for all three.
    s.row(10, 1.13, 29, [] { mixedColumns(); });
    // Three lists against three sway distances: the middle column of each group gets 40 and the
    // bones on either side 20, with 1.5 in place of the default 1. Columns start at 0, 1 and 2,
    // then 5, 6 and 7, and so on to 17.
    s.row(11, 1.14, 30, [] { columnGroups({{bone, bone}, {wraithDark, boneKitten}, {bone, bone}}, 1.5, {20, 40, 20}); });
    s.row(12, 1.15, 29, [] { wideColumns(); });
}

// Level 8-5: skeleton kittens and pink spiders in invader rows, then the giant spider walks in.
void slot5(LevelScript& s) {
    s.row(0, 1.03, 22, [] {
        Waves::SPACE_INVADERS(boneKitten, boneKitten, spiderPink, spiderPink, nullptr, 0.1, 2.5, Sway{{1, 1}}, none,
                              true);
    });
    // The spider uses bossWalksIn, which is given two figures where bossDescends is given three.
    // The blank limit means the table sets no time on the boss wave.
    s.row(1, {}, {}, [&s] { s.bossWalksIn(kindOf<BossSpider>, BGM::BOSS_3, -300, 160); });
}

// Level 8-6: a ball of red thorns and skeleton kittens, then the black bush comes down.
void slot6(LevelScript& s) {
    s.row(0, 1.03, 22, [] { Waves::SPIKEBALL(bushRedBig, bushRed, boneKitten, 0.66, false); });
    // The capture is a reference to the script itself, so this lambda may be run after slot6 has
    // returned but not after the script is gone.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossBigBushB>, BGM::BOSS_3, -250, 150, 3); });
}

// Listing order is level order, 8-1 to 8-6. The functions are private to this file and not called
// elsewhere in it, so an entry here is the only way in.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level8::Level8() : LevelScript(8, SLOTS) {}
