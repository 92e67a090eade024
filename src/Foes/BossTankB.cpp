/*
 * Runs the blue-firing hover tank's fight as twelve patterns that share the counters p, a, s and
 * t. Each pattern calls setUp on every run, and some use its true result for one-time work. The
 * tank then either sways on a tween or is steered step by step by followPlayer, and volleys leave
 * when p reaches set ticks of a cycle. Carrier bullets take over from there: sparks turns by the
 * shared bspin that spiralCarriers advances, and sparks2 breaks into balls that sparks3 breaks up
 * once more.
 */
#include "Foes/BossTankB.h"

#include <algorithm>
#include <cmath>

#include "Foes/Containers.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossTankB);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

std::span<const Boss::Pattern> BossTankB::patternsInOrder() {
    static const auto table =
        patternTable<BossTankB>(&BossTankB::dotFountain, &BossTankB::waveWings, &BossTankB::waveBursts,
                                &BossTankB::windVents, &BossTankB::curlingWind, &BossTankB::spiralCarriers,
                                &BossTankB::burstCarriers, &BossTankB::windCarriers, &BossTankB::aimedHuge,
                                &BossTankB::waveRings, &BossTankB::chase, &BossTankB::turningArms);
    return table;
}

BossTankB::BossTankB(SpawnParams params)
    : HoverTank(params,
                {.armature = "HoverTankB",
                 .colour = &Effects::FIERY,
                 .patternHP = 1100,
                 .factory = "bosses3",
                 .blastRow = "BossTankB"},
                patternsInOrder()) {}

bool BossTankB::setUp(double time, int offset, double speed, std::string_view animation) {
    patternTime = time;
    if (!initPattern(offset)) return false;
    kit::waveSpeed(speed);
    if (armature) armature->play(animation);
    return true;
}

// Sets the origin at the right vent, then the left, and passes the side as 1 or -1 so that a
// volley can mirror its angles. Volleys test side > 0 to play their sound once per pair. The
// origin is left at the left vent afterwards.
template <class F> void BossTankB::bothVents(F&& volley) {
    for (const double side : {1.0, -1.0}) {
        originHere(120 * side, -70);
        volley(side);
    }
}

// Moves the tank by one step, so a pattern must call it once per run and not sway as well. Speed
// builds up towards the nearest player, which makes the tank overshoot and swing back; with no
// player it coasts.
void BossTankB::followPlayer() {
    const Player* target = getNearestPlayerTo(x(), y());
    if (target) {
        if (target->x() > x()) followSpeed += acceleration;
        if (target->x() < x()) followSpeed -= acceleration;
    }
    constexpr double band = 120;
    if (x() < band) {
        // Bounces off an invisible wall 120 from the edge. The push of 4 helps the tank out of the
        // band, so that the next step does not turn it round again. From x = 118 at speed -5 it
        // goes to 122 and then, if maxSpeed allows 5, to 127.
        followSpeed = -followSpeed;
        setX(float(x() + 4));
        kit::shake(6);
        makeSound(259);
    }
    if (x() > kit::FIELD_WIDTH - band) {
        followSpeed = -followSpeed;
        setX(float(x() - 4));
        kit::shake(6);
        makeSound(259);
    }
    // Comes after the bounces and before the move, so neither the acceleration nor a reversal can
    // carry the tank faster than maxSpeed.
    followSpeed = std::clamp(followSpeed, -maxSpeed, maxSpeed);
    const std::string_view side = followSpeed > 1 ? "right" : followSpeed < -1 ? "left" : "idle";
    // Started again on every step it would stay on its first frame: only a change of side restarts it.
    if (armature && (armature->currentAnimation() != side || !armature->isPlaying())) armature->play(side);
    setX(float(x() + followSpeed));
}

// ---- the twelve patterns ----

void BossTankB::dotFountain() {
    setUp(23, 50, 0.92, "idle");
    followPlayer();
    originHere(0, 60);
    if (p % 3 == 0) {
        flash("BlueDot", 4);
        makeSound(252);
    }
    if (p % 2 == 0) {
        // The faster the shots, the narrower their fan: 0 to 180 degrees at 1.8, 10 to 170 at 2.2,
        // and on hell 30 to 150 at 3.4 and 40 to 140 at 3.
        kit::fire(Bullets::blueDot, kit::random() * 180, 1.8);
        if (isHard()) kit::fire(Bullets::blueDot, kit::random() * 160 + 10, 2.2);
    }
    if (isHell() && p % 3 == 0) {
        kit::fire(Bullets::blueDot, kit::random() * 120 + 30, 3.4);
        kit::fire(Bullets::blueBall, kit::random() * 100 + 40, 3);
    }
}

