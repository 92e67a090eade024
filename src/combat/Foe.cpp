/*
 * Carries a foe from its spawn record to its removal. init lists the foe in the level's table,
 * builds pointer, platform and rings on other layers, enters the formation and only then hands the
 * foe to the foe layer, which owns it. Each frame update moves the foe and its attachments, tests
 * contact and runs down its life, while timePattern decides separately whether the attack pattern
 * ticks. Damage reaches die through hit; die settles score and drops and marks the foe dead, and
 * kill later unlists and frees it. The level's table and counters are shared, so each foe must be
 * counted out only once.
 */
#include "combat/Foe.h"

#include <cmath>
#include <memory>

#include "combat/Boss.h"
#include "combat/Bullet.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Volley.h"
#include "core/Background.h"
#include "core/Effects.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/HUD.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/Tweens.h"
#include "platform/armature/Armature.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/system/Trig.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/Achievements.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Both hit sounds share this channel; the death sounds are played without one.
constexpr int FOE_HIT_CHANNEL = 2;

// A centred image of atlas 3 or 4, or an empty image when the atlas lacks the name (an asset fault
// shows nothing rather than stopping the game).
std::unique_ptr<pf::Image> centred(pf::TexturePtr texture) {
    auto image = texture ? std::make_unique<pf::Image>(std::move(texture)) : std::make_unique<pf::Image>();
    // With the pivot at the middle, pointer, platform and rings can be placed and turned about the
    // foe's own coordinates.
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

void sizeTo(pf::Image& image, double w, double h) {
    image.setWidth(float(w));
    image.setHeight(float(h));
}

} // namespace

Foe::Foe() = default;

Foe::~Foe() {
    // A foe freed while still listed (the level's layers going before its table) leaves no stale slot.
    if (tableLevel) tableLevel->removeFoe(*this);
}

// A foe already listed counts as success and is not added twice. The score must be set beforehand,
// because it decides whether the foe is later taken out of the wave count.
bool Foe::registerInLevel() {
    if (tableLevel) return true;
    Level* level = Level::instance;
    if (!level || !level->addFoe(*this)) return false;
    countedInLevel = score > 0;
    return true;
}

void Foe::reset() {
    skipFormation = false;
    notBack = false;
}

// ---- difficulty and class-level services ----

bool Foe::isNormal() {
    return FoeRules::isNormal(Options::difficulty);
}
bool Foe::isHard() {
    return FoeRules::isHard(Options::difficulty);
}
bool Foe::isHell() {
    return FoeRules::isHell(Options::difficulty);
}

void Foe::makeSound(int id) {
    if (Options::foeSounds) Main::playSound(id);
}

void Foe::hurtAllFoes(double damage) {
    Level* level = Level::instance;
    if (!level) return;
    // The table is walked by index, with its size read afresh each pass and empty slots skipped,
    // because a hit can lead to a death whose hook changes the same table.
    for (std::size_t i = 0; i < level->foes.size(); ++i)
        if (Foe* f = level->foes[i]; f && f->onScreen) f->hit(damage);
}

DropSwitches Foe::dropSwitches() {
    DropSwitches d;
    d.sword = Options::swordDrops;
    d.shield = Options::shieldDrops;
    d.star = Options::starDrops;
    d.bomb = Options::bombDrops;
    d.heart = Options::heartDrops;
    d.moreDrops = Options::moreDrops;
    d.survival = Options::survivalMode;
    d.dropRate = Options::dropRate;
    return d;
}

const ItemType* Foe::itemFor(PowerUp kind) {
    switch (kind) {
    case PowerUp::Sword:
        return &Item::SWORD;
    case PowerUp::Shield:
        return &Item::SHIELD;
    case PowerUp::Star:
        return &Item::STAR;
    case PowerUp::Bomb:
        return &Item::BOMB;
    case PowerUp::Heart:
        return &Item::HEART;
    case PowerUp::None:
        break;
    }
    return nullptr;
}

// ---- set-up ----

