/*
 * Defines two spiked balls that burst in aimed rings and a jelly that fires an aimed stream. Each
 * ball has one spikes method, reached from its "shoot" animation event and again from onDeath. The
 * green ball's pattern starts that animation, while the ice ball has no pattern and relies on its
 * own loop. The jelly's pattern looks up the current phase in a table of shots and keeps one aim
 * for the whole stream.
 */
#include "Foes/SpikeBalls.h"

#include <array>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- SpikeBallGreen ----

SpikeBallGreen::SpikeBallGreen(SpawnParams params) {
    graphic = "!Armatures/GrassSpikeBall";
    radius = 32;
    HP = 13;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"Leaf", 50, 0.7, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 40, true};
    dieSound = 7;
    hitSound = 6;
    init(params);
    period = 120;
    // The ball rests in its first pose until its pattern plays "shoot".
    if (armature && !refused()) armature->stop();
    registerShoot(&SpikeBallGreen::shoot);
}

// No `active` test: the burst follows the animation the pattern started.
void SpikeBallGreen::shoot(const FrameEvent& event) {
    if (event.name == "shoot") spikes();
}

// The 45 degree step makes eight thorns, one of them aimed. The extra rings lie 4 and 8 degrees to
// each side and are slower, so each thorn leads a wedge: with an aim of 90 the angles are 82, 86,
// 90, 94 and 98, and the middle one is in front.
void SpikeBallGreen::spikes() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    makeSound(246);
    kit::ringFrom(Bullets::greenThorn, a, 45, 3.2);
    if (isHard()) {
        kit::ringFrom(Bullets::greenThorn, a - 4, 45, 3);
        kit::ringFrom(Bullets::greenThorn, a + 4, 45, 3);
    }
    if (isHell()) {
        kit::ringFrom(Bullets::greenThorn, a - 8, 45, 2.8);
        kit::ringFrom(Bullets::greenThorn, a + 8, 45, 2.8);
    }
    bulletWave("GreenDot", 4);
}

void SpikeBallGreen::pattern() {
    // This only starts the animation. The thorns come when it reaches its "shoot" label, so
    // retiming the animation moves the burst.
    if (p % period == 85 && armature) armature->play("shoot");
}

void SpikeBallGreen::onDeath() {
    // Called directly, so the last burst does not wait for an animation label.
    spikes();
    if (armature) armature->play("dead");
    deathWave("GreenWave", 0.9, 0.5);
}

TORVASSE2_FOE_KIND(SpikeBallGreen);

// ---- SpikeBallIce ----

SpikeBallIce::SpikeBallIce(SpawnParams params) {
    graphic = "!Armatures/SpikeBallIce";
    radius = 32;
    HP = 20;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"CrystalBig", 120, 0.9, 0.5, &Effects::BLUE};
    plat = Platform{1, 40, true};
    dieSound = 95;
    hitSound = 89;
    init(params);
    registerShoot(&SpikeBallIce::shoot);
}

// Whenever its own loop sends the label: while entering and low on the field too, never while frozen.
void SpikeBallIce::shoot(const FrameEvent& event) {
    if (event.name == "shoot") spikes();
}

void SpikeBallIce::spikes() {
    kit::originAt(*this);
    const double a = getAngleToPlayer();
    makeSound(246);
    // The aimed cross fans out; the diagonal one gains followers along the same lines.
    kit::ringFrom(Bullets::icicle, a, 90, 4);
    if (isHard()) {
        kit::ringFrom(Bullets::icicle, a - 4, 90, 3.6);
        kit::ringFrom(Bullets::icicle, a + 4, 90, 3.6);
    }
    if (isHell()) {
        kit::ringFrom(Bullets::icicle, a - 8, 90, 3.2);
        kit::ringFrom(Bullets::icicle, a + 8, 90, 3.2);
    }
    // These rings share one angle and differ only in speed, 3.2 to 3.8, so each diagonal becomes a
    // column, while the aimed arms widen sideways.
    kit::ringFrom(Bullets::icicle, a + 45, 90, 3.2);
    if (isHard()) kit::ringFrom(Bullets::icicle, a + 45, 90, 3.4);
    if (isHell()) {
        kit::ringFrom(Bullets::icicle, a + 45, 90, 3.6);
        kit::ringFrom(Bullets::icicle, a + 45, 90, 3.8);
    }
    bulletWave("BlueDot", 4);
}

void SpikeBallIce::onDeath() {
    spikes();
    deathWave();
}

TORVASSE2_FOE_KIND(SpikeBallIce);

// ---- JellyGreen ----

namespace {

// The stream: one bullet every four ticks from phase 50, longer on the upper difficulties.
struct StreamShot {
    // Compared with p % period, so it has to stay below the jelly's period of 85, and at 50 or
    // later to use the current cycle's aim.
    int phase;
    int level; // 0 every difficulty, 1 Hard and up, 2 Heavenly
    const ProjectileType* type;
    double speed, flash;
};
// Speeds sink from 3.6 to 2.7 at phase 66 and climb back to 3.6 at 82. The first three shots
// therefore draw apart, while the late ones gain on those before them.
const std::array<StreamShot, 9>& jellyStream() {
    static const std::array<StreamShot, 9> rows{{
        {50, 0, &Bullets::flower3, 3.6, 3.5},
        {54, 0, &Bullets::pinkDot, 3.3, 2},
        {58, 0, &Bullets::pinkDot, 3, 1.6},
        {62, 1, &Bullets::pinkDot, 2.8, 1.4},
        {66, 1, &Bullets::pinkDot, 2.7, 1.4},
        {70, 1, &Bullets::pinkDot, 2.8, 1.4},
        {74, 2, &Bullets::pinkDot, 3, 1.6},
        {78, 2, &Bullets::pinkDot, 3.3, 2},
        {82, 2, &Bullets::flower3, 3.6, 3.5},
    }};
    return rows;
}

} // namespace

JellyGreen::JellyGreen(SpawnParams params) {
    graphic = "!Armatures/GreenJelly";
    radius = 33;
    HP = 20;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"Pad", 50, 0.7, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 45, true};
    dieSound = 82;
    dieSound2 = 236;
    hitSound = 4;
    init(params);
    period = 85;
}

void JellyGreen::pattern() {
    kit::originAt(*this, 0, -33);
    const int phase = p % period;
    // Has to come before the loop, because the first row fires in this same call. Later rows reuse
    // the angle, so the stream stays on one line even if the player moves.
    if (phase == 50) e = getAngleToPlayer();
    // isHell is asked first so that Heavenly gets 2 whatever isHard answers there. The levels let
    // through 3, 6 or 9 rows.
    const int level = isHell() ? 2 : isHard() ? 1 : 0;
    for (const StreamShot& s : jellyStream()) {
        if (s.phase != phase || s.level > level) continue;
        makeSound(252);
        bulletWave("PinkDot", s.flash);
        kit::fire(*s.type, e, s.speed);
    }
}

void JellyGreen::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Half of the 20 degree step, which sets the lilypads between the dots of the other ring.
    if (isHard()) kit::ringFrom(Bullets::lilypad, aim + 10, 20, 2);
    if (isHell()) kit::ringFrom(Bullets::greenDot, aim, 20, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(JellyGreen);
