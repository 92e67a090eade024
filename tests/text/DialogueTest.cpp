/*
 * Tests which lines Dialogue::buildList puts together, how it changes the beginner-tip counters
 * and the played marks, and how the table refuses bad text. A small made-up table gives each
 * source its own portrait numbers: 1 and 2 for the scene, 200 to 209 for level tips, 301 to 304
 * for beginner tips. Reading the portraits back thus shows where each line came from and in what
 * order. The table and counters are static, so tests reset them around their work.
 */
#include <gtest/gtest.h>

#include "text/Dialogue.h"

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/storage/Files.h"

namespace {

// A small table: every tip line and beginner tip has its own portrait value, so a built list can be read
// back as a list of portraits.
std::string line(const std::string& name, int portrait) {
    // Six texts, one for each language; a line with only five makes the whole table fail to load,
    // as BrokenTextLeavesAnEmptyTableAndSaysWhy shows.
    return R"({"name": ")" + name + R"(", "portrait": )" + std::to_string(portrait) +
           R"(, "text": ["中", "en", "es", "pt", "de", "fr"]})";
}

// Each of the ten tips is a scene of one line, so tip i shows up as the single portrait 200 + i.
// Scene level7_4B is there with no lines, for the test of an empty closing scene.
std::string fixture() {
    std::string tipLines, tips;
    for (int i = 0; i < 10; ++i) {
        tipLines += (i ? "," : "") + line("tip" + std::to_string(i), 200 + i);
        tips += std::string(i ? "," : "") + "[\"tip" + std::to_string(i) + "\"]";
    }
    auto beginner = [](const std::string& scene, int portrait) {
        return R"({"scene": ")" + scene + R"(", "name": "Dialogue_)" + scene + R"(", "portrait": )" +
               std::to_string(portrait) + R"(, "text": ["中", "en", "es", "pt", "de", "fr"]})";
    };
    return R"({"scenes": [{"key": "level1_1A", "lines": [)" + line("a", 1) + "," + line("b", 2) +
           R"(]}, {"key": "level7_4B", "lines": []}], "tipLines": [)" + tipLines + R"(], "tips": [)" + tips +
           R"(], "beginnerTips": [)" + beginner("noobtip_bomb", 301) + "," + beginner("noobtip_focus", 302) + "," +
           beginner("noobtip_sub", 303) + "," + beginner("noobtip_perfect", 304) + "]}";
}

std::vector<int> portraits(const Dialogue::Scene& scene) {
    std::vector<int> out;
    for (std::size_t i = 0; i < Dialogue::lineCount(scene); ++i) out.push_back(Dialogue::portraitAt(scene, i));
    return out;
}

class DialogueList : public ::testing::Test {
protected:
    void SetUp() override {
        Dialogue::reset();
        std::string error;
        ASSERT_TRUE(Dialogue::loadFromText(fixture(), &error)) << error;
    }
    void TearDown() override { Dialogue::reset(); }

    // Uses the same scene whatever world and level are asked for, so a shown list ends in 1, 2 and
    // only the tips before it vary. Slot 0 is the opening, slot 1 the closing. The marks in
    // `played` last from one call to the next within a test.
    Dialogue::Shown open(int world, int level, int slot = 0, int startWave = 1) {
        Dialogue::Request r;
        r.scene = &Dialogue::scene("level1_1A");
        r.world = world;
        r.level = level;
        r.slot = slot;
        r.startWave = startWave;
        return Dialogue::buildList(r, played);
    }

    std::array<bool, 2> played{};
};

} // namespace

TEST_F(DialogueList, LaterStartWaveShowsNothingAndOnlyTheClosingSlotCompletes) {
    // 20 is well past the threshold of 10, so the counter would have dropped to 0 if the call had
    // considered beginner tips.
    Dialogue::subbflag = 20;
    EXPECT_EQ(open(1, 1, 0, 4).outcome, Dialogue::Outcome::Nothing);
    EXPECT_EQ(open(1, 1, 1, 4).outcome, Dialogue::Outcome::CompleteAtOnce);
    EXPECT_EQ(Dialogue::subbflag, 20); // no counter was tested
    EXPECT_FALSE(played[0]);
    EXPECT_FALSE(played[1]);
}

TEST_F(DialogueList, ReplayedSlotCompletesAtOnceWithoutTouchingCounters) {
    EXPECT_EQ(open(1, 1).outcome, Dialogue::Outcome::Show);
    EXPECT_TRUE(played[0]);
    // Set after the first opening and high enough to be due, so an unchanged 15 shows that the
    // replay left the counters alone.
    Dialogue::bombflag = 15;
    const auto again = open(1, 1);
    EXPECT_EQ(again.outcome, Dialogue::Outcome::CompleteAtOnce);
    EXPECT_TRUE(again.lines.empty());
    EXPECT_EQ(Dialogue::bombflag, 15);
    // The closing slot has its own mark.
    EXPECT_EQ(open(1, 1, 1).outcome, Dialogue::Outcome::Show);
    EXPECT_EQ(open(1, 1, 1).outcome, Dialogue::Outcome::CompleteAtOnce);
}

