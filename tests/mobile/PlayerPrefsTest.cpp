/*
 * Checks the key-value store that keeps the player's settings between runs. Reads and writes work
 * on a copy in memory, filled from the file once, at first use; save() writes it back, and
 * restart() stands for the next start, which sees only what reached the file. The tests follow
 * values through that cycle and through reads as another kind, missing keys and a malformed file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mobile/PrefsFixture.h"

namespace {

using PlayerPrefsTest = PrefsFixture;

TEST_F(PlayerPrefsTest, AFreshInstallAnswersEveryDefault) {
    for (const char* key : {"AgreePolicy", "deviceId", "AntiAddictionTime", "anything"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PlayerPrefs::hasKey(key));
        EXPECT_EQ(PlayerPrefs::getString(key, "d"), "d");
        EXPECT_EQ(PlayerPrefs::getInt(key, 7), 7);
        // This getter and getObject1 take no default: a missing key gives 0 and null.
        EXPECT_EQ(PlayerPrefs::getFloat1(key), 0);
        EXPECT_TRUE(PlayerPrefs::getBoolean(key, true));
        EXPECT_TRUE(PlayerPrefs::getObject1(key).is_null());
    }
}

// Each value is read back in a way that tells it from a missing key: the stored false is asked for
// with true as the default.
TEST_F(PlayerPrefsTest, EveryKindComesBackAsWrittenAfterARestart) {
    PlayerPrefs::setBoolean("AgreePolicy", false);
    PlayerPrefs::setString("deviceId", "abc");
    PlayerPrefs::setInt("AntiAddictionTime", -40);
    PlayerPrefs::setFloat("ratio", 3.0);
    PlayerPrefs::setObject("obj", {{"a", 1}});
    PlayerPrefs::save();
    restart();
    // A stored false is a value.
    EXPECT_TRUE(PlayerPrefs::hasKey("AgreePolicy"));
    EXPECT_FALSE(PlayerPrefs::getBoolean("AgreePolicy", true));
    EXPECT_EQ(PlayerPrefs::getString("deviceId"), "abc");
    EXPECT_EQ(PlayerPrefs::getInt("AntiAddictionTime"), -40);
    // 3.0 must not come back as the integer 3, so the file has to keep the kind as well as the
    // value.
    EXPECT_TRUE(PlayerPrefs::getObject("ratio").is_number_float());
    EXPECT_EQ(PlayerPrefs::getObject("obj"), nlohmann::json({{"a", 1}}));
}

// Storing null removes the key, so the reader gets its default and not a null.
TEST_F(PlayerPrefsTest, NoneClearsAKey) {
    PlayerPrefs::setString("userAccount", "ann");
    PlayerPrefs::setObject("userAccount", nullptr);
    EXPECT_FALSE(PlayerPrefs::hasKey("userAccount"));
    EXPECT_EQ(PlayerPrefs::getString("userAccount", "none"), "none");
}

// deleteKey changes the memory alone; until save() the file still holds 1.2, and the restart
// brings it back.
TEST_F(PlayerPrefsTest, DeleteKeyWithoutSaveIsUndoneAtTheNextStart) {
    PlayerPrefs::setString("version", "1.2");
    PlayerPrefs::save();
    PlayerPrefs::deleteKey("version");
    EXPECT_FALSE(PlayerPrefs::hasKey("version"));
    restart();
    EXPECT_EQ(PlayerPrefs::getString("version"), "1.2");
}

// Numbers are cut towards zero, so -3.7 gives -3, not -4. A text that is no number reads as 0 but
// still counts as true, while a stored 0 is false even with true as the default.
TEST_F(PlayerPrefsTest, ValuesReadUnderAnotherKind) {
    PlayerPrefs::setFloat("f", 3.7);
    PlayerPrefs::setFloat("neg", -3.7);
    PlayerPrefs::setString("n", "12");
    PlayerPrefs::setString("word", "yes");
    PlayerPrefs::setInt("zero", 0);
    EXPECT_EQ(PlayerPrefs::getInt("f"), 3);
    EXPECT_EQ(PlayerPrefs::getInt("neg"), -3);
    EXPECT_EQ(PlayerPrefs::getString("f"), "3.7");
    EXPECT_EQ(PlayerPrefs::getInt("n"), 12);
    EXPECT_EQ(PlayerPrefs::getInt("word"), 0);
    EXPECT_TRUE(PlayerPrefs::getBoolean("word"));
    EXPECT_FALSE(PlayerPrefs::getBoolean("zero", true));
}

// The second save comes right after a restart, before anything was read. It has to load the file
// first, or it would write an empty store over the kept value.
TEST_F(PlayerPrefsTest, SavingBeforeAnyReadKeepsWhatWasStored) {
    PlayerPrefs::setString("deviceId", "kept");
    PlayerPrefs::save();
    restart();
    PlayerPrefs::save();
    restart();
    EXPECT_EQ(PlayerPrefs::getString("deviceId"), "kept");
}

// The entry should be a map but is a list; key "0" would be found if its positions were taken for
// keys.
TEST_F(PlayerPrefsTest, AMalformedEntryIsAnEmptyStoreAndOtherWritersAreNotSeen) {
    std::ofstream(dir.path / "tag_playerprefs.json") << R"({"dic":[1,2,3]})";
    EXPECT_FALSE(PlayerPrefs::hasKey("0"));
    // Read once: a write by anything else during the run is not seen.
    auto& store = pf::LocalStore::get(PlayerPrefs::STORE_NAME);
    // The check above has already filled the memory, so this later write to the store goes
    // unnoticed.
    store.data()["dic"] = {{"AgreePolicy", true}};
    EXPECT_FALSE(PlayerPrefs::hasKey("AgreePolicy"));
}

// Unlike deleteKey, this needs no save(): the restart follows directly and the key is still gone.
TEST_F(PlayerPrefsTest, DeleteAllClearsTheFileAndMemory) {
    PlayerPrefs::setBoolean("AntiAddictionOpen", true);
    PlayerPrefs::save();
    PlayerPrefs::deleteAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("AntiAddictionOpen"));
    restart();
    EXPECT_FALSE(PlayerPrefs::hasKey("AntiAddictionOpen"));
}

} // namespace
