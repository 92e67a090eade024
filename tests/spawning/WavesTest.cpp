/*
 * Builds lines, shapes and walls from plain Dummy foes and checks where they stand, how many there
 * are and when they come and go. There is no record of spawns here: the tests read the level's foe
 * table through live() and tell kinds apart by score. Tests that follow foes over time first call
 * keeper(), and hold a foe through a weak reference where it is expected to vanish.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "Foes/WallTiles.h"
#include "spawning/FormationFixture.h"
#include "spawning/Waves.h"

namespace {

// Two told-apart kinds: A scores 100, B 200.
Foe* kindA(SpawnParams p) { return Foe::spawn<Dummy>(Dummy::Stats{.score = 100}, std::move(p)); }
Foe* kindB(SpawnParams p) { return Foe::spawn<Dummy>(Dummy::Stats{.score = 200}, std::move(p)); }
Foe* kindC(SpawnParams p) { return Foe::spawn<Dummy>(Dummy::Stats{.score = 300}, std::move(p)); }

class WavesTest : public FormationTest {
protected:
    // Returns a copy without the table's empty places, so callers such as clear() can kill foes
    // while they walk through it.
    std::vector<Foe*> live() {
        std::vector<Foe*> out;
        for (Foe* f : lv().foes)
            if (f) out.push_back(f);
        return out;
    }
    // x of each foe built, by score.
    std::map<int, std::vector<float>> xsByScore() {
        // Sorted, so that a comparison depends on positions and not on the order of building.
        std::map<int, std::vector<float>> m;
        for (Foe* f : live()) m[f->score].push_back(f->x());
        for (auto& [s, xs] : m) std::sort(xs.begin(), xs.end());
        return m;
    }
    void clear() {
        for (Foe* f : live()) f->kill();
    }
};

} // namespace

TEST_F(WavesTest, LineOfKindsSkipsNullPlaces) {
    Waves::LINE_MOVING_DOWNWARDS({&kindA, nullptr, &kindB}, 0, 8);
    // The list runs from the middle outwards: A stands at 400 and B, in third place, at 400 - 166
    // and 400 + 166. The null in second place leaves its gap open instead of drawing B inwards.
    EXPECT_EQ(xsByScore(), (std::map<int, std::vector<float>>{{100, {400}}, {200, {234, 566}}}));
    for (Foe* f : live()) EXPECT_EQ(f->y(), -75);
    EXPECT_EQ(Formations::currentFormation, Formations::MANUAL); // left in manual mode
}

TEST_F(WavesTest, LineTimesAreRealSecondsAtAnyEnemySpeed) {
    Options::enemySpeed = 0.8;
    keeper();
    Waves::LINE_MOVING_DOWNWARDS({&kindA}, 0, 12, 2);
    pf::WeakRef<Foe> foe = live().back();
    runFor(1.9);
    EXPECT_FALSE(foe->onScreen);
    EXPECT_EQ(foe->y(), -75);
    runFor(0.2);
    EXPECT_TRUE(foe->onScreen);
    // The delay of 2 s and half of the 12 s crossing add up to 8 s. The foe is due to leave at 14
    // s, so it is looked for at 13.8 and again at 14.2.
    runFor(5.9); // half way down at 8 s
    EXPECT_NEAR(foe->y(), 300, 3);
    runFor(5.8);
    ASSERT_TRUE(foe);
    runFor(0.4);
    EXPECT_FALSE(foe);
}

TEST_F(WavesTest, ShapesBuildTheirTables) {
    struct Case {
        const char* name;
        void (*build)();
        std::map<int, int> countByScore;
    };
    // An empty map means that nothing is built, as for 7 missiles or a square of side 5. A square
    // of side 4 has 4 corners of the first kind, 4 * 2 edge foes of the second and 2 * 2 inner
    // foes of the third.
    const Case cases[] = {
        {"MISSILES 7", [] { Waves::MISSILES(&kindA, 7); }, {}},
        {"MISSILES 6", [] { Waves::MISSILES(&kindA, 6); }, {{100, 6}}},
        {"SQUARE 3", [] { Waves::SQUARE(&kindA, &kindB, &kindC, 0, 80, 3); }, {{100, 4}, {200, 4}, {300, 1}}},
        {"SQUARE 2", [] { Waves::SQUARE(&kindA, &kindB, &kindC, 0, 80, 2); }, {{100, 4}}},
        {"SQUARE 4", [] { Waves::SQUARE(&kindA, &kindB, &kindC); }, {{100, 4}, {200, 8}, {300, 4}}},
        {"SQUARE 5", [] { Waves::SQUARE(&kindA, &kindB, &kindC, 0, 80, 5); }, {}},
        {"TRIANGLE 1", [] { Waves::TRIANGLE(&kindA, &kindB, &kindC, 0, 1); }, {{100, 3}}},
        {"TRIANGLE 4", [] { Waves::TRIANGLE(&kindA, &kindB, &kindC); }, {{100, 3}, {200, 9}, {300, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        std::map<int, int> counts;
        for (Foe* f : live()) ++counts[f->score];
        EXPECT_EQ(counts, c.countByScore);
        clear();
    }
    // The square's centre foe is the inner kind, at the middle row.
    Waves::SQUARE(&kindA, &kindB, &kindC, 0, 80, 3);
    runFor(3);
    for (Foe* f : live())
        if (f->score == 300) {
            EXPECT_EQ(f->x(), 400);
            EXPECT_NEAR(f->y(), 130, 0.01);
        }
}

TEST_F(WavesTest, HoneyWallRowsOpenOneAfterAnother) {
    Waves::HONEY_WALL(3, 100);
    std::map<float, std::vector<float>> rows;
    for (Foe* f : live()) rows[f->y()].push_back(f->x());
    ASSERT_EQ(rows.size(), 3u);
    std::vector<float> shifted;
    // The middle row is shifted by half of the 80 px step, so it runs from 40 to 840 while the
    // first row starts at 0.
    for (int i = 0; i <= 10; ++i) shifted.push_back(float(40 + 80 * i));
    EXPECT_EQ(rows[180], shifted);
    EXPECT_EQ(rows[100].front(), 0);
    EXPECT_EQ(rows[260].size(), 11u);

    auto openInRow = [&](float y) {
        int n = 0;
        for (Foe* f : live())
            if (auto* tile = dynamic_cast<Honeycomb*>(f)) n += tile->y() == y && tile->isOut();
        return n;
    };
    keeper();
    runFor(0.1);
    EXPECT_EQ(openInRow(100), 11);
    EXPECT_EQ(openInRow(180), 0);
    // At 0.4 s the second row, due at 20 / 60 = 0.33 s, is open; a third row another 20 units
    // later is not due before 0.67 s.
    runFor(0.3); // 20 frame units after the first row
    EXPECT_EQ(openInRow(180), 11);
    EXPECT_EQ(openInRow(260), 0);
}

TEST_F(WavesTest, BoneWallWithEnds) {
    BoneSpineEnd::leftEnd = false;
    Waves::BONE_WALL(200, 400, 3, true);
    std::vector<std::pair<float, std::string>> pieces;
    for (Foe* f : live()) pieces.emplace_back(f->x(), f->graphic);
    // Pairs sort by x first, which gives the pieces from left to right whatever order they were
    // built in.
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<std::pair<float, std::string>>{{290, "!Armatures/BoneLeft"},
                                                                 {369, "!Armatures/BoneMiddle"},
                                                                 {431, "!Armatures/BoneMiddle"},
                                                                 {510, "!Armatures/BoneRight"}}));
    // The wall has a left end, so this also shows that building one does not leave the static flag
    // switched on.
    EXPECT_FALSE(BoneSpineEnd::leftEnd); // kept as last set
    keeper();
    runFor(1.2);
    for (Foe* f : live())
        if (f->score == 0) {
            EXPECT_NEAR(f->y(), 200, 0.01);
        }
}

TEST_F(WavesTest, LineFoeEscapesOnlyWhenItLeavesAlive) {
    for (bool shot : {false, true}) {
        SCOPED_TRACE(shot);
        keeper();
        // Set afresh for each pass, because the pass with the escaping foe ends with perfect at
        // false.
        lv().perfect = true;
        const int counted = lv().foeCount;
        Waves::X_LINE(&kindA, 150, false, 0, 1);
        pf::WeakRef<Foe> foe = live().back();
        EXPECT_EQ(lv().foeCount, counted + 1);
        runFor(0.5);
        EXPECT_NEAR(foe->y(), 150 + 50 * 1.0, 50); // bobbing between 150 and 200
        if (shot) foe->hit(1000);
        runFor(1.2);
        EXPECT_FALSE(foe);
        // The foe leaves the count whether it was shot or flew off; only flying off alive costs
        // the perfect mark.
        EXPECT_EQ(lv().foeCount, counted);
        EXPECT_EQ(lv().perfect, shot);
    }
}

TEST_F(WavesTest, FoesBuiltWhileShootingIsOffNeverFire) {
    keeper();
    Waves::shooting = false;
    Waves::Y_STOP(&kindA, 200, 300, 0.5, 1);
    // Switched back on before a single frame runs: the foe must still hold its fire, so what
    // counts is the flag at the time of building.
    Waves::shooting = true;
    auto* foe = static_cast<Dummy*>(live().back());
    runFor(5);
    EXPECT_TRUE(foe->active);
    EXPECT_FALSE(foe->shooting);
    EXPECT_EQ(foe->patternRuns, 0);
    // The same drop with shooting on fires once its hold has passed.
    Waves::Y_STOP(&kindA, 200, 500, 0.5, 1);
    auto* other = static_cast<Dummy*>(live().back());
    runFor(2);
    EXPECT_GT(other->patternRuns, 0);
}
