/*
 * Runs the yellow hover tank's fight as twelve patterns, each a method called again and again
 * while its pattern lasts. A pattern opens with setUp, whose true result marks the one run that
 * resets the counters it needs, starts the movement and spawns orbitals. Later runs test the tick
 * counter p, and in two patterns the ready flag, to decide when to fire. Those two move through
 * drive, which reports its arrival through ready. Bullets that act on their own carry one of the
 * static behaviours at the end, which keep their state in the bullet itself, except for the shared
 * phase aa.
 */
#include "Foes/BossTank.h"

#include <cmath>

#include "Foes/ArmorySpikeBalls.h"
#include "Foes/BigBombs.h"
#include "Foes/SmallBombs.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossTank);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

std::span<const Boss::Pattern> BossTank::patternsInOrder() {
    // The order is part of the logic: drive compares patternNumber with 4, which is spikeCarriers
    // counted from 0. The table is static because the returned span only points into it.
    static const auto table = patternTable<BossTank>(
        &BossTank::mirrorStreams, &BossTank::edgeRows, &BossTank::bouncingRows, &BossTank::spikeDrive,
        &BossTank::spikeCarriers, &BossTank::bombDashes, &BossTank::fallingBombs, &BossTank::thunderRings,
        &BossTank::turningRings, &BossTank::crossSpin, &BossTank::sideRain, &BossTank::hugeRings);
    return table;
}

BossTank::BossTank(SpawnParams params)
    : HoverTank(params,
                {.armature = "HoverTank",
                 .colour = &Effects::YELLOW,
                 .patternHP = 1200,
                 .factory = "bosses2",
                 .blastRow = "BossTank"},
                patternsInOrder()) {}

// Works as the start callback of every move. Clearing ready here keeps carriers from leaving while
// the tank is under way; the flip at the end makes a repeated sway alternate left, right, left
// without knowing its direction.
void BossTank::walk() {
    if (dead) return;
    ready = false;
    if (armature) armature->play(movingLeft ? "left" : "right");
    movingLeft = !movingLeft;
}

// Returns true only on the run where initPattern starts the pattern, so callers put their one-time
// work inside the if. On other runs nothing but patternTime is written.
bool BossTank::setUp(double time, int offset, double speed, std::string_view animation) {
    patternTime = time;
    if (!initPattern(offset)) return false;
    kit::waveSpeed(speed);
    if (armature) armature->play(animation);
    movingLeft = true;
    return true;
}

void BossTank::drive(double seconds) {
    targetNearestPlayer();
    if (!targetPlayer || !kit::gameClock()) return;
    const double to = targetPlayer->x();
    // Set before the tween is built, since walk reads it at the start to choose the animation. It
    // overrides whatever side the last walk left behind.
    movingLeft = to <= x();
    pf::TweenProps props{{"x", float(to)}};
    props.transition = pf::Transitions::EASE_IN_OUT_2;
    props.onStart = [this] { walk(); };
    props.onComplete = [this] {
        if (armature) armature->play("idle");
        ready = true;
        // Tells spikeCarriers that the next carrier is the first since the drive, so that it
        // restarts its count from there. spikeDrive resets its own p and needs no such mark.
        if (patternNumber == 4) t = 1;
    };
    Tweens::plainTween(*this, seconds, std::move(props));
}

// ---- the twelve patterns ----

void BossTank::mirrorStreams() {
    if (setUp(26, -200, 0.94, "idle2")) {
        sway(220, 2, 4, 2);
        // Starting at 1 keeps the set-up run silent, as 1 % d is never 0 for the gaps 16, 8 and 4.
        p = 1;
        a = 0;
    }
    d = byDifficulty(16, 8, 4);
    if (p % d != 0) return;
    a += 10;
    makeSound(255);
    for (const double side : {1.0, -1.0}) {
        originHere(30 * side, 130);
        flash("YellowDot", 2);
        kit::fire(Bullets::yellowBall, 90, 3, &BossTank::shatter);
        // The two muzzles mirror each other: with a = 10 the right one fires at 10 and 190, the
        // left one at -10 and 170. Each volley turns both pairs 10 degrees, in opposite
        // directions.
        kit::fire(Bullets::yellowDot, side * a, 2.5);
        kit::fire(Bullets::yellowDot, side * a + 180, 2.5);
    }
}

