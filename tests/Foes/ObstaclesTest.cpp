// The unscored obstacles and the meteors: what each leaves when it dies on each difficulty, the bottom
// rule of the small bombs, the spike balls' core and medal, the invisible centre, the blue tile, and the
// meteors' splits, rebounds and rim fire; and a picture of a burst and a split on Heavenly.
#include <cmath>
#include <filesystem>

#include "Foes/EmptyFoe.h"
#include "Foes/Meteors.h"
#include "Foes/SmallBombs.h"
#include "Foes/WallTiles.h"
#include "KindRecording.h"
#include "combat/FoeFixture.h"
#include "core/Game.h"
#include "core/SaveData.h"
#include "headless/Screenshot.h"

namespace {

// Kills obstacles and meteors, or lets them fly, and checks what the recording level saw: bullets
// by type, spawned pieces, flashes and the foe's own state. A test clears the recording just
// before the deciding blow, where earlier shots could mix into the count. Foes that must live
// through several frames are given company by hold first, while tests that kill at once can do
// without it.
class ObstaclesTest : public KindRecordingTest {
protected:
    // A counted foe far off holds the wave open: its close would clear the unscored ones silently.
    void hold() { place<Dummy>(60, 60, {}); }
};

TEST_F(ObstaclesTest, DeathVolleysGrowWithDifficulty) {
    struct Case {
        const char* kind;
        const char* type;
        int count[3];
    };
    // An empty type counts the whole recording, for deaths that throw several kinds of bullet; a
    // named type counts that one alone.
    const Case cases[] = {
        {"BombBigSteel", "", {30, 60, 100}},  {"BombC", "redRectangle", {16, 32, 48}},
        {"BombX", "yellowBall", {8, 16, 24}}, {"BombT", "yellowTriangle", {6, 10, 15}},
        {"BombO", "orangeHuge", {1, 2, 3}},   {"SpikeBallCopper", "", {80, 160, 320}},
        {"SpikeBallSteel", "", {120, 280, 380}}, {"BombMediumSteel", "redTriangle", {0, 10, 20}},
        {"BombMediumCopper", "yellowDot", {0, 15, 30}}, {"MeteorTiny", "paleStar", {1, 2, 3}},
        {"MeteorSmall", "paleStar", {2, 4, 6}},
    };
    for (int d = 0; d < 3; ++d)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* foe = spawnAt(c.kind, 400, 300);
            ASSERT_TRUE(foe);
            EXPECT_EQ(foe->score, 0);
            // Anything fired on arrival is dropped, so the count belongs to the death.
            rec.clear();
            foe->hit(1e6);
            // The first character of the type decides: it is the terminating zero, thus false, for
            // an empty name.
            EXPECT_EQ(*c.type ? rec.count(c.type) : int(rec.bullets.size()), c.count[d]);
            const double fade[3] = {240, 300, 999};
            if (std::string(c.kind) == "BombO") {
                for (const auto& b : rec.bullets)
                    EXPECT_EQ(b.params[0].num(), fade[d]);
            }
            restart();
        }
}

TEST_F(ObstaclesTest, SmallBombsGoOffAt570BeforeLeavingTheField) {
    play({.difficulty = Options::HELL});
    hold();
    BombT* dropped = place<BombT>(400, 500, {.bullet = true});
    dropped->speedY = 3;
    int frames = 0;
    // The frame limit ends the loop if the bomb does not go off; the assertion after it then
    // reports the failure.
    while (!dropped->dead && frames++ < 200)
        step();
    ASSERT_TRUE(dropped->dead);
    EXPECT_GE(dropped->y(), 570);
    EXPECT_LT(dropped->y(), 600);
    // Fifteen is also what BombT leaves on Heavenly when shot down, so going off at the bottom
    // gives the same full volley.
    EXPECT_EQ(rec.count("yellowTriangle"), 15);
}

TEST_F(ObstaclesTest, TheMissileLaysDotsOnlyOnHardAndStillOnItsLastTick) {
    const int dots[3] = {0, 4, 8}; // p = 0, 30, 60, 90 (and 15, 45, ... on Heavenly) in 120 ticks
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        hold();
        int base = 0;
        BombMissile* missile = put<BombMissile>(400, 200, &base);
        runTicks(120);
        EXPECT_EQ(rec.count("orangeDot"), dots[d]);
        if (d > 0) {
            // Down at 570 on a dot tick: it goes off, then the tick still lays its dot.
            while ((tick() + 1 - base) % 30 != 0)
                runTicks(1);
            rec.clear();
            missile->setY(580);
            runTicks(1);
            EXPECT_TRUE(missile->dead);
            // One tick must show both bullets: the missile's own burst and the dot of the tick in
            // which it died.
            EXPECT_EQ(rec.count("orangeGiga"), 1);
            EXPECT_EQ(rec.count("orangeDot"), 1);
        }
        restart();
    }
}