TEST_F(DialogueList, TipScenesOfWorldsOneAndTwo) {
    struct Case {
        int world, level, slot;
        std::vector<int> expected;
    };
    // Levels 1 to 5 of worlds 1 and 2 have one tip each, numbered on through both worlds: 200 +
    // (world - 1) * 5 + (level - 1). World 2 level 3 gives 200 + 5 + 2 = 207. Levels 6 and 7 and
    // the later worlds tried here have none.
    const Case cases[] = {
        {1, 1, 0, {200, 1, 2}}, {1, 5, 0, {204, 1, 2}}, {2, 1, 0, {205, 1, 2}}, {2, 3, 0, {207, 1, 2}},
        {2, 5, 0, {209, 1, 2}}, {1, 6, 0, {1, 2}},      {2, 6, 0, {1, 2}},      {2, 7, 0, {1, 2}},
        {3, 1, 0, {1, 2}},      {10, 5, 0, {1, 2}},     {1, 1, 1, {1, 2}}, // closing scenes get no tips
    };
    for (const auto& c : cases) {
        played = {};
        const auto shown = open(c.world, c.level, c.slot);
        EXPECT_EQ(shown.outcome, Dialogue::Outcome::Show);
        EXPECT_EQ(portraits(shown.lines), c.expected) << "world " << c.world << " level " << c.level;
    }
}

TEST_F(DialogueList, BeginnerTipsInOrderWithThresholdAndControlsHint) {
    struct Case {
        int bomb, focus, sub, perfect;
        int tip; // 0 for none
        std::optional<bool> controls;
        std::array<int, 4> after;
    };
    // Counters are tried in the order bomb, focus, sub, perfect, and the first one above 10 gives
    // the tip. Only that counter returns to 0: with 3, 11, 30, 12 the focus tip 302 is shown, and
    // 30 and 12 stay for later scenes.
    const Case cases[] = {
        {10, 10, 10, 10, 0, std::nullopt, {10, 10, 10, 10}}, // exactly 10 is not enough
        {11, 0, 0, 0, 301, true, {0, 0, 0, 0}},
        {15, 20, 0, 0, 301, true, {0, 20, 0, 0}},  // only the first due tip
        {3, 11, 30, 12, 302, true, {3, 0, 30, 12}},
        {0, 0, 12, 0, 303, true, {0, 0, 0, 0}},
        {0, 5, 0, 11, 304, false, {0, 5, 0, 0}},   // the perfect tip asks for no controls picture
    };
    for (const auto& c : cases) {
        // Without clearing the marks, each case after the first would complete at once and show no
        // lines.
        played = {};
        Dialogue::bombflag = c.bomb;
        Dialogue::focusflag = c.focus;
        Dialogue::subbflag = c.sub;
        Dialogue::perfectflag = c.perfect;
        const auto shown = open(2, 3);
        std::vector<int> expected;
        if (c.tip) expected.push_back(c.tip);
        // World 2 level 3 has level tip 207, so this also fixes the order: beginner tip, level
        // tip, scene.
        expected.insert(expected.end(), {207, 1, 2});
        EXPECT_EQ(portraits(shown.lines), expected);
        // Compares optionals, so "no beginner tip" (no value) and "a tip without the picture"
        // (false) count as different results.
        EXPECT_EQ(shown.showControls, c.controls);
        EXPECT_EQ((std::array<int, 4>{Dialogue::bombflag, Dialogue::focusflag, Dialogue::subbflag,
                                      Dialogue::perfectflag}),
                  c.after);
    }
}

TEST_F(DialogueList, ClosingSlotNeverUsesABeginnerTip) {
    Dialogue::bombflag = 50;
    const auto shown = open(1, 2, 1);
    EXPECT_EQ(portraits(shown.lines), (std::vector<int>{1, 2}));
    EXPECT_EQ(Dialogue::bombflag, 50);
    // An optional tests as true when it holds a value, even a held false, so this asks that no
    // value was set at all.
    EXPECT_FALSE(shown.showControls);
}

TEST_F(DialogueList, SubTipWaitsForTheBombTipThenComesNext) {
    // Both counters are above 10. The first scene takes the bomb tip and sets that counter to 0,
    // which leaves the sub counter as the first one due in the second scene. World 3 has no level
    // tips, so the beginner tip is at the front.
    Dialogue::bombflag = 12;
    Dialogue::subbflag = 18;
    EXPECT_EQ(portraits(open(3, 1).lines).front(), 301);
    played = {};
    EXPECT_EQ(portraits(open(3, 2).lines).front(), 303);
    EXPECT_EQ(Dialogue::subbflag, 0);
}

