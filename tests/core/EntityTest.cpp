/*
 * Pins down the behaviour that entities share: aiming, dropping items, short-lived rings, pulses
 * and texts, and the teardown of images, armatures and particle systems. A test calls an entity
 * method and then reads the result from the level: items from its table, effects from the layer
 * they were added to. Timed effects move when a test advances the clock they run on, so checks
 * often sit just before and just after the expected end. Small subclasses open up members of
 * Entity to the tests, or raise a flag in their destructor to show that an entity was freed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Bullet.h"
#include "combat/Shot.h"
#include "core/Bones.h"
#include "core/Effects.h"
#include "core/Entity.h"
#include "core/EntityFixture.h"
#include "platform/armature/Armature.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"

using namespace entitytest;

namespace {

class Thing : public Entity {
public:
    explicit Thing(double px = 400, double py = 300) { setPosition(float(px), float(py)); }
    using Entity::item;
    using Entity::item2;
    using Entity::items;
};

class DroppingFoe : public TestFoe {
public:
    using Entity::item;
    using Entity::item2;
    using Entity::items;
    using TestFoe::TestFoe;
};

class DroppingBoss : public TestBoss {
public:
    using Entity::item;
    using Entity::items;
    using TestBoss::TestBoss;
};

// Angle modulo 360 in [0, 360).
double wrap(double a) {
    // fmod keeps the sign of its first argument, so -90 stays -90 and needs 360 added to become
    // 270.
    double m = std::fmod(a, 360);
    return m < 0 ? m + 360 : m;
}

using EntityAim = LevelFixture;
using EntityDrops = LevelFixture;
using EntityEffects = LevelFixture;
using EntityTeardown = LevelFixture;

} // namespace

// y grows downwards, so 90 is straight down. atan2 gives more than -180 and at most 180; taking
// 180 off leaves the range checked here. A target straight below comes out as -270, which wrap
// turns into 90.
TEST_F(EntityAim, AnglesPointFromSourceToTargetWithinMinus360To0) {
    struct Case {
        double tx, ty, expected; // from (400, 300)
    } cases[] = {
        {500, 300, 0},  {400, 400, 90},  {300, 300, 180}, {400, 200, 270},
        {500, 400, 45}, {300, 200, 225}, {400, 300, 180}, // on the source itself: atan2(0, 0) = 0, minus 180
    };
    for (const Case& c : cases) {
        const double a = Entity::angleBetween(400, 300, c.tx, c.ty);
        EXPECT_GT(a, -360) << c.tx << "," << c.ty;
        EXPECT_LE(a, 0) << c.tx << "," << c.ty;
        EXPECT_NEAR(wrap(a), c.expected, 1e-9) << c.tx << "," << c.ty;
    }
}

TEST_F(EntityAim, NoTargetAimsStraightDown) {
    Thing& t = make<Thing>();
    EXPECT_EQ(t.getAngleToFoe(nullptr), 90);
    EXPECT_EQ(t.getAngleToPlayer(), 90); // no players at all

    Player& p = addPlayer(500, 300, /*dead*/ true);
    EXPECT_EQ(t.getAngleToPlayer(), 90);
    EXPECT_EQ(t.getAngleToPlayer(&p), 90);
    // The second argument lets a dead player count as a target; p stands 100 px to the right,
    // hence 0.
    EXPECT_NEAR(wrap(t.getAngleToPlayer(&p, true)), 0, 1e-9);
}

// The entity stands at (0, 0), from where both targets would lie at about 63 degrees. 90 and 180
// come out only when the angle is measured from the static origins instead of the entity's own
// position.
TEST_F(EntityAim, AimsFromTheBulletAndShotOrigins) {
    Thing& t = make<Thing>(0, 0);
    Bullet::originX = 100;
    Bullet::originY = 100;
    EXPECT_NEAR(wrap(t.getAngleToPointFromBulletOrigin(100, 200)), 90, 1e-9);
    Shot::originX = 200;
    Shot::originY = 200;
    TestFoe& f = make<TestFoe>(100, 200);
    EXPECT_NEAR(wrap(t.getAngleToFoe(&f)), 180, 1e-9);
}

