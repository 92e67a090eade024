/*
 * Builds the breakable shells, places them and turns their death into bullets. Constructors fill
 * the fields, let enclose() take the parent foe where one is carried, then run init() and
 * settle(), in that order, because settle() reads both the flag left by enclose() and the outcome
 * of init(). Deaths fire first, free the carried foe, hide the sprite and end in the wave. Shots
 * leave from the shared bullet origin, so each burst sets it anew.
 */
#include "Foes/Containers.h"
#include "platform/system/Trig.h"

#include <cmath>

TORVASSE2_FOE_KIND(BubbleBig);
TORVASSE2_FOE_KIND(Icecube);
TORVASSE2_FOE_KIND(Bubble);

namespace {

constexpr double PI = 3.14159265358979323846;

void containerFields(Foe& foe, double radius, double hp) {
    foe.radius = radius;
    foe.collisionRadius = 0;
    foe.HP = hp;
    foe.score = 0;
}

} // namespace

// ---- the shared frame ----

Foe* ContainerFoe::prisoner() { return dynamic_cast<Foe*>(liveParent()); }

// Without a parent nothing happens and enclosing_ stays false, which later sends settle() down the
// stand-alone path.
void ContainerFoe::enclose(const SpawnParams& params, bool freeze) {
    if (!params.parent) return;
    enclosing_ = true;
    skipFormation = true;
    setParentEntity(params.parent);
    params.parent->putInside(this, freeze);
    setSpecialFunction(&Foe::contain, params.params);
    setPosition(params.parent->x(), params.parent->y());
}

void ContainerFoe::settle() {
    // The foe is let go only if its container is still this one, so a foe that has meanwhile
    // passed to another container keeps that one.
    if (killed) {
        // Refused by the level: the foe it was to carry stays free.
        if (Foe* inside = prisoner(); inside && inside->container.get() == this) inside->putInside(nullptr, false);
        return;
    }
    // Standing alone, the entry animation plays first and onComplete() moves on to "idle"; a
    // carrying container starts in "idle" at once.
    if (!enclosing_) {
        if (armature) armature->play("in");
        return;
    }
    if (armature) armature->play("idle");
    Foe* inside = prisoner();
    pf::Sprite* layer = parent();
    if (inside && layer && inside->parent() == layer) {
        // Just above it: taking this container out first moves a foe drawn above it one place down.
        const int at = layer->getChildIndex(*inside), mine = layer->getChildIndex(*this);
        // With the foe at 4 and this container at 2, removal drops the foe to 3, so index 4 is
        // just above it. With the container at 7 the foe stays at 4 and the right place is 5.
        layer->setChildIndex(*this, mine < at ? at : at + 1);
    }
}

// The foe is found through the parent link, so that link is cut last.
void ContainerFoe::release() {
    if (Foe* inside = prisoner()) {
        if (inside->container.get() == this) inside->putInside(nullptr, false);
    }
    setParentEntity(nullptr);
}

// The aim is taken from the centre before the origin moves out to the rim for each dot. A step of
// 30 gives 12 dots; offset 0 puts one on the aim, while offset 15 leaves the aim in the middle of
// a gap. The step must be above 0 or the loop would not end.
void ContainerFoe::pop(double speed, double step, double offset, double rim) {
    Bullet::setOrigin(x(), y());
    const double e = getAngleToPlayer();
    for (double k = 0; k < 360; k += step) {
        const double a = k + offset + e;
        Bullet::setOrigin(x() + rim * pf::trig::cos(a * PI / 180), y() + rim * pf::trig::sin(a * PI / 180));
        kit::fire(Bullets::blueDot, a, speed);
    }
}

void ContainerFoe::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    if (event.name == "in" && armature) armature->play("idle");
}

// ---- the kinds ----

BubbleBig::BubbleBig(SpawnParams params) {
    graphic = "!Armatures/BubbleBig";
    containerFields(*this, 54, 26);
    particle = {.texture = "WhiteDot", .max = 150, .size = 0.9, .alpha = 0.5, .color = &Effects::BLUE};
    plat = Platform{.size = 1.3, .y = 55, .fly = true};
    dieSound = 93;
    hitSound = 94;
    enclose(params, false);
    init(params);
    settle();
}

void BubbleBig::droplets(int count) {
    for (int i = 0; i < count; ++i) {
        Bullet::setOrigin(x() + kit::random(-30, 30), y() + kit::random(-30, 30));
        // Angle 270 points up and the speed is negative, between -2 and -4, so the drop travels
        // down.
        kit::fire(Bullets::waterDrop, 270, -2 - kit::random(0, 1) * 2);
    }
}

// The rings share speed, rim and aim, so they merge into one: 12 dots 30 degrees apart, 24 at 15
// degrees above Normal, and 48 at 7.5 degrees on Heavenly, where isHard() holds too. The droplets
// add up likewise, 6 and then 18.
void BubbleBig::onDeath() {
    pop(2, 30, 0);
    if (isHard()) {
        pop(2, 30, 15);
        droplets(6);
    }
    if (isHell()) {
        pop(2, 15, 7.5);
        droplets(12);
    }
    release();
    if (armatureSprite) armatureSprite->setVisible(false);
    deathWave();
}

Icecube::Icecube(SpawnParams params) {
    graphic = "!Armatures/IceCube";
    containerFields(*this, 48, 25);
    scale = 0.55;
    particle = {.texture = "CrystalBig", .max = 120, .size = 0.9, .alpha = 0.5, .color = &Effects::BLUE};
    plat = Platform{.size = 1.3, .y = 55, .fly = true};
    dieSound = 91;
    hitSound = 90;
    enclose(params, true);
    init(params);
    settle();
}

void Icecube::onDeath() {
    Bullet::setOrigin(x(), y() - 10);
    const int n = kit::byDifficulty(3, 9, 18);
    // Shards thrown up that fall back down.
    const BehaviorParams fall{0, 0.05, 3};
    for (int i = 0; i < n; ++i)
        kit::fire(Bullets::crystalSmall, -90 + kit::random(-30, 30), 1.5 + kit::random(0, 1) * 1.5,
                  &Bullets::gravity, fall);
    // One big shard for every three small ones: 1, 3 or 6 by difficulty, in a narrower cone of 20
    // degrees either side of straight up.
    for (int i = 0; i < n / 3; ++i)
        kit::fire(Bullets::crystalBig, -90 + kit::random(-20, 20), 1.5 + kit::random(0, 1) * 1.5,
                  &Bullets::gravity, fall);
    release();
    if (armatureSprite) armatureSprite->setVisible(false);
    deathWave();
    bulletWave("CrystalBig", 3);
}

Bubble::Bubble(SpawnParams params) {
    graphic = "!Armatures/BubbleSmall";
    containerFields(*this, 30, 14);
    particle = {.texture = "WhiteDot", .max = 70, .size = 0.6, .alpha = 0.5, .color = &Effects::BLUE};
    plat = Platform{.size = 0.9, .y = 40, .fly = true};
    dieSound = 93;
    hitSound = 94;
    // Never a carrier: `parent` and `params` are not read.
    init(params);
    settle();
}

// The rings interleave as the big bubble's do, from a tighter rim. There is no release() since
// this kind never encloses a foe.
void Bubble::onDeath() {
    pop(2, 30, 0);
    if (isHard()) pop(2, 30, 15);
    if (isHell()) pop(2, 15, 7.5);
    if (armatureSprite) armatureSprite->setVisible(false);
    deathWave();
}
