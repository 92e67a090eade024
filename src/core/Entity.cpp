/*
 * Gives everything on the field its shared behaviour: building and freeing its picture, particles,
 * item drops, aiming, and short-lived effects such as waves and floating texts. A picture is
 * either an image or an armature, chosen by boned; the entity keeps pointers to its parts, and
 * teardown frees them before release lets go of the entity itself. Aiming reads the level's lists
 * of players and foes and returns angles in degrees. Effects are added to the level's layers and
 * not to the entity, so they outlive it and are removed by their own tweens. Most of these methods
 * quietly do nothing when there is no level.
 */
#include "core/Entity.h"

#include <algorithm>
#include <cmath>

#include "combat/Boss.h"
#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Bones.h"
#include "core/Effects.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/armature/Armature.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/system/Trig.h"
#include "platform/tween/Juggler.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DROP_MARGIN = 120;

// An image of atlas 4 with its pivot at its centre, or null when the atlas has no such name.
std::unique_ptr<pf::Image> centredImage(std::string_view name) {
    pf::TexturePtr texture = Graphics::getTextureFromAtlas(name);
    if (!texture) return nullptr;
    auto image = std::make_unique<pf::Image>(std::move(texture));
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

// Removes an effect image from its layer when its tween ends (the layer owns it, so it is freed).
pf::Callback removeWhenDone(pf::DisplayObject& object) {
    // The callback holds a plain reference, so the object must still exist when its tween
    // completes; nothing else may free it earlier without ending the tween.
    return [&object] { object.removeFromParent(true); };
}

// Where a floating text's box goes so that its lettering lies wholly on the field: moved, never shrunk,
// and left where it was put when it fits (or draws nothing). A text wider than the field keeps its left
// end on it.
void keepOnField(const pf::TextField& field, double& left, double& top) {
    const pf::Rect ink = field.textBounds();
    if (ink.width <= 0 || ink.height <= 0) return;
    // The left or top check comes last, so it wins when the lettering is too large for both edges.
    // The box may start outside the field, since only the ink counts: with at -20 and ink starting
    // 5 in, at becomes -5 and the ink begins at 0.
    auto fit = [](double& at, double inkAt, double inkSize, double fieldSize) {
        if (at + inkAt + inkSize > fieldSize) at = fieldSize - inkAt - inkSize;
        if (at + inkAt < 0) at = -inkAt;
    };
    fit(left, ink.x, ink.width, Level::width);
    fit(top, ink.y, ink.height, Level::height);
}

// The top a floating text placed by keepOnField rises to: `rise` pixels up, but its lettering stops at the
// field's top edge.
double riseOnField(const pf::TextField& field, double top, double rise) {
    const pf::Rect ink = field.textBounds();
    if (ink.width <= 0 || ink.height <= 0) return top - rise;
    // A top of 30 with a rise of 80 would end at -50; if the ink starts 8 below the box's top, the
    // rise stops at -8, where the lettering touches the edge.
    return std::max(top - rise, double(-ink.y));
}

} // namespace

Entity::Entity() = default;

Entity::~Entity() = default;

// Only marks the entity. Its picture, particles and place on the layer stay until one of the
// teardown methods runs.
void Entity::kill() {
    dead = true;
    killed = true;
}

void Entity::initFonts() {
    pf::BitmapFont::registerGameFonts();
}

// ---- teardown ----

void Entity::disposeArmature() {
    if (!armature) return;
    armature->dispose(); // stops it for good and drops its listeners
    // This pointer refers to the armature freed on the next line, so it is cleared first.
    armatureSprite = nullptr;
    armature.reset(); // leaves the entity on the way out
}

void Entity::disposeImage() {
    if (!i) return;
    pf::Image* image = i;
    // The pointers are cleared before the image goes, so nothing reached during removal sees a
    // dying image. hbc may name the same image and would otherwise be left dangling.
    i = nullptr;
    if (image == hbc) hbc = nullptr;
    image->removeFromParent(true);
}

void Entity::disposeParticles() {
    for (auto* system : {&particles, &particles2}) {
        if (!*system) continue;
        (*system)->dispose(); // emission ends and it no longer advances
        system->reset();      // leaves its layer on the way out
    }
}

