/*
 * Five slot functions fill the wave tables of world 10 through the LevelScript they are given, and
 * the constructor passes them on in slot order. A row's function calls Waves formations directly
 * or goes through one of two helpers, stoppingLines and linePairs, which fix the heights, places
 * and delays of lines that recur and leave the foe kinds to the caller. Within such a group the
 * delay passed to each line decides when it enters, not the order of the calls. Multipliers in
 * slots 1 to 4 are written as a sum with difMod, while slot 5 uses a plain 1 and then brings the
 * boss.
 */
#include "Levels/Level10.h"

#include <vector>

#include "Foes/Aliens.h"
#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BigBombs.h"
#include "Foes/BossVorgath.h"
#include "Foes/BossVorgathTentacle.h"
#include "Foes/CopperSaucers.h"
#include "Foes/EmptyFoe.h"
#include "Foes/Flybots.h"
#include "Foes/Meteors.h"
#include "Foes/SmallBombs.h"
#include "Foes/Stars.h"
#include "Foes/SteelSaucers.h"

// The galaxy. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order. Every multiplier of slots
// 1 to 4 carries the world's addend, the largest of any world; the final boss's warm-up runs without it.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
// Fills optional places that come before an argument a row does need, such as a Ring.
constexpr auto none = std::nullopt;
// A null kind marks a place in a list that gets no foe. It is not the same as emptyFoe, which is a
// real kind and is used as the centre of a MINIBOSS.
constexpr FoeKind empty = nullptr;

// Has to be written into each base and each row multiplier, because a row's own multiplier takes
// the place of the base and does not add to it. Slot 1, for example, runs at 1.06 + 0.04 = 1.10.
constexpr double difMod = 0.04;

const FoeKind starYellow = kindOf<StarYellow>;
const FoeKind starPale = kindOf<StarPale>;
const FoeKind ufoCopper = kindOf<UfoCopper>;
const FoeKind ufoCopperBig = kindOf<UfoCopperBig>;
const FoeKind spikeBallCopper = kindOf<SpikeBallCopper>;
const FoeKind alienPale = kindOf<AlienPale>;
const FoeKind alienPaleBig = kindOf<AlienPaleBig>;
const FoeKind alienPink = kindOf<AlienPink>;
const FoeKind alienPinkBig = kindOf<AlienPinkBig>;
const FoeKind alienRed = kindOf<AlienRed>;
const FoeKind alienRedBig = kindOf<AlienRedBig>;
const FoeKind meteorHuge = kindOf<MeteorHuge>;
const FoeKind meteorBig = kindOf<MeteorBig>;
const FoeKind meteorMedium = kindOf<MeteorMedium>;
const FoeKind meteorTiny = kindOf<MeteorTiny>;
const FoeKind bombBigCopper = kindOf<BombBigCopper>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;
const FoeKind bombC = kindOf<BombC>;
const FoeKind bombO = kindOf<BombO>;
const FoeKind bombT = kindOf<BombT>;
const FoeKind emptyFoe = kindOf<EmptyFoe>;
const FoeKind ufoSteel = kindOf<UfoSteel>;
const FoeKind ufoSteelBig = kindOf<UfoSteelBig>;
const FoeKind flybotCopper = kindOf<FlybotCopper>;
const FoeKind flybotCopperBig = kindOf<FlybotCopperBig>;
const FoeKind flybotSteel = kindOf<FlybotSteel>;
const FoeKind flybotSteelBig = kindOf<FlybotSteelBig>;
const FoeKind tentacle = kindOf<BossVorgathTentacle>;

// Three stopping lines, one under the other, the lowest first: at y 100 after 3 s, 160 after 1.5 s and 220
// at once, each swaying 75 px.
void stoppingLines(const std::vector<FoeKind>& top, const std::vector<FoeKind>& middle,
                   const std::vector<FoeKind>& bottom) {
    // Written from top to bottom, but the fifth argument, the delay, sets the order of entry. As
    // the lowest line enters first, a later line stops above it and need not pass through a line
    // already in place.
    Waves::LINE_STOP_DOWNWARDS(top, 100, 0, 2, 3, 0, 2, 75);
    Waves::LINE_STOP_DOWNWARDS(middle, 160, 0, 2, 1.5, 0, 2, 75);
    Waves::LINE_STOP_DOWNWARDS(bottom, 220, 0, 2, 0, 0, 2, 75);
}

