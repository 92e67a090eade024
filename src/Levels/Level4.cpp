#include "Levels/Level4.h"

#include <array>

#include "Foes/BigBombs.h"
#include "Foes/BossIceGolem.h"
#include "Foes/BossProtectorB.h"
#include "Foes/Bunnies.h"
#include "Foes/Bushes.h"
#include "Foes/Clouds.h"
#include "Foes/Containers.h"
#include "Foes/Golems.h"
#include "Foes/IceSprites.h"
#include "Foes/Idols.h"
#include "Foes/Kittens.h"
#include "Foes/Monoliths.h"
#include "Foes/Slimes.h"
#include "Foes/SpikeBalls.h"

// The snow and glacier world. Each slot's function is its wave table, one row a line: wave, its own
// speed multiplier (blank: the slot's base stays), its time limit, then the spawns in order. An ice cube
// standing as a kind of its own is a bare, unscored block; in a riders list it freezes the foe it holds.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
constexpr auto none = std::nullopt;

const FoeKind icecube = kindOf<Icecube>;
const FoeKind kitten = kindOf<Kitten>;
const FoeKind kittenIgloo = kindOf<KittenIgloo>;
const FoeKind kittenFort = kindOf<KittenFort>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;
const FoeKind bushWhite = kindOf<BushWhite>;
const FoeKind slimeSnow = kindOf<SlimeSnow>;
const FoeKind slimeSnowBig = kindOf<SlimeSnowBig>;
const FoeKind idolIce = kindOf<IdolIce>;
const FoeKind idolIceBig = kindOf<IdolIceBig>;
const FoeKind spikeBallIce = kindOf<SpikeBallIce>;
const FoeKind monolithIce = kindOf<MonolithIce>;
const FoeKind cloudIce = kindOf<CloudIce>;
const FoeKind bunnySnow = kindOf<BunnySnow>;
const FoeKind spriteIce = kindOf<SpriteIce>;
const FoeKind spriteSnow = kindOf<SpriteSnow>;
const FoeKind wraithIce = kindOf<WraithIce>;
const FoeKind crystalBlue = kindOf<CrystalBlue>;
const FoeKind golemIce = kindOf<GolemIce>;

using Riders = std::array<FoeKind, 4>;
// A line of six places, each a bare ice cube.
const std::vector<FoeKind> iceLine(6, icecube);

// Four groups of three lines dropping from the middle, the right, the left and the middle again, the
// middle line of each group its own; no sway.
void twelveLines(const std::vector<FoeKind>& outer, const std::vector<FoeKind>& middle) {
    const double groups[4][2] = {{0, 0}, {200, 4}, {-200, 8}, {0, 12}};
    for (const auto& [xOffset, first] : groups)
        for (int k = 0; k < 3; ++k)
            Waves::LINE_MOVING_DOWNWARDS(k == 1 ? middle : outer, xOffset, 14, first + k, 0, 1, 0);
}

// Level 4-1: kittens and their igloos and forts, snow slimes and white bushes.
void slot1(LevelScript& s) {
    s.base(0.97);
    s.row(0, {}, 15, [] { Waves::SHORT_COLUMNS_PLUS(kitten, kittenIgloo, kittenFort, 0, 4, 0.33); });
    s.row(1, {}, 22, [] { Waves::STRONG_WALL(kittenFort, kittenIgloo, kitten, 1, 2); });
    s.row(2, {}, 22, [] { Waves::SPACE_INVADERS(slimeSnow, slimeSnow, slimeSnow, slimeSnow, nullptr, 0.15, 1); });
    s.row(3, {}, 22, [] { Waves::SPACE_INVADERS(bushWhite, bushWhite, kitten, kitten, nullptr, 0.15, 1); });
    s.row(4, {}, 25, [] { twelveLines({bushWhite, bushWhite}, {kittenFort, kitten}); });
    s.row(5, {}, 25, [] { twelveLines({slimeSnow, slimeSnow}, {kittenIgloo}); });
    s.row(6, {}, 22, [] { Waves::SPACE_INVADERS(slimeSnow, slimeSnow, bushWhite, bushWhite, nullptr, 0.15, 1.33); });
    s.row(7, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(slimeSnow, slimeSnow, slimeSnowBig, 0, 2, 1); });
    s.row(8, {}, 23, [] {
        Waves::MINIBOSS(kittenIgloo, true, 0, none, Ring{kitten, 120, 1, 36, 0}, Ring{slimeSnow, 180, -1, 36, 18});
    });
    s.row(9, {}, 27, [] { Waves::WINGS_PLUS(slimeSnowBig, slimeSnow, bushWhite, 0, 0.2, 1, true); });
    s.row(10, 0.97, 27, [] {
        Waves::MINIBOSS(slimeSnowBig, true, 0, none, Ring{slimeSnow, 120, 1, 36, 0}, Ring{bushWhite, 180, -1, 36, 18});
    });
    s.row(11, 0.97, 25, [] { Waves::STRONG_WALL(kittenIgloo, kittenIgloo, bushWhite, 2, 4); });
    s.row(12, 0.97, 30, [] { Waves::SHORT_COLUMNS_PLUS(slimeSnow, slimeSnowBig, kittenIgloo, 0.33, 0, 0.2); });
}

