#pragma once
// Roster index 0: throws swords straight up, one or a fan of five; sub-weapons are two converging
// streams, the Titan Blade over him, or a sabre aimed at a locked foe; the bomb rains swords from the
// top edge above where it started.
#include "combat/Player.h"
#include "combat/Players/BrodinWeapons.h"
#include "platform/tween/WeakRef.h"

class Foe;

class Brodin : public Player {
public:
    explicit Brodin(int slot);

    // The foe locked by the aimed sabre, and its aim angle.
    pf::WeakRef<Foe> f;
    double a = std::numeric_limits<double>::quiet_NaN();
    double bombx = 0;
    // The blade is out (between its "on" and "off" events).
    bool subOn = false;

    void shoot() override;
    void bombSplash();
    void bombFrameEvent(const pf::ArmatureEvent& e);
    void subFrameEvent(const pf::ArmatureEvent& e);
    void subDamage();
    void onComplete2(const pf::ArmatureEvent& e);

private:
    void fire(const BrodinWeapons::ShotSpec& s, bool owned);
    void fireVolley(const BrodinWeapons::Volley& v);
    void startBlade();
    void startBomb();
    double originX_ = 0, originY_ = 0;
};
