#include "Levels/Level3.h"

#include <vector>

#include "Foes/ArmoryIdols.h"
#include "Foes/ArmorySpikeBalls.h"
#include "Foes/Beetles.h"
#include "Foes/BigBombs.h"
#include "Foes/BossGodlyB.h"
#include "Foes/BossProtector.h"
#include "Foes/Cacti.h"
#include "Foes/Golems.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Idols.h"
#include "Foes/Monoliths.h"
#include "Foes/Runes.h"
#include "Foes/Slingers.h"
#include "Foes/Wraiths.h"
#include "Levels/RuneShields.h"

// The desert. Each slot's function is its wave table, one row a line: wave, its own speed multiplier
// (blank: the slot's base stays), its time limit, then the spawns in order. The runs of line spawners of
// 3-1, the idol and spike-ball lines of 3-3 and the rune-shield waves of 3-4 are built below the kinds.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
using Foes = std::vector<Foe*>;
constexpr auto none = std::nullopt;

const FoeKind cactus = kindOf<Cactus>;
const FoeKind cactusFlower = kindOf<CactusFlower>;
const FoeKind cactusBig = kindOf<CactusBig>;
const FoeKind beetleBrown = kindOf<BeetleBrown>;
const FoeKind beetleRed = kindOf<BeetleRed>;
const FoeKind slingerGun = kindOf<SlingerGun>;
const FoeKind slingerSword = kindOf<SlingerSword>;
const FoeKind wraithThunder = kindOf<WraithThunder>;
const FoeKind spikeBall = kindOf<SpikeBallCopper>;
const FoeKind bomb = kindOf<BombBigCopper>;
const FoeKind idolYellow = kindOf<IdolYellow>;
const FoeKind idolGreen = kindOf<IdolGreen>;
const FoeKind idolBlue = kindOf<IdolBlue>;
const FoeKind idolRed = kindOf<IdolRed>;
const FoeKind monolith = kindOf<MonolithRuby>;
const FoeKind runeRed = kindOf<RuneRed>;
const FoeKind runeYellow = kindOf<RuneYellow>;
const FoeKind golem = kindOf<GolemRock>;

// ---- the runs of line spawners of 3-1 ----

// `n` foes down the column at x, the first after `first` s, one every `pace` s.
struct Column {
    FoeKind kind;
    double x;
    int n;
    double first;
};
void columns(std::initializer_list<Column> runs, double pace, double crossTime, double swayTime,
             double swayDistance) {
    for (const Column& run : runs)
        for (int k = 0; k < run.n; ++k)
            Waves::Y_LINE(run.kind, run.x, run.first + pace * k, crossTime, swayTime, swayDistance);
}

// `n` foes of `kind` across each of the six rows (y 100, 200, 300 from the right, then from the left),
// the rows 2 s apart, the foes of a row 0.7 s apart.
void crossings(FoeKind kind, int n, double swayTime) {
    struct Row {
        double y;
        bool fromLeft;
    };
    double first = 0;
    for (const Row row : {Row{100, false}, Row{200, false}, Row{300, false}, Row{100, true}, Row{200, true},
                          Row{300, true}}) {
        for (int k = 0; k < n; ++k) Waves::X_LINE(kind, row.y, row.fromLeft, first + 0.7 * k, 7, swayTime, 25);
        first += 2;
    }
}

// ---- the lines of 3-3 ----

// Four groups of three lines: the first and third of a group two idols of the group's kind, the middle
// one the obstacle beside one idol.
struct Group {
    FoeKind idol;
    double xOffset, delay;
};
void idolLines(std::initializer_list<Group> groups, FoeKind obstacle) {
    for (const Group& g : groups) {
        Waves::LINE_MOVING_DOWNWARDS({g.idol, g.idol}, g.xOffset, 14, g.delay, 0);
        Waves::LINE_MOVING_DOWNWARDS({obstacle, g.idol}, g.xOffset, 14, g.delay + 1, 0);
        Waves::LINE_MOVING_DOWNWARDS({g.idol, g.idol}, g.xOffset, 14, g.delay + 2, 0);
    }
}

// Lines of five spike-ball places, 3 s apart, one place of each holding the idol instead.
void spikeBallLines(FoeKind idol, double crossTime, std::initializer_list<int> idolPlaces) {
    double delay = 0;
    for (const int place : idolPlaces) {
        std::vector<FoeKind> kinds(5, spikeBall);
        kinds[std::size_t(place)] = idol;
        Waves::LINE_MOVING_DOWNWARDS(kinds, 0, crossTime, delay, 0, 0, 0);
        delay += 3;
    }
}

