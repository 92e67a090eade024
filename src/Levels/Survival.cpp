/*
 * Runs an endless level by random draws. The constructor picks a block of name lists from world
 * and slot, sets the starting speed and turns the names into the shared static pools. Each
 * spawnWaves call then updates time, speed and damage, draws a template number and hands it to
 * spawnTemplate, whose rows fill their places through getFoe. The draws made here go through the
 * uniform pointer, so a fixed sequence of numbers gives the same templates and kinds again. The
 * pools belong to the class, so building a second Survival changes what an earlier one draws.
 */
#include "Levels/Survival.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "Foes/EmptyFoe.h"
#include "Levels/LevelScripts.h"
#include "platform/system/Random.h"

// A pointer, so that a fixed sequence can take its place. A replacement has to stay in [0, 1),
// since its results are scaled into indexes.
double (*Survival::uniform)() = &pf::Random::next;

namespace {

using Names = std::vector<std::string_view>;

// One block of the run: the base multiplier and the ten pools by kind name. A name listed twice is
// drawn twice as often.
struct Block {
    // spawnWaves adds its step before it builds a wave, so in block 1 with a step of 0.035 the
    // first wave runs at 0.96 + 0.035 = 0.995.
    double base;
    // An empty list is allowed. Repeats set the odds: in the mixed block SpikeBallCopper fills 3
    // of the 11 spikeballs entries, so a plain draw gives it 3 times in 11. The blocks below must
    // name the members in this order, as C++ demands of designated initialisers.
    Names tiny, weak, medium, strong, miniboss, superminiboss, spikeballs, obstacle, orbit, bomb;
};

// Blocks 1 to 9 are the worlds, 10 world 10's own slot, 0 all worlds together.
const std::array<Block, 11> BLOCKS{{
    // All worlds (world 10, slot 7).
    {.base = 1.02,
     .tiny = {"AlienRed", "CloudSmall", "Kitten", "RuneYellow"},
     .weak = {"Cactus",        "IdolRed",         "IdolYellow", "IdolBlue",        "IdolGreen",
              "JellyfishBlue", "JellyfishPink",   "AlienPale",  "AlienPink",       "CloudSmall",
              "CloudThunder",  "CloudIce",        "CloudWater", "CloudWind",       "BoneKitten",
              "BoneSlime",     "BushRed",         "BushBlack",  "SpiderBlack",     "SpiderPink",
              "Mushroom",      "BushGreen",       "BushWhite",  "SlimePikachu",    "SlimePichu",
              "IdolCopper",    "IdolSteel",       "IdolFire",   "SlimeRed",        "SlimeCarrot",
              "SlimeGreen",    "SlimeMud",        "SlimeSnow",  "SlimeTurtle",     "SlimeCrab",
              "ButterflyBlue", "ButterflyYellow", "IdolWood",   "BushGreenFlower", "IdolIce"},
     .medium = {"CactusFlower",   "RuneRed",         "SlingerSword",  "SlingerGun",      "JellyfishYellow",
                "JellyfishGreen", "AlienPaleBig",    "AlienPinkBig",  "StarPale",        "StarYellow",
                "MeteorMedium",   "BirdThunder",     "BirdGull",      "BirdFire",        "BeetleBlack",
                "BeetleBrown",    "BeetleRed",       "BeetleGold",    "BatPink",         "BatBlack",
                "BatRed",         "SpriteLightning", "SpriteThunder", "SpriteOrange",    "SpriteRed",
                "SpriteIce",      "SpriteSnow",      "SpikeBallFire", "ButterflyPurple", "ButterflyRed",
                "JellyGreen",     "IdolIceBig",      "SpikeBallIce",  "SpikeBallGreen"},
     .strong = {"PufferFish",    "JellyfishRed",  "UfoCopper",           "UfoSteel",
                "MeteorBig",     "FlybotSteel",   "FlybotCopper",        "Ring",
                "ArmorCircle",   "ArmorTriangle", "BunnyBrown",          "BunnyGrass",
                "BunnySnow",     "Tree",          "WraithDark",          "WraithFire",
                "WraithThunder", "WraithIce",     "MonolithCosmicSmall", "WaspYellow",
                "WaspRed",       "KittenIgloo",   "KittenFort"},
     .miniboss = {"Squid",           "AlienRedBig",  "UfoSteelBig",     "UfoCopperBig",  "MeteorHuge",
                  "FlybotCopperBig", "CrystalBlue",  "CrystalRed",      "ArmorDemon",    "ArmorGold",
                  "WormHead",        "BushBlackBig", "BushRedBig",      "BushGreenBig",  "PlasmaSpark",
                  "PlasmaFlame",     "SlimeRedBig",  "SlimeMudBig",     "SlimeGreenBig", "SlimeSnowBig",
                  "Dragonfly",       "MightyOak",    "MonolithEmerald", "MonolithIce",   "MonolithRuby",
                  "CactusBig"},
     .superminiboss = {"FlybotSteelBig", "GolemGold", "GolemIce", "GolemRock", "CoralMonster",
                       "MonolithCosmic"},
     .spikeballs = {"SpikeBallCopper", "SpikeBallCopper", "SpikeBallCopper", "SpikeBallSteel",
                    "SpikeBallSteel", "SpikeBallSteel", "MeteorMedium", "Bubble", "Honeycomb", "Icecube",
                    "BoneSpine"},
     .obstacle = {"MeteorSmall", "MeteorTiny", "RockFire", "Icecube", "Bubble", "BubbleBig", "Honeycomb",
                  "BoneSpine"},
     .orbit = {"BombT", "BombC", "BombO", "BombX", "BombMediumCopper", "BombMediumSteel", "BombMissile",
               "MeteorSmall", "MeteorTiny", "RingBomb"},
     .bomb = {"BombBigSteel", "BombBigCopper"}},
    // 1: forest.
    {.base = 0.96,
     .tiny = {"Kitten"},
     .weak = {"SlimeGreen", "SlimeCarrot", "BushGreen", "BushGreen", "IdolWood", "IdolWood", "BushRed",
              "Mushroom", "Kitten"},
     .medium = {"ButterflyPurple", "ButterflyRed", "SpikeBallGreen", "SpikeBallGreen", "BushGreenFlower",
                "BushGreenFlower", "JellyGreen"},
     .strong = {"BunnyGrass", "KittenFort", "BunnyBrown"},
     .miniboss = {"BushGreenBig", "MightyOak", "BushRedBig", "MonolithEmerald"},
     .superminiboss = {},
     .spikeballs = {"SpikeBallGreen"},
     .obstacle = {},
     .orbit = {},
     .bomb = {}},
    // 2: beach.
    {.base = 0.95,
     .tiny = {},
     .weak = {"JellyfishPink", "JellyfishBlue", "SlimeCrab", "SlimeTurtle", "ButterflyBlue"},
     .medium = {"CrabSpiky", "CrabSwirly", "BirdGull", "JellyfishGreen", "JellyfishYellow"},
     .strong = {"PufferFish", "PufferFish", "JellyfishRed", "JellyfishRed", "KittenIgloo"},
     .miniboss = {"Squid"},
     .superminiboss = {"CoralMonster"},
     .spikeballs = {"SpikeBallSteel", "SpikeBallSteel", "SpikeBallSteel", "BubbleBig"},
     .obstacle = {"Bubble", "Bubble", "Bubble", "BubbleBig", "BubbleBig", "BubbleBig"},
     .orbit = {"Bubble"},
     .bomb = {"BombBigSteel"}},
    // 3: desert.
    {.base = 0.96,
     .tiny = {},
     .weak = {"Cactus", "IdolRed", "IdolBlue", "IdolYellow", "IdolGreen"},
     .medium = {"CactusFlower", "CactusFlower", "BeetleGold", "BeetleBrown", "BeetleRed", "RuneRed",
                "SlingerSword", "SlingerSword", "SlingerGun", "RuneYellow", "Cactus"},
     .strong = {"WraithThunder", "WraithThunder"},
     .miniboss = {"CactusBig", "MonolithRuby"},
     .superminiboss = {"GolemRock"},
     .spikeballs = {"SpikeBallCopper"},
     .obstacle = {},
     .orbit = {"BombX", "BombT", "BombMediumCopper"},
     .bomb = {"BombBigCopper"}},
    // 4: glacier.
    {.base = 1.03,
     .tiny = {"Kitten", "CloudSmall"},
     .weak = {"IdolIce", "IdolIce", "BushWhite", "BushWhite", "SlimeSnow", "SlimeSnow", "CloudIce"},
     .medium = {"IdolIceBig", "SpikeBallIce", "SpriteSnow", "SpriteIce"},
     .strong = {"BunnySnow", "KittenIgloo", "WraithIce"},
     .miniboss = {"MonolithIce", "SlimeSnowBig", "CrystalBlue"},
     .superminiboss = {"GolemIce"},
     .spikeballs = {"SpikeBallIce", "SpikeBallSteel"},
     .obstacle = {"Icecube", "Icecube", "Icecube", "Icecube"},
     .orbit = {},
     .bomb = {"BombBigSteel"}},
    // 5: jungle.
    {.base = 1,
     .tiny = {},
     .weak = {"SlimeMud", "SlimeMud", "Mushroom", "ButterflyBlue", "ButterflyYellow", "BushGreen",
              "BushGreenFlower", "IdolWood"},
     .medium = {"ButterflyRed", "ButterflyPurple", "JellyGreen", "JellyGreen", "BeetleBrown", "BeetleRed",
                "BeetleGold"},
     .strong = {"WaspRed", "WaspYellow"},
     .miniboss = {"SlimeMudBig", "SlimeMudBig", "MonolithEmerald", "Dragonfly", "Dragonfly", "MightyOak",
                  "BushGreenBig"},
     .superminiboss = {},
     .spikeballs = {},
     .obstacle = {"Honeycomb", "Honeycomb", "Honeycomb", "Honeycomb"},
     .orbit = {},
     .bomb = {}},
    // 6: volcano.
    {.base = 0.94,
     .tiny = {},
     .weak = {"IdolFire", "IdolFire", "SlimeRed", "SlimeRed"},
     .medium = {"SpikeBallFire", "SpikeBallFire", "SpriteOrange", "SpriteOrange", "SpriteRed", "SpriteRed",
                "BatRed", "BirdFire", "BirdFire", "BushBlack"},
     .strong = {"WraithFire", "WraithFire", "WraithDark", "WraithThunder", "Tree", "MonolithCosmicSmall"},
     .miniboss = {"SlimeRedBig", "PlasmaFlame", "CrystalRed"},
     .superminiboss = {"MonolithCosmic", "BushBlackBig"},
     .spikeballs = {"RockFire"},
     .obstacle = {"RockFire"},
     .orbit = {"RockFire", "RockFire", "RockFire"},
     .bomb = {}},
    // 7: armory.
    {.base = 0.93,
     .tiny = {},
     .weak = {"SlimePikachu", "SlimePichu", "IdolCopper", "IdolSteel"},
     .medium = {"SpriteLightning", "SpriteLightning", "SpriteThunder", "SpriteThunder"},
     .strong = {"FlybotCopper", "FlybotCopper", "FlybotSteel", "FlybotSteel", "UfoSteel", "UfoCopper"},
     .miniboss = {"PlasmaSpark", "PlasmaSpark", "FlybotCopperBig", "FlybotCopperBig", "UfoSteelBig",
                  "UfoCopperBig"},
     .superminiboss = {"FlybotSteelBig"},
     .spikeballs = {"SpikeBallCopper", "SpikeBallCopper", "SpikeBallSteel", "SpikeBallSteel"},
     .obstacle = {"BombBigSteel", "BombBigCopper"},
     .orbit = {"BombT", "BombC", "BombO", "BombX", "BombMediumCopper", "BombMediumSteel", "BombMissile"},
     .bomb = {"BombBigSteel", "BombBigSteel", "BombBigCopper", "BombBigCopper"}},
    // 8: necropolis.
    {.base = 0.98,
     .tiny = {},
     .weak = {"BoneKitten", "BoneKitten", "BoneSlime", "BoneSlime", "BushRed", "BushBlack", "SpiderBlack",
              "SpiderPink", "Mushroom"},
     .medium = {"BeetleRed", "BeetleBlack", "BatPink", "BatBlack"},
     .strong = {"BunnyBrown", "Tree", "WraithDark", "WraithDark", "WraithFire"},
     .miniboss = {"BushBlackBig", "BushRedBig", "WormHead", "WormHead", "CrystalRed"},
     .superminiboss = {"BushBlackBig"},
     .spikeballs = {"SpikeBallSteel"},
     .obstacle = {"BoneSpine", "BoneSpine", "BoneSpine", "BoneSpine"},
     .orbit = {"BoneSpine", "BoneSpine"},
     .bomb = {"BombBigSteel", "BombBigSteel", "BoneSpine"}},
    // 9: sky.
    {.base = 1,
     .tiny = {"CloudSmall"},
     .weak = {"CloudIce", "CloudThunder", "CloudWater", "CloudWind", "CloudSmall"},
     .medium = {"BirdThunder", "BirdThunder", "BirdGull", "BeetleGold"},
     .strong = {"Ring", "ArmorCircle", "ArmorTriangle"},
     .miniboss = {"CrystalBlue", "CrystalRed", "ArmorGold", "ArmorDemon"},
     .superminiboss = {"GolemGold"},
     .spikeballs = {"BubbleBig", "BubbleBig", "Icecube"},
     .obstacle = {"Icecube", "Icecube", "Bubble", "Bubble"},
     .orbit = {"RingBomb", "RingBomb", "RingBomb", "Bubble", "Bubble"},
     .bomb = {}},
    // 10: galaxy, its own slot 6.
    {.base = 1.02,
     .tiny = {"AlienRed"},
     .weak = {"AlienPink", "AlienPink", "AlienPale", "AlienPale"},
     .medium = {"AlienPaleBig", "AlienPinkBig", "StarPale", "StarYellow", "MeteorMedium"},
     .strong = {"UfoCopper", "UfoCopper", "UfoSteel", "UfoSteel", "MeteorBig", "MeteorBig", "FlybotSteel",
                "FlybotCopper"},
     .miniboss = {"AlienRedBig", "AlienRedBig", "UfoSteelBig", "UfoSteelBig", "UfoCopperBig", "UfoCopperBig",
                  "MeteorHuge", "MeteorHuge", "FlybotCopperBig"},
     .superminiboss = {"FlybotSteelBig"},
     .spikeballs = {"SpikeBallCopper", "SpikeBallSteel", "MeteorMedium", "MeteorMedium"},
     .obstacle = {"MeteorSmall", "MeteorSmall", "MeteorTiny"},
     .orbit = {"BombT", "BombC", "BombO", "BombX", "BombMediumCopper", "BombMediumSteel", "BombMissile",
               "MeteorSmall", "MeteorTiny"},
     .bomb = {"BombBigSteel", "BombBigCopper"}},
}};

// Clamps before the cast to an unsigned type, so -1 gives block 0 and 12 gives block 10 instead of
// a read outside the array.
const Block& block(int index) {
    return BLOCKS[std::size_t(std::clamp(index, 0, 10))];
}

// Keeps one entry for each name, repeats included, so the odds written in the lists carry over.
// The registry is asked here and not at draw time, so a kind registered later appears only when
// the pools are built again.
Survival::Pool resolve(const Names& names) {
    Survival::Pool pool;
    pool.reserve(names.size());
    for (std::string_view name : names)
        pool.push_back(Survival::kindNamed(name));
    return pool;
}

} // namespace

