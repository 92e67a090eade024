/*
 * Works out item motion, touch results and payouts from plain numbers and the current options,
 * without changing any item or player.
 */
#include "combat/ItemRules.h"

#include <cmath>
#include <numbers>

#include "combat/PlayerRules.h"
#include "core/Options.h"
#include "platform/system/Trig.h"

double ItemRules::magnetRadius() {
    return Options::moreMagnet && !Options::survivalMode ? MORE_MAGNET_RADIUS : MAGNET_RADIUS;
}

void ItemRules::Motion::advance(double step) {
    x += speedX * step;
    y += speedY * step;
    // The cap is tested before the add, so speedY can end just above it: 1.99 becomes 2.03.
    if (speedY < FALL_CAP) speedY += GRAVITY;
    speedX *= 1 - 0.05 * step;
}

// The angle runs from target to item, and taking off 180 degrees turns it round.
void ItemRules::suckToward(Motion& m, double tx, double ty, double step) {
    // Degrees as the aiming helpers give them, then back to radians.
    const double a = pf::trig::atan2(m.y - ty, m.x - tx) * 180 / std::numbers::pi - 180;
    const double r = a * std::numbers::pi / 180;
    m.speedX = pf::trig::cos(r) * SUCK_SPEED;
    m.speedY = pf::trig::sin(r) * SUCK_SPEED;
    m.x += m.speedX * step;
    m.y += m.speedY * step;
}

// Both limits are inclusive and collecting is tested first: distance 30 collects, 150 still pulls.
ItemRules::Touch ItemRules::touch(double x, double y, double magnet, double px, double py,
                                  bool itemRadiusPerk) {
    const double r = magnet + (itemRadiusPerk ? Perks::EXTRA_ITEM_RADIUS : 0);
    const double dx = x - px, dy = y - py;
    const double d2 = dx * dx + dy * dy;
    if (d2 <= PICKUP_RADIUS * PICKUP_RADIUS) return Touch::Collect;
    if (d2 <= r * r) return Touch::Pull;
    return Touch::None;
}

// Three diamonds on hard give (3 + 1) * 2 = 8.
int ItemRules::multiplierFor(int diamonds, std::string_view difficulty) {
    const int f = difficulty == Options::HELL ? 4 : difficulty == Options::HARD ? 2 : 1;
    return (diamonds + 1) * f;
}

int ItemRules::moneyFor(int value) {
    return value / Options::coinDivideRate;
}
