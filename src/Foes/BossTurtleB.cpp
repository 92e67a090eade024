/*
 * Plays a turtle boss's fight as twelve patterns of fiery shots, from spirals and rings that close
 * in on the field's centre to big carriers with smaller shots in orbit. Each pattern sets its
 * time, prepares itself when initPattern() says so, then fires by the tick counter p. Some build
 * their volley once and hold a latch (c, t or the value of p) that oneShot() resets to have it
 * built again. Members such as a, b and s are an angle or step in one pattern and a loop variable
 * in another, so values do not carry over reliably. The static functions at the end drive the
 * bouncing and exploding gigas.
 */
#include "Foes/BossTurtleB.h"

TORVASSE2_FOE_KIND(BossTurtleB);

using kit::isHard;
using kit::isHell;

namespace {

// The field's centre, round which the converging rings are born 510 px out.
constexpr double CENTRE_X = kit::FIELD_WIDTH / 2.0, CENTRE_Y = kit::FIELD_HEIGHT / 2.0;
// On a field of 800 by 600 the corners lie 500 px from the centre, so this circle passes just
// outside them and its bullets are born out of view.
constexpr double FAR_CIRCLE = 510;

} // namespace

std::span<const Boss::Pattern> BossTurtleB::patternsInOrder() {
    static const auto table = patternTable<BossTurtleB>(
        &BossTurtleB::twinSpirals, &BossTurtleB::convergingRings, &BossTurtleB::convergingStreams,
        &BossTurtleB::chasingCarrier, &BossTurtleB::fireSpray, &BossTurtleB::gigaBombs,
        &BossTurtleB::bouncingGigas, &BossTurtleB::fireRain, &BossTurtleB::carryingGigas,
        &BossTurtleB::brakingRings, &BossTurtleB::descendingCarrier, &BossTurtleB::gigaWalls);
    return table;
}

BossTurtleB::BossTurtleB(SpawnParams params)
    : TurtleShell(params,
                  {.armature = "TurtleB",
                   .particles = "BigFireball",
                   .colour = &Effects::FIERY,
                   .patternHP = 1150,
                   .score = 13000,
                   .factory = "bosses4"},
                  patternsInOrder()) {}

void BossTurtleB::twinSpirals() {
    patternTime = 22;
    if (initPattern(50)) {
        kit::waveSpeed(1.05);
        armature->play("idleAll");
        sweep("x", 500, 5, 300, 10, 4);
        c = 0;
        period = 2;
        b = 8.345;
    }
    if (p % 2 != 0) return;
    // 8.345 does not divide 360: after 43 volleys the arm has turned 358.835 degrees, so each new
    // turn falls a little over one degree behind the last and the gaps drift instead of standing
    // still. The second spiral uses -a and turns the other way.
    a += b;
    makeSound(252);
    Bullet::setOrigin(x() - 65, y() - 25);
    flash("OrangeDot", 3);
    kit::fire(Bullets::orangeWave, a, 2);
    if (isHard()) kit::fire(Bullets::orangeWave, a + b / 2, 2.3);
    if (isHell()) {
        kit::fire(Bullets::orangeDot, a + 180, 2.7);
        kit::fire(Bullets::orangeDot, a + 180 + b / 2, 3);
    }
    Bullet::setOrigin(x() + 85, y() - 25);
    flash("RedDot", 3);
    kit::fire(Bullets::redWave, -a, 2);
    if (isHard()) kit::fire(Bullets::redWave, -a - b / 2, 2.3);
    if (isHell()) {
        kit::fire(Bullets::redGlow, -a - 180, 2.7);
        kit::fire(Bullets::redGlow, -a - 180 + b / 2, 3);
    }
}

void BossTurtleB::convergingRings() {
    patternTime = 20;
    if (initPattern(100)) {
        kit::waveSpeed(0.93);
        armature->play("sway");
        c = 0;
        period = 50;
        // The step between bullets for both volleys below: 36 to a ring on Heavenly, 20 otherwise.
        b = isHell() ? 10 : 18;
    }
    // Both volleys aim from wherever the origin was left: the last point of the ring before, the centre,
    // or what the pattern before this one left.
    if (p % 50 == 0) {
        makeSound(143);
        a = kit::aimAngle(*this);
        for (d = 0; d < 360; d += b) {
            // Each wave starts on the circle at d + a and flies at d + a + 180, straight back
            // through the centre, so the ring shrinks to a point and opens again on the far side.
            const pf::Point at = getPointOnCircle(FAR_CIRCLE, d + a, CENTRE_X, CENTRE_Y);
            Bullet::setOrigin(at.x, at.y);
            kit::fire(Bullets::orangeWave2, d + a + 180, 1.6);
        }
    }
    if (isHard() && p % 50 == 25) {
        makeSound(248);
        a = kit::aimAngle(*this);
        Bullet::setOrigin(CENTRE_X, CENTRE_Y);
        // This ring opens outward from the centre 25 ticks after the closing one was launched, so
        // the two pass through each other. Half a turn is a whole number of steps for 18 and for
        // 10, so one dot still flies along the aim.
        kit::ringFrom(Bullets::orangeDot, a + 180, b, 2);
    }
}

