#pragma once
// The ground foes of the shore: the turtle slime (three parallel shots), the crab slime (two converging
// heavy shots) and the two armoured crabs, spiky and swirly, which withdraw into their shells once when
// worn down, keep quiet there for a while and answer with a burst when they come out.
#include "combat/FoeKit.h"

class SlimeTurtle : public Foe {
public:
    explicit SlimeTurtle(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class SlimeCrab : public Foe {
public:
    explicit SlimeCrab(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

// The shell both crabs share: "in" once at 33 HP, silent while `td` frame units run down (one step unit
// off per tick, so the stay in ticks follows the frame rate), then "out", and on its completion "idle"
// and the come-out burst.
class ShelledCrab : public Foe {
public:
    bool withdrawn() const { return tp; }
    bool inShell() const { return tp2; }

protected:
    void pattern() override;
    void onComplete(const pf::ArmatureEvent& event) override;

    // The crab's own attack while it is out, its burst on coming out, and how its shell sounds play.
    virtual void attack() = 0;
    virtual void comeOut() = 0;
    virtual void shellSound(int id) = 0;

    // Fields of both crabs but the armature.
    void crabFields();

private:
    bool tp = false;  // has withdrawn (the shell is used once)
    bool tp2 = false; // is in the shell now
    double td = 0;    // frame units left in the shell
};

class CrabSpiky : public ShelledCrab {
public:
    explicit CrabSpiky(SpawnParams params = {});

protected:
    void attack() override;
    void comeOut() override;
    void shellSound(int id) override { makeSound(id); }
    void onDeath() override;
};

class CrabSwirly : public ShelledCrab {
public:
    explicit CrabSwirly(SpawnParams params = {});

protected:
    void attack() override;
    void comeOut() override;
    // The swirly crab's shell is heard whatever the foe-sound option says.
    void shellSound(int id) override { kit::playSound(id); }
    void onDeath() override;
};
