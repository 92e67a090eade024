/*
 * Checks the kitten and the igloo and fort that release one, by firing single pattern ticks and by
 * running the level for fractions of a second. For a pattern tick a test sets p by hand and calls
 * the pattern once, so nothing has to be waited for. Where earlier bullets may still be listed,
 * counts are differences from a size taken just before the shot. The difficulty is written to
 * Options before each foe is spawned. The release tests kill the building with one hit, look for
 * the living kitten among the level's foes and then let it slide into the field.
 */
#include "Foes/FoeKindFixture.h"
#include "Foes/Kittens.h"
#include "spawning/Formations.h"

TEST_F(FoeKindTest, KittenDrawsASkinAndWritesItBack) {
    // An absent skin and a skin of 0 both ask for a draw from 1 to 6. The drawn number must end up
    // in skin(), because the armature name is checked against it.
    for (std::optional<int> given : {std::optional<int>{}, std::optional<int>{0}}) {
        Kitten* kitten = Foe::spawn<Kitten>(SpawnParams{.skin = given});
        ASSERT_TRUE(kitten);
        EXPECT_GE(kitten->skin(), 1);
        EXPECT_LE(kitten->skin(), 6);
        EXPECT_EQ(kitten->graphic, "!Armatures/Kitten" + std::to_string(kitten->skin()));
    }
    EXPECT_EQ(Foe::spawn<Kitten>(SpawnParams{.skin = 3})->graphic, "!Armatures/Kitten3");
}

