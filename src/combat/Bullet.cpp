#include "combat/Bullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "combat/BulletDrawTable.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/system/Random.h"
#include "platform/system/Trig.h"
#include "platform/tween/Juggler.h"
#include "progression/Achievements.h"

namespace {

constexpr double DEG = std::numbers::pi / 180.0;
constexpr std::size_t PREFETCH_AHEAD = 16;

// Textures by record, resolved on the first bullet of each record instead of by name at every spawn.
// Flushed when atlas 4 is replaced.
struct TextureCache {
    const void* atlas = nullptr;
    std::array<pf::TexturePtr, Bullets::RECORDS> byRecord;
    pf::TexturePtr pureDot;

    const pf::TexturePtr& of(const ProjectileType& type) {
        check();
        auto& slot = byRecord[std::size_t(&type - Bullets::table)];
        if (!slot) slot = Graphics::getTextureFromAtlas(type.graphic);
        return slot;
    }
    const pf::TexturePtr& dot() {
        check();
        if (!pureDot) pureDot = Graphics::getTextureFromAtlas("PureDot");
        return pureDot;
    }
    void check() {
        if (atlas == Main::textures4.get()) return;
        atlas = Main::textures4.get();
        byRecord.fill(nullptr);
        pureDot = nullptr;
    }
};

TextureCache& textures() {
    static TextureCache cache;
    return cache;
}

bool isRecord(const ProjectileType& type) {
    return &type >= Bullets::table && &type < Bullets::table + Bullets::RECORDS;
}

} // namespace

Bullet::Bullet() {
    useImage(image_);
    image_.setVisible(false);
}

Bullet::~Bullet() = default;

Bullet& Bullet::inertBullet() {
    static Bullet* inert = new Bullet(); // never torn down: it is in no table and on no layer
    return *inert;
}

