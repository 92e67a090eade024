// The content kit: a kind and a boss written against the kit header alone (KitSamples), spawned by name
// through the registry in a test level; the volley kit against the loops it replaced; the registry's
// errors.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "combat/FoeFixture.h"
#include "combat/FoeKit.h"
#include "combat/KitSamples.h"

namespace {

struct Fired {
    const ProjectileType* type;
    double angle, speed;
    bool operator==(const Fired&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fired& s) {
    return out << s.type->name << " " << s.angle << " " << s.speed;
}

class FoeKitTest : public FoeTest {
protected:
    // The bullets of the table made from `types`, in slot order from the slot after `before`.
    std::vector<Fired> bulletsOf(std::initializer_list<const ProjectileType*> types) {
        std::vector<Fired> out;
        for (Bullet* b : lv().bullets) {
            if (!b) continue;
            for (const ProjectileType* t : types)
                if (b->type == t) out.push_back({b->type, b->angle, b->speed});
        }
        return out;
    }
    // The level's first wave builds the named kind, as a script's wave row would.
    template <class K> K& spawnInWave(const char* name, SpawnParams params = {}) {
        Foe* built = nullptr;
        level().onWave = [&](TestLevel&) { built = FoeKinds::spawn(name, params); };
        runUntilSpawned(1);
        EXPECT_NE(built, nullptr);
        K* kind = dynamic_cast<K*>(built);
        EXPECT_NE(kind, nullptr);
        return *kind;
    }
};

// What the inline loops of Bullets.cpp made before the kit: plasmaFire's ring on Hard and the aimed burst
// of explode2 at its first direction (the square, then the pairs of rectangles by difficulty).
std::vector<Fired> oldRing() {
    std::vector<Fired> out;
    for (int k = 0; k < 12; ++k)
        out.push_back({&Bullets::orangeWave, 10.0 + k * 30.0, 1.8});
    return out;
}
std::vector<Fired> oldAimedBurst(double a0, int pairs) {
    const double offsets[3] = {1, 2, 3}, speeds[3] = {2, 1.9, 1.8};
    const double k = 0 * (360.0 / 8);
    std::vector<Fired> out{{&Bullets::yellowSquare, a0 + k, 2.1}};
    for (int j = 0; j < pairs; ++j) {
        out.push_back({&Bullets::yellowRectangle, a0 + k + offsets[j], speeds[j]});
        out.push_back({&Bullets::yellowRectangle, a0 + k - offsets[j], speeds[j]});
    }
    return out;
}

} // namespace

TEST_F(FoeKitTest, AKindSpawnedByNameFiresTheRingAndAimedFanOfTheOldLoops) {
    struct Row {
        std::string difficulty;
        int pairs;
    };
    bool first = true;
    for (const Row& r : {Row{Options::NORMAL, 0}, Row{Options::HARD, 1}, Row{Options::HELL, 3}}) {
        SCOPED_TRACE(r.difficulty);
        Options::difficulty = r.difficulty;
        Bullet::killAllBullets();
        Formations::setManual(300, 150);
        KitSpinner* spinner = nullptr;
        if (first) {
            spinner = &spawnInWave<KitSpinner>("KitSpinner", SpawnParams{.inTime = 0.5});
            first = false;
        } else {
            spinner = dynamic_cast<KitSpinner*>(FoeKinds::spawn("KitSpinner", SpawnParams{.inTime = 0.5}));
        }
        ASSERT_NE(spinner, nullptr);
        for (int limit = 600; spinner->volleys == 0 && limit > 0; --limit)
            frame();
        ASSERT_EQ(spinner->volleys, 1);
        EXPECT_EQ(bulletsOf({&Bullets::orangeWave}), oldRing());
        const Player& target = player();
        const double a0 =
            Entity::angleBetween(spinner->firedFromX, spinner->firedFromY, target.x(), target.y());
        EXPECT_EQ(bulletsOf({&Bullets::yellowSquare, &Bullets::yellowRectangle}), oldAimedBurst(a0, r.pairs));
        spinner->kill();
    }
    Options::difficulty = Options::NORMAL;
}

TEST_F(FoeKitTest, TheFanHelpersFireAroundTheirCentre) {
    Bullet::killAllBullets();
    Bullet::setOrigin(400, 300);
    kit::evenFan(Bullets::redDot, 5, 90, 10, 2);
    kit::pair(Bullets::blueDot, 45, 15, 3);
    EXPECT_EQ(bulletsOf({&Bullets::redDot, &Bullets::blueDot}),
              (std::vector<Fired>{{&Bullets::redDot, 70, 2},
                                  {&Bullets::redDot, 80, 2},
                                  {&Bullets::redDot, 90, 2},
                                  {&Bullets::redDot, 100, 2},
                                  {&Bullets::redDot, 110, 2},
                                  {&Bullets::blueDot, 60, 3},
                                  {&Bullets::blueDot, 30, 3}}));
}

TEST_F(FoeKitTest, ByDifficultyReadsTheRunningDifficulty) {
    const std::tuple<std::string, int, double> rows[] = {
        {Options::NORMAL, 14, 0.5}, {Options::HARD, 6, 1.5}, {Options::HELL, 3, 2.5}};
    for (const auto& [difficulty, count, speed] : rows) {
        Options::difficulty = difficulty;
        EXPECT_EQ(kit::byDifficulty(14, 6, 3), count);
        EXPECT_EQ(kit::byDifficulty(0.5, 1.5, 2.5), speed);
    }
    Options::difficulty = Options::NORMAL;
}

TEST_F(FoeKitTest, ABossSpawnedByNamePlaysThreePatternsOfItsTableToLevelComplete) {
    playersAway();
    Formations::setManual(400, 150);
    Options::startWave = 8; // the late start: phases 6, 7 and 8 remain
    KitBoss& boss = spawnInWave<KitBoss>("KitBoss", SpawnParams{.inTime = 1, .outTime = 1});
    EXPECT_EQ(boss.patternNumber, 6);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        for (int limit = 600; boss.played.size() < std::size_t(n + 1) && limit > 0; --limit)
            frame();
        ASSERT_EQ(boss.played.size(), std::size_t(n + 1));
        frames(30); // the pattern fires a few volleys
        lv().perfect = false;
        boss.hit(boss.HP);
        if (n < 2) complete(boss, "hurt");
    }
    EXPECT_EQ(boss.played, (std::vector<std::string>{"ring", "fan", "spread"}));
    EXPECT_EQ(boss.phases, (std::vector<int>{6, 7, 8}));
    ASSERT_TRUE(boss.dead);
    complete(boss, "dead");
    Game::gameJuggler->advanceTime(2.3);
    EXPECT_EQ(count(Level::captionsShown, "LevelComplete"), 1);
    EXPECT_EQ(foesInTable(), 0);
    Options::startWave = 1;
}

