/*
 * Runs the player's shots from a fixed pool, one object for each slot of the level's table.
 * create() finds a free slot and spawn() sets up its object; update() then ages, hits, moves and
 * steers the shot, in that order, until kill() gives the slot back. Because objects are reused, a
 * serial number tells one life of an object from the next. Code that calls out to hits or
 * behaviors must check it before going on.
 */
#include "combat/Shot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "combat/Foe.h"
#include "combat/FoeSnapshot.h"
#include "combat/Player.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/system/Trig.h"
#include "platform/tween/Juggler.h"

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

} // namespace

Shot::Shot() {
    useImage(image_);
    image_.setVisible(false);
}

Shot::~Shot() = default;

Shot& Shot::inertShot() {
    static Shot* inert = new Shot(); // in no table and on no layer, never torn down
    return *inert;
}

// The whole pool is made on first use, and slot i of the table always maps to object i.
Shot& Shot::pooled(std::size_t slot) {
    if (!pool_) pool_.reset(new Shot[SLOTS]);
    return pool_[slot];
}

void Shot::reset() {
    // Must come before the pool is freed, because the level's table and layer still point at these
    // objects.
    killAllShots();
    pool_.reset();
    originX = originY = 0;
}

// The caller always gets a usable reference: without a level, or with every slot taken, it is the
// shared inert shot, whose fields are cleared each time.
Shot& Shot::create(double angle, double speed, const ProjectileType& type, Player* player,
                   ShotBehavior behavior, const BehaviorParams& params) {
    Level* level = Level::instance;
    if (level && level->shots.size() < SLOTS) level->shots.resize(SLOTS, nullptr);
    if (level) {
        // First free slot from the moving index; the search ends after one round of the table.
        for (std::size_t tried = 0; tried < SLOTS; ++tried) {
            const std::size_t i = level->shotIndex;
            // Moving on even past a taken slot spreads use over the table, so a slot just freed is
            // not the first to be filled again.
            level->shotIndex = i + 1 >= SLOTS ? 0 : i + 1;
            if (level->shots[i]) continue;
            Shot& s = pooled(i);
            if (!s.killed && s.index >= 0) s.kill(); // never share the object with a shot still about
            s.spawn(i, angle, speed, type, player, behavior, params);
            level->shots[i] = &s;
            s.tableLevel = level;
            s.tableIndex = int(i);
            if (level->shotLayer) {
                level->shotLayer->reserveChildren(2 * SLOTS); // holes closed rarely, as for bullets
                level->shotLayer->addChild(s);
            }
            return s;
        }
    }
    Shot& s = inertShot();
    s.clearState();
    return s;
}

void Shot::clearState() {
    speed = speedX = speedY = 0;
    age = 0;
    radius = 0;
    damage = 2;
    rotationSpeed = 0;
    limitX = limitY = limitX2 = limitY2 = 0;
    pulsate = false;
    dontHit = false;
    behavior = nullptr;
    angle = 0;
    tempNum = 0;
    params = {};
    player = nullptr;
    spark = {};
    sparkScale = 1;
    type = nullptr;
    index = -1;
    onDeathFunction = nullptr;
    dead = false;
    killed = false;
}

void Shot::spawn(std::size_t slot, double angle_, double speed_, const ProjectileType& type_, Player* player_,
                 ShotBehavior behavior_, const BehaviorParams& params_) {
    clearState();
    // Marks a new life of this object; update() compares it to see whether the shot it was working
    // on has been replaced.
    ++serial_;
    index = int(slot);
    type = &type_;
    player = player_;
    spark = type_.spark;
    sparkScale = type_.scale2;
    const int margin = type_.space;

    damage = type_.damage;
    if (Options::damageX100) damage *= 100;
    // Only a shot with a player gets the player's multiplier and the survival one; the factors
    // multiply, so the hundredfold option stacks with both.
    if (player) {
        damage *= player->damageMultiplier;
        if (Options::survivalMode) damage *= Options::survivalDamageMultiplier;
    }

    speed = speed_;
    angle = angle_;
    setPosition(float(originX), float(originY));
    behavior = behavior_;
    params = params_;
    radius = type_.radius;
    pulsate = type_.pulsate;
    // A quarter turn is added because the pictures point up: an angle of -90 degrees, straight up,
    // gives a rotation of 0.
    setRotation(float(angle_ * DEG + std::numbers::pi / 2));
    rotationSpeed = type_.spin;
    speedX = pf::trig::cos(angle_ * DEG) * speed_;
    speedY = pf::trig::sin(angle_ * DEG) * speed_;

    image_.setTexture(Graphics::getTextureFromAtlas(type_.graphic));
    image_.readjustSize();
    // Size and pivot are taken at scale 1, since a scale left over from the object's last life
    // would put the pivot off centre; the type's own scale comes after.
    image_.setScale(1);
    image_.setPivot(image_.width() / 2, image_.height() / 2);
    image_.setScale(float(type_.scale));
    image_.setAlpha(1);
    image_.setVisible(true);
    setAlpha(1);
    setVisible(true);

    limitX = Level::width + margin;
    limitY = Level::height + margin;
    limitX2 = limitY2 = -margin;
}