// Falls back to EmptyFoe instead of null, so a pool is as long as its name list and its entries
// can be called. A null from getFoe therefore means an empty pool, not an unknown name.
FoeKind Survival::kindNamed(std::string_view name) {
    if (FoeKind kind = FoeKinds::find(name)) return kind;
    return kindOf<EmptyFoe>;
}

// Asks the registry afresh on each call and walks all eleven blocks, not just the one in play. The
// set does the sorting and drops the repeats.
std::vector<std::string_view> Survival::standIns() {
    std::set<std::string_view> missing;
    for (const Block& b : BLOCKS)
        for (const Names* names : {&b.tiny, &b.weak, &b.medium, &b.strong, &b.miniboss, &b.superminiboss,
                                   &b.spikeballs, &b.obstacle, &b.orbit, &b.bomb})
            for (std::string_view name : *names)
                if (!FoeKinds::find(name)) missing.insert(name);
    // The views point at the string literals in BLOCKS, so they outlive the set.
    return {missing.begin(), missing.end()};
}

void Survival::usePools(int index) {
    const Block& b = block(index);
    // All ten pools are assigned, empty lists too; otherwise a world without bombs would keep
    // those of the run before it.
    tiny = resolve(b.tiny);
    weak = resolve(b.weak);
    medium = resolve(b.medium);
    strong = resolve(b.strong);
    miniboss = resolve(b.miniboss);
    superminiboss = resolve(b.superminiboss);
    spikeballs = resolve(b.spikeballs);
    obstacle = resolve(b.obstacle);
    orbit = resolve(b.orbit);
    bomb = resolve(b.bomb);
}