TEST_F(FoeKitTest, AnUnregisteredNameIsAnErrorNamingWhatIsMissing) {
    try {
        FoeKinds::spawn("KitSpiner");
        FAIL() << "an unregistered kind was built";
    } catch (const UnknownFoeKind& e) {
        // What a maintainer sees:
        //   foe kind "KitSpiner" is not registered (a kind registers itself with
        //   TORVASSE2_FOE_KIND(KitSpiner); in its own .cpp); registered kinds: KitBoss KitSpinner
        std::cout << e.what() << "\n";
        EXPECT_EQ(e.name(), "KitSpiner");
        EXPECT_NE(std::string(e.what()).find("\"KitSpiner\" is not registered"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("TORVASSE2_FOE_KIND(KitSpiner)"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("KitSpinner"), std::string::npos);
    }
    EXPECT_EQ(FoeKinds::find("KitSpiner"), nullptr);
    EXPECT_THROW(FoeKinds::require({"KitSpinner", "KitBoss", "KitBos"}), UnknownFoeKind);
    EXPECT_NO_THROW(FoeKinds::require({"KitSpinner", "KitBoss"}));
    EXPECT_EQ(foesInTable(), 0);
}

TEST_F(FoeKitTest, ATakenNameCannotBeRegisteredForAnotherClass) {
    EXPECT_NO_THROW(FoeKinds::add("KitSpinner", kindOf<KitSpinner>)); // the same registration again
    EXPECT_THROW(FoeKinds::add("KitSpinner", kindOf<KitBoss>), std::logic_error);
    EXPECT_EQ(FoeKinds::get("KitSpinner"), kindOf<KitSpinner>);
    EXPECT_EQ(FoeKinds::get("KitBoss"), kindOf<KitBoss>);
}

// The sample kind and boss include the kit and nothing else of the game.
TEST(FoeKitSources, TheSamplesIncludeOnlyTheKit) {
    for (const char* file : {"/combat/KitSamples.h", "/combat/KitSamples.cpp"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(TORVASSE2_TEST_DIR) + file);
        ASSERT_TRUE(in);
        const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
        std::string line;
        int kit = 0;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            EXPECT_TRUE(m[1] == "combat/FoeKit.h" || m[1] == "combat/KitSamples.h") << m[1];
            kit += m[1] == "combat/FoeKit.h";
        }
        EXPECT_EQ(kit, 1);
    }
}

// The spawn record's parent and sources are weak: a foe that dies first reads as none.
TEST_F(FoeKitTest, TheSpawnRecordsParentAndSourcesReadAsNoneOnceTheyDie) {
    playersAway();
    Foe* shield = FoeKinds::spawn("KitSpinner");
    Foe* other = FoeKinds::spawn("KitSpinner");
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(other, nullptr);
    Foe* inside = FoeKinds::spawn("KitSpinner", SpawnParams{.parent = shield, .sources = {shield, other}});
    ASSERT_NE(inside, nullptr);
    const SpawnParams& record = inside->spawnParams();
    EXPECT_EQ(record.parent.get(), shield);
    ASSERT_EQ(record.sources.size(), 2u);
    shield->kill(); // frees it
    EXPECT_EQ(record.parent.get(), nullptr);
    EXPECT_EQ(record.sources[0].get(), nullptr);
    EXPECT_EQ(record.sources[1].get(), other);
    // A list of plain pointers (what a ring spawner returns) fills the sources too.
    const std::vector<Foe*> ring{other, other};
    const SpawnParams fromList{.sources = {ring.begin(), ring.end()}};
    EXPECT_EQ(fromList.sources.size(), 2u);
    EXPECT_EQ(fromList.sources[1].get(), other);
}
