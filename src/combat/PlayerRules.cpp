/*
 * Turns settings, perks and one frame of input into the numbers a player runs on. Durations count
 * in steps, and movement speeds arrive already multiplied by the frame's step. Charge and PowerUp
 * carry state from frame to frame, while the other functions work from their arguments and the
 * global options.
 */
#include "combat/PlayerRules.h"

#include <array>
#include <cmath>

#include "core/Options.h"

namespace {

bool longerInvincibility(std::string_view perk) {
    return perk == Perks::LONGER_INVINCIBILITY;
}
bool longerPowerUps(std::string_view perk) {
    return perk == Perks::LONGER_POWER_UPS;
}

} // namespace

int PlayerRules::maxHearts() {
    // This return comes before the extra hearts are added, so those count only for a single player
    // outside the one-heart and survival modes.
    if (Options::players > 1 || Options::oneHP || Options::survivalMode) return 1;
    return 3 + (Options::extraHeart1 ? 1 : 0) + (Options::extraHeart2 ? 1 : 0);
}

// Slots count from 0 and each row is centred on x 400: three players stand at 250, 400 and 550.
double PlayerRules::startX(int slot, int count) {
    switch (count) {
    case 2:
        return 300 + 200.0 * slot;
    case 3:
        return 250 + 150.0 * slot;
    case 4:
        return 175 + 150.0 * slot;
    default:
        return 400;
    }
}

double PlayerRules::damageMultiplier(int count) {
    static constexpr std::array<double, 4> byCount{1, 0.62, 0.47, 0.4};
    double m = byCount[static_cast<std::size_t>(count < 1 ? 0 : count > 4 ? 3 : count - 1)];
    if (Options::survivalMode) return m;
    // The percentages add up before they scale the group factor: all three increases give 1.3, so
    // two players deal 0.62 * 1.3 = 0.806 each.
    double f = 1;
    if (Options::increaseAttack5) f += 0.05;
    if (Options::increaseAttack10) f += 0.10;
    if (Options::increaseAttack15) f += 0.15;
    if (Options::decreaseAttack5) f -= 0.05;
    if (Options::decreaseAttack10) f -= 0.10;
    if (Options::decreaseAttack15) f -= 0.15;
    return m * f;
}

double PlayerRules::spawnArmor(std::string_view perk) {
    return longerInvincibility(perk) ? SPAWN_ARMOR * Perks::EXTRA_INVINCIBILITY : SPAWN_ARMOR;
}

double PlayerRules::damageArmor(std::string_view perk) {
    return longerInvincibility(perk) ? DAMAGE_ARMOR * Perks::EXTRA_INVINCIBILITY : DAMAGE_ARMOR;
}

double PlayerRules::shieldSteps(std::string_view perk) {
    return longerPowerUps(perk) ? SHIELD_STEPS * Perks::EXTRA_POWER_UPS : SHIELD_STEPS;
}

double PlayerRules::swordSteps(std::string_view perk) {
    return longerPowerUps(perk) ? SWORD_STEPS * Perks::EXTRA_POWER_UPS : SWORD_STEPS;
}

double PlayerRules::respawnLimit() {
    if (Options::oneHP || Options::survivalMode) return NEVER;
    // Extra hearts shorten the wait here, as a group plays with one heart each: both together
    // leave 600 - 240 = 360 steps.
    return RESPAWN_STEPS - (Options::extraHeart1 ? 120 : 0) - (Options::extraHeart2 ? 120 : 0);
}

Costume PlayerRules::costume(int character, int skin) {
    const auto& characters = Unlockables::PLAYERS;
    if (character < 0 || character >= static_cast<int>(characters.size()) || skin < 1 || skin > 4) return {};
    const auto rows = Unlockables::getCostumes(characters[static_cast<std::size_t>(character)]);
    if (static_cast<std::size_t>(skin) > rows.size()) return {};
    const UnlockRow& row = *rows[static_cast<std::size_t>(skin - 1)];
    return {row.special, row.value};
}

double PlayerRules::bombWindow(bool lastOfGroup, int hp, int maxHp, int bombs, std::string_view difficulty,
                               std::string_view perk) {
    double w;
    if (lastOfGroup) {
        w = 24 + 10.0 * bombs;
    } else {
        // The share of hearts lost is put on a scale of 3; a one-heart player would score 0 here,
        // hence the fixed 1.5. With 1 of 3 hearts and 2 bombs, r is 2 and the window 20 + 20 = 40
        // steps, or 70 on normal.
        const double r = maxHp == 1 ? 1.5 : static_cast<double>(maxHp - hp) / maxHp * 3;
        w = 10 * r + 10.0 * bombs;
    }
    if (difficulty == Options::NORMAL)
        w *= 1.75;
    else if (difficulty == Options::HARD)
        w *= 1.25;
    else if (difficulty == Options::HELL)
        w *= 0.85;
    if (perk == Perks::LONGER_BOMB_TIME) w *= Perks::EXTRA_BOMB_TIME;
    return w;
}

