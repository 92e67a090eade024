#pragma once
// The field side of the characters' weapon rules: a character class Self (extending Player) inherits it to
// become the pilot its rules are written against. Shots go into the shot table, their tweens run on the
// real-time clock, bombs go through the player base's shared sequence.
#include <cmath>
#include <numbers>
#include <string_view>

#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "combat/Foe.h"
#include "combat/Player.h"
#include "combat/PlayerField.h"
#include "combat/Players/Arms.h"
#include "combat/Shot.h"
#include "core/Bones.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Tweens.h"
#include "platform/tween/WeakRef.h"

// The shot record of a name the weapon rules use; null for a name the table does not have.
const ProjectileType* findShotRecord(std::string_view name);

// A shot as the weapon rules see it. The period counter and the homing target are kept beside the shot
// table, one per slot, and set afresh whenever a character fires into that slot.
struct ShotBody {
    Shot& shot;
    double& age;
    double& age2;
    bool& dead;
    double& speedX;
    double& speedY;
    int& tempNum;
    Foe*& targetFoe;
    double x() const { return shot.x(); }
    double y() const { return shot.y(); }

    static ShotBody of(Shot& s);
    // Fresh per-slot values for a shot just made.
    static void clear(const Shot& s);
};

// Rings and pulses the weapons show: a ring grows and fades where a shot ends; a pulse swells and shrinks
// at the bullet origin.
struct ShotEffects {
    static void ring(double x, double y, std::string_view graphic, double scale, double time);
    static void pulse(std::string_view graphic, double scale);
};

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
        const ProjectileType* type = findShotRecord(f.type);
        if (!type) type = &Bullets::shotRecords().front();
        Player* owner = f.owned ? &self() : nullptr;
        if (PlayerField::onFire)
            PlayerField::onFire(PlayerField::FiredShot{type->name, f.x, f.y, f.angle, f.speed, owner});
        Shot::setOrigin(f.x, f.y);
        const BehaviorParams params{f.params[0], f.params[1], f.params[2], double(f.course)};
        Shot& s = Shot::create(f.angle, f.speed, *type, owner, f.course ? &behave : nullptr, params);
        if (s.inert()) return s;
        ShotBody::clear(s);
        s.dontHit = f.dontHit;
        if (f.hook) {
            Self* me = &self();
            const int hook = f.hook;
            s.onDeathFunction = [me, hook](Shot& shot) {
                ShotBody b = ShotBody::of(shot);
                Rules::hook(hook, b, *me);
            };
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

    void place(ShotBody& s, double x, double y) { s.shot.setPosition(float(x), float(y)); }
    void keepShotInside(ShotBody& s) {
        double x = s.x(), y = s.y();
        arms::keepInside(x, y);
        s.shot.setPosition(float(x), float(y));
    }
    double param(const ShotBody& s, int i) const { return s.shot.params.num(std::size_t(i)); }
    void shotHit(Shot& s) { s.hitAnimation(); }
    void shotHit(ShotBody& s) { s.shot.hitAnimation(); }
    void dropShot(ShotBody& s) {
        s.dead = true;
        s.shot.kill();
    }
    Shot* live(const ShotRef& r) const {
        Shot* s = r.get();
        return s && !s->killed && !s->inert() ? s : nullptr;
    }
    ShotRef ref(Shot& s) const { return s.inert() ? ShotRef() : ShotRef(&s); }
    bool same(const ShotRef& r, const ShotBody& s) const { return live(r) == &s.shot; }

    void setBulletOrigin(double x, double y) { Bullet::setOrigin(x, y); }
    void pulse(double x, double y, std::string_view graphic, double scale) {
        Bullet::setOrigin(x, y);
        ShotEffects::pulse(graphic, scale);
    }
    void ring(Shot& s, std::string_view graphic, double scale, double time) {
        ShotEffects::ring(s.x(), s.y(), graphic, scale, time);
    }
    void ring(ShotBody& s, std::string_view graphic, double scale, double time) {
        ring(s.shot, graphic, scale, time);
    }

    Foe* nearestFoe(double x, double y) { return Player::nearestFoeTo(x, y); }
    static bool alive(const Foe* f) { return f && !f->dead; }
    static bool alive(const FoeRef& f) { return alive(f.get()); }
    static bool foeDead(const FoeRef& f) { return f && f->dead; }
    static double foeX(const Foe* f) { return f->x(); }
    static double foeY(const Foe* f) { return f->y(); }
    // From the shot origin, in degrees.
    double angleToFoe(const FoeRef& f) const {
        return std::atan2(f->y() - Shot::originY, f->x() - Shot::originX) * 180 / std::numbers::pi;
    }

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
        me->launchBomb(*factory, float(b.scale), b.x, b.y, frame, std::move(end), b.startSound);
    }
    bool hasBomb() const { return self().bomb != nullptr; }
    void moveBomb(double x, double y) {
        if (self().bomb) self().bomb->setPosition(float(x), float(y));
    }
    // The beam bomb's emitter: its burst at the rays (the particle layer keeps no emitter to move yet).
    void startEmitter(double x, double y, double) { PlayerField::burst(self(), x, y); }
    void moveEmitter(double) {}
    void shake(double amount) { PlayerField::screenShake(amount); }
    void particleBurst(double x, double y, double = 0.5) { PlayerField::burst(self(), x, y); }
    bool strongerBombs() const { return self().perk == Perks::STRONGER_BOMBS; }
    void hurtAllFoes(double damage) { PlayerField::hurtAllFoes(damage); }
    void hurtFoesInRect(double left, double top, double w, double h, double damage) {
        Level* level = Level::instance;
        if (!level) return;
        for (std::size_t i = 0; i < level->foes.size(); ++i) {
            Foe* foe = level->foes[i];
            if (!foe || !PlayerField::foeInPlay(*foe) || !onScreen(*foe)) continue;
            if (arms::squareOverlapsRect(foe->x(), foe->y(), PlayerField::foeRadius(*foe), left, top, w, h))
                PlayerField::hitFoe(*foe, damage);
        }
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    static bool onScreen(const Foe& f) {
        return f.x() >= 0 && f.x() <= Level::width && f.y() >= 0 && f.y() <= Level::height;
    }
    static void behave(Shot& s, BehaviorParams& params) {
        if (auto* me = dynamic_cast<Self*>(s.player)) {
            ShotBody b = ShotBody::of(s);
            Rules::run(int(params.num(3)), b, *me);
        }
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