// Level 10-1: stars and copper saucers in spike balls, rings and stopping lines.
void slot1(LevelScript& s) {
    // No row of this slot has a multiplier of its own, so all of them run at 1.10.
    s.base(1.06 + difMod);
    s.row(0, {}, 22, [] { Waves::TWO_ROWS(starYellow, starYellow, 2, 0.2); });
    s.row(1, {}, 22, [] { Waves::BENT_WALL(starPale, starYellow, 2, 0.2, 0, true); });
    s.row(2, {}, 25, [] { Waves::SPIKEBALL(starYellow, starYellow, ufoCopper, 0.66, false); });
    s.row(3, {}, 25, [] { Waves::SPIKEBALL(bombBigCopper, ufoCopper, starPale, 0.66, false); });
    s.row(4, {}, 25, [] {
        // none stands in the optional place between the -75 and the two rings. The second ring has
        // the larger first number, 140 against 90, and its last number, 30, is half of the 60
        // before it.
        Waves::MINIBOSS(starYellow, true, -75, none, Ring{starYellow, 90, 1, 60, 0}, Ring{ufoCopper, 140, 1, 60, 30});
    });
    s.row(5, {}, 25, [] {
        Waves::MINIBOSS(ufoCopperBig, true, 75, none, Ring{ufoCopper, 120, 1, 60, 0},
                        Ring{spikeBallCopper, 170, 1, 120, 30});
    });
    s.row(6, {}, 27, [] {
        // The two triangles take opposite sides, 170 and -170. Row 7 swaps the sides and puts pale
        // stars in place of the yellow ones; the numbers are otherwise the same.
        Waves::TRIANGLE(starYellow, starYellow, starYellow, 170, 3, 0.66, 99, 60);
        Waves::TRIANGLE(ufoCopper, ufoCopper, ufoCopper, -170, 2, 0.66, 99, 60);
    });
    s.row(7, {}, 27, [] {
        Waves::TRIANGLE(starPale, starPale, starPale, -170, 3, 0.66, 99, 60);
        Waves::TRIANGLE(ufoCopper, ufoCopper, ufoCopper, 170, 2, 0.66, 99, 60);
    });
    s.row(8, {}, 27, [] {
        // The spike balls enter at once and stop at 160. The saucers follow 1 s later and stop at
        // 60, above them.
        Waves::LINE_STOP_DOWNWARDS({spikeBallCopper, spikeBallCopper}, 160, 0, 2, 0, 0, 3, 300);
        // Five places hold three saucers; the null kinds between them keep the gaps.
        Waves::LINE_STOP_DOWNWARDS({ufoCopperBig, empty, ufoCopper, empty, ufoCopper}, 60, 0, 2, 1, 0, 4, 30);
    });
    s.row(9, {}, 30, [] {
        // The list begins with two null places, so the spike balls take the last two of its four.
        Waves::LINE_STOP_DOWNWARDS({empty, empty, spikeBallCopper, spikeBallCopper}, 160, 0, 2, 0, 0, 3, 200);
        Waves::LINE_STOP_DOWNWARDS({ufoCopper, empty, ufoCopperBig, empty, ufoCopper}, 60, 0, 2, 1, 0, 4, 30);
    });
    s.row(10, {}, 27, [] { Waves::SPACE_INVADERS(starYellow, starPale, starPale, starYellow, empty, 0.2, 2, none, none, false); });
    s.row(11, {}, 29, [] {
        // As in stoppingLines, the upper line is written first but waits 3 s, while the one at 220
        // enters at once. Row 12 keeps these heights and delays.
        Waves::LINE_STOP_DOWNWARDS({ufoCopperBig, empty, ufoCopper}, 120, 0, 2, 3, 0, 3, 50);
        Waves::LINE_STOP_DOWNWARDS({flybotCopper, flybotCopper, flybotCopper}, 220, 0, 2, 0, 0, 3, 50);
    });
    s.row(12, {}, 32, [] {
        Waves::LINE_STOP_DOWNWARDS({flybotCopperBig, empty, ufoCopper, empty, flybotCopper}, 120, 0, 2, 3, 0, 3, 50);
        Waves::LINE_STOP_DOWNWARDS({starYellow, starYellow, starYellow, spikeBallCopper}, 220, 0, 2, 0, 0, 3, 100);
    });
}