void Foe::init(SpawnParams& record) {
    // Must come first: the optional fields of the record are dereferenced further down without a
    // test.
    record.fillDefaults();
    params_ = record;
    Level* level = Level::instance;
    // init runs inside the kind's constructor, so isBoss resolves to the class under construction;
    // an override in a class derived further would not be seen yet.
    Boss* boss = isBoss() ? static_cast<Boss*>(this) : nullptr;

    // The margin is added before anything is sized from the radius: a kind that asks for 20 gets
    // 26, hence a pointer and first ring 52 wide.
    radius += 6;
    boned = true;
    initParticles();
    lifespan = *record.stayTime;
    shooting = true;
    createArmature(graphic);
    if (armatureSprite) armatureSprite->setVisible(false);

    // The table first: a foe it refuses joins nothing and is freed by its creator (see spawn).
    const std::size_t tableSize = level ? level->foes.size() : 0;
    // Table length and ring index are both read before addFoe, so that refuse can put them back.
    const std::size_t ringIndex = level ? level->foeIndex : 0;
    if (!level || !level->foeLayer || !level->addFoe(*this)) {
        // These marks tell the kind's constructor to build nothing more. The next-spawn switches
        // are cleared on this path too, or they would apply to whichever foe is built next.
        dead = killed = refused_ = true;
        skipFormation = false;
        notBack = false;
        return;
    }
    countedInLevel = score > 0;

    if (score > 0) buildPointer();
    if (plat && !Options::disablePlatforms) buildPlatform();
    // Rings are off by default and a kind may ask for them; a boss gets them whatever its
    // constructor chose.
    if (boss) disableRing = false;
    buildRings();
    placeRings();

    if (skipFormation)
        active = true;
    else if (!enterFormation()) {
        refuse(*level, tableSize, ringIndex);
        return;
    }
    skipFormation = false;
    // Ownership passes to the layer here, so the foe must come from new. A foe refused earlier has
    // no parent, which is how spawn knows that it must delete it itself.
    level->foeLayer->addChild(std::unique_ptr<Foe>(this));

    // A new foe normally goes beneath those already in the layer; notBack leaves this one where
    // addChild put it and is then used up.
    if (!notBack)
        sendToBack();
    else
        notBack = false;

    rollBonus();

    if (boss && Options::boss1Hit) {
        HP = 100;
        boss->patternHP = 100;
    }
    // The default HP of 5 becomes 6.65, and infinite HP stays infinite. The boss bar is refreshed
    // afterwards because placeRings has already shown the value from before these changes.
    if (!boss) HP *= 1.33;
    refreshBossBar();
    if (*record.bullet) initBulletMode();
    // An infinite activation time is never reached by age, so the foe does not shoot, and
    // activateAt ignores later requests to change it.
    if (!Waves::shooting) activateAt(INFINITE_HP);
    if (FieldLog::listener) FieldLog::listener->foeSpawned(*this);
}

void Foe::buildPointer() {
    Level* level = Level::instance;
    if (!level->itemLayer) return;
    auto image = centred(Graphics::getTextureFromAtlas("Pointer"));
    image->setScale(0.4f);
    // Set after the scale, the width follows the foe's size, and the 0.4 is left to govern the
    // height.
    image->setWidth(float(2 * radius));
    image->setPosition(x(), float(Level::height - 6));
    if (isBoss()) image->setVisible(false);
    pointer = &level->itemLayer->addChild(std::move(image));
}

void Foe::buildPlatform() {
    Level* level = Level::instance;
    if (!level->platformLayer) return;
    pf::TexturePtr texture;
    double dy = 0;
    if (plat->fly) {
        texture = Graphics::getTextureFromAtlas3("ShadowPlatform");
    } else {
        texture = Graphics::getTextureFromAtlas3(Background::currentPlatform);
        dy = 22;
    }
    auto image = centred(std::move(texture));
    image->setScale(float(0.5 * plat->size));
    image->setY(float(dy));
    // The holder follows the foe while the image keeps its own offset inside it. With plat->y at
    // 10, a ground platform is drawn 32 px below the foe and a shadow 10 px below.
    auto holder = std::make_unique<pf::Sprite>();
    holder->addChild(std::move(image));
    holder->setPosition(x(), float(y() + plat->y));
    platform = &level->platformLayer->addChild(std::move(holder));
}

