#pragma once
// The seven characters after Brodin by roster index, for the player factory.
#include <memory>

class Player;

// The character of roster index 1 to 7 for a player slot; null for any other index.
std::unique_ptr<Player> makeCharacter(int index, int slot);
