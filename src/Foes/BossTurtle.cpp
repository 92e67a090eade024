/*
 * Runs a boss fight of twelve bullet patterns and steers the bullets those patterns send out. Each
 * pattern method sets its time, does its one-off set-up when initPattern() says so, then decides
 * from the tick counter p what to fire. Shots leave from one origin shared by all bullets, so
 * setOrigin() has to come before the fire calls, and before an aim too. Members such as c, t and s
 * serve as counter, loop variable or angle step depending on the pattern. The static functions at
 * the end are handed to bullets at launch and act on them later, at an edge or by the bullet's own
 * age.
 */
#include "Foes/BossTurtle.h"
#include "platform/system/Trig.h"

#include <algorithm>
#include <cmath>

TORVASSE2_FOE_KIND(BossTurtle);

using kit::isHard;
using kit::isHell;

// The order here is the patterns' numbering, 0 to 11. The table is a static local, built on the
// first call and shared by every BossTurtle; the span does not own its elements, so they have to
// outlive this call. Being static itself, the function can run in the constructor's initialiser
// list.
std::span<const Boss::Pattern> BossTurtle::patternsInOrder() {
    static const auto table = patternTable<BossTurtle>(
        &BossTurtle::coralStream, &BossTurtle::pinkRings, &BossTurtle::heartSpiral, &BossTurtle::hugeBouncers,
        &BossTurtle::reaimingBalls, &BossTurtle::yellowBouncers, &BossTurtle::reflectedWaves,
        &BossTurtle::sideRings, &BossTurtle::chargedRings, &BossTurtle::fountains, &BossTurtle::tides,
        &BossTurtle::hugeRows);
    return table;
}

BossTurtle::BossTurtle(SpawnParams params)
    : TurtleShell(params,
                  {.armature = "Turtle",
                   .particles = "PaleCoralBig",
                   .colour = &Effects::SANDY,
                   .patternHP = 1120,
                   .score = 8000,
                   .factory = "bosses1"},
                  patternsInOrder()) {}

void BossTurtle::coralStream() {
    patternTime = 20;
    if (initPattern()) {
        kit::waveSpeed(0.9);
        armature->play("idleAll");
        c = 0;
    }
    if (p % 2 == 0) makeSound(252);
    // A step of 182 throws the origin to the opposite side each tick, while the heading 2 * a
    // moves by 364, in effect 4 degrees: a slow spiral fed from two sides.
    a += 182;
    // The distance swings through zero, so half of the time the origin lies across the circle's centre.
    const pf::Point at = getPointOnCircle(100 * pf::trig::sin(10.0 * p), a, x(), y() - 50);
    Bullet::setOrigin(at.x, at.y);
    kit::fire(Bullets::redCoralBig, 2 * a, 3);
    if (isHard()) kit::pair(Bullets::redCoral, 2 * a, 5, 2.6);
    if (isHell()) kit::pair(Bullets::redCoral, 2 * a, 8, 2.2);
    flash("PaleDot", 1.2);
}

void BossTurtle::pinkRings() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.82);
        armature->play("idlePink");
        sweep("x", 500, 4, 300, 8);
        c = 0;
    }
    Bullet::setOrigin(x() - 65, y() - 20);
    a += 0.5;
    spacing = kit::byDifficulty(12, 9, 5);
    auto ring = [this](const ProjectileType& type, double offset, int step, BulletBehavior turn = nullptr,
                       const BehaviorParams& list = {}) {
        makeSound(248);
        flash("PinkDot", 4);
        for (t = 0; t < 360; t += step)
            kit::fire(type, offset + t, 2, turn, list);
    };
    // One round lasts 60 ticks. On Hard spacing is 9, so 20 balls 18 degrees apart leave at 15 and
    // again at 30, curving the opposite way; Normal gets the second ring only.
    const int k = p % 60;
    if (isHard() && k == 15) ring(Bullets::pinkBall, a, 2 * spacing, Bullets::curve, {-0.2});
    if (k == 30) ring(Bullets::pinkBall, a, 2 * spacing, Bullets::curve, {0.2});
    if (isHell() && k == 0) ring(Bullets::pinkHeart, a, spacing);
    // The offset is half a gap. Spacing is an integer, so the division is by 2.0: 9 gives 4.5, not
    // 4.
    if (k == 45) ring(Bullets::redHeart, a + spacing / 2.0, spacing);
}

