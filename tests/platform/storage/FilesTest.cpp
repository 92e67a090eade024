/*
 * Checks the file helpers on real files in a temporary folder: replacing writes raced by two
 * processes, a write that refuses an existing target, and the clearing of leftover temporaries.
 * Each test ends by comparing the whole folder listing, so a stray or missing file fails it just
 * as wrong contents would.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "TempDir.h"
#include "platform/storage/Files.h"

namespace {

// Sorted because a directory iterator gives no fixed order, and the tests compare with literal
// lists.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two programs saving the same file at once (two game windows): every read sees one whole version.
TEST(Files, TwoWritersInALoopNeverLeaveATornOrMissingFile) {
    TempDir dir;
    const auto path = dir.path / "store.json";
    // Large enough that a write takes several system calls.
    const std::string mine(200'000, 'a'), theirs(300'000, 'b');
    // Written before the fork, so that a read finding no file is a failure in either process and
    // not just an early start.
    ASSERT_TRUE(pf::writeFileAtomically(path, mine));
    constexpr int rounds = 300;
    // Either version is right, since the other process may replace the file between this one's
    // write and its read. A mix of both, or no file, is not.
    auto checkRead = [&]() {
        auto text = pf::readWholeFile(path);
        return text && (*text == mine || *text == theirs);
    };

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status, as a failed expectation there would not reach the
    // parent's results. It leaves by _exit so that neither the rest of the test nor the destructor
    // of its copy of `dir` runs in it.
    if (child == 0) {
        int bad = 0;
        for (int i = 0; i < rounds; ++i) {
            if (!pf::writeFileAtomically(path, theirs)) ++bad;
            if (!checkRead()) ++bad;
        }
        ::_exit(bad == 0 ? 0 : 1);
    }
    int failedWrites = 0, badReads = 0;
    for (int i = 0; i < rounds; ++i) {
        if (!pf::writeFileAtomically(path, mine)) ++failedWrites;
        if (!checkRead()) ++badReads;
    }
    int status = 0;
    // The child must be finished before the folder is listed, or its temporary of the moment could
    // show up.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer saw a failure";
    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(badReads, 0);
    EXPECT_TRUE(checkRead());
    EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"store.json"}); // no temporary file left
}

TEST(Files, ANewFileNeverReplacesOne) {
    TempDir dir;
    const auto path = dir.path / "export.meow";
    ASSERT_TRUE(pf::writeNewFileAtomically(path, "first"));
    // Cleared so that EEXIST can only come from the refused write.
    errno = 0;
    EXPECT_FALSE(pf::writeNewFileAtomically(path, "second"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(pf::readWholeFile(path), "first");
    EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{"export.meow"});
}

TEST(Files, StaleTemporariesOfOneTargetAreRemoved) {
    TempDir dir;
    const auto path = dir.path / "store.json";
    // Only the first two names count as leftovers of store.json. The last one has the prefix but a
    // longer ending, and so stays, like the temporary of the other target.
    for (const char* name : {"store.json.tmp", "store.json.tmp-Ab12Cd", "store.json", "other.json.tmp-Ab12Cd",
                             "store.json.tmp-notours-at-all"})
        ASSERT_TRUE(pf::writeFileAtomically(dir.path / name, "x"));
    pf::removeStaleTemporaries(path);
    EXPECT_EQ(namesIn(dir.path),
              (std::vector<std::string>{"other.json.tmp-Ab12Cd", "store.json", "store.json.tmp-notours-at-all"}));
}

} // namespace