TEST_F(EntityAim, NearestPlayerSkipsTheDeadAndKeepsTheEarlierOnATie) {
    Thing& t = make<Thing>();
    // a and b are both 100 px from (400, 300) and c only 20, so c wins as soon as the dead are let
    // in.
    Player& a = addPlayer(300, 300);
    Player& b = addPlayer(500, 300); // as near as a
    Player& c = addPlayer(420, 300, /*dead*/ true);
    EXPECT_EQ(t.getNearestPlayerTo(400, 300), &a);
    EXPECT_EQ(t.getNearestPlayerTo(400, 300, true), &c);
    EXPECT_EQ(t.getNearestPlayerTo(480, 300), &b);
    EXPECT_NEAR(wrap(t.getAngleToPlayer()), 180, 1e-9);

    a.dead = b.dead = true;
    EXPECT_EQ(t.getNearestPlayerTo(480, 300), &a) << "every player dead: the first of the table";
    // getNearestPlayerTo still hands back a, who is dead, so a result that is not null does not
    // mean there is someone to aim at. getAngleToPlayer falls back to straight down all the same.
    EXPECT_EQ(t.getAngleToPlayer(), 90);
}

TEST_F(EntityAim, NearestFoeIsAScoringLiveFoeOnScreen) {
    Thing& t = make<Thing>();
    EXPECT_EQ(t.getNearestFoeTo(400, 300), nullptr);
    // These three stand 1 to 3 px from the point asked about, much nearer than the two valid foes
    // added later at 50 px. Each fails one condition: no points, dead, or off screen. They stay in
    // the table, so the later searches have to skip them too.
    TestFoe& part = make<TestFoe>(401, 300, 0);
    TestFoe& dying = make<TestFoe>(402, 300);
    dying.dead = true;
    TestFoe& entering = make<TestFoe>(403, 300);
    entering.onScreen = false;
    EXPECT_EQ(t.getNearestFoeTo(400, 300), nullptr);
    (void)part;

    TestFoe& left = make<TestFoe>(350, 300);
    TestFoe& right = make<TestFoe>(450, 300);
    EXPECT_EQ(t.getNearestFoeTo(400, 300), &left) << "a tie goes to the earlier slot";
    EXPECT_EQ(t.getNearestFoeTo(440, 300), &right);
}

// A centre of 0 means that none was given, and each axis is judged by itself, so a circle cannot
// be centred on x = 0 or y = 0. Radius 50 at 90 degrees moves only y: centre (40, 0) takes y = 100
// from the entity and gives (40, 150).
TEST_F(EntityAim, PointOnCircleTakesTheEntityPositionForAZeroCentre) {
    Thing& t = make<Thing>(250, 100);
    struct Case {
        double cx, cy, ex, ey;
    } cases[] = {{0, 300, 250, 350}, {0, 0, 250, 150}, {40, 0, 40, 150}, {40, 60, 40, 110}};
    for (const Case& c : cases) {
        pf::Point p = t.getPointOnCircle(50, 90, c.cx, c.cy);
        EXPECT_NEAR(p.x, c.ex, 1e-3) << c.cx << "," << c.cy;
        EXPECT_NEAR(p.y, c.ey, 1e-3) << c.cx << "," << c.cy;
    }
}

// The field is 800 x 600, so x is held within 10 to 790 and y within 10 to 590, whichever side the
// entity left by.
TEST_F(EntityAim, KeepOnScreenClampsTenPixelsInside) {
    Thing& t = make<Thing>(-5, 700);
    t.keepOnScreen();
    EXPECT_EQ(t.x(), 10);
    EXPECT_EQ(t.y(), 590);
    t.setPosition(900, -40);
    t.keepOnScreen();
    EXPECT_EQ(t.x(), 790);
    EXPECT_EQ(t.y(), 10);
}

// ---- drops ----

TEST_F(EntityDrops, SidePushDriftsItemsInward) {
    // Left of 120 the push is (120 - x) / 12: at 50 that is 70 / 12, about 5.83 to the right. The
    // right side mirrors it, as 750 lies 70 px past 680. At 120 itself the push is already 0.
    EXPECT_NEAR(Entity::sidePush(50), 70.0 / 12, 1e-12);
    EXPECT_NEAR(Entity::sidePush(750), -70.0 / 12, 1e-12);
    EXPECT_EQ(Entity::sidePush(400), 0);
    EXPECT_EQ(Entity::sidePush(120), 0);
}

TEST_F(EntityDrops, ASingleItemRisesStraightUpWithItsSidePush) {
    addPlayer(400, 500);
    // x = 50 lies in the left push zone, so the item drifts inward although a single item is not
    // scattered. Its speedY of -2 is upwards.
    DroppingFoe& f = make<DroppingFoe>(50, 200);
    f.item = &Item::COPPER_COIN;
    f.dropItem();
    auto dropped = itemsDropped();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->type, &Item::COPPER_COIN);
    EXPECT_NEAR(dropped[0]->speedX, 70.0 / 12, 1e-9);
    EXPECT_EQ(dropped[0]->speedY, -2);
    EXPECT_EQ(dropped[0]->x(), 50);
    EXPECT_EQ(dropped[0]->y(), 200);
}