void Entity::release() {
    // Whatever the entity owned is gone already; cut what still refers to the entity itself (tweens
    // and delayed calls on any clock, armature and particle listeners bound to it).
    cancelTweens();
    // An entity without a parent is only disposed; its memory stays with whoever holds it.
    if (parent())
        removeFromParent(true); // an owned entity is freed here: nothing may follow
    else
        dispose();
}

// The parts go first and release last, because release may free the entity. A caller must not
// touch the entity after this returns.
void Entity::teardown() {
    killed = true;
    disposeArmature();
    disposeImage();
    disposeParticles();
    release();
}

// Skips the armature and the particle systems, so it suits an entity that has neither. As with
// teardown, the entity may be gone afterwards.
void Entity::teardownLight() {
    killed = true;
    disposeImage();
    release();
}

// ---- graphics ----

void Entity::showHitBox(bool force) {
    if (!Options::showHitboxes && !force) return;
    auto dot = centredImage("PureDot");
    if (!dot) return;
    // The dot is a little smaller than the circle of that radius: radius 10 gives a dot 17 wide,
    // not 20.
    dot->setWidth(float(1.7 * radius));
    dot->setHeight(float(1.7 * radius));
    hbc = &addChild(std::move(dot));
}

void Entity::createGraphic(std::string_view name, double scale_, double alpha, double radius_) {
    // For a boned entity only the name is used: scale, alpha and radius passed here are ignored,
    // and the armature takes its size from the entity's own scale.
    if (boned) {
        createArmature(name);
        return;
    }
    pf::Image* image = nullptr;
    if (i && !i->ownedByParent()) {
        // The pooled image: the same object with the new picture.
        image = i;
        image->setTexture(Graphics::getTextureFromAtlas(name));
        // The scale left from the previous use is reset before the size and pivot are worked out,
        // so the pivot lands in the centre of the new picture.
        image->setScale(1);
        image->readjustSize();
        image->setPivot(image->width() / 2, image->height() / 2);
        image->setRotation(0);
        if (image->parent() != this) addChild(*image);
    } else {
        auto made = centredImage(name);
        if (!made) made = std::make_unique<pf::Image>(); // an asset fault shows nothing rather than crashing
        image = &addChild(std::move(made));
    }
    // A scale of -1 means "fit to the radius": radius 10 gives an image 21.5 by 21.5, whatever the
    // texture's own size or proportions.
    if (scale_ == -1) {
        image->setWidth(float(radius_ * 2.15));
        image->setHeight(float(radius_ * 2.15));
    } else {
        image->setScale(float(scale_));
    }
    image->setAlpha(float(alpha));
    i = image;
}

void Entity::useImage(pf::Image& image) {
    // Without this check, passing the image already in use would dispose it and then add it again.
    if (i == &image) return;
    disposeImage();
    i = &image;
    addChild(image);
}

void Entity::createArmature(std::string_view name, double alpha) {
    pf::ArmatureFactory* factory = &Bones::foes;
    // The boss test comes before the player test, and anything that is neither falls back to the
    // foes' factory. bossFactory must hold one of the names known to Bones, since getFactory
    // returns null for others.
    if (usesBossFactory() || dynamic_cast<const Boss*>(this))
        factory = Bones::getFactory(bossFactory);
    else if (dynamic_cast<const Player*>(this))
        factory = &Bones::players;
    if (!factory) factory = &Bones::foes; // an unknown factory name is an asset fault: show a stand-in
    // Must come before the new armature is stored: it stops the old one and drops the listeners
    // bound to this entity.
    disposeArmature();
    armature = factory->buildArmature(name);
    armature->tweenEnabled = false;
    armature->setAlpha(float(alpha));
    armature->setScale(float(scale * 1.5));
    fitStandInArt(*factory);
    armature->setPosition(float(armX), float(armY));
    armatureSprite = &addChild(*armature); // the entity owns it; the display only shows it
    armature->play("idle");
    armature->addEventListener(pf::ArmatureEventType::Frame, *this,
                               [this](const pf::ArmatureEvent& e) { onFrame(e); });
    armature->addEventListener(pf::ArmatureEventType::Complete, *this,
                               [this](const pf::ArmatureEvent& e) { onComplete(e); });
}