TEST_F(FoeKindTest, KittenLineOfDiamondsAimsAtTheNearestPlayer) {
    struct Case {
        const std::string* difficulty;
        std::size_t diamonds;
    };
    player().setPosition(100, 500);
    for (const Case& c : {Case{&Options::NORMAL, 2}, Case{&Options::HARD, 4}, Case{&Options::HELL, 6}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        Kitten* kitten = Foe::spawn<Kitten>(SpawnParams{.skin = 1});
        kitten->setPosition(400, 200);
        // The line is fired on p 80; setting the counter directly makes the next timePattern call
        // produce it.
        kitten->p = 80;
        const std::size_t before = bulletsOf(Bullets::orangeDiamond).size();
        kitten->timePattern();
        std::vector<Bullet*> diamonds = bulletsOf(Bullets::orangeDiamond);
        ASSERT_EQ(diamonds.size() - before, c.diamonds);
        // The shots start 10 px above the kitten's position, hence 190 for a kitten at 200.
        const double aim = Entity::angleBetween(400, 190, player().x(), player().y());
        // New bullets come after the old ones in the list, so those from index before onward are
        // this volley. All share one angle, which is what makes them a line.
        for (std::size_t i = before; i < diamonds.size(); ++i) EXPECT_NEAR(turn(diamonds[i]->angle, aim), 0, 1e-9);
        kitten->kill();
    }
}

TEST_F(FoeKindTest, IceBallTakesItsAimOnceAtTick30) {
    player().setPosition(600, 500);
    Bullet::setOrigin(400, 300);
    Bullet& ball = Bullet::create(0, 0, Bullets::blueBall);
    BehaviorParams none;
    ball.p = 30;
    KittenIgloo::spincicle(ball, none);
    // The aim is kept as a whole number of degrees, so the expected value is cut to int as well.
    // The player is 200 px right and 200 px down from the ball, which gives 45.
    const int aim = int(Entity::angleBetween(400, 300, 600, 500));
    EXPECT_EQ(ball.tempNum2, aim);
    // From here a fresh aim would be about 146 degrees, far from the stored 45, so the angles
    // below show which of the two was used.
    player().setPosition(100, 500); // later volleys keep the first aim
    ball.p = 35;
    const std::size_t before = bulletsOf(Bullets::icicle).size();
    KittenIgloo::spincicle(ball, none);
    std::vector<Bullet*> icicles = bulletsOf(Bullets::icicle);
    ASSERT_EQ(icicles.size() - before, 2u);
    for (std::size_t i = before; i < icicles.size(); ++i) EXPECT_NEAR(icicles[i]->angle, aim, 1e-9);
    // tempNum is the half-angle for the next pair. The pair at p 35 went out with 0, both on the
    // aim; this 15 splits the pair at p 40 into 45 + 15 = 60 and 45 - 15 = 30.
    EXPECT_EQ(ball.tempNum, 15);
    ball.p = 40;
    KittenIgloo::spincicle(ball, none);
    icicles = bulletsOf(Bullets::icicle);
    EXPECT_NEAR(icicles[icicles.size() - 2]->angle, aim + 15, 1e-9);
    EXPECT_NEAR(icicles.back()->angle, aim - 15, 1e-9);
}

TEST_F(FoeKindTest, IglooReleasesAKittenThatSlidesIntoTheField) {
    struct Case {
        const std::string* difficulty;
        std::size_t waves;
    };
    for (const Case& c : {Case{&Options::NORMAL, 0}, Case{&Options::HARD, 24}, Case{&Options::HELL, 48}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        KittenIgloo* igloo = Foe::spawn<KittenIgloo>();
        // Above the y of 50 where the kitten comes to rest, so that it has a slide to make.
        igloo->setPosition(300, 20);
        const std::size_t before = bulletsOf(Bullets::orangeWave).size();
        // Taken while the igloo is still counted, so an unchanged number after the hit means one
        // foe left and one joined.
        const int counted = lv().foeCount;
        igloo->hit(1000);
        EXPECT_EQ(bulletsOf(Bullets::orangeWave).size() - before, c.waves);
        EXPECT_EQ(lv().foeCount, counted); // the igloo counted out, its kitten counted in
        EXPECT_EQ(Formations::currentFormation, Formations::MANUAL);
        Kitten* kitten = nullptr;
        // The igloo and kittens of earlier rounds may still be listed, so the search takes only a
        // Kitten that is not dead.
        for (Foe* f : lv().foes)
            if (auto* k = dynamic_cast<Kitten*>(f); k && !k->dead) kitten = k;
        ASSERT_TRUE(kitten);
        EXPECT_EQ(kitten->skin(), 5);
        // Checked before any time runs: the kitten starts on the igloo's x and is active while
        // still above its resting place.
        EXPECT_EQ(kitten->x(), 300);
        EXPECT_TRUE(kitten->active);
        runFor(0.6);
        EXPECT_NEAR(kitten->y(), 50, 0.01);
        kitten->kill();
    }
}

TEST_F(FoeKindTest, FortFireBallSinksThenBurstsIntoARingByDifficulty) {
    struct Case {
        const std::string* difficulty;
        std::size_t diamonds;
    };
    for (const Case& c : {Case{&Options::NORMAL, 9}, Case{&Options::HARD, 18}, Case{&Options::HELL, 36}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        KittenFort* fort = Foe::spawn<KittenFort>();
        ASSERT_TRUE(fort);
        fort->setPosition(400, 100);
        fort->p = 100;
        fort->timePattern();
        std::vector<Bullet*> balls = bulletsOf(Bullets::orangeBall);
        // An absolute count, which holds only because each round ends by clearing the field.
        ASSERT_EQ(balls.size(), 1u);
        Bullet* ball = balls[0];
        EXPECT_NEAR(ball->y(), 130, 1e-9); // from 30 px below the fort
        runFor(0.75);                       // 48 frame units: at its low point, not burst yet
        // The ball has sunk 150 px from its start at 130.
        EXPECT_NEAR(ball->y(), 280, 0.01);
        EXPECT_TRUE(bulletsOf(Bullets::orangeDiamond).empty());
        runFor(0.3);
        const std::vector<Bullet*> diamonds = bulletsOf(Bullets::orangeDiamond);
        ASSERT_EQ(diamonds.size(), c.diamonds);
        for (std::size_t k = 0; k < diamonds.size(); ++k) {
            // The ring is even and starts at angle 0, not at the player: steps of 40 degrees for 9
            // diamonds, 20 for 18 and 10 for 36.
            EXPECT_NEAR(diamonds[k]->angle, 360.0 / double(c.diamonds) * double(k), 1e-9);
            EXPECT_NEAR(diamonds[k]->speed, 2.5, 1e-9);
        }
        // The ball may be gone from the list or still be in it marked dead. The empty test comes
        // first so that element 0 is read only when there is one.
        EXPECT_TRUE(bulletsOf(Bullets::orangeBall).empty() || bulletsOf(Bullets::orangeBall)[0]->dead);
        fort->kill();
        // The next round expects exactly one ball and counts diamonds from zero, so nothing of
        // this ring may remain.
        lv().clearBullets(0, false, true);
        runFor(0.5);
    }
}

// The death ring is aimed on Hard and doubled on Heavenly; on every difficulty the kitten (skin 6) comes
// out, and one let out above the field's margin slides down to it.
TEST_F(FoeKindTest, FortDiesIntoAKittenWithOrWithoutARing) {
    struct Case {
        const std::string* difficulty;
        std::size_t dots, diamonds;
    };
    player().setPosition(300, 500); // straight below: the aim is 90 degrees
    for (const Case& c : {Case{&Options::NORMAL, 0, 0}, Case{&Options::HARD, 36, 0}, Case{&Options::HELL, 36, 36}}) {
        SCOPED_TRACE(*c.difficulty);
        Options::difficulty = *c.difficulty;
        KittenFort* fort = Foe::spawn<KittenFort>();
        fort->setPosition(300, 20);
        const int counted = lv().foeCount;
        const std::size_t dotsBefore = bulletsOf(Bullets::orangeDot).size();
        const std::size_t diamondsBefore = bulletsOf(Bullets::orangeDiamond).size();
        fort->hit(1000);
        const std::vector<Bullet*> dots = bulletsOf(Bullets::orangeDot);
        EXPECT_EQ(dots.size() - dotsBefore, c.dots);
        // On Normal there is no new dot, and the index dotsBefore would lie past the end of the
        // list.
        if (c.dots) {
            // The first dot sits 5 degrees off the aim of 90. That is half the 360 / 36 = 10
            // degrees between dots of an even ring, so the aim falls in a gap.
            EXPECT_NEAR(turn(dots[dotsBefore]->angle, 95), 0, 1e-6);
        }
        EXPECT_EQ(bulletsOf(Bullets::orangeDiamond).size() - diamondsBefore, c.diamonds);
        EXPECT_EQ(lv().foeCount, counted);
        Kitten* kitten = nullptr;
        for (Foe* f : lv().foes)
            if (auto* k = dynamic_cast<Kitten*>(f); k && !k->dead) kitten = k;
        ASSERT_TRUE(kitten);
        // The fort's kitten has skin 6, the igloo's skin 5.
        EXPECT_EQ(kitten->skin(), 6);
        runFor(0.6);
        EXPECT_NEAR(kitten->x(), 300, 0.01);
        EXPECT_NEAR(kitten->y(), 50, 0.01);
        kitten->kill();
    }
}