TEST_F(EntityDrops, ASingleItemBesideAKeptBonusScatters) {
    addPlayer(400, 500);
    DroppingFoe& f = make<DroppingFoe>(400, 200);
    // A bonus that stays behind still counts when dropItem chooses between a straight rise and a
    // scatter. At x = 400 the side push is 0, so the range of -6 to 6 is the random part alone.
    f.item = &Item::COPPER_COIN;
    f.item2 = &Item::BOMB;
    f.dropItem(false); // the bonus is not dropped, so the regular item scatters
    auto dropped = itemsDropped();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_GE(dropped[0]->speedX, -6);
    EXPECT_LT(dropped[0]->speedX, 6);
    EXPECT_LE(dropped[0]->speedY, -0.5);
    EXPECT_GT(dropped[0]->speedY, -3.5);
    EXPECT_EQ(f.item2, &Item::BOMB);
}

TEST_F(EntityDrops, NoRegularItemsStillRunsTheBonus) {
    addPlayer(400, 500);
    DroppingFoe& f = make<DroppingFoe>(400, 200);
    f.item = &Item::GOLD_COIN;
    // A count of 0 skips the gold coin although item is set, while the bonus goes its own way: it
    // sinks at speed 1 instead of rising, and item2 is cleared, so it is spent.
    f.items = 0;
    f.item2 = &Item::BOMB;
    f.dropItem();
    auto dropped = itemsDropped();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->type, &Item::BOMB);
    EXPECT_EQ(dropped[0]->speedY, 1);
    EXPECT_EQ(f.item2, nullptr);
}

TEST_F(EntityDrops, ManyItemsScatterAndABossShowerFillsASquare) {
    addPlayer(400, 500);
    DroppingFoe& f = make<DroppingFoe>(400, 200);
    f.item = &Item::SILVER_COIN;
    f.items = 30;
    f.dropItem(false);
    for (Item* it : itemsDropped()) {
        EXPECT_EQ(it->x(), 400);
        EXPECT_GE(it->speedX, -6);
        EXPECT_LT(it->speedX, 6);
    }
    // Without this the 30 coins of the foe would be counted with the boss's 40.
    clearItems();

    // A boss spreads the starting points up to 100 px each way from itself, where a foe drops
    // everything from its own position. The sideways speed is half that of a foe's scatter, and
    // speedY stays at or below 0, so no item starts out falling.
    DroppingBoss& boss = make<DroppingBoss>(400, 200);
    boss.item = &Item::GOLD_COIN;
    boss.items = 40;
    boss.dropItem(false);
    auto shower = itemsDropped();
    ASSERT_EQ(shower.size(), 40u);
    for (Item* it : shower) {
        EXPECT_GE(it->x(), 300);
        EXPECT_LT(it->x(), 500);
        EXPECT_GE(it->y(), 100);
        EXPECT_LT(it->y(), 300);
        EXPECT_GE(it->speedX, -3);
        EXPECT_LT(it->speedX, 3);
        EXPECT_LE(it->speedY, 0);
        EXPECT_GT(it->speedY, -3);
    }
}

