#include "Foes/BossStandIn.h"

#include <string>

BossStandIn::BossStandIn(SpawnParams& params, const Look& look) {
    graphic = "!Armatures/!Bosses/" + std::string(look.armature);
    radius = 100;
    initBoss();
    score = look.score;
    initY = look.initY;
    bossFactory = std::string(look.factory);
    init(params);
    // The manual point's 99 s stay would end a phase it does not have.
    lifespan = INFINITE_HP;
    if (refused() || !look.walksIn) return;
    // The walkers stride in from where their level put them: 3.6 s to the middle after a 0.2 s pause.
    pf::TweenProps walk{{"x", float(kit::FIELD_WIDTH / 2)}};
    walk.delay = 0.2;
    walk.onStart = [this] {
        if (armature) armature->play("walk");
    };
    walk.onComplete = [this] {
        if (armature) armature->play("idle");
    };
    Tweens::plainTween(*this, 3.6, std::move(walk));
}
