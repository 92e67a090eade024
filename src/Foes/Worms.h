#pragma once
// The worm of the necropolis: a head that sprays green dots at the player, and behind it a rigid column
// of body pieces ending in a tail. Each piece builds the next in its constructor and follows the piece
// ahead at a fixed offset; the pieces can hardly be shot, but once the piece ahead is dead each one
// drains and dies on its own, so the worm falls apart from the head backwards.
#include "combat/FoeKit.h"

// What body and tail share: the drain once the piece ahead is dead, and a pattern that runs on every
// tick whatever the piece's state (alive or fading, on or off screen, held or not).
class WormLink : public Foe {
protected:
    // HP every link loses a tick once the piece ahead is dead.
    static constexpr double DRAIN = 1000;

    // The fields both links set (before init).
    void linkFields(const char* graphic);
    // The piece ahead is dead or gone: 1000 HP less, and at 0 or below the link kills itself with an
    // ordinary death. A link timed out with its wave is immune and does not fall apart.
    void drainIfAheadDead();

    bool ticksAlways() const override { return true; }
};

class WormBody : public WormLink {
public:
    explicit WormBody(SpawnParams params = {});

    // Builds the next piece once: a body with one piece fewer still to build 40 px behind, or, when this
    // is the last body, the tail 52 px behind.
    void makeTail();

    // The pieces still to build behind this one (the record's `length`, 0 when absent).
    int len = 0;
    // Fire period in ticks.
    int d = 30;

protected:
    void pattern() override;
    void onDeath() override;

private:
    bool tailOut_ = false;
};

class WormTail : public WormLink {
public:
    explicit WormTail(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class WormHead : public Foe {
public:
    explicit WormHead(SpawnParams params = {});

    // Builds the first body 30 px behind the head, once; the chain builds itself from there.
    void makeTail();

    // The chain's length (the record's `length`; 4 when absent or 0).
    int len = 4;
    // Set once the chain is built.
    bool tailOut = false;

protected:
    void pattern() override;
    void onDeath() override;
};