// dropItem2 goes by a measure of health: HP against maxHP for one player, playersAlive against
// Options::players for a group, so three players all alive count as full even at 1 HP. At full
// health a heart is cleared, and the last foe of a perfect wave leaves a diamond. When hurt but
// above zero, that last foe leaves a heart. At zero the bonus stays as it was set.
TEST_F(EntityDrops, BonusRulesFollowTheHealthMeasure) {
    struct Case {
        const char* what;
        int players, hp, alive;
        bool perfect, last;
        const ItemType* bonus;
        const ItemType* dropped; // null: nothing drops
        const ItemType* left;    // item2 afterwards
    } cases[] = {
        {"heart at full health is cleared", 1, 3, 1, false, false, &Item::HEART, nullptr, nullptr},
        {"heart when hurt drops", 1, 2, 1, false, false, &Item::HEART, &Item::HEART, nullptr},
        {"last foe, perfect, full health", 1, 3, 1, true, true, nullptr, &Item::DIAMOND, nullptr},
        {"last foe, perfect, hurt", 1, 1, 1, true, true, nullptr, &Item::HEART, nullptr},
        {"last foe, perfect, no health", 1, 0, 0, true, true, &Item::BOMB, &Item::BOMB, nullptr},
        {"no health keeps an unset bonus", 1, 0, 0, true, true, nullptr, nullptr, nullptr},
        {"not the last foe", 1, 3, 1, true, false, nullptr, nullptr, nullptr},
        {"wave not perfect", 1, 2, 1, false, true, nullptr, nullptr, nullptr},
        {"group at full strength", 3, 1, 3, true, true, nullptr, &Item::DIAMOND, nullptr},
        {"group with one down", 3, 3, 2, true, true, &Item::HEART, &Item::HEART, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearItems();
        level->perfect = c.perfect;
        Options::players = c.players;
        Player::maxHP = 3;
        Player& p = addPlayer(400, 500);
        // addPlayer appends, and the players of earlier rows are still in the table, so it is cut
        // down to the one this row sets up.
        level->players.assign(1, &p);
        Game::playersAlive = c.alive;
        p.HP = c.hp;
        DroppingFoe& f = make<DroppingFoe>(400, 200);
        if (!c.last) make<TestFoe>(100, 100); // another scoring foe still alive
        // Set outright, because foes made by earlier rows still exist. f itself is not counted: 0
        // means that f is the last one.
        level->foeCount = c.last ? 0 : 1;
        f.item2 = c.bonus;
        f.dropItem2();
        auto dropped = itemsDropped();
        if (c.dropped) {
            ASSERT_EQ(dropped.size(), 1u);
            EXPECT_EQ(dropped[0]->type, c.dropped);
        } else {
            EXPECT_TRUE(dropped.empty());
        }
        EXPECT_EQ(f.item2, c.left);
    }
}

TEST_F(EntityDrops, GiveItemSetsTheBonusAndReturnsTheEntity) {
    Thing& t = make<Thing>();
    EXPECT_EQ(&t.giveItem(&Item::STAR), &t);
    EXPECT_EQ(t.item2, &Item::STAR);
}

// ---- rings, pulses and texts ----

TEST_F(EntityEffects, RingLastsItsTimeTimesTheParticleSettingAndEnds) {
    Thing& t = make<Thing>(100, 100);
    Options::particleMultiplier = 2; // x 1.5 = 3
    // The setting times 1.5 scales both size and time: the ring grows to 0.8 x 3 = 2.4 and lasts
    // 0.5 x 3 = 1.5 s. The checks at 1.49 and 1.51 s stand on either side of that end.
    t.deathWave("Wave", 0.8, 0.5);
    ASSERT_EQ(level->topLayer->numChildren(), 1);
    auto* ring = level->topLayer->getChildAt(0);
    EXPECT_EQ(ring->x(), 100);
    EXPECT_NEAR(ring->scaleX(), 0.2, 1e-6);
    Game::gameJuggler->advanceTime(1.49);
    ASSERT_EQ(level->topLayer->numChildren(), 1);
    EXPECT_NEAR(ring->scaleX(), 2.4, 0.05);
    Game::gameJuggler->advanceTime(0.02);
    EXPECT_EQ(level->topLayer->numChildren(), 0);
}

TEST_F(EntityEffects, WithoutParticlesARingEndsAtOnce) {
    Thing& t = make<Thing>();
    Options::particleMultiplier = 0;
    t.deathWave();
    // With the setting at 0 the ring's time is 0 as well, and a step of no length is enough to
    // finish it and take it off the layer.
    Game::gameJuggler->advanceTime(0);
    EXPECT_EQ(level->topLayer->numChildren(), 0);
}

TEST_F(EntityEffects, MuzzlePulseTakesATenthOfASecondEachWayWhateverTheThirdArgument) {
    Thing& t = make<Thing>();
    Bullet::originX = 30;
    Bullet::originY = 40;
    // The pulse grows from 0.6 to 4.5 in 0.1 s and takes another 0.1 s to go, so it ends at 0.2 s,
    // not at a time drawn from the 0.4 passed here. The later steps reach 0.1999 and 0.2001 s and
    // so avoid the exact end, where rounding could go either way.
    t.bulletWave("GreenDot", 4.5, 0.4);
    ASSERT_EQ(level->bulletWaveLayer->numChildren(), 1);
    auto* pulse = level->bulletWaveLayer->getChildAt(0);
    EXPECT_EQ(pulse->x(), 30);
    EXPECT_NEAR(pulse->scaleX(), 0.6, 1e-6);
    Game::gameJuggler->advanceTime(0.1);
    EXPECT_NEAR(pulse->scaleX(), 4.5, 1e-4);
    Game::gameJuggler->advanceTime(0.0999);
    ASSERT_EQ(level->bulletWaveLayer->numChildren(), 1);
    Game::gameJuggler->advanceTime(0.0002);
    EXPECT_EQ(level->bulletWaveLayer->numChildren(), 0);
}

TEST_F(EntityEffects, ScoresAreCentredAndFoesUseTheirOwnStyle) {
    TestFoe& f = make<TestFoe>(400, 300, 150);
    // A value of 0 with no text shows the foe's own score, here 150. The last argument of 1 picks
    // the foe style, which has its own layer and font.
    f.displayScore(0, "", 1);
    ASSERT_EQ(level->scoreLayerRed->numChildren(), 1);
    auto* red = dynamic_cast<pf::TextField*>(level->scoreLayerRed->getChildAt(0));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->text(), "150");
    EXPECT_EQ(red->fontName(), "Score2");
    EXPECT_EQ(red->fontSize(), 20);
    EXPECT_NEAR(red->alpha(), 0.99, 1e-6);
    EXPECT_EQ(red->x(), 400 - 40);
    EXPECT_EQ(red->y(), 300 - 15);

    f.displayScore(0, "x2");
    ASSERT_EQ(level->scoreLayer->numChildren(), 1);
    auto* times = dynamic_cast<pf::TextField*>(level->scoreLayer->getChildAt(0));
    EXPECT_EQ(times->text(), "x2");
    EXPECT_EQ(times->fontName(), "Score");
    // The plain style sits a further 15 px right and 10 px down, so for a foe at (400, 300) the
    // text is put at (375, 295).
    EXPECT_EQ(times->x(), 400 - 40 + 15);
    EXPECT_EQ(times->y(), 300 - 15 + 10);

    // It floats 40 px up and is gone after size / 16 seconds.
    Game::gameJuggler->advanceTime(20.0 / 16 + 0.01);
    EXPECT_EQ(level->scoreLayerRed->numChildren(), 0);
    EXPECT_EQ(level->scoreLayer->numChildren(), 0);
}

