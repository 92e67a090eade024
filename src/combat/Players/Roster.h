#pragma once
// The eight characters' table values: armature, speed, charge rates and bomb lengths by roster index.
#include <string_view>

class Player;

struct RosterRow {
    std::string_view className;
    std::string_view graphic;
    double maxSpeed;
    double mainChargeSpeed, subChargeSpeed;
    double bombClearSteps; // bullet-free steps of the bomb
    double bombArmorSteps; // invulnerable steps of the bomb
};

class Roster {
public:
    Roster() = delete;
    static const RosterRow& row(int character);
    // Sets the contract fields of a character from its row (a stand-in for classes not written yet).
    static void apply(Player& player, int character);
};
