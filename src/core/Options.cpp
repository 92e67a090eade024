/*
 * Holds the logic behind the class-level settings. One constant table describes the settings that
 * can be reached by name, with field, range and permitted values; two more list the cheat and
 * handicap flags by position. The save code walks these tables to write, check and restore values,
 * so their names and order shape the save format. The enemy speed is also derived here, from
 * player count, health, mode and multipliers. Derived fields such as moveSpeed are stored, so they
 * change only when their update method runs.
 */
#include "core/Options.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/SaveData.h"
#include "platform/system/DebugConsole.h"
#include "platform/system/StageRate.h"

namespace {

// The length comes from the array type, and an index outside the table reads the nearest end: with
// six entries, 9 reads entry 5 and -1 reads entry 0. Health above the last entry thus counts as
// full.
template <size_t N>
double pick(const double (&table)[N], int index) {
    return table[std::clamp(index, 0, static_cast<int>(N) - 1)];
}

constexpr bool SAVED = true, UNSAVED = false;
constexpr int ANY = 2147483647;
// The range 30 to 60 alone would let 45 through; this list narrows it to two exact rates.
constexpr int FRAME_RATES[] = {30, 60};
// Pointers, because the strings are built at run time while their addresses are constants, which
// lets the table be constexpr.
constexpr const std::string* DIFFICULTIES[] = {&Options::NORMAL, &Options::HARD, &Options::HELL};

// Every scalar setting that is stored or restored by name, one row each; the saved ones first, in the
// order of the save tree.
// clang-format off
constexpr Options::Setting SETTINGS[] = {
    // name                    field                              saved    lo  hi    only / texts
    {"startWave",             &Options::startWave,             SAVED,    1, ANY},   // the wave chooser goes up to the wave reached
    {"startLevel",            &Options::startLevel,            SAVED,    1, 7},
    {"startWorld",            &Options::startWorld,            SAVED,    1, 10},
    {"difficulty",            &Options::difficulty,            SAVED,    0, 0,   {}, DIFFICULTIES},
    {"music",                 &Options::music,                 SAVED,    0, 1},
    {"sound",                 &Options::sound,                 SAVED,    0, 1},
    {"foeSounds",             &Options::foeSounds,             SAVED},
    {"playerSounds",          &Options::playerSounds,          SAVED},
    {"foeHitSounds",          &Options::foeHitSounds,          SAVED},
    {"itemSounds",            &Options::itemSounds,            SAVED},
    {"particleMultiplier",    &Options::particleMultiplier,    SAVED,    0, 1},
    {"backgroundBrightness",  &Options::backgroundBrightness,  SAVED,    0, 1},
    {"backgroundParticles",   &Options::backgroundParticles,   SAVED},
    {"backgroundScrolling",   &Options::backgroundScrolling,   SAVED},
    {"transparentPlayer",     &Options::transparentPlayer,     SAVED},
    {"transparentItems",      &Options::transparentItems,      SAVED},
    {"screenBlendMode",       &Options::screenBlendMode,       SAVED},
    {"language",              &Options::language,              SAVED,    0, Options::LANGUAGE_COUNT - 1},
    {"frameRate",             &Options::frameRate,             SAVED,   30, 60,  FRAME_RATES},
    {"pureDots",              &Options::pureDots,              SAVED},
    {"doubleSpeed",           &Options::doubleSpeed,           SAVED},
    {"useJoystick",           &Options::useJoystick,           SAVED},
    {"flickering",            &Options::flickering,            SAVED},
    {"showScore",             &Options::showScore,             SAVED},
    {"fireButtonDown",        &Options::fireButtonDown,        SAVED},
    {"specialBullet",         &Options::specialBullet,         SAVED},
    {"leftControl",           &Options::leftControl,           SAVED},
    {"forceWidescreenFormat", &Options::forceWidescreenFormat, UNSAVED},
    {"widescreenMode",        &Options::widescreenMode,        UNSAVED},
    {"constrainedGPUmode",    &Options::constrainedGPUmode,    UNSAVED},
    {"selectedBorder",        &Options::selectedBorder,        UNSAVED,  0, ANY},
    {"windowSize",            &Options::windowSize,            UNSAVED,  0, ANY},
    {"inFullscreen",          &Options::inFullscreen,          UNSAVED},
    {"players",               &Options::players,               UNSAVED,  0, ANY},
    {"autofire",              &Options::autofire,              UNSAVED},
    {"autofocus",             &Options::autofocus,             UNSAVED},
};
// clang-format on

} // namespace