void BossTurtle::heartSpiral() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.73);
        armature->play("idlePink");
        sweep("x", 500, 5, 300, 10, 4);
        c = 0;
    }
    Bullet::setOrigin(x() - 65, y() - 20);
    if (p % 3 == 0) {
        makeSound(252);
        flash("PinkDot", 3);
    }
    // Each bullet draws its own angle jitter, then its own speed.
    auto twin = [](const ProjectileType& type, double angle) {
        for (double half : {0.0, 180.0}) {
            // The jitter gets a statement of its own because C++ leaves the order of evaluating
            // call arguments open; drawn inside the call, angle and speed could swap their random
            // numbers.
            const double at = angle + half + kit::random(0, 5);
            kit::fire(type, at, 2 + kit::random(0, 1));
        }
    };
    twin(Bullets::pinkHeart, a);
    if (isHard()) twin(Bullets::purpleDot, -a);
    if (isHell()) {
        twin(Bullets::pinkDot, a);
        twin(Bullets::redHeart, -a);
    }
    a += 3;
}

void BossTurtle::hugeBouncers() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(0.92);
        armature->play("idleAll");
        c = 0;
    }
    if (oneShot()) c = 0;
    Bullet::setOrigin(x(), y() + 90);
    // c counts volleys: one ring goes out, and no more until oneShot() clears the count. Even then
    // the ring waits for the next p that divides by 30. The next two patterns work alike, with
    // three volleys 20 ticks apart and five volleys 10 ticks apart.
    if (p % 30 != 0 || c >= 1) return;
    makeSound(248);
    s = kit::byDifficulty(60, 45, 30);
    // Steps of 60, 45 and 30 give 6, 8 or 12 bouncers. Starting at 20 keeps all of them off the
    // axes, so none flies square at an edge.
    for (t = 0; t < 360; t += s)
        kit::fire(Bullets::blueHuge, 20 + t, 2.7, &BossTurtle::bounce4)
            .setAltFunction(&BossTurtle::waves, {});
    flash("BlueBall", 1.7);
    c += 1;
}

void BossTurtle::reaimingBalls() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.8);
        armature->play("idleYellow");
        c = 0;
    }
    if (oneShot()) c = 0;
    Bullet::setOrigin(x() + 95, y() - 25);
    if (p % 20 != 0 || c >= 3) return;
    makeSound(248);
    s = kit::byDifficulty(60, 30, 15);
    // Measured from the origin set above, once for the whole ring: its first ball flies straight
    // at the player and the others keep even gaps from that one.
    const double aim = kit::aimAngle(*this);
    for (t = 0; t < 360; t += s)
        kit::fire(Bullets::paleBall, aim + t, 4, &BossTurtle::bounce);
    flash("YellowBall", 1.7);
    c += 1;
}

void BossTurtle::yellowBouncers() {
    patternTime = 24;
    if (initPattern(150)) {
        kit::waveSpeed(0.82);
        armature->play("idleYellow");
        c = 0;
    }
    if (oneShot()) c = 0;
    Bullet::setOrigin(x() + 95, y() - 25);
    if (p % 10 != 0 || c >= 5) return;
    makeSound(248);
    s = kit::byDifficulty(60, 45, 30);
    for (t = 0; t < 360; t += s)
        kit::fire(Bullets::yellowBall, 20 + t, 2.7, &BossTurtle::bounce2);
    flash("YellowBall", 1.7);
    c += 1;
}

void BossTurtle::reflectedWaves() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.85);
        armature->play("sway");
        c = 0;
        // The ring below fires when p divides by 120, so restarting p sends the first one at once
        // instead of up to 119 ticks later.
        p = 0;
    }
    Bullet::setOrigin(x(), y() + 25);
    if (p % 120 != 0) return;
    makeSound(248);
    a = kit::aimAngle(*this);
    // Here c is the angle step, not a counter: 12 gives 30 waves, 6 gives 60. It must not be zero,
    // or the loop would never end.
    c = isNormal() ? 12 : 6;
    for (t = 0; t < 360; t += c) {
        kit::fire(Bullets::blueWave, a + t, 1.7, &BossTurtle::bounce3);
        // Half of the 6-degree step, so each dot flies midway between two waves and, being slower,
        // drops behind them.
        if (isHell()) kit::fire(Bullets::blueDot, a + t + 3, 1.5, &BossTurtle::bounce3);
    }
    flash("BlueBall", 2.3);
}

void BossTurtle::sideRings() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.8);
        armature->play("sway");
        c = 0;
    }
    if (p % 3 != 0) return;
    a += 2.8;
    // Of the eight steps in 24 ticks, those at 0, 3, 6 and 9 fire and those at 12 to 21 pause. The
    // angle a turns through the pause as well, so each burst starts 22.4 degrees on from the one
    // before.
    if (p % 24 <= 9) {
        makeSound(252);
        c = kit::byDifficulty(60, 45, 30);
        for (double side : {250.0, -250.0}) {
            Bullet::setOrigin(x() + side, y() - 50);
            flash("BlueBall", 1.8);
            // The steps 60, 45 and 30 all divide 180, so a ring turned by -a is the exact mirror
            // image of one turned by a.
            const double offset = side > 0 ? a : -a;
            for (t = 0; t < 360; t += c)
                kit::fire(Bullets::blueWave2, offset + t, 2.2);
        }
    }
    // isHard() holds on Heavenly too, which is why the isHell() test can sit inside it and add a
    // second dot.
    if (isHard()) {
        Bullet::setOrigin(x(), y() + 90);
        flash("BlueBall", 1);
        kit::fire(Bullets::blueDot, kit::aimAngle(*this) + kit::random(-120, 120), 1.5);
        if (isHell()) kit::fire(Bullets::blueDot, kit::aimAngle(*this) + kit::random(-90, 90), 1.5);
    }
}

