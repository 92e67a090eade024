#pragma once
// A boss level: the first wave brings the boss in as a level script does (manual slot above the field,
// 3 s in and out, silent for 3 s while it comes down), then a test can pick the pattern it plays and
// drive it one pattern tick at a time.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Foes/FoeKindFixture.h"
#include "combat/FoeKit.h"
#include "core/FieldLog.h"

class BossFightTest : public FoeKindTest {
protected:
    void SetUp() override {
        FoeKindTest::SetUp();
        Options::noClearScreen = false;
    }
    void TearDown() override {
        Options::noClearScreen = false;
        FoeKindTest::TearDown();
    }
    // Brings a B in on the first wave, down to `y`; once it is down it plays `phase` from its set-up,
    // which has run when this returns (with `p` at `firstP` on that tick when given).
    template <class B> B& enter(int phase = 0, int firstP = -1, double y = 150) {
        return enterBy<B>([y] { return kit::enterBoss<B>(y); }, phase, firstP);
    }
    // The same for the walkers: built off the left edge, they walk themselves in.
    template <class B> B& walkIn(int phase = 0, int firstP = -1) {
        return enterBy<B>([] { return kit::walkInBoss<B>(); }, phase, firstP);
    }
    template <class B, class Entry> B& enterBy(Entry entry, int phase, int firstP) {
        B* boss = nullptr;
        if (level().spawned.empty()) {
            level().onWave = [&boss, entry](TestLevel& l) {
                if (l.wave == 0) boss = entry();
            };
            runUntilSpawned(1);
            level().onWave = nullptr;
        } else {
            boss = entry(); // a second fight on the same level
        }
        EXPECT_NE(boss, nullptr);
        boss->patternNumber = phase;
        if (firstP >= 0) boss->p = firstP;
        for (int limit = 2000; !boss->patternInit && limit > 0; --limit) frame();
        EXPECT_TRUE(boss->patternInit);
        return *boss;
    }
    // Starts `phase` over on a boss already in the fight: its set-up runs on this tick (with `p` at `firstP`
    // when given). A level ends after ten waves, so tables of many patterns play them on one boss.
    void restart(Boss& boss, int phase, int firstP = -1) {
        boss.patternNumber = phase;
        boss.patternInit = false;
        if (firstP >= 0) boss.p = firstP;
        tick();
        EXPECT_TRUE(boss.patternInit);
    }
    // One pattern tick of every foe, then of every bullet's alt function; no frame passes.
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k) level().patternTick();
    }
    // Bullets of a type made by `what` (live, in the table).
    std::vector<Bullet*> madeBy(const ProjectileType& type, const std::function<void()>& what) {
        const std::vector<Bullet*> before = bulletsOf(type);
        what();
        std::vector<Bullet*> made;
        for (Bullet* b : bulletsOf(type))
            if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
        return made;
    }
    int bulletsAlive() {
        int n = 0;
        for (Bullet* b : lv().bullets) n += b && !b->inert() && !b->killed && !b->dead;
        return n;
    }
};

// The boss test level with a log of the bullets, flashes, sounds and shakes the fight makes.
class BossLogTest : public BossFightTest, public FieldLog {
protected:
    struct Made {
        const ProjectileType* type;
        double x, y, angle, speed;
        const Bullet* bullet;
    };
    struct Flash {
        std::string texture;
        double scale, x, y;
    };
    std::vector<Made> made;
    std::vector<Flash> flashes;
    std::vector<int> sounds;
    std::vector<double> shakes;

    void SetUp() override {
        BossFightTest::SetUp();
        FieldLog::listener = this;
    }
    void TearDown() override {
        FieldLog::listener = nullptr;
        BossFightTest::TearDown();
    }
    void bulletMade(const Bullet& b) override { made.push_back({b.type, b.x(), b.y(), b.angle, b.speed, &b}); }
    void flashShown(std::string_view texture, double scale, double x, double y) override {
        flashes.push_back({std::string(texture), scale, x, y});
    }
    void soundAsked(int id, int) override { sounds.push_back(id); }
    void screenShaken(double amount) override { shakes.push_back(amount); }

    void forget() {
        made.clear();
        flashes.clear();
        sounds.clear();
        shakes.clear();
    }
    std::vector<Made> of(const ProjectileType& type) const {
        std::vector<Made> out;
        for (const Made& m : made)
            if (m.type == &type) out.push_back(m);
        return out;
    }
    bool heard(int id) const { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }
};