void BossTurtleB::convergingStreams() {
    patternTime = 20;
    if (initPattern(100)) {
        kit::waveSpeed(0.99);
        armature->play("sway");
        c = 0;
        b = kit::byDifficulty(7, 6, 5);
    }
    // The remainder operator needs integers, hence the cast; b is 7, 6 or 5 here.
    if (p % int(b) != 0) return;
    makeSound(252);
    a += 14.232;
    for (d = 0; d < 360; d += 180) {
        const pf::Point at = getPointOnCircle(FAR_CIRCLE, d + a, CENTRE_X, CENTRE_Y);
        Bullet::setOrigin(at.x, at.y);
        kit::fire(Bullets::redWave2, d + a + 180, 1.5);
        // Ten degrees off the centre line, so this wave passes about 89 px (510 * sin 10) beside
        // the centre. On Hard volleys come every 6 ticks and every second one has it; on Heavenly
        // each one does.
        if ((isHard() && p % 12 == 0) || isHell()) kit::fire(Bullets::orangeWave2, d + a + 190, 1.3);
    }
}

void BossTurtleB::chasingCarrier() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.98);
        armature->play("idleOrange");
        period = kit::byDifficulty(85, 60, 50);
        s = 0;
        t = 0;
    }
    if (oneShot()) t = 0;
    // t is the latch: one carrier is built, then t stays at 1 until oneShot() clears it. The
    // petals further down go on regardless.
    if (t == 0) { // also in the very tick that takes a bomb
        makeSound(143);
        Bullet::setOrigin(x(), y() - 130);
        flash("HugeOrange", 2);
        targetNearestPlayer();
        Bullet& carrier = kit::fire(Bullets::orangeGiga, 0, 0, Bullets::chase, {0.07, 0.07, 2, 9999});
        carrier.targetPlayer = targetPlayer;
        core = &carrier;
        // Three pairs 120 degrees apart on one circle of 45. The two of a pair start at the same
        // point and turn opposite ways, so they part at once and keep crossing.
        if (isHard())
            for (b = 0; b < 360; b += 120) {
                kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {45, 0.66, b});
                kit::orbiter(carrier, Bullets::bigFireball, 0, 0, {45, -0.66, b});
            }
        t += 1;
    }
    Bullet::setOrigin(x() - 65, y() - 25);
    const int k = p % period;
    if (k != 0 && !(isHard() && k == 8)) return;
    makeSound(252);
    flash("OrangeDot", 3);
    // Turned only on the main volley. The extra one at 8 on Hard reuses the same s and follows in
    // its tracks.
    if (k == 0) s = s == 0 ? 20 : 0;
    const ProjectileType& petalType = isHell() ? Bullets::bigFireball : Bullets::fireball;
    // Nine petals of six bullets, each covering 20 of its 40 degrees. With s switching between 0
    // and 20, one flower's petals fill the gaps of the flower before.
    for (b = 0; b < 360; b += 40)
        for (a = 0; a <= 20; a += 4)
            kit::fire(petalType, b + a + s, 1);
}

void BossTurtleB::fireSpray() {
    patternTime = 23;
    if (initPattern(150)) {
        kit::waveSpeed(0.95);
        armature->play("idleRed");
    }
    Bullet::setOrigin(x() + 85, y() - 25);
    if (p % 3 == 0) makeSound(252);
    flash("RedDot", 3);
    // Every shot draws a heading of its own, so density comes from the rates alone: in 36 ticks 52
    // shots on Normal, 97 on Hard and 139 on Heavenly.
    auto loose = [](const ProjectileType& type, double speed) {
        kit::fire(type, kit::random(0, 360), speed);
    };
    if (p % 3 == 0) loose(Bullets::orangeBallGlow, 2.2);
    loose(Bullets::bigFireball, 3.3);
    if (isHard()) loose(Bullets::fireball, 3.5);
    if (isHard() && p % 4 == 0) loose(Bullets::redBall, 2.5);
    if (isHell()) loose(Bullets::orangeWave, 3);
    if (isHell() && p % 6 == 0) loose(Bullets::orangeHuge, 2);
    if (p % 9 == 0) {
        makeSound(143);
        loose(Bullets::redGiga, 1.5);
    }
}