void Foe::buildRings() {
    Level* level = Level::instance;
    if (disableRing || !level->platformLayer) return;
    auto r1 = centred(Graphics::getTextureFromAtlas3("bossBox1"));
    sizeTo(*r1, 2 * radius, 2 * radius);
    ring1_ = &level->platformLayer->addChild(std::move(r1));
    // A collision radius of -1 means that none was set, so there is no second ring to show.
    if (collisionRadius != -1) {
        auto r2 = centred(Graphics::getTextureFromAtlas3("bossBox2"));
        sizeTo(*r2, 2 * collisionRadius, 2 * collisionRadius);
        ring2_ = &level->platformLayer->addChild(std::move(r2));
    }
}

// A foe the formation has no slot for leaves everything as it was before it was built: table, ring
// index, wave count; it keeps no pointer, platform or rings, and was never put in the foe layer.
void Foe::refuse(Level& level, std::size_t tableSize, std::size_t ringIndex) {
    // Tweens go first: enterFormation may have scheduled callbacks that capture this foe, and it
    // is about to be deleted.
    if (Game::gameJuggler) Game::gameJuggler->removeTweens(*this);
    removePointer();
    removePlatform();
    removeRings();
    level.removeFoe(*this);
    // The table is cut back only if listing the foe made it longer; when a free slot was reused,
    // removeFoe alone is enough.
    if (level.foes.size() > tableSize) level.foes.resize(tableSize);
    level.foeIndex = ringIndex;
    dead = killed = true;
    skipFormation = false;
    notBack = false;
}

bool Foe::enterFormation() {
    const double delay = *params_.delay, stay = *params_.stayTime;
    const double in = *params_.inTime, out = *params_.outTime;
    // An installed slot taker decides alone; the manual and clock routes below serve only when
    // there is none.
    if (takeSlot) return takeSlot(*this, delay, stay, in, out);
    if (Formations::currentFormation == Formations::MANUAL) {
        setPosition(float(Formations::originX), float(Formations::originY));
        timeOutable = true;
        // With timeOutable set, update counts these 99 seconds down and then sends the foe off
        // through timeOut.
        lifespan = 99;
        active = true;
        return true;
    }
    // Without the formation clip: the foe keeps its place and the slot's timing (hidden through the
    // delay, active after the entry time, gone after its stay).
    pf::Juggler* clock = Game::gameJuggler.get();
    if (!clock) {
        active = true;
        return true;
    }
    if (delay > 0) {
        deactivate();
        clock->delayCall(
            *this, [this] { activate(); }, delay);
    }
    // With delay 1, entry 0.5 and stay 4, the foe appears at 1 s, becomes active at 1.5 s and
    // starts to leave at 5.5 s.
    clock->delayCall(
        *this, [this] { active = true; }, delay + in);
    // An infinite stay schedules no exit, so such a foe remains until something else removes it.
    if (std::isfinite(stay)) {
        pf::TweenProps exit{{"y", -100.0f}};
        exit.delay = delay + in + stay;
        exit.transition = pf::Transitions::EASE_IN;
        exit.onComplete = [this] { kill(); };
        Tweens::plainTween(*this, out, std::move(exit));
    }
    return true;
}

void Foe::rollBonus() {
    // When the roll yields nothing, giveItem is not called and the foe keeps the item its kind
    // gave it.
    if (const ItemType* type = itemFor(FoeRules::rollFoeBonus(score, dropSwitches()))) giveItem(type);
}

void Foe::activate() {
    if (armatureSprite) armatureSprite->setVisible(true);
    onScreen = true;
    if (pointer) pointer->setVisible(!isBoss());
    if (platform) platform->setVisible(true);
}

// Clearing onScreen does more than hide the foe: hit, hurtAllFoes and animate test it, so a foe
// waiting out its delay takes no damage and its armature stands still.
void Foe::deactivate() {
    if (armatureSprite) armatureSprite->setVisible(false);
    if (pointer) pointer->setVisible(false);
    if (platform) platform->setVisible(false);
    onScreen = false;
}

Foe& Foe::activateAt(double seconds) {
    if (activationTime != INFINITE_HP) {
        // Seconds become units of age, 60 to the second, so 2 s is 120. update turns shooting back
        // on once age gets there.
        activationTime = seconds * 60;
        shooting = false;
    }
    return *this;
}