// ---- the rune shields of 3-4 ----

constexpr auto shield = &RuneShields::shield;
constexpr auto centre = &RuneShields::centre;
constexpr int RINGS = RuneShields::RINGS;

// Wave 1: six red runes in pairs, all shielded by three yellow runes arriving 5 s later.
void runeWall() {
    Formations::setFormation(Formations::WALL_AND_TANKS);
    Formations::activeOnEnter = true;
    Foes yellow;
    for (int k = 0; k < 3; ++k) yellow.push_back(runeYellow(SpawnParams{.delay = 5, .inTime = 2}));
    for (int i = 0; i < 3; ++i)
        for (const double sway : {-0.3, 0.3}) {
            Formations::swayX = Formations::Sway{0.5, sway};
            shield(runeRed(SpawnParams{.delay = 0.33 * i}), yellow);
        }
}

// Wave 2: ten blue idols in five pairs, the first of each pair shielded by one yellow rune, the second by
// the other.
void idolWings() {
    Formations::setFormation(Formations::WINGS_D);
    Foes firsts, seconds;
    for (int j = 0; j < 5; ++j) {
        const double a = j % 2 ? 0.4 : 0.3;
        Formations::swayX = Formations::Sway{0.5, -a};
        firsts.push_back(idolBlue(SpawnParams{.delay = 0.66 * j}));
        Formations::swayX = Formations::Sway{0.5, a};
        seconds.push_back(idolBlue(SpawnParams{.delay = 0.66 * j}));
    }
    Formations::activeOnEnter = true;
    Foe* first = runeYellow(SpawnParams{.delay = 2});
    Foe* second = runeYellow(SpawnParams{.delay = 2});
    for (Foe* idol : firsts) shield(idol, {first});
    for (Foe* idol : seconds) shield(idol, {second});
}

// Wave 4: two monoliths, each shielded by its own ring of six yellow runes.
void twinMonoliths() { RuneShields::twinShielded(monolith, Ring{runeYellow, 110, 1, 60, 0}); }

// Waves 10 and 11: a monolith shielded by five yellow runes, two outer rings circling it.
void shieldedMonolith(const Ring& middleRing, const Ring& outerRing) {
    Formations::setFormation(RINGS);
    Foe* middle = centre(monolith);
    shield(middle, Waves::makeOrbitals(Ring{runeYellow, 100, 1, 72, 0}));
    Waves::makeOrbitals(middleRing, true);
    Waves::makeOrbitals(outerRing, true);
}

// ---- the slots ----

// Level 3-1: cacti and beetles in rows, columns and lines across the dunes.
void slot1(LevelScript& s) {
    s.base(0.82);
    s.row(0, {}, 16, [] { Waves::TWO_ROWS(cactus, cactus, 1.5, 0.2, true); });
    s.row(1, {}, 20, [] { Waves::PLUS_SIGN(cactus, cactusFlower, 0.2, 0.3); });
    s.row(2, {}, 20, [] { Waves::HEART(beetleBrown, cactusFlower, 0.3); });
    s.row(3, {}, 20, [] {
        columns({{cactus, 450, 3, 0}, {cactusFlower, 600, 2, 2.5}, {cactus, 450, 3, 5}, {cactusFlower, 200, 2, 7.5},
                 {cactus, 450, 3, 10}, {cactus, 350, 3, 0}, {cactus, 500, 2, 2.5}, {cactus, 350, 3, 5},
                 {cactus, 300, 2, 7.5}, {cactus, 350, 3, 10}},
                0.5, 7, 1, 20);
    });
    s.row(4, 1, 25, [] {
        columns({{beetleBrown, 400, 3, 0}, {beetleBrown, 500, 3, 1.5}, {beetleBrown, 600, 3, 3},
                 {beetleBrown, 500, 3, 4.5}, {beetleBrown, 400, 3, 6}, {beetleBrown, 300, 3, 7.5},
                 {beetleBrown, 200, 3, 9}, {beetleBrown, 300, 3, 10.5}, {beetleBrown, 400, 3, 12}},
                0.5, 5, 1, 50);
    });
    s.row(5, 1, 25, [] { crossings(beetleBrown, 3, 0.5); });
    s.row(6, {}, 25, [] { crossings(cactus, 4, 1.5); });
    s.row(7, 1, 25, [] {
        for (const double d : {0, 4, 8, 12, 16})
            Waves::LINE_MOVING_DOWNWARDS({cactusFlower, cactus, beetleBrown}, 0, 8, d, 0, 3, 150);
    });
    s.row(8, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(cactus, cactusFlower, cactusBig, 0, 0.5, 1); });
    s.row(9, {}, 26, [] {
        Waves::MINIBOSS_DOUBLE(cactusBig, cactusBig, true, false, none, none, Ring{cactus, 125, 0, 90, 45});
    });
    s.row(10, 1, 27, [] {
        Waves::SPACE_INVADERS(beetleRed, beetleRed, beetleRed, beetleRed, nullptr, 0.3, 2, Sway{{1, 0.5}});
    });
    s.row(11, 1, 27, [] { Waves::MIX_OF_FOES(cactusBig, cactusFlower, beetleRed, beetleRed, cactus, 4); });
    s.row(12, 1, 30, [] { Waves::STRONG_WALL(cactusBig, cactusBig, cactus, 2, 4); });
}