void BossTurtleB::gigaBombs() {
    patternTime = 24;
    if (initPattern(50)) {
        kit::waveSpeed(0.92);
        armature->play("idleNone");
        sweep("x", 500, 4, 300, 8);
        c = 0;
        period = 160;
        p = 0;
    }
    const int q = p % 160;
    // Thirteen gigas, one every 5 ticks, with headings from -120 to -60. They are only the show
    // before the bombs, which start at q = 60, in the tick of the last one.
    if (q <= 60 && p % 5 == 0) { // the fan sweeps up from the left to the right
        makeSound(143);
        Bullet::setOrigin(x(), y() - 130);
        flash("HugeOrange", 2);
        kit::fire(Bullets::orangeGiga, -120 + q, 8);
    }
    // Ten bombs at x = 0, 100 and so on up to 900, falling one after another from left to right.
    // Each carries explode(), which waits for the bottom edge.
    if (q >= 60 && p % 10 == 0) { // the last of each row falls 100 px beyond the right edge
        Bullet::setOrigin((q - 60) * 10, -100);
        kit::fire(Bullets::orangeGiga, 90, 8, &BossTurtleB::explode);
    }
}

void BossTurtleB::bouncingGigas() {
    patternTime = 25;
    if (initPattern(150)) {
        kit::waveSpeed(0.97);
        armature->play("idleAll");
        c = 0;
    }
    if (oneShot()) c = 0;
    Bullet::setOrigin(x(), y() + 90);
    // One ring of 6, 8 or 12 gigas until oneShot() clears c. Each gets two functions: bounce4
    // turns it at the edges, waves leaves embers along its way.
    if (p % 30 != 0 || c >= 1) return;
    makeSound(146);
    s = kit::byDifficulty(60, 45, 30);
    for (t = 0; t < 360; t += s)
        kit::fire(Bullets::orangeGiga, 20 + t, 2.7, &BossTurtleB::bounce4)
            .setAltFunction(&BossTurtleB::waves, {});
    flash("HugeOrange", 2);
    c += 1;
}

void BossTurtleB::fireRain() {
    patternTime = 24;
    if (initPattern(150)) {
        kit::waveSpeed(1);
        armature->play("idleNone");
    }
    auto drop = [](double top, const ProjectileType& type, double speed, double range) {
        Bullet::setOrigin(kit::random(0, kit::FIELD_WIDTH), top);
        kit::fire(type, 90, speed + kit::random(0, range));
    };
    if (p % 24 == 0) {
        makeSound(143);
        drop(-100, Bullets::orangeGiga, 1.2, 0.5);
    }
    if (isHard() && p % 12 == 0) drop(-50, Bullets::orangeHuge, 1.4, 0.66);
    if (isHell() && p % 3 == 0) drop(-30, Bullets::orangeBallGlow, 2, 1);
    if (p % 2 == 0) {
        // Has to come right before the two shots below: they set no origin of their own and fall
        // from wherever the last drop() left it.
        drop(-10, Bullets::orangeDot, 2, 1);
        // The second and third drops fall from the same point.
        if (isHard()) kit::fire(Bullets::orangeDot, 90, 2.1 + kit::random(0, 1));
        if (isHell()) kit::fire(Bullets::orangeDot, 90, 2.3 + kit::random(0, 1));
    }
}

void BossTurtleB::carryingGigas() {
    patternTime = 28;
    if (initPattern(250)) {
        kit::waveSpeed(0.97);
        armature->play("idleAll");
        c = 0;
    }
    if (oneShot()) c = 0;
    Bullet::setOrigin(x(), y() + 90);
    if (p % 60 != 0 || c >= 2) return;
    makeSound(146);
    // s spaces both the gigas and the fireballs round each giga, so a smaller step counts twice: 6
    // gigas with 6 fireballs on Normal, 10 with 10 on Hard, 12 with 12 on Heavenly.
    s = kit::byDifficulty(60, 36, 30);
    a = kit::aimAngle(*this);
    for (t = 0; t < 360; t += s) {
        Bullet& giga = kit::fire(Bullets::orangeGiga, a + t, 3, &BossTurtleB::bounce4);
        core = &giga;
        for (b = 0; b < 360; b += s)
            kit::orbiter(giga, Bullets::bigFireball, 0, 0, {45, 0.66, b});
        // Half the step gives 24 more fireballs to a giga, on a wider circle and turning back at
        // half the rate. A Heavenly volley thus comes to 12 * 37 = 444 bullets.
        if (isHell())
            for (b = 0; b < 360; b += s / 2.0)
                kit::orbiter(giga, Bullets::fireball, 0, 0, {58, -0.33, b});
    }
    flash("HugeOrange", 2);
    c += 1;
}