Foe& Foe::sendToBack() {
    if (pf::Sprite* layer = parent()) layer->setChildIndex(*this, 0);
    return *this;
}

// One function runs at a time, and a new one replaces the old together with its list. The list is
// passed by reference, so a function can keep state in it between frames.
Foe& Foe::setSpecialFunction(SpecialFunction function, std::vector<double> list) {
    special_ = function;
    specialList_ = std::move(list);
    return *this;
}

void Foe::putInside(Foe* containerFoe, bool freeze) {
    container = containerFoe;
    frozen = freeze;
}

void Foe::setParentEntity(Entity* owner) {
    parentEntity = owner; // weak: reads as none once the owner is torn down
}

Entity* Foe::liveParent() {
    return parentEntity.get();
}

// ---- what kinds build on ----

void Foe::onFrame(const FrameEvent& event) {
    // Calling an empty std::function throws, so a foe whose kind registered no handler must stop
    // here.
    if (dead || !shoot_) return;
    shoot_(event);
}

void Foe::manualHere() const { Formations::setManual(x(), y()); }

void Foe::slideChild(Foe& child, Target to, bool linear) {
    if (!Game::gameJuggler) return;
    pf::TweenProps props;
    if (to.x) props.set("x", float(*to.x));
    if (to.y) props.set("y", float(*to.y));
    if (!linear) props.transition = pf::Transitions::EASE_OUT;
    Tweens::simpleTween(child, 0.5, props);
}

// An owner that is dead but still fading does not count as killed, so its parts last until kill. A
// reference that already reads as null does count.
bool Foe::ownerKilled() {
    Entity* owner = liveParent();
    return !owner || owner->killed;
}

bool Foe::enclose(Foe* inner, double dx, double dy, bool freeze) {
    if (refused_ || !inner || inner->refused_ || inner->killed || inner->dead) return false;
    // The links run both ways: the container takes its content as parent and follows it, while the
    // content points back through container, which shields it from contact.
    parentEntity = inner;
    inner->putInside(this, freeze);
    setSpecialFunction(contain, {dx, dy});
    // Run once now, so that the container is in place before its first update.
    contain(*this, specialList_);
    pf::Sprite* layer = parent();
    if (layer && inner->parent() == layer) {
        const int below = layer->getChildIndex(*inner), mine = layer->getChildIndex(*this);
        // Moving a child up shifts those above its old place down by one. With the container at 2
        // and the content at 5, index 5 ends just above the content; with the container at 7, it
        // must be 6.
        layer->setChildIndex(*this, mine < below ? below : below + 1);
    }
    return true;
}

void Foe::startCharging(double, const EffectColor* colour, double dx, double dy) {
    pf::ParticleSystem* charge = chargeParticles();
    if (!charge) return;
    // The offsets are kept because update moves the emitter along with the foe.
    chargeDX_ = dx;
    chargeDY_ = dy;
    if (colour) {
        // The tint takes the colour's hue only; the configuration keeps its own alpha, as bursts do.
        for (pf::ParticleColor* to : {&charge->config().startColor, &charge->config().endColor}) {
            to->r = colour->red;
            to->g = colour->green;
            to->b = colour->blue;
        }
    }
    charge->setEmitterPosition(float(x() + dx), float(y() + dy));
    charge->setVisible(true);
    charge->start(99);
}

void Foe::stopCharging() {
    if (pf::ParticleSystem* charge = chargeParticles()) charge->stop();
}

// ---- the pattern tick ----

void Foe::timePattern() {
    Level* level = Level::instance;
    // A waiting boss resumes only when neither the bomb nor the red effect is active. Testing this
    // before the gate lets the pattern run in the same tick.
    if (isBoss() && waiting && level && !level->isBombActive() && !level->isRedActive()) waiting = false;
    // Foes without a score ignore the firing zone, as do kinds that override alwaysInsideField.
    onScreen2 = score == 0 || alwaysInsideField() || FoeRules::insideFiringZone(x(), y());
    if (ticksAlways() || (!dead && active && shooting && !frozen && !waiting && onScreen2)) {
        pattern();
        // Counted after the call, so the first pattern call sees 0. The count stands still while
        // the gate is closed, and the pattern resumes where it stopped.
        ++p;
    }
}