void BossTankB::waveWings() {
    setUp(23, 100, 0.95, "idle");
    followPlayer();
    // Swings the wave streams up to 32 degrees either side of straight down, so between 58 and
    // 122. Both sides use the same angle and move in parallel; the inner hell pair swings only 0.8
    // as far.
    a = pf::trig::sin(p / 25.0) * 32;
    if (p % 6 == 0 || (isHard() && p % 2 == 0)) {
        makeSound(252);
        for (const double side : {-1.0, 1.0}) {
            originHere(180 * side, 120);
            kit::fire(Bullets::blueDot, kit::random() * 180, 1.8);
        }
    }
    if (p % 3 != 0) return;
    makeSound(252);
    for (const double side : {-1.0, 1.0}) {
        originHere(180 * side, 120);
        flash("BlueDot", 2);
        kit::fire(Bullets::blueWave, 90 + a, 2.5);
    }
    if (!isHell()) return;
    for (const double side : {-1.0, 1.0}) {
        originHere(100 * side, 130);
        flash("BlueDot", 2);
        kit::fire(Bullets::blueWave, 90 + 0.8 * a, 2.5);
    }
}

void BossTankB::waveBursts() {
    if (setUp(23, 100, 0.83, "idle")) period = 16;
    followPlayer();
    a = pf::trig::sin(p / 33.0) * 60;
    // Each cycle of 16 rests for its first half, then fires at 8, 10, 12 and 14. The angle keeps
    // swinging during the rest, so each burst starts in a new direction.
    if (p % 2 != 0 || p % 16 < 8) return;
    makeSound(252);
    for (const double side : {-1.0, 1.0}) {
        originHere(180 * side, 120);
        flash("BlueDot", 2);
        kit::fire(Bullets::blueWave2, 90 + a, 2.5);
    }
    if (isHell()) {
        // Two more streams 30 degrees either side of the main one, moving with it.
        for (const double turn : {120.0, 60.0})
            for (const double side : {-1.0, 1.0}) {
                originHere(180 * side, 120);
                kit::fire(Bullets::blueWave, turn + a, 2.5);
            }
    }
    if (isHard()) {
        for (const double side : {-1.0, 1.0}) {
            originHere(100 * side, 130);
            flash("BlueDot", 2);
            kit::fire(Bullets::blueWave2, 90 + a, 2.5);
        }
    }
}

void BossTankB::windVents() {
    if (setUp(24, 150, 0.99, "idle2")) {
        spawnOrbitals<Bubble>(4, 90, 200, 0.5, 0);
        sway(320, 2, 4, 4);
        c = byDifficulty(6, 3, 1);
        p = 1;
        a = 0;
        period = 12;
    }
    if (isHell() && p % 5 == 0) {
        for (const double side : {-1.0, 1.0}) {
            originHere(180 * side, 70);
            flash("BlueDot", 2);
            kit::fire(Bullets::blueDot, 90, 2.5);
        }
    }
    // Advanced on every run, also while the vents pause, so the arms go on from a turned position
    // after each gap. It stands outside the volley so that both vents share one angle.
    a += 3;
    bothVents([this](double side) {
        if (p % 3 == 0) {
            if (side > 0) makeSound(252);
            flash("Wind", 3.3);
        }
        // With c at 6, 3 or 1, the vents blow during 5, 8 or 10 of every 12 ticks.
        if (p % 12 <= c) return;
        const double at = side * a;
        // Two opposite arms, each doubled by a shot 1.5 degrees further on in the turning
        // direction, which the side reverses for the left vent.
        for (const double angle : {at, at + side * 1.5, at + 180, at + 180 + side * 1.5})
            kit::fire(Bullets::wind, angle, 1.8);
    });
}

