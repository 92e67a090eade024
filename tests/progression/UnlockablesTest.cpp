/*
 * Checks the shop tables, the lookups over them and the perks that reach a built player. Weapons
 * and costumes are laid out in roster order, three and four rows per character, and point back to
 * their character's row. The game reads ownership, prices and perk values straight from these
 * static rows, so a changed row takes effect at once. The last test builds real players to follow
 * a costume's perk all the way into play.
 */
#include "progression/Unlockables.h"

#include <cmath>
#include <numeric>
#include <set>

#include "ProgressionFixture.h"
#include "combat/PlayerFixture.h"
#include "combat/PlayerRules.h"
#include "text/Strings.h"

namespace {

using UnlockablesTest = Progression;

TEST_F(UnlockablesTest, AFreshSaveOwnsTheFreeRowsOnly) {
    EXPECT_EQ(Unlockables::CHEATS.size(), 20u);
    EXPECT_EQ(Unlockables::HANDICAPS.size(), 10u);
    EXPECT_EQ(Unlockables::PLAYERS.size(), 8u);
    EXPECT_EQ(Unlockables::WEAPONS.size(), 24u);
    EXPECT_EQ(Unlockables::COSTUMES.size(), 32u);
    EXPECT_EQ(Unlockables::CONTROLS.size(), 3u);
    for (const auto& r : Unlockables::CHEATS) EXPECT_FALSE(r.unlocked) << r.id;
    for (const auto& r : Unlockables::HANDICAPS) EXPECT_FALSE(r.unlocked) << r.id;
    std::set<std::string> owned;
    for (const auto* t : {&Unlockables::PLAYERS, &Unlockables::WEAPONS, &Unlockables::COSTUMES})
        for (const auto& r : *t)
            if (r.unlocked) owned.insert(r.id);
    std::set<std::string> expected{"brodin", "tumbix"};
    // The first weapon and first costume of all eight characters are free, even where the
    // character still has to be bought. With the two starting characters that makes 18 owned rows.
    for (const auto& c : Unlockables::PLAYERS) {
        expected.insert(c.id + "wep1");
        expected.insert(c.id + "costume1");
    }
    EXPECT_EQ(owned, expected);
}

TEST_F(UnlockablesTest, RowsAreFieldsByIdAndWeaponAndCostumeRowsFollowTheRoster) {
    EXPECT_EQ(&Unlockables::invincibility, &Unlockables::CHEATS[19]);
    EXPECT_EQ(Unlockables::invincibility.score, -999);
    EXPECT_EQ(&Unlockables::noClearScreen, &Unlockables::HANDICAPS[9]);
    EXPECT_EQ(&Unlockables::selvinewep3, &Unlockables::WEAPONS[23]);
    EXPECT_EQ(&Unlockables::kestorcostume3, &Unlockables::COSTUMES[4 * 2 + 2]);
    EXPECT_EQ(Unlockables::controllerControls.controls, "gamepad_0");
    EXPECT_EQ(Unlockables::zeriveraza.graphic, "!Players/PlayerZerivEraza");
    EXPECT_EQ(Unlockables::kestor.iconalt, 57);
    EXPECT_EQ(Unlockables::imri.iconalt2, 79);
    // Character p owns weapon rows 3p to 3p+2 and costume rows 4p to 4p+3; p = 7 and k = 3 gives
    // weapon row 23, selvinewep3. The player pointers lead into PLAYERS, so its rows must stay at
    // their addresses.
    for (std::size_t p = 0; p < 8; ++p) {
        const UnlockRow& c = Unlockables::PLAYERS[p];
        EXPECT_EQ(c.pno, int(p));
        for (int k = 1; k <= 3; ++k) {
            const UnlockRow& w = Unlockables::WEAPONS[3 * p + std::size_t(k) - 1];
            EXPECT_EQ(w.id, c.id + "wep" + std::to_string(k));
            EXPECT_EQ(w.player, &c);
            EXPECT_EQ(w.idno, k - 1);
        }
        for (int k = 1; k <= 4; ++k) {
            const UnlockRow& r = Unlockables::COSTUMES[4 * p + std::size_t(k) - 1];
            EXPECT_EQ(r.id, c.id + "costume" + std::to_string(k));
            EXPECT_EQ(r.player, &c);
            EXPECT_EQ(r.icon, 56 + int(4 * p) + k - 1);
        }
    }
}

// Scores are percentages added to a base of 1. The cheats sum to -1177, which gives -10.77, and
// the handicaps to 120, which gives 2.2.
TEST_F(UnlockablesTest, AllCheatsAndAllHandicapsGiveTheirMultipliers) {
    auto sum = [](const std::vector<UnlockRow>& t) {
        return std::accumulate(t.begin(), t.end(), 0, [](int a, const UnlockRow& r) { return a + r.score; });
    };
    EXPECT_NEAR(1 + sum(Unlockables::CHEATS) / 100.0, 1 - 11.77, 1e-9);
    EXPECT_NEAR(1 + sum(Unlockables::HANDICAPS) / 100.0, 2.2, 1e-9);
}

TEST_F(UnlockablesTest, WeaponsAndCostumesOfACharacterOwnedOrAll) {
    EXPECT_EQ(Unlockables::getWeapons(Unlockables::zelvia).size(), 3u);
    const auto owned = Unlockables::getWeapons(Unlockables::zelvia, true);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0], &Unlockables::zelviawep1);
    Unlockables::zelviacostume3.unlocked = true;
    // The owned list is packed: it holds costumes 1 and 3, so costume 3 stands at index 1. A
    // position in it is not the costume number.
    const auto costumes = Unlockables::getCostumes(Unlockables::zelvia, true);
    ASSERT_EQ(costumes.size(), 2u);
    EXPECT_EQ(costumes[1], &Unlockables::zelviacostume3);
    EXPECT_EQ(Unlockables::getCostumes(Unlockables::zelvia)[3], &Unlockables::zelviacostume4);
}

