/*
 * Checks the player rules as plain calculations, with no level, clock or display. Most inputs are
 * arguments, but the rules also read the cheats and handicaps from the global Options. Within a
 * test those flags pile up from line to line, so the order of the checks matters: a later
 * expectation holds with the earlier flags still on. Charge and PowerUp carry state of their own
 * and are stepped through advance().
 */
#include <gtest/gtest.h>

#include "combat/PlayerRules.h"
#include "core/Options.h"

namespace {

// Resets on both sides, so flags left by other tests do not leak in and flags set here do not leak
// out.
struct RulesTest : ::testing::Test {
    void SetUp() override { Options::reset(); }
    void TearDown() override { Options::reset(); }
};

using Move = PlayerRules::Move;

} // namespace

TEST_F(RulesTest, HeartsFollowPlayersHandicapsAndCheats) {
    // Three hearts plus one for each extra-heart option. A group, the one-heart handicap and
    // survival each force the number to 1, whatever extras are on.
    struct Case {
        int players;
        bool oneHP, survival, extra1, extra2;
        int hearts;
    } cases[] = {
        {1, false, false, false, false, 3}, {1, false, false, true, false, 4},
        {1, false, false, true, true, 5},   {2, false, false, true, true, 1},
        {1, true, false, true, false, 1},   {1, false, true, true, true, 1},
    };
    for (const Case& c : cases) {
        Options::players = c.players;
        Options::oneHP = c.oneHP;
        Options::survivalMode = c.survival;
        Options::extraHeart1 = c.extra1;
        Options::extraHeart2 = c.extra2;
        EXPECT_EQ(PlayerRules::maxHearts(), c.hearts)
            << c.players << c.oneHP << c.survival << c.extra1 << c.extra2;
    }
}

TEST_F(RulesTest, StartPositionsForOneToFourPlayers) {
    // Starts are spread evenly around x = 400: 200 px apart for two players, 150 px for three or
    // four. For slot 0 of four that is 400 - 1.5 * 150 = 175.
    EXPECT_EQ(PlayerRules::startX(0, 1), 400);
    EXPECT_EQ(PlayerRules::startX(0, 2), 300);
    EXPECT_EQ(PlayerRules::startX(1, 2), 500);
    EXPECT_EQ(PlayerRules::startX(0, 3), 250);
    EXPECT_EQ(PlayerRules::startX(2, 3), 550);
    const double four[] = {175, 325, 475, 625};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(PlayerRules::startX(s, 4), four[s]);
}

TEST_F(RulesTest, DamageMultiplierByPlayersAndCheats) {
    EXPECT_DOUBLE_EQ(PlayerRules::damageMultiplier(2), 0.62);
    EXPECT_DOUBLE_EQ(PlayerRules::damageMultiplier(4), 0.4);
    Options::increaseAttack15 = true;
    EXPECT_DOUBLE_EQ(PlayerRules::damageMultiplier(1), 1.15);
    // The two options add up, 1 + 0.15 - 0.05 = 1.10; multiplying them would give 1.0925. Survival
    // then ignores both.
    Options::decreaseAttack5 = true;
    EXPECT_DOUBLE_EQ(PlayerRules::damageMultiplier(1), 1.10);
    Options::survivalMode = true;
    EXPECT_DOUBLE_EQ(PlayerRules::damageMultiplier(1), 1);
}

TEST_F(RulesTest, PerkFactors) {
    EXPECT_EQ(PlayerRules::spawnArmor(""), 180);
    // Three times the plain 180 steps, or 9 seconds at 60 steps a second.
    EXPECT_EQ(PlayerRules::spawnArmor(Perks::LONGER_INVINCIBILITY), 540);
    EXPECT_EQ(PlayerRules::damageArmor(Perks::LONGER_INVINCIBILITY), 360);
    EXPECT_EQ(PlayerRules::shieldSteps(Perks::LONGER_POWER_UPS), 960);
    EXPECT_EQ(PlayerRules::swordSteps(""), 720);
    EXPECT_EQ(PlayerRules::costume(2, 3).perk, Perks::FASTER_MOVEMENT);
    EXPECT_DOUBLE_EQ(PlayerRules::costume(2, 3).value, 7.3);
    EXPECT_EQ(PlayerRules::costume(0, 1).perk, Perks::FASTER_CHARGE);
    // A costume or roster index without an entry yields an empty perk and does not fail.
    EXPECT_TRUE(PlayerRules::costume(0, 5).perk.empty());
    EXPECT_TRUE(PlayerRules::costume(9, 1).perk.empty());
}