TEST_F(ObstaclesTest, SpikeBallsHurtOnlyAtTheirCoreAndGiveTheMedalOnce) {
    play({.invincible = false});
    hold();
    // The medal state is shared between tests, so it is reset here; otherwise the first kill might
    // find it already unlocked.
    Achievements::reset();
    Foe* ball = spawnAt("SpikeBallSteel", 400, 300);
    EXPECT_EQ(ball->radius, 39);
    player().setPosition(400, 330); // 30 px: inside its shot radius, outside its core
    step(3);
    EXPECT_DOUBLE_EQ(ball->HP, 399);
    // The player's 30 px distance lies within the shot radius of 39, so the ball keeping 399 HP
    // and staying alive until this blow shows that the touch did nothing to it.
    ball->hit(1e6);
    EXPECT_TRUE(Achievements::spikeball.unlocked);
    // The money is read after the first kill, with that prize already paid, so the comparison
    // covers the second ball alone.
    const int money = SaveData::money;
    spawnAt("SpikeBallCopper", 200, 200)->hit(1e6);
    EXPECT_EQ(SaveData::money, money); // the prize came once
}

TEST_F(ObstaclesTest, TheEmptyFoeIsAnInvisibleUncountedCentre) {
    play();
    hold();
    Foe* centre = spawnAt("EmptyFoe", 400, 200);
    EXPECT_EQ(centre->radius, 6);
    EXPECT_NEAR(centre->HP, 13298.67, 1e-6);
    EXPECT_EQ(centre->scale, 0);
    // The centre is alive at this point, yet the count is one: it would not keep a wave open by
    // itself.
    EXPECT_EQ(lv().foeCount, 1); // only the holder
    runTicks(60);
    EXPECT_TRUE(rec.bullets.empty());
    centre->hit(1e6);
    EXPECT_TRUE(rec.bullets.empty());
}

TEST_F(ObstaclesTest, TheBlueTileStaysClosedUntilItsFirstTickEvenInSurvival) {
    play();
    Options::survivalMode = true;
    // Both this and survival are set before the spawn, as the tile's closed state is checked right
    // after it.
    Foe::skipFormation = true;
    HoneycombB* tile = Foe::spawn<HoneycombB>();
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->isOut());
    EXPECT_EQ(tile->radius, 6);
    // The pattern is called by hand for exactly one tick. It opens the tile and takes its radius
    // from 6 to 38.
    tile->timePattern();
    EXPECT_TRUE(tile->isOut());
    EXPECT_EQ(tile->radius, 38);
    Options::survivalMode = false;
    // Difficulty is changed with the tile already standing; the burst of six is expected under the
    // setting in force at its death.
    Options::difficulty = Options::HARD;
    rec.clear();
    tile->hit(1e6);
    EXPECT_EQ(rec.count("blueHexagon"), 6);
}

TEST_F(ObstaclesTest, AHugeMeteorSplitsIntoPiecesFlyingOutFromItsRim) {
    const std::size_t pieces[3] = {8, 11, 13};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        MeteorHuge* meteor = place<MeteorHuge>(400, 300);
        rec.clear();
        meteor->hit(1e6);
        ASSERT_EQ(rec.spawns.size(), pieces[d]);
        for (const auto& s : rec.spawns) {
            // The pieces must start on a circle of 91 px around the centre, not at the centre
            // itself.
            EXPECT_NEAR(std::hypot(s.x - 400, s.y - 300), 91, 1e-3);
            EXPECT_TRUE(s.foe->bulletMode);
            const double out = std::atan2(s.y - 300, s.x - 400), flight = std::atan2(s.foe->speedY, s.foe->speedX);
            // The two angles are compared modulo a full turn, because atan2 jumps at pi: 3.14 and
            // -3.14 differ by 6.28 but point almost the same way.
            EXPECT_NEAR(std::remainder(out - flight, 2 * M_PI), 0, 1e-4);
        }
        ASSERT_FALSE(rec.flashes.empty());
        const auto& flash = rec.flashes.back();
        EXPECT_EQ(flash.graphic, "TopazSmall");
        EXPECT_NEAR(flash.x, rec.spawns.back().x, 1e-3);
        // The flash sits on the piece spawned last, not on the meteor's centre.
        EXPECT_NEAR(flash.y, rec.spawns.back().y, 1e-3);
        restart();
    }
}

TEST_F(ObstaclesTest, BigPiecesReboundOffTheEdgesAndOthersDoNot) {
    play();
    MeteorBig* piece = place<MeteorBig>(400, 300, {.bullet = true});
    // The piece is 5 px past the right edge. The rebound puts it back on the edge at 800 and turns
    // its horizontal speed; the vertical position was inside, so speedY stays 1.
    piece->setPosition(805, 300);
    piece->speedX = 2;
    piece->speedY = 1;
    MeteorHuge::MeteorBounce(*piece);
    EXPECT_EQ(piece->x(), 800);
    EXPECT_EQ(piece->speedX, -2);
    // Both axes are outside here, so one call corrects both: (-3, 604) becomes (0, 600), and both
    // speeds change sign.
    piece->setPosition(-3, 604);
    MeteorHuge::MeteorBounce(*piece);
    EXPECT_EQ(piece->x(), 0);
    EXPECT_EQ(piece->y(), 600);
    EXPECT_EQ(piece->speedX, 2);
    EXPECT_EQ(piece->speedY, -1);
    MeteorHuge::MeteorBounce(*piece, false);
    // With false as the second argument the piece is left alone, even 100 px beyond the edge.
    piece->setPosition(900, 300);
    MeteorHuge::MeteorBounce(*piece, false);
    EXPECT_EQ(piece->x(), 900);
    MeteorBig* placed = place<MeteorBig>(400, 300); // no bullet key: never rebounds
    placed->setPosition(820, 300);
    MeteorHuge::MeteorBounce(*placed);
    EXPECT_EQ(placed->x(), 820);
}