// Level 10-2: meteors and pale aliens circling unseen centres and each other.
void slot2(LevelScript& s) {
    // Rows 0 to 9 run at 1.01 + 0.04 = 1.05, and the last three override that with 1.05 + 0.04 =
    // 1.09.
    s.base(1.01 + difMod);
    s.row(0, {}, 20, [] { Waves::BENT_WALL(alienPale, alienPaleBig, 4, 0.2, 0, true); });
    s.row(1, {}, 24, [] { Waves::TWO_SPLIT_ROWS_PLUS(alienPale, alienPaleBig, meteorBig, 0, 1.5, 3); });
    s.row(2, {}, 25, [] {
        // The centre argument gets a real kind, emptyFoe, and not the null used for gaps. Both
        // rings are built round it.
        Waves::MINIBOSS(emptyFoe, true, 20, none, Ring{meteorBig, 90, 1, 90, 0}, Ring{meteorMedium, 150, 1, 90, 45});
    });
    s.row(3, {}, 25, [] {
        // From here to the end the rows alternate: odd ones use the double form with one Ring
        // argument, even ones a single centre with two rings.
        Waves::MINIBOSS_DOUBLE(meteorBig, meteorBig, true, false, none, none, Ring{ufoCopper, 110, 1, 72, 0});
    });
    s.row(4, {}, 25, [] {
        Waves::MINIBOSS(meteorBig, true, -60, none, Ring{alienPaleBig, 110, 1, 60, 0}, Ring{alienPale, 160, 1, 60, 30});
    });
    s.row(5, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(ufoCopper, ufoCopper, true, false, none, none, Ring{meteorBig, 90, 1, 72, 0});
    });
    s.row(6, {}, 25, [] {
        // The third numbers of the two rings have opposite signs here and in rows 8, 10 and 12; in
        // rows 2 and 4 both are 1.
        Waves::MINIBOSS(ufoCopperBig, true, -60, none, Ring{meteorBig, 115, 1, 90, 0}, Ring{meteorTiny, 180, -1, 30, 0});
    });
    s.row(7, {}, 27, [] {
        Waves::MINIBOSS_DOUBLE(meteorBig, meteorBig, true, false, none, none, Ring{alienPaleBig, 110, 1, 90, 0});
    });
    s.row(8, {}, 27, [] {
        Waves::MINIBOSS(meteorHuge, true, -60, none, Ring{meteorTiny, 110, 1, 40, 0}, Ring{alienPale, 170, -1, 40, 0});
    });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS_DOUBLE(meteorHuge, meteorHuge, true, false, none, none, Ring{alienPale, 120, 1, 60, 0});
    });
    s.row(10, 1.05 + difMod, 28, [] {
        Waves::MINIBOSS(meteorHuge, true, -60, none, Ring{starPale, 120, -1, 45, 0}, Ring{bombT, 170, 1, 30, 0});
    });
    s.row(11, 1.05 + difMod, 30, [] {
        Waves::MINIBOSS_DOUBLE(meteorHuge, meteorHuge, true, false, none, none, Ring{starPale, 120, 1, 60, 0});
    });
    s.row(12, 1.05 + difMod, 38, [] {
        Waves::MINIBOSS(emptyFoe, true, -60, none, Ring{meteorHuge, 100, 1, 120, 0}, Ring{meteorTiny, 210, -1, 30, 0});
    });
}

