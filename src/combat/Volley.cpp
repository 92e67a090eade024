/*
 * Implements the volley helpers that are not inline: difficulty tests, placing of the shared
 * bullet origin, and volleys with random parts. The volleys send each bullet through fire, so
 * callers set the origin first. They draw from pf::Random in a fixed order, and swapping two draws
 * changes the volley that the same random sequence gives.
 */
#include "combat/Volley.h"

#include "combat/FoeRules.h"
#include "core/Entity.h"
#include "core/Options.h"
#include "platform/system/Random.h"

namespace kit {

bool isNormal() {
    return FoeRules::isNormal(Options::difficulty);
}
bool isHard() {
    return FoeRules::isHard(Options::difficulty);
}
bool isHell() {
    return FoeRules::isHell(Options::difficulty);
}

void originAt(const Entity& e) {
    Bullet::setOrigin(e.x(), e.y());
}

void originAt(const Entity& e, double dx, double dy) {
    Bullet::setOrigin(e.x() + dx, e.y() + dy);
}

double aimAngle(const Entity& shooter, const Player* target) {
    return shooter.getAngleToPlayer(target);
}

void spread(const ProjectileType& type, int count, double base, double range) {
    for (int k = 0; k < count; ++k) {
        const double angle = pf::Random::next() * 360;
        const double speed = base + pf::Random::next() * range;
        fire(type, angle, speed);
    }
}

void scatter(const ProjectileType& type, int count, double angle, double angleRange, double speed,
             double speedRange, BulletBehavior behavior, const BehaviorParams& params) {
    for (int k = 0; k < count; ++k) {
        // Separate statements fix the order of the draws, which C++ leaves open between function
        // arguments.
        const double a = angle + pf::Random::next() * angleRange;
        const double v = speed + pf::Random::next() * speedRange;
        fire(type, a, v, behavior, params);
    }
}

void snowfall(const ProjectileType& type, int count, double angle) {
    for (int k = 0; k < count; ++k) {
        const double v = 0.8 + pf::Random::next();
        // A draw of 0.25 gives amplitude 0.5, one of 0.75 gives -0.5.
        fire(type, angle, v, Bullets::sway, {0.5, 1 - pf::Random::next() * 2});
    }
}

} // namespace kit