// Only reads the table; the constructor puts the value in force.
double Survival::baseMultiplier(int index) {
    return block(index).base;
}

Survival::Survival() {
    // The lower bound matters because block 0 is the mixed one: a world of 0 would otherwise draw
    // from all worlds.
    const int world = std::clamp(kit::runWorld(), 1, 10);
    const bool mixed = world == 10 && kit::runSlot() == 7;
    music = LevelScripts::worldTrack(world);
    // Replaces the world theme set just above. With four tracks a draw of 0.6 gives 2.4, cut to
    // index 2, the third entry.
    if (mixed)
        music = LevelScripts::BOSS_TRACKS[std::size_t(uniform() * double(LevelScripts::BOSS_TRACKS.size()))];
    init();
    // The background is made while the speed is 1; the block's own multiplier is set after it.
    kit::waveSpeed(1);
    // spawnWaves lowers this from its last value, so a run has to begin at 1.
    kit::survivalDamage(1);
    bg->createBackground(Background::survivalRow(world, kit::runSlot()));
    // Slot 7 of world 10 gives 0 here and its other slots give 10; worlds 1 to 9 use their own
    // number whatever the slot.
    const int blockIndex = mixed ? 0 : world;
    kit::waveSpeed(baseMultiplier(blockIndex));
    // Has to be done before the first spawnWaves, which tests superminiboss and draws from the
    // pools.
    usePools(blockIndex);
}

