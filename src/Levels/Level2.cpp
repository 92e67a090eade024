#include "Levels/Level2.h"

#include "Foes/ArmoryIdols.h"
#include "Foes/BigBombs.h"
#include "Foes/BossTankB.h"
#include "Foes/BossTurtle.h"
#include "Foes/Containers.h"
#include "Foes/Crabs.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Jellyfish.h"
#include "Foes/Kittens.h"
#include "Foes/SeaMinibosses.h"

// The sea and the beach. Each slot's function is its wave table, one row a line: wave, its own speed
// multiplier (blank: the slot's base stays), its time limit, then the spawns in order. The bonus waves
// of 2-2 and 2-4 are built by hand, below the tables' kinds.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
constexpr auto none = std::nullopt;

const FoeKind bubble = kindOf<Bubble>;
const FoeKind bubbleBig = kindOf<BubbleBig>;
const FoeKind icecube = kindOf<Icecube>;
const FoeKind kitten = kindOf<Kitten>;
const FoeKind kittenIgloo = kindOf<KittenIgloo>;
const FoeKind kittenFort = kindOf<KittenFort>;
const FoeKind jellyYellow = kindOf<JellyfishYellow>;
const FoeKind jellyPink = kindOf<JellyfishPink>;
const FoeKind jellyRed = kindOf<JellyfishRed>;
const FoeKind jellyBlue = kindOf<JellyfishBlue>;
const FoeKind jellyGreen = kindOf<JellyfishGreen>;
const FoeKind crabSpiky = kindOf<CrabSpiky>;
const FoeKind crabSwirly = kindOf<CrabSwirly>;
const FoeKind slimeCrab = kindOf<SlimeCrab>;
const FoeKind slimeTurtle = kindOf<SlimeTurtle>;
const FoeKind squid = kindOf<Squid>;
const FoeKind pufferFish = kindOf<PufferFish>;
const FoeKind coralMonster = kindOf<CoralMonster>;
const FoeKind birdGull = kindOf<BirdGull>;
const FoeKind butterflyBlue = kindOf<ButterflyBlue>;
const FoeKind idolYellow = kindOf<IdolYellow>;
const FoeKind idolGreen = kindOf<IdolGreen>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;

// ---- the hand-built waves ----

// The formation frame of the ice rows of 2-4.
constexpr int ICE_ROWS = 54;

// The set-up the bubble and ice rows share: the frame's slots, active while flying in, a slow bob.
void rows(int frame) {
    Formations::setFormation(frame);
    Formations::activeOnEnter = true;
    Formations::swayY = Formations::Sway{1, 0.1};
}

// One foe from `params`, then, when `container` is given, a container of that kind round it (it takes
// no slot and sits on the foe until it breaks). A refused foe gets no container.
Foe* inside(FoeKind kind, SpawnParams params, FoeKind container) {
    Foe* foe = kind(std::move(params));
    if (foe && container) container(SpawnParams{.parent = foe, .params = {0, 0}});
    return foe;
}

// A run of five foes numbered f = 0 to 4, each flying in over 2 s after `wait` + `pace` x f seconds,
// each inside a `container` when one is given; they take the next five slots.
void runOfFive(LevelScript& s, FoeKind kind, FoeKind container, double wait, double pace) {
    int& f = static_cast<Level2&>(s).f;
    for (f = 0; f < 5; ++f)
        inside(kind, SpawnParams{.delay = wait + pace * f, .inTime = 2}, container);
}

// Nine lines of 2-4 crossing down in three groups of three, each group a little way across: the middle
// line of a group has `mixed` (a bomb, or a red jellyfish) beside a `jelly`.
void nineLines(FoeKind jelly, FoeKind mixed) {
    struct Group {
        double xOffset, delay;
    };
    for (const Group g : {Group{0, 0}, Group{200, 4}, Group{-200, 8}}) {
        Waves::LINE_MOVING_DOWNWARDS({jelly, jelly}, g.xOffset, 14, g.delay, 0);
        Waves::LINE_MOVING_DOWNWARDS({mixed, jelly}, g.xOffset, 14, g.delay + 1, 0);
        Waves::LINE_MOVING_DOWNWARDS({jelly, jelly}, g.xOffset, 14, g.delay + 2, 0);
    }
}

// ---- the slots ----