// Level 10-3: alien columns, skewed double columns and stopping lines.
void slot3(LevelScript& s) {
    // This base, 1.02 + 0.04 = 1.06, holds for the whole slot, since its rows leave the multiplier
    // blank.
    s.base(1.02 + difMod);
    s.row(0, {}, 20, [] { Waves::BENT_WALL(alienPink, alienPinkBig, 0, 0.2, 5, true); });
    s.row(1, {}, 22, [] {
        Waves::SPACE_INVADERS(alienPinkBig, alienPink, alienPink, alienRed, empty, 0.2, 1.5, Sway{{1, 1}});
    });
    s.row(2, {}, 25, [] { Waves::TWO_SPLIT_ROWS_PLUS(alienRed, alienRed, alienRedBig, 0, 2, 1); });
    // Neighbouring rows reverse the flag: false here and true in row 4, then false in row 6 and
    // true in row 7. Each pair also changes kinds, so the same layout does not come twice with the
    // same foes.
    s.row(3, {}, 25, [] { Waves::SKEWED_COLUMNS_DOUBLE(alienRed, alienPale, alienRed, alienPale, false, 0, 1, 2, 2, 99); });
    s.row(4, {}, 27, [] {
        Waves::SKEWED_COLUMNS_DOUBLE(alienPale, alienPink, alienPale, alienPink, true, 0, 1.4, 2, 2, 99);
    });
    s.row(5, {}, 22, [] {
        Waves::SPACE_INVADERS(alienPinkBig, alienPink, alienPink, alienPaleBig, empty, 0.2, 1.8, Sway{{1, 1}});
    });
    s.row(6, {}, 25, [] {
        Waves::SKEWED_COLUMNS_DOUBLE(starPale, alienPale, starPale, alienPale, false, 0, 1.4, 2, 2, 99);
    });
    s.row(7, {}, 25, [] {
        Waves::SKEWED_COLUMNS_DOUBLE(alienRed, starYellow, alienRed, starYellow, true, 0, 1.5, 2, 2, 99);
    });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS(alienRedBig, true, 75, none, Ring{starYellow, 110, 1, 90, 0}, Ring{alienRed, 150, -1, 30, 30});
    });
    s.row(9, {}, 30, [] {
        // The first optional place holds a Sway and the second none, so the Ring still lands in
        // the third.
        Waves::MINIBOSS_DOUBLE(alienRedBig, alienRedBig, true, false, Sway{{1, 1}}, none, Ring{alienRed, 110, 0.5, 30, 0});
    });
    s.row(10, {}, 25, [] {
        // One list serves all three heights, four foes a line and twelve in all. Being local to
        // the function, it needs no capture.
        const std::vector<FoeKind> line{alienPink, starYellow, alienPink, starYellow};
        stoppingLines(line, line, line);
    });
    s.row(11, {}, 25, [] {
        const std::vector<FoeKind> line{alienPale, starPale, alienPale, starPale};
        stoppingLines(line, line, line);
    });
    s.row(12, {}, 32, [] { Waves::TRIANGLE(alienRedBig, alienRed, alienRed, 0, 3, 0.3, 110, 60); });
}

// One pair of falling lines at each place in turn, 5 s apart: `first` then, 2 s later, `second`.
void linePairs(const std::vector<FoeKind>& first, double firstSway, const std::vector<FoeKind>& second,
               double secondSway, const std::vector<FoeKind>& firstAt200) {
    // The order matters, as index 1 is tied to the exception in the loop. The turns start at 0, 5,
    // 10 and 15 s in the middle, at 200, at -200 and in the middle again.
    constexpr double places[4] = {0, 200, -200, 0};
    for (int k = 0; k < 4; ++k) {
        const double delay = 5.0 * k;
        // firstAt200 replaces the first line only at k = 1, the turn at place 200; the second line
        // has no such exception. In full, first lines enter at 0, 5, 10 and 15 s and second lines
        // at 2, 7, 12 and 17 s.
        Waves::LINE_MOVING_DOWNWARDS(k == 1 ? firstAt200 : first, places[k], 14, delay, 0, 1.5, firstSway);
        Waves::LINE_MOVING_DOWNWARDS(second, places[k], 14, delay + 2, 0, 1.5, secondSway);
    }
}

