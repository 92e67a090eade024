#pragma once
// The game's own formation table on a running test level, and small scored kinds that keep the record
// they were given (before the defaults fill it in), so a test can read which keys a spawner set.
#include <memory>
#include <vector>

#include "spawning/FormationFixture.h"
#include "spawning/Waves.h"

// Kept in a base built before the foe, so the record is copied before init fills it in.
struct GivenRecord {
    SpawnParams givenRecord;
};
template <int Score> class Scout : private GivenRecord, public Dummy {
public:
    explicit Scout(SpawnParams params = {}) : GivenRecord{params}, Dummy(Stats{.score = Score}, std::move(params)) {}
    const SpawnParams& given() const { return givenRecord; }
};
using ScoutA = Scout<100>;
using ScoutB = Scout<200>;
using ScoutC = Scout<300>;
using ScoutD = Scout<400>;
using ScoutE = Scout<500>;

inline constexpr FoeKind A = kindOf<ScoutA>, B = kindOf<ScoutB>, C = kindOf<ScoutC>, D = kindOf<ScoutD>,
                         E = kindOf<ScoutE>;

// A built foe as a test reads it.
struct Seen {
    Foe* foe;
    char kind;       // 'A' to 'E' for the scouts, '?' for another kind
    SpawnParams given;
};

class SpawnerTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
    }
    // Every foe in the table, in build order (a fresh level fills its table in order).
    std::vector<Seen> built() {
        std::vector<Seen> out;
        for (Foe* f : lv().foes) {
            if (!f) continue;
            char kind = '?';
            SpawnParams given;
            auto read = [&](auto* scout, char letter) {
                if (!scout) return;
                kind = letter;
                given = scout->given();
            };
            read(dynamic_cast<ScoutA*>(f), 'A');
            read(dynamic_cast<ScoutB*>(f), 'B');
            read(dynamic_cast<ScoutC*>(f), 'C');
            read(dynamic_cast<ScoutD*>(f), 'D');
            read(dynamic_cast<ScoutE*>(f), 'E');
            out.push_back({f, kind, given});
        }
        return out;
    }
    std::string kinds() {
        std::string s;
        for (const Seen& seen : built()) s += seen.kind;
        return s;
    }
    std::vector<double> delays() {
        std::vector<double> out;
        for (const Seen& seen : built()) out.push_back(seen.given.delay.value_or(-1));
        return out;
    }
    void clear() {
        for (Foe* f : lv().foes)
            if (f) f->kill();
    }
    // Whether the foe stands on the start point of slot k of the shown frame (where it is first put).
    static bool onStartOf(const Foe& f, int k) {
        const auto p = Formations::formations->marker("start", k);
        return p && std::abs(f.x() - p->x) < 0.01 && std::abs(f.y() - p->y) < 0.01;
    }
};
