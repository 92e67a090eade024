/*
 * Spawns the row, column and wall waves and compares the record of built foes with tables written
 * out by hand. One table fixes kinds, slots and delays, another which foes act while flying in;
 * the remaining tests look at sways, the common hold of fire, riders in bubbles and the length of
 * stay. All of them lean on build order, since place i in a string or list stands for foe i.
 */
#include <cmath>
#include <string>

#include "Foes/Containers.h"
#include "spawning/SpawnerFixture.h"

TORVASSE2_FOE_KIND_AS(ScoutA, "ScoutA");

namespace {

class WaveRowsTest : public SpawnerTest {};

} // namespace

// Kinds in build order, each foe on the start of the slot its build order names, and the delays.
TEST_F(WaveRowsTest, BuildOrderIsSlotOrder) {
    struct Case {
        const char* name;
        void (*spawn)();
        std::string kinds;
        std::vector<double> delays;
    };
    // THREE_ROWS shows how the numbers come about: rows of seven start 2 s apart and foes within a
    // row 0.5 s apart, so the last foe of the third row waits 2 * 2 + 6 * 0.5 = 7 s.
    const Case cases[] = {
        {"TWO_ROWS", [] { Waves::TWO_ROWS(A, B, 0, 0.2, true); }, "AAAAAAABBBBBBB",
         {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 0, 0.2, 0.4, 0.6, 0.8, 1, 1.2}},
        {"THREE_ROWS", [] { Waves::THREE_ROWS(A, B, C, 2, 0.5); }, "AAAAAAABBBBBBBCCCCCCC",
         {0, 0.5, 1, 1.5, 2, 2.5, 3, 2, 2.5, 3, 3.5, 4, 4.5, 5, 4, 4.5, 5, 5.5, 6, 6.5, 7}},
        {"TWO_SPLIT_ROWS", [] { Waves::TWO_SPLIT_ROWS(A, B, 1, 0.5); }, "AAAAAABBBBBB",
         {0, 0, 0.5, 0.5, 1, 1, 1, 1, 1.5, 1.5, 2, 2}},
        {"TWO_SPLIT_ROWS_PLUS", [] { Waves::TWO_SPLIT_ROWS_PLUS(A, B, C, 1, 2, 3); }, "AAAAAABBBBBBC",
         {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}},
        {"BENT_WALL", [] { Waves::BENT_WALL(A, B, 1, 0.5, 3); }, "AAAAAAAABBBBBB",
         {1, 1, 1.5, 1.5, 2, 2, 2.5, 2.5, 3, 3, 3, 3.5, 3.5, 3.5}},
        {"SHORT_COLUMNS_PLUS", [] { Waves::SHORT_COLUMNS_PLUS(A, B, C, 1, 2, 0.5); }, "CBBAAAAAA",
         {1, 2, 2, 0, 0, 0.5, 0.5, 1, 1}},
        {"STRONG_WALL", [] { Waves::STRONG_WALL(A, B, C); }, "ABABACCCC", {0.2, 0.4, 0.2, 0.4, 0.2, 0, 0, 0, 0}},
        {"MIX_OF_FOES", [] { Waves::MIX_OF_FOES(A, B, C, D, E, 10); }, "ABBBCCEEEEDD",
         {6, 0, 0, 0, 1.5, 1.5, 4, 4, 8, 8, 10, 10}},
        {"TWO_COLUMNS", [] { Waves::TWO_COLUMNS(A, B, 1, 0.5, 1, 2); }, "ABABABAB",
         {1, 2, 1.5, 2.5, 2, 3, 2.5, 3.5}},
        {"SKEWED_COLUMNS", [] { Waves::SKEWED_COLUMNS(A, B, true, 1); }, "ABABABABAB",
         {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
        {"SKEWED_COLUMNS_DOUBLE", [] { Waves::SKEWED_COLUMNS_DOUBLE(A, B, C, D, false, 1, 2); },
         "ACBDACBDACBDACBDACBD", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spawn();
        EXPECT_EQ(kinds(), c.kinds);
        const auto got = delays();
        // Stops the test on a wrong count, as the loop below would otherwise read past the end of
        // the shorter list.
        ASSERT_EQ(got.size(), c.delays.size());
        // Compared with a tolerance, because steps such as 0.2 have no exact binary form and sums
        // of them drift from the written value.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.delays[i], 1e-9) << "foe " << i;
        const auto seen = built();
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(onStartOf(*seen[i].foe, int(i) + 1)) << "foe " << i;
        clear();
    }
}

TEST_F(WaveRowsTest, RowsHoldFireTogether) {
    Waves::TWO_ROWS(A, B, 0, 0.2, true);
    // The hold ends one step after the last foe's delay: 1.2 + 0.2 = 1.4 s here, and 7 + 0.5 = 7.5
    // s for the three rows below. Each foe stores it in units of 60 to the second, so 1.4 s is 84.
    EXPECT_DOUBLE_EQ(Waves::fireTime, 1.4);
    for (const Seen& s : built()) {
        EXPECT_DOUBLE_EQ(s.foe->activationTime, 1.4 * 60);
        EXPECT_FALSE(s.given.stayTime); // only the delay is given: they never leave
        EXPECT_FALSE(s.given.inTime);
    }
    clear();
    Waves::THREE_ROWS(A, B, C, 2, 0.5, true);
    EXPECT_DOUBLE_EQ(Waves::fireTime, 7.5);
    EXPECT_DOUBLE_EQ(built().back().foe->activationTime, 7.5 * 60);
    clear();
    // Without the sync the hold is 0 and it is stored as such.
    Waves::THREE_ROWS(A, B, C, 2, 0.5);
    // The synced call before left 7.5 here, so a 0 proves that this call wrote its own value.
    EXPECT_EQ(Waves::fireTime, 0);
}

// Entry flags change exactly between the foes the tables name: half a second in, the foes allowed to act
// while flying in are active, the others are not yet.
TEST_F(WaveRowsTest, OnlyTheNamedFoesActWhileFlyingIn) {
    struct Case {
        const char* name;
        void (*spawn)();
        std::string activeHalfWay;
    };
    // One digit per foe in build order: in STRONG_WALL the five A and B foes act early and the
    // four C foes do not. MIX_OF_FOES gets 0.1 instead of the 10 used above, with which its last
    // foes would start at 10 s, long after the reading at 0.55 s.
    const Case cases[] = {
        {"STRONG_WALL", [] { Waves::STRONG_WALL(A, B, C); }, "111110000"},
        {"TWO_SPLIT_ROWS_PLUS", [] { Waves::TWO_SPLIT_ROWS_PLUS(A, B, C); }, "0000000000001"},
        {"MIX_OF_FOES", [] { Waves::MIX_OF_FOES(A, B, C, D, E, 0.1); }, "011111111111"},
        {"SHORT_COLUMNS_PLUS", [] { Waves::SHORT_COLUMNS_PLUS(A, B, C); }, "111111111"},
        {"TWO_ROWS", [] { Waves::TWO_ROWS(A, B); }, "00000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spawn();
        runFor(0.55);
        std::string active;
        for (const Seen& s : built()) active += s.foe->active ? '1' : '0';
        EXPECT_EQ(active, c.activeHalfWay);
        clear();
    }
}

TEST_F(WaveRowsTest, SwaysChangeBetweenTheNamedFoes) {
    Waves::BENT_WALL(A, B);
    std::vector<double> xs, ys;
    for (const Seen& s : built()) {
        xs.push_back(s.foe->xSwayDistance);
        ys.push_back(s.foe->ySwayDistance);
    }
    // The eight A foes sway in x only, with alternating sign, and the six B foes in y only.
    EXPECT_EQ(xs, (std::vector<double>{-0.3, 0.3, -0.3, 0.3, -0.3, 0.3, -0.3, 0.3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ys, (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, -0.3, -0.3, -0.3, -0.3, -0.3, -0.3}));
    clear();
    Waves::MIX_OF_FOES(A, B, C, D, E);
    xs.clear();
    for (const Seen& s : built()) xs.push_back(s.foe->xSwayDistance);
    EXPECT_EQ(xs, (std::vector<double>{0, 0, 0, 0, 0, 0, -0.2, 0.2, -0.2, 0.2, -0.4, 0.4}));
}

TEST_F(WaveRowsTest, InvadersSwayByRowAndCarryRiders) {
    Waves::SPACE_INVADERS(A, B, C, D, nullptr, 0.2, 0.5, Formations::Sway{0.3, 1});
    std::string rows;
    for (const Seen& s : built()) rows += s.foe->xSwayDistance > 0 ? '+' : '-';
    EXPECT_EQ(rows, "+++++-----+++++-----");
    EXPECT_EQ(kinds(), "AAAAABBBBBCCCCCDDDDD");
    // The last foe is fifth in its row and in the fourth row: 4 * 0.2 + 3 * 0.5 = 2.3 s.
    EXPECT_NEAR(built().back().given.delay.value(), 0.8 + 1.5, 1e-9);
    EXPECT_EQ(built().back().given.inTime, 2);
    clear();

    // A middle foe M in rows 2 and 3, and a big bubble round every other foe.
    const FoeKind R = kindOf<BubbleBig>;
    Waves::SPACE_INVADERS(A, A, A, A, E, 0.2, 0.5, std::nullopt, std::nullopt, false, std::array{R, R, R, R});
    int containers = 0, carried = 0;
    for (const Seen& s : built()) {
        // Bubbles are recorded among the built foes too, so they are counted apart and kept out of
        // the checks on riders.
        if (dynamic_cast<BubbleBig*>(s.foe)) {
            ++containers;
            continue;
        }
        if (s.kind == 'E') {
            EXPECT_FALSE(s.foe->container);
        } else {
            ASSERT_TRUE(s.foe->container);
            EXPECT_FALSE(s.foe->frozen);
            ++carried;
        }
    }
    // Four rows of five make twenty foes; the two E foes go without a bubble, which leaves 18.
    EXPECT_EQ(containers, 18);
    EXPECT_EQ(carried, 18);
    // The riders took no slots: the twenty foes stand on slots 1 to 20.
    int k = 0;
    for (const Seen& s : built())
        if (!dynamic_cast<BubbleBig*>(s.foe)) {
            // k moves on only for foes that are not bubbles, so it is the slot number expected
            // next.
            EXPECT_TRUE(onStartOf(*s.foe, ++k)) << k;
        }
    EXPECT_EQ(k, 20);
}

TEST_F(WaveRowsTest, ColumnsStayAsLongAsTheyAreTold) {
    keeper();
    Waves::TWO_COLUMNS(A, B, 0, 0.2, 0, 0, 99);
    for (const Seen& s : built())
        if (s.kind != '?') {
            EXPECT_EQ(s.given.stayTime, 99);
        }
    runFor(8);
    // Eight foes in two columns and the keeper. By 8 s the last has long arrived (0.6 s of delay
    // and 2 s in), so they are in their stay.
    EXPECT_EQ(foesInTable(), 9);
    clear();
    keeper();
    Waves::TWO_COLUMNS(A, B, 0, 0.2, 0, 0, 0);
    runFor(5); // 0.6 s of delays, 2 s in, no stay, 2 s out
    // Without a stay the last foe is out at 0.6 + 2 + 2 = 4.6 s, and the keeper alone remains.
    EXPECT_EQ(foesInTable(), 1);
    clear();

    Waves::SKEWED_COLUMNS_DOUBLE(A, B, C, D, false, 0, 0, 1.5, 1.5, 10);
    // For the 10 passed last, B and D are given a stay of 10 and A and C one of 20.
    for (const Seen& s : built())
        EXPECT_EQ(s.given.stayTime, (s.kind == 'A' || s.kind == 'C') ? 20 : 10) << s.kind;
}