// Level 4-2: ice idols and spike balls, monoliths with rings, ice clouds crossing in runs.
void slot2(LevelScript& s) {
    s.base(0.98);
    s.row(0, {}, 20, [] { Waves::BENT_WALL(idolIce, idolIceBig, 0, 0.2, 5, true); });
    s.row(1, {}, 22, [] { Waves::SPACE_INVADERS(idolIceBig, idolIce, idolIce, idolIceBig, nullptr, 0.2, 1.5); });
    s.row(2, {}, 18, [] { Waves::SPIKEBALL(spikeBallIce, idolIceBig, spikeBallIce, 0.2, false); });
    s.row(3, {}, 25, [] {
        // Runs down the field, swinging right and back left: x, foes, first delay; 0.5 s apart.
        const double runs[9][3] = {{400, 4, 0},   {500, 3, 1.5}, {600, 3, 3},  {500, 3, 4.5}, {400, 4, 6},
                                   {300, 3, 7.5}, {200, 3, 9},   {300, 3, 10.5}, {400, 4, 12}};
        for (const auto& [x, n, first] : runs)
            for (int k = 0; k < int(n); ++k) Waves::Y_LINE(spikeBallIce, x, first + 0.5 * k, 5, 3, 50);
    });
    s.row(4, {}, 25, [] { Waves::SPACE_INVADERS(slimeSnow, slimeSnow, idolIceBig, idolIce, nullptr, 0.2, 1.5); });
    s.row(5, {}, 25, [] {
        Waves::MINIBOSS(slimeSnowBig, true, 0, none, Ring{spikeBallIce, 120, 1, 45, 0},
                        Ring{spikeBallIce, 180, -1, 45, 22.5});
    });
    s.row(6, {}, 25, [] {
        Waves::MINIBOSS(monolithIce, true, 0, none, Ring{slimeSnow, 120, 1, 45, 0}, Ring{idolIce, 180, -1, 45, 22.5});
    });
    s.row(7, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(monolithIce, monolithIce, true, false, Sway{{0.5, 1}}, none,
                               Ring{idolIce, 110, -1, 45, 0});
    });
    s.row(8, {}, 25, [] { Waves::MINIBOSS(slimeSnowBig, true, 100, none, Ring{monolithIce, 120, 1, 180, 0}); });
    s.row(9, {}, 27, [] { Waves::SHORT_COLUMNS_PLUS(idolIceBig, monolithIce, monolithIce, 0, 0.5, 0.22); });
    s.row(10, 1, 25, [] {
        // Runs across at three heights, from the right and then from the left: y, side, first delay; 1 s apart.
        const struct {
            double y;
            bool fromLeft;
            double first;
        } runs[6] = {{100, false, 0}, {200, false, 2.5}, {300, false, 5},
                     {100, true, 7.5}, {200, true, 10},  {300, true, 12.5}};
        for (const auto& run : runs)
            for (int k = 0; k < 4; ++k) Waves::X_LINE(cloudIce, run.y, run.fromLeft, run.first + k, 9, 1.5, 25);
    });
    s.row(11, 1, 25, [] {
        Waves::MINIBOSS(monolithIce, true, 250, none, Ring{cloudIce, 120, 1, 40, 0}, Ring{cloudIce, 180, -1, 40, 20});
    });
    s.row(12, 1, 36, [] {
        Waves::TWO_COLUMNS(idolIceBig, idolIceBig, 0, 1.5, 0, 0, 99, 2);
        Waves::TWO_COLUMNS(slimeSnow, slimeSnow, 1, 1.5, 4, 4, 99, 2);
        Waves::TWO_COLUMNS(spikeBallIce, spikeBallIce, 2, 1.5, 8, 8, 99, 2);
        Waves::TWO_COLUMNS(idolIce, idolIce, 3, 1.5, 12, 12, 99, 2);
    });
}

