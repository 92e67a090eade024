/*
 * Each shoot() call picks the shot origin and boost, then tries the main weapon, the sub-weapon
 * and the bomb in that order. For the sword weapons BrodinWeapons returns a Volley, and a fired
 * one supplies the cost taken from the charge, the sound, the shots and the cooldown. The blade
 * and the bomb start armatures instead, so their damage comes later, from frame events. State such
 * as subOn and bombx carries over between those calls.
 */
#include "combat/Players/Brodin.h"

#include "combat/Players/Roster.h"

#include <cmath>
#include <numbers>

#include "combat/Bullets.h"
#include "combat/Foe.h"
#include "combat/PlayerField.h"
#include "core/Bones.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "platform/system/Random.h"

namespace {
const ProjectileType& typeOf(BrodinWeapons::Kind k) {
    switch (k) {
    case BrodinWeapons::Kind::Sword4:
        return Bullets::sword4;
    case BrodinWeapons::Kind::Sword5:
        return Bullets::sword5;
    default:
        return Bullets::sword;
    }
}

} // namespace

Brodin::Brodin(int slotNo) {
    Roster::apply(*this, 0); // armature, speed and charge rates from the roster table
    subGraphic = "!Players/SubBrodin";
    bombGraphic = "!Players/BrodinBomb";
    particle = ParticleRecord{"Sword", 500, 1.9, 0.5, &Effects::FIERY, true};
    gxo = 0;
    gyo = -9;
    SkinParts = {"Hat", "Back", "RightArm", "LeftArm", "Sword"};
    SkinPath = "!Players/Brodin/";
    init(slotNo);
}

// Owned shots carry this player; bomb shots pass a null owner.
void Brodin::fire(const BrodinWeapons::ShotSpec& s, bool owned) {
    PlayerField::fire(typeOf(s.kind), s.x, s.y, s.angle, s.speed, owned ? this : nullptr);
}

void Brodin::fireVolley(const BrodinWeapons::Volley& v) {
    for (const auto& s : v.shots)
        fire(s, true);
}

void Brodin::shoot() {
    originX_ = px();
    originY_ = py() - 20;
    shotBoost = BrodinWeapons::boost(perk == Perks::FASTER_SHOTS);
    const double b = shotBoost;

    // The lock is refreshed while the sub input is up, so holding it keeps one target until that
    // foe dies.
    if (subType == 2) {
        if (!Keys::isSubDown(controls, gamepadNo) || (f && f->dead)) f = getNearestFoeTo(px(), py());
    }

    if (Keys::isMainDown(controls, gamepadNo) && cooldown <= 0) {
        const BrodinWeapons::Volley v = BrodinWeapons::mainVolley(mainCharge, swordOn, b, px(), py());
        if (v.fired()) {
            mainCharge -= v.spent;
            sound(v.sound);
            fireVolley(v);
            cooldown = v.cooldown;
            // A light volley with attack-up leaves the origin at its right-hand sword.
            if (v.spent == BrodinWeapons::LIGHT_COST && swordOn) originX_ = px() + 12;
        }
    }

    if (Keys::isSubDown(controls, gamepadNo) && cooldown2 <= 0) {
        if (subType == 0) {
            const BrodinWeapons::Volley v = BrodinWeapons::holySwords(subCharge, b, px(), py());
            if (v.fired()) {
                subCharge -= v.spent;
                sound(v.sound);
                fireVolley(v);
                cooldown2 = v.cooldown;
            }
        } else if (subType == 1) {
            // A charge of exactly 25 is enough here and leaves 0, while the volley weapons need
            // strictly more than their cost.
            if (subCharge >= BrodinWeapons::BLADE_COST) {
                consumeSub();
                subCharge -= BrodinWeapons::BLADE_COST;
                cooldown2 = 25;
                startBlade();
                sound(35);
            }
        } else if (subType == 2) {
            // NaN marks that no aim was found. The shot then goes straight up at -90, and the foe
            // locked now serves the next shot.
            a = std::numeric_limits<double>::quiet_NaN();
            // Measured from the stored origin, which a light volley with swordOn has just moved 12
            // px right if both weapons fire in the same call.
            if (f && !f->dead) a = Entity::angleBetween(originX_, originY_, f->x(), f->y());
            if (std::isnan(a)) {
                a = -90;
                f = getNearestFoeTo(px(), py());
            }
            // Maps the random number onto a spread around the aim: 0.5 gives 0 degrees, 0.75 gives
            // 1.5.
            const double jitter = pf::Random::next() * 6 - 3;
            const BrodinWeapons::Volley v =
                BrodinWeapons::aimedSabre(subCharge, a, jitter, b, originX_, originY_);
            if (v.fired()) {
                subCharge -= v.spent;
                sound(v.sound);
                fireVolley(v);
                cooldown2 = v.cooldown;
            }
        }
    }

    if (bombConditions(controls, gamepadNo)) startBomb();
}