void BossTankB::curlingWind() {
    if (setUp(22, 50, 0.97, "idle2")) {
        sway(280, 2, 4, 4);
        p = 1;
        a = 0;
        period = 60;
    }
    const int q = p % 60;
    // The aimed rings fill the time between winds: at tick 20 from hard up, and again at 50 on
    // hell, where each heading gets three speeds.
    if ((isHard() && q == 20) || (isHell() && q == 50)) {
        originHere(0, 60);
        flash("BlueDot", 4);
        makeSound(248);
        a = getAngleToPlayer();
        for (int j = 0; j < 24; ++j) {
            kit::fire(Bullets::blueRing, a + 15 * j, 3);
            if (isHell()) {
                kit::fire(Bullets::blueRing, a + 15 * j, 3.2);
                kit::fire(Bullets::blueRing, a + 15 * j, 3.4);
            }
        }
    }
    if (q != 0) return;
    bothVents([this](double side) {
        flash("Wind", 3.3);
        if (side > 0) makeSound(246);
        a = getAngleToPlayer();
        for (int j = 0; j < 30; ++j) {
            // 30 shots 12 degrees apart make a full ring. From hard up each has a twin on the same
            // heading with the opposite curve, so the pair parts and the ring opens into crossing
            // spirals.
            kit::fire(Bullets::wind, a + 12 * j, 2.5, Bullets::curve, {-0.2});
            if (isHard()) kit::fire(Bullets::wind, a + 12 * j, 2.5, Bullets::curve, {0.2});
        }
    });
}

void BossTankB::spiralCarriers() {
    if (setUp(24, 50, 0.92, "idle")) {
        spawnOrbitals<Bubble>(2, 180, 220, 0, 0);
        period = 120;
        s = 3;
    }
    // Turns 3 degrees per run, a full circle in 120 runs, and then runs back, since s changes sign
    // with each new carrier. The carriers read this one value, so all those alive turn together.
    bspin += s;
    followPlayer();
    if (p % 120 != 0) return;
    s = -s;
    originHere(0, 60);
    flash("BlueDot", 4.8);
    kit::shake(5);
    makeSound(253);
    Bullet& carrier = kit::fire(Bullets::blueHuge, 0, 0);
    carrier.setAltFunction(&BossTankB::sparks, {});
    core = &carrier;
    pf::TweenProps drop{{"y", float(y() + 250)}};
    drop.transition = pf::Transitions::EASE_OUT_2;
    Tweens::bulletTween(carrier, 0.5, std::move(drop));
    p = 0;
}

void BossTankB::burstCarriers() {
    if (setUp(24, 0, 0.92, "idle")) {
        spawnOrbitals<Bubble>(2, 180, 220, 0, 0);
        period = byDifficulty(110, 90, 62);
    }
    followPlayer();
    // The zero test must come first, as a remainder by 0 is undefined.
    if (period == 0 || p % period != 0) return;
    originHere(0, 60);
    flash("BlueDot", 4.8);
    kit::shake(5);
    makeSound(253);
    Bullet& carrier = kit::fire(Bullets::blueHuge, 0, 0);
    carrier.setAltFunction(&BossTankB::sparks2, {});
    core = &carrier;
    pf::TweenProps drop{{"y", float(y() + 250)}};
    drop.transition = pf::Transitions::EASE_OUT_2;
    Tweens::bulletTween(carrier, 0.4, std::move(drop));
}

void BossTankB::windCarriers() {
    if (setUp(22, 0, 0.95, "idle2")) {
        sway(220, 2, 4, 4);
        p = 1;
        a = 0;
        s = byDifficulty(22, 33, 44);
        period = 66;
    }
    const int q = p % 66;
    if (q == 0) {
        originHere(0, 60);
        flash("BlueDot", 4);
        makeSound(248);
        a = getAngleToPlayer();
        const double speeds[] = {2, 2.3, 2.6, 2.9};
        // At most 4, the length of speeds, which keeps the index below in range. Each ring has 18
        // headings with two opposite curves, so 36 bullets, or 144 on hell.
        const int rings = isHell() ? 4 : isHard() ? 2 : 1;
        for (b = 0; b < 360; b += 20)
            for (int k = 0; k < rings; ++k) {
                kit::fire(Bullets::blueRing, b + a, speeds[k], Bullets::curve, {0.2});
                kit::fire(Bullets::blueRing, b + a, speeds[k], Bullets::curve, {-0.2});
            }
    }
    if (!isHard() || q != 30) return;
    bothVents([this](double side) {
        flash("Wind", 3.3);
        if (side > 0) makeSound(246);
        a = getAngleToPlayer();
        // An unseen bullet aimed at the player from each vent; what shows is the wind circling it.
        Bullet& carrier = kit::fire(Bullets::emptyBullet, a, 2.5);
        core = &carrier;
        kit::orbiters(carrier, Bullets::wind, s, 2, 20);
    });
}