// Six foes of a kind entering frame 55 after `delay`, each frozen in an ice cube built around it.
void frozenRow(FoeKind kind, double delay) {
    for (int k = 0; k < 6; ++k)
        if (Foe* foe = kind(SpawnParams{.delay = delay})) icecube(SpawnParams{.parent = foe, .params = {0, 0}});
}

// Level 4-3: the glacier, where foes come frozen in ice and bare ice blocks stand in the lines.
void slot3(LevelScript& s) {
    s.base(0.96);
    s.row(0, {}, 22, [] {
        Formations::setFormation(55);
        frozenRow(slimeSnow, 0);
        frozenRow(bushWhite, 1.5);
    });
    s.row(1, {}, 22, [] { Waves::STRONG_WALL(bunnySnow, bunnySnow, icecube, 0.33, 0.33); });
    s.row(2, {}, 19, [] { Waves::TWO_ROWS(spriteIce, spriteSnow, 2, 0.22); });
    s.row(3, {}, 26, [] {
        Waves::SPACE_INVADERS(spriteIce, slimeSnow, icecube, icecube, bombBigSteel, 0.33, 1, Sway{{0.5, 0.5}}, none,
                              true, Riders{}, 2.2);
    });
    s.row(4, {}, 26, [] {
        Waves::SPACE_INVADERS(bunnySnow, spriteSnow, icecube, icecube, bombBigSteel, 0.33, 1, Sway{{0.5, 0.5}},
                              none, true, none, 2.2);
    });
    s.row(5, {}, 26, [] {
        Waves::MINIBOSS(monolithIce, true, 120, none, Ring{icecube, 100, 1, 40, 0}, Ring{spikeBallIce, 165, -1, 40, 20});
    });
    s.row(6, {}, 26, [] {
        Waves::MINIBOSS(bunnySnow, true, 220, none, Ring{spriteSnow, 120, 1, 40, 0}, Ring{icecube, 200, -1, 20, 20});
    });
    s.row(7, {}, 27, [] {
        Waves::SPACE_INVADERS(spriteSnow, bushWhite, bushWhite, spriteSnow, nullptr, 0.33, 1, Sway{{0.5, 0.5}}, none,
                              true, Riders{nullptr, icecube, icecube, nullptr}, 2.2);
    });
    s.row(8, {}, 27, [] {
        Waves::SPACE_INVADERS(spriteIce, slimeSnow, slimeSnow, spriteIce, nullptr, 0.33, 1, Sway{{0.5, 0.5}}, none,
                              true, Riders{nullptr, icecube, icecube, nullptr}, 2.2);
    });
    s.row(9, {}, 35, [] {
        Waves::SPACE_INVADERS(monolithIce, spikeBallIce, idolIce, spikeBallIce, nullptr, 0.33, 1, Sway{{0.5, 0.5}},
                              none, true, Riders{icecube, nullptr, icecube, nullptr}, 2.2);
    });
    s.row(10, 1, 29, [] {
        // Groups of three 5 s apart: two cubes, a monolith, two cubes.
        const double groups[4][2] = {{0, 0}, {200, 5}, {-200, 10}, {0, 15}};
        for (const auto& [xOffset, first] : groups) {
            Waves::LINE_MOVING_DOWNWARDS({icecube, icecube}, xOffset, 14, first, 0, 1.5, 20);
            Waves::LINE_MOVING_DOWNWARDS({monolithIce}, xOffset, 14, first + 1, 0, 1.5, 40);
            Waves::LINE_MOVING_DOWNWARDS({icecube, icecube}, xOffset, 14, first + 2, 0, 1.5, 20);
        }
    });
    s.row(11, 1, 28, [] {
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 0, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS({idolIce, idolIce, idolIce, idolIce}, 0, 18, 1.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 3, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 10, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS({nullptr, nullptr, idolIce, idolIce, idolIce}, 0, 18, 11.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 13, 0, 1.5, 30);
    });
    s.row(12, {}, 32, [] {
        const std::vector<FoeKind> mixed{slimeSnow, spriteIce, slimeSnow, spriteIce};
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 0, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(mixed, 0, 18, 1.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 3, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 10, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS({nullptr, nullptr, spriteIce, slimeSnow, spriteIce}, 0, 18, 11.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 13, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 20, 0, 1.5, 30);
        Waves::LINE_MOVING_DOWNWARDS(mixed, 0, 18, 21.5, 0, 1.5, 20);
        Waves::LINE_MOVING_DOWNWARDS(iceLine, 0, 18, 23, 0, 1.5, 30);
    });
}

// Level 4-4: the ice cave, with wraiths, blue crystals and the ice golem.
void slot4(LevelScript& s) {
    s.base(0.96);
    s.row(0, {}, 18, [] { Waves::STRONG_WALL(wraithIce, wraithIce, idolIce, 2.5, 5); });
    s.row(1, {}, 20, [] { Waves::SHORT_COLUMNS_PLUS(wraithIce, idolIceBig, idolIceBig, 0, 2.5, 1); });
    s.row(2, {}, 20, [] { Waves::SPLIT_DIAMOND(wraithIce, idolIceBig, true, 2); });
    s.row(3, {}, 22, [] { Waves::BENT_WALL(spriteSnow, wraithIce, 2, 0.88, 0, true); });
    s.row(4, {}, 22, [] { Waves::BOSS_WITH_WINGS(crystalBlue, wraithIce, 2.5, 0.66); });
    s.row(5, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(crystalBlue, crystalBlue, true, false, none, none, Ring{spriteIce, 110, 0.66, 120, 0});
    });
    s.row(6, {}, 30, [] {
        Waves::SKEWED_COLUMNS_DOUBLE(spriteSnow, spriteIce, spriteSnow, spriteIce, true, 1, 1.1, 2, 2, 99);
    });
    s.row(7, {}, 26, [] {
        Waves::SKEWED_COLUMNS_DOUBLE(bunnySnow, slimeSnow, bunnySnow, slimeSnow, false, 1.5, 1.4, 2, 2, 99);
    });
    s.row(8, {}, 28, [] {
        Waves::TWO_COLUMNS(wraithIce, wraithIce, 0, 0.7, 0, 0, 99, 2);
        Waves::TWO_COLUMNS(spriteSnow, spriteSnow, 1, 2, 6, 6, 99, 2);
        Waves::TWO_COLUMNS(slimeSnow, slimeSnow, 2, 2.6, 10, 10, 99, 2);
    });
    s.row(9, 1, 30, [] { Waves::MINIBOSS(golemIce); });
    s.row(10, 0.97, 25, [] {
        Waves::MINIBOSS_DOUBLE(kittenIgloo, kittenIgloo, true, false, Sway{{1, 1}}, none,
                               Ring{spriteIce, 115, 0.66, 72, 0});
    });
    s.row(11, 0.97, 27, [] { Waves::STRONG_WALL(kittenIgloo, crystalBlue, wraithIce, 4, 8); });
    s.row(12, 1.15, 35, [] { Waves::MINIBOSS(golemIce, false, 200, none, Ring{icecube, 180, -0.5, 30, 0}); });
}

// Level 4-5: a warm-up, then the ice golem comes down.
void slot5(LevelScript& s) {
    s.row(0, 1, 21, [] { Waves::DIAMOND(monolithIce, idolIce, idolIceBig, true, 1.33); });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossIceGolem>, BGM::BOSS_2, -250, 150, 3); });
}

// Level 4-6: a warm-up, then the protector walks in from the left.
void slot6(LevelScript& s) {
    s.row(0, 1, 21, [] {
        Waves::SPACE_INVADERS(spriteSnow, spriteSnow, spriteIce, spriteIce, nullptr, 0.1, 2.5, Sway{{1, 1}});
    });
    s.row(1, {}, {}, [&s] { s.bossWalksIn(kindOf<BossProtectorB>, BGM::BOSS_5, -220, 150); });
}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level4::Level4() : LevelScript(4, SLOTS) {}
