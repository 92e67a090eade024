#pragma once
// A campaign world played on a running level with the game's own formation table: the script of the
// world under test is watched call by call, and the test steps frames, finds foes by kind and clears
// waves by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/BGM.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "support/TestWorld.h"

// A call of the wave operation as the test saw it.
struct ScriptCall {
    int wave;
    int frame;         // level frames since the dialogue closed
    int liveBefore;    // foes in the table before the call
    int scoredBuilt;   // scored foes the call built
    double multiplier; // the multiplier in force after the call
    double clock;      // the wave clock after the call
};

inline int liveFoes() {
    int n = 0;
    for (Foe* f : Game::level->foes)
        if (f && !f->dead) ++n;
    return n;
}

inline std::vector<ScriptCall> scriptCalls;
inline int scriptFrame = 0;

// The world's script, recording every call.
template <class L> class Watched : public L {
public:
    void spawnWaves() override {
        const int before = liveFoes();
        const int counted = this->foeCount;
        const int w = this->wave;
        L::spawnWaves();
        scriptCalls.push_back(
            {w, scriptFrame, before, this->foeCount - counted, Options::enemySpeedMultiplier, Game::time});
    }
};

template <class L, int W> class WorldScriptTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        Options::startWorld = world;
        Options::invincibility = true;
        Game::levelScript = [] { return std::make_unique<Watched<L>>(); };
        scriptCalls.clear();
        scriptFrame = 0;
    }
    void TearDown() override {
        Options::difficulty = Options::NORMAL;
        Formations::reset();
        WorldTest::TearDown();
    }
    Level& play(int slot, int startWave = 1) {
        scriptCalls.clear();
        scriptFrame = 0;
        Level::captionsShown.clear();
        Options::startLevel = slot;
        Options::startWave = startWave;
        Main::mainMenu->startGame();
        passDialogue();
        return *Game::level;
    }
    void step() {
        frame();
        ++scriptFrame;
    }
    // Frames until the script has been called `n` times in all (false when the limit came first).
    bool untilCalls(std::size_t n, int limit = 20000) {
        while (scriptCalls.size() < n && limit-- > 0 && Game::level)
            step();
        return scriptCalls.size() >= n;
    }
    void runFor(double seconds) {
        for (int i = 0, n = int(seconds / DT + 0.5); i < n; ++i)
            step();
    }
    template <class K> std::vector<K*> live() {
        std::vector<K*> out;
        for (Foe* f : Game::level->foes)
            if (auto* k = dynamic_cast<K*>(f); k && !k->dead) out.push_back(k);
        return out;
    }
    std::vector<Foe*> scored() {
        std::vector<Foe*> out;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && f->score > 0) out.push_back(f);
        return out;
    }
    // Destroys every scored foe that can be hit the moment it shows, so every wave is perfect.
    void destroyArrivals() {
        if (!Game::level) return;
        for (Foe* f : Game::level->foes)
            if (f && !f->dead && f->score > 0 && f->onScreen && f->active && f->HP != Foe::INFINITE_HP &&
                !f->container && f->y() > 0 && f->y() < Level::height && f->x() > 0 && f->x() < Level::width)
                f->hit(1e6);
    }
    // Every scored foe of the field destroyed at once, wherever it is.
    void destroyScored() {
        for (Foe* f : scored())
            f->hit(1e6);
    }
    static bool shown(const std::string& caption) {
        const auto& c = Level::captionsShown;
        return std::find(c.begin(), c.end(), caption) != c.end();
    }
    // One autofiring, untouchable player from the slot's first wave: the level completes within
    // `frames` frames after at least ten waves, each of which built scored foes.
    void expectPlaysToItsEnd(int slot, int frames = 60000) {
        Options::autofire = true;
        play(slot);
        for (int limit = frames; limit > 0 && !shown("LevelComplete"); --limit)
            step();
        EXPECT_TRUE(shown("LevelComplete"));
        ASSERT_GE(scriptCalls.size(), 10u);
        for (const ScriptCall& c : scriptCalls)
            EXPECT_GT(c.scoredBuilt, 0) << "wave " << c.wave;
    }
    static bool playing(const std::string& track) { return BGM::nextSong == track || BGM::thisSong == track; }

    static constexpr int world = W;
};