namespace {

constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;

std::size_t poolBytes() {
    return (Bullet::SLOTS * sizeof(Bullet) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}

} // namespace

void Bullet::PoolDeleter::operator()(Bullet* pool) const {
    BulletDrawTable::instance().detachPool();
    for (std::size_t i = 0; i < SLOTS; ++i)
        pool[i].~Bullet();
    std::free(pool);
}

Bullet::Pool& Bullet::pool() {
    struct Holder {
        // Objects of static storage go in the reverse order of their making: the table, made first, is
        // still there while the pool's teardown detaches from it and its bullets leave their records.
        Holder() { BulletDrawTable::instance(); }
        Pool pool;
    };
    static Holder holder;
    return holder.pool;
}

Bullet& Bullet::pooled(std::size_t slot) {
    Pool& owner = pool();
    if (!owner) {
        // One block on huge pages where the system allows: the frame's walk over 40,000 bullets then
        // stays clear of page-table misses.
        void* mem = std::aligned_alloc(HUGE_PAGE, poolBytes());
        if (!mem) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(mem, poolBytes(), MADV_HUGEPAGE);
#endif
        auto* pool = static_cast<Bullet*>(mem);
        for (std::size_t i = 0; i < SLOTS; ++i)
            ::new (static_cast<void*>(pool + i)) Bullet();
        owner.reset(pool);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        BulletDrawTable::instance().attachPool(pool, sizeof(Bullet), SLOTS, offsetof(Bullet, image_));
#pragma GCC diagnostic pop
    }
    return owner.get()[slot];
}

void Bullet::reset() {
    killAllBullets();
    pool().reset();
    originX = originY = 0;
    bulletsDisabled = 0;
    textures().atlas = nullptr;
    textures().check();
}

Bullet& Bullet::create(double angle, double speed, const ProjectileType& type, BulletBehavior behavior,
                       const BehaviorParams& params) {
    Level* level = Level::instance;
    if (bulletsDisabled > 0 || !level) {
        Bullet& b = inertBullet();
        b.clearState();
        // Refused: whatever takes it for a carrier or a parent sees it as removed already.
        b.killed = true;
        return b;
    }
    const std::size_t slot = level->bulletIndex;
    // The ring has come round to a bullet still in play: it goes now rather than linger outside the table.
    if (slot < level->bullets.size()) {
        if (Bullet* old = level->bullets[slot]) old->kill();
    }
    Bullet& b = pooled(slot);
    if (!b.killed && b.index >= 0) b.kill(); // left alive by a table swap: never share the object
    b.spawn(slot, angle, speed, type, behavior, params);

    if (slot >= level->bullets.size()) level->bullets.resize(slot + 1, nullptr);
    level->bullets[slot] = &b;
    level->markBulletSlot(slot);
    b.tableLevel = level;
    b.tableIndex = int(slot);
    ++level->bulletCount;
    level->bulletIndex = slot + 1 >= SLOTS ? 0 : slot + 1;
    if (level->bulletLayer) {
        // Room for twice the table: a layer closes its holes only when it is full, so with a full field
        // (every new bullet replacing one) that stays a rare sweep instead of one per bullet.
        level->bulletLayer->reserveChildren(2 * SLOTS);
        level->bulletLayer->addChild(b);
        BulletDrawTable& table = BulletDrawTable::instance();
        if (level->bulletLayer->childPainter() != &table) level->bulletLayer->setChildPainter(&table);
    }
    if (FieldLog::listener) FieldLog::listener->bulletMade(b);
    return b;
}

void Bullet::clearState() {
    speedX = speedY = 0;
    age = 0;
    radius = radiusGraze = 0;
    rotationSpeed = 0;
    limitX = limitY = limitX2 = limitY2 = 0;
    behavior = nullptr;
    pulsate = false;
    grazed = false;
    speed = angle = 0;
    scale = 0;
    type = nullptr;
    index = -1;
    p = tempInt = tempNum = tempNum2 = 0;
    params = {};
    behavior2 = nullptr;
    params2 = {};
    hasPattern2 = false;
    parentEntity.reset();
    targetPlayer = nullptr;
    targetFoe = nullptr;
    score = 10;
    dead = false;
    killed = false;
}

void Bullet::spawn(std::size_t slot, double angle_, double speed_, const ProjectileType& type_,
                   BulletBehavior behavior_, const BehaviorParams& params_) {
    clearState();
    ++serial_;
    index = int(slot);
    type = &type_;
    const int margin = type_.space;
    if (type_.score != 0) score = type_.score;
    speed = speed_;
    angle = angle_;
    setPosition(float(originX), float(originY));
    behavior = behavior_;
    params = params_;
    scale = type_.scale;
    velocityFromAngle();
    setRotation(float(angle_ * DEG + std::numbers::pi / 2), float(-sinAngle_), float(cosAngle_));
    radius = type_.radius;
    radiusGraze = radius + 20 + radius / 2;
    rotationSpeed = type_.spin;
    pulsate = type_.pulsate;
    extraReads_[slot] = std::uint8_t((behavior_ == &Bullets::orbit ? READS_PARENT : 0) |
                                     (pulsate && !Options::pureDots ? READS_IMAGE : 0));

    image_.setVisible(true);
    image_.setAlpha(1);
    image_.setColor(0xFFFFFF);
    if (Options::pureDots) {
        image_.setTexture(textures().dot());
        image_.readjustSize();
        image_.setScale(1);
        image_.setPivot(image_.width() / 2, image_.height() / 2);
        image_.setWidth(float(2.15 * radius));
        image_.setHeight(float(2.15 * radius));
    } else {
        image_.setTexture(isRecord(type_) ? textures().of(type_)
                                          : Graphics::getTextureFromAtlas(type_.graphic));
        image_.readjustSize();
        image_.setScale(1);
        image_.setPivot(image_.width() / 2, image_.height() / 2);
        image_.setScale(float(scale));
    }
    setAlpha(1);
    setScale(1);
    setVisible(true);
    setBlendMode(Options::screenBlendMode ? pf::BlendMode::Screen : pf::BlendMode::Auto);

    const double edge = 3 * radius + margin;
    limitX = int(Level::width + edge);
    limitY = int(Level::height + edge);
    limitX2 = limitY2 = int(-edge);

    if (Options::showHitboxes) {
        if (!hitBox_) {
            hitBox_ = std::make_unique<pf::Image>();
            addChild(*hitBox_);
        }
        hitBox_->setTexture(textures().dot());
        hitBox_->readjustSize();
        hitBox_->setScale(1);
        hitBox_->setPivot(hitBox_->width() / 2, hitBox_->height() / 2);
        hitBox_->setWidth(float(1.7 * radius));
        hitBox_->setHeight(float(1.7 * radius));
        hitBox_->setVisible(true);
        setChildIndex(*hitBox_, numChildren() - 1);
    } else if (hitBox_) {
        hitBox_->setVisible(false);
    }
    // With its marker shown the bullet draws as a tree of two. A pulsing image's scale changes in flight:
    // the draw takes its transform from the image itself.
    BulletDrawTable::instance().take(slot, image_, !(hitBox_ && hitBox_->visible()),
                                     pulsate && !Options::pureDots);
}

void PlayerProbe::take(const Level* level) {
    count = 0;
    exactOnly = false;
    anyShield = false;
    maxRadius3 = 0;
    if (!level) return;
    for (const Player* pl : level->players) {
        if (!pl) continue;
        if (count == CAPACITY) {
            exactOnly = true;
            return;
        }
        x[count] = pl->x();
        y[count] = pl->y();
        radius3[count] = pl->radius3;
        shieldOn[count] = pl->shieldOn;
        anyShield = anyShield || pl->shieldOn;
        if (count == 0) {
            minX = maxX = x[0];
            minY = maxY = y[0];
        } else {
            minX = std::min(minX, x[count]);
            maxX = std::max(maxX, x[count]);
            minY = std::min(minY, y[count]);
            maxY = std::max(maxY, y[count]);
        }
        maxRadius3 = std::max(maxRadius3, radius3[count]);
        ++count;
    }
}

bool PlayerProbe::reachesAPlayer(double bx, double by, double radius, double shield, double radiusGraze) const {
    // Each player with the same arithmetic as the full test, so it rejects exactly what that would: with
    // the shield down, a bullet between its body and the shield ring does nothing.
    const double shield2 = shield * shield, body2 = radius * radius;
    for (int k = 0; k < count; ++k) {
        const double dx = bx - x[k], dy = by - y[k];
        const double d2 = dx * dx + dy * dy;
        const double graze = radiusGraze + radius3[k];
        if (!(d2 > (shieldOn[k] ? shield2 : body2) && d2 > graze * graze)) return true;
    }
    return false;
}

void Bullet::updateTable(Level& level) {
    PlayerProbe probe;
    probe.take(Level::instance); // the players the full tests meet
    struct Walk {
        explicit Walk(PlayerProbe& p) { walkProbe_ = &p; }
        ~Walk() { walkProbe_ = nullptr; }
    } walk(probe);
    // Slot order, as a walk over every slot, but a word of slots none of which holds a bullet is passed
    // over at once. A bullet made during the walk in a slot above the one being visited is visited too
    // (its word's bit is set before the walk gets there), one made below it is not.
    const std::size_t n = level.bullets.size();
    std::vector<std::uint64_t>& live = level.bulletSlots;
    for (std::size_t w = 0; w * 64 < n && w < live.size(); ++w) {
        if (live[w] == 0) continue;
        for (std::size_t i = w * 64, end = std::min(n, i + 64); i < end; ++i) {
            if (i >= level.bullets.size()) return; // the table emptied under the walk
            if (Bullet* b = level.bullets[i]) b->step(probe);
            else live[w] &= ~(std::uint64_t(1) << (i % 64));
        }
    }
}

void Bullet::update() {
    if (walkProbe_) return step(*walkProbe_);
    PlayerProbe probe;
    probe.take(Level::instance);
    step(probe);
}

// Where a bullet's per-frame fields lie: the display transform and the entity's motion fields after it up
// to `killed` (two cache lines), then the bullet's own two lines from radiusGraze.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void Bullet::step(PlayerProbe& probe) {
    static constexpr std::size_t hotEntityEnd = offsetof(Bullet, killed) + 1;
    static constexpr std::size_t hotBulletBegin = offsetof(Bullet, radiusGraze);
    static_assert(hotBulletBegin % 128 == 0);
    // The level walks its table in slot order, which is pool order: fetch a few bullets ahead.
    if (index >= 0 && std::size_t(index) + PREFETCH_AHEAD < SLOTS) {
        const char* ahead = reinterpret_cast<const char*>(this + PREFETCH_AHEAD);
        for (std::size_t line = TRANSFORM_OFFSET; line < hotEntityEnd; line += 64)
            __builtin_prefetch(ahead + line, 1);
        __builtin_prefetch(ahead + hotBulletBegin, 1);
        __builtin_prefetch(ahead + hotBulletBegin + 64, 1);
        // What only some bullets read, as far ahead.
        if (const std::uint8_t extra = extraReads_[std::size_t(index) + PREFETCH_AHEAD]) {
            const Bullet& next = this[PREFETCH_AHEAD];
            if (extra & READS_PARENT) __builtin_prefetch(&next.parentEntity);
            if (extra & READS_IMAGE) __builtin_prefetch(next.image_.transformAddress(), 1);
        }
    }
    const double step = Level::inbetweenTime;
    const double es = Options::enemySpeed;
    age += step * es;
    if (!dead && Level::instance && probe.mayReach(x(), y(), radius, radius + 70, radiusGraze)) {
        touchPlayers(probe);
        if (killed) return;
    }
    if (pulsate && !Options::pureDots && Options::flickering)
        image_.setScale(float(scale + Bullets::pulsePhase(age) / 40.0));
    if (index >= 0 && (extraReads_[std::size_t(index)] & RETAKE_DRAW)) retakeDrawRecord();
    const float nx = float(x() + speedX * step * es);
    const float ny = float(y() + speedY * step * es);
    setPosition(nx, ny);
    if (behavior) {
        const std::uint32_t s = serial_;
        behavior(*this, params);
        if (serial_ != s || killed) return;
    }
    if (rotationSpeed != 0) setRotation(float(rotation() + rotationSpeed * step));
    const double bx = x(), by = y();
    if ((by < limitY2 || by > limitY || bx > limitX || bx < limitX2) && behavior != &Bullets::orbit) kill();
}
#pragma GCC diagnostic pop