// ---- the frame ----

void Foe::update() {
    Level* level = Level::instance;
    const double step = Level::inbetweenTime;

    // The order of these two tests keeps the flash for a whole frame: the first update after a hit
    // lowers the counter to 0, and the next removes the filter. Swapped, the flash would end at
    // the first update.
    if (damageFlash == 0) clearFlash();
    if (damageFlash == 1) damageFlash = 0;

    if (activationTime != -1 && age >= activationTime) {
        shooting = true;
        activationTime = -1;
    }

    // Zero offsets leave the position to a special function, as with orbit and contain, which also
    // use the parent.
    if (Entity* owner = liveParent(); owner && (offsetX != 0 || offsetY != 0))
        setPosition(float(owner->x() + offsetX), float(owner->y() + offsetY));

    if (bulletMode) {
        setX(float(x() + speedX * step * Options::enemySpeed));
        setY(float(y() + speedY * step * Options::enemySpeed));
    }

    // Runs after the offset and velocity steps so that it can override both, and before the
    // pointer and platform are moved to the result.
    if (special_) special_(*this, specialList_);

    if (pointer) pointer->setX(x());
    if (platform) platform->setPosition(x(), float(y() + (plat ? plat->y : 0)));

    if (!dead) {
        if (onScreen && armatureSprite) {
            const bool boss = isBoss();
            // Flipping visibility every frame makes an immune foe blink; a boss's rings copy the
            // state so that they blink in step.
            if (immune())
                armatureSprite->setVisible(!armatureSprite->visible());
            else
                armatureSprite->setVisible(true);
            if (boss) {
                if (ring1_) ring1_->setVisible(armatureSprite->visible());
                if (ring2_) ring2_->setVisible(armatureSprite->visible());
            }
        }
        if (pf::ParticleSystem* charge = chargeParticles())
            charge->setEmitterPosition(float(x() + chargeDX_), float(y() + chargeDY_));

        // A foe inside a living container cannot touch the player; contact returns as soon as the
        // container is dead.
        if (!container || container->dead) hitPlayer();

        if (active) {
            setX(float(x() + FoeRules::swayStep(age, xSwaySpeed, xSwayDistance, step)));
            setY(float(y() + FoeRules::swayStep(age, ySwaySpeed, ySwayDistance, step)));
            // Age grows only while the foe is alive and active, so activation times and sway do
            // not advance during formation entry.
            age += step;
        }

        if (isBoss()) {
            lifespan -= step / 60;
            if (lifespan < 0) die();
        } else if (timeOutable) {
            lifespan -= step / 60;
            if (lifespan < 0) {
                timeOut();
                // Infinity minus a step is still infinity, so timeOut is not started again while
                // the foe flies off.
                lifespan = INFINITE_HP;
            }
        }
    }

    if (!frozen) animate();

    if (isBoss()) refreshBossBar();
    if (ring1_) {
        ring1_->setPosition(x(), y());
        // The rings turn in opposite directions by a fixed amount per update, not scaled by step.
        ring1_->setRotation(float(ring1_->rotation() + 1.0 / 180));
    }
    if (ring2_) {
        ring2_->setPosition(x(), y());
        ring2_->setRotation(float(ring2_->rotation() - 1.0 / 180));
    }

    updateSpecials();

    // Must stay last: kill frees the foe, so no member may be used after it.
    if (bulletMode && BulletModeLimits{limitX, limitY, limitX2, limitY2}.outside(x(), y())) kill();
    (void)level;
}

void Foe::placeRings() {
    if (ring1_) ring1_->setPosition(x(), y());
    if (ring2_) ring2_->setPosition(x(), y());
    refreshBossBar();
}

void Foe::refreshBossBar() {
    if (!isBoss()) return;
    if (Level* level = Level::instance; level && level->hud) level->hud->updateBossBar(HP, this);
}

void Foe::initBulletMode() {
    const BulletModeLimits l = FoeRules::bulletModeLimits(radius);
    limitX = l.limitX;
    limitY = l.limitY;
    limitX2 = l.limitX2;
    limitY2 = l.limitY2;
    bulletMode = true;
}