TEST_F(EntityEffects, ScoresShowNothingWhenTurnedOff) {
    Options::showScore = false;
    TestFoe& f = make<TestFoe>(400, 300);
    f.displayScore(0, "", 1);
    f.displayScore();
    EXPECT_EQ(level->scoreLayerRed->numChildren(), 0);
    EXPECT_EQ(level->scoreLayer->numChildren(), 0);
}

TEST_F(EntityEffects, FloatingTextSitsBelowOrAboveByItsSize) {
    Thing& t = make<Thing>(400, 300);
    // Size 18 goes above the entity at alpha 0.5, sizes 21 and 22 below it at 0.99. An X or Y
    // other than 0 replaces the entity's own coordinate, and a given Y also drops the 30 px shift:
    // 50 - 20 = 30.
    struct Case {
        double size, X, Y;
        float ex, ey, alpha;
    } cases[] = {
        {21, 0, 0, 400 - 125, 300 - 20 + 30, 0.99f},
        {18, 0, 0, 400 - 125, 300 - 20 - 30, 0.5f},
        {22, 100, 0, 100 - 125, 300 - 20 + 30, 0.99f},
        {22, 0, 50, 400 - 125, 50 - 20, 0.99f},
    };
    for (const Case& c : cases) {
        level->scoreLayerRed->removeChildren();
        t.displayText("REVIVE!", "font3", c.size, c.X, c.Y);
        ASSERT_EQ(level->scoreLayerRed->numChildren(), 1);
        auto* text = level->scoreLayerRed->getChildAt(0);
        EXPECT_EQ(text->x(), c.ex) << c.size;
        EXPECT_EQ(text->y(), c.ey) << c.size;
        EXPECT_NEAR(text->alpha(), c.alpha, 1e-6);
    }
}