void Bullet::hitPlayer() {
    PlayerProbe probe;
    probe.take(Level::instance);
    if (Level::instance && probe.mayReach(x(), y(), radius, radius + 70, radiusGraze)) touchPlayers(probe);
}

void Bullet::touchPlayers(PlayerProbe& probe) {
    Level* level = Level::instance;
    const double bx = x(), by = y();
    const double shield = radius + 70;
    const double r2 = radius * radius;
    const double shield2 = shield * shield;
    const bool cheat = Options::invincibility && !Options::survivalMode;
    bool touched = false;
    for (Player* pl : level->players) {
        if (!pl) continue;
        const double dx = bx - pl->x(), dy = by - pl->y();
        const double d2 = dx * dx + dy * dy;
        // Nothing acts beyond the shield and graze rings.
        const double graze = radiusGraze + pl->radius3;
        if (d2 > shield2 && d2 > graze * graze) continue;
        if (pl->shieldOn && d2 <= shield2 && pl->hittable()) {
            touched = true;
            reflect(getAngleToPlayer(pl), *pl);
            ++Achievements::bounceCount;
            Achievements::unlock(Achievements::shield, Achievements::bounceCount);
        } else if (d2 <= r2) {
            if (cheat) break; // the cheat ends this bullet's tests
            touched = true;
            if (pl->hit()) hitAnimation(0.5);
        } else if (d2 <= graze * graze && pl->hittable() && !cheat) {
            touched = true;
            this->graze(*pl);
        }
    }
    // A hit or graze runs the player's own code: what the rest of the walk sees is taken again.
    if (touched) probe.take(level);
}

