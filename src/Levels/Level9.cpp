/*
 * Builds the foes of world 9. Level9's constructor hands SLOTS to LevelScript, whose spawnWaves
 * calls the function of the running slot, and that function goes through its whole table on each
 * call. Where there is a base, it sets the speed first; then every row compares its index with the
 * current wave, and only a match sets its own speed and time and runs its lambda. The functions
 * keep no state between calls, and a wave that no row names spawns nothing. Two waves of slot 4
 * also depend on Waves::core, which the mini-boss spawner has to fill before the shield is built.
 */
#include "Levels/Level9.h"

#include "Foes/Armors.h"
#include "Foes/Beetles.h"
#include "Foes/BigBombs.h"
#include "Foes/BossEyeballB.h"
#include "Foes/BossGodly.h"
#include "Foes/Clouds.h"
#include "Foes/Containers.h"
#include "Foes/ElectricAndMudSlimes.h"
#include "Foes/FireBirdAndRedBat.h"
#include "Foes/Flyers.h"
#include "Foes/Golems.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/IceSprites.h"
#include "Foes/Idols.h"
#include "Foes/Monoliths.h"
#include "Foes/RedCrystalAndPlasmaFlame.h"
#include "Foes/Rings.h"
#include "Foes/Runes.h"
#include "Foes/SpikeBalls.h"
#include "Levels/RuneShields.h"

