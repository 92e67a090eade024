#pragma once
// The field side of the characters' weapon rules: a character class Self (extending Player) inherits it to
// become the pilot its rules are written against. Shots go into the shot table, their tweens run on the
// real-time clock, bombs go through the player base's shared sequence.
#include <string_view>

#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "combat/Foe.h"
#include "combat/Player.h"
#include "combat/PlayerField.h"
#include "combat/Players/Arms.h"
#include "combat/Shot.h"
#include "core/Bones.h"
#include "core/Effects.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/WeakRef.h"

// The shot record of a name, null for a name the table does not have (tools and tests: firing needs no
// search, a Fire carries its record, ShotName).
const ProjectileType* findShotRecord(std::string_view name);

template <class Self, class Rules> class FieldPilot {
public:
    using ShotRef = pf::WeakRef<Shot>;
    using FoeRef = pf::WeakRef<Foe>;

    double step() const { return Level::inbetweenTime; }
    bool mainDown() { return Keys::isMainDown(self().controls, self().gamepadNo); }
    bool subDown() { return Keys::isSubDown(self().controls, self().gamepadNo); }
    bool bombReady() { return self().bombConditions(self().controls, self().gamepadNo); }
    void playSound(int id, int category = 1) { Main::playSound(id, category); }

    void setShotOrigin(double x, double y) { Shot::setOrigin(x, y); }
    double shotOriginX() const { return Shot::originX; }
    double shotOriginY() const { return Shot::originY; }

    Shot& fire(const Fire& f) {
        const ProjectileType* type = f.type.record(); // resolved where the rule names it
        if (!type) type = &Bullets::shotRecords().front();
        Player* owner = f.owned ? &self() : nullptr;
        if (PlayerField::onFire)
            PlayerField::onFire(PlayerField::FiredShot{type->name, f.x, f.y, f.angle, f.speed, owner});
        Shot::setOrigin(f.x, f.y);
        const BehaviorParams params{f.params[0], f.params[1], f.params[2], double(f.course)};
        Shot& s = Shot::create(f.angle, f.speed, *type, owner, f.course ? &behave : nullptr, params);
        if (s.inert()) return s;
        s.age2 = 0;
        s.targetFoe = nullptr;
        s.dontHit = f.dontHit;
        if (f.hook) {
            Self* me = &self();
            const int hook = f.hook;
            s.onDeathFunction = [me, hook](Shot& shot) { Rules::hook(hook, shot, *me); };
        }
        return s;
    }

    // Up to two legs on the real-time clock; the second starts when the first has ended.
    void glide(Shot& s, const Glide& a, const Glide& b = {}) {
        if (s.inert()) return;
        leg(s, a, 0);
        if (b.time > 0) leg(s, b, a.delay + a.time);
    }
    void riseTempNum(Shot& s, double to, double time, std::string_view ease) {
        if (s.inert()) return;
        pf::TweenProps props;
        props.set(pf::tweenField<&Shot::tempNum>(), float(to));
        props.transition = ease;
        Tweens::shotTween(s, time, std::move(props));
    }

    void place(Shot& s, double x, double y) { s.setPosition(float(x), float(y)); }
    void keepShotInside(Shot& s) { s.keepOnScreen(); }
    double param(const Shot& s, int i) const { return s.params.num(std::size_t(i)); }
    void shotHit(Shot& s) { s.hitAnimation(); }
    void dropShot(Shot& s) {
        s.dead = true;
        s.kill();
    }
    Shot* live(const ShotRef& r) const {
        Shot* s = r.get();
        return s && !s->killed && !s->inert() ? s : nullptr;
    }
    ShotRef ref(Shot& s) const { return s.inert() ? ShotRef() : ShotRef(&s); }
    bool same(const ShotRef& r, const Shot& s) const { return live(r) == &s; }

    void setBulletOrigin(double x, double y) { Bullet::setOrigin(x, y); }
    void pulse(double x, double y, std::string_view graphic, double scale) {
        Bullet::setOrigin(x, y);
        self().bulletWave(graphic, scale);
    }
    void ring(Shot& s, std::string_view graphic, double scale, double time) {
        s.deathWave(graphic, scale, time);
    }

    Foe* nearestFoe(double x, double y) { return self().getNearestFoeTo(x, y); }
    static bool alive(const Foe* f) { return f && !f->dead; }
    static bool alive(const FoeRef& f) { return alive(f.get()); }
    static bool foeDead(const FoeRef& f) { return f && f->dead; }
    static double foeX(const Foe* f) { return f->x(); }
    static double foeY(const Foe* f) { return f->y(); }
    // From the shot origin, in degrees.
    double angleToFoe(const FoeRef& f) const { return self().getAngleToFoe(f.get()); }

    // ---- the bomb ----
    // The shared bomb sequence of the player base (which takes its clear and armour steps from the roster).
    void bombSequence(const BombStart& b) {
        pf::ArmatureFactory* factory = Bones::getFactory(Rules::BOMB_FACTORY);
        if (!factory) return;
        Self* me = &self();
        auto frame = [me](const pf::ArmatureEvent& e) { Rules::bombFrameEvent(*me, e.name); };
        std::function<void()> end;
        if constexpr (requires { Rules::moreBomb(*me); }) {
            if (b.chained) end = [me] { Rules::moreBomb(*me); };
        }
        me->launchBomb(*factory, float(b.scale), b.x, b.y, frame, std::move(end), b.startSound, b.soundFirst);
    }
    bool hasBomb() const { return self().bomb != nullptr; }
    void moveBomb(double x, double y) {
        if (self().bomb) self().bomb->setPosition(float(x), float(y));
    }
    // The beam bomb's emitter: started at the rays, then moved along with the player while the bomb lasts.
    void startEmitter(double x, double y, double rate) {
        self().setParticleOrigin(x, y);
        emitter_ = self().createParticle();
        if (emitter_) emitter_->config().emissionRate = float(rate);
    }
    void moveEmitter(double x) {
        if (emitter_) emitter_->setEmitterPosition(float(x), emitter_->emitterY());
    }
    void shake(double amount) { PlayerField::screenShake(amount); }
    void particleBurst(double x, double y, double lifeTime = 0.5) {
        Effects::setLifeTime = lifeTime;
        self().setParticleOrigin(x, y);
        self().createParticle();
        Effects::setLifeTime = 0.5;
    }
    bool strongerBombs() const { return self().perk == Perks::STRONGER_BOMBS; }
    void hurtAllFoes(double damage) { PlayerField::hurtAllFoes(damage); }
    void hurtFoesInRect(double left, double top, double w, double h, double damage) {
        Level* level = Level::instance;
        if (!level) return;
        for (std::size_t i = 0; i < level->foes.size(); ++i) {
            Foe* foe = level->foes[i];
            // Every foe on screen, carried by a container or not: the beam is no shot.
            if (!foe || foe->dead || foe->killed || !foe->onScreen) continue;
            if (arms::squareOverlapsRect(foe->x(), foe->y(), PlayerField::foeRadius(*foe), left, top, w, h))
                PlayerField::hitFoe(*foe, damage);
        }
    }

private:
    pf::ParticleSystem* emitter_ = nullptr;

    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    // A shot with a course is fired by this pilot only, owned by it (fire), so its player is a Self.
    static void behave(Shot& s, BehaviorParams& params) {
        if (s.player) Rules::run(int(params.num(3)), s, static_cast<Self&>(*s.player));
    }
    static void leg(Shot& s, const Glide& g, double after) {
        pf::TweenProps props;
        if (g.moveX) props.set("x", float(g.x));
        if (g.moveY) props.set("y", float(g.y));
        props.transition = g.ease;
        props.delay = after + g.delay;
        Tweens::shotTween(s, g.time, std::move(props));
    }
};