// Level 2-1: shore slimes and crabs on the beach, squid mini-bosses, green idols in the bonus waves.
void slot1(LevelScript& s) {
    s.base(0.82);
    s.row(0, {}, 16, [] { Waves::TWO_ROWS(slimeCrab, slimeCrab, 1.5, 0.2, true); });
    s.row(1, {}, 16, [] { Waves::TWO_SPLIT_ROWS(slimeTurtle, slimeTurtle, 1.5, 0.3); });
    s.row(2, {}, 22, [] { Waves::THREE_ROWS(slimeTurtle, slimeCrab, slimeCrab, 2.5, 0.2); });
    s.row(3, {}, 20, [] { Waves::WINGS_PLUS(kittenFort, slimeTurtle, slimeCrab, 0, 0.2, 0, true); });
    s.row(4, {}, 22, [] {
        Waves::DIAMOND(kitten, crabSpiky, crabSpiky, false, 0.2);
        Waves::TWO_COLUMNS(slimeCrab, slimeCrab, 2, 0.5, 3, 3, 99, 2);
    });
    s.row(5, {}, 22, [] {
        Waves::DIAMOND(kitten, crabSwirly, crabSwirly, true, 0.2);
        Waves::TWO_COLUMNS(slimeTurtle, slimeTurtle, 2, 0.5, 3, 3, 99, 2);
    });
    s.row(6, {}, 22, [] {
        Waves::PLUS_SIGN(crabSpiky, crabSwirly, 0.2, 0.3);
        Waves::TWO_COLUMNS(kitten, kitten, 2, 0.5, 3, 3, 99, 2);
    });
    s.row(7, {}, 22, [] {
        Waves::SPACE_INVADERS(crabSwirly, crabSpiky, slimeTurtle, slimeCrab, nullptr, 0.3, 2, Sway{{1, 0.5}});
    });
    s.row(8, {}, 23, [] { Waves::BOSS_WITH_WINGS(squid, crabSwirly, 0, 0.3); });
    s.row(9, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(squid, squid, false, false);
        Waves::TWO_COLUMNS(crabSpiky, crabSpiky, 2, 0.3, 0, 0, 99, 2);
    });
    s.row(10, 0.86, 22, [] {
        Waves::SHOOTING_GALLERY_BIG(idolGreen, idolGreen, slimeTurtle, slimeTurtle, 5, 5, 1.1, 1.1, 2, 12, 12);
    });
    s.row(11, 0.86, 23, [] {
        Waves::SPACE_INVADERS(idolYellow, idolYellow, idolGreen, idolGreen, nullptr, 0.3, 1.5, Sway{{0.5, 1}});
    });
    s.row(12, 0.86, 26, [] {
        Waves::MINIBOSS_DOUBLE(squid, squid, false, false);
        Waves::MINIBOSS_DOUBLE(squid, squid, true, true);
    });
}

// Level 2-2: gulls and jellyfish in streams and lines; the bonus waves hold their foes in bubbles.
void slot2(LevelScript& s) {
    s.base(0.8);
    s.row(0, {}, 23, [] { Waves::TWIN_WAVES_FROM_MIDDLE(birdGull, 16, 0.9, 7); });
    s.row(1, {}, 16, [] { Waves::SHORT_COLUMNS_PLUS(birdGull, jellyYellow, jellyYellow, 1, 1, 0.2); });
    s.row(2, {}, 20, [] { Waves::THREE_ROWS(jellyYellow, jellyYellow, jellyYellow, 1.5, 0.3); });
    s.row(3, {}, 16, [] { Waves::SHORT_COLUMNS_PLUS(jellyYellow, jellyPink, jellyPink, 1, 1, 0.2); });
    s.row(4, {}, 21, [] { Waves::TWIN_WAVES_FROM_MIDDLE(jellyPink, 16, 1.2, 8); });
    s.row(5, {}, 21, [] { Waves::SHORT_COLUMNS_PLUS(jellyYellow, jellyRed, jellyRed, 0, 0, 1); });
    s.row(6, {}, 21, [] {
        Waves::LINE_STOP_DOWNWARDS({jellyRed, nullptr, birdGull, nullptr, birdGull}, 100, 0, 2, 2, 0, 2, 20);
        Waves::LINE_STOP_DOWNWARDS({jellyRed, nullptr, birdGull, nullptr, birdGull}, 160, 0, 2, 0, 0, 2, 20);
    });
    s.row(7, {}, 22, [] {
        Waves::LINE_STOP_DOWNWARDS({jellyRed, nullptr, jellyPink, jellyPink}, 100, 0, 2, 2, 0, 3, 70);
        Waves::LINE_STOP_DOWNWARDS({jellyRed, nullptr, jellyPink, jellyPink}, 160, 0, 2, 0, 0, 3, 70);
    });
    s.row(8, {}, 22, [] { Waves::TRIANGLE(birdGull, birdGull, jellyYellow, 0, 4, 0.66, 95, 60); });
    s.row(9, {}, 25, [] { Waves::STRONG_WALL(jellyRed, jellyRed, jellyYellow, 0.5, 1); });
    // Bubble rows: ten yellow jellyfish in bubbles.
    s.row(10, 0.92, 25, [&s] {
        rows(Formations::SPACE_INVADERS_A);
        for (int run = 0; run < 2; ++run) runOfFive(s, jellyYellow, bubbleBig, 0, 0.3);
    });
    // Ten shore slimes in bubbles, then ten bare bubbles below them that hold nothing and score nothing.
    s.row(11, 0.92, 26, [&s] {
        rows(Formations::SPACE_INVADERS_A);
        runOfFive(s, slimeTurtle, bubbleBig, 0, 0.4);
        runOfFive(s, slimeCrab, bubbleBig, 0, 0.4);
        for (int run = 0; run < 2; ++run) runOfFive(s, bubble, nullptr, 1, 0.2);
    });
    // Twenty crabs in bubbles: the first ten never attack, the ten behind them do.
    s.row(12, 0.92, 28, [&s] {
        rows(Formations::SPACE_INVADERS_A);
        LevelScript::harmless([&s] {
            for (int run = 0; run < 2; ++run) runOfFive(s, crabSpiky, bubbleBig, 0, 0.5);
        });
        for (int run = 0; run < 2; ++run) runOfFive(s, crabSwirly, bubbleBig, 2, 0.5);
    });
}