// Generated stand-in figures are drawn at a nominal size; a foe's or boss's is fitted so that its body
// covers the hit area at whatever scale the kind sets. Players and real art keep their drawn size.
void Entity::fitStandInArt(const pf::ArmatureFactory& factory) {
    if (!armature || &factory == &Bones::players || !factory.data() || !factory.data()->placeholder) return;
    const pf::ArmatureData& data = armature->data();
    const int body = data.findBone("body");
    const double armatureScale = scale * 1.5;
    if (body < 0 || radius <= 0 || armatureScale <= 0) return;
    const pf::PartDisplay& d = data.bones[size_t(body)].display;
    // The longer side of the body is what gets fitted. With radius 20, scale 1 and a body of 40 by
    // 30, the art scale is 44 / (40 * 1.5), about 0.73, so the body is shown 44 long, 2.2 times
    // the radius. Dividing by the armature scale cancels the scale set in createArmature.
    const double drawn = std::max(d.width, d.height);
    if (drawn > 0) armature->setArtScale(float(2.2 * radius / (drawn * armatureScale)));
}

// createArmature routes the armature's completion and frame events to these two; here they do
// nothing.
void Entity::onComplete(const pf::ArmatureEvent&) {}
void Entity::onFrame(const pf::ArmatureEvent&) {}

void Entity::animate() {
    // The armature is moved by the level's frame time at each call, so it stands still in any
    // frame where this is not called.
    if (armature) armature->advanceTime(Level::passedTime);
}

// ---- particles ----

void Entity::initParticles() {
    // Calling this again replaces both systems; the old ones are taken off the clock and their
    // layers first.
    disposeParticles();
    const pf::ParticleConfig& fireConfig = Effects::fireConfig();
    // Particles draw from their own generators: the game's random sequence must not depend on them.
    particles = std::make_unique<pf::ParticleSystem>(fireConfig, Effects::nextParticleSeed());
    particles2 = std::make_unique<pf::ParticleSystem>(Effects::chargeConfig(), Effects::nextParticleSeed());
    if (Main::textures) {
        particles->setTexture(Main::textures->getTexture(particle.texture + "0000"));
        particles2->setTexture(Main::textures->getTexture("WhiteDot0000"));
    }
    Effects::particleClock.add(*particles);
    Effects::particleClock.add(*particles2);
    // Only the charge system is put on its layer here. The fire system joins the particle layer
    // when Effects::createParticle starts a burst.
    if (Level* level = Level::instance; level && level->chargeLayer)
        level->chargeLayer->addChild(*particles2);
    // Saved from the shared configuration, which bursts do not alter, so that each burst scales
    // from the original speed and size.
    particle.ospeed = fireConfig.speed;
    particle.osize = fireConfig.startSize;
}

// The origin is static and shared by all entities, so it must be set just before createParticle;
// otherwise the burst appears where the last caller left it.
void Entity::setParticleOrigin(double x_, double y_) {
    Effects::originX = x_;
    Effects::originY = y_;
}

pf::ParticleSystem* Entity::createParticle() {
    if (!particles) return nullptr;
    // Zero and null mean "not set", and the defaults are written into the record, so they stay for
    // later bursts.
    if (particle.max == 0) particle.max = 50;
    if (particle.size == 0) particle.size = 0.5;
    if (particle.alpha == 0) particle.alpha = 0.5;
    if (!particle.color) particle.color = &Effects::RED;
    // With a multiplier of 1, m is 1.5: a count of 50 becomes 75 and a size of 0.5 becomes 0.75.
    // The count is cut to a whole number, so a multiplier of 0.5 gives 37.
    const double m = Options::particleMultiplier * 1.5;
    Effects::createParticle(*particles, int(particle.max * m), particle.size * m, particle.color,
                            particle.alpha, particle.spin, particle);
    return particles.get();
}

// ---- drops ----

