#include "Foes/WallTiles.h"

namespace {

// Fields the three tiles share: touching one never hurts, it drops nothing.
void tileFields(Foe& foe, double radius, double hp) {
    foe.radius = radius;
    foe.HP = hp;
    foe.score = 0;
    foe.collisionRadius = 0;
    foe.plat = Foe::Platform{.size = 1, .y = 25, .fly = true};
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

TORVASSE2_FOE_KIND(BoneSpine);
TORVASSE2_FOE_KIND(BoneSpineEnd);
TORVASSE2_FOE_KIND(Honeycomb);
TORVASSE2_FOE_KIND(HoneycombB);

namespace {

const Honeycomb::Look* honeycombLook(bool blue);

} // namespace

BoneSpine::BoneSpine(SpawnParams params) {
    graphic = "!Armatures/BoneMiddle";
    tileFields(*this, 35, 20);
    particle = {.texture = "PaleCoralBig", .max = 80, .size = 0.9, .alpha = 0.5, .color = &Effects::SANDY};
    dieSound = 76;
    hitSound = 80;
    init(params);
}

void BoneSpine::onDeath() { boneDeath(*this, kit::byDifficulty(6, 10, 18), 5); }

BoneSpineEnd::BoneSpineEnd(SpawnParams params) {
    graphic = leftEnd ? "!Armatures/BoneLeft" : "!Armatures/BoneRight";
    tileFields(*this, 48, 20);
    particle = {.texture = "PaleCoralBig", .max = 100, .size = 1, .alpha = 0.5, .color = &Effects::SANDY};
    dieSound = 76;
    hitSound = 80;
    init(params);
}

void BoneSpineEnd::onDeath() { boneDeath(*this, kit::byDifficulty(8, 13, 23), 5.5); }

Honeycomb::Honeycomb(SpawnParams params) : Honeycomb(*honeycombLook(false), std::move(params)) {}

HoneycombB::HoneycombB(SpawnParams params) : Honeycomb(*honeycombLook(true), std::move(params)) {}

Honeycomb::Honeycomb(const Look& look, SpawnParams params) : look_(&look) {
    graphic = look.graphic;
    // Its figure is fitted to the open tile (init adds 6 to 32); closed, it is hit only within 6 px.
    tileFields(*this, 32, look.hp);
    plat->y = 44; // the honeycomb's shadow lies further below it than the bones'
    particle = {.texture = look.hexagonTexture, .max = 80, .size = 0.7, .alpha = 0.5, .color = look.colour};
    dieSound = look.dieSound;
    hitSound = look.hitSound;
    init(params);
    if (killed) return;
    radius = 6;
    // Closed, the tile is only its shadow (still hit by shots that come within its small radius); in
    // survival the yellow tile opens straight away.
    if (look.opensInSurvival && kit::survivalMode())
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
        Bullet::setOrigin(x() + kit::random(-20, 20), y() + kit::random(-20, 20));
        kit::fire(*look_->hexagon, 90 + kit::random(-3, 3), 2 + kit::random(0, 2));
    }
}

void Honeycomb::onDeath() {
    Bullet::setOrigin(x(), y());
    hexagons(2);
    if (isHard()) hexagons(4);
    if (isHell()) hexagons(6);
    deathWave();
    bulletWave(look_->hexagonTexture, 3);
}

namespace {

const Honeycomb::Look* honeycombLook(bool blue) {
    static const Honeycomb::Look yellow{"!Armatures/Honeycomb", 22, 82, 83, "YellowHexagon", &Effects::YELLOW,
                                        &Bullets::yellowHexagon, true};
    static const Honeycomb::Look blueLook{"!Armatures/HoneycombB", 28, 181, 182, "BlueHexagon", &Effects::BLUE,
                                          &Bullets::blueHexagon, false};
    return blue ? &blueLook : &yellow;
}

} // namespace