// Level 2-3: the coral reef: puffer fish and steel bombs ringed by jellyfish and bubbles, lines drifting
// down, coral monsters.
void slot3(LevelScript& s) {
    s.base(0.82);
    s.row(0, {}, 22, [] { Waves::TWO_SPLIT_ROWS_PLUS(jellyPink, jellyPink, pufferFish, 0, 2, 5); });
    s.row(1, {}, 22, [] {
        Waves::MINIBOSS_DOUBLE(pufferFish, pufferFish, true, false, Sway{{0.5, 1}}, none, Ring{bubble, 100, 1, 60, 0});
    });
    s.row(2, {}, 18, [] {
        Waves::MINIBOSS_DOUBLE(bombBigSteel, bombBigSteel, true, false, Sway{{0.5, 1}}, none,
                               Ring{jellyPink, 100, 1, 45, 0});
    });
    s.row(3, {}, 23, [] {
        Waves::MINIBOSS(bombBigSteel, true, 0, none, Ring{jellyPink, 100, 1, 45, 0}, Ring{jellyPink, 180, -1.2, 36, 0});
    });
    s.row(4, {}, 23, [] {
        Waves::MINIBOSS(pufferFish, true, 0, none, Ring{jellyYellow, 100, 1, 90, 0},
                        Ring{jellyYellow, 180, -1.2, 72, 0});
    });
    s.row(5, {}, 26, [] {
        Waves::LINE_MOVING_DOWNWARDS({bombBigSteel, jellyRed, bubble}, 0, 8, 0, 0.1);
        Waves::LINE_MOVING_DOWNWARDS({bombBigSteel, jellyRed, bubble}, 150, 8, 4, 0.1);
        Waves::LINE_MOVING_DOWNWARDS({bombBigSteel, jellyRed, bubble}, 0, 8, 9, 0.1);
    });
    s.row(6, {}, 22, [] {
        Waves::LINE_MOVING_DOWNWARDS({bubble, jellyPink, bombBigSteel, jellyPink, bubble}, 0, 10, 0, 0.1);
        Waves::LINE_MOVING_DOWNWARDS({jellyPink, bombBigSteel, jellyPink, bubble, jellyPink}, 0, 10, 7, 0.1);
    });
    s.row(7, {}, 26, [] {
        Waves::LINE_MOVING_DOWNWARDS({bubble, jellyYellow, bubble, jellyYellow, bubble}, 0, 20, 0);
        Waves::LINE_MOVING_DOWNWARDS({jellyYellow, bubble, jellyYellow, bubble, jellyYellow}, 0, 20, 6);
        Waves::LINE_MOVING_DOWNWARDS({bubble, jellyYellow, bubble, jellyYellow, bubble}, 0, 20, 12);
    });
    // Three lines, each shifted across by its own draw.
    s.row(8, {}, 25, [] {
        for (int k = 0; k < 3; ++k)
            Waves::LINE_MOVING_DOWNWARDS({pufferFish, jellyPink, jellyYellow}, kit::random(-200, 200), 16, 5.5 * k);
    });
    s.row(9, 0.95, 25, [] { Waves::MINIBOSS(coralMonster, true, 0, none, Ring{bubble, 130, 1, 120, 0}); });
    s.row(10, 0.9, 20, [] { Waves::DIAMOND(bombBigSteel, pufferFish, pufferFish, false, 0.2); });
    s.row(11, 0.9, 22, [] {
        Waves::PLUS_SIGN(jellyYellow, bombBigSteel, 0.2, 0.3);
        Waves::TWO_COLUMNS(jellyPink, jellyPink, 2, 0.33, 1, 1, 99, 1);
    });
    s.row(12, 1, 28, [] {
        Waves::MINIBOSS(coralMonster, true, 0, none, Ring{bubble, 150, 1, 36, 0}, Ring{bubble, 180, -1, 36, 0});
    });
}

