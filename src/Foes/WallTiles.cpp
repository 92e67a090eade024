#include "Foes/WallTiles.h"

#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "core/Effects.h"
#include "core/Options.h"
#include "platform/armature/Armature.h"
#include "platform/display/Sprite.h"
#include "platform/system/Random.h"

namespace {

// Fields the three tiles share: touching one never hurts, it drops nothing.
void tileFields(Foe& foe, double radius, double hp) {
    foe.radius = radius;
    foe.HP = hp;
    foe.score = 0;
    foe.collisionRadius = 0;
    foe.plat = Foe::Platform{.size = 1, .y = 25, .fly = true};
}

// Hard adds to the Normal count, Heavenly adds again.
int layered(int normal, int hard, int hell) {
    return normal + (Foe::isHard() ? hard : 0) + (Foe::isHell() ? hell : 0);
}

void boneDeath(Foe& foe, int count, double flash) {
    Bullet::setOrigin(foe.x(), foe.y());
    foe.bulletExplosion(count, Bullets::paleCoralBig);
    if (foe.armature) foe.armature->play("dead");
    foe.deathWave();
    Bullet::setOrigin(foe.x(), foe.y());
    foe.bulletWave("PaleDot", flash);
}

} // namespace

BoneSpine::BoneSpine(SpawnParams params) {
    graphic = "!Armatures/BoneMiddle";
    tileFields(*this, 35, 20);
    particle = {.texture = "PaleCoralBig", .max = 80, .size = 0.9, .alpha = 0.5, .color = &Effects::SANDY};
    dieSound = 76;
    hitSound = 80;
    init(params);
}

void BoneSpine::onDeath() { boneDeath(*this, layered(6, 4, 8), 5); }

BoneSpineEnd::BoneSpineEnd(SpawnParams params) {
    graphic = leftEnd ? "!Armatures/BoneLeft" : "!Armatures/BoneRight";
    tileFields(*this, 48, 20);
    particle = {.texture = "PaleCoralBig", .max = 100, .size = 1, .alpha = 0.5, .color = &Effects::SANDY};
    dieSound = 76;
    hitSound = 80;
    init(params);
}

void BoneSpineEnd::onDeath() { boneDeath(*this, layered(8, 5, 10), 5.5); }

Honeycomb::Honeycomb(SpawnParams params) {
    graphic = "!Armatures/Honeycomb";
    tileFields(*this, 0, 22);
    particle = {.texture = "YellowHexagon", .max = 80, .size = 0.7, .alpha = 0.5, .color = &Effects::YELLOW};
    dieSound = 82;
    hitSound = 83;
    init(params);
    if (killed) return;
    // Closed, the tile is only its shadow (still hit by shots that come within its small radius); in
    // survival it opens straight away.
    if (Options::survivalMode)
        open();
    else if (armatureSprite)
        armatureSprite->setVisible(false);
}

void Honeycomb::open() {
    if (armature) armature->play("in");
    radius = 38;
    out_ = true;
    if (armatureSprite) armatureSprite->setVisible(onScreen);
}

void Honeycomb::update() {
    Foe::update();
    // The base shows a foe's picture every frame; a closed tile stays unseen.
    if (!out_ && !dead && armatureSprite) armatureSprite->setVisible(false);
}

void Honeycomb::pattern() {
    if (!out_) open();
}

void Honeycomb::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    if (event.name == "in" && armature) armature->play("idle");
}

void Honeycomb::hexagons(int n) {
    for (int i = 0; i < n; ++i) {
        Bullet::setOrigin(x() + pf::Random::range(-20, 20), y() + pf::Random::range(-20, 20));
        Bullet::create(90 + pf::Random::range(-3, 3), 2 + pf::Random::range(0, 2), Bullets::yellowHexagon);
    }
}

void Honeycomb::onDeath() {
    Bullet::setOrigin(x(), y());
    hexagons(2);
    if (isHard()) hexagons(4);
    if (isHell()) hexagons(6);
    deathWave();
    bulletWave("YellowHexagon", 3);
}