// Lengths are in steps and may be fractions. The first row is 30 * 1.75 = 52.5; being the last one
// alive adds 24 before the scaling, so (24 + 30) * 1.75 = 94.5; the bomb-time perk doubles 52.5 to
// 105. A null perk in the table stands for none.
TEST_F(RulesTest, BombWindowLengths) {
    struct Case {
        bool last;
        int hp, maxHp, bombs;
        const std::string* difficulty;
        const std::string* perk;
        double steps;
    } cases[] = {
        {false, 3, 3, 3, &Options::NORMAL, nullptr, 52.5},
        {false, 1, 3, 1, &Options::HELL, nullptr, 25.5},
        {false, 1, 1, 2, &Options::HARD, nullptr, 43.75},
        {true, 1, 1, 3, &Options::NORMAL, nullptr, 94.5},
        {false, 3, 3, 3, &Options::NORMAL, &Perks::LONGER_BOMB_TIME, 105},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PlayerRules::bombWindow(c.last, c.hp, c.maxHp, c.bombs, *c.difficulty,
                                                 c.perk ? std::string_view(*c.perk) : std::string_view()),
                         c.steps);
}

TEST_F(RulesTest, DirectDamageRules) {
    // Arguments are the bombs in stock, the players in the run and those still alive. Damage is
    // direct with no bomb to answer it or with a partner still alive; a lone or last player
    // holding bombs gets a window.
    EXPECT_TRUE(PlayerRules::directDamage(0, 1, 1));
    EXPECT_FALSE(PlayerRules::directDamage(3, 1, 1));
    EXPECT_TRUE(PlayerRules::directDamage(3, 2, 2));
    EXPECT_FALSE(PlayerRules::directDamage(3, 2, 1));
    Options::disableDeathBombs = true;
    EXPECT_TRUE(PlayerRules::directDamage(3, 1, 1));
    // Survival switches the handicap off again, so the window returns.
    Options::survivalMode = true;
    EXPECT_FALSE(PlayerRules::directDamage(3, 1, 1));
}

TEST_F(RulesTest, BombConditions) {
    // Arguments are the button, an open hit window, the invulnerability left, an own bomb running
    // and the stock. Exactly 0 invulnerability passes, while 0.5 blocks.
    EXPECT_TRUE(PlayerRules::bombAllowed(true, false, 0, false, 1));
    EXPECT_FALSE(PlayerRules::bombAllowed(false, false, 0, false, 1));
    EXPECT_FALSE(PlayerRules::bombAllowed(true, false, 0.5, false, 1)); // any invulnerability
    EXPECT_FALSE(PlayerRules::bombAllowed(true, false, -1, true, 1));   // own bomb still running
    EXPECT_FALSE(PlayerRules::bombAllowed(true, false, -1, false, 0));
    EXPECT_FALSE(PlayerRules::bombAllowed(false, true, -1, false, 1));
    Options::autoBombs = true;
    EXPECT_TRUE(PlayerRules::bombAllowed(false, true, -1, false, 1));
    // Beats the auto bomb and even a pressed button, but only while the hit window is open. The
    // next line shows an ordinary bomb still going through.
    Options::disableDeathBombs = true;
    EXPECT_FALSE(PlayerRules::bombAllowed(true, true, -1, false, 1));
    EXPECT_TRUE(PlayerRules::bombAllowed(true, false, -1, false, 1));
    Options::survivalMode = true; // neither the auto bomb nor the handicap count there
    EXPECT_FALSE(PlayerRules::bombAllowed(false, true, -1, false, 1));
    EXPECT_TRUE(PlayerRules::bombAllowed(true, true, -1, false, 1));
}

TEST_F(RulesTest, RespawnLimit) {
    EXPECT_EQ(PlayerRules::respawnLimit(), 600);
    Options::extraHeart1 = true;
    // Each extra heart takes 120 steps off the wait: 600, 480, 360. The one-heart handicap then
    // overrides both and rules out a return.
    EXPECT_EQ(PlayerRules::respawnLimit(), 480);
    Options::extraHeart2 = true;
    EXPECT_EQ(PlayerRules::respawnLimit(), 360);
    Options::oneHP = true;
    EXPECT_EQ(PlayerRules::respawnLimit(), PlayerRules::NEVER);
}

TEST_F(RulesTest, ControllerStickDeadZoneAndDpad) {
    PlayerRules::PadState in;
    in.ax = 0.2;
    in.right = true;
    Move m = PlayerRules::padMove(in, 10, false);
    EXPECT_DOUBLE_EQ(m.dx, 10); // stick inside the dead zone: the d-pad acts
    EXPECT_TRUE(m.movingRight);
    // The right d-pad button is still held. The result is 0.3 * 10 = 3, neither 10 nor the sum of
    // 13.
    in.ax = 0.3;
    m = PlayerRules::padMove(in, 10, false);
    EXPECT_DOUBLE_EQ(m.dx, 3); // the stick moves, the d-pad is ignored
    in = {};
    in.up = in.left = true;
    m = PlayerRules::padMove(in, 10, false);
    // Diagonals move 0.8 of the speed on each axis, so 10 becomes 8.
    EXPECT_DOUBLE_EQ(m.dx, -8);
    EXPECT_DOUBLE_EQ(m.dy, -8);
    in = {};
    in.ay = -1;
    in.focus = true;
    m = PlayerRules::padMove(in, 10, false);
    EXPECT_DOUBLE_EQ(m.dy, -5);
    EXPECT_TRUE(m.focused);
    in.focus = false;
    EXPECT_DOUBLE_EQ(PlayerRules::padMove(in, 10, true).dy, -5); // autofocus inverts the focus action
}