void Foe::animate() {
    if (armature && onScreen) armature->advanceTime(Level::passedTime * Options::enemySpeed);
}

// ---- hits and contact ----

void Foe::setFlash() {
    if (armatureSprite)
        armatureSprite->setFilter(isBoss() ? Effects::brightFilterLess : Effects::brightFilter);
    damageFlash = 1;
}

void Foe::clearFlash() {
    if (armatureSprite && armatureSprite->filter()) armatureSprite->setFilter(nullptr);
}

void Foe::hit(double damage) {
    if (dead || superArmor || !onScreen) return;
    Game::addComboTime(60);
    HP -= damage;
    // Infinite HP is unchanged by the subtraction, so an invulnerable foe never flashes. A flash
    // already running is not restarted.
    if (damageFlash == 0 && HP != INFINITE_HP && !Options::pixelatedMode && Options::flickering) setFlash();
    refreshBossBar();
    if (HP > 0) {
        // Below 120 HP the second sound replaces the first, if the kind has one. A killing hit
        // plays neither, leaving the sound to die.
        if (hitSound2 != 0 && HP < 120)
            Main::playSound(hitSound2, FOE_HIT_CHANNEL);
        else if (hitSound != 0)
            Main::playSound(hitSound, FOE_HIT_CHANNEL);
    }
    onHit();
    // HP is read again after onHit, so a hook that restores it can prevent the death.
    if (HP <= 0) die();
}

void Foe::hitPlayer() {
    Level* level = Level::instance;
    if (!level) return;
    for (std::size_t i = 0; i < level->players.size(); ++i) {
        // Tested for each player again, because the 200 damage from one contact can finish the foe
        // before the next player is looked at.
        if (superArmor || HP == INFINITE_HP || HP <= 0) return;
        if (Options::invincibility && !Options::survivalMode) return;
        Player* player = level->players[i];
        if (!player) continue;
        const double dx = player->x() - x(), dy = player->y() - y();
        // Distances are compared squared, which saves a root. The foe is hurt only if
        // player->hit() reports true.
        if (FoeRules::touches(dx * dx + dy * dy, collisionRadius, radius) && player->hit()) hit(200);
    }
}

// ---- leaving ----

void Foe::timeOut() {
    // Pending formation tweens and calls would otherwise compete with the flight, or free the foe
    // in the middle of it.
    if (Game::gameJuggler) Game::gameJuggler->removeTweens(*this);
    // From here on hits and contact have no effect, and the foe blinks as it leaves.
    superArmor = true;
    if (!Game::gameJuggler) {
        active = false;
        return;
    }
    // A foe already above the top edge flies for no time (a negative time is no flight at all).
    pf::TweenProps flight{{"y", -100.0f}};
    flight.transition = pf::Transitions::EASE_IN;
    // Switching active off at the start of the flight stops the pattern and the sway, which would
    // pull against the tween.
    flight.onStart = [this] { active = false; };
    flight.onComplete = [this] { kill(); };
    Tweens::plainTween(*this, FoeRules::timeOutSeconds(y()), std::move(flight));
}

void Foe::die(bool silent) {
    Level* level = Level::instance;
    const bool boss = isBoss();
    if (boss) {
        Game::addCombo(10);
        // A boss with more to come moves to its next pattern and ends the wave without being
        // marked dead, so none of the score, drop or removal steps below run.
        if (FoeRules::bossGoesOn(patternNumber, Game::bonus, Game::gameover, Game::isBonus,
                                 Options::startWave, Options::allBonus)) {
            nextPattern();
            if (level) level->endWave();
            return;
        }
    }
    if (dead) return;

    if (score > 0) {
        if (!boss && countedInLevel) {
            // Clearing the flag together with the decrement keeps a foe from being taken out of
            // foeCount twice.
            countedInLevel = false;
            if (level) --level->foeCount;
        }
        removePointer();
        ++Game::foesMax;
    }
    removePlatform();
    if (score > 0) {
        displayScore();
        if (Game::multiplier != 1) displayScore(0, "x" + std::to_string(Game::multiplier));
    }
    Game::addComboTime(60);
    if (score > 0) {
        ++Game::foesKilled;
        ++Achievements::totalKills;
    }
    if (boss) {
        if (level) level->bossDead = true;
        bossCoins();
        bossCoins();
        bossCoins();
        dropItem2();
    }
    // A silent death skips only the hook, burst and sounds; score, drops and combo still apply.
    if (!silent) {
        onDeath();
        setParticleOrigin(x(), y());
        createParticle();
        if (dieSound != 0) Main::playSound(dieSound);
        if (dieSound2 != 0) Main::playSound(dieSound2);
    }
    Game::foesScore += score;
    // A boss is left out because its coins and combo were already given above.
    if (score > 0 && !boss) {
        dropItem();
        Game::addCombo(1);
    }
    if (pf::ParticleSystem* charge = chargeParticles()) {
        charge->stop();
        charge->setVisible(false);
    }
    if (boss) {
        if (level && level->hud) level->hud->removeBossBar();
        if (level) level->endWave();
    }
    // Set before kill can run, since kill reads it to tell a defeated foe from an escaped one.
    dead = true;
    deathAnimation();
}

