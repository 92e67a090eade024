#pragma once
// Base of foes, players, bullets, shots and items: what the level's tables walk. The combat model
// fills in motion, looks and hits.
#include <string>

#include "platform/display/Sprite.h"

class Level;

class Entity : public pf::Sprite {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    int score = 0;
    // Out of play (a bullet may still be playing its ending).
    bool dead = false;
    // Torn down.
    bool killed = false;
    // The level whose table holds the entity, and the slot; null and -1 when in none.
    Level* tableLevel = nullptr;
    int tableIndex = -1;

    // Once per level frame.
    virtual void update() {}
    // Once per pattern tick (24 ms of game time).
    virtual void timePattern() {}
    // Tears the entity down and takes it out of its table.
    virtual void kill();
    // Shows the entity's score where it is (red: the level's clear total).
    virtual void displayScore(bool red = false);
    // Shows a short text over the entity.
    virtual void displayText(const std::string& text);

    // Registers the three bitmap fonts of floating texts.
    static void initFonts();
    static inline int fontsRegistered = 0;
};