// The sky. Each slot's function is its wave table, one row a line: wave, its own speed multiplier (blank:
// the slot's base stays), its time limit, then the spawns in order. Every multiplier the script sets
// carries the world's own addend, written out as the sum. The rune-shield waves of 9-4 are built by hand.
namespace {

using Sway = Waves::Sway;
using Ring = Waves::Ring;
using Riders = std::array<FoeKind, 4>;
// Fills an optional place in a spawner call so that a later argument can still be given by
// position. As std::nullopt it converts to an empty optional of whatever type the parameter has.
constexpr auto none = std::nullopt;

// These constants have static storage, so the wave lambdas below can name them without a capture.
// A FoeKind is something to call to build a foe, not a foe itself, so one constant can serve many
// spawns.
const FoeKind cloudSmall = kindOf<CloudSmall>;
const FoeKind cloudWater = kindOf<CloudWater>;
const FoeKind cloudIce = kindOf<CloudIce>;
const FoeKind cloudWind = kindOf<CloudWind>;
const FoeKind cloudThunder = kindOf<CloudThunder>;
const FoeKind birdThunder = kindOf<BirdThunder>;
const FoeKind birdGull = kindOf<BirdGull>;
const FoeKind beetleGold = kindOf<BeetleGold>;
const FoeKind idolYellow = kindOf<IdolYellow>;
const FoeKind idolRed = kindOf<IdolRed>;
const FoeKind idolIce = kindOf<IdolIce>;
const FoeKind idolIceBig = kindOf<IdolIceBig>;
const FoeKind spikeBallIce = kindOf<SpikeBallIce>;
const FoeKind wraithIce = kindOf<WraithIce>;
const FoeKind crystalBlue = kindOf<CrystalBlue>;
// The leading :: picks the global foe class; plain Ring in this namespace is the alias of
// Waves::Ring, which describes foes set round another.
const FoeKind ring = kindOf<::Ring>;
const FoeKind ringBomb = kindOf<RingBomb>;
const FoeKind runeYellow = kindOf<RuneYellow>;
const FoeKind slimePikachu = kindOf<SlimePikachu>;
const FoeKind slimePichu = kindOf<SlimePichu>;
const FoeKind bombBigSteel = kindOf<BombBigSteel>;
const FoeKind bubbleBig = kindOf<BubbleBig>;
const FoeKind icecube = kindOf<Icecube>;
const FoeKind armorCircle = kindOf<ArmorCircle>;
const FoeKind armorTriangle = kindOf<ArmorTriangle>;
const FoeKind armorGold = kindOf<ArmorGold>;
const FoeKind armorDemon = kindOf<ArmorDemon>;
const FoeKind golemGold = kindOf<GolemGold>;
const FoeKind birdFire = kindOf<BirdFire>;
const FoeKind crystalRed = kindOf<CrystalRed>;

// ---- the rune shields of 9-4 ----

// Waves 9 and 12: the golem the mini-boss spawner just built, shielded by a ring of yellow runes round it.
void shieldedGolem(const Ring& runes) {
    // Shields whatever foe Waves::core holds at this moment, so it has to come after MINIBOSS in
    // the same lambda; called before it, it would not see the new golem.
    RuneShields::shield(Waves::core.get(), Waves::makeOrbitals(runes));
}

// ---- the slots ----

// Level 9-1: galleries and invader rows of clouds, the last ones riding in bubbles.
void slot1(LevelScript& s) {
    // No row of this slot gives a multiplier of its own, so 1.02 holds for waves 0 to 12.
    s.base(1.02);
    s.row(0, {}, 18, [] { Waves::SHOOTING_GALLERY(cloudSmall, cloudSmall, 8, 1, 0, 7); });
    s.row(1, {}, 22, [] { Waves::SHOOTING_GALLERY_BIG(cloudWater, cloudWater, cloudSmall, cloudSmall, 6, 3, 2.2, 1, 0, 15, 7); });
    s.row(2, {}, 28, [] {
        Waves::MINIBOSS(cloudWind, true, 100, none, Ring{cloudWind, 120, 1, 60, 0}, Ring{cloudWater, 170, 1, 60, 30});
    });
    s.row(3, {}, 28, [] {
        Waves::MINIBOSS(cloudIce, true, 100, none, Ring{cloudIce, 120, 1, 60, 0}, Ring{cloudWind, 170, 1, 60, 30});
    });
    s.row(4, {}, 25, [] {
        Waves::SPACE_INVADERS(cloudWind, cloudWind, cloudWater, cloudWater, nullptr, 0.2, 1, Sway{{1, 0.5}}, none, true);
    });
    s.row(5, {}, 25, [] {
        Waves::SPACE_INVADERS(cloudIce, cloudIce, cloudWater, cloudWater, nullptr, 0.2, 1, Sway{{1, 0.5}}, none, true);
    });
    // A wave may call several spawners: both triangles are built in the same call and share the
    // limit of 28, which row sets before the lambda runs. Wave 7 keeps the gulls on 170 but trades
    // the 3 and the 2 between the two calls.
    s.row(6, {}, 28, [] {
        Waves::TRIANGLE(cloudWater, cloudWater, cloudWater, -170, 3, 0.66, 99, 60);
        Waves::TRIANGLE(birdGull, birdGull, birdGull, 170, 2, 0.66, 99, 60);
    });
    s.row(7, {}, 28, [] {
        Waves::TRIANGLE(birdGull, birdGull, birdGull, 170, 3, 0.66, 99, 60);
        Waves::TRIANGLE(cloudWind, cloudWind, cloudWind, -170, 2, 0.66, 99, 60);
    });
    s.row(8, {}, 27, [] { Waves::SHOOTING_GALLERY_BIG(cloudIce, cloudIce, cloudSmall, cloudSmall, 6, 3, 2.2, 1, 0, 15, 7); });
    s.row(9, {}, 27, [] { Waves::SHOOTING_GALLERY_BIG(cloudWind, cloudWind, cloudIce, cloudIce, 5, 5, 2.5, 2.5, 0, 16, 12); });
    // The order of the four Riders entries matters: bubbleBig takes the last two here, the first
    // two in wave 11 and all four in wave 12. The array is passed by position, so the none and
    // true before it have to stay.
    s.row(10, {}, 28, [] {
        Waves::SPACE_INVADERS(cloudWind, cloudWind, cloudSmall, cloudSmall, nullptr, 0.2, 3, Sway{{1, 0.5}}, none, true,
                              Riders{nullptr, nullptr, bubbleBig, bubbleBig});
    });
    s.row(11, {}, 28, [] {
        Waves::SPACE_INVADERS(cloudIce, cloudIce, cloudWater, cloudWater, nullptr, 0.2, 3, Sway{{1, 0.5}}, none, true,
                              Riders{bubbleBig, bubbleBig, nullptr, nullptr});
    });
    s.row(12, {}, 30, [] {
        Waves::SPACE_INVADERS(cloudWater, cloudWater, cloudWater, cloudWater, nullptr, 0.2, 4.5, Sway{{1, 0.5}}, none,
                              true, Riders{bubbleBig, bubbleBig, bubbleBig, bubbleBig});
    });
}

// Level 9-2: the storm, with thunder birds, armoured knights and big steel bombs.
void slot2(LevelScript& s) {
    // Holds for waves 0 to 9. On wave 10 the speed is first set to 1.01 here, rows 0 to 9 return
    // at once, and row 10 then sets 1.03 and a limit of 26 before it spawns.
    s.base(1.01);
    s.row(0, {}, 18, [] { Waves::STRONG_WALL(birdThunder, birdThunder, cloudThunder, 1, 3); });
    s.row(1, {}, 25, [] { Waves::STRONG_WALL(armorCircle, armorCircle, cloudThunder, 1, 3); });
    s.row(2, {}, 22, [] { Waves::TRIANGLE(birdThunder, birdThunder, cloudThunder, 0, 4, 0.5, 110, 50); });
    s.row(3, {}, 25, [] { Waves::STRONG_WALL(armorTriangle, armorTriangle, slimePikachu, 1, 3); });
    s.row(4, {}, 22, [] { Waves::TRIANGLE(armorTriangle, cloudThunder, cloudThunder, 0, 4, 0.5, 110, 50); });
    // The last two squares are the same call but for the sign of 200, so a change to one belongs
    // in the other to keep the pair mirrored. Wave 8 repeats all three calls with armorTriangle in
    // place of armorCircle.
    s.row(5, {}, 22, [] {
        Waves::SQUARE(cloudThunder, cloudThunder, bombBigSteel, 0, 80, 2, 0.66, 0, 80, 60, 2, 20);
        Waves::SQUARE(armorCircle, armorCircle, bombBigSteel, 200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
        Waves::SQUARE(armorCircle, armorCircle, bombBigSteel, -200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
    });
    s.row(6, {}, 23, [] { Waves::SQUARE(armorCircle, slimePichu, slimePichu, 0, 80, 4, 0.33, 0, 90, 60, 2, 50); });
    s.row(7, {}, 24, [] { Waves::SQUARE(armorTriangle, slimePikachu, slimePikachu, 0, 80, 4, 0.33, 0, 90, 60, 2, 50); });
    s.row(8, {}, 26, [] {
        Waves::SQUARE(cloudThunder, cloudThunder, bombBigSteel, 0, 80, 2, 0.66, 0, 80, 60, 2, 20);
        Waves::SQUARE(armorTriangle, armorTriangle, bombBigSteel, 200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
        Waves::SQUARE(armorTriangle, armorTriangle, bombBigSteel, -200, 80, 2, 0.66, 0.33, 80, 60, 2, 20);
    });
    s.row(9, {}, 27, [] {
        Waves::SQUARE(armorCircle, armorCircle, bombBigSteel, 200, 80, 3, 0.66, 0.33, 80, 60, 2, 20);
        Waves::SQUARE(armorCircle, armorCircle, bombBigSteel, -200, 80, 3, 0.66, 0.33, 80, 60, 2, 20);
    });
    // Waves 10 to 12 use the same numbers in their SQUARE calls; only the foe kinds and the time
    // limits of 26, 24 and 28 differ between them.
    s.row(10, 1.03, 26, [] {
        Waves::SQUARE(armorCircle, beetleGold, armorCircle, 200, 80, 3, 1, 0.33, 100, 60, 2, 20);
        Waves::SQUARE(armorCircle, beetleGold, armorCircle, -200, 80, 3, 1, 0.33, 100, 60, 2, 20);
    });
    s.row(11, 1.03, 24, [] {
        Waves::SQUARE(beetleGold, birdThunder, beetleGold, 200, 80, 3, 1, 0.33, 100, 60, 2, 20);
        Waves::SQUARE(beetleGold, birdThunder, beetleGold, -200, 80, 3, 1, 0.33, 100, 60, 2, 20);
    });
    s.row(12, 1.03, 28, [] {
        Waves::SQUARE(beetleGold, cloudThunder, armorTriangle, 200, 80, 3, 1, 0.33, 100, 60, 2, 20);
        Waves::SQUARE(beetleGold, cloudThunder, armorTriangle, -200, 80, 3, 1, 0.33, 100, 60, 2, 20);
    });
}

// Level 9-3: ice clouds, rings and ice idols, crystals ringed with spike balls and ice cubes.
void slot3(LevelScript& s) {
    s.base(1.01);
    s.row(0, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(cloudSmall, cloudSmall, crystalBlue, 0, 1, 0.5); });
    // The lowercase ring is a foe kind and goes where the spawner wants a foe. The none on each
    // side of the Sway keeps it in the second optional place, while wave 9 gives its Sway in the
    // first.
    s.row(1, {}, 25, [] {
        Waves::TRIANGLE(cloudIce, cloudIce, cloudIce, 0, 4, 0.5, 100, 65);
        Waves::MINIBOSS_DOUBLE(ring, ring, true, false, none, Sway{{1, 1}}, none, true);
    });
    s.row(2, {}, 25, [] {
        Waves::TRIANGLE(cloudSmall, cloudSmall, cloudSmall, -180, 4, 0.33, 80, 55);
        Waves::TRIANGLE(spikeBallIce, spikeBallIce, spikeBallIce, 180, 3, 0.33, 80, 55);
    });
    s.row(3, {}, 25, [] {
        Waves::TRIANGLE(ring, ring, ring, 180, 2, 0.33, 80, 55);
        Waves::TRIANGLE(idolIce, idolIceBig, idolIce, -180, 3, 0.33, 80, 55);
    });
    s.row(4, {}, 25, [] { Waves::TRIANGLE(ring, ring, ring, 0, 4, 0.5, 100, 65); });
    s.row(5, {}, 23, [] { Waves::SQUARE(cloudIce, cloudIce, idolIceBig, 0, 80, 4, 1, 0, 120, 60, 2, 20); });
    s.row(6, {}, 24, [] { Waves::SQUARE(idolIceBig, idolIce, ring, 0, 80, 4, 1, 0, 120, 60, 2, 20); });
    s.row(7, {}, 23, [] { Waves::SQUARE(spikeBallIce, spikeBallIce, wraithIce, 0, 80, 4, 1, 0, 120, 60, 2, 20); });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS(crystalBlue, true, 75, none, Ring{spikeBallIce, 100, 1, 60, 0}, Ring{cloudIce, 130, 1, 60, 30});
    });
    s.row(9, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(crystalBlue, crystalBlue, true, false, Sway{{1, 1}}, none, Ring{cloudIce, 100, 0.5, 90, 0});
    });
    s.row(10, {}, 26, [] {
        Waves::SPACE_INVADERS(cloudSmall, cloudIce, cloudSmall, cloudIce, nullptr, 0.2, 2, Sway{{1, 1}}, none, true,
                              Riders{icecube, icecube, icecube, nullptr});
    });
    s.row(11, {}, 28, [] {
        Waves::MINIBOSS_DOUBLE(crystalBlue, crystalBlue, true, false, none, none, Ring{spikeBallIce, 100, 0.5, 60, 0});
    });
    // The kind in a Ring may equal the foe in the middle: crystalBlue is both here. The two rings
    // carry 1 and -1 in their third field.
    s.row(12, {}, 30, [] {
        Waves::MINIBOSS(crystalBlue, true, 25, none, Ring{crystalBlue, 80, 1, 180, 0}, Ring{icecube, 160, -1, 45, 30});
    });
}

