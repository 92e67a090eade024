/*
 * Spawns the figures of Waves and reads back what was built: kind letters and delays in build
 * order, the slot a foe starts on, its sway and its hold of fire. The expectations list the foes
 * of one figure only, so clear() has to run between two spawns. The gallery test also runs time
 * forward to see foes appear and leave.
 */
#include <string>

#include "spawning/SpawnerFixture.h"

namespace {

class WaveFiguresTest : public SpawnerTest {
protected:
    std::vector<double> xSways() {
        std::vector<double> out;
        for (const Seen& s : built()) out.push_back(s.foe->xSwayDistance);
        return out;
    }
};

} // namespace

TEST_F(WaveFiguresTest, FiguresBuildInSlotOrder) {
    // The lambdas in spawn capture nothing, which is what lets them convert to a plain function
    // pointer.
    struct Case {
        const char* name;
        void (*spawn)();
        std::string kinds;
        std::vector<double> delays;
    };
    // In WINGS_PLUS the 9 is the delay of the closing A pair, while the five pairs before it start
    // at 0, 1, 2, 3 and 4. PLUS_SIGN starts its B pairs at 0 and 1 and its A pairs at 0.5, 1.5,
    // 2.5 and 3.5.
    const Case cases[] = {
        {"WINGS_PLUS", [] { Waves::WINGS_PLUS(A, B, C, 9, 1); }, "CCBBCCBBCCAA", {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 9, 9}},
        {"BOSS_WITH_WINGS", [] { Waves::BOSS_WITH_WINGS(A, B, 5, 1); }, "BBBBBBBBA", {0, 0, 1, 1, 2, 2, 3, 3, 5}},
        {"SPLIT_DIAMOND", [] { Waves::SPLIT_DIAMOND(A, B, false, 1); }, "AABBAABBBBAA",
         {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
        {"DIAMOND", [] { Waves::DIAMOND(A, B, C, true, 1); }, "BCCABBCCB", {0, 1, 1, 2, 2, 2, 3, 3, 4}},
        {"PLUS_SIGN", [] { Waves::PLUS_SIGN(A, B, 1, 0.5); }, "BBBBAAAAAAAA",
         {0, 0, 1, 1, 0.5, 0.5, 1.5, 1.5, 2.5, 2.5, 3.5, 3.5}},
        {"HEART", [] { Waves::HEART(A, B, 1); }, "AABBBBBBBBBBBB", {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}},
        {"SPIKEBALL", [] { Waves::SPIKEBALL(A, B, C, 1); }, "BCCBBBBCCBBBCCA",
         {0, 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spawn();
        EXPECT_EQ(kinds(), c.kinds);
        EXPECT_EQ(delays(), c.delays);
        const auto seen = built();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(onStartOf(*seen[i].foe, int(i) + 1)) << "foe " << i;
            EXPECT_FALSE(seen[i].given.stayTime); // figures fly in and stay
        }
        clear();
    }
}

TEST_F(WaveFiguresTest, FigureSwaysAndHolds) {
    // The leaders of the wings stand still without swayA.
    Waves::WINGS_PLUS(A, B, C);
    auto seen = built();
    // Places 10 and 11 are the closing A pair of CCBBCCBBCCAA; place 2 below is the first B.
    for (int i : {10, 11}) {
        EXPECT_EQ(seen[i].foe->xSwayDistance, 0);
        EXPECT_EQ(seen[i].foe->ySwayDistance, 0);
    }
    EXPECT_EQ(seen[2].foe->xSwayDistance, -0.4);
    clear();

    // The heart's outline sways in both axes; its two inner foes only in x.
    Waves::HEART(A, B);
    for (const Seen& s : built()) {
        if (s.kind == 'B') {
            EXPECT_EQ(s.foe->xSwayDistance, 0.3);
            EXPECT_EQ(s.foe->ySwayDistance, -0.3);
        } else {
            EXPECT_EQ(s.foe->ySwayDistance, 0);
        }
    }
    EXPECT_EQ(xSways()[0], -0.3);
    clear();

    // The spikes hold their fire for 99 s, or not at all.
    for (bool hold : {true, false}) {
        SCOPED_TRACE(hold);
        Waves::SPIKEBALL(A, B, C, 0.2, hold);
        frames(1);
        for (const Seen& s : built()) EXPECT_EQ(s.foe->shooting, !(hold && s.kind == 'C')) << s.kind;
        clear();
    }
    // The diagonal's A foes hold for 99 s of active time; its B foes may fire at once.
    Waves::DIAGONAL(A, B, 2);
    frames(1);
    EXPECT_EQ(kinds(), "ABBAABBA");
    for (const Seen& s : built()) {
        EXPECT_EQ(s.foe->shooting, s.kind == 'B');
        if (s.kind == 'A') {
            // Counted in units of 60 to the second: 99 s is 5940.
            EXPECT_DOUBLE_EQ(s.foe->activationTime, 99 * 60);
        }
    }
}

TEST_F(WaveFiguresTest, TwinStreamsSwingWiderFoeByFoe) {
    Waves::TWIN_WAVES_FROM_MIDDLE(A, 7);
    // Asking for 7 gives 8 foes, four to a stream, each swinging 0.25 wider than the one before.
    // With 18 there are nine to a stream, so the ninth reaches 2 + 8 * 0.25 = 4.
    EXPECT_EQ(xSways(), (std::vector<double>{2, 2.25, 2.5, 2.75, -2, -2.25, -2.5, -2.75}));
    const std::vector<double> expected{0, 0.8, 1.6, 2.4, 0.4, 1.2, 2.0, 2.8};
    const auto got = delays();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
    clear();
    Waves::TWIN_WAVES_FROM_MIDDLE(A, 18);
    const auto sways = xSways();
    ASSERT_EQ(sways.size(), 18u);
    EXPECT_EQ(sways[8], 4);
    EXPECT_EQ(sways[17], -4);
    clear();

    Options::enemySpeed = 0.5;
    Waves::GROUPED_WAVES_FROM_MIDDLE(A, 4, 1, 4, 8);
    // The streams are told apart by the sign of their sway. A given delay is real seconds times
    // enemySpeed, so 5.5 divided by 0.5 is 11 s; groups of four from the two streams take turns.
    std::vector<double> first, second;
    for (const Seen& s : built()) {
        (s.foe->xSwayDistance > 0 ? first : second).push_back(*s.given.delay / 0.5);
        EXPECT_EQ(s.given.outTime, 4);
    }
    EXPECT_EQ(first, (std::vector<double>{0, 1, 2, 3, 8, 9, 10, 11}));
    EXPECT_EQ(second, (std::vector<double>{4, 5, 6, 7, 12, 13, 14, 15}));
}

// The gallery's times are real seconds at any enemy speed: a pair every 0.9 s, each crossing in 7 s.
TEST_F(WaveFiguresTest, GalleryRunsOnRealSeconds) {
    Options::enemySpeed = 0.8;
    keeper();
    Waves::SHOOTING_GALLERY(A, B, 3, 0.9, 0, 7);
    auto seen = built();
    // The keeper's foe was built first, so three pairs make seven entries: place 1 is the first
    // foe of the first pair, place 6 the last of the third.
    ASSERT_EQ(seen.size(), 7u);
    pf::WeakRef<Foe> first = seen[1].foe, last = seen[6].foe;
    EXPECT_EQ(seen[1].foe->ySwayDistance, 1);
    EXPECT_EQ(seen[2].foe->ySwayDistance, -1);
    runFor(1.7);
    EXPECT_FALSE(last->onScreen);
    runFor(0.2); // 1.8 s: the third pair shows
    EXPECT_TRUE(last->onScreen);
    runFor(5.0); // 6.9 s
    EXPECT_TRUE(first);
    // 7.1 s: the first pair left at 7, while the third, begun at 1.8, has until 8.8.
    runFor(0.2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(last);
}

TEST_F(WaveFiguresTest, BigGalleryKeepsItsLanes) {
    Waves::SHOOTING_GALLERY_BIG(A, B, C, D, 3, 4);
    for (const Seen& s : built()) {
        // A kind keeps its slot however many pairs follow each other: three A B pairs, then four C
        // D pairs.
        const int slot = s.kind == 'A' ? 1 : s.kind == 'B' ? 2 : s.kind == 'C' ? 3 : 4;
        EXPECT_TRUE(onStartOf(*s.foe, slot)) << s.kind;
    }
    EXPECT_EQ(kinds(), "ABABABCDCDCDCD");
}