void BossTurtle::chargedRings() {
    patternTime = 28;
    if (initPattern(250)) {
        kit::waveSpeed(0.8);
        armature->play("sway");
        glide("y", y() - 100, 3);
        d = 0;
    }
    if (p % 6 != 0) return;
    makeSound(252);
    Bullet::setOrigin(400, 400);
    // Twelve steps of 6 ticks, the glow growing from 1/60 to 0.2. Only the set-up clears d, so the
    // charge happens once per pattern.
    if (d < 12) { // the charge: a glow that grows and fires nothing
        d += 1;
        flash("BlueBall", d / 60.0);
        return;
    }
    a += 6.2;
    c = kit::byDifficulty(60, 45, 30);
    flash("BlueBall", 1.8);
    for (t = 0; t < 360; t += c)
        kit::fire(Bullets::blueWave, a + t, 2.2);
    if (isHard()) {
        const int step = isHell() ? 90 : 180;
        for (t = 0; t < 360; t += step)
            kit::fire(Bullets::blueDot, -2 * a + t, 1.5);
    }
}

void BossTurtle::fountains() {
    patternTime = 25;
    if (initPattern(200)) {
        kit::waveSpeed(0.88);
        armature->play("sway");
        c = 0;
    }
    period = kit::byDifficulty(32, 16, 8);
    d = kit::byDifficulty(8, 9, 10);
    if (p % period != 0) return;
    c += 50;
    // The fountains walk in from both edges, cross in the middle and go on to the far side; past
    // the right edge c starts over at 0.
    if (c > kit::FIELD_WIDTH) c = 0;
    makeSound(252);
    // The loop variable is the member t because fountainDrop() reads it for the drop's spread and
    // speed.
    for (t = 0; t < d; ++t) {
        fountainDrop(c);
        fountainDrop(kit::FIELD_WIDTH - c);
    }
}

void BossTurtle::fountainDrop(double fx) {
    Bullet::setOrigin(fx, 605);
    // Later drops are faster and looser: t = 0 goes straight up at 3, t = 9 within 9 degrees of it
    // at 6.
    kit::fire(Bullets::blueDot, -90 + kit::random(-t, t), 3 + t / 3.0, Bullets::gravity, {0, 0.025, 7});
    if (t == 0) kit::fire(Bullets::blueDot, 0, 0, Bullets::doNothing, {150});
}

void BossTurtle::tides() {
    patternTime = 30;
    if (initPattern(200)) {
        kit::waveSpeed(0.87);
        armature->play("sway");
        c = 0;
        p = 0;
    }
    period = 180;
    const int q = p % period;
    // In each 180 ticks the right-hand tide runs from 0 to 80 and the left-hand one from 91 to
    // 170, with about ten quiet ticks after each. Both count q from the top of the field.
    if (q <= 80)
        tide(806, 180, q);
    else if (q > 90 && q <= 170)
        tide(-6, 0, q - 90);
}

void BossTurtle::tide(double edgeX, double direction, int q) {
    makeSound(252);
    Bullet::setOrigin(edgeX, 600.0 * q / 80 + kit::random(-15, 15));
    auto loose = [direction](const ProjectileType& type, double spread, double speed, double range,
                             BulletBehavior fade = nullptr) {
        const double angle = direction + kit::random(-spread, spread);
        kit::fire(type, angle, speed + kit::random(0, range), fade);
    };
    // The fade has to match the travel: balls heading left (180) are tested against x 250, those
    // heading right (0) against x 550.
    loose(Bullets::blueBall, 5, 4.1, 1.0 / 3,
          direction > 90 ? &BossTurtle::leftWave : &BossTurtle::rightWave);
    if (isHell() || (isHard() && p % 2 == 0)) loose(Bullets::blueDot, 10, 1.5, 2);
    if (isHell() && p % 12 == 0) loose(Bullets::paleStar, 15, 1.5, 2);
    if (isHard() && p % 40 == 0) loose(Bullets::paleStarBig, 20, 1.5, 2);
}