void Foe::moveToFadeLayer() {
    Level* level = Level::instance;
    if (!level || !level->foeFadeLayer || !parent() || parent() == level->foeFadeLayer) return;
    // The foe's ownership is held by this local pointer between the two layers; letting it go out
    // of scope unused would delete the foe.
    std::unique_ptr<pf::DisplayObject> self = releaseFromParent();
    level->foeFadeLayer->addChild(std::move(self));
}

void Foe::deathAnimation() {
    clearFlash();
    removeRings();
    // A boss gets no fade and no kill call here; it stays in its layer playing the animation.
    if (isBoss()) {
        if (armature) armature->play("dead");
        Effects::screenShake(8);
        return;
    }
    moveToFadeLayer();
    const double seconds = 1 * Options::enemySpeed;
    pf::Juggler* clock = Game::gameJuggler.get();
    if (!clock) return;
    if (armatureSprite) {
        armatureSprite->setAlpha(0.99f);
        // The body fades while turning to a random angle: a draw of 0.7 gives 0.7 * 5 - 2.5 = 1.
        clock->tween(*armatureSprite, seconds)
            .to("alpha", 0)
            .to("rotation", float(pf::Random::next() * 5 - 2.5))
            .transition(pf::Transitions::EASE_OUT);
    }
    clock->delayCall(
        *this, [this] { kill(); }, seconds);
}

void Foe::kill() {
    clearFlash();
    if (killed) return;
    Level* level = Level::instance;
    if (isBoss()) countedInLevel = false; // a boss is counted out by its fight, never here
    // A scoring foe that leaves without dying raises foesMax but not foesKilled and costs the
    // level its perfect mark. For a dead foe, die has already done the counting.
    if (score > 0 && !dead) {
        if (countedInLevel) {
            countedInLevel = false;
            if (level) --level->foeCount;
        }
        if (level) level->perfect = false;
        ++Game::foesMax;
    }
    removePointer();
    removePlatform();
    removeRings(); // a foe that never died still has its rings on the platform layer
    stopCharging();
    killed = true;
    // Unlisted before teardown, so the table never holds a pointer to a freed foe.
    if (tableLevel) tableLevel->removeFoe(*this);
    teardown(); // frees the foe: nothing may follow
}

void Foe::removePointer() {
    if (!pointer) return;
    pf::Image* image = pointer;
    // The member is cleared before the image is destroyed, so it cannot dangle, and a second call
    // does nothing. That lets die and kill both call this.
    pointer = nullptr;
    image->removeFromParent(true);
}

void Foe::removePlatform() {
    if (!platform) return;
    pf::Sprite* holder = platform;
    platform = nullptr;
    holder->removeFromParent(true);
}

void Foe::removeRings() {
    // Looping over the addresses of the members lets each one be nulled before its image is
    // destroyed.
    for (pf::Image** ring : {&ring1_, &ring2_}) {
        if (!*ring) continue;
        pf::Image* image = *ring;
        *ring = nullptr;
        image->removeFromParent(true);
    }
}

// ---- drops ----