// Level 2-4: the frozen shore: blue and green jellyfish, igloos; the bonus waves freeze foes in ice.
void slot4(LevelScript& s) {
    s.base(0.95);
    s.row(0, {}, 18, [] { Waves::BENT_WALL(jellyBlue, jellyGreen, 0, 0.2, 4, true); });
    s.row(1, {}, 18, [] {
        Waves::BENT_WALL(jellyBlue, jellyPink, 0.5, 0.2, 0, true);
        Waves::TWO_COLUMNS(jellyGreen, jellyGreen, 3, 0.5, 5, 5, 99, 1);
    });
    s.row(2, {}, 23, [] { Waves::SHORT_COLUMNS_PLUS(jellyBlue, kittenIgloo, kittenIgloo, 0, 3, 0.33); });
    s.row(3, {}, 24, [] { Waves::GROUPED_WAVES_FROM_MIDDLE(jellyBlue, 6, 0.8, 3, 8); });
    s.row(4, {}, 25, [] { nineLines(jellyBlue, bombBigSteel); });
    s.row(5, {}, 25, [] { nineLines(jellyGreen, bombBigSteel); });
    s.row(6, {}, 25, [] { nineLines(jellyPink, jellyRed); });
    s.row(7, {}, 20, [] {
        Waves::TRIANGLE(jellyGreen, jellyGreen, jellyGreen, -180, 3, 0.66);
        Waves::TRIANGLE(jellyYellow, jellyYellow, jellyYellow, 180, 3, 0.66);
    });
    s.row(8, {}, 20, [] {
        Waves::TRIANGLE(jellyPink, jellyBlue, jellyBlue, -180, 3, 0.66);
        Waves::TRIANGLE(jellyPink, jellyBlue, jellyBlue, 180, 3, 0.66);
    });
    s.row(9, {}, 26, [] {
        Waves::TRIANGLE(jellyGreen, jellyPink, jellyBlue, -200, 4, 2, 65, 45);
        Waves::TRIANGLE(jellyYellow, jellyPink, jellyBlue, 200, 4, 2, 65, 45);
    });
    // The igloo wall: the middle igloo lands first, the outer ones last; four kittens frozen in ice
    // come in behind them.
    s.row(10, {}, 28, [] {
        Formations::setFormation(Formations::TANK_WALL);
        Formations::activeOnEnter = true;
        for (double delay : {9, 6, 3, 6, 9}) kittenIgloo(SpawnParams{.delay = delay, .inTime = 1.5});
        for (int k = 0; k < 4; ++k) inside(kitten, {}, icecube);
    });
    // Ice rows: ten blue butterflies in ice over ten bare blue jellyfish...
    s.row(11, 0.92, 29, [&s] {
        rows(ICE_ROWS);
        for (int run = 0; run < 2; ++run) runOfFive(s, butterflyBlue, icecube, 0, 0.5);
        for (int run = 0; run < 2; ++run) runOfFive(s, jellyBlue, nullptr, 2, 0.5);
    });
    // ...then ten bare butterflies over ten pink jellyfish in ice.
    s.row(12, 0.92, 30, [&s] {
        rows(ICE_ROWS);
        for (int run = 0; run < 2; ++run) runOfFive(s, butterflyBlue, nullptr, 2, 0.5);
        for (int run = 0; run < 2; ++run) runOfFive(s, jellyPink, icecube, 0, 0.5);
    });
}

// Level 2-5: a warm-up, then the turtle comes down.
void slot5(LevelScript& s) {
    s.row(0, 1, 20, [] {
        Waves::SPACE_INVADERS(slimeTurtle, slimeTurtle, slimeCrab, slimeCrab, nullptr, 0.1, 3, Sway{{1, 1}});
    });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossTurtle>, BGM::BOSS_1, -250, 160, 3); });
}

// Level 2-6: a warm-up, then the hover tank comes down.
void slot6(LevelScript& s) {
    s.row(0, 1, 20, [] { Waves::DIAMOND(squid, birdGull, crabSwirly, true, 1.33); });
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossTankB>, BGM::BOSS_4, -250, 150, 3); });
}

const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

Level2::Level2() : LevelScript(2, SLOTS) {}