void Survival::spawnWaves() {
    // Wave 10 gets 18 + 2.5 = 20.5. Dividing by 4.0 keeps the quarters: wave 3 gets 18.75, not 18.
    kit::waveTime(18 + wave / 4.0);
    // Added to the value in force, so the steps pile up: ten waves at 0.035 add 0.35. Nothing here
    // caps the sum.
    kit::waveSpeed(kit::waveSpeed() + kit::byDifficulty(0.06, 0.035, 0.02));

    // Reaches the floor of 0.1 after about 45 waves; without the floor it would go on to zero and
    // below.
    kit::survivalDamage(std::max(0.1, kit::survivalDamage() - 0.02));

    // Gives 0 to 96, but the number stands only if it is a large template and the pool for those
    // has names.
    int r = int(uniform() * TEMPLATES);
    // Forgets the last wave's kind, so the first sticky draw of a wave is a fresh pick.
    prevFoe = nullptr;
    // A number below 92 is drawn again over 0 to 91. With names in superminiboss every template
    // still has 1 chance in 97, since 92/97 * 1/92 = 1/97. In blocks 1 and 5 that pool is empty,
    // so the large templates do not come up and each ordinary one has 1 chance in 92.
    if (r < ORDINARY_TEMPLATES || superminiboss.empty()) r = int(uniform() * ORDINARY_TEMPLATES);
    spawnTemplate(r);
}

