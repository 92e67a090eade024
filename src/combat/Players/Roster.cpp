/*
 * Keeps the characters' base values in one constant table and copies a row's graphic, speed and
 * charge rates into a player. The bomb lengths stay in the table and are read through row().
 */
#include "combat/Players/Roster.h"

#include <array>

#include "combat/Player.h"

namespace {
// Order matters: the player constructors pass their row number as a literal, such as 2 for Kestor.
constexpr std::array<RosterRow, 8> ROWS{{
    {"Brodin", "!Players/PlayerBrodin", 6.2, 1, 0.16, 60, 120},
    {"Zelvia", "!Players/PlayerZelv", 5, 1.07, 0.12, 90, 180},
    {"Kestor", "!Players/PlayerKestor", 5.3, 1.1, 0.16, 90, 120},
    {"Imri", "!Players/PlayerImri", 5.8, 0.6, 0.21, 120, 210},
    {"Tumbix", "!Players/PlayerTumbix", 6.6, 1.12, 0.16, 90, 150},
    {"DryTumbix", "!Players/PlayerDryTumbix", 6.3, 0.57, 0.25, 90, 150},
    {"ZerivEraza", "!Players/PlayerZerivEraza", 5.2, 1.07, 0.16, 60, 120},
    {"Selvine", "!Players/PlayerSelvine", 6, 1, 0.16, 120, 180},
}};
} // namespace

// An index outside 0 to 7 yields row 0, so the lookup stays within the table; the limit must
// follow its size.
const RosterRow& Roster::row(int character) {
    return ROWS[static_cast<std::size_t>(character < 0 || character > 7 ? 0 : character)];
}

void Roster::apply(Player& p, int character) {
    const RosterRow& r = row(character);
    p.character = character;
    p.graphic = std::string(r.graphic);
    p.maxSpeed = r.maxSpeed;
    p.mainChargeSpeed = r.mainChargeSpeed;
    p.subChargeSpeed = r.subChargeSpeed;
    p.dieSound = 0;
    p.hitSound = 0;
}
