// The sea and shore foes built the way the sea world's script builds them: through the wave spawners
// and the game's own formation table, as mini-bosses with rings of other kinds, in rows, and carried in
// an ice cube; each takes its place and fires.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foes/Containers.h"
#include "Foes/Crabs.h"
#include "Foes/GullButterflyIdol.h"
#include "Foes/Jellyfish.h"
#include "Foes/SeaMinibosses.h"
#include "KindRecording.h"

namespace {

class SeaFoesInWavesTest : public KindRecordingTest {
protected:
    void TearDown() override {
        Formations::reset();
        KindRecordingTest::TearDown();
    }
};

constexpr auto none = std::nullopt;

} // namespace

TEST_F(SeaFoesInWavesTest, SpawnersBuildTheSeaKindsWhichTakeTheirPlacesAndFire) {
    struct Row {
        const char* name;
        std::function<void()> spawns;
        int foes;                       // scored foes the wave holds
        std::vector<const char*> fired; // a bullet type of every kind in it
    };
    const Row rows[] = {
        {"a puffer fish ringed by yellow jellyfish",
         [] {
             Waves::MINIBOSS(kindOf<PufferFish>, true, 0, none,
                             Waves::Ring{kindOf<JellyfishYellow>, 100, 1, 90, 0},
                             Waves::Ring{kindOf<JellyfishYellow>, 180, -1.2, 72, 0});
         },
         10,
         {"cactus", "paleBall"}},
        {"two rows of crab slimes",
         [] { Waves::TWO_ROWS(kindOf<SlimeCrab>, kindOf<SlimeCrab>, 1.5, 0.2, true); },
         -1,
         {"redCoralBig"}},
        {"two squids",
         [] { Waves::MINIBOSS_DOUBLE(kindOf<Squid>, kindOf<Squid>, false, false); },
         2,
         {"blueWave"}},
        {"a coral monster ringed by bubbles",
         [] {
             Waves::MINIBOSS(kindOf<CoralMonster>, true, 0, none,
                             Waves::Ring{kindOf<Bubble>, 130, 1, 120, 0});
         },
         1,
         {"blueWave", "pinkDot"}},
        {"a blue butterfly in an ice cube beside a gull and a yellow idol",
         [] {
             Formations::setManual(300, 150);
             Foe* inside = FoeKinds::spawn("ButterflyBlue");
             Foe::spawn<Icecube>(SpawnParams{.parent = inside, .params = {0, 0}});
             Formations::setManual(500, 150);
             FoeKinds::spawn("BirdGull");
             Formations::setManual(650, 250);
             FoeKinds::spawn("IdolYellow");
         },
         3,
         {"feather", "yellowTriangle"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        play({.difficulty = Options::HARD});
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        level().onWave = [&row](TestLevel&) { row.spawns(); };
        int frames = 0;
        while (level().spawned.empty() && frames++ < 400)
            step();
        ASSERT_EQ(level().spawned.size(), 1u);
        if (row.foes >= 0) {
            EXPECT_EQ(lv().foeCount, row.foes);
        }
        EXPECT_GT(lv().foeCount, 0);
        step(720);
        for (const char* type : row.fired)
            EXPECT_GT(rec.count(type), 0) << type;
        restart();
    }
}
