// The foe base on a running level: set-up, the pattern tick and its gate, contact, hits, death, removal.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "combat/FoeFixture.h"
#include "core/Main.h"
#include "platform/display/Filter.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/system/Random.h"

// Set-up scales the stats the same way on each of the three difficulties: 150 hit points become
// 150 * 1.33 = 199.5, and radius 36 becomes 36 + 6 = 42. Hell also answers true to isHard(), so
// that call means hard or above, not hard alone.
TEST_F(FoeTest, SetUpScalesHitPointsAndRadiusOnEveryDifficulty) {
    for (const std::string& difficulty : {Options::NORMAL, Options::HARD, Options::HELL}) {
        SCOPED_TRACE(difficulty);
        Options::difficulty = difficulty;
        Dummy* d = Foe::spawn<Dummy>(Dummy::Stats{150, 36, 100}, SpawnParams{});
        ASSERT_NE(d, nullptr);
        EXPECT_DOUBLE_EQ(d->HP, 199.5);
        EXPECT_DOUBLE_EQ(d->radius, 42);
        EXPECT_EQ(Foe::isHard(), difficulty != Options::NORMAL);
        EXPECT_EQ(Foe::isHell(), difficulty == Options::HELL);
        EXPECT_EQ(Foe::isNormal(), difficulty == Options::NORMAL);
    }
    // A kind set to 12 survives 15 points and dies by the next one.
    playersAway();
    // The scaled value is 12 * 1.33 = 15.96, so 15 points leave 0.96 and one more point takes it
    // below zero.
    Dummy* d = Foe::spawn<Dummy>();
    d->hit(15);
    EXPECT_FALSE(d->dead);
    EXPECT_NEAR(d->HP, 0.96, 1e-9);
    d->hit(1);
    EXPECT_TRUE(d->dead);
}

TEST_F(FoeTest, SpawnRecordDefaultsAndLifespan) {
    // The manual point: placed there, active at once, leaves by itself after 99 s.
    Dummy* manual = Foe::spawn<Dummy>();
    EXPECT_EQ(manual->x(), 400);
    EXPECT_EQ(manual->y(), 200);
    EXPECT_TRUE(manual->active);
    EXPECT_TRUE(manual->timeOutable);
    EXPECT_EQ(manual->lifespan, 99);
    // Fields the creator left out are filled in here. stayTime remains infinite even though the
    // manual point gave the foe a lifespan of 99, so the two must not be taken for the same value.
    const SpawnParams& rec = manual->spawnParams();
    EXPECT_EQ(*rec.delay, 0);
    EXPECT_EQ(*rec.inTime, 1);
    EXPECT_EQ(*rec.outTime, 1);
    EXPECT_TRUE(std::isinf(*rec.stayTime));
    EXPECT_EQ(*rec.skin, 0);
    EXPECT_FALSE(*rec.bullet);

    // Without the manual point the lifespan is the stay time; an explicit 0 stays 0.
    Formations::currentFormation = 0; // no formation chosen: the base keeps the creator's place
    Foe::skipFormation = true;
    EXPECT_TRUE(std::isinf(Foe::spawn<Dummy>()->lifespan));
    // Set again because the spawn just above used the flag up.
    Foe::skipFormation = true;
    Dummy* zero = Foe::spawn<Dummy>(SpawnParams{.inTime = 0, .stayTime = 0});
    EXPECT_EQ(zero->lifespan, 0);
    // An explicit 0 for inTime is replaced by 1, unlike stayTime, where 0 is kept.
    EXPECT_EQ(*zero->spawnParams().inTime, 1);
}

// Both switches are static and used up by a single spawn, so a creator must set them right before
// the foe they are meant for. Skipping the formation also skips the wait: first is active and
// visible at once despite its delay of 1, while second stays hidden.
TEST_F(FoeTest, SkipFormationAndNotBackTouchOnlyTheNextFoe) {
    Formations::currentFormation = 0; // no formation chosen: the base keeps the creator's place
    Foe::skipFormation = true;
    Dummy* first = Foe::spawn<Dummy>(SpawnParams{.delay = 1});
    Dummy* second = Foe::spawn<Dummy>(SpawnParams{.delay = 1});
    EXPECT_FALSE(Foe::skipFormation);
    EXPECT_TRUE(first->active);
    EXPECT_TRUE(first->onScreen);
    EXPECT_FALSE(second->active);
    EXPECT_FALSE(second->onScreen); // hidden through its delay

    Foe::notBack = true;
    Dummy* front = Foe::spawn<Dummy>();
    EXPECT_FALSE(Foe::notBack);
    Dummy* back = Foe::spawn<Dummy>();
    pf::Sprite* layer = lv().foeLayer;
    // Without notBack a new foe goes in at child 0, below those already there. front was put at
    // the far end and is still last after back has been inserted.
    EXPECT_EQ(layer->getChildIndex(*back), 0);
    EXPECT_EQ(layer->getChildIndex(*front), layer->numChildren() - 1);
}

