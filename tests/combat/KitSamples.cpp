/*
 * Supplies a small foe and a boss whose attacks are built from the kit helpers. The constructors
 * fill in the fields first and call init(params) last. In each attack kit::originAt() runs before
 * the bullets are made, because the origin is shared state in Bullet and not an argument of the
 * calls. The boss lists its three patterns three times over to fill nine phases, and setUp()
 * records which one ran in which phase.
 */
#include "combat/KitSamples.h"

#include "combat/FoeKit.h"

TORVASSE2_FOE_KIND(KitSpinner);
TORVASSE2_FOE_KIND(KitBoss);

// ---- KitSpinner ----

KitSpinner::KitSpinner(SpawnParams params) {
    graphic = "!Armatures/GreenBush";
    radius = 30;
    HP = 40;
    score = 100;
    init(params);
}

void KitSpinner::pattern() {
    // pattern() can be called again and again, but the volley is fired once.
    if (volleys > 0) return;
    ++volleys;
    kit::originAt(*this);
    firedFromX = Bullet::originX;
    firedFromY = Bullet::originY;
    kit::ring(Bullets::orangeWave, 12, 10, 30, 1.8);
    // An aimed square with rectangles beside it, more of them on the upper difficulties.
    static constexpr double offsets[] = {1, 2, 3}, speeds[] = {2, 1.9, 1.8};
    // Takes the first 0, 1 or 3 entries of both arrays. The count must not exceed 3, their length,
    // or first() would run past the end.
    const std::size_t pairs = kit::byDifficulty(0, 1, 3);
    const double aim = kit::aimAngle(*this);
    kit::fire(Bullets::yellowSquare, aim, 2.1);
    kit::fan(Bullets::yellowRectangle, aim, std::span(offsets).first(pairs), std::span(speeds).first(pairs));
}

// ---- KitBoss ----

KitBoss::KitBoss(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigBush";
    radius = 60;
    collisionRadius = 40;
    initBoss();
    patternHP = 300;
    score = 5000;
    bossFactory = "bosses1";
    // Built on the first construction and shared by later bosses.
    static const auto table =
        patternTable<KitBoss>(&KitBoss::ringPattern, &KitBoss::fanPattern, &KitBoss::spreadPattern, //
                              &KitBoss::ringPattern, &KitBoss::fanPattern, &KitBoss::spreadPattern, //
                              &KitBoss::ringPattern, &KitBoss::fanPattern, &KitBoss::spreadPattern);
    setPatterns(table);
    init(params);
}

void KitBoss::setUp(const char* name, int offset) {
    // Past this point once per phase, so the two lists grow together and stay in step.
    if (!initPattern(offset)) return;
    played.push_back(name);
    phases.push_back(patternNumber);
}

void KitBoss::ringPattern() {
    patternTime = 20;
    setUp("ring", 0);
    if (p % 20 == 0) {
        kit::originAt(*this);
        // The angle step is 360 divided by the count, 30, 20 or 15 degrees, so the ring closes
        // evenly. Both count expressions must change together.
        kit::ring(Bullets::blueDot, kit::byDifficulty(12, 18, 24), p, 360.0 / kit::byDifficulty(12, 18, 24),
                  2);
    }
}

void KitBoss::fanPattern() {
    patternTime = 25;
    setUp("fan", 100);
    if (p % 15 == 0) {
        kit::originAt(*this);
        kit::aimedFan(*this, Bullets::redDot, kit::byDifficulty(5, 7, 9), 12, 2.5);
    }
}

void KitBoss::spreadPattern() {
    patternTime = 30;
    setUp("spread", 200);
    if (p % 10 == 0) {
        kit::originAt(*this);
        kit::spread(Bullets::whiteDot, kit::byDifficulty(6, 10, 14));
    }
}
