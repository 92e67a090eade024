/*
 * Checks that Bones::init() fills each static factory from its own set, and that bosses, players
 * and bombs are found in the factory their callers name. The factories outlive a single test, so
 * the test that depends on the texture scale resets them first, and the others just call init()
 * before using them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Bones.h"
#include "core/Graphics.h"

namespace {

TEST(Bones, InitBuildsEveryFactoryFromItsSetAtTheTextureScale) {
    // Factories built by an earlier test in the same process could otherwise keep the scale they
    // were built with.
    Bones::reset();
    Graphics::scaleConstant = 0.75; // constrained GPU mode
    Bones::init();
    // Changing the scale between building and checking tells the two cases apart: a factory that
    // read it late would report 1.5 instead of 0.75.
    Graphics::scaleConstant = 1.5;  // too late for the factories already built
    EXPECT_TRUE(Bones::errors.empty());
    const char* order[] = {"text",     "bosses1",  "bosses2",    "bosses3",  "bosses4",
                           "foes",     "players",  "brodinBomb", "imriBomb", "zelvBomb",
                           "kestorBomb", "tumbBomb", "dryBomb",  "bunnyBomb", "selvineBomb"};
    for (size_t i = 0; i < 15; ++i) {
        SCOPED_TRACE(order[i]);
        // Both sides are C strings, so their contents have to be compared, not their addresses.
        EXPECT_STREQ(Bones::factories()[i].first, order[i]);
        const pf::ArmatureFactory& f = *Bones::factories()[i].second;
        ASSERT_TRUE(f.hasData());
        EXPECT_EQ(f.data()->factory, order[i]); // each field holds its own set
        EXPECT_FLOAT_EQ(f.textureScale(), 0.75f);
    }
}

// A variant boss names its own set, and minions take theirs from the boss set too.
TEST(Bones, BossFactoriesAreChosenByFieldName) {
    Bones::init();
    struct Case { const char* field; const char* armature; bool held; };
    // The rows with false matter as much as the others: a variant's name ends in B and must be
    // missing from the plain boss's set, so a caller that picks the wrong field finds nothing
    // there.
    const Case cases[] = {
        {"bosses3", "!Armatures/!Bosses/ProtectorB", true},
        {"bosses1", "!Armatures/!Bosses/ProtectorB", false},
        {"bosses1", "!Armatures/!Bosses/Protector", true},
        {"bosses2", "!Armatures/!Bosses/BigEyeBaby", true},
        {"bosses4", "!Armatures/!Bosses/BigEyeBabyB", true},
        {"bosses2", "!Armatures/!Bosses/VorgathTentacle", true},
        {"bosses2", "!Armatures/!Bosses/Halo", true},
        {"bosses4", "!Armatures/!Bosses/HaloB", true},
        {"foes", "!Armatures/!Bosses/Turtle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.armature);
        pf::ArmatureFactory* f = Bones::getFactory(c.field);
        // Has to be fatal, as the pointer is used on the next line.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->hasArmature(c.armature), c.held);
    }
    // An unknown field name gives null, so callers must check the result before using it.
    EXPECT_EQ(Bones::getFactory("bosses5"), nullptr);
    // The pointer leads to the static field itself, not to a copy.
    EXPECT_EQ(Bones::getFactory("bosses3"), &Bones::bosses3);
}

TEST(Bones, EveryCharacterHasItsArmatureAndBomb) {
    Bones::init();
    struct Case { const char* player; pf::ArmatureFactory* bombFactory; const char* bomb; };
    // Bomb names follow no single pattern (BrodinBomb but BombTumbix, and PlayerZerivEraza goes
    // with BombBunny), so each pairing is spelled out instead of being built from the player's
    // name.
    const Case cases[] = {
        {"!Players/PlayerBrodin", &Bones::brodinBomb, "!Players/BrodinBomb"},
        {"!Players/PlayerTumbix", &Bones::tumbBomb, "!Players/BombTumbix"},
        {"!Players/PlayerDryTumbix", &Bones::dryBomb, "!Players/BombDryTumbix"},
        {"!Players/PlayerZelv", &Bones::zelvBomb, "!Players/ZelvBomb"},
        {"!Players/PlayerKestor", &Bones::kestorBomb, "!Players/KestorBomb"},
        {"!Players/PlayerImri", &Bones::imriBomb, "!Players/ImriBomb"},
        {"!Players/PlayerZerivEraza", &Bones::bunnyBomb, "!Players/BombBunny"},
        {"!Players/PlayerSelvine", &Bones::selvineBomb, "!Players/BombSelvine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        auto player = Bones::players.buildArmature(c.player);
        EXPECT_FALSE(player->isPlaceholder());
        // Players must have an "idle" animation and bombs an "in" animation; play() reports a
        // missing one by returning false.
        EXPECT_TRUE(player->play("idle"));
        auto bomb = c.bombFactory->buildArmature(c.bomb);
        EXPECT_FALSE(bomb->isPlaceholder());
        EXPECT_TRUE(bomb->play("in"));
    }
    EXPECT_TRUE(Bones::players.hasArmature("!Players/SubBrodin"));
}

} // namespace