void BossTurtleB::brakingRings() {
    patternTime = 26;
    if (initPattern(100)) {
        kit::waveSpeed(0.98);
        armature->play("sway");
        c = 0;
        p = 0;
        period = kit::byDifficulty(100, 94, 82);
        s = isHell() ? 2 : 1;
    }
    // Each direction's bullets brake to different floors and settle into a line.
    auto braking = [this](const ProjectileType& type, double step, double speed,
                          std::initializer_list<double> floors) {
        for (b = 0; b < 360; b += step)
            for (double floor : floors)
                kit::fire(type, targetAngle() + b, speed, Bullets::slowdown, {floor, 0.88});
    };
    // In time the volleys go 0, 15, 45, 60, alternating between the right and the left origin; the
    // code groups them by origin instead. The last has to stay below the shortest period, 82, or
    // it would never fire there.
    const int k = p % period;
    Bullet::setOrigin(x() + 85, y() - 25);
    if (k == 0) {
        makeSound(248);
        flash("RedDot", 3);
        if (isHard())
            braking(Bullets::redBall, 12, 15, {2, 2.3, 2.6, 2.9});
        else
            braking(Bullets::redBall, 12, 15, {2});
    }
    if (k == 45) {
        flash("RedDot", 4);
        makeSound(146);
        // 80 does not divide 360: five gigas leave at 0 to 320 degrees from the aim, with a last
        // gap of 40. On Heavenly s is 2, which makes it nine gigas an even 40 apart.
        braking(Bullets::redGiga, 80.0 / s, 10, {1.5});
    }
    Bullet::setOrigin(x() - 65, y() - 25);
    if (k == 60) {
        makeSound(248);
        flash("OrangeDot", 3);
        if (isHard())
            braking(Bullets::orangeBall, 15, 16, {2.9, 3.1, 3.3, 3.5});
        else
            braking(Bullets::orangeBall, 15, 16, {2.9, 3.1});
    }
    if (k == 15) {
        makeSound(146);
        flash("OrangeDot", 4);
        braking(Bullets::orangeHuge, 60.0 / s, 12, {1.8, 1.6});
    }
}

void BossTurtleB::descendingCarrier() {
    patternTime = 28;
    if (initPattern(150)) {
        kit::waveSpeed(0.97);
        armature->play("idleAll");
        c = 0;
        p = 0;
        s = kit::byDifficulty(4, 2, 1);
    }
    if (oneShot()) p = 0; // built again 15 ticks after the bomb
    // p itself is the latch: it passes 15 once after the set-up or a reset, so exactly one carrier
    // is built each time.
    if (p != 15) return;
    makeSound(146);
    kit::shake(5);
    Bullet::setOrigin(400, -100);
    flash("OrangeDot", 8);
    Bullet& carrier = kit::fire(Bullets::orangeGiga, 0, 0);
    core = &carrier;
    pf::TweenProps down{{"y", 300.0f}};
    down.transition = pf::Transitions::EASE_IN_OUT_2;
    Tweens::bulletTween(carrier, 4, std::move(down));
    pf::TweenProps swing{{"y", 250.0f}};
    swing.transition = pf::Transitions::EASE_IN_OUT_2;
    // Equal to the length of the first tween, so the swing between 300 and 250 takes over when the
    // descent ends and the two do not move y at the same time.
    swing.delay = 4;
    swing.reverse = true;
    swing.repeatCount = 0;
    Tweens::bulletTween(carrier, 3, std::move(swing));
    struct Ring {
        double radius, turn, step;
    };
    // Made two rings at a time, the pair turning opposite ways.
    static const Ring pairs[] = {
        {60, 0.99, 45}, {160, 0.66, 30}, {260, 0.44, 22.5}, {360, 0.33, 15}, {460, 0.25, 11.25}};
    // The second ring of a pair lies 50 px further out, so radii run from 60 to 510 in steps of
    // 50. The factor s thins them: 184 orbiters on Heavenly, 92 on Hard, 46 on Normal. Turn falls
    // as radius grows, so from the second pair on the inner rings move along their arcs at nearly
    // the same pace (160 * 0.66 = 106, 460 * 0.25 = 115).
    for (const Ring& r : pairs)
        for (b = 0; b < 360; b += r.step * s) {
            kit::orbiter(carrier, Bullets::orangeHuge3, 0, 0, {r.radius, r.turn, b});
            kit::orbiter(carrier, Bullets::orangeHuge3, 0, 0, {r.radius + 50, -r.turn, b});
        }
}

