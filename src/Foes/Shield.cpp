#include "Foes/Shield.h"

#include "platform/particles/ParticleSystem.h"

Shield::Shield(SpawnParams params) {
    graphic = "!Armatures/Shield";
    if (Foe* inside = params.parent.get()) {
        enclose(params, false);
        for (const pf::WeakRef<Foe>& source : params.sources) {
            Foe* f = source.get();
            sourceFoes_.push_back({f, f != nullptr, f && f->dead});
        }
        radius = inside->radius + 3;
        scale = radius / 100 * (inside->isBoss() ? 0.75 : 1);
    }
    HP = 99999999;
    score = 0;
    item = nullptr;
    items = 0;
    plat = Platform{0, 0, true};
    dieSound = 183;
    hitSound = 183;
    init(params);
    settle();
    // A foe still waiting out of sight has its shield out of sight too.
    if (Foe* inside = prisoner(); inside && !killed) setVisible(inside->onScreen);
}

bool Shield::sourceAlive() {
    bool alive = false;
    for (Source& s : sourceFoes_) {
        if (Foe* f = s.foe.get(); f && f->dead) s.died = true;
        alive = alive || (s.given && !s.died);
    }
    return alive;
}

void Shield::pattern() {
    Foe* inside = prisoner();
    if (!inside) return breakDown();
    setVisible(inside->onScreen);
    // Its sources get four ticks before the shield may fall for want of them.
    const bool held = sourceAlive();
    if (p > 3 && !held) breakDown();
}

void Shield::onDeath() {
    release();
    kit::originAt(*this);
    deathWave("YellowWave", 0.8, 0.5);
    // No burst of particles, only the wave.
    if (fireParticles()) fireParticles()->setVisible(false);
}

TORVASSE2_FOE_KIND(Shield);