void Shot::update() {
    FoeSnapshot::shared().noteUpdate(index);
    const double step = Level::inbetweenTime;
    age += step;
    // The throb is around the entity default scale whatever the record's.
    if (pulsate) image_.setScale(float(0.5 + Bullets::pulsePhase(age) / 40.0));
    const std::uint32_t s = serial_;
    if (!dead) {
        hitFoes();
        // A hit can end this shot, and the code it runs may fire new ones that reuse the object.
        // Going on would then move somebody else's shot.
        if (killed || serial_ != s) return;
        setPosition(float(x() + speedX * step), float(y() + speedY * step));
    }
    if (behavior) {
        behavior(*this, params);
        if (killed || serial_ != s) return;
    }
    if (rotationSpeed != 0) setRotation(float(rotation() + rotationSpeed * step));
    const double sx = x(), sy = y();
    // Leaving the field ends the shot directly, without hitAnimation(), so there is no spark, no
    // death function and no burst.
    if (sy < limitY2 || sy > limitY || sx > limitX || sx < limitX2) kill();
}

void Shot::hitFoes() {
    // A shot without damage passes through foes and is not spent on them.
    if (damage == 0) return;
    Level* level = Level::instance;
    if (!level) return;
    const double sx = x(), sy = y();
    const double r2 = radius * radius;
    // Every foe the shot overlaps this frame is hit, also after the shot itself is spent.
    FoeSnapshot::shared().forEachCandidate(*level, sx, sy, r2, [&](std::uint32_t slot) {
        Foe* foe = slot < level->foes.size() ? level->foes[slot] : nullptr;
        if (!foe || foe->dead || foe->superArmor) return;
        const double dx = sx - foe->x(), dy = sy - foe->y();
        // The squares of the radii are added, not the radii, so the reach is shorter than for two
        // touching circles: radii of 30 and 40 meet at 50, not 70.
        if (dx * dx + dy * dy > foe->radius * foe->radius + r2) return;
        // A foe inside a container cannot be hit until the container is dead.
        if (foe->container && !foe->container->dead) return;
        hitAnimation();
        foe->hit(damage);
        FoeSnapshot::shared().markMoved();
    });
}

void Shot::hitAnimation() {
    pulsate = false;
    // Runs before the branches below, so it is called again for every further foe struck in the
    // same frame.
    if (onDeathFunction) onDeathFunction(*this);
    if (dontHit) {
        // Higher than the age limits the behaviors test for, so the behavior called next takes its
        // ending branch; the shot is not killed here but left to it.
        age = 99999;
        if (behavior) behavior(*this, params);
        return;
    }
    if (killed) {
        // Spent already on an earlier foe of this frame: the spark shows again, the teardown does not.
        if (!spark.empty()) deathWave(spark, sparkScale * 1.6, 0.25);
        return;
    }
    dead = true;
    image_.setVisible(false);
    if (!spark.empty()) deathWave(spark, sparkScale * 1.6, 0.25);
    kill();
}

void Shot::kill() {
    if (killed || inert()) return;
    killed = true;
    dead = true;
    if (Level* level = Level::instance) {
        // The slot is cleared only if it still holds this shot, so an entry that belongs to
        // another one is left alone.
        if (std::size_t(index) < level->shots.size() && level->shots[index] == this)
            level->shots[index] = nullptr;
    }
    tableLevel = nullptr;
    tableIndex = -1;
    if (Game::gameJuggler) {
        // A tween left running would go on moving the object after its next spawn.
        Game::gameJuggler->removeTweens(*this);
        Game::gameJuggler->removeTweens(image_);
    }
    cancelTweens();
    image_.cancelTweens();
    image_.setVisible(false);
    image_.setTexture(nullptr);
    removeFromParent();
}

void Shot::killAllShots() {
    Level* level = Level::instance;
    if (!level) return;
    // kill() sets entries to null and does not remove them, so the table can be walked while it
    // empties.
    for (Shot* s : level->shots)
        if (s) s->kill();
}
