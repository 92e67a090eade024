#pragma once
// The content kit: the one header a foe kind, a boss or a level script includes. It brings
//   - the foe and boss bases (Foe, Boss with its pattern table) and the spawn record (SpawnParams);
//   - the frame of the late bosses and their parts (BossTemplate, BossPart, PartRef);
//   - foe kinds as values and the registry from class name to kind (FoeKind, kindOf<K>, FoeKinds,
//     TORVASSE2_FOE_KIND);
//   - bullet creation at the class-level origin (Bullet::create, Bullet::setOrigin), the projectile
//     records (Bullets::whiteDot, ...) and the stock behaviours;
//   - the volley kit and the difficulty tests (kit::fire, kit::ring, kit::fan, kit::spread,
//     kit::byDifficulty, ...: combat/Volley.h);
//   - the level's foe table (kit::foeTable) and the medals a kind may earn (Achievements::unlock);
//   - the formation service and the wave spawners (Formations, Waves);
//   - weak handles (pf::WeakRef), the tweens (Tweens) and the clocks (below);
//   - the players a kind may aim at and the field it plays on (below);
//   - the item kinds foes drop (Item), the particle colours (EffectColor) and the screen shake, chance
//     from the seeded generator (kit::random, kit::pick) and 32-bit integer fields (Int32).
// Kinds, bosses and scripts include nothing from core/ directly: what two of them would reach into the
// core for belongs here.
#include <initializer_list>
#include <span>

#include "combat/Boss.h"
#include "combat/BossPart.h"
#include "combat/BossTemplate.h"
#include "combat/Bullet.h"
#include "combat/Bullets.h"
#include "combat/Foe.h"
#include "combat/FoeKinds.h"
#include "combat/Int32.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/SpawnParams.h"
#include "combat/Volley.h"
#include "core/Effects.h"
#include "core/Tweens.h"
#include "platform/armature/Armature.h"
#include "platform/display/Sprite.h"
#include "platform/system/Random.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "platform/tween/WeakRef.h"
#include "progression/Achievements.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"

namespace kit {

// ---- the field ----
inline constexpr int FIELD_WIDTH = 800;
inline constexpr int FIELD_HEIGHT = 600;
// Past any edge of the 800 x 600 field (on an edge is still inside).
inline bool offField(double x, double y) { return x < 0 || x > FIELD_WIDTH || y < 0 || y > FIELD_HEIGHT; }
// The step unit of this frame (frame time x 60): motion per step is scaled by it.
double step();
// The enemy speed of the run (motion, ages and animations of foes and bullets scale with it).
double enemySpeed();

// ---- the players a kind may aim at ----
// The level's players in slot order (dead ones included: test `dead`); empty without a level.
std::span<Player* const> players();
// The living player nearest to (x, y), or null.
Player* nearestLivingPlayer(double x, double y);

// ---- the level's foe table ----
// The level's foe slots in table order (empty slots are null); empty without a level.
std::span<Foe* const> foeTable();

// ---- the clocks (null while there is no game) ----
// Game time, slowed with the enemy speed: foes' tweens and delayed calls.
pf::Juggler* gameClock();
// Backgrounds.
pf::Juggler* backgroundClock();
// Real time.
pf::Juggler* realClock();
// Bullets (emptied at every bullet clear).
pf::Juggler* bulletClock();
// Calls `callback` after `seconds` of game time, dropped with `owner`'s tweens (when it dies, or by
// removeTweens). False when there is no game clock (nothing is scheduled).
bool after(pf::Tweenable& owner, double seconds, pf::Callback callback);

// ---- chance, from the game's one seeded generator ----
// Uniform in [0, 1).
inline double random() { return pf::Random::next(); }
// One of `values`, each with the same chance.
template <class T> T pick(std::initializer_list<T> values) {
    return *(values.begin() + pf::Random::below(int(values.size())));
}

// ---- effects ----
// Shakes the field (large kinds' deaths: 2 to 9).
inline void shake(double amount) { Effects::screenShake(amount); }
// ---- the run ----
// An endless survival run is on (some kinds start otherwise there).
bool survivalMode();
// Uniform in [lo, hi), from the game's one seeded generator.
inline double random(double lo, double hi) { return pf::Random::range(lo, hi); }

// ---- sounds ----
// A sound that plays whatever the foe-sounds option says (a boss's entry, its death); the foes' own
// sounds go through Foe::makeSound.
void playSound(int id);

// ---- the wave a level script sets up ----
// The wave's time limit in seconds (the wave clock).
void waveTime(double seconds);
// The wave's enemy-speed multiplier (applied at once with the cheats' factor), and the one in force.
void waveSpeed(double multiplier);
double waveSpeed();

// ---- the run being played ----
// The world (1 to 10) and the slot of the level the run plays.
int runWorld();
int runSlot();
// Survival's factor on the players' shot damage, lowered wave by wave, and setting it.
double survivalDamage();
void survivalDamage(double factor);

// A boss's descent: silent for its first 3 s while it comes down to `y` over those 3 s (ease-out-2,
// game clock).
void bringDown(Foe& boss, double y);
// The entry of a boss of kind B (all but the walking protectors): built on a manual slot at (400, -250)
// with 3 s in and out, then brought down. Null when refused.
template <class B> B* enterBoss(double y = 150) {
    Formations::setManual(400, -250);
    B* boss = Foe::spawn<B>(SpawnParams{.inTime = 3, .outTime = 3});
    if (boss) bringDown(*boss, y);
    return boss;
}
// The walk-in entry of the protectors: built on a manual slot at (x, y), off the left edge, with
// 5 s in and out and silent for 5 s (in enemy-speed time); the boss walks itself in.
Foe* walkInBoss(FoeKind boss, double x = -220, double y = 150);
template <class B> B* walkInBoss(double x = -220, double y = 150) {
    return static_cast<B*>(walkInBoss(kindOf<B>, x, y));
}

} // namespace kit
