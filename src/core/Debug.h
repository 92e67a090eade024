#pragma once
// Developer switches.
class Debug {
public:
    // While true every hit on a player is ignored. Nothing sets it in this edition.
    static inline bool invincibility = false;
};