// Level 9-4: the temple above the clouds, whose foes hide under rune shields.
void slot4(LevelScript& s) {
    s.base(1.02);
    s.row(0, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolYellow, idolYellow, armorGold, 0, 1, 4); });
    s.row(1, {}, 23, [] { Waves::STRONG_WALL(armorCircle, armorGold, idolYellow, 2, 6); });
    s.row(2, {}, 20, [] { Waves::TWO_SPLIT_ROWS_PLUS(idolRed, idolRed, armorDemon, 0, 1, 4); });
    s.row(3, {}, 23, [] { Waves::STRONG_WALL(armorCircle, armorDemon, idolRed, 2, 6); });
    s.row(4, {}, 23, [] {
        Waves::SQUARE(birdThunder, birdThunder, ring, 180, 60, 3, 0.5, 2, 85, 60, 2, 20);
        Waves::SQUARE(birdFire, birdFire, ring, -180, 60, 3, 0.5, 0, 85, 60, 2, 20);
    });
    // Eight kinds, taken as one ordered list that reads the same from either end; swapping a
    // single entry breaks that symmetry.
    s.row(5, {}, 28, [] {
        RuneShields::spikeBallSquad({birdThunder, cloudThunder, cloudThunder, birdThunder, birdThunder, cloudThunder,
                                     cloudThunder, birdThunder});
    });
    s.row(6, {}, 28, [] { RuneShields::twinShielded(crystalRed, Ring{runeYellow, 110, 1, 90, 0}); });
    s.row(7, {}, 27, [] {
        Waves::MINIBOSS_DOUBLE(armorDemon, armorDemon, true, true);
        Waves::MINIBOSS(crystalRed, true, 25);
    });
    s.row(8, {}, 25, [] {
        Waves::MINIBOSS_DOUBLE(armorGold, armorGold, false, false, none, none, Ring{ring, 110, 1, 180, 0});
    });
    // MINIBOSS gets only the kind here and leaves the rest to its defaults, while wave 12 spells
    // out three more arguments. In both waves the golem is built first and shielded second.
    s.row(9, {}, 31, [] {
        Waves::MINIBOSS(golemGold);
        shieldedGolem(Ring{runeYellow, 180, 1, 180, 0});
    });
    s.row(10, {}, 26, [] {
        Waves::MINIBOSS_DOUBLE(crystalRed, crystalRed, true, false, none, none, Ring{birdFire, 110, 1, 90, 0});
    });
    // The shield helper takes the crystal's kind and all three rings itself, so unlike waves 9 and
    // 12 this one needs no MINIBOSS call before it.
    s.row(11, {}, 29, [] {
        RuneShields::shieldedRings(crystalRed, Ring{runeYellow, 150, 1, 90, 45}, Ring{ring, 100, -1, 90, 0},
                                   Ring{ringBomb, 190, -0.5, 120, 0});
    });
    s.row(12, {}, 38, [] {
        Waves::MINIBOSS(golemGold, false, 200, none);
        shieldedGolem(Ring{runeYellow, 180, 1, 90, 0});
    });
}