// Level 10-4: steel saucers and bombs in falling and stopping lines and rings.
void slot4(LevelScript& s) {
    s.base(1.05 + difMod);
    s.row(0, {}, 23, [] { Waves::SQUARE(ufoSteel, ufoSteel, ufoSteel, 0, 60, 4, 1.3, 0, 95, 60, 2, 20); });
    s.row(1, {}, 23, [] {
        // The same square is spawned twice, mirrored at 200 and -200. A change to one call needs
        // the same change in the other to keep the sides alike.
        Waves::SQUARE(ufoSteel, ufoSteel, bombBigSteel, 200, 60, 3, 1.5, 0, 95, 60, 2, 10);
        Waves::SQUARE(ufoSteel, ufoSteel, bombBigSteel, -200, 60, 3, 1.5, 0, 95, 60, 2, 10);
    });
    // The line at 5 s has no outer bombs.
    s.row(2, {}, 28, [] { linePairs({bombO, ufoSteel, bombO}, 20, {bombO, ufoSteel, bombO}, 20, {bombO, ufoSteel}); });
    s.row(3, {}, 28, [] {
        // The last argument has no default, so it is given even when nothing differs: here it
        // repeats the first list.
        linePairs({ufoSteel, ufoSteel}, 30, {bombBigSteel, ufoSteel, bombO}, 10, {ufoSteel, ufoSteel});
    });
    s.row(4, {}, 22, [] {
        Waves::MINIBOSS(ufoSteelBig, false, -50, none, Ring{bombBigSteel, 172, 1, 45, 0}, Ring{bombC, 205, -1, 30, 0});
    });
    s.row(5, {}, 22, [] {
        // With emptyFoe as the centre, the second ring turns up the third number to 2, against -1
        // in the first.
        Waves::MINIBOSS(emptyFoe, true, -75, none, Ring{bombBigSteel, 80, -1, 72, 0}, Ring{ufoSteel, 155, 2, 30, 0});
    });
    s.row(6, {}, 25, [] {
        // Five foes a line, three times over, make fifteen.
        const std::vector<FoeKind> line{bombO, ufoSteel, bombO, ufoSteel, bombO};
        stoppingLines(line, line, line);
    });
    s.row(7, {}, 25, [] {
        const std::vector<FoeKind> saucers{bombC, ufoSteel, bombC, ufoSteel, bombC};
        // The middle list is a temporary that lives until the call returns. It puts steel flybots
        // where the outer lines have saucers and keeps the bombs in the same places.
        stoppingLines(saucers, {bombC, flybotSteel, bombC, flybotSteel, bombC}, saucers);
    });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS(ufoSteelBig, true, 75, none, Ring{ufoSteel, 110, 1, 60, 0}, Ring{bombO, 170, -1, 30, 0});
    });
    s.row(9, {}, 30, [] {
        Waves::MINIBOSS(emptyFoe, true, -75, none, Ring{ufoSteelBig, 75, 1, 180, 0}, Ring{bombO, 170, -1, 20, 0});
    });
    s.row(10, {}, 28, [] {
        // Heights and delays are those of stoppingLines, but that helper gives each line the same
        // last two numbers, 2 and 75. Here the middle line has 3 and 100 and the outer ones 2 and
        // 50, so the three calls are written out.
        Waves::LINE_STOP_DOWNWARDS({bombO, ufoSteel, bombO, ufoSteel}, 100, 0, 2, 3, 0, 2, 50);
        Waves::LINE_STOP_DOWNWARDS({ufoSteelBig, bombBigSteel}, 160, 0, 2, 1.5, 0, 3, 100);
        Waves::LINE_STOP_DOWNWARDS({bombO, ufoSteel, bombO, ufoSteel}, 220, 0, 2, 0, 0, 2, 50);
    });
    s.row(11, {}, 30, [] {
        Waves::LINE_STOP_DOWNWARDS({ufoSteel, empty, ufoSteel}, 100, 0, 2, 3, 0, 2, 50);
        // The middle line again has its own last two numbers, 4 and 150, and a gap between a big
        // flybot and a small one.
        Waves::LINE_STOP_DOWNWARDS({flybotSteelBig, empty, flybotSteel}, 160, 0, 2, 1.5, 0, 4, 150);
        Waves::LINE_STOP_DOWNWARDS({ufoSteel, empty, ufoSteel}, 220, 0, 2, 0, 0, 2, 50);
    });
    s.row(12, {}, 35, [] {
        // The two rings share the third and fourth numbers, 1 and 120, and the last one differs: 0
        // against 60, half of the 120.
        Waves::MINIBOSS(emptyFoe, true, -75, none, Ring{ufoSteelBig, 100, 1, 120, 0}, Ring{bombO, 120, 1, 120, 60});
    });
}

// Level 10-5: aliens with two of the final boss's tentacles among them, then the boss itself descends.
void slot5(LevelScript& s) {
    s.row(0, 1, 25, [] {
        Waves::MIX_OF_FOES(alienRedBig, alienRed, tentacle, alienPaleBig, alienRed, 5);
        // The sound and the shake belong to the row's function, so they go off with its spawns and
        // not when the table is filled.
        kit::playSound(298);
        kit::shake(4);
    });
    // Neither a multiplier nor a time limit is given for the boss. s is captured by reference, so
    // the script must outlive the row's function.
    s.row(1, {}, {}, [&s] {
        s.bossDescends(kindOf<BossVorgath>, BGM::BOSS_6, -400, 110, 4);
        kit::playSound(299);
        kit::shake(4);
    });
}

// The position decides the slot, so the null entry has to stay sixth. There is no function behind
// it, and code that walks the array must test an entry before calling it.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, nullptr /* slot 6 is survival */};

} // namespace

Level10::Level10() : LevelScript(10, SLOTS) {}