void BossTank::edgeRows() {
    if (setUp(22, 0, 0.97, "idle2")) {
        sway(180, 4, 8, 4);
        p = 1;
    }
    d = byDifficulty(2, 4, 8);
    if (p % 6 == 0) {
        makeSound(248);
        for (const double side : {1.0, -1.0}) {
            originAround(120 * side, 40 * side, -120, 80);
            flash("YellowDot", 1.6);
            a = kit::random() * 30;
            // All d bullets of a row share one angle and differ only in speed, so the row
            // stretches as it flies: with d = 8 the speeds run from 4 to 7.5. The angle is drawn
            // anew for each side, so the two rows lean alike but are not exact mirrors.
            for (int k = 0; k < d; ++k)
                kit::fire(Bullets::yellowRectangle, side > 0 ? a : 180 - a, 4 + k / 2.0);
        }
    }
    if (p > 50 && p % 8 == 0) {
        Bullet::setOrigin(-15, 300 + kit::random() * 300);
        // An unmoving carrier 15 outside the field edge. Its tempNum is the heading sparks3 fires
        // along: within 15 degrees of straight right here, and the same range turned by 180 for
        // the one on the right edge. The first pair comes at p = 56, the first multiple of 8 above
        // 50.
        Bullet& left = kit::fire(Bullets::emptyBulletBig, 0, 0);
        left.tempNum = kit::random() * 30 - 15;
        left.setAltFunction(&BossTank::sparks3, {});
        Bullet::setOrigin(kit::FIELD_WIDTH + 15, 330 + kit::random() * 260);
        Bullet& right = kit::fire(Bullets::emptyBulletBig, 0, 0);
        right.tempNum = kit::random() * 30 - 15 + 180;
        right.setAltFunction(&BossTank::sparks3, {});
    }
}

void BossTank::bouncingRows() {
    if (setUp(22, 0, 0.97, "idle2")) {
        sway(180, 4, 8, 4);
        p = 1;
        a = 0;
    }
    d = byDifficulty(2, 5, 10);
    if (p % 6 != 0) return;
    makeSound(248);
    originAround(120, 40, -120, 80);
    flash("YellowDot", 1.6);
    a += 12;
    for (int k = 0; k < d; ++k)
        kit::fire(Bullets::yellowRectangle, a, 3.7 + k / 6.0, Bullets::wallBounceOnce, {"YellowDot"});
    originAround(-120, -40, -120, 80);
    flash("YellowDot", 1.6);
    for (int k = 0; k < d; ++k)
        kit::fire(Bullets::yellowRectangle, 180 - a, 3.7 + k / 6.0, Bullets::wallBounceOnce, {"YellowDot"});
}

void BossTank::spikeDrive() {
    if (setUp(27, -100, 0.99, "idle")) {
        lift(-30, 2);
        ready = false;
        spawnOrbitals<SpikeBallSteel>(2, 180, 200, 1, 0);
        spawnOrbitals<SpikeBallSteel>(2, 180, 200, 1, 30);
        // With p at 120 the first drive starts 30 ticks after the set-up; later ones wait the full
        // 150, because p goes back to 0 when a carrier leaves.
        p = 120;
    }
    if (p == 150) drive(1.5);
    // Only the end of a drive sets ready, so one carrier leaves per drive. The reset of ready and
    // p below closes that turn and starts the wait for the next.
    if (!ready) return;
    originHere(0, 70);
    flash("YellowDot", 3.8);
    kit::shake(5);
    makeSound(253);
    Bullet& carrier = kit::fire(Bullets::yellowHuge, 0, 0);
    carrier.setAltFunction(&BossTank::sparks, {});
    core = &carrier;
    pf::TweenProps drop{{"y", float(y() + 400)}};
    drop.transition = pf::Transitions::EASE_OUT_2;
    Tweens::bulletTween(carrier, 1.5, std::move(drop));
    // Down to 660, inside the huge bullet's margin: it goes on firing from below the field.
    pf::TweenProps sink{{"y", float(kit::FIELD_HEIGHT + 60)}};
    sink.transition = pf::Transitions::EASE_IN_2;
    sink.delay = 6;
    Tweens::bulletTween(carrier, 2.5, std::move(sink));
    ready = false;
    p = 0;
}

