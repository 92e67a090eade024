#pragma once
// The recording test level: the test level with foe kinds placed by the test, a chosen difficulty,
// players and seed, stepped at 1/60 s, recording in order every bullet (tick, type, angle, speed,
// origin, behaviour and list), muzzle flash, sound, screen shake and foe spawned. Kind tests read the
// record instead of poking at the pool.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Player.h"
#include "core/Effects.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "support/TestWorld.h"

class FieldRecorder : public FieldLog {
public:
    struct When {
        int frame = 0; // frames stepped since play()
        int tick = 0;  // pattern ticks the level has run
    };
    struct BulletShot : When {
        std::string type;
        double angle = 0, speed = 0, x = 0, y = 0;
        BulletBehavior behavior = nullptr;
        BehaviorParams params;
        Bullet* bullet = nullptr;
        std::uint32_t serial = 0;
        // The pool object is still this bullet (not reused for a later one).
        bool same() const { return bullet && bullet->serial() == serial; }
    };
    struct Flash : When {
        std::string graphic;
        double scale = 0, x = 0, y = 0;
    };
    struct Sound : When {
        int id = 0, category = 0;
    };
    struct Shake : When {
        double amount = 0;
    };
    struct Spawn : When {
        std::string kind; // class name
        const Foe* foe = nullptr;
        double x = 0, y = 0;
    };

    std::vector<BulletShot> bullets;
    std::vector<Flash> flashes;
    std::vector<Sound> sounds;
    std::vector<Shake> shakes;
    std::vector<Spawn> spawns;
    int frame = 0;

    void clear() {
        bullets.clear();
        flashes.clear();
        sounds.clear();
        shakes.clear();
        spawns.clear();
    }
    When now() const { return {frame, Level::instance ? Level::instance->patternTicks : 0}; }

    void bulletMade(const Bullet& b) override {
        BulletShot s;
        static_cast<When&>(s) = now();
        s.type = std::string(b.type ? b.type->name : "");
        s.angle = b.angle;
        s.speed = b.speed;
        s.x = b.x();
        s.y = b.y();
        s.behavior = b.behavior;
        s.params = b.params;
        s.bullet = const_cast<Bullet*>(&b);
        s.serial = b.serial();
        bullets.push_back(std::move(s));
    }
    void flashShown(std::string_view graphic, double scale, double x, double y) override {
        Flash f;
        static_cast<When&>(f) = now();
        f.graphic = std::string(graphic);
        f.scale = scale;
        f.x = x;
        f.y = y;
        flashes.push_back(std::move(f));
    }
    void soundAsked(int id, int category) override { sounds.push_back({now(), id, category}); }
    void screenShaken(double amount) override { shakes.push_back({now(), amount}); }
    void foeSpawned(const Foe& foe) override {
        spawns.push_back({now(), className(foe), &foe, foe.x(), foe.y()});
    }

    // ---- reading the record ----
    int count(std::string_view type) const {
        int n = 0;
        for (const auto& b : bullets)
            n += b.type == type;
        return n;
    }
    int soundCount(int id) const {
        int n = 0;
        for (const auto& s : sounds)
            n += s.id == id;
        return n;
    }
    // The pattern ticks on which bullets of a type were made, one entry per tick.
    std::vector<int> ticksOf(std::string_view type) const {
        std::vector<int> t;
        for (const auto& b : bullets)
            if (b.type == type && (t.empty() || t.back() != b.tick)) t.push_back(b.tick);
        return t;
    }
    std::vector<std::string> spawnedKinds() const {
        std::vector<std::string> k;
        for (const auto& s : spawns)
            k.push_back(s.kind);
        return k;
    }

    static std::string className(const Foe& foe) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(foe).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(foe).name();
        std::free(name);
        return out;
    }
};

// What a recording run starts with.
struct RecordingSetup {
    std::string difficulty = Options::NORMAL;
    int players = 1;
    std::uint64_t seed = 1;
    bool invincible = true; // players take no hits unless a test wants them to
};

class RecordingTest : public WorldTest {
protected:
    using Setup = RecordingSetup;
    static constexpr double STEP = 1.0 / 60;

    void SetUp() override {
        WorldTest::SetUp();
        Foe::reset();
    }
    void TearDown() override {
        FieldLog::listener = nullptr;
        WorldTest::TearDown();
    }

    // Ends the run and sets up afresh, for a test that plays a table of runs.
    void restart() {
        FieldLog::listener = nullptr;
        WorldTest::TearDown();
        WorldTest::SetUp();
        Foe::reset();
    }
    // Starts the run the test asks for and begins recording; the wave clock never runs out.
    void play(Setup s = {}) {
        Options::difficulty = s.difficulty;
        Options::players = s.players;
        for (int k = 0; k < 4; ++k)
            Options::playerEnabled[std::size_t(k)] = k < s.players;
        Options::invincibility = s.invincible;
        pf::Random::seed(s.seed);
        start();
        passDialogue();
        Game::time = 999;
        Waves::shooting = true;
        if (!Effects::brightFilter) Effects::init();
        for (Player* p : lv().players)
            p->setPosition(400, 560);
        rec.clear();
        rec.frame = 0;
        FieldLog::listener = &rec;
    }
    // Places a kind at (x, y) as a script does, on a manual slot.
    template <class K> K* place(double x, double y, SpawnParams params = {}) {
        Formations::setManual(x, y);
        return Foe::spawn<K>(std::move(params));
    }
    void step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            frame(STEP);
            ++rec.frame;
        }
    }
    // Steps until the level has run `ticks` more pattern ticks.
    void runTicks(int ticks) {
        const int until = lv().patternTicks + ticks;
        while (lv().patternTicks < until && Game::level)
            step();
    }
    Level& lv() { return *Level::instance; }
    Player& player(int k = 0) { return *lv().players[std::size_t(k)]; }
    int tick() const { return Level::instance ? Level::instance->patternTicks : 0; }

    FieldRecorder rec;
};