void Brodin::startBlade() {
    // A blade started while an older one plays takes its place; the older one goes at once.
    endSub();
    // Cleared before the new blade plays, so a flag left by the replaced one cannot send the new
    // blade into "in" early.
    subOn = false;
    sub = buildPlayerArmature(subGraphic);
    sub->setScale(float(0.55 * 1.5));
    addChildAt(*sub, 0);
    sub->addEventListener(pf::ArmatureEventType::Frame, *this,
                          [this](const pf::ArmatureEvent& e) { subFrameEvent(e); });
    sub->addEventListener(pf::ArmatureEventType::Complete, *this,
                          [this](const pf::ArmatureEvent& e) { onComplete2(e); });
    sub->play("out");
}

// Damage lands on both events, not in between: a foe in reach at "on" and again at "off" takes 21
// twice, 42 before the multiplier.
void Brodin::subFrameEvent(const pf::ArmatureEvent& e) {
    if (e.name == "on") {
        subOn = true;
        subDamage();
    } else if (e.name == "off") {
        subOn = false;
        subDamage();
    }
}

void Brodin::subDamage() {
    Level* level = Level::instance;
    if (!level) return;
    // The size is read again on each pass and no iterator is held across hitFoe.
    for (std::size_t i = 0; i < level->foes.size(); ++i) {
        Foe* foe = level->foes[i];
        if (!foe || !PlayerField::foeInPlay(*foe)) continue;
        if (BrodinWeapons::bladeCuts(px(), py(), foe->x(), foe->y(), PlayerField::foeRadius(*foe)))
            PlayerField::hitFoe(*foe, BrodinWeapons::BLADE_DAMAGE * damageMultiplier);
    }
}

// If "off" has not come when an animation ends, "in" is played; otherwise the blade is removed.
// The armature is compared with sub so that a replaced blade cannot end its successor.
void Brodin::onComplete2(const pf::ArmatureEvent& e) {
    if (subOn && sub && &e.armature == sub.get()) {
        sub->play("in");
        return;
    }
    if (sub && &e.armature == sub.get()) endSub();
}

// He can move on while the bomb plays, so the x is stored here and the later rain and particles
// use it.
void Brodin::startBomb() {
    // Stands on the bottom edge below him; the rain comes from the top edge above this x.
    bombx = px();
    launchBomb(
        Bones::brodinBomb, float(0.4 * 1.5), px(), Level::height,
        [this](const pf::ArmatureEvent& e) { bombFrameEvent(e); }, nullptr, 58);
}

// All of the bomb's damage hangs on the "shoot2" label. Foes take 40, and a further 30 with
// STRONGER_BOMBS, besides whatever the falling swords hit.
void Brodin::bombFrameEvent(const pf::ArmatureEvent& e) {
    if (e.name != "shoot2") return;
    sound(59, 0);
    bombSplash();
    PlayerField::screenShake(9);
    PlayerField::hurtAllFoes(40);
    if (perk == Perks::STRONGER_BOMBS) PlayerField::hurtAllFoes(30);
    setParticleOrigin(bombx, 30);
    createParticle();
}

void Brodin::bombSplash() {
    for (const auto& s : BrodinWeapons::bombRain(bombx, perk == Perks::STRONGER_BOMBS))
        fire(s, false);
}