// Spends one draw on the stickiness test, even when that is 0, and a second only if it goes on to
// pick. The joined form ends here too, so an override sees both kinds of call.
FoeKind Survival::getFoe(const Pool& pool, double stickiness) {
    // The remembered kind comes back without a look at `pool`, so it may be a kind that pool does
    // not hold. A stickiness of 1 repeats for sure once a kind is remembered.
    if (uniform() < stickiness && prevFoe) return prevFoe;
    if (pool.empty()) return nullptr;
    // With 5 entries a draw of 0.5 gives 2.5, cut to index 2. The min holds the index on the last
    // entry should a replaced generator return 1.
    FoeKind picked = pool[std::min(pool.size() - 1, std::size_t(uniform() * double(pool.size())))];
    // A plain draw leaves prevFoe alone, so it can stand between two sticky draws without breaking
    // their link.
    if (stickiness != 0) prevFoe = picked;
    return picked;
}

// Joining copies the entries, so each pool weighs by its length: 4 entries joined with 1 are
// picked 4 times in 5. Empty pools add nothing, which lets a row name a pool that some worlds
// leave empty.
FoeKind Survival::getFoe(std::initializer_list<const Pool*> pools, double stickiness) {
    Pool joined;
    for (const Pool* pool : pools)
        joined.insert(joined.end(), pool->begin(), pool->end());
    return getFoe(joined, stickiness);
}
