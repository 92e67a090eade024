/*
 * Builds the tanks' common boss body from a look and a pattern table, then moves it with tweens.
 * The constructor fills in fields and patterns before `init` and stops early if the spawn is
 * refused. `sway` joins one `ease` to an endless back-and-forth leg; without a game clock both do
 * nothing.
 */
#include "Foes/HoverTank.h"

#include <string>

HoverTank::HoverTank(SpawnParams& params, const Look& look, std::span<const Pattern> patterns)
    : blastRow_(look.blastRow) {
    graphic = "!Armatures/!Bosses/" + std::string(look.armature);
    radius = 145;
    collisionRadius = 180;
    initBoss();
    particle.texture = "WhiteDot";
    particle.max = 1200;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = look.colour;
    particle.spin = true;
    plat = Platform{.size = 4, .y = 180, .fly = true};
    patternHP = look.patternHP;
    score = 10500;
    dieSound = 99;
    hitSound = 176;
    hitSound2 = 24;
    hurtSound = 175;
    bossFactory = std::string(look.factory);
    setPatterns(patterns);
    init(params);
    if (refused()) return;
    kit::playSound(303);
    listenForFrames();
    // Just short of opaque, as the tanks' art asks.
    if (armatureSprite) armatureSprite->setAlpha(0.999f);
}

void HoverTank::deathBlast() {
    deathBurst(blastRow(blastRow_));
}

void HoverTank::ease(std::string_view property, double to, double seconds, double delay, Walk onStart) {
    if (!kit::gameClock()) return;
    pf::TweenProps props{{property, float(to)}};
    props.transition = pf::Transitions::EASE_IN_OUT_2;
    props.delay = delay;
    // Captured by value, because the tween calls it after this function's parameters are gone.
    if (onStart) props.onStart = [this, onStart] { (this->*onStart)(); };
    Tweens::plainTween(*this, seconds, std::move(props));
}

void HoverTank::sway(double turn, double seconds, double leg, double delay, Walk walk) {
    if (!kit::gameClock()) return;
    ease("x", turn, seconds, 0, walk);
    // With `turn` 200 on the 800-wide field, the legs run between 200 and 600. A `delay` shorter
    // than `seconds` would leave two tweens writing x at once.
    pf::TweenProps legs{{"x", float(kit::FIELD_WIDTH - turn)}};
    legs.transition = pf::Transitions::EASE_IN_OUT_2;
    legs.delay = delay;
    legs.reverse = true;
    legs.repeatCount = 0;
    if (walk) {
        legs.onStart = [this, walk] { (this->*walk)(); };
        legs.onRepeat = [this, walk] { (this->*walk)(); };
    }
    Tweens::plainTween(*this, leg, std::move(legs));
}
