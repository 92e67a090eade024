/*
 * Checks that player progress, settings and unlocks survive being written to disk and read back,
 * by way of the game's own store and of the Base64 export file. A typical test fills the global
 * state, takes a snapshot with buildSaveTree(false), saves, calls restart() to wipe memory while
 * the files stay, loads, and compares the trees. Damage tests write a broken file between those
 * steps and look at the notices and the copy set aside. Since the state under test is static and
 * shared, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <set>

#include "TempDir.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/NoticeText.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"

using nlohmann::json;

namespace {

// Fixture that gives each test its own temporary folder, with the store in a "store" subfolder and
// exports directly in the folder. Deleting the subfolder therefore imitates a new installation
// without losing the exported file.
class SaveDataTest : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override {
        // The folders are set before restart(), so a store opened from here on lies in this test's
        // folder. With Zenity off no dialog can block the run, and exports and imports go through
        // the documents folder.
        pf::LocalStore::setBaseDir(dir.path / "store");
        pf::FileDialog::setUseZenity(false);
        pf::FileDialog::setDocumentsDir(dir.path);
        restart();
    }
    void TearDown() override { restart(); }

    // Everything in memory back to a fresh start; the files stay.
    static void restart() {
        // Open stores are closed first so that the next load has to read the file again instead of
        // finding the old values in memory. init() comes last because it works on the state that
        // the resets have just put back.
        pf::LocalStore::closeAll();
        pf::Notices::reset();
        Options::reset();
        SaveData::reset();
        Unlockables::reset();
        Achievements::reset();
        SaveData::init();
    }

    // A value other than the default for every saved key, the zeros and falses that used to be skipped included.
    static void fillEveryKey() {
        Options::startWave = 11;
        Options::startLevel = 5;
        Options::startWorld = 9;
        Options::difficulty = Options::HELL;
        Options::music = 0.25;
        Options::sound = 0;
        Options::foeSounds = Options::playerSounds = Options::foeHitSounds = Options::itemSounds = false;
        Options::particleMultiplier = 0.5;
        Options::backgroundBrightness = 1;
        Options::backgroundParticles = true;
        Options::backgroundScrolling = false;
        Options::transparentPlayer = Options::transparentItems = Options::screenBlendMode = true;
        Options::language = 4;
        Options::frameRate = 30;
        Options::pureDots = Options::doubleSpeed = true;
        Options::useJoystick = false;
        Options::flickering = false;
        Options::showScore = Options::fireButtonDown = Options::specialBullet = Options::leftControl = true;
        int n = 1;
        // The counters get 100, 200, 300 and so on. As no two are equal, two counters swapped on
        // saving or loading show up in the tree comparison.
        for (const char* name : Achievements::varsToSave) *Achievements::counter(name) = 100 * n++;
        for (int i = 0; i < SaveData::numberOfLevels; ++i) {
            // The formulas stay inside what the loader accepts: ranks run from 1 to 10, and the
            // who-played values avoid 1, which is refused. Level 3, for example, gets ranks 4, 7
            // and 10, wave 3, high scores 3000.5, 1500 and 7, and who-played 5, 10 and 0.
            auto& r = SaveData::levelProgress[static_cast<size_t>(i)];
            r.complete = i % 2 == 0;
            r.rankNormal = 1 + i % 9;
            r.rankHard = 1 + (i + 3) % 10;
            r.rankHell = 10 - i % 3;
            r.waveReached = i % 14;
            r.highscores = {1000.0 * i + 0.5, 500.0 * i, 7.0};
            r.highplayers = {2 + i % 8, 10 + i % 3, 0};
        }
        Unlockables::CHEATS[3].unlocked = true;
        Unlockables::HANDICAPS[9].unlocked = true;
        // Character 0 is unlocked on a first start, so here false is the value that differs from
        // the default.
        Unlockables::PLAYERS[0].unlocked = false;
        Unlockables::PLAYERS[7].unlocked = true;
        Unlockables::COSTUMES[31].unlocked = true;
        Unlockables::WEAPONS[23].unlocked = true;
        Achievements::MEDALS[74].unlocked = true;
        Achievements::MEDALS[0].unlocked = true;
        // Zero is deliberate: the restart test puts 999 in memory before loading and expects the
        // stored 0 to replace it.
        SaveData::money = 0;
        SaveData::totalTime = 3723.25;
        Options::player[0] = 7;
        Options::playerSkin[0] = 4;
        Options::playerSub[0] = 2;
        Options::controls[0] = Options::GAMEPAD_11;
        Options::forceWidescreenFormat = true;
        Options::widescreenMode = false;
        Options::constrainedGPUmode = false;
        Options::selectedBorder = 14;
        Options::windowSize = 0;
        Options::inFullscreen = true;
        Options::invincibility = Options::heartDrops = true;
        Options::noClearScreen = Options::increaseSpeed5 = true;
    }

    // Parses what is on disk, not what the store holds in memory, so a test sees what has really
    // been written. The file must exist and be valid JSON, as the optional is dereferenced
    // unchecked and parse throws.
    static json storeFile() { return json::parse(*pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file())); }

    std::filesystem::path exportPath() const { return dir.path / "Torvasse2Data.meow"; }
    std::filesystem::path storeFilePath() const { return dir.path / "store" / "Torvasse2data.json"; }

    // The copies of the store kept for the player to look at.
    std::vector<std::filesystem::path> keptAside() const {
        std::vector<std::filesystem::path> found;
        // With the error code a missing store folder gives an empty list instead of an exception.
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(dir.path / "store", ec))
            if (e.path().filename().string().starts_with("Torvasse2data.json.broken-")) found.push_back(e.path());
        return found;
    }

    // Packs a tree the way an export is packed, as Base64 of the JSON text, so a test can change
    // single fields and import the result.
    static std::string encode(const json& tree) { return pf::base64Encode(tree.dump()); }

    // Imports the text as if the player chose a file holding it.
    void importText(const std::string& text) {
        // Overwrites whatever export lies at this path, so a test that still needs the earlier
        // export has to read it first. A failed ASSERT leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(pf::writeFileAtomically(exportPath(), text));
        SaveData::loadFromFile();
        // Cleared between reading the file and applying it, so a success left over from an earlier
        // import cannot pass for this one.
        SaveData::dataLoadSuccess = false;
        SaveData::loadDataFromClipboard();
    }
};

// No file exists here, so loading must leave the defaults alone: characters 0 and 4 are open,
// levels have no rank, and the player is told nothing.
TEST_F(SaveDataTest, FirstStartKeepsEveryDefault) {
    SaveData::loadData();
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_EQ(Options::language, 0);
    EXPECT_TRUE(Options::widescreenMode);
    EXPECT_EQ(Options::windowSize, 4);
    EXPECT_TRUE(Unlockables::PLAYERS[0].unlocked);
    EXPECT_TRUE(Unlockables::PLAYERS[4].unlocked);
    EXPECT_FALSE(Unlockables::PLAYERS[1].unlocked);
    EXPECT_EQ(SaveData::getLevelData(1, 1).rankNormal, LevelData::NO_RANK);
    EXPECT_TRUE(pf::Notices::pending().empty());
}

// A file with values but no "cheats" entry (an older or hand-edited one) is still a first start, but before the
// first save writes over it, it is kept aside once with the notice every set-aside file gets.
TEST_F(SaveDataTest, AFileReadAsAFirstStartIsKeptAsideBeforeTheFirstSave) {
    // The values are valid and differ from the defaults, so loading them by mistake would show as
    // money 5000 or language 3. What is absent is the "cheats" entry, by which the loader tells a
    // used save from a first start.
    const std::string text = R"({"money": 5000, "language": 3, "level0": {"complete": true}})";
    std::filesystem::create_directories(storeFilePath().parent_path());
    ASSERT_TRUE(pf::writeFileAtomically(storeFilePath(), text));

    SaveData::loadData();
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_EQ(Options::language, 0);
    auto aside = keptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(pf::readWholeFile(aside[0]), text);
    ASSERT_EQ(pf::Notices::pending().size(), 1u);
    const std::string notice = pf::Notices::pending()[0];
    // The player needs both paths, that of the store and that of the copy, to find the old values
    // again.
    EXPECT_NE(notice.find(storeFilePath().string()), std::string::npos) << notice;
    EXPECT_NE(notice.find(aside[0].string()), std::string::npos) << notice;
    // The notice must be one the translation table recognises even with paths filled in. Each
    // column tried here must give a text that differs from the notice itself; column 1 is left
    // out.
    EXPECT_TRUE(NoticeText::known(notice)) << notice;
    for (int column : {0, 2, 3, 4, 5}) EXPECT_NE(NoticeText::in(notice, column), notice) << column;

    // Two saves show that the copy is neither overwritten nor made a second time, while the store
    // itself now gets its "cheats" entry.
    SaveData::saveData();
    SaveData::saveData();
    EXPECT_TRUE(storeFile().contains("cheats"));
    EXPECT_EQ(pf::readWholeFile(aside[0]), text);
    EXPECT_EQ(pf::Notices::pending().size(), 1u);

    // After the save the store is a normal one, so another start must add neither a notice nor a
    // second copy.
    restart();
    SaveData::loadData();
    SaveData::saveData();
    EXPECT_TRUE(pf::Notices::pending().empty());
    EXPECT_EQ(keptAside().size(), 1u);
}

// Nothing to lose: a fresh start without a file, or a file without values, keeps no copy and tells nothing.
TEST_F(SaveDataTest, AFirstStartWithNothingStoredKeepsNoCopy) {
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would leave the loop without one element type to deduce.
    for (const char* text : {static_cast<const char*>(nullptr), "{}"}) {
        SCOPED_TRACE(text ? text : "(no file)");
        // The folder is wiped in each round because the save of the previous round leaves a
        // complete store behind, which would no longer be a first start.
        std::filesystem::remove_all(dir.path / "store");
        std::filesystem::create_directories(dir.path / "store");
        if (text) {
            ASSERT_TRUE(pf::writeFileAtomically(storeFilePath(), text));
        }
        restart();
        SaveData::loadData();
        SaveData::saveData();
        EXPECT_TRUE(pf::Notices::pending().empty());
        EXPECT_TRUE(keptAside().empty());
        EXPECT_TRUE(storeFile().contains("cheats"));
    }
}

TEST_F(SaveDataTest, EveryKeySurvivesARestartZerosAndFalsesIncluded) {
    fillEveryKey();
    // Comparing whole trees covers every saved key at once, including ones a later change adds to
    // the tree. The single checks below name the zeros and falses, which are the easiest to lose.
    json before = SaveData::buildSaveTree(false);
    SaveData::saveData();

    restart();
    SaveData::money = 999; // a stored 0 must win over whatever is in memory
    SaveData::loadData();
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_FALSE(Options::widescreenMode);
    EXPECT_FALSE(Options::constrainedGPUmode);
    EXPECT_EQ(Options::windowSize, 0);
    EXPECT_EQ(Options::controls[0], "gamepad_11");
    EXPECT_TRUE(pf::Notices::pending().empty());
}

TEST_F(SaveDataTest, StoreAndExportHoldExactlyTheSaveTreeKeys) {
    fillEveryKey();
    // The argument true writes the export file in addition to the store, so one call supplies both
    // files examined here.
    SaveData::saveData(true);

    std::set<std::string> expected;
    for (const char* name : SaveData::optionsToSave) expected.insert(name);
    for (const char* name : Achievements::varsToSave) expected.insert(name);
    for (int i = 0; i < 70; ++i) expected.insert("level" + std::to_string(i));
    for (const char* key : {"cheats", "handicaps", "players", "costumes", "weapons", "medals", "money", "time",
                            "player1", "forceWidescreenFormat", "widescreen", "standardDef", "border", "windowSize",
                            "inFullscreen", "cheatsOn", "handicapsOn"})
        expected.insert(key);
    // 27 settings, 11 counters, 70 levels and 17 further names make 125. A name occurring in two
    // groups would be merged by the set and make the count too small.
    ASSERT_EQ(expected.size(), 27u + 11u + 70u + 17u);

    std::set<std::string> stored;
    json storedTree = storeFile();
    for (auto& [k, v] : storedTree.items()) stored.insert(k);
    EXPECT_EQ(stored, expected);

    auto text = pf::readWholeFile(exportPath());
    ASSERT_TRUE(text);
    // The exported text also stays in memory, and it has to be identical to the file. The alphabet
    // check that follows rules out line breaks and other stray characters in what the game writes.
    EXPECT_EQ(*text, SaveData::encryptedData);
    EXPECT_EQ(text->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    json exported = json::parse(*pf::base64Decode(*text));
    std::set<std::string> exportedKeys;
    for (auto& [k, v] : exported.items()) exportedKeys.insert(k);
    // The total score is the one key that the export has and the store does not.
    expected.insert("totalHiScore");
    EXPECT_EQ(exportedKeys, expected);
    EXPECT_DOUBLE_EQ(exported["totalHiScore"].get<double>(), Achievements::countTotalHiScore());
    // These are the values fillEveryKey() gives level 3: 2 + 3 % 8 = 5, then 10 + 3 % 3 = 10, then
    // 0.
    EXPECT_EQ(exported["level3"]["highplayers"], json::array({5, 10, 0}));
    // The documents-folder fallback says where the file went.
    ASSERT_FALSE(pf::Notices::pending().empty());
    EXPECT_NE(pf::Notices::pending().back().find(exportPath().string()), std::string::npos);
}

TEST_F(SaveDataTest, ExportReimportsOnAFreshInstallation) {
    fillEveryKey();
    json before = SaveData::buildSaveTree(false);
    SaveData::saveData(true);
    std::string file = *pf::readWholeFile(exportPath());

    // The export lies outside the store folder and so survives this, as if it had been carried to
    // another machine.
    std::filesystem::remove_all(dir.path / "store");
    restart();
    int loadedCalls = 0;
    // An import has two stages. loadFromFile() reads the text and reports through this callback
    // and loadedFile; loadDataFromClipboard() then decodes, checks and applies it.
    SaveData::onFileLoaded = [&] { ++loadedCalls; };
    SaveData::loadFromFile();
    EXPECT_EQ(loadedCalls, 1);
    ASSERT_TRUE(SaveData::loadedFile);
    SaveData::loadDataFromClipboard();
    EXPECT_TRUE(SaveData::dataLoadSuccess);
    EXPECT_TRUE(SaveData::importError.empty());
    EXPECT_EQ(SaveData::buildSaveTree(false), before);

    // Line breaks in the file, as other tools may write it, are accepted.
    restart();
    std::string wrapped;
    // Cuts the text into lines of 76 characters, each ended by CR LF. For the last piece substr()
    // stops at the end of the text, so a length that is no multiple of 76 is fine.
    for (size_t i = 0; i < file.size(); i += 76) wrapped += file.substr(i, 76) + "\r\n";
    importText(wrapped);
    EXPECT_TRUE(SaveData::dataLoadSuccess);
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
}

// An import is all or nothing: one bad field refuses the whole file, sets importError and leaves
// memory untouched. The store is treated differently, since there a bad field falls back to its
// default and the rest loads.
TEST_F(SaveDataTest, BadImportsChangeNothing) {
    fillEveryKey();
    SaveData::saveData(true);
    std::string good = *pf::readWholeFile(exportPath());
    json goodTree = json::parse(*pf::base64Decode(good));

    // Starts from a fresh copy of the good tree each time, so a case has one fault and its refusal
    // can be put down to that field.
    auto with = [&](const std::string& key, json value) {
        json t = goodTree;
        t[key] = std::move(value);
        return encode(t);
    };
    auto withLevel = [&](const std::string& field, json value) {
        json t = goodTree;
        t["level12"][field] = std::move(value);
        return encode(t);
    };
    json withoutHandicaps = goodTree;
    withoutHandicaps.erase("handicapsOn");
    // Puts a member in as raw text, because 1e400 does not fit a double and so cannot be put into
    // a json number. substr(1) drops the good tree's opening brace, giving {"fromElsewhere":1e400,
    // followed by the usual members.
    auto withRaw = [&](const std::string& member) {
        return pf::base64Encode("{" + member + "," + goodTree.dump().substr(1));
    };
    // The text stays valid Base64, so the fault surfaces only after decoding. Characters 40 and 41
    // supply byte 30, which becomes 0 or 4, a control character that JSON allows nowhere.
    std::string flipped = good;
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    flipped[41] = flipped[41] == 'A' ? 'B' : 'A';

    // The two truncations differ when half the length is no multiple of four. A text of 1004
    // characters is cut to 502, which splits a Base64 group, and to 500, which decodes and leaves
    // JSON that breaks off.
    const std::pair<const char*, std::string> cases[] = {
        {"corrupted", flipped},
        {"truncated", good.substr(0, good.size() / 2)},
        {"truncated on a group edge", good.substr(0, good.size() / 8 * 4)},
        {"not Base64", "%%% this is not a save %%%"},
        {"empty", ""},
        {"Base64 of text", pf::base64Encode("hello")},
        {"Base64 of an array", pf::base64Encode("[1,2,3]")},
        {"no handicapsOn", encode(withoutHandicaps)},
        {"money as text", with("money", "lots")},
        {"negative money", with("money", -5)},
        {"frame rate as text", with("frameRate", "60")},
        {"frame rate 45", with("frameRate", 45)},
        {"world 11", with("startWorld", 11)},
        {"world 0", with("startWorld", 0)},
        {"slot 8", with("startLevel", 8)},
        {"language 6", with("language", 6)},
        {"music 1.5", with("music", 1.5)},
        {"unknown difficulty", with("difficulty", "Easy")},
        {"flag as number", with("useJoystick", 1)},
        {"border 0", with("border", 0)},
        {"window size 5", with("windowSize", 5)},
        {"widescreen as text", with("widescreen", "false")},
        {"player1 too short", with("player1", json::array({1, 1, 0}))},
        {"player1 character 8", with("player1", json::array({8, 1, 0, "mouse"}))},
        {"player1 bad control", with("player1", json::array({1, 1, 0, "gamepad_12"}))},
        {"cheat flag as number", with("cheatsOn", json::array({true, 1}))},
        {"handicap flag null", with("handicapsOn", json::array({true, nullptr}))},
        {"76 medals", with("medals", json(std::vector<bool>(76, false)))},
        {"medal flag as text", with("medals", json::array({"yes"}))},
        {"counter as float text", with("totalKills", "1e3")},
        {"level as array", with("level5", json::array())},
        {"rank 11", withLevel("rankHard", 11)},
        {"rank 0", withLevel("rankNormal", 0)},
        {"two high scores", withLevel("highscores", json::array({1, 2}))},
        {"negative high score", withLevel("highscores", json::array({-1, 0, 0}))},
        {"who-played 1", withLevel("highplayers", json::array({1, 0, 0}))},
        {"wave -1", withLevel("waveReached", -1)},
        {"start wave 0", with("startWave", 0)},
        {"a number out of range", withRaw("\"fromElsewhere\":1e400")},
        {"nested too deeply",
         withRaw("\"fromElsewhere\":" + std::string(100'000, '[') + std::string(100'000, ']'))},
    };
    restart();
    // World 3 and money 77 match neither the defaults nor the good file, which has 9 and 0. A
    // partial import and a reset to defaults would therefore both change the tree.
    Options::startWorld = 3;
    SaveData::money = 77;
    json before = SaveData::buildSaveTree(false);
    for (const auto& [what, text] : cases) {
        importText(text);
        EXPECT_FALSE(SaveData::dataLoadSuccess) << what;
        EXPECT_FALSE(SaveData::importError.empty()) << what;
        EXPECT_EQ(SaveData::buildSaveTree(false), before) << what;
    }
    // The good file still goes in afterwards.
    importText(good);
    EXPECT_TRUE(SaveData::dataLoadSuccess);
    EXPECT_EQ(SaveData::money, 0);
}

TEST_F(SaveDataTest, ShortFlagListsAndMissingWhoPlayed) {
    SaveData::saveData();
    json tree = storeFile();
    // Eighteen entries meet a table of 20 cheats and are matched from the end, so entry 0 belongs
    // to row 3 and entry 17 to row 20. Rows 1 and 2 have no entry and must come out false.
    std::vector<bool> eighteen(18, false);
    eighteen[0] = true;  // row 3
    eighteen[17] = true; // row 20
    tree["cheatsOn"] = eighteen;
    // Medals are matched from the front instead. A null counts as locked, and so does a row beyond
    // the end of the list.
    tree["medals"] = json::array({true, nullptr, true});
    tree["level4"].erase("highplayers");
    tree["level4"]["highscores"] = json::array({10, 5, 1});
    ASSERT_TRUE(pf::writeFileAtomically(pf::LocalStore::get(SaveData::STORE_NAME).file(), tree.dump()));

    restart();
    // Set to true before loading, so the false expected afterwards must come from the loader and
    // not from the reset. The who-played values of level 4 are preset for the same reason.
    Options::heartDrops = Options::bombDrops = true;
    SaveData::levelProgress[4].highplayers = {3, 3, 3};
    SaveData::loadData();
    EXPECT_FALSE(Options::heartDrops);
    EXPECT_FALSE(Options::bombDrops);
    EXPECT_TRUE(Options::starDrops);
    EXPECT_TRUE(Options::invincibility);
    EXPECT_FALSE(Options::moreMagnet);
    EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
    EXPECT_FALSE(Achievements::MEDALS[1].unlocked);
    EXPECT_TRUE(Achievements::MEDALS[2].unlocked);
    EXPECT_FALSE(Achievements::MEDALS[3].unlocked);
    EXPECT_EQ(SaveData::levelProgress[4].highplayers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(SaveData::levelProgress[4].highscores, (std::vector<double>{10, 5, 1}));
}

TEST_F(SaveDataTest, UnparsableStoreIsSetAsideAndTheGameStartsOnDefaults) {
    fillEveryKey();
    SaveData::saveData();
    // The first 100 characters of the store end long before its closing brace, so the text cannot
    // be parsed at all and no single field can be rescued.
    std::string text = storeFile().dump().substr(0, 100);
    auto storeFilePath = dir.path / "store" / "Torvasse2data.json";
    ASSERT_TRUE(pf::writeFileAtomically(storeFilePath, text));

    restart();
    json defaults = SaveData::buildSaveTree(false);
    SaveData::loadData();
    EXPECT_EQ(SaveData::buildSaveTree(false), defaults);
    EXPECT_EQ(pf::Notices::pending().size(), 1u);
    auto aside = keptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(pf::readWholeFile(aside[0]), text);
    // The broken file is gone from its place once the copy exists, and loading alone does not
    // write a new one.
    EXPECT_FALSE(std::filesystem::exists(storeFilePath));
}

TEST_F(SaveDataTest, ABadFieldTakesItsDefaultAndEveryOtherFieldLoads) {
    fillEveryKey();
    SaveData::saveData();
    // Three references are needed: the good file to damage, the full tree it loads to, and the
    // defaults from which the one damaged field is expected to be filled.
    const json good = storeFile();
    json before = SaveData::buildSaveTree(false);
    restart();
    const json defaults = SaveData::buildSaveTree(false);

    // The same place is written in two ways, with a dot in the notice and as a JSON pointer for
    // the tree, as in level12.rankHard and /level12/rankHard.
    struct Case {
        const char* field; // as the notice names it
        const char* pointer;
        json value;
    };
    const Case cases[] = {
        {"startWorld", "/startWorld", 99},
        {"difficulty", "/difficulty", "Easy"},
        {"totalKills", "/totalKills", -3},
        {"money", "/money", "lots"},
        {"medals", "/medals", json::array({"yes"})},
        {"player1", "/player1", json::array({8, 1, 0, "mouse"})},
        {"cheatsOn", "/cheatsOn", json::array({true, 1})},
        {"level12.rankHard", "/level12/rankHard", 11},
        {"level12.highscores", "/level12/highscores", json::array({1, 2})},
        {"level30", "/level30", json::array()},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.path / "store");
        std::filesystem::create_directories(dir.path / "store");
        json damaged = good;
        // The pointer replaces just this value. For /level12/rankHard the rest of level 12 stays
        // good, while /level30 swaps the whole level for an array.
        damaged[json::json_pointer(c.pointer)] = c.value;
        const std::string text = damaged.dump();
        ASSERT_TRUE(pf::writeFileAtomically(storeFilePath(), text));

        restart();
        SaveData::loadData();
        // The damage must stay as local as the pointer: a bad rankHard costs that one rank, a bad
        // level30 costs the whole level, and a bad character in player1 costs the whole player1
        // entry.
        json expected = before;
        expected[json::json_pointer(c.pointer)] = defaults[json::json_pointer(c.pointer)];
        EXPECT_EQ(SaveData::buildSaveTree(false), expected) << c.field;
        ASSERT_EQ(pf::Notices::pending().size(), 1u) << c.field;
        // The quotation marks are part of the search, so a notice naming just "level12" does not
        // pass for level12.rankHard.
        EXPECT_NE(pf::Notices::pending()[0].find(std::string("\"") + c.field + "\""), std::string::npos)
            << pf::Notices::pending()[0];
        auto aside = keptAside();
        ASSERT_EQ(aside.size(), 1u) << c.field;
        // The copy must hold the damaged text as it was found, so it has to be made before the
        // store is written again.
        EXPECT_EQ(pf::readWholeFile(aside[0]), text) << c.field;
        EXPECT_NE(pf::Notices::pending()[0].find(aside[0].string()), std::string::npos);

        // The store was written again at once: the next start reads it cleanly and keeps no second copy.
        restart();
        SaveData::loadData();
        EXPECT_EQ(SaveData::buildSaveTree(false), expected) << c.field;
        EXPECT_TRUE(pf::Notices::pending().empty()) << c.field;
        EXPECT_EQ(keptAside().size(), 1u) << c.field;
    }
}

TEST_F(SaveDataTest, ValuesTheGameWritesLoadBack) {
    // Survival raises the wave reached every wave, and the wave chooser goes up to it.
    SaveData::getLevelData(4, 7).waveReached = 40;
    // Two billion still fits a 32-bit int, whose top is 2147483647. The reference returned by
    // getLevelData() writes straight into levelProgress, here at index 9 * 7 + 5 = 68.
    SaveData::getLevelData(10, 6).waveReached = 2'000'000'000;
    Options::startWorld = 4;
    Options::startLevel = 7;
    Options::startWave = 40;
    SaveData::money = 1234;
    Achievements::MEDALS[5].unlocked = true;
    json before = SaveData::buildSaveTree(false);
    SaveData::saveData(true);
    std::string exported = *pf::readWholeFile(exportPath());

    restart();
    SaveData::loadData();
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
    EXPECT_EQ(SaveData::getLevelData(4, 7).waveReached, 40);
    EXPECT_EQ(Options::startWave, 40);
    EXPECT_TRUE(pf::Notices::pending().empty());
    EXPECT_TRUE(keptAside().empty());

    // The same values now go through the import, which has to accept what the game itself exports
    // just as the store loader does.
    restart();
    importText(exported);
    EXPECT_TRUE(SaveData::dataLoadSuccess) << SaveData::importError;
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
}

TEST_F(SaveDataTest, LongerFlagListsAlignFromTheEnd) {
    // A newer table with two more rows at the front: the last 20 entries are this table's rows.
    std::vector<bool> cheats(22, false);
    cheats[0] = cheats[1] = true; // rows this table does not have
    cheats[2] = true;             // heartDrops
    cheats[21] = true;            // invincibility
    // The handicap table has 10 rows, so of 12 entries the first two are dropped and entry 11
    // lands on row 10.
    std::vector<bool> handicaps(12, false);
    handicaps[0] = true;
    handicaps[11] = true; // noClearScreen
    // Goes through the whole table and demands true for the named flags and false for the others.
    // A list matched from the front would put the two extra entries on the first rows and fail
    // here.
    auto check = [](const std::string& where) {
        for (const auto& f : Options::cheatFlags())
            EXPECT_EQ(*f.flag, f.flag == &Options::heartDrops || f.flag == &Options::invincibility)
                << where << " " << f.name;
        for (const auto& f : Options::handicapFlags())
            EXPECT_EQ(*f.flag, f.flag == &Options::noClearScreen) << where << " " << f.name;
    };

    SaveData::saveData(true);
    json tree = storeFile();
    tree["cheatsOn"] = cheats;
    tree["handicapsOn"] = handicaps;
    ASSERT_TRUE(pf::writeFileAtomically(storeFilePath(), tree.dump()));
    restart();
    SaveData::loadData();
    check("store");
    EXPECT_TRUE(pf::Notices::pending().empty());
    EXPECT_TRUE(keptAside().empty());

    json exported = json::parse(*pf::base64Decode(*pf::readWholeFile(exportPath())));
    exported["cheatsOn"] = cheats;
    exported["handicapsOn"] = handicaps;
    // Clears the flags the store has just set, so that the second check can pass only by what the
    // import brings.
    restart();
    importText(encode(exported));
    EXPECT_TRUE(SaveData::dataLoadSuccess) << SaveData::importError;
    check("import");
}

TEST_F(SaveDataTest, ADeeplyNestedValueIsLeftOutAndTheSaveStaysSmall) {
    fillEveryKey();
    json before = SaveData::buildSaveTree(false);
    SaveData::saveData();
    const auto plainSize = std::filesystem::file_size(storeFilePath());
    // An unknown key survives saves, so a deep one would be written (and recursed into) on every save.
    std::string text = storeFile().dump();
    // The deep member is added as text: the closing brace is removed, the member appended and the
    // brace put back.
    text.pop_back();
    text += ",\"fromElsewhere\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    ASSERT_TRUE(pf::writeFileAtomically(storeFilePath(), text));

    restart();
    SaveData::loadData();
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
    ASSERT_EQ(pf::Notices::pending().size(), 1u);
    EXPECT_NE(pf::Notices::pending()[0].find("\"fromElsewhere\""), std::string::npos);
    auto aside = keptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(pf::readWholeFile(aside[0]), text);

    SaveData::saveData();
    // An equal size shows that the deep value is gone from the file and that nothing else was lost
    // or added with it.
    EXPECT_EQ(std::filesystem::file_size(storeFilePath()), plainSize);
    restart();
    SaveData::loadData();
    EXPECT_EQ(SaveData::buildSaveTree(false), before);
    EXPECT_TRUE(pf::Notices::pending().empty());
    EXPECT_EQ(keptAside().size(), 1u);
}

TEST_F(SaveDataTest, AFailingSaveTellsOnceAndTheLastSaveStays) {
    SaveData::money = 10;
    SaveData::saveData();
    const std::string saved = *pf::readWholeFile(storeFilePath());

    // A disk that is full: no file may grow beyond a few bytes.
    struct FileSizeLimit {
        // The limit holds for the whole process, so it is tied to a scope and taken back by the
        // destructor even if a check leaves the test early.
        rlimit old{};
        void (*oldHandler)(int) = nullptr;
        FileSizeLimit() {
            getrlimit(RLIMIT_FSIZE, &old);
            // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it
            // lets the write fail with an error that the game can handle.
            oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = old;
            // Only the soft limit is lowered. A process without privileges may raise that again up
            // to the hard limit, which the destructor relies on.
            tight.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &tight);
        }
        ~FileSizeLimit() {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        }
    };
    {
        FileSizeLimit full;
        // Both saves fail, but one notice is expected for the two, or a full disk would bring a
        // message on every save.
        SaveData::money = 20;
        SaveData::saveData();
        SaveData::money = 30;
        SaveData::saveData();
    }
    ASSERT_EQ(pf::Notices::pending().size(), 1u);
    EXPECT_NE(pf::Notices::pending()[0].find("not being saved"), std::string::npos);
    // The old text is intact because a new version replaces the file only once it is completely
    // written; the loop below checks that no temporary file stays behind either.
    EXPECT_EQ(pf::readWholeFile(storeFilePath()), saved);
    for (auto& e : std::filesystem::directory_iterator(dir.path / "store"))
        EXPECT_FALSE(e.path().filename().string().starts_with("Torvasse2data.json.tmp")) << e.path();

    // Space again: the next save goes through, and a later failure is told again.
    SaveData::saveData();
    EXPECT_EQ(storeFile()["money"], 30);
    {
        FileSizeLimit full;
        SaveData::saveData();
    }
    EXPECT_EQ(pf::Notices::pending().size(), 2u);

    // A save folder that cannot be made at all.
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "file", "x"));
    pf::LocalStore::setBaseDir(dir.path / "file" / "store");
    restart();
    SaveData::saveData();
    SaveData::saveData();
    ASSERT_EQ(pf::Notices::pending().size(), 1u);
    EXPECT_NE(pf::Notices::pending()[0].find("not being saved"), std::string::npos);
}

TEST_F(SaveDataTest, ExportsWithoutADialogNeverReplaceAFile) {
    SaveData::money = 1;
    SaveData::saveData(true);
    SaveData::money = 2;
    SaveData::saveData(true);
    // With no dialog to ask about replacing, the second export gets a number in its name and the
    // first keeps its content.
    auto second = dir.path / "Torvasse2Data (2).meow";
    // Returns the value by copy, made before the temporary tree it comes from is destroyed.
    auto money = [](const std::filesystem::path& p) {
        return json::parse(*pf::base64Decode(*pf::readWholeFile(p)))["money"];
    };
    EXPECT_EQ(money(exportPath()), 1);
    EXPECT_EQ(money(second), 2);
    ASSERT_EQ(pf::Notices::pending().size(), 2u);
    EXPECT_NE(pf::Notices::pending()[0].find(exportPath().string()), std::string::npos);
    EXPECT_NE(pf::Notices::pending()[1].find(second.string()), std::string::npos);
}

TEST_F(SaveDataTest, DeleteActions) {
    fillEveryKey();
    // Everything is unlocked first, so each row that should be locked again really has to change.
    for (auto* table : {&Unlockables::CHEATS, &Unlockables::PLAYERS, &Unlockables::COSTUMES, &Unlockables::WEAPONS})
        for (auto& row : *table) row.unlocked = true;
    SaveData::money = 5000;
    SaveData::levelProgress[10].complete = true;

    SaveData::deleteItems();
    EXPECT_EQ(SaveData::money, 0);
    // What remains is the starting equipment: characters 0 and 4, every third weapon and every
    // fourth costume. Weapon 21 and costume 28 stay open, for example, while weapon 23 and costume
    // 31 are locked.
    for (size_t i = 0; i < Unlockables::PLAYERS.size(); ++i)
        EXPECT_EQ(Unlockables::PLAYERS[i].unlocked, i == 0 || i == 4) << Unlockables::PLAYERS[i].id;
    for (size_t i = 0; i < Unlockables::WEAPONS.size(); ++i) EXPECT_EQ(Unlockables::WEAPONS[i].unlocked, i % 3 == 0);
    for (size_t i = 0; i < Unlockables::COSTUMES.size(); ++i) EXPECT_EQ(Unlockables::COSTUMES[i].unlocked, i % 4 == 0);
    for (const auto& row : Unlockables::CHEATS) EXPECT_FALSE(row.unlocked);
    for (const auto& f : Options::cheatFlags()) EXPECT_FALSE(*f.flag);
    for (const auto& f : Options::handicapFlags()) EXPECT_FALSE(*f.flag);
    EXPECT_EQ(Options::playerSkin, (std::array<int, 4>{1, 1, 1, 1}));
    // Deleting items leaves medals, level progress and playing time alone, but writes the store at
    // once, as the money read back from disk shows.
    EXPECT_TRUE(Achievements::MEDALS[74].unlocked);
    EXPECT_TRUE(SaveData::levelProgress[10].complete);
    EXPECT_DOUBLE_EQ(SaveData::totalTime, 3723.25);
    EXPECT_EQ(storeFile()["money"], 0);

    // Money is given a value again, since after deleteItems() a 0 could not show whether
    // deleteMedals() touches it. That call clears medals, counters and playing time.
    SaveData::money = 300;
    SaveData::deleteMedals();
    EXPECT_EQ(SaveData::money, 300);
    EXPECT_EQ(SaveData::totalTime, 0);
    EXPECT_FALSE(Achievements::MEDALS[74].unlocked);
    EXPECT_EQ(Achievements::totalKills, 0);
    EXPECT_TRUE(SaveData::levelProgress[10].complete);
    EXPECT_TRUE(Unlockables::PLAYERS[0].unlocked);

    // The chosen wave is kept while world and level go back to 1, so the three start settings are
    // not reset as one.
    Options::startWave = 4;
    SaveData::deleteProgress();
    EXPECT_FALSE(SaveData::levelProgress[10].complete);
    EXPECT_EQ(Options::startWorld, 1);
    EXPECT_EQ(Options::startLevel, 1);
    EXPECT_EQ(Options::startWave, 4);
    EXPECT_EQ(storeFile()["level10"]["complete"], false);
}

TEST_F(SaveDataTest, LevelLookUpStaysInsideTheTable) {
    // The index is (world - 1) * 7 + (level - 1), so world 3, level 2 gives 15. World and level
    // are first brought into 1 to 10 and 1 to 7, which turns 11 and 9 into index 69. Addresses are
    // compared because different levels can hold equal values.
    EXPECT_EQ(&SaveData::getLevelData(1, 1), &SaveData::levelProgress[0]);
    EXPECT_EQ(&SaveData::getLevelData(10, 7), &SaveData::levelProgress[69]);
    EXPECT_EQ(&SaveData::getLevelData(3, 2), &SaveData::levelProgress[15]);
    EXPECT_EQ(&SaveData::getLevelData(11, 9), &SaveData::levelProgress[69]);
    EXPECT_EQ(&SaveData::getLevelData(0, -4), &SaveData::levelProgress[0]);
    Options::allLevelsUnlocked = true;
    // init() has to run again after the flag is set, as it is the step that marks the levels
    // complete.
    SaveData::init();
    EXPECT_TRUE(SaveData::getLevelData(7, 3).complete);
}

} // namespace
