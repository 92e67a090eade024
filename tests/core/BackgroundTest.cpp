/*
 * Builds stage backgrounds as display objects and checks their layering, scrolling, teardown and
 * choice of row without drawing them. createBackground takes a row or a table index and adds two
 * copies of the stage art, two more if the row has a layer, particles if the option is on, and a
 * darkening quad on top. The scenery moves only with Game::gameJuggler2, so the tests pass time by
 * advancing that clock by hand. Clocks and options are static, so options must be set before
 * createBackground and the clocks must exist by then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Background.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"

namespace {

struct BackgroundFixture : ::testing::Test {
    void SetUp() override {
        Game::createClocks();
        // Particles would add a child and shift the indices the tests compare, so only the
        // particle test turns them on.
        Options::backgroundParticles = false;
        Options::backgroundBrightness = 0.4;
        Options::survivalMode = false;
        bg = std::make_unique<Background>();
    }
    void TearDown() override {
        // The background goes first and the clocks its scroll tweens run on go after it, the
        // reverse of SetUp.
        bg.reset();
        Background::reset();
        Game::gameJuggler.reset();
        Game::gameJuggler2.reset();
        Game::gameJuggler3.reset();
        Game::bulletJuggler.reset();
    }
    std::unique_ptr<Background> bg;
};

} // namespace

TEST_F(BackgroundFixture, AStageWithoutALayerHasTwoCopiesAndADarkeningQuadOnTop) {
    bg->createBackground(Background::FOREST_TOWN);
    // The list has one entry for each copy, not for each picture: two here, four when there is a
    // layer.
    EXPECT_EQ(bg->textureList.size(), 2u);
    ASSERT_TRUE(bg->BG1 && bg->BG2);
    EXPECT_EQ(bg->BG3, nullptr);
    // BG0 points to the topmost scenery copy, which is BG2 without a layer and BG4 with one.
    EXPECT_EQ(bg->BG0, bg->BG2);
    EXPECT_EQ(bg->getChildIndex(*bg->BG1), 0);
    EXPECT_EQ(bg->getChildIndex(*bg->BG2), 1);
    ASSERT_TRUE(bg->dark);
    EXPECT_EQ(bg->getChildIndex(*bg->dark), bg->numChildren() - 1);
    // The quad spans -5 to 805 across and -15 to 615 down, so it overhangs the 800 px wide scenery
    // by 5 px on each side.
    EXPECT_EQ(bg->dark->x(), -5);
    EXPECT_EQ(bg->dark->y(), -15);
    EXPECT_EQ(bg->dark->width(), 810);
    EXPECT_EQ(bg->dark->height(), 630);
    // The alpha is what brightness leaves over: 1 - 0.4 = 0.6.
    EXPECT_NEAR(bg->dark->alpha(), 0.6, 1e-6);
    EXPECT_EQ(bg->BG1->width(), 800);
    EXPECT_EQ(bg->BG1->height(), 1200);
    EXPECT_EQ(Background::currentPlatform, "LeafPlatform");
}

TEST_F(BackgroundFixture, ALayerAddsTwoCopiesAboveTheStage) {
    bg->createBackground(Background::WATER_CORAL);
    EXPECT_EQ(bg->textureList.size(), 4u);
    ASSERT_TRUE(bg->BG3 && bg->BG4);
    EXPECT_GT(bg->getChildIndex(*bg->BG3), bg->getChildIndex(*bg->BG2));
    EXPECT_GT(bg->getChildIndex(*bg->BG4), bg->getChildIndex(*bg->BG3));
    EXPECT_EQ(bg->BG0, bg->BG4);
    // BG3 starts one period of 691 px above BG4, which itself starts 30 px above the top edge.
    EXPECT_EQ(bg->BG3->y(), -691 - 30);
    EXPECT_EQ(bg->BG4->y(), -30);
}

TEST_F(BackgroundFixture, CopiesScrollOnePeriodPerCycleAndWrap) {
    const auto& row = Background::SAND_ROCKS; // height 952, gap 57, speed 0.75: cycle 4.4 s
    bg->createBackground(row);
    EXPECT_EQ(bg->BG1->y(), -952 - 57);
    EXPECT_EQ(bg->BG2->y(), -57);
    const double cycle = 3.3 / row.speed;
    Game::gameJuggler2->advanceTime(cycle / 4);
    // A quarter of the 4.4 s cycle is 1.1 s and moves the copies down by 952 / 4 = 238 px, so BG2
    // goes from -57 to 181.
    EXPECT_NEAR(bg->BG2->y(), -57 + 952 / 4.0, 0.05);
    // Both copies must move in step: if their distance drifted from one period, a seam would open
    // or the art would overlap.
    EXPECT_NEAR(bg->BG2->y() - bg->BG1->y(), 952, 0.01);
    // Speed: height x speed / 3.3 px per second of the background clock.
    EXPECT_NEAR(952 * row.speed / 3.3, (bg->BG2->y() + 57) / (cycle / 4), 0.05);
    Game::gameJuggler2->advanceTime(cycle); // one more cycle: back where a quarter cycle is
    EXPECT_NEAR(bg->BG2->y(), -57 + 952 / 4.0, 0.05);
    // The other clocks do not move the scenery.
    Game::gameJuggler->advanceTime(1);
    Game::gameJuggler3->advanceTime(1);
    EXPECT_NEAR(bg->BG2->y(), -57 + 952 / 4.0, 0.05);
}

TEST_F(BackgroundFixture, AStillLayerNeverMoves) {
    bg->createBackground(Background::SKY_BOSS); // LAYER_RAINBOW, speed 0
    // Saved rather than written out, because only the lack of movement matters here.
    const float y3 = bg->BG3->y(), y4 = bg->BG4->y();
    Game::gameJuggler2->advanceTime(30);
    EXPECT_EQ(bg->BG3->y(), y3);
    EXPECT_EQ(bg->BG4->y(), y4);
    // BG1 starts one period of 698 px above an offset of 120 px, at -818. Leaving that value shows
    // the clock did advance, so the still layer is not just a stopped clock.
    EXPECT_NE(bg->BG1->y(), -698 - 120) << "the stage still scrolls";
}

TEST_F(BackgroundFixture, APeriodLongerThanTheArtLeavesABand) {
    bg->createBackground(Background::SPACE_ASTEROIDS); // LAYER_ASTEROIDS: 1220 > 1200
    // The steps add up, so the gap is measured at 0, 0.7 and 2.8 s.
    for (double t : {0.0, 0.7, 2.1}) {
        Game::gameJuggler2->advanceTime(t);
        // The copies are 1220 px apart but the art is 1200 px high, which leaves 20 px uncovered
        // between them at every moment measured.
        EXPECT_NEAR(bg->BG4->y() - (bg->BG3->y() + bg->BG3->height()), 20, 0.01);
    }
}

TEST_F(BackgroundFixture, BrightnessSetsTheDarkening) {
    // The two ends of the range: brightness 0 gives an opaque quad, and brightness 1 still creates
    // the quad but with alpha 0.
    for (double b : {0.0, 1.0}) {
        Options::backgroundBrightness = b;
        Background fresh;
        fresh.createBackground(Background::TECH_PIPES);
        EXPECT_NEAR(fresh.dark->alpha(), 1 - b, 1e-6);
        fresh.teardown();
    }
}

TEST_F(BackgroundFixture, WithoutParticlesSpeedUpDoesNothing) {
    bg->createBackground(Background::SNOW_FOREST);
    EXPECT_EQ(bg->particles, nullptr);
    // speedUp() has to accept a missing particle system, with or without an argument.
    bg->speedUp();
    bg->speedUp(2);
    EXPECT_EQ(bg->particles, nullptr);
}

TEST_F(BackgroundFixture, TeardownFreesTheArt) {
    bg->createBackground(Background::LAVA_RIVER);
    // teardown() empties the member list, so a copy is needed to ask the textures afterwards
    // whether they were disposed.
    auto textures = bg->textureList;
    bg->teardown();
    for (const auto& t : textures)
        EXPECT_TRUE(t->disposed());
    EXPECT_TRUE(bg->textureList.empty());
    EXPECT_EQ(bg->BG1, nullptr);
    EXPECT_EQ(bg->BG4, nullptr);
    EXPECT_EQ(bg->numChildren(), 1) << "the darkening quad stays with the owner";
    Game::gameJuggler2->advanceTime(5); // the scroll tweens died with their images
    EXPECT_TRUE(Game::gameJuggler2->empty());
}

TEST_F(BackgroundFixture, PerSlotTableAndItsGaps) {
    // The index is (world - 1) * 7 + (slot - 1), so world 3 slot 1 is 14.
    bg->createBackground(2 * 7 + 0); // world 3 slot 1 in the table: SAND_ROCKS
    EXPECT_EQ(bg->BG1->texture()->width(), 800);
    EXPECT_EQ(Background::ALL_BGS[2 * 7 + 0], &Background::SAND_ROCKS);
    EXPECT_EQ(Background::ALL_BGS[2 * 7 + 2], &Background::SAND_CACTI);
    // Some worlds have fewer than seven rows, and their unused slots are null: 6 is world 1 slot
    // 7, and 68 is world 10 slot 6.
    EXPECT_EQ(Background::ALL_BGS[6], nullptr);
    EXPECT_EQ(Background::ALL_BGS[9 * 7 + 5], nullptr);
    Background empty;
    // A null slot and an index outside the table are treated alike. The last slot of world 10 is
    // 69, so 70 is the first one past the end. Nothing is added, not even the darkening quad.
    empty.createBackground(6);
    empty.createBackground(-1);
    empty.createBackground(70);
    EXPECT_EQ(empty.numChildren(), 0);
}

TEST_F(BackgroundFixture, ParticlesDriftAndEachWaveChangeSpeedsThemUp) {
    Options::backgroundParticles = true;
    bg->createBackground(Background::FOREST_FLOWERS); // FLOWER: size 0.7, pink to red
    ASSERT_TRUE(bg->particles);
    EXPECT_EQ(bg->getChildIndex(*bg->particles), bg->getChildIndex(*bg->dark) - 1) << "beneath the darkening";
    const pf::ParticleConfig& base = Background::PConfig();
    // A reference, so the checks below read the values speedUp() has just changed.
    auto& config = bg->particles->config();
    EXPECT_NEAR(config.startSize, base.startSize * 0.7, 1e-4);
    EXPECT_FLOAT_EQ(config.startColor.r, 1);
    EXPECT_FLOAT_EQ(config.startColor.g, 0.4f);
    EXPECT_EQ(config.animation.firstFrame, "Flower5");
    EXPECT_EQ(config.animation.randomStartFrames, 3);
    EXPECT_TRUE(bg->particles->isEmitting());

    const float speed = config.speed, life = config.lifespan;
    for (int n = 0; n < 10; ++n)
        bg->speedUp();
    // Each call multiplies the speed by 1.12 and divides the lifespan by the same factor, about
    // 3.11 after ten calls. Speed times lifespan stays the same, so particles travel as far as
    // before, only faster.
    EXPECT_NEAR(config.speed / speed, std::pow(1.12, 10), 1e-3);
    EXPECT_NEAR(life / config.lifespan, std::pow(1.12, 10), 1e-3);

    Options::survivalMode = true;
    const float before = config.speed;
    bg->speedUp(); // survival: 1.06 whatever the caller passed
    bg->speedUp(2);
    // Both calls count as 1.06, giving 1.1236 together, although the second passed 2.
    EXPECT_NEAR(config.speed / before, 1.06 * 1.06, 1e-4);

    bg->teardown();
    EXPECT_EQ(bg->particles, nullptr);
    Options::backgroundParticles = false;
}

TEST(BackgroundRows, CampaignAndSurvivalChoices) {
    EXPECT_EQ(&Background::campaignRow(3, 1), &Background::SAND_CACTI);
    EXPECT_EQ(&Background::campaignRow(3, 3), &Background::SAND_ROCKS);
    // Campaign and table order differ in world 3: the campaign opens with the cacti and has the
    // rocks third, while the table has them the other way round. A campaign stage therefore cannot
    // be turned into a table index by arithmetic.
    EXPECT_EQ(Background::ALL_BGS[2 * 7 + 0], &Background::SAND_ROCKS) << "the gallery's 3-1";
    EXPECT_EQ(&Background::campaignRow(3, 2), &Background::SAND_TOWN);
    EXPECT_EQ(&Background::campaignRow(7, 1), &Background::TECH_BOSS);
    EXPECT_EQ(&Background::campaignRow(10, 5), &Background::SPACE_BOSS);
    EXPECT_EQ(&Background::campaignRow(1, 6), &Background::FOREST_BOSS_2);

    // A fixed seed makes the draws repeatable. With 59 rows, 600 draws are about ten for each,
    // enough for every row to turn up.
    pf::Random::seed(3);
    std::set<const BgStageRow*> world4, space, all;
    for (int n = 0; n < 600; ++n) {
        // World and stage decide the pool together: (4, 7) stays within world 4 and (10, 6) within
        // four rows of world 10, while (10, 7) draws from all the worlds.
        world4.insert(&Background::survivalRow(4, 7));
        space.insert(&Background::survivalRow(10, 6));
        all.insert(&Background::survivalRow(10, 7));
    }
    EXPECT_EQ(world4, (std::set<const BgStageRow*>{&Background::SNOW_FOREST, &Background::SNOW_ROCKS,
                                                   &Background::SNOW_ICE, &Background::SNOW_CAVE,
                                                   &Background::SNOW_BOSS, &Background::SNOW_BOSS_2}));
    EXPECT_EQ(space, (std::set<const BgStageRow*>{&Background::SPACE_STARS, &Background::SPACE_ASTEROIDS,
                                                  &Background::SPACE_CAVE, &Background::SPACE_BLACKHOLES}));
    EXPECT_EQ(all.size(), 59u) << "every stage row, never a slot without one";
    EXPECT_EQ(all.count(nullptr), 0u);
}