void BossTurtle::hugeRows() {
    patternTime = 30;
    if (initPattern(350)) {
        kit::waveSpeed(0.9);
        armature->play("sway");
        c = 0;
    }
    if (p % 60 == 0) {
        for (c = 0; c <= kit::FIELD_WIDTH; c += 80) {
            // Rows alternate between x = 0, 80, 160 and x = 40, 120, 200, so each rises through
            // the gaps of the last. The flag is flipped once the whole row is out.
            Bullet::setOrigin(c + (bool1 ? 0 : 40), 650);
            kit::fire(Bullets::blueHuge, -90, 1);
        }
        bool1 = !bool1;
    }
    if (isHard() && p % 30 == 0) {
        // The speeds lie evenly round the ball's own 2, so the six dots start on the ball and open
        // into a cluster round it: by the time it has fallen 200 px, the outermost are 14 px ahead
        // and behind.
        static const kit::Ray dots[] = {{90, 1.86}, {91, 1.92}, {89, 1.92},
                                        {90, 2.14}, {91, 2.08}, {89, 2.08}};
        for (c = 0; c <= kit::FIELD_WIDTH; c += 50) {
            Bullet::setOrigin(c + (bool2 ? 0 : 25), -10);
            kit::fire(Bullets::blueBall, 90, 2);
            if (isHell())
                for (const kit::Ray& dot : dots)
                    kit::fire(Bullets::blueDot, dot.offset, dot.speed);
        }
        bool2 = !bool2;
    }
}

void BossTurtle::deathBlast() {
    deathBurst({.hell = &Bullets::paleBall,
                .hard = &Bullets::paleCoralBig,
                .base = &Bullets::paleCoral,
                .ring = "Wave",
                .flash = "PaleDot"});
}

// ---- the bullets' behaviours ----

void BossTurtle::bounce4(Bullet& b, BehaviorParams&) {
    if (reflect(b)) b.bulletWave("BlueDot", 2.8);
}

void BossTurtle::bounce3(Bullet& b, BehaviorParams&) {
    if (!reflect(b)) return;
    b.bulletWave("BlueDot", 2);
    // Without a behaviour the next edge no longer turns the bullet, so it flies out of the field.
    b.behavior = nullptr;
}

void BossTurtle::bounce2(Bullet& b, BehaviorParams&) {
    if (!reflect(b)) return;
    b.bulletWave("YellowDot", 2.4);
    const int n = kit::byDifficulty(1, 2, 4);
    // Read before the first shot, as the bullet table is a ring and a new bullet could take this
    // one's slot. The two loops then put 1, 2 or 4 dots on either side, 5 to 12 degrees off the
    // path.
    const double angle = b.angle;
    for (int k = 0; k < n; ++k) {
        const double at = angle + 5 + kit::random(0, 7);
        kit::fire(Bullets::yellowDot, at, 1.5 + kit::random(0, 0.5));
    }
    for (int k = 0; k < n; ++k) {
        const double at = angle - 5 - kit::random(0, 7);
        kit::fire(Bullets::yellowDot, at, 1.5 + kit::random(0, 0.5));
    }
}

void BossTurtle::bounce(Bullet& b, BehaviorParams&) {
    const double bx = b.x(), by = b.y();
    if (bx <= kit::FIELD_WIDTH && bx >= 0 && by <= kit::FIELD_HEIGHT && by >= 0) return;
    // The ball is put back on the edge before the origin and the new aim are taken from its
    // position. A point on the edge counts as inside, so the test above passes over it until it
    // crosses an edge again, when it aims anew.
    b.setPosition(float(std::clamp(bx, 0.0, double(kit::FIELD_WIDTH))),
                  float(std::clamp(by, 0.0, double(kit::FIELD_HEIGHT))));
    kit::originAt(b);
    b.angle = b.getAngleToPlayer();
    b.speed = 2;
    b.rotate(0);
    b.bulletWave("PaleDot", 2.4);
    kit::spread(Bullets::paleDot, kit::byDifficulty(3, 4, 5), 1, 0.5);
}

void BossTurtle::leftWave(Bullet& b, BehaviorParams&) {
    if (b.x() >= 250) return;
    b.fadeAnimation();
    b.behavior = nullptr;
}

void BossTurtle::rightWave(Bullet& b, BehaviorParams&) {
    if (b.x() <= 550) return;
    b.fadeAnimation();
    b.behavior = nullptr;
}

void BossTurtle::waves(Bullet& b, BehaviorParams&) {
    kit::originAt(b);
    // A bouncer fading out after a clear sheds nothing more.
    if (b.dead || b.p % kit::byDifficulty(60, 42, 26) != 0) return;
    const double angle = b.angle;
    kit::fire(Bullets::blueWave, angle + 90, 1);
    kit::fire(Bullets::blueWave, angle - 90, 1);
}