// Level 3-2: the desert town: slingers in walls and rows, thunder wraiths, spike-ball mini-bosses.
void slot2(LevelScript& s) {
    s.base(0.86);
    s.row(0, {}, 16, [] { Waves::STRONG_WALL(slingerGun, slingerGun, slingerGun, 2, 4); });
    s.row(1, {}, 16, [] { Waves::STRONG_WALL(slingerSword, slingerSword, slingerSword, 2, 4); });
    s.row(2, {}, 20, [] { Waves::DIAMOND(slingerGun, slingerSword, slingerGun, true, 0.3); });
    s.row(3, {}, 23, [] { Waves::SPIKEBALL(cactus, slingerSword, slingerGun, 1, false); });
    s.row(4, 0.9, 25, [] { Waves::SHORT_COLUMNS_PLUS(cactus, wraithThunder, wraithThunder, 0, 0, 0.6); });
    s.row(5, {}, 25, [] { Waves::STRONG_WALL(wraithThunder, wraithThunder, slingerSword, 1, 1); });
    s.row(6, {}, 20, [] { Waves::WINGS_PLUS(wraithThunder, slingerSword, slingerGun, 0, 1, 5, false); });
    s.row(7, {}, 20, [] { Waves::GROUPED_WAVES_FROM_MIDDLE(slingerSword, 4, 1, 4, 8); });
    s.row(8, {}, 23, [] { Waves::THREE_ROWS(slingerSword, cactus, cactus, 1, 0.5, false); });
    s.row(9, {}, 27, [] { Waves::SPIKEBALL(cactus, cactus, wraithThunder, 0.33); });
    s.row(10, 0.93, 20, [] {
        Waves::MINIBOSS_DOUBLE(spikeBall, spikeBall, true, false, Sway{{0.5, 1}}, none,
                               Ring{wraithThunder, 90, 1, 120, 0});
    });
    s.row(11, 0.93, 25, [] {
        Waves::MINIBOSS(slingerSword, true, 0, none, Ring{slingerGun, 100, 1, 45, 0}, Ring{spikeBall, 200, -1.2, 72, 0});
    });
    s.row(12, 0.93, 35, [] {
        Waves::TWO_COLUMNS(slingerSword, slingerSword, 0, 1.5, 0, 0, 99, 2);
        Waves::TWO_COLUMNS(slingerGun, slingerGun, 1, 1.5, 6, 6, 99, 2);
        Waves::TWO_COLUMNS(slingerSword, slingerSword, 2, 1.5, 12, 12, 99, 2);
        Waves::TWO_COLUMNS(slingerGun, slingerGun, 3, 1.5, 18, 18, 99, 2);
    });
}

