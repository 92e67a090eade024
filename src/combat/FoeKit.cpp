/*
 * Answers the kit's questions by forwarding to the state of Level, Game, Options and Main. Nothing
 * is cached here: each call reads the level, clock or option as it stands. Without a level the foe
 * and player views are empty, and a clock that does not exist comes back null. The boss entries at
 * the end combine these with the formation service and the tweens.
 */
#include "combat/FoeKit.h"

#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"

// The header spells the field size out as numbers; this stops the build if they drift from the
// level's own.
static_assert(kit::FIELD_WIDTH == Level::width && kit::FIELD_HEIGHT == Level::height);

namespace kit {

double step() {
    return Level::inbetweenTime;
}

double enemySpeed() {
    return Options::enemySpeed;
}

// A view of the level's own table, not a copy: fetch it again rather than keep it beyond the
// level.
std::span<Foe* const> foeTable() {
    if (!Level::instance) return {};
    return Level::instance->foes;
}

std::span<Player* const> players() {
    if (!Level::instance) return {};
    return Level::instance->players;
}

Player* nearestLivingPlayer(double x, double y) {
    Player* best = nullptr;
    double bestD2 = 0;
    for (Player* p : players()) {
        if (!p || p->dead) continue;
        const double dx = p->x() - x, dy = p->y() - y;
        const double d2 = dx * dx + dy * dy;
        // Squared distances order the same as real ones, so no root is needed. The strict
        // comparison leaves a tie with the earlier slot.
        if (!best || d2 < bestD2) best = p, bestD2 = d2;
    }
    return best;
}

pf::Juggler* gameClock() {
    return Game::gameJuggler.get();
}
pf::Juggler* backgroundClock() {
    return Game::gameJuggler2.get();
}
pf::Juggler* realClock() {
    return Game::gameJuggler3.get();
}
pf::Juggler* bulletClock() {
    return Game::bulletJuggler.get();
}

bool after(pf::Tweenable& owner, double seconds, pf::Callback callback) {
    pf::Juggler* clock = gameClock();
    if (!clock) return false;
    clock->delayCall(owner, std::move(callback), seconds);
    return true;
}

void waveTime(double seconds) {
    Game::setTime(seconds);
}

bool survivalMode() { return Options::survivalMode; }

void waveSpeed(double multiplier) {
    Options::enemySpeedMultiplier = multiplier;
    // Must follow the assignment, so that the speed is worked out with the new multiplier.
    Options::setEnemySpeed();
}

double waveSpeed() { return Options::enemySpeedMultiplier; }

int runWorld() { return Options::startWorld; }
int runSlot() { return Options::startLevel; }

double survivalDamage() { return Options::survivalDamageMultiplier; }
void survivalDamage(double factor) { Options::survivalDamageMultiplier = factor; }

void playSound(int id) {
    Main::playSound(id);
}

void bringDown(Foe& boss, double y) {
    // Set before the clock test, so the boss is held silent even when there is no clock to move
    // it.
    boss.activateAt(3);
    if (!gameClock()) return;
    pf::TweenProps down{{"y", float(y)}};
    down.transition = pf::Transitions::EASE_OUT_2;
    Tweens::plainTween(boss, 3, std::move(down));
}

Foe* walkInBoss(FoeKind boss, double x, double y) {
    // At enemy speed 2 this is 2.5 s; the same span serves the flight times and the silence.
    const double seconds = 5 / Options::enemySpeed;
    // The slot has to be set before the boss is built. A null kind still leaves it set.
    Formations::setManual(x, y);
    Foe* foe = boss ? boss(SpawnParams{.inTime = seconds, .outTime = seconds}) : nullptr;
    if (foe) foe->activateAt(seconds);
    return foe;
}

} // namespace kit
