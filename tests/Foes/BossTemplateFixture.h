#pragma once
// What the tests of the late bosses share: each boss's entry as its level script makes it, and a run of
// a boss class from every start pattern on every difficulty (a later start wave starts the fight in a
// later pattern), checking that each plays its ticks through without a crash or a stall; and a whole
// fight to "LevelComplete" with four invincible players firing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "combat/FoeKit.h"
#include "core/Keys.h"
#include "menus/MainMenu.h"
#include "support/RecordingLevel.h"

// How a level script brings a boss in: built on a manual point with `hold` s in and out, silent for
// `hold` s, eased down to `home` over that time (a walker walks in by itself: no home).
struct BossEntry {
    double x = 400, y = -250;
    double hold = 3;
    bool descends = true;
    double home = 150;
};

// The entries of the late bosses as their level scripts make them, by class name (a walker holds its fire
// 5 s of enemy-speed time, taken when it is asked for).
inline BossEntry entryOf(std::string_view boss) {
    struct Row {
        std::string_view boss;
        BossEntry entry;
    };
    const Row rows[] = {
        {"BossEyeball", {.y = -250, .hold = 4, .home = 180}},
        {"BossTank", {.y = -250, .hold = 3, .home = 150}},
        {"BossSpider", {.x = -300, .y = 160, .hold = 5 / Options::enemySpeed, .descends = false}},
        {"BossGodly", {.y = -260, .hold = 3, .home = 180}},
        {"BossVorgath", {.y = -400, .hold = 4, .home = 110}},
        {"BossEyeballB", {.y = -250, .hold = 4, .home = 180}},
        {"BossTankB", {.y = -250, .hold = 3, .home = 150}},
        {"BossSpiderB", {.x = -300, .y = 160, .hold = 5 / Options::enemySpeed, .descends = false}},
        {"BossGodlyB", {.y = -260, .hold = 3, .home = 180}},
    };
    for (const Row& r : rows)
        if (r.boss == boss) return r.entry;
    ADD_FAILURE() << "no entry for " << boss;
    return {};
}

template <class B> B* bringIn(const BossEntry& entry) {
    Formations::setManual(entry.x, entry.y);
    B* boss = Foe::spawn<B>(SpawnParams{.inTime = entry.hold, .outTime = entry.hold});
    if (!boss) return nullptr;
    boss->activateAt(entry.hold);
    if (entry.descends && kit::gameClock()) {
        pf::TweenProps down{{"y", float(entry.home)}};
        down.transition = pf::Transitions::EASE_OUT_2;
        Tweens::plainTween(*boss, entry.hold, std::move(down));
    }
    return boss;
}

class LateBossHarness : public RecordingTest {
protected:
    void TearDown() override {
        Options::startWave = 1;
        RecordingTest::TearDown();
    }

    struct StartRun {
        int pattern = 0;
        std::string difficulty;
        int ticks = 0;    // pattern ticks the boss played
        bool set = false; // the start pattern's set-up ran
    };

    // For every difficulty and every start pattern 0 to 11, a fresh run from start wave pattern + 2
    // with four invincible players: the boss is brought in, then `ticks` pattern ticks run (or fewer,
    // when the fight ends first). A stall (the level running no ticks) fails instead of hanging.
    // `check` sees each run's boss while it is still there (null once it has died and gone).
    template <class B>
    std::vector<StartRun> everyStart(const BossEntry& entry, int ticks = 600,
                                     const std::function<void(B*, const StartRun&)>& check = nullptr) {
        std::vector<StartRun> runs;
        for (const std::string* difficulty : {&Options::NORMAL, &Options::HARD, &Options::HELL}) {
            for (int pattern = 0; pattern < 12; ++pattern) {
                SCOPED_TRACE(*difficulty + " from pattern " + std::to_string(pattern));
                restart();
                Options::startWave = pattern + 2;
                play({.difficulty = *difficulty, .players = 4});
                pf::WeakRef<Foe> boss = bringIn<B>(entry);
                EXPECT_TRUE(boss) << "refused";
                StartRun run{.pattern = pattern, .difficulty = *difficulty};
                if (auto* b = dynamic_cast<B*>(boss.get())) {
                    EXPECT_EQ(b->patternNumber, pattern);
                }
                const int until = lv().patternTicks + ticks;
                for (int frames = 0; Game::level && lv().patternTicks < until; ++frames) {
                    if (frames >= ticks * 40) {
                        ADD_FAILURE() << "the level stopped ticking";
                        return runs;
                    }
                    step();
                    auto* b = dynamic_cast<B*>(boss.get());
                    run.set = run.set || (b && b->patternInit);
                }
                run.ticks = ticks;
                if (check) check(dynamic_cast<B*>(boss.get()), run);
                runs.push_back(run);
            }
        }
        return runs;
    }

    struct Fight {
        bool complete = false; // "LevelComplete" was shown
        int lastPattern = -1;  // the pattern the boss died in
        int foesScore = 0;
        int bonus = 0; // bonus patterns earned
        int frames = 0;
    };
    // A whole fight on `difficulty` from pattern 0 (or the start wave's pattern), with four invincible
    // players under the boss holding their fire, until "LevelComplete" or `maxFrames` frames. The boss
    // is worn down by the players' shots and the patterns' time limits.
    template <class B>
    Fight fightToTheEnd(const BossEntry& entry, const std::string& difficulty, int maxFrames = 60 * 60 * 8) {
        play({.difficulty = difficulty, .players = 4});
        Level::captionsShown.clear();
        pf::WeakRef<Foe> boss = bringIn<B>(entry);
        EXPECT_TRUE(boss) << "refused";
        Fight fight;
        auto done = [] {
            const auto& c = Level::captionsShown;
            return std::find(c.begin(), c.end(), "LevelComplete") != c.end();
        };
        for (; Game::level && !done() && fight.frames < maxFrames; ++fight.frames) {
            MainMenu::fireButtonDown = true;
            Keys::leftMouseIsDown = true;
            Keys::keyIsDown[Keys::mainKey] = true;
            for (Player* p : lv().players)
                if (p) p->setPosition(float(400 + 60 * (p->playerNo - 1.5)), 540);
            step();
            if (auto* b = dynamic_cast<B*>(boss.get())) fight.lastPattern = b->patternNumber;
        }
        MainMenu::fireButtonDown = false;
        Keys::leftMouseIsDown = false;
        Keys::keyIsDown[Keys::mainKey] = false;
        fight.complete = done();
        fight.foesScore = Game::foesScore;
        fight.bonus = Game::bonus;
        return fight;
    }
};