// A text at a player or foe near an edge is moved, at its size, until its lettering lies wholly on the
// field; along an axis where it fits it stays where it was put. Its rise stops at the top edge.
TEST_F(EntityEffects, FloatingTextsAreMovedWhollyOntoTheField) {
    std::string error;
    // The fonts have to be registered first, because the test measures the lettering itself
    // through textBounds. The reset at the end takes them out again for other tests.
    ASSERT_TRUE(pf::BitmapFont::registerGameFonts(&error)) << error;
    enum Fit { Stays, AtStart, AtEnd }; // along an axis: where it was put, at the field's left/top, right/bottom
    struct Case {
        const char* name;
        bool score; // displayScore's "x2" rather than displayText's caption
        double size, px, py;
        Fit x, y;
    } const cases[] = {
        {"fits", false, 22, 400, 300, Stays, Stays},
        {"right edge", false, 22, 790, 300, AtEnd, Stays},
        {"left edge", false, 22, 5, 300, AtStart, Stays},
        {"bottom edge", false, 22, 400, 590, Stays, AtEnd},
        {"top edge, above the player", false, 18, 400, 5, Stays, AtStart},
        {"score in the top right corner", true, 20, 805, -5, AtEnd, AtStart},
        {"score at the left edge", true, 20, -30, 300, AtStart, Stays},
        {"score at the bottom", true, 20, 400, 605, Stays, AtEnd},
        {"score that fits", true, 20, 400, 300, Stays, Stays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level->scoreLayer->removeChildren();
        level->scoreLayerRed->removeChildren();
        TestFoe& t = make<TestFoe>(c.px, c.py);
        if (c.score)
            t.displayScore(0, "x2");
        else
            t.displayText("BOMB CHANCE!", "Score", c.size);
        pf::Sprite* layer = c.score ? level->scoreLayer : level->scoreLayerRed;
        ASSERT_EQ(layer->numChildren(), 1);
        auto* text = dynamic_cast<pf::TextField*>(layer->getChildAt(0));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->effectiveFontSize(), c.score ? 20 : c.size);
        const pf::Rect ink = text->textBounds();
        ASSERT_GT(ink.width, 0);
        // Where it was put before any move (see the two tests above).
        const float putX = c.score ? float(c.px - 40 + 15) : float(c.px - 125);
        // In the top edge row this gives 5 - 20 - 30 = -45, above the field, so the text has to
        // come down. In the bottom edge row it gives 590 - 20 + 30 = 600, the very edge of the
        // field, so the text has to go up.
        const float putY = c.score ? float(c.py - 15 + 10) : float(c.py - 20 + (c.size <= 18 ? -30 : 30));
        // The ink rectangle is relative to the text, so adding the text's position gives its place
        // on the field. Stays asks for exact equality, which shows that moving a text along one
        // axis leaves the other alone.
        auto expectAxis = [](Fit fit, float at, float put, float inkAt, float inkSize, float fieldSize) {
            switch (fit) {
            case Stays: EXPECT_EQ(at, put); break;
            case AtStart: EXPECT_FLOAT_EQ(at + inkAt, 0); break;
            case AtEnd: EXPECT_FLOAT_EQ(at + inkAt + inkSize, fieldSize); break;
            }
        };
        expectAxis(c.x, text->x(), putX, ink.x, ink.width, float(Level::width));
        expectAxis(c.y, text->y(), putY, ink.y, ink.height, float(Level::height));

        // Rising as it fades, it stays on the field too.
        const float startY = text->y();
        // Stops just short of the end, while the text is still on its layer and can be read. A
        // score rises 40 px in 1.25 s and a caption 80 px in about 2 s, so more than 39 or 79 px
        // must be covered by now.
        Game::gameJuggler->advanceTime(c.score ? 20.0 / 16 - 0.01 : 1.99);
        EXPECT_GE(text->y() + ink.y, 0);
        if (c.y == AtStart) {
            EXPECT_EQ(text->y(), startY);
        } else if (c.y == Stays) {
            EXPECT_LT(text->y(), startY - (c.score ? 39 : 79)); // the whole rise
        }
        // Runs the fade to its end, so that no tween carries over into the next row.
        Game::gameJuggler->advanceTime(1);
    }
    pf::BitmapFont::reset();
}

// ---- teardown ----

namespace {
// Reports its own destruction through a flag held by the test, which can then see that the entity
// was freed without touching it. The flag has to outlive the entity.
class Watched : public Entity {
public:
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }

private:
    bool* gone_;
};
} // namespace