void Foe::bossCoins() {
    const CoinShower shower = FoeRules::coinShower(Options::startWorld, PowerUp::None);
    // Each kind of coin borrows the foe's own item and items fields for one ordinary drop,
    // overwriting what was there; a count of zero is skipped.
    auto drop = [this](const ItemType& type, int count) {
        if (count <= 0) return;
        item = &type;
        items = count;
        dropItem(false);
    };
    drop(Item::COPPER_COIN, shower.copper);
    drop(Item::SILVER_COIN, shower.silver);
    drop(Item::GOLD_COIN, shower.gold);
    drop(Item::RUPEE_GREEN, shower.green);
    drop(Item::RUPEE_BLUE, shower.blue);
    const ItemType* last = itemFor(FoeRules::rollBossPowerUp(dropSwitches()));
    // When no power-up is rolled a gem takes its place, so the shower always ends with one extra
    // item.
    if (!last) last = shower.lastGemBlue ? &Item::RUPEE_BLUE : &Item::RUPEE_GREEN;
    drop(*last, 1);
    // Cleared so that the last item of the shower does not linger as the foe's own.
    item = nullptr;
}

// ---- aiming and bursts ----

void Foe::targetNearestPlayer() {
    targetPlayer = getNearestPlayerTo(x(), y());
}

double Foe::getAngleToPlayer(const Player* target, bool) const {
    // Aiming starts from the shared bullet origin, not from the foe, so the origin must be set
    // before this call. With no player to aim at, the result is 90.
    if (!target) target = getNearestPlayerTo(Bullet::originX, Bullet::originY);
    if (!target) return 90;
    return angleBetween(Bullet::originX, Bullet::originY, target->x(), target->y());
}

void Foe::bulletExplosion(int count, const ProjectileType& type, bool fromHere) {
    // The origin is shared by all bullets and stays here after the burst. With fromHere false, the
    // caller's own origin is used.
    if (fromHere) Bullet::setOrigin(x(), y());
    kit::spread(type, count, 1.5, 2);
}

// ---- special functions ----

void Foe::orbit(Foe& foe, std::vector<double>& list) {
    Entity* owner = foe.liveParent();
    if (owner && !owner->killed) {
        // Age, which drives both the angle and the widening radius, grows only in an active foe.
        foe.active = true;
        const double ramp = list.size() > 4 ? list[4] : 30;
        double r = list.size() > 0 ? list[0] : 0;
        // The orbit opens out from the owner: with radius 60 and ramp 30, the foe is 30 px away at
        // age 15.
        if (foe.age < ramp) r *= foe.age / ramp;
        // The angle is worked out in degrees, then converted: at 2 per step from 90, age 45 gives
        // 180, which is straight to the left of the owner.
        const double a =
            (foe.age * (list.size() > 1 ? list[1] : 0) + (list.size() > 2 ? list[2] : 0)) * PI / 180;
        foe.setPosition(float(owner->x() + pf::trig::cos(a) * r), float(owner->y() + pf::trig::sin(a) * r));
        return;
    }
    // Once the owner is gone the foe is cut loose; clearing special_ makes this branch run only
    // once.
    foe.parentEntity = nullptr;
    foe.speedX = foe.speedY = 0;
    foe.special_ = nullptr;
    if (list.size() > 3 && list[3] != 0) foe.die(true);
    if (Game::gameJuggler) {
        // A foe let go near the top, left or right edge slides to 50 px inside within a second;
        // one at x 20 moves to 50.
        if (foe.y() < 50) Tweens::plainTween(foe, 1, {{"y", 50.0f}});
        if (foe.x() < 50) Tweens::plainTween(foe, 1, {{"x", 50.0f}});
        if (foe.x() > Level::width - 50) Tweens::plainTween(foe, 1, {{"x", float(Level::width - 50)}});
    }
}

void Foe::contain(Foe& foe, std::vector<double>& list) {
    Entity* owner = foe.liveParent();
    // Tests dead where orbit tests killed, so a container lets go as soon as its content dies and
    // does not follow it through the fade.
    if (owner && !owner->dead) {
        foe.setPosition(float(owner->x() + (list.size() > 0 ? list[0] : 0)),
                        float(owner->y() + (list.size() > 1 ? list[1] : 0)));
        return;
    }
    foe.parentEntity = nullptr;
    foe.speedX = foe.speedY = 0;
    foe.special_ = nullptr;
}