// The argument counts slots from 1 while the option arrays count from 0. Slot 3 has the same
// character and skin as the first two but is switched off, so it neither is taken nor blocks slot
// 1 once slot 2 changes its skin.
TEST_F(UnlockablesTest, CostumeIsTakenOnlyBetweenEnabledSlotsWithTheSameLook) {
    Options::playerEnabled = {true, true, false, false};
    Options::player = {2, 2, 2, 0};
    Options::playerSkin = {3, 3, 3, 1};
    EXPECT_TRUE(Unlockables::costumeIsTaken(1));
    EXPECT_TRUE(Unlockables::costumeIsTaken(2));
    EXPECT_FALSE(Unlockables::costumeIsTaken(3)); // not enabled
    Options::playerSkin[1] = 4;
    EXPECT_FALSE(Unlockables::costumeIsTaken(1));
}

TEST_F(UnlockablesTest, GetShowsTheCurrentColumnWithoutFallback) {
    Options::language = 1;
    const UnlockDisplay d = Unlockables::get(Unlockables::heartDrops);
    EXPECT_EQ(d.name, Strings::get("heartDrops"));
    EXPECT_FALSE(d.name.empty());
    EXPECT_EQ(d.desc, Strings::get("heartDropsDesc"));
    EXPECT_EQ(d.score, -3);
    EXPECT_EQ(d.cost, 4000);
    // Characters have no score effect, which is told apart from a score of 0 by an empty optional.
    EXPECT_FALSE(Unlockables::get(Unlockables::brodin).score.has_value());
    // A column the row has no entry in stays empty, though the first column has one.
    Options::language = 6;
    EXPECT_TRUE(Unlockables::get(Unlockables::heartDrops).name.empty());
    EXPECT_FALSE(Strings::get("heartDrops").empty());
    // This option makes the display report the row as unlocked although the row's own flag was not
    // set.
    Options::allUnlockables = true;
    EXPECT_TRUE(Unlockables::get(Unlockables::heartDrops).unlocked);
}

TEST_F(UnlockablesTest, PlayersReadTheirPerksFromTheCostumeRows) {
    // Character 2 is kestor and skins count from 1, so this reads kestorcostume3.
    EXPECT_EQ(PlayerRules::costume(2, 3).perk, Unlockables::FASTER_MOVEMENT);
    EXPECT_DOUBLE_EQ(PlayerRules::costume(2, 3).value, 7.3);
    Unlockables::kestorcostume3.value = 6.5; // the row is the one source
    EXPECT_DOUBLE_EQ(PlayerRules::costume(2, 3).value, 6.5);
}

} // namespace

// A built player shows what applyPerks gives: charge factors, top speed and graze radius by costume.
TEST_F(PlayerLevel, BuiltPlayersCarryTheirCostumePerks) {
    // A charge of 0 or a maxSpeed of -1 means that value is not checked for the case; radius3 is
    // compared in all of them.
    struct Case {
        int character, skin;
        double charge, maxSpeed, radius3;
    };
    // The 1.0192 of the first row is 4 percent more than the 0.98 the same character gains with
    // another perk.
    const Case cases[] = {
        {0, 1, 1.0192, -1, 0},  // fasterCharge
        {0, 2, 0.98, -1, 0},    // longerBombTime
        {2, 3, 0, 7.3, 0},      // fasterMovement (the other characters charge at their own base rate)
        {4, 2, 0, 7.7, 0},      // fasterMovement
        {1, 2, 0, -1, 20},      // grazeRadius
    };
    for (const Case& c : cases) {
        // Set before start, because the player takes its costume's perk when it is built.
        Options::playerSkin[0] = c.skin;
        start(1, c.character);
        Player& p = slot(0);
        EXPECT_EQ(p.perk, Unlockables::getCostumes(Unlockables::PLAYERS[std::size_t(c.character)])[std::size_t(c.skin - 1)]->special);
        // Emptied first, so that after one frame mainCharge holds exactly one frame's gain.
        p.mainCharge = 0;
        frames(1);
        if (c.charge > 0) {
            EXPECT_NEAR(p.mainCharge, c.charge, 1e-9) << c.character << "/" << c.skin;
        }
        if (c.maxSpeed > 0) {
            EXPECT_DOUBLE_EQ(p.maxSpeed, c.maxSpeed);
        }
        EXPECT_DOUBLE_EQ(p.radius3, c.radius3);
        restart();
    }
}