void BossTank::spikeCarriers() {
    if (setUp(27, -100, 0.99, "idle")) {
        lift(-30, 2);
        ready = false;
        spawnOrbitals<SpikeBallSteel>(4, 90, 200, 1, 0);
        s = byDifficulty(9, 30, 60);
        // Starting p at s makes the test below true in this same run, so the first drive begins at
        // once.
        p = s;
        t = 0;
    }
    if (p == s) {
        ready = false;
        drive(2.2);
    }
    // While ready holds, a carrier falls every 10 ticks until p reaches s and the next drive
    // clears ready. Counting the one that resets p, a drive is followed by 1, 3 or 6 carriers:
    // with s = 30 they leave at the reset, at 10 and at 20, and tick 30 drives again.
    if (p % 10 != 0 || !ready) return;
    originHere(0, 70);
    flash("YellowDot", 3.8);
    makeSound(254);
    kit::shake(2);
    Bullet& carrier = kit::fire(Bullets::yellowHuge, 90, 3.5);
    carrier.setAltFunction(&BossTank::sparks2, {});
    core = &carrier;
    if (t == 1) {
        t = 0;
        p = 0;
    }
}

void BossTank::bombDashes() {
    if (setUp(28, -300, 0.96, "idle")) {
        lift(-50, 3);
        sway(250, 3, 6, 3, static_cast<Walk>(&BossTank::walk));
        spawnOrbitals<BombO>(18, 20, 200, 1, 0);
        p = 60;
    }
    if (p % 120 != 0) return;
    originHere(0, 70);
    flash("YellowDot", 3.8);
    kit::shake(5);
    makeSound(253);
    // The list reads as a life of 240, a dash every 80 and a dash speed of 16. The bullet starts
    // with speed 0, so speedBursts alone gives it speed, besides the short drop tween below.
    Bullet& carrier = kit::fire(Bullets::yellowHuge, 0, 0, &BossTank::speedBursts, {240, 80, 16});
    core = &carrier;
    if (isHard()) {
        // Three balls circle the carrier on hard, 120 degrees apart, and six on hell.
        const double step = isHell() ? 60 : 120;
        for (double theta = 0; theta < 360; theta += step)
            kit::orbiter(carrier, Bullets::yellowBall, theta, 2.5, {38, 2, theta, true});
    }
    pf::TweenProps drop{{"y", float(y() + 190)}};
    drop.transition = pf::Transitions::EASE_OUT_2;
    Tweens::bulletTween(carrier, 0.5, std::move(drop));
    p = 0;
}

void BossTank::fallingBombs() {
    if (setUp(28, 200, 0.99, "idle")) {
        sway(200, 2, 3, 2, static_cast<Walk>(&BossTank::walk));
        p = 0;
    }
    // Each 200 ticks open with a pause of 120, then bombs fall at 120, 140, 160 and 180.
    if (p % 200 < 120 || p % 20 != 0) return;
    makeSound(256);
    Formations::setManual(x(), y() + 70);
    Foe* bomb = Foe::spawn<BombBigSteel>(SpawnParams{.bullet = true});
    // The spawn can yield no foe; the tick is then passed over and the next one tries again.
    if (!bomb) return;
    bomb->sendToBack();
    bomb->speedY = 2.6;
}

void BossTank::thunderRings() {
    if (setUp(24, -300, 0.94, "idle")) {
        lift(-50, 3);
        sway(250, 3, 6, 3, static_cast<Walk>(&BossTank::walk));
        spawnOrbitals<BombC>(18, 20, 200, 1, 0);
        p = 60;
    }
    period = 150;
    if (p % 30 != 0) return;
    d = byDifficulty(20, 8, 8);
    // Launch speed climbs within each cycle of 150: the yellow rings go from 10 at its start to 18
    // at tick 120, the blue ones from 12 to 24. The set-up's p = 60 fires at once, with yellow at
    // 14.
    const double yellowSpeed = 10 + (p % 150) / 15.0;
    const double blueSpeed = 12 + (p % 150) / 10.0;
    for (const double side : {1.0, -1.0}) {
        originHere(80 * side, 0);
        flash("BlueDot", 3);
        if (side > 0) makeSound(248);
        kit::ringFrom(Bullets::yellowthunder, 0, d, yellowSpeed, Bullets::slowdown, {1.8, 0.91});
        if (isHell()) kit::ringFrom(Bullets::bluethunder, 4, 10, blueSpeed, Bullets::slowdown, {2.5, 0.91});
    }
}