// The value of Waves::shooting at the moment a foe is built decides whether it may shoot. held
// keeps the refusal after the switch is back on; late, built afterwards, is free of it.
// SegmentDummy is exempt and runs its pattern although it was built under the same condition as
// held.
TEST_F(FoeTest, AFoeBuiltWhileShootingIsOffNeverRunsItsPattern) {
    playersAway();
    Waves::shooting = false;
    Dummy* held = Foe::spawn<Dummy>();
    held->activateAt(0.1); // a finite time afterwards does not release it
    SegmentDummy* segment = Foe::spawn<SegmentDummy>();
    Waves::shooting = true;
    Dummy* late = Foe::spawn<Dummy>();
    late->activateAt(1); // shoots once its active age reaches 60 steps
    // 30 steps leave late short of its 60, and the 60 frames further down bring it to 90. By then
    // held has had ample time too, so its zero runs come from the gate and not from its age.
    frames(30);
    EXPECT_EQ(held->patternRuns, 0);
    EXPECT_FALSE(held->shooting);
    EXPECT_GT(segment->patternRuns, 0);
    EXPECT_EQ(late->patternRuns, 0);
    frames(60);
    EXPECT_EQ(held->patternRuns, 0);
    EXPECT_GT(late->patternRuns, 0);
    // p counts the runs, starting at 0.
    ASSERT_FALSE(late->seenP.empty());
    EXPECT_EQ(late->seenP.front(), 0);
    EXPECT_EQ(late->p, late->patternRuns);
}

// An ordinary foe runs its pattern only inside the zone: y 300 is in, while y 460, y -20, x -20
// and x 820 are out. A foe worth 0 points still fires at y 460, and a roaming one fires even at
// -300, -300. onScreen2 has to give the same answer as the gate in every row.
TEST_F(FoeTest, FiringZoneAndItsExceptions) {
    playersAway();
    struct Row {
        double x, y;
        int score;
        bool roaming;
        bool runs;
    };
    const Row rows[] = {
        {400, 300, 100, false, true},  {400, 460, 100, false, false}, {-20, 100, 100, false, false},
        {820, 100, 100, false, false}, {400, -20, 100, false, false}, {400, 460, 0, false, true},
        {400, 460, 100, true, true},   {-300, -300, 100, true, true},
    };
    std::vector<Dummy*> foes;
    for (const Row& r : rows) {
        Dummy::Stats stats{12, 30, r.score};
        Dummy* d = r.roaming ? Foe::spawn<RoamingDummy>(stats, SpawnParams{})
                             : Foe::spawn<Dummy>(stats, SpawnParams{});
        d->setPosition(float(r.x), float(r.y));
        foes.push_back(d);
    }
    frames(10);
    for (std::size_t i = 0; i < foes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(foes[i]->patternRuns > 0, rows[i].runs);
        EXPECT_EQ(foes[i]->onScreen2, rows[i].runs);
    }
}

// A contact hurts the foe only if the player really takes the hit. Opening the bomb-chance window
// counts as taking it, although no heart is lost yet. With 1000 * 1.33 = 1330 hit points the foe
// drops to 1130 and survives, so the loss can be read off exactly.
TEST_F(FoeTest, ContactCostsTheFoe200WhenThePlayerTakesTheHit) {
    struct Row {
        int bombs;
        double armor;
        bool heartLost, windowOpen, foeHurt;
    };
    const Row rows[] = {
        {0, 0, true, false, true},    // no bomb left: the heart goes
        {2, 0, false, true, true},    // a bomb left: the bomb-chance window opens, the hit still counts
        {0, 50, false, false, false}, // invulnerable: the player takes nothing, nor does the foe
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bombs * 100 + r.armor);
        Dummy* d = Foe::spawn<Dummy>(Dummy::Stats{1000, 30, 100}, SpawnParams{});
        readyPlayer();
        Game::bombs = r.bombs;
        player().superArmor = r.armor;
        // 20 px is well inside the foe's reach of 36, so the outcome depends on bombs and armour
        // alone.
        player().setPosition(float(d->x() + 20), d->y());
        const double before = d->HP;
        const int hearts = player().HP;
        // Updating just this foe gives one contact check; whole frames could add further hits and
        // blur the 200.
        d->update();
        EXPECT_EQ(player().HP < hearts, r.heartLost);
        EXPECT_EQ(player().redActive, r.windowOpen);
        EXPECT_DOUBLE_EQ(d->HP, r.foeHurt ? before - 200 : before);
        // The first row costs a heart, so the count is put back and the foe removed before the
        // next row.
        player().HP = hearts;
        d->kill();
    }
}