double Entity::sidePush(double x_) {
    // The push always points towards the middle and grows with the distance past the margin: 60
    // pixels from the left edge gives 5, 60 from the right gives -5, and at the margin it is 0.
    if (x_ < DROP_MARGIN) return (DROP_MARGIN - x_) / 12;
    if (x_ > Level::width - DROP_MARGIN) return -(x_ + DROP_MARGIN - Level::width) / 12;
    return 0;
}

// Sets the bonus for dropItem2 and returns the entity so calls can be chained. Only the pointer is
// kept, so the item type must outlive the entity's use of it.
Entity& Entity::giveItem(const ItemType* type) {
    item2 = type;
    return *this;
}

void Entity::dropItem(bool bonusFirst) {
    if (bonusFirst) dropItem2();
    if (!item || items == 0) return;
    const double ex = x(), ey = y();
    const double push = sidePush(ex);
    // A single item rises straight from the entity and uses no random numbers. If a bonus is still
    // waiting in item2, even a single item takes the scattered path below.
    if (items == 1 && !item2) {
        Item::spawn(ex, ey, push, -2, *item);
        return;
    }
    const bool boss = dynamic_cast<const Boss*>(this) != nullptr;
    for (int n = 0; n < items; ++n) {
        if (boss) {
            // Each draw goes into its own variable because C++ does not fix the order in which
            // call arguments are evaluated; written inside the call, the same random sequence
            // could give different drops. For draws from 0 to 1 a boss's items start within 100
            // pixels of it on each axis.
            const double px = ex + 200 * pf::Random::next() - 100;
            const double py = ey + 200 * pf::Random::next() - 100;
            const double vx = 6 * pf::Random::next() - 3;
            const double vy = -3 * pf::Random::next();
            Item::spawn(px, py, vx, vy, *item);
        } else {
            const double vx = 12 * pf::Random::next() - 6 + push;
            const double vy = -0.5 - 3 * pf::Random::next();
            Item::spawn(ex, ey, vx, vy, *item);
        }
    }
}

void Entity::dropItem2() {
    Level* level = Level::instance;
    if (!level) return;
    int health = 0, healthMax = 0;
    // Health is counted in living players when several play, and in hit points when one does. The
    // rules below only compare it with its maximum and with 0.
    if (Options::players > 1) {
        health = Game::playersAlive;
        healthMax = Options::players;
    } else {
        health = level->players.empty() ? 0 : level->players.front()->HP;
        healthMax = Player::maxHP;
    }
    // A heart is withdrawn when nothing is left to heal; other bonuses stay.
    if (item2 == &Item::HEART && health == healthMax) item2 = nullptr;
    const bool boss = dynamic_cast<const Boss*>(this) != nullptr;
    const bool lastFoe = dynamic_cast<const Foe*>(this) != nullptr && level->foeCount == 0;
    // On a perfect level the last foe or a boss replaces the bonus: a diamond at full health, a
    // heart below it. With two players and one alive, 1 of 2 gives a heart; at 0 the bonus already
    // set is kept.
    if (level->perfect && (lastFoe || boss)) {
        if (health == healthMax)
            item2 = &Item::DIAMOND;
        else if (health != 0)
            item2 = &Item::HEART;
    }
    if (!item2) return;
    Item::spawn(x(), y(), sidePush(x()), 1, *item2);
    // Cleared so that a later call does not drop the same bonus twice.
    item2 = nullptr;
}

// ---- finding and aiming ----

pf::Point Entity::getPointOnCircle(double r, double angle, double cx, double cy) const {
    // A centre coordinate of 0 stands for the entity's own position, tested separately for x and
    // y. Since y grows downwards, angle 90 is below the centre: radius 10 around (100, 100) gives
    // (100, 110).
    if (cx == 0) cx = x();
    if (cy == 0) cy = y();
    const double a = angle * PI / 180;
    return pf::Point{float(cx + pf::trig::cos(a) * r), float(cy + pf::trig::sin(a) * r)};
}