TEST_F(RulesTest, KeyboardDiagonalsAndOpposites) {
    PlayerRules::KeyState in;
    in.left = in.right = true;
    Move m = PlayerRules::keyMove(in, 6.2, false);
    EXPECT_NEAR(m.dx, 0, 1e-12);
    // Both flags report the held keys and not the net movement, which is zero.
    EXPECT_TRUE(m.movingLeft && m.movingRight);
    in = {};
    in.down = in.right = true;
    m = PlayerRules::keyMove(in, 6.2, false);
    EXPECT_DOUBLE_EQ(m.dx, 6.2 * 0.8);
    EXPECT_DOUBLE_EQ(m.dy, 6.2 * 0.8);
    in = {};
    in.up = true;
    in.focus = true;
    // Focus halves the speed: 6.2 becomes 3.1, negative because up is toward smaller y.
    EXPECT_DOUBLE_EQ(PlayerRules::keyMove(in, 6.2, false).dy, -3.1);
}

TEST_F(RulesTest, PointerDrag) {
    Move m = PlayerRules::pointerMove(400, 500, 403, 496, 10, false, false, true);
    EXPECT_DOUBLE_EQ(m.dx, 3); // within reach: onto the target
    EXPECT_DOUBLE_EQ(m.dy, -4);
    EXPECT_FALSE(m.movingRight); // 3 px is not a move to the right
    // The target is 50 px off at (30, 40). Cut to a reach of 10 along the same line, that is (6,
    // 8).
    m = PlayerRules::pointerMove(400, 500, 430, 540, 10, false, false, true);
    EXPECT_DOUBLE_EQ(m.dx, 6);
    EXPECT_DOUBLE_EQ(m.dy, 8);
    EXPECT_TRUE(m.movingRight);
    // The final argument decides whether focus slows a drag: with it the step is 5, without it the
    // full 10.
    EXPECT_DOUBLE_EQ(PlayerRules::pointerMove(400, 500, 500, 500, 10, true, false, true).dx, 5);
    EXPECT_DOUBLE_EQ(PlayerRules::pointerMove(400, 500, 500, 500, 10, true, false, false).dx, 10);
}

TEST_F(RulesTest, FieldClamp) {
    double x = -50, y = 1000;
    // Changes both values in place. The limits leave a margin of 11 at the sides and 22 at top and
    // bottom of an 800 by 600 field.
    PlayerRules::clamp(x, y);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 578);
    x = 900, y = 0;
    PlayerRules::clamp(x, y);
    EXPECT_EQ(x, 789);
    EXPECT_EQ(y, 22);
}

TEST_F(RulesTest, ChargeStaysFullBlinkingAndBeepsOnce) {
    PlayerRules::Charge c;
    c.value = 99.5;
    // 99.5 + 1 is cut to 100. True is returned on the step that fills the charge and not on later
    // full ones, while the white picture flips on each full step.
    EXPECT_TRUE(c.advance(1, 1, true));
    EXPECT_EQ(c.value, 100);
    const bool first = c.whiteVisible;
    EXPECT_FALSE(c.advance(1, 1, true));
    EXPECT_NE(c.whiteVisible, first);
    EXPECT_FALSE(c.advance(1, 1, true));
    // Spending 22 leaves 78, and one step makes it 79. Below full the white picture is hidden.
    c.value -= 22;
    EXPECT_FALSE(c.advance(1, 1, true));
    EXPECT_FALSE(c.whiteVisible);
    EXPECT_TRUE(c.beep);
}

TEST_F(RulesTest, PowerUpRefreshBlinkAndExpiry) {
    PlayerRules::PowerUp p;
    EXPECT_TRUE(p.take(480));
    for (int i = 0; i < 100; ++i)
        p.advance(1);
    EXPECT_FALSE(p.take(480)); // refreshed, no second picture
    // Taking it again sets the time back to 480 and does not add to the 380 steps left.
    EXPECT_EQ(p.time, 480);
    int toggles = 0;
    bool last = p.pictureVisible;
    int steps = 0;
    while (p.advance(1) == PlayerRules::PowerUp::Tick::None) {
        ++steps;
        if (p.pictureVisible != last) ++toggles;
        last = p.pictureVisible;
    }
    // 480 steps pass normally and the one after them ends the power-up, so it covers its whole
    // time.
    EXPECT_EQ(steps, 480);
    EXPECT_EQ(toggles, 120); // blinks only in its last 120 steps
    EXPECT_FALSE(p.on);
}
