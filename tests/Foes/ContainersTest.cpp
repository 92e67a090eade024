#include <map>
#include <string>

#include "Foes/Containers.h"
#include "spawning/SpawnerFixture.h"

namespace {

class ContainersTest : public SpawnerTest {
protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        Formations::setManual(400, 200);
    }
    // A scored foe at (x, y) that ticks.
    Dummy* prisonerAt(double x, double y) {
        Foe::skipFormation = true;
        auto* d = Foe::spawn<Dummy>();
        d->setPosition(float(x), float(y));
        return d;
    }
    template <class K> K* around(Foe& inside) {
        return Foe::spawn<K>(SpawnParams{.parent = &inside, .params = {0, 0}});
    }
    std::map<std::string, int> bulletsByType() {
        std::map<std::string, int> m;
        for (Bullet* b : lv().bullets)
            if (b && b->type) ++m[std::string(b->type->name)];
        return m;
    }
};

} // namespace

TEST_F(ContainersTest, DeathBurstsByDifficulty) {
    struct Case {
        const char* difficulty;
        int bigDots, bigDrops, smallDots, shards;
    };
    for (const Case& c : {Case{"Normal", 12, 0, 12, 4}, Case{"Hard", 24, 6, 24, 12}, Case{"Heavenly", 48, 18, 48, 24}}) {
        SCOPED_TRACE(c.difficulty);
        Options::difficulty = c.difficulty;
        auto burst = [&](Foe* f) {
            lv().resetBullets();
            f->hit(1000);
            return bulletsByType();
        };
        auto big = burst(Foe::spawn<BubbleBig>());
        EXPECT_EQ(big["blueDot"], c.bigDots);
        EXPECT_EQ(big["waterDrop"], c.bigDrops);
        auto small = burst(Foe::spawn<Bubble>());
        EXPECT_EQ(small["blueDot"], c.smallDots);
        EXPECT_EQ(small.size(), 1u);
        auto ice = burst(Foe::spawn<Icecube>());
        EXPECT_EQ(ice["crystalSmall"] + ice["crystalBig"], c.shards);
        EXPECT_EQ(ice["crystalBig"], c.shards / 4);
    }
}

TEST_F(ContainersTest, IceFreezesItsPrisonerUntilItBreaks) {
    keeper();
    Dummy* inside = prisonerAt(300, 200);
    runFor(0.5);
    const int ticks = inside->p;
    ASSERT_GT(ticks, 0);
    Icecube* cube = around<Icecube>(*inside);
    ASSERT_TRUE(cube);
    EXPECT_EQ(inside->container.get(), cube);
    EXPECT_TRUE(inside->frozen);
    EXPECT_EQ(cube->score, 0);
    // Drawn just above the foe it carries.
    EXPECT_EQ(lv().foeLayer->getChildIndex(*cube), lv().foeLayer->getChildIndex(*inside) + 1);
    runFor(1);
    EXPECT_EQ(inside->p, ticks);
    // It follows its prisoner wherever the prisoner is moved.
    inside->setPosition(350, 220);
    runFor(0.1);
    EXPECT_EQ(cube->x(), 350);
    EXPECT_EQ(cube->y(), 220);
    cube->hit(1000);
    EXPECT_FALSE(inside->frozen);
    EXPECT_FALSE(inside->container);
    runFor(0.5);
    EXPECT_EQ(inside->seenP.at(std::size_t(ticks)), ticks); // resumed where it stopped
}

TEST_F(ContainersTest, BubbleLetsItsPrisonerFire) {
    keeper(); // the wave stays open when the prisoner goes
    Dummy* inside = prisonerAt(300, 200);
    BubbleBig* bubble = around<BubbleBig>(*inside);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(inside->frozen);
    runFor(0.5);
    EXPECT_GT(inside->patternRuns, 0);
    EXPECT_EQ(bubble->armature->currentAnimation(), "idle");
    // Its prisoner keeps the wave open; a bomb that kills it leaves the bubble standing where it was.
    EXPECT_EQ(lv().foeCount, 2);
    pf::WeakRef<Foe> kept = bubble;
    inside->hit(1000);
    runFor(1.5);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(bubble->parentEntity);
    EXPECT_EQ(bubble->x(), 300);
    bubble->hit(1000); // releases nothing
    runFor(1.5);
    EXPECT_FALSE(kept);
}

TEST_F(ContainersTest, StandingAloneTakesASlotAndComesIn) {
    Formations::setFormation(Formations::WALL_2);
    Dummy* other = prisonerAt(300, 200);
    Bubble* small = Foe::spawn<Bubble>(SpawnParams{.parent = other, .params = {5, 5}});
    BubbleBig* big = Foe::spawn<BubbleBig>();
    ASSERT_TRUE(small && big);
    EXPECT_FALSE(other->container); // the small bubble never carries
    EXPECT_TRUE(onStartOf(*small, 1));
    EXPECT_TRUE(onStartOf(*big, 2));
    EXPECT_EQ(big->armature->currentAnimation(), "in");
    runFor(3);
    EXPECT_EQ(big->armature->currentAnimation(), "idle");
    EXPECT_EQ(lv().foeCount, 1); // containers never count for the wave
}

// Each partner removed mid-wave while the others run on: nothing reaches a freed foe (the address
// sanitiser run checks this).
TEST_F(ContainersTest, PartnersRemovedMidWave) {
    keeper();
    // A centre removed under its ring.
    Foe::skipFormation = true;
    Foe* centre = Foe::spawn<Dummy>();
    centre->setPosition(400, 150);
    Waves::core = centre;
    const auto ring = Waves::makeOrbitals({kindOf<Dummy>, 80, 2, 60, 0});
    // A prisoner removed under its ice, and an ice cube removed round its prisoner.
    Dummy* lost = prisonerAt(200, 250);
    Icecube* orphanCube = around<Icecube>(*lost);
    Dummy* kept = prisonerAt(600, 250);
    Icecube* goneCube = around<Icecube>(*kept);
    // A rider of the invaders removed at once, before its first frame.
    Waves::SPACE_INVADERS(kindOf<Dummy>, kindOf<Dummy>, kindOf<Dummy>, kindOf<Dummy>, nullptr, 0.1, 0.1,
                          std::nullopt, std::nullopt, false,
                          std::array<FoeKind, 4>{kindOf<BubbleBig>, nullptr, nullptr, nullptr});
    Foe* rider = nullptr;
    for (Foe* f : lv().foes)
        if (f && !rider && dynamic_cast<BubbleBig*>(f)) rider = f;
    ASSERT_TRUE(rider);
    rider->kill();
    runFor(2);
    centre->kill();
    lost->kill();
    goneCube->kill();
    EXPECT_FALSE(kept->container);
    pf::WeakRef<Foe> cube = orphanCube;
    std::vector<pf::WeakRef<Foe>> members(ring.begin(), ring.end());
    runFor(8);
    ASSERT_TRUE(cube);
    EXPECT_FALSE(cube->parentEntity);
    for (auto& m : members) EXPECT_TRUE(m);
    EXPECT_FALSE(Waves::core);
    orphanCube->hit(1000);
    runFor(2);
}
