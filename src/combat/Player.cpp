#include "combat/Player.h"

#include "core/Game.h"

Player::Player(int slot_, int character_) : slot(slot_), character(character_) { ++Game::playersAlive; }

void Player::kill() {
    if (killed) return;
    Entity::kill();
}

std::unique_ptr<Player> Player::create(int character, int slot) {
    // Every character shares the base until the roster classes are in.
    return std::make_unique<Player>(slot, character);
}