void Bullet::reflect(double angleDegrees, Player& player) {
    Shot::setOrigin(x(), y());
    Shot::create(angleDegrees, -(speed + 5 + pf::Random::next()), Bullets::shieldShot, &player);
    Main::playSound(9, 3);
    hitAnimation(0.2);
}

void Bullet::graze(Player& player) {
    if (grazed) return;
    score *= 2;
    Game::addComboTime(60);
    player.grazeEffect(*this);
    Main::playSound(9, 3);
    grazed = true;
    ++Game::grazeCount;
    Game::grazeScore += score;
    Game::bulletScore += score;
    displayScore(0, {}, 0, 12);
    bounceAnimation(1.4, 0.1);
}

void Bullet::bounceAnimation(double factor, double seconds) {
    Entity::bounceAnimation(factor, seconds);
    // The pulse tweens the image: drawn the ordinary way until it is over.
    if (inert() || dead) return;
    BulletDrawTable::instance().setDrawable(std::size_t(index), false);
    extraReads_[std::size_t(index)] |= RETAKE_DRAW;
}

void Bullet::retakeDrawRecord() {
    if (image_.hasTweenLinks()) return;
    extraReads_[std::size_t(index)] &= std::uint8_t(~RETAKE_DRAW);
    if (!dead)
        BulletDrawTable::instance().take(std::size_t(index), image_, !(hitBox_ && hitBox_->visible()),
                                         pulsate && !Options::pureDots);
}

void Bullet::moveToLayer(pf::Sprite* layer) {
    if (!layer) return;
    removeFromParent();
    layer->reserveChildren(2 * SLOTS); // as in create: endings come and go by the thousand
    layer->addChild(*this);
}