TEST_F(EntityTeardown, NothingOnAnyClockReachesATornDownEntity) {
    bool gone = false;
    auto& e = level->foeLayer->addChild(std::make_unique<Watched>(&gone));
    e.createGraphic("RedDot", 1);
    int fired = 0;
    pf::Image* image = e.image();
    ASSERT_TRUE(image);
    // Puts work on all four clocks, aimed at the entity and at its image. teardown has to find
    // both targets, and also the delayed call, which is filed under the entity.
    Game::gameJuggler->tween(e, 1).to("x", 100).onComplete([&] { ++fired; });
    Game::gameJuggler3->tween(*image, 1).to("alpha", 0).onComplete([&] { ++fired; });
    Game::bulletJuggler->tween(e, 1).to("y", 100).onUpdate([&] { ++fired; });
    Game::gameJuggler2->delayCall(
        e, [&] { ++fired; }, 0.5);
    e.bounceAnimation();

    e.teardown();
    EXPECT_TRUE(gone) << "a layer-owned entity is freed by its teardown";
    // e and image no longer exist from here on. Two seconds outlast the tweens and the delay timed
    // above, so one left behind would raise fired; empty() also catches one that stays without
    // calling back.
    for (auto* clock : {Game::gameJuggler.get(), Game::gameJuggler2.get(), Game::gameJuggler3.get(),
                        Game::bulletJuggler.get()}) {
        clock->advanceTime(2);
        EXPECT_TRUE(clock->empty());
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(level->foeLayer->numChildren(), 0);
}

TEST_F(EntityTeardown, APooledEntityIsDetachedAndKept) {
    Thing pooled;
    level->bulletLayer->addChild(pooled); // borrowed, as pools add their objects
    pooled.createGraphic("WhiteDot", 0.5);
    int fired = 0;
    Game::bulletJuggler->tween(pooled, 1).to("x", 10).onComplete([&] { ++fired; });
    // teardownLight takes the entity off its layer, lets go of its image and removes its tweens,
    // but does not free it: pooled is a local whose members are still read below.
    pooled.teardownLight();
    EXPECT_TRUE(pooled.killed);
    EXPECT_EQ(pooled.parent(), nullptr);
    EXPECT_EQ(pooled.image(), nullptr);
    EXPECT_EQ(pooled.numChildren(), 0);
    Game::bulletJuggler->advanceTime(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(EntityTeardown, GraphicScaleMinusOneSizesTheImageByTheRadius) {
    Thing& t = make<Thing>();
    // A scale of -1 means that the size comes from the last argument, the radius, and not from the
    // texture: the 20 px picture is drawn at 43 px, a scale of 2.15.
    t.createGraphic("RedDot", -1, 0.5, 20);
    ASSERT_TRUE(t.image());
    EXPECT_NEAR(t.image()->width(), 43, 1e-4);
    EXPECT_NEAR(t.image()->height(), 43, 1e-4);
    EXPECT_NEAR(t.image()->alpha(), 0.5, 1e-6);
    EXPECT_EQ(t.image()->pivotX(), 10); // centred on the 20 px texture

    Thing& u = make<Thing>();
    u.createGraphic("RedDot", 2);
    EXPECT_EQ(u.image()->scaleX(), 2);
}

// ---- armatures and particles ----

namespace {
// An entity with bones and particles for the tests below. The constructor sets scale because
// createGraphic sizes the armature from it, and the texture is a name that the fixture's atlas 4
// holds.
class Boned : public Entity {
public:
    Boned() {
        boned = true;
        scale = 0.4;
        particle.texture = "WhiteDot";
    }
    int frames = 0, completes = 0;
    void onFrame(const pf::ArmatureEvent&) override { ++frames; }
    void onComplete(const pf::ArmatureEvent&) override { ++completes; }
    using Entity::createParticle;
    using Entity::initParticles;
    using Entity::particle;
    using Entity::setParticleOrigin;
};
} // namespace

TEST_F(EntityTeardown, AnArmatureShowsAtOneAndAHalfTimesTheScaleAndGoesWithTheEntity) {
    Bones::init();
    auto& e = level->foeLayer->addChild(std::make_unique<Boned>());
    e.createGraphic("!Armatures/AlienPink", 5, 0.3);
    ASSERT_TRUE(e.armature);
    EXPECT_EQ(e.armatureSprite, e.armature.get());
    EXPECT_EQ(e.armature->parent(), &e);
    // 0.4 x 1.5 = 0.6, while the 5 passed to createGraphic would have given 7.5.
    EXPECT_NEAR(e.armature->scaleX(), 0.6, 1e-6) << "the entity's own scale, not the argument";
    EXPECT_EQ(e.armature->currentAnimation(), "idle");
    EXPECT_EQ(e.image(), nullptr);
    e.teardown(); // frees e
    EXPECT_EQ(level->foeLayer->numChildren(), 0);
}

TEST_F(EntityTeardown, ParticleSystemsStopAndLeaveTheirLayers) {
    Effects::particleClock.advanceTime(0);
    auto& e = level->foeLayer->addChild(std::make_unique<Boned>());
    // The two systems made here join their layers at different times: the charge system is on
    // chargeLayer at once, while the fire system has no parent until createParticle starts the
    // first burst. The origin is set before that call, and the burst takes its emitter position
    // from it.
    e.initParticles();
    ASSERT_TRUE(e.fireParticles() && e.chargeParticles());
    EXPECT_EQ(e.chargeParticles()->parent(), level->chargeLayer);
    EXPECT_EQ(e.fireParticles()->parent(), nullptr) << "the fire system joins its layer at its first burst";
    EXPECT_GT(e.particle.osize, 0);
    e.setParticleOrigin(120, 80);
    pf::ParticleSystem* burst = e.createParticle();
    EXPECT_EQ(burst->parent(), level->particleLayer);
    EXPECT_EQ(burst->emitterX(), 120);
    EXPECT_EQ(burst->capacity(), 75) << "50 particles x setting 1 x 1.5";
    EXPECT_EQ(e.particle.color, &Effects::RED);
    Effects::particleClock.advanceTime(0.05);
    EXPECT_GT(burst->numParticles(), 0);

    e.teardown();
    EXPECT_EQ(level->particleLayer->numChildren(), 0);
    EXPECT_EQ(level->chargeLayer->numChildren(), 0);
    Effects::particleClock.advanceTime(0.1); // nothing left to advance, nothing freed touched
    // The fixture's TearDown does not reset Effects::particleClock, so a system left on it would
    // outlast the level. Teardown has to take both systems off the clock as well as off their
    // layers.
    EXPECT_EQ(Effects::particleClock.size(), 0u);
}

TEST_F(EntityEffects, WithoutParticlesABurstHasNone) {
    Options::particleMultiplier = 0;
    // This entity is a local on no layer, so teardown does not free it. The call at the end is
    // still needed, to take its systems away before e goes out of scope.
    Boned e;
    e.initParticles();
    pf::ParticleSystem* burst = e.createParticle();
    Effects::particleClock.advanceTime(0.1);
    EXPECT_EQ(burst->numParticles(), 0);
    e.teardown();
}

namespace {
// A pooled kind: the entity and its image live in the pool, reused spawn after spawn.
class PooledBullet : public Entity {
public:
    pf::Image picture;
    void spawn(const char* graphic) {
        // teardownLight leaves killed set, so a new spawn has to clear it. useImage comes before
        // createGraphic, which then fills the pool's picture instead of making an image of its
        // own.
        killed = dead = false;
        useImage(picture);
        createGraphic(graphic, 0.5);
    }
};
} // namespace

TEST_F(EntityTeardown, APooledImageIsReusedSpawnAfterSpawn) {
    PooledBullet b;
    // RedDot comes twice with GreenDot in between, which covers both a change of picture and a
    // return to an earlier one. The scale must read 0.5 in each round; if it were applied on top
    // of the last one, the second round would give 0.25.
    for (const char* graphic : {"RedDot", "GreenDot", "RedDot"}) {
        level->bulletLayer->addChild(b);
        b.spawn(graphic);
        EXPECT_EQ(b.image(), &b.picture);
        EXPECT_EQ(b.picture.parent(), &b);
        EXPECT_EQ(b.numChildren(), 1);
        EXPECT_EQ(b.picture.texture(), Graphics::getTextureFromAtlas(graphic));
        EXPECT_FLOAT_EQ(b.picture.scaleX(), 0.5f);
        EXPECT_EQ(b.picture.pivotX(), 10);
        b.teardownLight();
        EXPECT_EQ(b.parent(), nullptr);
        EXPECT_EQ(b.picture.parent(), nullptr) << "kept by the pool, out of the entity";
    }
}

namespace {
// A foe that leaves when its death animation ends, from inside the armature's own event.
class DiesOnComplete : public Boned {
public:
    explicit DiesOnComplete(bool* gone) : gone_(gone) {}
    ~DiesOnComplete() override { *gone_ = true; }
    // teardown frees this object while the armature is still raising the event, so nothing may
    // touch a member after the call, and the code that raised the event has to cope with the
    // entity being gone.
    void onComplete(const pf::ArmatureEvent&) override { teardown(); }

private:
    bool* gone_;
};
} // namespace

TEST_F(EntityTeardown, AnEntityMayTearItselfDownFromItsArmaturesEvent) {
    Bones::init();
    bool gone = false;
    auto& e = level->foeLayer->addChild(std::make_unique<DiesOnComplete>(&gone));
    e.createGraphic("!Armatures/AlienPink", 1);
    ASSERT_TRUE(e.armature);
    e.armature->play("dead");
    Level::passedTime = 1.0 / 60;
    // At 1/60 s a frame, the limit of 60 gives the death animation one second to end. gone is read
    // before each animate call, because e no longer exists once the flag is up.
    for (int f = 0; f < 60 && !gone; ++f)
        e.animate();
    EXPECT_TRUE(gone);
    EXPECT_EQ(level->foeLayer->numChildren(), 0);
}

TEST_F(EntityEffects, BouncePulsesTheImageAndSettlesBack) {
    Thing& t = make<Thing>();
    t.createGraphic("RedDot", 0.5);
    // Each half takes the 0.2 s passed in: up to 0.5 x 1.2 = 0.6, then back to 0.5 at 0.4 s. The
    // factor applies to the scale the image already has, and the empty clock at the end shows that
    // the bounce does not repeat.
    t.bounceAnimation(1.2, 0.2);
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_NEAR(t.image()->scaleX(), 0.6, 1e-5);
    Game::gameJuggler->advanceTime(0.2);
    EXPECT_NEAR(t.image()->scaleX(), 0.5, 1e-5);
    EXPECT_TRUE(Game::gameJuggler->empty());
}