void BossTankB::aimedHuge() {
    if (setUp(27, 100, 0.99, "idle")) {
        period = 65;
        t = byDifficulty(1, 15, 40);
    }
    followPlayer();
    originHere(0, 60);
    const int q = p % 65;
    // As 65 is a multiple of 5, the shots fall at fixed points of the cycle: only at 0 with t = 1,
    // at 0, 5, 10 and 15 with t = 15, and nine times up to 40 on hell.
    if (p % 5 == 0 && q <= t) {
        flash("BlueDot", 5);
        makeSound(254);
        a = getAngleToPlayer();
        kit::shake(3);
        kit::fire(Bullets::blueHuge, a + kit::random() * 20 - 10, 4.5);
    }
    if (q != 50) return;
    bothVents([this](double side) {
        flash("Wind", 3.3);
        if (side > 0) makeSound(246);
        a = getAngleToPlayer();
        for (b = 0; b < 360; b += 15) {
            kit::fire(Bullets::wind, b + a, 2);
            if (isHard()) {
                kit::fire(Bullets::wind, b + a - 1.5, 2.1);
                kit::fire(Bullets::wind, b + a + 1.5, 2.1);
            }
            if (isHell()) {
                kit::fire(Bullets::wind, b + a, 2.2);
                kit::fire(Bullets::wind, b + a + 3, 2.2);
                kit::fire(Bullets::wind, b + a - 3, 2.2);
            }
        }
    });
}

void BossTankB::waveRings() {
    if (setUp(26, 50, 0.94, "idle")) period = 30;
    followPlayer();
    if (p % 30 != 0) return;
    originHere(0, 60);
    flash("BlueDot", 4);
    makeSound(248);
    a = getAngleToPlayer();
    for (b = 0; b < 360; b += 30) {
        // Each of the 12 headings gets a small arrowhead: the middle wave is fastest at 2.2, those
        // 2 degrees aside follow at 2.1 and those 4 degrees aside at 2.
        if (isHell()) kit::fire(Bullets::blueWave2, b + a - 4, 2);
        if (isHard()) kit::fire(Bullets::blueWave, b + a - 2, 2.1);
        kit::fire(Bullets::blueWave2, b + a, 2.2);
        if (isHard()) kit::fire(Bullets::blueWave, b + a + 2, 2.1);
        if (isHell()) kit::fire(Bullets::blueWave2, b + a + 4, 2);
    }
    for (b = 0; b < 360; b += 15) {
        kit::fire(Bullets::blueRing, b + a, 4);
        if (isHard()) {
            kit::fire(Bullets::blueRing, b + a, 4.4);
            kit::fire(Bullets::blueRing, b + a, 4.8);
        }
        if (isHell()) kit::fire(Bullets::blueRing, b + a, 5.2);
    }
}

void BossTankB::chase() {
    if (setUp(28, -100, 0.86, "idle")) {
        spawnOrbitals<Bubble>(2, 180, 200, 0.5, 0);
        t = byDifficulty(16, 13, 10);
        s = byDifficulty(30, 33, 36);
    }
    followPlayer();
    originHere(0, 60);
    if (t == 0 || p % t != 0) return;
    flash("BlueDot", 5);
    makeSound(254);
    a = getAngleToPlayer();
    kit::shake(3);
    Bullet& carrier = kit::fire(Bullets::blueHuge, a, 4);
    core = &carrier;
    // The wind circles the huge bullet and is tied to it, so the carrier is created first and
    // passed by reference.
    kit::orbiters(carrier, Bullets::wind, s, 2, 30);
    if (isHard()) {
        kit::fire(Bullets::blueBall, a + kit::random() * 120 - 60, 4.3);
        kit::fire(Bullets::blueBall, a + kit::random() * 80 - 40, 4.3);
    }
    if (isHell()) {
        for (int k = 0; k < 5; ++k) {
            // Ten dots in all, five within 80 degrees of the aim and five within 90, at speeds
            // from 2 to 5, which leaves a loose cloud around the aimed shot.
            for (const double spread : {160.0, 180.0}) {
                const double angle = a + kit::random() * spread - spread / 2;
                kit::fire(Bullets::blueDot, angle, 2 + kit::random() * 3);
            }
        }
    }
}