bool Bullet::beginEnding() {
    if (inert()) return false;
    BulletDrawTable::instance().setDrawable(std::size_t(index), false);
    dead = true;
    pulsate = false;
    image_.setAlpha(0.99f);
    if (Level::instance) moveToLayer(Level::instance->topLayer);
    if (!Game::gameJuggler) {
        kill();
        return false;
    }
    return true;
}

void Bullet::hitAnimation(double seconds) {
    if (!beginEnding()) return;
    const float s2 = image_.scaleX() * 2;
    Game::gameJuggler->removeTweens(image_);
    Game::gameJuggler->tween(image_, seconds)
        .to("alpha", 0)
        .to("scaleX", s2)
        .to("scaleY", float(image_.scaleY() * 2))
        .onComplete([this] { kill(); });
}

void Bullet::fadeAnimation() {
    if (!beginEnding()) return;
    Game::gameJuggler->tween(image_, 0.3).to("alpha", 0).onComplete([this] { kill(); });
}

void Bullet::explodeAnimation() {
    if (inert()) return;
    BulletDrawTable::instance().setDrawable(std::size_t(index), false);
    dead = true;
    pulsate = false;
    speedX = speedY = 0;
    if (Level::instance) moveToLayer(Level::instance->bulletLayer);
    if (!Game::gameJuggler) return kill();
    const float s3 = image_.scaleX() * 3;
    Game::gameJuggler->removeTweens(image_);
    Game::gameJuggler->tween(image_, 0.1)
        .to("scaleX", s3)
        .to("scaleY", float(image_.scaleY() * 3))
        .transition(pf::Transitions::EASE_IN_OUT)
        .reverse(true)
        .repeatCount(2)
        .onComplete([this] { kill(); });
}

void Bullet::teardownLight() {
    // The pooled object stays; what made it a bullet goes: tweens on it and its image, links to it
    // (orbiting children), its place on a layer.
    cancelTweens();
    image_.cancelTweens();
    if (index >= 0) BulletDrawTable::instance().setDrawable(std::size_t(index), false);
    image_.setVisible(false);
    image_.setTexture(nullptr);
    if (hitBox_) hitBox_->setVisible(false);
    removeFromParent();
}

void Bullet::kill() {
    if (killed || inert()) return;
    killed = true;
    dead = true;
    if (Level* level = Level::instance) {
        // A slot already handed to another bullet keeps it.
        if (std::size_t(index) < level->bullets.size() && level->bullets[index] == this) {
            level->bullets[index] = nullptr;
            --level->bulletCount;
        }
    }
    tableLevel = nullptr;
    tableIndex = -1;
    teardownLight();
}

void Bullet::killAllBullets() {
    Level* level = Level::instance;
    if (!level) return;
    for (Bullet* b : level->bullets) {
        if (!b || b->killed) continue;
        b->killed = true;
        b->dead = true;
        b->tableLevel = nullptr;
        b->tableIndex = -1;
        b->teardownLight();
    }
    level->bulletCount = 0;
    level->bulletIndex = 0;
    level->bullets.clear(); // keeps its capacity: the next level fills it without reallocating
    level->clearBulletSlots();
    level->patternSlots.clear();
}

void Bullet::velocityFromNewAngle() {
    const auto sc = pf::trig::sinCos(angle * DEG);
    trigAngle_ = angle;
    cosAngle_ = sc.cos;
    sinAngle_ = sc.sin;
    speedX = sc.cos * speed;
    speedY = sc.sin * speed;
}

void Bullet::rotate(double degrees) {
    angle += degrees * Level::inbetweenTime * Options::enemySpeed;
    velocityFromAngle();
    // Drawn nose first: the angle turned a quarter, whose cosine and sine follow from the angle's own.
    if (rotationSpeed == 0)
        setRotation(float(angle * DEG + std::numbers::pi / 2), float(-sinAngle_), float(cosAngle_));
}

void Bullet::setAltFunction(BulletBehavior function, const BehaviorParams& list) {
    behavior2 = function;
    params2 = list;
    hasPattern2 = function != nullptr && !inert();
    if (hasPattern2 && tableLevel && tableIndex >= 0) tableLevel->markPatternSlot(std::size_t(tableIndex));
}

void Bullet::timePattern() {
    if (!behavior2) {
        hasPattern2 = false;
        return;
    }
    ++p;
    const std::uint32_t s = serial_;
    behavior2(*this, params2);
    if (serial_ == s && !behavior2) hasPattern2 = false;
}