// Level 9-5: armoured knights behind a wall of ring bombs, then the godly one comes down.
void slot5(LevelScript& s) {
    // There is no base in this slot, so the wave brings its own 1.03.
    s.row(0, 1.03, 22, [] { Waves::STRONG_WALL(armorCircle, armorCircle, ringBomb, 1, 2); });
    // Blank speed and time mean that this function sets neither for the boss wave. The boss eases
    // from -260 to 180, 440 units in 3 seconds, fast at first and slowing towards the end.
    // Capturing s by reference is sound because row runs the lambda before it returns.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossGodly>, BGM::BOSS_3, -260, 180, 3); });
}

// Level 9-6: thunder birds and rings in a wall, then the great eye comes down.
void slot6(LevelScript& s) {
    s.row(0, 1.03, 22, [] { Waves::STRONG_WALL(birdThunder, birdThunder, ring, 4, 6); });
    // The same entry as in slot 5 but slower: 430 units, from -250 to 180, in 4 seconds.
    s.row(1, {}, {}, [&s] { s.bossDescends(kindOf<BossEyeballB>, BGM::BOSS_3, -250, 180, 4); });
}

// A function's position is its slot number less one, so slot 3 is found at index 2. LevelScript
// keeps a reference to this array and not a copy, so it has to outlive the level; a local or
// temporary array would leave that reference dangling.
const LevelScript::Slots SLOTS{&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};

} // namespace

// The 9 also selects music and background: worldTrack(9) reads entry 8 of WORLDS, SkyTheme. It has
// to agree with this level's place in that table.
Level9::Level9() : LevelScript(9, SLOTS) {}