void BossTurtleB::gigaWalls() {
    patternTime = 30;
    if (initPattern(200)) {
        kit::waveSpeed(0.92);
        armature->play("idleNone");
        period = 60;
        t = kit::byDifficulty(80, 40, 26);
        s = 120;
    }
    if (p % t == 0) {
        makeSound(143);
        for (b = 0; b < kit::FIELD_HEIGHT; b += 2 * s) {
            Bullet::setOrigin(-80, b);
            kit::fire(Bullets::redGiga, 0, 4);
        }
        // Starts one s lower than the left side, so the rows alternate: 0, 240, 480 from the left,
        // 120, 360 and so on from the right, and gigas from opposite sides do not meet head on.
        for (b = s; b <= kit::FIELD_HEIGHT; b += 2 * s) {
            Bullet::setOrigin(880, b);
            kit::fire(Bullets::redGiga, 180, 4);
        }
    }
    // A stream of bursts: one on Normal, four three ticks apart on Hard, seven on Heavenly.
    const int k = p % 60;
    const int bursts = kit::byDifficulty(1, 4, 7);
    // k / 3 is the number of the burst: Normal fires at k = 0, Hard at 0, 3, 6 and 9, Heavenly on
    // up to 18.
    if (k % 3 != 0 || k / 3 >= bursts) return;
    makeSound(146);
    // Rows at 60, 180, 300 lie midway between the giga rows. Both sides use the same ones, three
    // times as fast as the gigas.
    for (b = 60; b < kit::FIELD_HEIGHT; b += 120) {
        Bullet::setOrigin(-50, b);
        kit::fire(Bullets::redHuge, 0, 12);
        Bullet::setOrigin(850, b);
        kit::fire(Bullets::redHuge, 180, 12);
    }
}

void BossTurtleB::deathBlast() {
    deathBurst({.hell = &Bullets::orangeBall,
                .hard = &Bullets::bigFireball,
                .base = &Bullets::orangeDot,
                .ring = "FireWave",
                .flash = "OrangeDot"});
}

// ---- the bullets' behaviours ----

void BossTurtleB::bounce4(Bullet& bullet, BehaviorParams&) {
    if (!reflect(bullet)) return;
    makeSound(143);
    bullet.bulletWave("OrangeDot", 3.3);
}

void BossTurtleB::explode(Bullet& bomb, BehaviorParams&) {
    if (bomb.y() <= kit::FIELD_HEIGHT) return;
    // Pulled back onto the edge first, so that the blast's origin and its aim are taken from there
    // and not from below the field.
    bomb.setY(float(kit::FIELD_HEIGHT));
    makeSound(143);
    kit::shake(4);
    kit::originAt(bomb);
    const double aim = bomb.getAngleToPlayer();
    bomb.bulletWave("HugeOrange", 2);
    // Cleared before the shots go out, so the bomb cannot go off a second time.
    bomb.behavior = nullptr;
    // Up to 60 shots follow and may reuse the bomb's slot, after which the reference would name a
    // different bullet. The serial tells the two apart, and the aim is read beforehand for the
    // same reason.
    const auto self = bomb.serial();
    const int step = kit::byDifficulty(45, 35, 25);
    const int n = kit::byDifficulty(1, 2, 4);
    // Steps of 45, 35 and 25 give 8, 11 and 15 directions. In each direction the n shots differ by
    // 0.2 in speed, 3 down to 2.4 on Heavenly, and so string out into a line.
    for (int k = 0; k < 360; k += step)
        for (int j = 0; j < n; ++j)
            kit::fire(Bullets::orangeBallGlow, aim + k, 3 - j / 5.0);
    // (Unless the ring of the bullet table came round to the bomb's own slot meanwhile.)
    if (bomb.serial() == self) bomb.kill();
}

void BossTurtleB::waves(Bullet& bullet, BehaviorParams&) {
    kit::originAt(bullet);
    // A giga fading out after a clear leaves nothing more.
    if (bullet.dead || bullet.p % kit::byDifficulty(24, 16, 10) != 0) return;
    // Dropped where the giga is now, by its own age: every 24, 16 or 10 ticks. At speed 0.5 the
    // embers barely move, so they mark the path it took.
    kit::fire(Bullets::orangeBallGlow, kit::random(0, 360), 0.5, Bullets::doNothing, {360});
}
