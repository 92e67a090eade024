/*
 * Checks the honeycomb and bone wall tiles by spawning them into the fixture's level and reading
 * their state after a spawn, a hit or a few frames. Static switches such as Options::difficulty
 * and BoneSpineEnd::leftEnd are set before the spawn or hit that depends on them. Bursts are
 * measured as the growth of one bullet type's list, because a test goes through several
 * difficulties in the same level. A Dummy serves as the counted foe where the wave has to stay
 * open or be closed on purpose.
 */
#include <algorithm>

#include "Foes/FoeKindFixture.h"
#include "Foes/WallTiles.h"
#include "platform/armature/Armature.h"
#include "platform/display/Sprite.h"

TEST_F(FoeKindTest, HoneycombStaysClosedUntilItsFirstTick) {
    Foe::skipFormation = true;
    Foe::spawn<Dummy>(); // holds the wave open, or the tile would go with its close
    Honeycomb* tile = Foe::spawn<Honeycomb>();
    ASSERT_TRUE(tile);
    frame();
    EXPECT_EQ(tile->radius, 6);
    EXPECT_FALSE(tile->isOut());
    EXPECT_FALSE(tile->armatureSprite->visible());
    EXPECT_TRUE(tile->onScreen); // shots that come close enough still hurt it
    tile->timePattern();
    // Calling timePattern by hand runs the opening step without a whole frame: the radius goes
    // from 6 to 38 and "in" starts. The sprite's visibility is read only after the next frame.
    EXPECT_TRUE(tile->isOut());
    EXPECT_EQ(tile->radius, 38);
    EXPECT_EQ(tile->armature->currentAnimation(), "in");
    frame();
    EXPECT_TRUE(tile->armatureSprite->visible());
    // Shown, the tile is drawn at its open size: its figure covers the 38 px that stop the shots.
    const pf::Armature& a = *tile->armature;
    const pf::PartDisplay& body = a.boneDisplay(a.data().findBone("body"));
    // The larger side comes to 2.2 * 38 = 83.6 px, so half of it, 41.8 px, is a little more than
    // the radius.
    EXPECT_NEAR(std::max(body.width, body.height) * a.scaleX() * a.artScale(), 2.2 * 38, 0.01);

    // In survival mode the tile is open straight from its spawn, with no frame or timePattern call
    // between, so the option has to be set first.
    Options::survivalMode = true;
    Honeycomb* open = Foe::spawn<Honeycomb>();
    EXPECT_TRUE(open->isOut());
    EXPECT_EQ(open->radius, 38);
}

// Both honeycombs cast their shadow 44 px below them, the bone pieces 25.
TEST_F(FoeKindTest, WallTileShadowsLieAtTheirOwnDepth) {
    Foe::skipFormation = true;
    Options::disablePlatforms = false;
    Foe::spawn<Dummy>(); // holds the wave open, or the tiles would go with its close
    struct Case {
        Foe* tile;
        float below;
    };
    const Case cases[] = {{Foe::spawn<Honeycomb>(), 44}, {Foe::spawn<HoneycombB>(), 44}, {Foe::spawn<BoneSpine>(), 25}};
    frame(); // the shadow follows its tile each frame
    for (const Case& c : cases) {
        ASSERT_TRUE(c.tile);
        ASSERT_NE(c.tile->platform, nullptr);
        EXPECT_FLOAT_EQ(c.tile->platform->y() - c.tile->y(), c.below) << c.tile->graphic;
    }
}

TEST_F(FoeKindTest, HoneycombDeathHexagonsFallNearlyStraightDown) {
    struct Case {
        const std::string* difficulty;
        std::size_t hexagons;
    };
    for (const Case& c : {Case{&Options::NORMAL, 2}, Case{&Options::HARD, 6}, Case{&Options::HELL, 12}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        Honeycomb* tile = Foe::spawn<Honeycomb>();
        tile->setPosition(300, 200);
        const std::size_t before = bulletsOf(Bullets::yellowHexagon).size();
        tile->hit(1000);
        std::vector<Bullet*> hexagons = bulletsOf(Bullets::yellowHexagon);
        ASSERT_EQ(hexagons.size() - before, c.hexagons);
        // Starting at the old size skips earlier rounds: with the 2 from Normal still listed, Hard
        // looks at entries 2 to 7.
        for (std::size_t i = before; i < hexagons.size(); ++i) {
            EXPECT_LE(turn(hexagons[i]->angle, 90), 3);
            EXPECT_LE(std::abs(hexagons[i]->x() - 300), 20);
            EXPECT_LE(std::abs(hexagons[i]->y() - 200), 20);
        }
    }
}

TEST_F(FoeKindTest, WallTilesAreHarmlessUncountedAndSilentAtTheWavesClose) {
    // Two ends spawned in a row both get the right-hand figure, so a spawn does not flip this
    // flag.
    BoneSpineEnd::leftEnd = false;
    BoneSpineEnd* a = Foe::spawn<BoneSpineEnd>();
    BoneSpineEnd* b = Foe::spawn<BoneSpineEnd>();
    EXPECT_EQ(a->graphic, "!Armatures/BoneRight");
    EXPECT_EQ(b->graphic, "!Armatures/BoneRight");
    BoneSpine* spine = Foe::spawn<BoneSpine>();
    for (Foe* tile : std::initializer_list<Foe*>{a, b, spine}) {
        EXPECT_EQ(tile->score, 0);
        EXPECT_EQ(tile->collisionRadius, 0);
    }
    Dummy* last = Foe::spawn<Dummy>();
    EXPECT_EQ(lv().foeCount, 1); // the tiles hold no wave open
    last->hit(1000);
    frames(3);
    EXPECT_TRUE(a->dead);
    EXPECT_TRUE(spine->dead);
    // A hit makes these pieces burst into this bullet, so the empty list shows that the wave's
    // close takes them without a death burst.
    EXPECT_TRUE(bulletsOf(Bullets::paleCoralBig).empty());
}

TEST_F(FoeKindTest, BonePiecesBurstByDifficulty) {
    struct Case {
        const std::string* difficulty;
        std::size_t middle, end;
    };
    for (const Case& c : {Case{&Options::NORMAL, 6, 8}, Case{&Options::HARD, 10, 13}, Case{&Options::HELL, 18, 23}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        std::size_t before = bulletsOf(Bullets::paleCoralBig).size();
        Foe::spawn<BoneSpine>()->hit(1000);
        EXPECT_EQ(bulletsOf(Bullets::paleCoralBig).size() - before, c.middle);
        // Counted afresh, or the end piece's 8 on Normal would take in the middle piece's 6 and
        // read 14.
        before = bulletsOf(Bullets::paleCoralBig).size();
        Foe::spawn<BoneSpineEnd>()->hit(1000);
        EXPECT_EQ(bulletsOf(Bullets::paleCoralBig).size() - before, c.end);
    }
}