TEST_F(FoeTest, ContactReachAndInvincibility) {
    struct Row {
        double collisionRadius, dx;
        bool invincible, touches;
    };
    const Row rows[] = {
        {-1, 35.9, false, true}, // radius 30 + 6
        {-1, 36.5, false, false}, {0, 0, false, true}, {0, 1, false, false}, {-1, 0, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dx);
        Options::invincibility = r.invincible;
        Dummy* d = Foe::spawn<Dummy>(Dummy::Stats{1000, 30, 100}, SpawnParams{});
        d->collisionRadius = r.collisionRadius;
        d->setPosition(400, 200);
        player().setPosition(float(400 + r.dx), 200);
        readyPlayer();
        const double before = d->HP;
        d->update();
        EXPECT_EQ(d->HP < before, r.touches);
        d->kill();
    }
    // The last row leaves the option on, and it is static, so it is switched off by hand.
    Options::invincibility = false;
}

// A foe leaves the count once, whichever way it goes. A death raises both foesKilled and foesMax;
// a bare kill() raises foesMax alone and spoils the perfect wave. When kill() follows a death, it
// must add nothing and leave perfect standing.
TEST_F(FoeTest, DieAndKillCountOnce) {
    playersAway();
    Dummy* keeper = Foe::spawn<Dummy>(); // holds the wave open
    (void)keeper;
    struct Row {
        bool die, kill;
        int killed, max;
        bool perfectAfter;
    };
    for (const Row& r :
         {Row{true, false, 1, 1, true}, Row{false, true, 0, 1, false}, Row{true, true, 1, 1, true}}) {
        SCOPED_TRACE(std::to_string(r.die) + std::to_string(r.kill));
        lv().perfect = true;
        Dummy* d = Foe::spawn<Dummy>();
        // The counters run on from row to row, so each row compares differences.
        const int count = lv().foeCount, killed = Game::foesKilled, max = Game::foesMax;
        if (r.die) d->hit(1000);
        if (r.kill) d->kill();
        EXPECT_EQ(lv().foeCount, count - 1);
        EXPECT_EQ(Game::foesKilled - killed, r.killed);
        EXPECT_EQ(Game::foesMax - max, r.max);
        EXPECT_EQ(lv().perfect, r.perfectAfter);
        frames(80); // the fade ends and removes the foe without counting again
        EXPECT_EQ(lv().foeCount, count - 1);
        EXPECT_EQ(Game::foesMax - max, r.max);
    }
}

// The silent flag suppresses only the kind's own death hook; the kill and the 100 points are still
// credited.
TEST_F(FoeTest, ASilentDeathSkipsTheHookButStillCounts) {
    playersAway();
    Foe::spawn<Dummy>();
    Dummy* d = Foe::spawn<Dummy>();
    const int killed = Game::foesKilled, score = Game::foesScore;
    d->die(true);
    EXPECT_EQ(d->deaths, 0);
    EXPECT_TRUE(d->dead);
    EXPECT_EQ(Game::foesKilled, killed + 1);
    EXPECT_EQ(Game::foesScore, score + 100);
    // Called without the silent flag, so a death that was wrongly let through would show up in
    // both the hook count and the kills.
    d->die(); // a second death is refused
    EXPECT_EQ(Game::foesKilled, killed + 1);
    EXPECT_EQ(d->deaths, 0);
}

TEST_F(FoeTest, HitsAreRefusedWhenDeadHiddenOrTimedOut) {
    playersAway();
    Foe::spawn<Dummy>();
    Dummy* hidden = Foe::spawn<Dummy>();
    hidden->deactivate();
    const double hp = hidden->HP;
    // While deactivated, the foe loses no hit points and the hit is not counted either.
    hidden->hit(5);
    EXPECT_EQ(hidden->HP, hp);
    EXPECT_EQ(hidden->hits, 0);
    hidden->activate();
    hidden->hit(5);
    EXPECT_EQ(hidden->hits, 1);
    EXPECT_EQ(hidden->damageFlash, 1);
    ASSERT_NE(hidden->armatureSprite, nullptr);
    EXPECT_EQ(hidden->armatureSprite->filter().get(),
              std::static_pointer_cast<pf::Filter>(Effects::brightFilter).get());
    frame(); // the flash lasts the frame of the hit
    EXPECT_EQ(hidden->damageFlash, 0);
    // The counter is already 0 after the first frame, but the filter comes off the sprite only in
    // the second.
    frame();
    EXPECT_EQ(hidden->armatureSprite->filter(), nullptr);
}

