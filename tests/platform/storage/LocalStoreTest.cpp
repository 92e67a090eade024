#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Notices.h"

namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::LocalStore::closeAll();
        pf::Notices::reset();
    }
    void TearDown() override {
        pf::LocalStore::beforeRename = nullptr;
        pf::LocalStore::closeAll();
    }
    void writeRaw(const std::string& name, const std::string& text) {
        std::ofstream(dir.path / (name + ".json"), std::ios::binary) << text;
    }
    std::vector<std::filesystem::path> setAside() {
        std::vector<std::filesystem::path> found;
        for (auto& e : std::filesystem::directory_iterator(dir.path))
            if (e.path().filename().string().find(".broken-") != std::string::npos) found.push_back(e.path());
        return found;
    }
};

TEST_F(LocalStoreTest, KeepsDataAcrossRestarts) {
    auto& store = pf::LocalStore::get("Torvasse2data");
    EXPECT_TRUE(store.data().empty());
    store.data()["money"] = 1234;
    store.data()["name"] = "x";
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(&pf::LocalStore::get("Torvasse2data"), &store);

    pf::LocalStore::closeAll();
    auto& again = pf::LocalStore::get("Torvasse2data");
    EXPECT_EQ(again.data()["money"], 1234);
    EXPECT_EQ(again.data()["name"], "x");
    EXPECT_TRUE(pf::Notices::pending().empty());
}

TEST_F(LocalStoreTest, UnreadableStoreIsSetAsideAndNeverOverwritten) {
    pf::Clock::useManual(0, 1'800'000'000.0);
    const std::string cases[] = {"{\"money\": 12", "[1, 2, 3]", "", std::string("\x00\xff garbage", 10)};
    for (const auto& text : cases) {
        for (auto& p : setAside()) std::filesystem::remove(p);
        pf::LocalStore::closeAll();
        pf::Notices::reset();
        writeRaw("tag_playerprefs", text);

        auto& store = pf::LocalStore::get("tag_playerprefs");
        EXPECT_TRUE(store.data().is_object());
        EXPECT_TRUE(store.data().empty());
        ASSERT_EQ(pf::Notices::pending().size(), 1u);
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(aside[0].filename().string().find("tag_playerprefs.json.broken-20270115"), std::string::npos);
        EXPECT_EQ(pf::readWholeFile(aside[0]), text); // kept byte for byte

        store.data()["deviceId"] = "abc";
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(pf::readWholeFile(aside[0]), text);
    }
    pf::Clock::reset();
}

TEST_F(LocalStoreTest, WriteStoppedBeforeTheRenameLeavesTheOldSave) {
    auto& store = pf::LocalStore::get("Torvasse2data");
    store.data()["money"] = 1;
    ASSERT_TRUE(store.flush());

    store.data()["money"] = 2;
    pf::LocalStore::beforeRename = [] { return false; };
    EXPECT_FALSE(store.flush());
    pf::LocalStore::beforeRename = nullptr;

    pf::LocalStore::closeAll();
    auto& reopened = pf::LocalStore::get("Torvasse2data");
    EXPECT_EQ(reopened.data()["money"], 1);
    EXPECT_TRUE(pf::Notices::pending().empty());
    // The leftover temporary file does not stop the next save.
    reopened.data()["money"] = 3;
    ASSERT_TRUE(reopened.flush());
    pf::LocalStore::closeAll();
    EXPECT_EQ(pf::LocalStore::get("Torvasse2data").data()["money"], 3);
}

TEST_F(LocalStoreTest, NamesThatCouldLeaveTheFolderStayInMemory) {
    for (const char* name : {"../evil", "a/b", "", ".."}) {
        auto& store = pf::LocalStore::get(name);
        store.data()["x"] = 1;
        EXPECT_FALSE(store.flush()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "evil.json"));
}

TEST_F(LocalStoreTest, DialogsWithoutZenityUseTheDocumentsFolder) {
    pf::FileDialog::setUseZenity(false);
    pf::FileDialog::setDocumentsDir(dir.path);
    auto save = pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(save.path);
    EXPECT_EQ(*save.path, dir.path / "Torvasse2Data.meow");
    EXPECT_NE(save.message.find(dir.path.string()), std::string::npos);

    auto missing = pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    EXPECT_FALSE(missing.path);
    EXPECT_NE(missing.message.find("Torvasse2Data.meow"), std::string::npos);

    ASSERT_TRUE(pf::writeFileAtomically(*save.path, "abc"));
    auto open = pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow");
    ASSERT_TRUE(open.path);
    EXPECT_EQ(pf::readWholeFile(*open.path), "abc");
}

} // namespace