void BossTank::turningRings() {
    if (setUp(30, 200, 0.93, "idle")) {
        sway(200, 3, 6, 3);
        p = 1;
        a = 0;
    }
    period = 125;
    const int q = p % 125;
    if (isHard() && q == 120) {
        for (const double side : {1.0, -1.0}) {
            originHere(80 * side, 0);
            flash("BlueDot", 3);
            kit::ringFrom(Bullets::bluethunder, 0, 10, 4.5);
            if (isHell()) kit::ringFrom(Bullets::bluethunder, 4, 10, 4);
        }
    }
    d = byDifficulty(6, 5, 4);
    if (p % d != 0 || q > 120) return;
    const double step = isHell() ? 60 : 72;
    const int count = isHell() ? 6 : 5;
    makeSound(252);
    for (const double side : {1.0, -1.0}) {
        originHere(80 * side, 0);
        flash("YellowDot", 2);
        // Later rings are faster, from 0.5 at q = 0 to 4.5 at q = 120, so they close up on the
        // slow ones ahead. Count times step is 360 either way: 6 by 60 or 5 by 72.
        kit::ring(Bullets::yellowthunder, count, side * a, step, 0.5 + q / 30.0);
    }
    // The turn per ring shrinks from 4 degrees to 0 as q nears 120, so the arms twist strongly at
    // first and run straight at the end.
    a += (120 - q) / 30.0;
}

void BossTank::crossSpin() {
    if (setUp(26, 200, 0.95, "idle")) {
        lift(-100, 2);
        sway(300, 2, 4, 2);
        p = 1;
        a = 0;
    }
    d = byDifficulty(4, 2, 1);
    if (p % d != 0) return;
    makeSound(252);
    for (const double side : {1.0, -1.0}) {
        originHere(30 * side, 130);
        flash("YellowDot", 2);
        kit::ring(Bullets::yellowRectangle, 4, side * a, 90, 2.5);
    }
    // The turn per volley follows a sine, up to 60 degrees either way, so the spin slows, stops
    // and reverses. As the arms are 90 degrees apart, a turn of 60 looks the same as one of -30.
    a += pf::trig::sin(p / 90.0) * 60;
}

void BossTank::sideRain() {
    if (setUp(28, -200, 0.97, "idle3")) {
        sway(150, 2, 4, 3);
        p = 1;
    }
    originAround(110, 80, -20, 40);
    flash("YellowDot", 2.1);
    kit::fire(Bullets::yellowBall, 90, 4);
    if (isHard()) kit::fire(Bullets::yellowDot, 75, 4);
    makeSound(252);
    originAround(-110, -80, -20, 40);
    flash("YellowDot", 2.1);
    kit::fire(Bullets::yellowBall, 90, 4);
    if (isHard()) kit::fire(Bullets::yellowDot, 105, 4);
    d = byDifficulty(110, 28, 16);
    if (p % d != 0) return;
    originHere(30, 130);
    a = getAngleToPlayer();
    flash("YellowDot", 2);
    kit::ring(Bullets::yellowRectangle, 18, a, 20, 3);
    if (isHell()) kit::ring(Bullets::yellowRectangle, 18, a + 4, 20, 3);
    makeSound(248);
    originHere(-30, 130);
    // Aimed again because this muzzle stands 60 to the left of the other, so the angle to the
    // player differs. The extra hell ring leans 4 degrees the opposite way to match.
    a = getAngleToPlayer();
    flash("YellowDot", 2);
    kit::ring(Bullets::yellowRectangle, 18, a, 20, 3);
    if (isHell()) kit::ring(Bullets::yellowRectangle, 18, a - 4, 20, 3);
}