// The flight lasts y / 150 seconds, so from y 300 it takes 2 s. The foe is armoured and inactive
// meanwhile, and its removal counts as an escape: foesMax rises, foesKilled does not, and the wave
// is no longer perfect.
TEST_F(FoeTest, TimeOutFliesOffInYOver150SecondsAndEscapes) {
    playersAway();
    Foe::spawn<Dummy>();
    Dummy* d = Foe::spawn<Dummy>();
    d->setPosition(400, 300);
    lv().perfect = true;
    const int killed = Game::foesKilled, max = Game::foesMax, count = lv().foeCount;
    d->timeOut();
    EXPECT_TRUE(d->superArmor);
    d->hit(1000);
    EXPECT_FALSE(d->dead);
    Game::gameJuggler->advanceTime(1.99);
    // This must stop the test on failure, since d may be read afterwards only while it is still in
    // the table.
    ASSERT_EQ(lv().foes[std::size_t(d->tableIndex)], d);
    EXPECT_FALSE(d->active);
    Game::gameJuggler->advanceTime(0.02); // 2 s in all: removed
    EXPECT_EQ(lv().foeCount, count - 1);
    EXPECT_EQ(Game::foesKilled, killed);
    EXPECT_EQ(Game::foesMax, max + 1);
    EXPECT_FALSE(lv().perfect);

    // Above the top edge the flight takes no time.
    Dummy* high = Foe::spawn<Dummy>();
    high->setPosition(400, -20);
    const int before = foesInTable();
    high->timeOut();
    // From y -20 the duration is 0 and not negative, so advancing by no time at all already
    // removes the foe.
    Game::gameJuggler->advanceTime(0);
    EXPECT_EQ(foesInTable(), before - 1);
}

TEST_F(FoeTest, BonusRollsFollowTheOptionsAndTheSeed) {
    Options::swordDrops = Options::shieldDrops = Options::starDrops = Options::bombDrops =
        Options::heartDrops = true;
    auto bonuses = [&](uint64_t seed) {
        // Seeding right before the spawns makes the 20 rolls depend on nothing that ran earlier.
        pf::Random::seed(seed);
        std::vector<const ItemType*> got;
        for (int n = 0; n < 20; ++n)
            got.push_back(Foe::spawn<Dummy>(Dummy::Stats{12, 30, 10000}, SpawnParams{})->bonusDrop());
        return got;
    };
    const auto a = bonuses(5);
    for (const ItemType* t : a)
        EXPECT_NE(t, nullptr); // chance 2: always
    EXPECT_EQ(bonuses(5), a);  // the same seed, the same drops
    // Score 0: no chance at all.
    EXPECT_EQ(Foe::spawn<Dummy>(Dummy::Stats{12, 30, 0}, SpawnParams{})->bonusDrop(), nullptr);
    // Survival without the options: swords, shields and stars only.
    Options::swordDrops = Options::shieldDrops = Options::starDrops = Options::bombDrops =
        Options::heartDrops = false;
    Options::survivalMode = true;
    // nullptr belongs to the set because a roll may also yield no drop.
    const std::set<const ItemType*> allowed{&Item::SWORD, &Item::SHIELD, &Item::STAR, nullptr};
    for (const ItemType* t : bonuses(9))
        EXPECT_TRUE(allowed.count(t));
    Options::survivalMode = false;
    for (const ItemType* t : bonuses(9))
        EXPECT_EQ(t, nullptr);
}

// The limit is the field's width plus twice the scaled radius: 800 + 2 * 36 = 872. Passing it
// removes the foe as an escape, which costs the perfect wave.
TEST_F(FoeTest, BulletModeFoeLeavesPastTwiceItsRadius) {
    playersAway();
    Foe::spawn<Dummy>();
    Dummy* d = Foe::spawn<Dummy>(SpawnParams{.bullet = true});
    EXPECT_TRUE(d->bulletMode);
    EXPECT_EQ(d->limitX, 872);
    // Two steps of 10 lead from 860 over 870, still inside, to 880, which is past 872.
    d->setPosition(860, 200);
    d->speedX = 10;
    const int count = lv().foeCount;
    // Kept beforehand, because tableIndex cannot be read once the foe is gone.
    const std::size_t slot = std::size_t(d->tableIndex);
    lv().perfect = true;
    frames(2); // d is freed here
    EXPECT_EQ(lv().foeCount, count - 1);
    EXPECT_FALSE(lv().perfect);
    EXPECT_EQ(lv().foes[slot], nullptr);
}

