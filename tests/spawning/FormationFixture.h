#pragma once
// A running test level with a formation clip built from a small marker table of the test's own.
#include <fstream>
#include <memory>
#include <string>

#include "TempDir.h"
#include "combat/FoeFixture.h"
#include "spawning/Formations.h"

class FormationTest : public FoeTest {
protected:
    // Frames of the test table:
    //   2: slots 1-4 with start (100k, -50), mid (100k, 200), end (100k, 700)
    //   3: a crossing slot 1 from (-50, 100) to (850, 300)
    //   4: slot 1 start and mid, slot 2 a start only
    //   5: slot 25 only
    //   7: slots 1-19, starts only
    //   6 and the rest: empty
    static constexpr const char* TABLE = R"({"format": 1, "frames": [
      {"frame": 2, "slots": [
        {"slot": 1, "start": [100, -50], "mid": [100, 200], "end": [100, 700]},
        {"slot": 2, "start": [200, -50], "mid": [200, 200], "end": [200, 700]},
        {"slot": 3, "start": [300, -50], "mid": [300, 200], "end": [300, 700]},
        {"slot": 4, "start": [400, -50], "mid": [400, 200], "end": [400, 700]}]},
      {"frame": 3, "slots": [{"slot": 1, "start": [-50, 100], "end": [850, 300]}]},
      {"frame": 4, "slots": [{"slot": 1, "start": [400, -50], "mid": [400, 150]},
                             {"slot": 2, "start": [600, 100]}]},
      {"frame": 5, "slots": [{"slot": 25, "start": [300, -50], "mid": [300, 100]}]},
      {"frame": 7, "slots": [SLOTS19]}]})";

    void SetUp() override {
        FoeTest::SetUp();
        level().timeLimit = 999;
        std::string table = TABLE;
        std::string slots;
        for (int k = 1; k <= 19; ++k)
            slots += (k > 1 ? "," : "") + std::string("{\"slot\": ") + std::to_string(k) + ", \"start\": [" +
                     std::to_string(40 * k) + ", -50]}";
        table.replace(table.find("SLOTS19"), 7, slots);
        const std::string path = (dir.path / "formations.json").string();
        std::ofstream(path) << table;
        Formations::formations = std::make_unique<Formations>(path);
        ASSERT_TRUE(Formations::formations->loaded());
        playersAway();
    }
    void TearDown() override {
        Formations::reset();
        FoeTest::TearDown();
    }
    // Real seconds of level frames.
    void runFor(double seconds) { frames(int(seconds / DT + 0.5)); }
    // A scored foe outside the formation that keeps the wave open.
    Dummy* keeper() {
        Foe::skipFormation = true;
        Dummy* d = Foe::spawn<Dummy>();
        d->setPosition(700, 100);
        return d;
    }
    TempDir dir;
};
