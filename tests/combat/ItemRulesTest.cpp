/*
 * Checks the item arithmetic on plain numbers, with no level or item object built: coin values,
 * the diamond multiplier, free motion, magnet reach and the pull toward a player. Motion holds x,
 * y and the two speeds, and y grows downward. The magnet rules read the static Options.
 */
#include <gtest/gtest.h>

#include "combat/Item.h"
#include "combat/ItemRules.h"
#include "core/Options.h"

namespace {
// Options are static, so they are reset on both sides of a test; otherwise moreMagnet or
// survivalMode would leak into the next one.
struct ItemRulesTest : ::testing::Test {
    void SetUp() override { Options::reset(); }
    void TearDown() override { Options::reset(); }
};
} // namespace

TEST_F(ItemRulesTest, MoneyPerPickupAtTheDefaultRate) {
    struct Case {
        const ItemType* type;
        int money;
    } cases[] = {{&Item::COPPER_COIN, 1}, {&Item::SILVER_COIN, 2}, {&Item::GOLD_COIN, 4},
                 {&Item::RUPEE_GREEN, 6}, {&Item::RUPEE_BLUE, 10}, {&Item::DIAMOND, 20}};
    for (const Case& c : cases) {
        // The amount computed from value and the coins stored in the type must agree.
        EXPECT_EQ(ItemRules::moneyFor(c.type->value), c.money) << c.type->name;
        EXPECT_EQ(c.type->coins, c.money) << c.type->name;
    }
}

TEST_F(ItemRulesTest, DiamondMultiplier) {
    // Each difficulty step doubles the result: 4, 8, 16.
    EXPECT_EQ(ItemRules::multiplierFor(3, Options::NORMAL), 4);
    EXPECT_EQ(ItemRules::multiplierFor(3, Options::HARD), 8);
    EXPECT_EQ(ItemRules::multiplierFor(3, Options::HELL), 16);
}

TEST_F(ItemRulesTest, ThrownUpItemRisesSlowsAndFallsAtMostTwoPerStep) {
    ItemRules::Motion m{400, 300, 0, -2};
    double highest = m.y, fastest = 0;
    for (int i = 0; i < 400; ++i) {
        const double before = m.y;
        m.advance(1);
        highest = std::min(highest, m.y);
        fastest = std::max(fastest, m.y - before);
    }
    // Upward is smaller y, so the peak must lie above 260.
    EXPECT_LT(highest, 300 - 40); // rose about 50 px before turning
    EXPECT_LE(fastest, 2.04 + 1e-9);
    EXPECT_GE(fastest, 2.0);
}

TEST_F(ItemRulesTest, SideSpeedDecays) {
    ItemRules::Motion m{400, 300, 6, 0};
    m.advance(1);
    // The step uses the full speed first and decays it afterwards: 400 + 6 = 406, then 6 * 0.95 =
    // 5.7.
    EXPECT_DOUBLE_EQ(m.x, 406);
    EXPECT_DOUBLE_EQ(m.speedX, 6 * 0.95);
}

TEST_F(ItemRulesTest, MagnetReachWithPerkAndCheat) {
    EXPECT_EQ(ItemRules::magnetRadius(), 150);
    Options::moreMagnet = true;
    const double r = ItemRules::magnetRadius();
    EXPECT_EQ(r, 250);
    // The last argument adds 100 to the reach: 250 + 100 = 350, so 349 is pulled and 351 is not.
    EXPECT_EQ(ItemRules::touch(0, 0, r, 349, 0, true), ItemRules::Touch::Pull);
    EXPECT_EQ(ItemRules::touch(0, 0, r, 351, 0, true), ItemRules::Touch::None);
    EXPECT_EQ(ItemRules::touch(0, 0, r, 251, 0, false), ItemRules::Touch::None);
    EXPECT_EQ(ItemRules::touch(0, 0, r, 30, 0, false), ItemRules::Touch::Collect);
    Options::survivalMode = true;
    // Survival mode cancels the perk even though it is still set.
    EXPECT_EQ(ItemRules::magnetRadius(), 150);
}

TEST_F(ItemRulesTest, SuckInClosesAtSixPerStep) {
    ItemRules::Motion m{100, 100, 0, 0};
    ItemRules::suckToward(m, 100, 200, 1);
    EXPECT_NEAR(m.speedX, 0, 1e-9);
    EXPECT_NEAR(m.speedY, 6, 1e-9);
    EXPECT_NEAR(m.y, 106, 1e-9);
}
