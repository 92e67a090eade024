/*
 * Tests named stores that each keep a JSON object in a file of the base folder. Tests change
 * `data()`, call `flush()`, and play a restart within one process by `closeAll()` followed by
 * `get()`, which has to read the file again. What the player would be told is read from the
 * notices, so many checks look at both the files and the pending messages. A forked child plays a
 * second running copy of the program.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "TempDir.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Notices.h"

namespace {

// Stores, notices and the rename hook are static and outlive a test, so each test begins with its
// own folder, no open stores and no messages. TearDown closes the stores while `dir` still exists,
// as members are destroyed only after it.
class LocalStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::LocalStore::closeAll();
        pf::Notices::reset();
    }
    void TearDown() override {
        // Reset here too, for a test that ends early with the hook still set.
        pf::LocalStore::beforeRename = nullptr;
        pf::LocalStore::closeAll();
    }
    // Goes around the store to plant text it would not write itself. The stream is a temporary, so
    // the file is complete and closed when this returns.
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
    // Asking for an open name again gives the same object, not a second copy of the data.
    EXPECT_EQ(&pf::LocalStore::get("Torvasse2data"), &store);

    pf::LocalStore::closeAll();
    auto& again = pf::LocalStore::get("Torvasse2data");
    EXPECT_EQ(again.data()["money"], 1234);
    EXPECT_EQ(again.data()["name"], "x");
    EXPECT_TRUE(pf::Notices::pending().empty());
}

TEST_F(LocalStoreTest, UnreadableStoreIsSetAsideAndNeverOverwritten) {
    // This time is 15 January 2027, 08:00 UTC, which gives the 20270115 expected in the name of
    // the file set aside.
    pf::Clock::useManual(0, 1'800'000'000.0);
    // Among the cases are JSON cut off in the middle and valid JSON that is not an object. The
    // last one needs its length of 10, because its first byte is a zero that would otherwise end
    // the string.
    const std::string cases[] = {"{\"money\": 12", "[1, 2, 3]", "", std::string("\x00\xff garbage", 10)};
    for (const auto& text : cases) {
        // Removes the file of the round before, so that the count of one below belongs to this
        // case.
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

        // Saving again must create a new store file and leave the one set aside as it was.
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
    // Returning false ends the flush before the rename: the new value 2 never reaches the real
    // file, which still holds 1.
    pf::LocalStore::beforeRename = [] { return false; };
    EXPECT_FALSE(store.flush());
    pf::LocalStore::beforeRename = nullptr;

    // The hook is off by now, so a 2 read back below would mean that closing had saved the unsaved
    // change.
    pf::LocalStore::closeAll();
    auto& reopened = pf::LocalStore::get("Torvasse2data");
    EXPECT_EQ(reopened.data()["money"], 1);
    EXPECT_TRUE(pf::Notices::pending().empty()); // it stood for a crash: nobody was left to tell
    // The next start clears what the dead write left behind.
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename(), "Torvasse2data.json");
    // The leftover temporary file does not stop the next save.
    reopened.data()["money"] = 3;
    ASSERT_TRUE(reopened.flush());
    pf::LocalStore::closeAll();
    EXPECT_EQ(pf::LocalStore::get("Torvasse2data").data()["money"], 3);
}

TEST_F(LocalStoreTest, ASecondInstanceIsToldAndNeverWrites) {
    // Stays open in the parent until the child is done, which makes the child the second instance.
    auto& store = pf::LocalStore::get("Torvasse2data");
    store.data()["money"] = 1;
    ASSERT_TRUE(store.flush());
    const auto saved = pf::readWholeFile(store.file());
    // The other window's write in progress, which the second one must not clear away.
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "Torvasse2data.json.tmp-Xy12Zw", "{}"));

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A second copy of the program: it starts with nothing open.
        pf::LocalStore::closeAll();
        // The fork copied the parent's messages as well; the counts below must start from zero.
        pf::Notices::reset();
        auto& second = pf::LocalStore::get("Torvasse2data");
        // Each failure sets its own bit in the exit status, so several can be told apart: 10 would
        // mean 2 and 8 together.
        int result = 0;
        if (second.data()["money"] != 1) result |= 1; // it still plays with the saved progress
        // Told at the start; flushing what it read is no change.
        second.flush();
        // Exactly one message from opening and flushing together. `take` also empties the list, so
        // the next check counts only what follows.
        if (pf::Notices::take().size() != 1) result |= 4;
        // A change is refused in the same words, once for each change.
        second.data()["money"] = 2;
        // The second flush finds the same refused value and must add no message, hence the size of
        // one below.
        if (second.flush()) result |= 2;
        second.flush();
        const auto notices = pf::Notices::take();
        if (notices.size() != 1 || notices[0].find("will not be saved") == std::string::npos) result |= 8;
        second.data()["money"] = 3;
        second.flush();
        // 3 is a new change, so it is told again, in words equal to those for 2.
        if (pf::Notices::take() != notices) result |= 8;
        // A running counter the owner names is no news on its own.
        second.setQuietKeys({"time"});
        // The refused money is still unsaved but was already told, so only the quiet key is new
        // and nothing may be said.
        second.data()["time"] = 12.5;
        second.flush();
        if (!pf::Notices::take().empty()) result |= 16;
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: progress not read, 2: it wrote, 4: not told once at the start, 8: a change not refused in words, "
           "16: told of a quiet key";
    // Compared as text, so even a rewrite with other formatting would show.
    EXPECT_EQ(pf::readWholeFile(store.file()), saved);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "Torvasse2data.json.tmp-Xy12Zw"));
    EXPECT_TRUE(pf::Notices::pending().empty());

    // Once the first lets go, the next start owns the folder again.
    pf::LocalStore::closeAll();
    // With the owner gone, the same temporary that had to survive above is a leftover, and is gone
    // by the end of this test.
    auto& next = pf::LocalStore::get("Torvasse2data");
    next.data()["money"] = 3;
    EXPECT_TRUE(next.flush());
    EXPECT_FALSE(std::filesystem::exists(dir.path / "Torvasse2data.json.tmp-Xy12Zw"));
}

TEST_F(LocalStoreTest, AFieldNestedTooDeeplyIsLeftOutAndKeptAsideOnce) {
    // The first value is far beyond the limit, the second exactly at it, so only "deep" may go.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string shallow = std::string(pf::LocalStore::maxDepth, '[') + std::string(pf::LocalStore::maxDepth, ']');
    const std::string text = "{\"deviceId\":\"abc\",\"deep\":{\"a\":" + deep + "},\"shallow\":" + shallow + "}";
    writeRaw("tag_playerprefs", text);

    auto& store = pf::LocalStore::get("tag_playerprefs");
    EXPECT_EQ(store.data()["deviceId"], "abc");
    EXPECT_FALSE(store.data().contains("deep"));
    EXPECT_TRUE(store.data().contains("shallow"));
    EXPECT_EQ(store.droppedFields(), std::vector<std::string>{"deep"});
    ASSERT_EQ(pf::Notices::pending().size(), 1u);
    EXPECT_NE(pf::Notices::pending()[0].find("\"deep\""), std::string::npos);
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    // The full original is kept, so the field left out of the store is not lost.
    EXPECT_EQ(pf::readWholeFile(aside[0]), text);

    // Written again at once, compactly: the next start finds nothing to keep aside.
    auto written = pf::readWholeFile(store.file());
    ASSERT_TRUE(written);
    // The test never called flush: opening the store rewrote the file.
    EXPECT_EQ(*written, "{\"deviceId\":\"abc\",\"shallow\":" + shallow + "}");
    pf::LocalStore::closeAll();
    pf::Notices::reset();
    EXPECT_EQ(pf::LocalStore::get("tag_playerprefs").data()["deviceId"], "abc");
    EXPECT_TRUE(pf::Notices::pending().empty());
    // Still the one file from the first opening; the second made no other.
    EXPECT_EQ(setAside().size(), 1u);
}

TEST_F(LocalStoreTest, NamesThatCouldLeaveTheFolderStayInMemory) {
    // Such a name still gives a store that can be used, so callers need no special case; only
    // saving it fails.
    for (const char* name : {"../evil", "a/b", "", ".."}) {
        auto& store = pf::LocalStore::get(name);
        store.data()["x"] = 1;
        EXPECT_FALSE(store.flush()) << name;
    }
    // Where "../evil" would have ended up if it were joined to the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path.parent_path() / "evil.json"));
}

TEST_F(LocalStoreTest, DialogsWithoutZenityUseTheDocumentsFolder) {
    pf::FileDialog::setUseZenity(false);
    pf::FileDialog::setDocumentsDir(dir.path);
    // With no dialog to wait for, the answer comes before the call returns.
    auto ask = [](bool save) {
        std::optional<pf::FileDialog::Result> answer;
        // Captures a local by reference, which works only because the callback runs before this
        // lambda returns.
        auto done = [&answer](pf::FileDialog::Result r) { answer = std::move(r); };
        if (save)
            pf::FileDialog::chooseSaveFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", done);
        else
            pf::FileDialog::chooseOpenFile("Torvasse2Data.meow", "Torvasse 2 Files", "*.meow", done);
        EXPECT_TRUE(answer) << "not answered at once";
        EXPECT_FALSE(pf::FileDialog::isOpen());
        // If no answer came, an empty result lets the checks below fail instead of reading an
        // empty optional.
        return answer.value_or(pf::FileDialog::Result{});
    };
    auto save = ask(true);
    ASSERT_TRUE(save.path);
    EXPECT_EQ(*save.path, dir.path / "Torvasse2Data.meow");
    EXPECT_NE(save.message.find(dir.path.string()), std::string::npos);

    // Choosing where to save created no file, so there is nothing to open yet, and the message
    // names what was looked for.
    auto missing = ask(false);
    EXPECT_FALSE(missing.path);
    EXPECT_NE(missing.message.find("Torvasse2Data.meow"), std::string::npos);

    // Once the file exists, the same question finds it.
    ASSERT_TRUE(pf::writeFileAtomically(*save.path, "abc"));
    auto open = ask(false);
    ASSERT_TRUE(open.path);
    EXPECT_EQ(pf::readWholeFile(*open.path), "abc");
}

} // namespace