bool PlayerRules::directDamage(int bombs, int playerCount, int alive) {
    return bombs == 0 || (Options::disableDeathBombs && !Options::survivalMode) ||
           (playerCount > 1 && alive > 1);
}

bool PlayerRules::bombAllowed(bool bombDown, bool inRed, double superArmor, bool bombRunning, int bombs) {
    const bool asked = bombDown || (inRed && Options::autoBombs && !Options::survivalMode);
    // With death bombs disabled, a bomb can still be started by hand outside the red window;
    // survival mode ignores that setting.
    return asked && superArmor <= 0 && !bombRunning && bombs > 0 &&
           (!Options::disableDeathBombs || Options::survivalMode || !inRed);
}

PlayerRules::Move PlayerRules::padMove(const PadState& in, double speed, bool autofocus) {
    Move m;
    // The focus key inverts autofocus: with autofocus on, holding it gives full speed.
    if (in.focus != autofocus) {
        speed /= 2;
        m.focused = true;
    }
    bool stick = false;
    if (std::abs(in.ax) > DEAD_ZONE) {
        m.dx += in.ax * speed;
        m.movingRight = in.ax > 0;
        m.movingLeft = in.ax < 0;
        stick = true;
    }
    if (std::abs(in.ay) > DEAD_ZONE) {
        m.dy += in.ay * speed;
        stick = true;
    }
    // A stick past the dead zone on either axis overrides the d-pad, and its tilt scales the speed
    // without the diagonal factor.
    if (stick) return m;
    const int held = in.left + in.right + in.up + in.down;
    // At speed 10 a diagonal moves 8 on each axis. Opposite keys count as held too, although their
    // moves cancel out.
    if (held >= 2) speed *= DIAGONAL;
    if (in.left) {
        m.dx -= speed;
        m.movingLeft = true;
    }
    if (in.up) m.dy -= speed;
    if (in.right) {
        m.dx += speed;
        m.movingRight = true;
    }
    if (in.down) m.dy += speed;
    return m;
}

// The stick axes stay at 0, inside the dead zone, so padMove falls through to its direction keys.
PlayerRules::Move PlayerRules::keyMove(const KeyState& in, double speed, bool autofocus) {
    PadState pad;
    pad.focus = in.focus;
    pad.left = in.left;
    pad.right = in.right;
    pad.up = in.up;
    pad.down = in.down;
    return padMove(pad, speed, autofocus);
}

PlayerRules::Move PlayerRules::pointerMove(double x, double y, double tx, double ty, double speed,
                                           bool focusKey, bool autofocus, bool single) {
    Move m;
    if (single && focusKey != autofocus) {
        speed /= 2;
        m.focused = true;
    }
    const double dx = tx - x, dy = ty - y;
    m.movingLeft = dx < -4;
    m.movingRight = dx > 4;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Landing exactly on a target within reach prevents overshoot and, at distance 0, a division
    // by zero. A target 30 right and 40 down at speed 10 gives a move of 6 and 8.
    if (d > speed) {
        m.dx = dx / d * speed;
        m.dy = dy / d * speed;
    } else {
        m.dx = dx;
        m.dy = dy;
    }
    return m;
}

void PlayerRules::clamp(double& x, double& y) {
    constexpr double width = 800, height = 600;
    if (x < PADDING) x = PADDING;
    if (x > width - PADDING) x = width - PADDING;
    if (y < PADDING * 2) y = PADDING * 2;
    if (y > height - PADDING * 2) y = height - PADDING * 2;
}

bool PlayerRules::Charge::advance(double gainPerStep, double step, bool alive) {
    value += gainPerStep * step;
    if (value > MAX_CHARGE) value = MAX_CHARGE;
    // The exact comparison holds because the cap above assigns MAX_CHARGE itself. The white
    // picture flips once per call, whatever the step, and the sound is re-armed only when the
    // value drops below full. A dead player's full gauge keeps its last state.
    if (alive && value == MAX_CHARGE) {
        whiteVisible = !whiteVisible;
        if (beep) {
            beep = false;
            return true;
        }
        return false;
    }
    if (value < MAX_CHARGE) {
        whiteVisible = false;
        beep = true;
    }
    return false;
}

bool PlayerRules::PowerUp::take(double steps) {
    // Taking it again restarts the time instead of adding to it, and brings back a picture hidden
    // by blinking.
    time = steps;
    pictureVisible = true;
    if (on) return false;
    on = true;
    return true;
}

PlayerRules::PowerUp::Tick PlayerRules::PowerUp::advance(double step) {
    if (!on) return Tick::None;
    time -= step;
    // Expired is reported once, since `on` is then false and later calls return early; off() ends
    // the power-up without reporting it.
    if (time < 0) {
        on = false;
        return Tick::Expired;
    }
    if (time < BLINK_STEPS) pictureVisible = !pictureVisible;
    return Tick::None;
}