void BossTank::hugeRings() {
    if (setUp(30, 200, 1.01, "idle")) {
        lift(-50, 3);
        sway(160, 3, 6, 3, static_cast<Walk>(&BossTank::walk));
        p = 1;
        a = 0;
    }
    d = byDifficulty(22, 18, 16);
    if (p % d != 0) return;
    originHere(0, 70);
    flash("YellowDot", 3.8);
    kit::shake(2);
    makeSound(254);
    kit::ring(Bullets::yellowHuge, 12, a, 30, 3);
    // Half of the 30 degree spacing: the balls fly in the gaps between the huge bullets, and the
    // next volley's huge bullets start from this angle, in the gaps of the last.
    a += 15;
    kit::ring(Bullets::yellowBall, 12, a, 30, 3);
    if (isHard() && !isHell()) kit::ring(Bullets::yellowDot, 9, 0, 40, 1.5);
    if (isHell()) kit::ring(Bullets::yellowDot, 30, 0, 12, 1.5);
}

// ---- the bullets' behaviours ----

void BossTank::shatter(Bullet& b, BehaviorParams&) {
    const double bx = b.x(), by = b.y();
    if (bx <= kit::FIELD_WIDTH && bx >= 0 && by <= kit::FIELD_HEIGHT && by >= 0) return;
    kit::originAt(b);
    b.explodeAnimation();
    // Cleared so that the bullet shatters once and not on each later step outside the field.
    b.behavior = nullptr;
    makeSound(251);
    aa += 6;
    // From a phase of 0 the first burst is at 186 and -186 degrees. After that aa stays above 180
    // and simply grows by 6 with each shattered ball.
    if (aa < 180) aa += 180;
    kit::fire(Bullets::yellowRectangle, aa, 2.5);
    kit::fire(Bullets::yellowRectangle, -aa, 2.5);
}

void BossTank::speedBursts(Bullet& b, BehaviorParams& list) {
    // The decay is scaled by the time step and the enemy speed, so a dash fades at the pace of the
    // rest of the field. tempInt counts the dashes: number n waits until the age passes 80 * n.
    b.speed *= 1 - 0.1 * kit::step() * kit::enemySpeed();
    if (b.age > list.num(1) * b.tempInt) {
        b.speed = list.num(2);
        b.tempInt += 1;
        b.angle = b.getAngleToPlayer(b.targetPlayer);
    }
    Bullets::setXYspeed(b);
    const double life = list.num(0);
    if (life == 0 || b.age <= life || b.dead) return;
    Bullets::bulletExplosion(b, 12, Bullets::yellowDot);
    if (isHard()) Bullets::bulletExplosion(b, 12, Bullets::yellowDot);
    if (isHell()) Bullets::bulletExplosion(b, 32, Bullets::yellowDot);
    b.explodeAnimation();
}

void BossTank::sparks(Bullet& b, BehaviorParams&) {
    const int k = byDifficulty(41, 33, 25);
    // The wait of 30 ticks lets the carrier sink first. The first ring comes at tick 41 or 33, but
    // at 50 on hell, since 25 is still inside the wait.
    if (b.p <= 30 || b.p % k != 0 || b.dead) return;
    kit::originAt(b);
    b.tempNum2 = b.getAngleToPlayer();
    const int step = byDifficulty(40, 20, 15);
    for (int theta = b.tempNum2; theta < b.tempNum2 + 360; theta += step) {
        if (isHell()) kit::fire(Bullets::yellowRectangle, theta, 2.5);
        kit::fire(Bullets::yellowSquare, theta, 2.6);
        if (isHell()) kit::fire(Bullets::yellowRectangle, theta, 2.7);
    }
}

void BossTank::sparks2(Bullet& b, BehaviorParams&) {
    if (b.p % 3 != 0 || b.dead) return;
    kit::originAt(b);
    b.tempNum2 += 6;
    const double t = b.tempNum2;
    // Two opposite pairs turn against each other: at t = 6 the shots go to 186, 6, 174 and -6. The
    // pairs fall on top of each other whenever t is a multiple of 90.
    for (const double angle : {t + 180, t, 180 - t, -t})
        kit::fire(Bullets::yellowRectangle, angle, 2);
}

void BossTank::sparks3(Bullet& b, BehaviorParams&) {
    if (b.p % 4 == 0 && !b.dead) {
        kit::originAt(b);
        kit::fire(Bullets::yellowRectangle, b.tempNum, 4);
    }
    // Checked after the shot, so on hell tick 32 still fires before the carrier goes. Shots at
    // ticks 4, 8 and so on give lines of 2, 4 or 8.
    if (b.p >= byDifficulty(9, 18, 32)) {
        b.behavior = nullptr;
        b.kill();
    }
}