void BossTankB::turningArms() {
    if (setUp(35, 100, 0.99, "idle")) {
        spawnOrbitals<Bubble>(8, 45, 200, -0.5, 0);
        period = 30;
        s = byDifficulty(3, 4, 5);
    }
    followPlayer();
    if (p % 30 != 0) return;
    originHere(0, 60);
    flash("BlueDot", 5.3);
    kit::shake(4);
    makeSound(253);
    // Not reset at set-up, so the arms go on from the angle the last pattern left. The layers use
    // different multiples of it: per volley the huge arms turn about 54.7 degrees, the rings 45.6,
    // the dots 18.2 and the balls 36.5 the other way.
    a += 18.234;
    for (b = 0; b < 360; b += 180)
        for (int k = 0; k < s; ++k)
            kit::fire(Bullets::blueHuge, b + 3 * a, 2 + k / 3.0);
    if (isHell())
        for (b = 0; b < 360; b += 60)
            for (int k = 0; k < s; ++k)
                kit::fire(Bullets::blueBall, b - 2 * a, 0.8 + k / 4.0);
    if (isHard())
        for (b = 0; b < 360; b += 90)
            for (int k = 0; k < s; ++k)
                kit::fire(Bullets::blueRing, b + 2.5 * a, 1.2 + k / 2.0);
    for (b = 0; b < 360; b += 90)
        for (int k = 0; k < 2 * s; ++k)
            kit::fire(Bullets::blueDot, b + a, 1.2 + k / 4.0);
}

// ---- the bullets' behaviours ----

void BossTankB::sparks(Bullet& b, BehaviorParams&) {
    // Holds fire until the carrier has had time to drop. It then sends 4 arms, or 8 on hell,
    // turned by the shared bspin.
    if (!b.dead && b.age > 30) {
        kit::originAt(b);
        if (b.p % 3 == 0) makeSound(252);
        const double step = byDifficulty(90, 90, 45);
        for (double theta = 0; theta < 360; theta += step)
            kit::fire(Bullets::blueDot, theta + bspin, 2);
    }
    if (b.age <= byDifficulty(60, 90, 90)) return;
    // Both hooks are cleared before the kill so that neither can run on this bullet again; sparks2
    // and sparks3 end the same way.
    b.behavior = nullptr;
    b.setAltFunction(nullptr, {});
    kit::originAt(b);
    b.bulletWave("BlueDot", 3.5);
    b.kill();
}

void BossTankB::sparks2(Bullet& b, BehaviorParams&) {
    if (b.age <= 35) return;
    const double step = byDifficulty(60, 30, 30);
    makeSound(254);
    b.tempNum = b.getAngleToPlayer();
    kit::originAt(b);
    const double aim = b.tempNum;
    for (double theta = 0; theta < 360; theta += step) {
        // Slower balls get longer lives: speed times life is 104, 110.4 and 114.4, so the three
        // layers break up at nearly the same distance, one after another.
        if (isHell()) kit::fire(Bullets::blueBall, theta + aim, 2, &BossTankB::sparks3, {52});
        kit::fire(Bullets::blueBall, theta + aim, 2.3, &BossTankB::sparks3, {48});
        if (isHell()) kit::fire(Bullets::blueBall, theta + aim, 2.6, &BossTankB::sparks3, {44});
    }
    b.behavior = nullptr;
    b.setAltFunction(nullptr, {});
    b.bulletWave("BlueDot", 3.5);
    b.kill();
}

void BossTankB::sparks3(Bullet& b, BehaviorParams& list) {
    if (b.age <= list.num(0)) return;
    kit::originAt(b);
    for (int k = 0; k < 10; ++k) {
        // Scatters around the ball's own heading, up to 30 degrees either side, so the burst
        // carries on outwards instead of aiming at the player again.
        const double angle = b.angle + kit::random() * 60 - 30;
        kit::fire(Bullets::blueRing, angle, 4 + kit::random() * 2);
    }
    b.behavior = nullptr;
    b.setAltFunction(nullptr, {});
    b.bulletWave("BlueDot", 2.8);
    b.kill();
}
