/*
 * Exercises the static settings in Options: the enemy speed calculation, frame rate, controls,
 * language frames, lookups by name, and loading a settings record. Since that state is shared by
 * the whole process, tests set plain fields, call the function that derives a value from them,
 * then read the result back. Fixture tests are reset around each body, while the record tests
 * reset by hand. Player health reaches the speed calculation through the speedInputs callback, so
 * no game objects are needed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Options.h"
#include "core/SaveData.h"
#include "progression/Achievements.h"
#include "platform/system/StageRate.h"

namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { Options::reset(); }
    void TearDown() override { Options::reset(); }

    // Sets the same number as hearts and as players alive, so one helper serves both solo and
    // group cases. The callback captures by copy because it runs later, inside setEnemySpeed, when
    // these parameters are gone.
    static void runWith(int players, int health, bool bonus = false) {
        Options::players = players;
        Options::speedInputs = [=] {
            Options::SpeedInputs in;
            in.firstPlayerHP = health;
            in.playersAlive = health;
            in.isBonus = bonus;
            return in;
        };
    }
};

struct SpeedCase {
    int players;
    int health; // hearts with one player, players alive otherwise
    bool survival;
    bool oneHP;
    double base;
};

TEST_F(OptionsTest, BaseSpeedFollowsTheHealthTables) {
    // The same health reads differently by mode: one player at one heart gives 0.88, but 1 with
    // oneHP on; four players with two alive give 0.88, but 0.96 in survival. Zero health gives 0.5
    // in each of these modes.
    const SpeedCase cases[] = {
        {1, 5, false, false, 1},    {1, 4, false, false, 1},  {1, 3, false, false, 1},  {1, 2, false, false, 0.94},
        {1, 1, false, false, 0.88}, {1, 0, false, false, 0.5}, {1, 1, false, true, 1},    {1, 0, false, true, 0.5},
        {2, 2, false, false, 1},    {2, 1, false, false, 0.82}, {3, 2, false, false, 0.91}, {4, 3, false, false, 0.94},
        {4, 2, false, false, 0.88}, {4, 0, false, false, 0.5}, {1, 3, true, false, 1},    {1, 0, true, false, 0.5},
        {2, 1, true, false, 0.98},  {3, 1, true, false, 0.96}, {4, 2, true, false, 0.96}, {4, 1, true, false, 0.94},
        // Out-of-table health never reads outside a table.
        {1, 9, false, false, 1},    {1, -2, false, false, 0.5}, {4, 7, true, false, 1},
    };
    // There is no reset between rows, so each pass writes every input that varies. The multipliers
    // keep their reset values, which is why enemySpeed must equal the base here.
    for (const auto& c : cases) {
        runWith(c.players, c.health);
        Options::survivalMode = c.survival;
        Options::oneHP = c.oneHP;
        Options::setEnemySpeed();
        EXPECT_DOUBLE_EQ(Options::baseSpeed, c.base)
            << c.players << " players, health " << c.health << (c.survival ? ", survival" : "");
        EXPECT_DOUBLE_EQ(Options::enemySpeed, c.base);
    }
}

TEST_F(OptionsTest, WorkedEnemySpeedValues) {
    // One player at three hearts, stage factor 1.1, decreaseSpeed10 (cheat factor 0.9).
    Options::enemySpeedMultiplier = 1.1;
    // The factors multiply: 1 x 1.1 x 0.9 = 0.99 at three hearts, and 0.88 x 1.1 x 0.9 = 0.8712 at
    // one. Such products are not exact in binary, hence the tolerance.
    Options::enemySpeedMultiplierCheat = 0.9;
    runWith(1, 3);
    Options::setEnemySpeed();
    EXPECT_DOUBLE_EQ(Options::baseSpeed, 1);
    EXPECT_NEAR(Options::enemySpeed, 0.99, 1e-12);
    runWith(1, 1);
    Options::setEnemySpeed();
    EXPECT_NEAR(Options::enemySpeed, 0.8712, 1e-12);
    // Four players, two alive, in survival.
    Options::enemySpeedMultiplier = Options::enemySpeedMultiplierCheat = 1;
    Options::survivalMode = true;
    runWith(4, 2);
    Options::setEnemySpeed();
    EXPECT_DOUBLE_EQ(Options::baseSpeed, 0.96);
}

TEST_F(OptionsTest, BonusWavesLiftTheFloorAndForceOverridesOnlyEnemySpeed) {
    // Nobody is alive, yet the bonus flag holds the base at 1 instead of the 0.5 that zero health
    // gives elsewhere.
    runWith(2, 0, true);
    Options::setEnemySpeed();
    EXPECT_DOUBLE_EQ(Options::baseSpeed, 1);

    int hookCalls = 0;
    // Installed after the first speed update, so only the forced one below is counted. It refers
    // to a local and must not be called once this test ends.
    Options::updatePatternTimer = [&] { ++hookCalls; };
    Options::enemySpeedMultiplier = 1.3;
    runWith(1, 1);
    // The forced value skips the multiplier: 0.88 x 1.3 would be 1.144. The base is still worked
    // out from health, and the pattern timer hook still runs.
    Options::setEnemySpeed(0.1);
    EXPECT_DOUBLE_EQ(Options::baseSpeed, 0.88);
    EXPECT_DOUBLE_EQ(Options::enemySpeed, 0.1);
    EXPECT_EQ(hookCalls, 1);
}

TEST_F(OptionsTest, FrameRateControlsAndMoveSpeed) {
    // An explicit rate applies to the stage without becoming the default, so the next call with no
    // argument returns to 60.
    Options::setFPS(30);
    EXPECT_EQ(pf::StageRate::get(), 30);
    Options::setFPS();
    EXPECT_EQ(pf::StageRate::get(), 60);
    Options::setSoftwareDefaults();
    EXPECT_EQ(pf::StageRate::get(), 60); // no change at once
    Options::setFPS();
    EXPECT_EQ(pf::StageRate::get(), 30);
    EXPECT_FALSE(Options::backgroundParticles);
    EXPECT_EQ(Options::particleMultiplier, 0);

    // The flag alone is not enough: controls[0] is checked only after updateControls has derived
    // it, just as moveSpeed follows updateMoveSpeed.
    Options::useJoystick = false;
    Options::updateControls();
    EXPECT_EQ(Options::controls[0], "mouse");
    Options::useJoystick = true;
    Options::updateControls();
    EXPECT_EQ(Options::controls[0], "keyboard");
    Options::doubleSpeed = true;
    Options::updateMoveSpeed();
    EXPECT_EQ(Options::moveSpeed, 2);
}

// Provides just what translate touches: a frame to jump to and a touchable switch.
struct FakeClip {
    int frame = 0;
    bool touchable = true;
    void gotoAndStop(int f) { frame = f; }
};

TEST_F(OptionsTest, TranslateShowsTheLanguageFrame) {
    // Frames count from 1, so a language shows frame index + 1: French, 5, gives 6. Indexes
    // outside the list are clamped, 99 to the last frame and -3 to the first.
    const std::pair<int, int> cases[] = {{Options::CHINESE, 1}, {Options::ENGLISH, 2}, {Options::SPANISH, 3},
                                         {Options::FRENCH, 6}, {99, 6}, {-3, 1}};
    for (auto [language, frame] : cases) {
        Options::language = language;
        FakeClip clip;
        Options::translate(clip);
        EXPECT_EQ(clip.frame, frame) << language;
        EXPECT_FALSE(clip.touchable);
    }
    FakeClip unlocked;
    Options::translate(unlocked, false);
    EXPECT_TRUE(unlocked.touchable);
    // Every named language is a column of its own: choosing one shows it.
    const int named[] = {Options::CHINESE, Options::ENGLISH, Options::SPANISH, Options::PORTUGUESE, Options::GERMAN,
                         Options::FRENCH};
    for (int k = 0; k < Options::LANGUAGE_COUNT; ++k) EXPECT_EQ(named[k], k);
}

TEST_F(OptionsTest, ControlKindsAndNamedAccess) {
    for (const char* ok : {"mouse", "keyboard", "touch", "gamepad_0", "gamepad_11"})
        EXPECT_TRUE(Options::isControlKind(ok)) << ok;
    // The pad number runs from 0 to 11 with no sign, leading zero or trailing text, and case
    // matters.
    for (const char* bad : {"", "gamepad_", "gamepad_12", "gamepad_-1", "gamepad_01", "gamepad_1x", "Mouse"})
        EXPECT_FALSE(Options::isControlKind(bad)) << bad;
    // Positions in these lists matter: a shorter saved list is matched from the end, so a single
    // entry lands on invincibility.
    EXPECT_EQ(Options::cheatFlags().back().flag, &Options::invincibility);
    EXPECT_EQ(Options::handicapFlags()[6].flag, &Options::oneHP);
    EXPECT_EQ(Options::flag("noClearScreen"), &Options::noClearScreen);
    EXPECT_EQ(Options::flag("bogus"), nullptr);
    auto ref = Options::setting("frameRate");
    ASSERT_TRUE(ref);
    EXPECT_EQ(std::get<int*>(*ref), &Options::frameRate);
}

// A settings record (the cloud copy of the settings) goes through the save store's import check: all of it
// or none of it, and nothing outside the settings.
TEST(OptionsLoad, ASettingsRecordAppliesWholeOrNotAtAll) {
    // Rejected rows expect the reset values 0.7, 0.7 and 1. Most pair a valid music of 0.25 with
    // one bad entry, so a partly applied record would show up as changed music.
    struct Case {
        const char* name;
        nlohmann::json record;
        bool applied;
        double music, sound;
        int border;
    } cases[] = {
        {"sound settings", {{"music", 0.25}, {"sound", 0.5}}, true, 0.25, 0.5, 1},
        {"layout settings", {{"border", 7}, {"music", 0.1}}, true, 0.1, 0.7, 7},
        {"an empty record", nlohmann::json::object(), true, 0.7, 0.7, 1},
        {"a text where a number belongs", {{"music", 0.25}, {"sound", "loud"}}, false, 0.7, 0.7, 1},
        {"a volume out of range", {{"music", 5}, {"sound", 0.5}}, false, 0.7, 0.7, 1},
        {"a border out of range", {{"music", 0.25}, {"border", 99}}, false, 0.7, 0.7, 1},
        {"a bad player choice", {{"music", 0.25}, {"player1", {9, 1, 0, "mouse"}}}, false, 0.7, 0.7, 1},
        {"not an object", nlohmann::json::array({0.25, 0.5}), false, 0.7, 0.7, 1},
        {"a text", "music", false, 0.7, 0.7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options::reset();
        EXPECT_EQ(Options::load(c.record), c.applied);
        EXPECT_EQ(Options::music, c.music);
        EXPECT_EQ(Options::sound, c.sound);
        EXPECT_EQ(Options::selectedBorder, c.border);
    }
    Options::reset();
}

TEST(OptionsLoad, KeysOutsideTheSettingsAreLeftAlone) {
    Options::reset();
    SaveData::reset();
    SaveData::init();
    Achievements::reset();
    SaveData::money = 40;
    // Mixes progress keys with real settings: the foreign keys must neither change the save data
    // nor cause the record to be refused.
    const nlohmann::json record = {{"money", 999999},        {"time", 5},     {"level0", {{"complete", true}}},
                                   {"medals", {true, true}}, {"sound", 0.3},  {"cheatsOn", {true}},
                                   {"player1", {3, 2, 1, "keyboard"}}};
    ASSERT_TRUE(Options::load(record));
    EXPECT_EQ(SaveData::money, 40);
    EXPECT_EQ(SaveData::totalTime, 0);
    EXPECT_FALSE(SaveData::levelProgress[0].complete);
    EXPECT_FALSE(Achievements::MEDALS[0].unlocked);
    EXPECT_EQ(Options::sound, 0.3);
    EXPECT_TRUE(Options::invincibility); // a short switch list aligns from the end
    EXPECT_EQ(Options::player[0], 3);
    EXPECT_EQ(Options::controls[0], Options::KEYBOARD);
    Options::reset();
}

} // namespace