bool Options::isControlKind(std::string_view kind) {
    if (kind == MOUSE || kind == KEYBOARD || kind == TOUCH) return true;
    constexpr std::string_view prefix = "gamepad_";
    if (!kind.starts_with(prefix)) return false;
    std::string_view digits = kind.substr(prefix.size());
    // One or two characters and no leading zero, so each slot has a single spelling. "gamepad_07"
    // and "gamepad_100" stop here; "gamepad_12" goes on and fails the slot limit below.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return false;
    int slot = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
    // from_chars stops at the first character it cannot use, so "1x" would parse as 1; comparing
    // end with the end of the text refuses it. "-1" does parse, hence the test for slot >= 0.
    return ec == std::errc() && end == digits.data() + digits.size() && slot >= 0 && slot <= 11;
}

// Mode and player count pick the table, health picks the entry: hearts for one player, players
// alive for a group. Two players with one alive get 0.82 normally and 0.98 in survival. oneHeart
// matters only for a single player outside survival, where one heart then gives 1 and not 0.88.
double Options::baseSpeedFor(int playerCount, int health, bool survival, bool oneHeart, bool bonus) {
    static const double single[] = {0.5, 0.88, 0.94, 1, 1, 1};
    static const double singleOneHP[] = {0.5, 1};
    static const double two[] = {0.5, 0.82, 1};
    static const double three[] = {0.5, 0.82, 0.91, 1};
    static const double four[] = {0.5, 0.82, 0.88, 0.94, 1};
    static const double survivalSingle[] = {0.5, 1};
    static const double survivalTwo[] = {0.5, 0.98, 1};
    static const double survivalThree[] = {0.5, 0.96, 0.98, 1};
    static const double survivalFour[] = {0.5, 0.94, 0.96, 0.98, 1};
    int count = std::clamp(playerCount, 1, 4);
    double speed;
    if (!survival) {
        switch (count) {
        case 1: speed = oneHeart ? pick(singleOneHP, health) : pick(single, health); break;
        case 2: speed = pick(two, health); break;
        case 3: speed = pick(three, health); break;
        default: speed = pick(four, health); break;
        }
    } else {
        switch (count) {
        case 1: speed = pick(survivalSingle, health); break;
        case 2: speed = pick(survivalTwo, health); break;
        case 3: speed = pick(survivalThree, health); break;
        default: speed = pick(survivalFour, health); break;
        }
    }
    // 0.5 is exact in a double and stands only at index 0 of each table, so this equality means
    // health 0 or less. In a bonus that state runs at full speed.
    if (speed == 0.5 && bonus) speed = 1;
    return speed;
}

// Needs a new call after a change to anything it reads: players, the multipliers, oneHP,
// survivalMode or the health behind speedInputs. With four players, three alive and both
// multipliers at 1, baseSpeed and enemySpeed become 0.94.
void Options::setEnemySpeed(double force) {
    SpeedInputs in = speedInputs ? speedInputs() : SpeedInputs{};
    int count = std::clamp(players, 1, 4);
    int health = count == 1 ? in.firstPlayerHP : in.playersAlive;
    baseSpeed = baseSpeedFor(count, health, survivalMode, oneHP, in.isBonus);
    enemySpeed = baseSpeed * enemySpeedMultiplier * enemySpeedMultiplierCheat;
    // A force replaces the product only; baseSpeed keeps the table's value. Zero stands for no
    // force, so it cannot be used to request a standstill.
    if (force != 0) enemySpeed = force;
    // Comes last so that the callback finds the new enemySpeed in place.
    if (updatePatternTimer) updatePatternTimer();
}

// -1, the default argument, means the player's frameRate; another rate is passed on without
// changing that setting.
void Options::setFPS(int rate) { pf::StageRate::set(rate == -1 ? frameRate : rate); }

void Options::updateMoveSpeed() { moveSpeed = doubleSpeed ? 2 : 1; }

// Touches the first player only and replaces whatever kind stood there, a gamepad or touch
// included.
void Options::updateControls() { controls[0] = useJoystick ? KEYBOARD : MOUSE; }

void Options::setSoftwareDefaults() {
    frameRate = 30;
    backgroundParticles = false;
    particleMultiplier = 0;
}

// Clip frames count from 1, languages from 0: language 2 gives frame 3. The clamp turns a stray 9
// into frame 6.
int Options::translateFrame() { return std::clamp(language, 0, LANGUAGE_COUNT - 1) + 1; }

// The table is a compile-time constant, so it can be read while other files' static objects are
// still being built; SaveData::optionsToSave depends on that.
std::span<const Options::Setting> Options::settings() { return SETTINGS; }

const Options::Setting* Options::settingRow(std::string_view name) {
    for (const Setting& s : SETTINGS)
        if (name == s.name) return &s;
    return nullptr;
}

// Hands out a pointer to the live field. Writing through it skips the range check, which is left
// to the caller.
std::optional<Options::SettingRef> Options::setting(std::string_view name) {
    if (const Setting* s = settingRow(name)) return s->field;
    return std::nullopt;
}