TEST_F(DialogueList, EmptyClosingSceneShowsAnEmptyList) {
    Dialogue::Request r;
    r.scene = &Dialogue::scene("level7_4B");
    r.world = 7;
    r.level = 4;
    r.slot = 1;
    const auto shown = Dialogue::buildList(r, played);
    // A scene without lines is still reported as Show and marked as played, unlike a replayed
    // slot, which completes at once.
    EXPECT_EQ(shown.outcome, Dialogue::Outcome::Show);
    EXPECT_TRUE(shown.lines.empty());
    EXPECT_TRUE(played[1]);
}

TEST(DialogueCounters, LevelEndRise) {
    struct Case {
        const char* difficulty;
        bool mouse;
        int focus;
    };
    // Only the focus counter depends on the arguments: 3, 4 or 6 by difficulty, and no rise with
    // the mouse. The others are the same in each case, and the bomb counter does not move.
    const Case cases[] = {{"Normal", false, 3}, {"Hard", false, 4}, {"Heavenly", false, 6}, {"Heavenly", true, 0}};
    for (const auto& c : cases) {
        Dialogue::reset();
        Dialogue::raiseAtLevelEnd(c.difficulty, c.mouse);
        EXPECT_EQ(Dialogue::focusflag, c.focus) << c.difficulty;
        EXPECT_EQ(Dialogue::subbflag, 6);
        EXPECT_EQ(Dialogue::perfectflag, 3);
        EXPECT_EQ(Dialogue::bombflag, 0);
    }
    Dialogue::reset();
}

TEST(DialogueTable, BrokenTextLeavesAnEmptyTableAndSaysWhy) {
    Dialogue::reset();
    std::string error;
    EXPECT_FALSE(Dialogue::loadFromText(R"({"scenes": [{"key": "level1_1A", "lines": [{"name": "x", "portrait": 1,
        "text": ["only", "five", "texts", "in", "here"]}]}]})", &error));
    EXPECT_NE(error.find("six"), std::string::npos) << error;
    // A key or name that is not in the table gives an empty result, not an error, so callers can
    // ask after a failed load.
    EXPECT_TRUE(Dialogue::scene("level1_1A").empty());
    EXPECT_TRUE(Dialogue::chineseLine("x").empty());
    EXPECT_FALSE(Dialogue::load("/nonexistent-folder"));
    EXPECT_NE(Dialogue::loadError().find("cannot open"), std::string::npos);
    Dialogue::reset();
}

// Numbers out of range and nesting deeper than any store allows are refused like bad syntax, and the
// loaded file is named.
TEST(DialogueTable, UnreadableNumbersAndNestingAreRefusedNamingTheFile) {
    std::string table = fixture();
    // The comma makes this match the whole number 1 and not the start of a longer one. The ASSERT
    // below matters because withPortrait relies on the text being found.
    const std::string portrait = "\"portrait\": 1,";
    ASSERT_NE(table.find(portrait), std::string::npos);
    auto withPortrait = [&](const std::string& value) {
        std::string t = table;
        t.replace(t.find(portrait), portrait.size(), "\"portrait\": " + value + ",");
        return t;
    };
    struct Case {
        std::string text;
        const char* reason;
    };
    // 1e400 is too large for a double and fails in parsing. -1e300 and 3e9 are readable numbers
    // but do not fit a 32-bit int, whose largest value is 2147483647, so they are refused when the
    // portrait is taken. In the last case substr(1) drops the table's opening brace, because the
    // new text brings its own.
    const Case cases[] = {
        {withPortrait("1e400"), "number overflow"},
        {withPortrait("-1e300"), "portrait number is out of range"},
        {withPortrait("3e9"), "portrait number is out of range"},
        {"{\"notes\": " + std::string(100'000, '[') + std::string(100'000, ']') + "," + table.substr(1),
         "nested deeper"},
    };
    for (const Case& c : cases) {
        Dialogue::reset();
        std::string error;
        EXPECT_FALSE(Dialogue::loadFromText(c.text, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(Dialogue::scene("level1_1A").empty());
    }

    TempDir dir;
    std::filesystem::create_directories(dir.path / "text");
    ASSERT_TRUE(pf::writeFileAtomically(dir.path / "text" / "dialogue.json", withPortrait("1e400")));
    Dialogue::reset();
    EXPECT_FALSE(Dialogue::load(dir.path.string()));
    // rfind with start 0 finds the text only at the very beginning, so the error must open with
    // the file's path.
    EXPECT_EQ(Dialogue::loadError().rfind((dir.path / "text" / "dialogue.json").string() + ": ", 0), 0u)
        << Dialogue::loadError();
    Dialogue::reset();
}
