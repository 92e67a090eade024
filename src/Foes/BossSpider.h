#pragma once
// The dark world's boss, the giant spider: it walks in from the left edge and fills the field with webs:
// growing web spirals, sweeping dot columns, web cores carrying rings, and a net laid once a pattern that
// stays until a bomb tears it down.
#include "Foes/SpiderWalker.h"

class BossSpider : public SpiderWalker {
public:
    explicit BossSpider(SpawnParams params = {});

    // Where the patterns emit: 150 and 210 px below the centre.
    pf::Point webPoint() const { return {float(x()), float(y() + 150)}; }
    pf::Point lowPoint() const { return {float(x()), float(y() + 210)}; }

protected:
    void deathBlast() override;

private:
    void webSpiral();
    void dotColumns();
    void webRosette();
    void webNet();
    void webCores();
    void spokesAndRings();
    void longSpiral();
    void sideStreams();
    void webBallSpiral();
    void doubleRing();
    void tripleStreams();
    void burstSequence();

    // o becomes `second` when it holds `first`, and `first` otherwise.
    void switchType(const ProjectileType& first, const ProjectileType& second);
    // The bullet origin at distance r and angle `angle` from `centre`.
    void originAround(pf::Point centre, double r, double angle);
};