// Level 3-3: the rocks: idols and ruby monoliths among bombs and spike balls.
void slot3(LevelScript& s) {
    s.base(1);
    s.row(0, {}, 15, [] { Waves::TWO_SPLIT_ROWS(idolYellow, idolRed, 1, 0); });
    s.row(1, {}, 15, [] { Waves::SPIKEBALL(bomb, idolBlue, idolRed); });
    s.row(2, {}, 22, [] { Waves::THREE_ROWS(idolBlue, idolYellow, idolRed, 2, 0.5); });
    s.row(3, {}, 15, [] { Waves::SPIKEBALL(monolith, idolBlue, spikeBall); });
    s.row(4, {}, 20, [] { Waves::WINGS_PLUS(monolith, cactus, cactus, 1.5, 0.2, 0, true); });
    s.row(5, {}, 22, [] { Waves::THREE_ROWS(cactus, idolGreen, idolGreen, 2, 0.5); });
    s.row(6, {}, 26, [] {
        idolLines({{idolBlue, 0, 0}, {idolGreen, 200, 5}, {idolGreen, -200, 10}, {idolBlue, 0, 15}}, bomb);
    });
    s.row(7, {}, 26, [] {
        idolLines({{idolYellow, 0, 0}, {idolRed, 200, 6}, {idolRed, -200, 12}, {idolYellow, 0, 18}}, spikeBall);
    });
    s.row(8, {}, 24, [] { Waves::SHORT_COLUMNS_PLUS(idolBlue, monolith, monolith, 0, 0, 0.33); });
    s.row(9, {}, 26, [] { Waves::DIAMOND(idolGreen, monolith, idolGreen, true, 0.1); });
    s.row(10, {}, 27, [] { spikeBallLines(idolRed, 12, {1, 1, 2, 2, 3, 3}); });
    s.row(11, {}, 27, [] { spikeBallLines(idolYellow, 14, {0, 1, 2, 3, 2, 1, 0}); });
    s.row(12, {}, 30, [] { Waves::DIAMOND(monolith, monolith, runeYellow, true, 0.1); });
}

// Level 3-4: the temple, whose foes hide under rune shields.
void slot4(LevelScript& s) {
    s.base(0.9);
    s.row(0, {}, 15, [] { Waves::TWO_SPLIT_ROWS(runeRed, runeRed, 1.5, 0.5); });
    s.row(1, {}, 23, [] { runeWall(); });
    s.row(2, 0.85, 23, [] { idolWings(); });
    s.row(3, {}, 23, [] {
        RuneShields::spikeBallSquad({idolRed, idolRed, idolRed, idolRed, idolRed, idolRed, idolRed, idolRed});
    });
    s.row(4, {}, 25, [] { twinMonoliths(); });
    s.row(5, {}, 20, [] {
        Waves::MINIBOSS_DOUBLE(spikeBall, spikeBall, true, false, none, none, Ring{monolith, 110, 0.66, 180, 0});
    });
    // A red rune in three unshielded rings of idols.
    s.row(6, {}, 25, [] {
        Formations::setFormation(RINGS);
        centre(runeRed);
        Waves::makeOrbitals(Ring{idolGreen, 110, 1, 60, 0}, true);
        Waves::makeOrbitals(Ring{idolYellow, 150, 1, 60, 30}, true);
        Waves::makeOrbitals(Ring{idolGreen, 190, 1, 60, 0}, true);
    });
    s.row(7, {}, 25, [] {
        RuneShields::shieldedRings(idolRed, Ring{runeYellow, 150, 1, 90, 45}, Ring{idolRed, 100, -1, 90, 0},
                      Ring{spikeBall, 190, -0.5, 120, 0});
    });
    s.row(8, {}, 25, [] {
        RuneShields::shieldedRings(idolYellow, Ring{runeYellow, 150, 1, 90, 45}, Ring{idolYellow, 190, -1, 90, 0},
                      Ring{idolBlue, 100, -1, 90, 0});
    });
    s.row(9, 0.94, 30, [] { Waves::MINIBOSS(golem); });
    s.row(10, 0.97, 28, [] {
        shieldedMonolith(Ring{idolBlue, 150, -1, 72, 36}, Ring{bomb, 190, 0.5, 72, 0});
    });
    s.row(11, 0.97, 28, [] {
        shieldedMonolith(Ring{runeRed, 150, -1, 72, 36}, Ring{spikeBall, 190, 0.5, 72, 0});
    });
    s.row(12, 1, 35, [] { Waves::MINIBOSS(golem, false, 200); });
}

// Level 3-5: a warm-up, then the protector walks in from the left.
void slot5(LevelScript& s) {
    s.row(0, 1, 20, [] { Waves::SPIKEBALL(monolith, runeYellow, runeYellow, 1.33, false); });
    s.row(1, {}, {}, [&s] { s.bossWalksIn(kindOf<BossProtector>, BGM::BOSS_1, -220, 150); });
}

// Level 3-6: a warm-up, then the godly one comes down.
void slot6(LevelScript& s) {
    s.row(0, 1, 20, [] { Waves::DIAMOND(bomb, wraithThunder, slingerSword, true, 1.33); });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossGodlyB>, BGM::BOSS_4, -260, 180, 3); });
}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level3::Level3() : LevelScript(3, SLOTS) {}