TEST_F(ObstaclesTest, ASmallMeteorFliesStraightOutAndSplitsInTwoOnlyOnHeavenly) {
    // A split flying at the right edge: it fires nothing on its way and leaves without a rebound or a
    // burst, once more than 2 x radius (56 px) beyond the edge.
    play({.difficulty = Options::HELL});
    hold();
    MeteorSmall* piece = place<MeteorSmall>(700, 300, {.bullet = true});
    piece->speedX = 3;
    // The meteor goes away during step, so it is reached through a weak reference, which turns
    // false at that point; the plain pointer must not be used after the loop.
    pf::WeakRef<Foe> kept = piece;
    double lastX = piece->x();
    int frames = 0;
    while (kept && frames++ < 200) {
        // An x that never falls shows that no rebound took place.
        EXPECT_GE(kept->x(), lastX);
        lastX = kept->x();
        step();
    }
    EXPECT_FALSE(kept);
    // The position is sampled before the step that removes the meteor, so the last sample can stop
    // a little short of 856. The bound of 850 leaves room for that.
    EXPECT_GT(lastX, 800 + 50);
    EXPECT_TRUE(rec.bullets.empty());
    EXPECT_TRUE(rec.flashes.empty());
    restart();
    // Shot down: two tiny meteors off its rim on Heavenly only, the flash where the last one started.
    const std::size_t tiny[3] = {0, 0, 2};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        hold();
        Foe* meteor = spawnAt("MeteorSmall", 400, 300);
        EXPECT_EQ(meteor->collisionRadius, 0);
        rec.clear();
        meteor->hit(1e6);
        ASSERT_EQ(rec.spawns.size(), tiny[d]);
        for (const auto& s : rec.spawns) {
            EXPECT_EQ(s.kind, "MeteorTiny");
            EXPECT_NEAR(std::hypot(s.x - 400, s.y - 300), 28, 1e-3);
            EXPECT_TRUE(s.foe->bulletMode);
        }
        ASSERT_FALSE(rec.flashes.empty());
        const auto& flash = rec.flashes.back();
        EXPECT_EQ(flash.graphic, "TopazSmall");
        EXPECT_EQ(flash.scale, 3);
        // With no pieces on Normal and Hard the flash falls back to the meteor's own centre;
        // reading the last spawn there would touch an empty list.
        EXPECT_NEAR(flash.x, d == 2 ? rec.spawns.back().x : 400, 1e-3);
        EXPECT_NEAR(flash.y, d == 2 ? rec.spawns.back().y : 300, 1e-3);
        restart();
    }
}

TEST_F(ObstaclesTest, HugeMeteorsFireFromTheirRimEvenLowInTheField) {
    const int every[3] = {7, 4, 2};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        int base = 0;
        put<MeteorHuge>(400, 540, &base); // inside the bottom band where counted foes hold fire
        runTicks(29);
        const auto dots = of("paleDot");
        // Phases 0 to 28 are run and phase 0 fires as well, hence the plus one: 28 / 7 + 1 = 5
        // dots on Normal, 8 on Hard and 15 on Heavenly.
        ASSERT_EQ(int(dots.size()), 28 / every[d] + 1);
        for (std::size_t k = 0; k < dots.size(); ++k) {
            EXPECT_EQ(dots[k].tick - base, int(k) * every[d]);
            EXPECT_NEAR(std::hypot(dots[k].x - 400, dots[k].y - 540), 91, 1e-3);
        }
        restart();
    }
}

TEST_F(ObstaclesTest, PictureOfABurstAndASplitOnHeavenly) {
    // The atlases are needed because this test draws the scene instead of just counting shots.
    Game::createSpritesheets();
    play({.difficulty = Options::HELL});
    Foe* ball = spawnAt("SpikeBallSteel", 250, 220);
    Foe* meteor = spawnAt("MeteorHuge", 560, 240);
    step(20);
    ball->hit(1e6);
    meteor->hit(1e6);
    // The 25 frames let the bullets and pieces spread before the picture is taken.
    step(25);
    // The steel ball alone throws 380 bullets on Heavenly, so 300 leaves room for some that are
    // already gone.
    EXPECT_GT(lv().bulletCount, 300);
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-burst-and-split.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}

} // namespace