Player* Entity::getNearestPlayerTo(double px, double py, bool evenDead) const {
    Level* level = Level::instance;
    if (!level || level->players.empty()) return nullptr;
    Player* best = nullptr;
    double bestDist = 0;
    for (Player* p : level->players) {
        if (!p || (p->dead && !evenDead)) continue;
        const double dx = p->x() - px, dy = p->y() - py;
        // Squared distances order the same way as real ones, so no root is needed. On a tie the
        // earlier player in the list is kept.
        const double d = dx * dx + dy * dy;
        if (!best || d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    // When no player qualifies the first in the list is returned, dead or not, so callers that
    // care must check dead themselves.
    return best ? best : level->players.front();
}

Foe* Entity::getNearestFoeTo(double px, double py) const {
    Level* level = Level::instance;
    if (!level) return nullptr;
    Foe* best = nullptr;
    double bestDist = 0;
    for (Foe* f : level->foes) {
        // Foes with no score value, dead ones and those off screen are never chosen; unlike the
        // player search, this returns null when none is left.
        if (!f || f->score <= 0 || f->dead || !f->onScreen) continue;
        const double dx = f->x() - px, dy = f->y() - py;
        const double d = dx * dx + dy * dy;
        if (!best || d < bestDist) {
            best = f;
            bestDist = d;
        }
    }
    return best;
}

// atan2 is given the reversed vector, and subtracting 180 turns it round, so results run from -360
// to 0. A target straight below gives -90 - 180 = -270, the same direction as 90; compare angles
// only after normalising them.
double Entity::angleBetween(double fromX, double fromY, double toX, double toY) {
    return pf::trig::atan2(fromY - toY, fromX - toX) * 180 / PI - 180;
}

// Measures from the static bullet origin, not from this entity, so that origin must be set first.
double Entity::getAngleToPointFromBulletOrigin(double tx, double ty) const {
    return angleBetween(Bullet::originX, Bullet::originY, tx, ty);
}

double Entity::getAngleToFoe(const Foe* foe) const {
    if (!foe) return 90;
    return angleBetween(Shot::originX, Shot::originY, foe->x(), foe->y());
}

double Entity::getAngleToPlayer(const Player* target, bool evenDead) const {
    if (!target) target = getNearestPlayerTo(x(), y());
    // The nearest-player search can hand back a dead player when nobody is alive; the aim is then
    // 90, straight down, unless evenDead is set.
    if (!target || (target->dead && !evenDead)) return 90;
    return angleBetween(x(), y(), target->x(), target->y());
}

void Entity::keepOnScreen() {
    // Limits the entity's position, not its outline: a wide picture can still reach past the edge.
    if (x() < 10) setX(10);
    if (x() > Level::width - 10) setX(float(Level::width - 10));
    if (y() < 10) setY(10);
    if (y() > Level::height - 10) setY(float(Level::height - 10));
}

// ---- effects ----

void Entity::bounceAnimation(double factor, double seconds) {
    // The target scale is the current one times the factor, and the second, reversed run brings it
    // back, so the whole bounce lasts twice the given seconds.
    pf::DisplayObject* target = boned ? armatureSprite : i;
    if (!target || !Game::gameJuggler) return;
    Game::gameJuggler->tween(*target, seconds)
        .to("scaleX", float(target->scaleX() * factor))
        .to("scaleY", float(target->scaleY() * factor))
        .transition(pf::Transitions::EASE_IN_OUT)
        .reverse(true)
        .repeatCount(2);
}

void Entity::deathWave(std::string_view graphic, double scale_, double time) {
    Level* level = Level::instance;
    if (!level || !level->topLayer || !Game::gameJuggler) return;
    auto image = centredImage(graphic);
    if (!image) return;
    image->setScale(0.2f);
    image->setPosition(x(), y());
    image->setRotation(float(pf::Random::next() * 12));
    image->setAlpha(0.99f);
    pf::Image& ring = level->topLayer->addChild(std::move(image));
    // The multiplier affects both size and duration: at 1, a scale of 2 grows to 3 and a time of
    // 0.4 becomes 0.6, before the enemy speed factor.
    const double m = Options::particleMultiplier * 1.5;
    Game::gameJuggler->tween(ring, time * m * Options::enemySpeed)
        .to("scaleX", float(scale_ * m))
        .to("scaleY", float(scale_ * m))
        .to("alpha", 0)
        .transition(pf::Transitions::EASE_OUT)
        .onComplete(removeWhenDone(ring));
}

void Entity::bulletWave(std::string_view graphic, double scale_, double) {
    // The listener is told before the checks below, so the flash is logged even when there is
    // nothing to draw it on.
    if (FieldLog::listener) FieldLog::listener->flashShown(graphic, scale_, Bullet::originX, Bullet::originY);
    Level* level = Level::instance;
    if (!level || !level->bulletWaveLayer || !Game::gameJuggler) return;
    auto image = centredImage(graphic);
    if (!image) return;
    image->setScale(0.6f);
    image->setPosition(float(Bullet::originX), float(Bullet::originY));
    pf::Image& pulse = level->bulletWaveLayer->addChild(std::move(image));
    // The unnamed time argument has no effect: the pulse takes 0.1 seconds out and 0.1 back, then
    // is removed.
    Game::gameJuggler->tween(pulse, 0.1)
        .to("scaleX", float(scale_))
        .to("scaleY", float(scale_))
        .transition(pf::Transitions::EASE_IN_OUT)
        .reverse(true)
        .repeatCount(2)
        .onComplete(removeWhenDone(pulse));
}

void Entity::displayText(const std::string& text, std::string_view font, double size, double X, double Y) {
    Level* level = Level::instance;
    if (!level || !level->scoreLayerRed || !Game::gameJuggler) return;
    std::string fontName(font);
    if (fontName == "Score") fontName = Strings::get(ChineseText::StaticFont_Score);
    auto field = std::make_unique<pf::TextField>(250, 40, text, fontName, float(size), 0xFFFFFF);
    field->setBatchable(true);
    const bool small = size <= 18;
    field->setAlpha(small ? 0.5f : 0.99f);
    const double w = field->width(), h = field->height();
    // X and Y give the centre of the text, and 0 means the entity's own coordinate. The shift of
    // 30 pixels, up for small text and down for larger, applies only when Y is 0.
    const double cx = X != 0 ? X : x();
    double tx = cx - w / 2;
    double ty = Y != 0 ? Y - h / 2 : y() - h / 2 + (small ? -30 : 30);
    keepOnField(*field, tx, ty);
    field->setPosition(float(tx), float(ty));
    // Worked out after keepOnField has corrected the top, so the rise starts from where the text
    // really stands.
    const double endY = riseOnField(*field, ty, 80);
    pf::TextField& shown = level->scoreLayerRed->addChild(std::move(field));
    Game::gameJuggler->tween(shown, 2)
        .to("alpha", 0)
        .to("y", float(endY))
        .onComplete(removeWhenDone(shown));
}

void Entity::displayScore(int s, const std::string& st, int p, double size) {
    if (!Options::showScore) return;
    Level* level = Level::instance;
    if (!level || !Game::gameJuggler) return;
    pf::Sprite* layer = p == 1 ? level->scoreLayerRed : level->scoreLayer;
    if (!layer) return;
    std::string text = st, font = "Score";
    double fontSize = size;
    // Without a text the number shown is the entity's own score plus s.
    if (st.empty()) {
        text = std::to_string(score + s);
        if (p == 1) {
            font = "Score2";
            fontSize = 24;
        }
    }
    const bool faint = dynamic_cast<const Bullet*>(this) || dynamic_cast<const Item*>(this);
    // This overrides the size chosen above, so the 24 for p equal to 1 holds only for bullets and
    // items.
    if (!faint) fontSize = 20;
    auto field = std::make_unique<pf::TextField>(80, 30, text, font, float(fontSize), 0xFFFFFF);
    field->setBatchable(true);
    field->setAlpha(faint ? 0.5f : 0.99f);
    double fx = x() - field->width() / 2, fy = y() - field->height() / 2;
    if (!st.empty()) {
        fx += 15;
        fy += 10;
    }
    keepOnField(*field, fx, fy);
    field->setPosition(float(fx), float(fy));
    const double endY = riseOnField(*field, fy, 40);
    pf::TextField& shown = layer->addChild(std::move(field));
    // The duration follows the size argument, not the font size finally used: size 16 fades in 1
    // second, size 32 in 2.
    Game::gameJuggler->tween(shown, size / 16)
        .to("alpha", 0)
        .to("y", float(endY))
        .onComplete(removeWhenDone(shown));
}
