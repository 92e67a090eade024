#include "Foes/FoeKindFixture.h"
#include "Foes/Kittens.h"
#include "spawning/Formations.h"

TEST_F(FoeKindTest, KittenDrawsASkinAndWritesItBack) {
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
        kitten->p = 80;
        const std::size_t before = bulletsOf(Bullets::orangeDiamond).size();
        kitten->timePattern();
        std::vector<Bullet*> diamonds = bulletsOf(Bullets::orangeDiamond);
        ASSERT_EQ(diamonds.size() - before, c.diamonds);
        const double aim = Entity::angleBetween(400, 190, player().x(), player().y());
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
    const int aim = int(Entity::angleBetween(400, 300, 600, 500));
    EXPECT_EQ(ball.tempNum2, aim);
    player().setPosition(100, 500); // later volleys keep the first aim
    ball.p = 35;
    const std::size_t before = bulletsOf(Bullets::icicle).size();
    KittenIgloo::spincicle(ball, none);
    std::vector<Bullet*> icicles = bulletsOf(Bullets::icicle);
    ASSERT_EQ(icicles.size() - before, 2u);
    for (std::size_t i = before; i < icicles.size(); ++i) EXPECT_NEAR(icicles[i]->angle, aim, 1e-9);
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
        igloo->setPosition(300, 20);
        const std::size_t before = bulletsOf(Bullets::orangeWave).size();
        const int counted = lv().foeCount;
        igloo->hit(1000);
        EXPECT_EQ(bulletsOf(Bullets::orangeWave).size() - before, c.waves);
        EXPECT_EQ(lv().foeCount, counted); // the igloo counted out, its kitten counted in
        EXPECT_EQ(Formations::currentFormation, Formations::MANUAL);
        Kitten* kitten = nullptr;
        for (Foe* f : lv().foes)
            if (auto* k = dynamic_cast<Kitten*>(f); k && !k->dead) kitten = k;
        ASSERT_TRUE(kitten);
        EXPECT_EQ(kitten->skin(), 5);
        EXPECT_EQ(kitten->x(), 300);
        EXPECT_TRUE(kitten->active);
        runFor(0.6);
        EXPECT_NEAR(kitten->y(), 50, 0.01);
        kitten->kill();
    }
}