// Position matters: the save holds bare true/false values without names and aligns them from the
// end. A new row belongs at the front, or older saves would switch on the wrong cheats.
const std::array<Options::FlagRef, 20>& Options::cheatFlags() {
    static const std::array<FlagRef, 20> flags{{
        {"heartDrops", &heartDrops},
        {"bombDrops", &bombDrops},
        {"starDrops", &starDrops},
        {"swordDrops", &swordDrops},
        {"shieldDrops", &shieldDrops},
        {"moreDrops", &moreDrops},
        {"moreMagnet", &moreMagnet},
        {"increaseAttack5", &increaseAttack5},
        {"increaseAttack10", &increaseAttack10},
        {"increaseAttack15", &increaseAttack15},
        {"decreaseSpeed5", &decreaseSpeed5},
        {"decreaseSpeed10", &decreaseSpeed10},
        {"decreaseSpeed15", &decreaseSpeed15},
        {"allBonus", &allBonus},
        {"extraHeart1", &extraHeart1},
        {"extraHeart2", &extraHeart2},
        {"extraBomb1", &extraBomb1},
        {"extraBomb2", &extraBomb2},
        {"autoBombs", &autoBombs},
        {"invincibility", &invincibility},
    }};
    return flags;
}

// Stored by position like the cheats, in a list of its own.
const std::array<Options::FlagRef, 10>& Options::handicapFlags() {
    static const std::array<FlagRef, 10> flags{{
        {"increaseSpeed5", &increaseSpeed5},
        {"increaseSpeed10", &increaseSpeed10},
        {"increaseSpeed15", &increaseSpeed15},
        {"decreaseAttack5", &decreaseAttack5},
        {"decreaseAttack10", &decreaseAttack10},
        {"decreaseAttack15", &decreaseAttack15},
        {"oneHP", &oneHP},
        {"pacifistMode", &pacifistMode},
        {"disableDeathBombs", &disableDeathBombs},
        {"noClearScreen", &noClearScreen},
    }};
    return flags;
}

// The two time-limit flags stand outside both tables and are matched by hand, so they can be
// reached by name without becoming part of the save.
bool* Options::flag(std::string_view name) {
    for (const auto& f : cheatFlags())
        if (name == f.name) return f.flag;
    for (const auto& f : handicapFlags())
        if (name == f.name) return f.flag;
    if (name == "noTimeLimits") return &noTimeLimits;
    if (name == "shortTimeLimits") return &shortTimeLimits;
    return nullptr;
}

bool Options::load(const nlohmann::json& record) {
    std::string why;
    if (SaveData::loadSettings(record, why)) return true;
    pf::DebugConsole::write("the downloaded settings were not applied: " + why);
    return false;
}

// Repeats the initial values of the class by hand, so a new field or a changed default has to be
// entered in both places.
void Options::reset() {
    startWorld = startLevel = startWave = 1;
    difficulty = NORMAL;
    players = 1;
    playerEnabled = {true, false, false, false};
    player = {0, 0, 0, 0};
    playerSkin = {1, 1, 1, 1};
    playerSub = {0, 0, 0, 0};
    survivalMode = false;
    survivalDamageMultiplier = 1;
    gameMode = SURVIVAL_MODE;
    controls = {MOUSE, GAMEPAD_0, GAMEPAD_0, GAMEPAD_0};
    useJoystick = true;
    doubleSpeed = leftControl = fireButtonDown = specialBullet = autofire = autofocus = false;
    music = sound = musicTemp = soundTemp = 0.7;
    playerSounds = foeHitSounds = itemSounds = foeSounds = true;
    frameRate = 60;
    particleMultiplier = 0;
    backgroundBrightness = 0.4;
    backgroundParticles = false;
    backgroundScrolling = true;
    transparentPlayer = transparentItems = false;
    flickering = true;
    screenBlendMode = pureDots = showScore = false;
    widescreenMode = true;
    forceWidescreenFormat = false;
    constrainedGPUmode = true;
    windowSize = 4;
    inFullscreen = false;
    selectedBorder = 1;
    brixelVersion = true;
    baseSpeed = enemySpeedMultiplier = enemySpeedMultiplierCheat = enemySpeed = 1;
    for (const auto& f : cheatFlags()) *f.flag = false;
    for (const auto& f : handicapFlags()) *f.flag = false;
    noTimeLimits = shortTimeLimits = false;
    skipIntros = boss1Hit = showHitboxes = damageX100 = infiniteHealth = infiniteBombs = false;
    allUnlockables = allLevelsUnlocked = pixelatedMode = false;
    disablePlatforms = true;
    language = 0;
    moveSpeed = 1;
    // Without the callbacks setEnemySpeed falls back to the SpeedInputs defaults and notifies
    // nobody.
    speedInputs = nullptr;
    updatePatternTimer = nullptr;
}