// The first parameter of the orbit is the distance kept from the parent, here 50. When the parent
// is killed, the part finds out in its next update, drops its pointer and dies without running the
// death hook.
TEST_F(FoeTest, OrbitingPartWhoseParentGoesDiesSilently) {
    playersAway();
    Foe::spawn<Dummy>();
    Dummy* core = Foe::spawn<Dummy>();
    Foe::skipFormation = true;
    Dummy* part = Foe::spawn<Dummy>();
    part->parentEntity = core;
    part->setSpecialFunction(&Foe::orbit, {50, 2, 90, 1});
    frames(40);
    const double dx = part->x() - core->x(), dy = part->y() - core->y();
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 50, 1e-3);
    core->kill();
    frame();
    EXPECT_TRUE(part->dead);
    EXPECT_EQ(part->deaths, 0);
    EXPECT_EQ(part->parentEntity, nullptr);
}

// Each filler takes a slot when built and gives it back when destroyed. With the table full, spawn
// returns nullptr, so callers must check the result, and foeCount must not rise for a foe that
// never entered the level.
TEST_F(FoeTest, AFullFoeTableRefusesTheSpawn) {
    playersAway();
    std::vector<std::unique_ptr<TestFoe>> fillers;
    while (foesInTable() < int(Level::FOE_SLOTS))
        fillers.push_back(std::make_unique<TestFoe>());
    const int count = lv().foeCount;
    EXPECT_EQ(Foe::spawn<Dummy>(), nullptr);
    EXPECT_EQ(lv().foeCount, count);
    fillers.pop_back(); // one slot free again
    EXPECT_NE(Foe::spawn<Dummy>(), nullptr);
}

// The player sits at 400, 200, where d was placed, and the carrier is far off at 100, 100. While d
// is carried nothing happens to it; once the carrier is killed, d's link reads null and the
// ordinary contact costs it 200 again.
TEST_F(FoeTest, AContainerGoneFreesTheFoeItCarried) {
    Dummy* shield = Foe::spawn<Dummy>(Dummy::Stats{1000, 30, 100}, SpawnParams{});
    shield->setPosition(100, 100);
    Dummy* d = Foe::spawn<Dummy>(Dummy::Stats{1000, 30, 100}, SpawnParams{});
    d->setPosition(400, 200);
    d->putInside(shield, true);
    player().setPosition(400, 200);
    readyPlayer();
    const double before = d->HP;
    frame();
    EXPECT_EQ(d->HP, before); // carried: no contact, no pattern
    EXPECT_EQ(d->patternRuns, 0);
    shield->kill();
    EXPECT_EQ(d->container.get(), nullptr);
    d->frozen = false; // the container's own death hook clears it
    frame();
    EXPECT_DOUBLE_EQ(d->HP, before - 200);
}

// The fourth argument of startCharging is an offset added to the foe's y, so the emitter sits 30
// below its centre. Only red, green and blue are meant to come from the given colour.
TEST_F(FoeTest, ChargeGlowTakesTheColourFollowsTheFoeAndEndsWithIt) {
    playersAway();
    Foe::spawn<Dummy>();
    struct Charger : Dummy {
        using Dummy::Dummy;
        using Foe::startCharging;
        using Foe::stopCharging;
    };
    Charger* d = Foe::spawn<Charger>();
    pf::ParticleSystem* charge = d->chargeParticles();
    ASSERT_NE(charge, nullptr);
    const float alpha = charge->config().startColor.a;
    d->startCharging(0.7, &Effects::ORANGE, 0, 30);
    EXPECT_TRUE(charge->isEmitting());
    EXPECT_FLOAT_EQ(charge->config().startColor.r, Effects::ORANGE.red);
    EXPECT_FLOAT_EQ(charge->config().endColor.b, Effects::ORANGE.blue);
    EXPECT_FLOAT_EQ(charge->config().startColor.a, alpha); // the colour's own alpha is not taken
    // Moved after charging began, so the emitter has to follow in the update and not just start in
    // the right place.
    d->setPosition(300, 100);
    frame();
    EXPECT_FLOAT_EQ(charge->emitterX(), d->x());
    EXPECT_FLOAT_EQ(charge->emitterY(), d->y() + 30);
    d->stopCharging();
    EXPECT_FALSE(charge->isEmitting());
    // Charging is started once more so that death, not stopCharging(), is what ends the glow and
    // hides it.
    d->startCharging();
    d->hit(1000);
    EXPECT_FALSE(charge->isEmitting());
    EXPECT_FALSE(charge->visible());
}
