#pragma once
// The armory's flying robots. The small copper one drops braking carrier balls that burst into aimed
// stars, the small steel one rains needles; the two big ones are mini-bosses that carry a gun pod on each
// side, drop small bombs straight down and fire heavy braking sprays (steel) or layered rings (copper).
// The pods are scored foes of their own that fire until they are shot down or their robot is gone.
#include "combat/FoeKit.h"

class FlybotCopper : public Foe {
public:
    explicit FlybotCopper(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

class FlybotSteel : public Foe {
public:
    explicit FlybotSteel(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

// What the two big robots share: their pods, their dropped bombs and their death burst.
class BigFlybot : public Foe {
public:
    // The pods have been built (they are built once).
    bool gunsOut = false;

protected:
    BigFlybot() = default;
    // Set before init: the big robots' common fields.
    void fields(const char* armature, double hp, int score, const ItemType& coin, int coins);
    // One pod of kind G at (±dx, -10) from the robot on each side, above the other foes.
    template <class G> void makeGuns(double dx) {
        if (gunsOut) return;
        gunsOut = true;
        attachPart<G>(-dx, -10, {}, true);
        attachPart<G>(dx, -10, {}, true);
    }
    // A bomb of kind B let go at the robot's centre: it falls straight down at 3 px a step until it
    // sets itself off near the bottom. The manual point stays where the robot was.
    template <class B> void dropBomb() {
        makeSound(256);
        Formations::setManual(x(), y());
        Foe* bomb = Foe::spawn<B>(SpawnParams{.bullet = true});
        if (!bomb) return;
        bomb->sendToBack();
        bomb->speedY = 3;
    }
    // Hard: 24 pairs of braking glows; Heavenly: a ring of 48 needles.
    void deathBurst(double yellowWaveScale);
};

class FlybotSteelBig : public BigFlybot {
public:
    explicit FlybotSteelBig(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;

private:
    // Nine braking glows within `spread` degrees of the aim.
    void spray(double spread);
};

class FlybotCopperBig : public BigFlybot {
public:
    explicit FlybotCopperBig(SpawnParams params = {});
    // One fixed ring of 18 braking glows; a larger k starts faster and settles faster.
    void pewpew(int k);

protected:
    void pattern() override;
    void onDeath() override;
};

// The big steel robot's pods: needle bursts in a window of every 150 ticks.
class FlybotSteelGuns : public Foe {
public:
    explicit FlybotSteelGuns(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};

// The big copper robot's pods: two braking balls that burst into aimed stars, every 220 ticks.
class FlybotCopperGuns : public Foe {
public:
    explicit FlybotCopperGuns(SpawnParams params = {});

protected:
    void pattern() override;
    void onDeath() override;
};
