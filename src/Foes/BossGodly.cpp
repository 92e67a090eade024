/*
 * Drives a boss through twelve bullet patterns. The constructor sets stats, halo and pattern
 * table, then starts sounds and animation unless the spawn was refused. Each pattern does its
 * set-up when initPattern returns true, zeroing p and the running angles it uses, and afterwards
 * lets p choose when a volley leaves. Bullet::setOrigin is shared state that the following waves
 * and shots start from, so every volley sets it first. Members such as a, c, d, s and t are shared
 * by the patterns too, with a different job in each.
 */
#include "Foes/BossGodly.h"
#include "platform/system/Trig.h"

#include <algorithm>
#include <cmath>

TORVASSE2_FOE_KIND(BossGodly);

using kit::byDifficulty;
using kit::fire;

namespace {

constexpr std::string_view EASE = pf::Transitions::EASE_IN_OUT_2;

// Each call makes a fresh draw. With draws from 0 to 1, 90 + rnd(30) - 15 lands between 75 and
// 105, centred on straight down.
double rnd(double k) {
    return kit::random() * k;
}

} // namespace

BossGodly::BossGodly(SpawnParams params)
    : rainbow{&Bullets::redDot,   &Bullets::orangeDot, &Bullets::yellowDot, &Bullets::greenDot,
              &Bullets::blueDot,  &Bullets::pinkDot,   &Bullets::purpleDot},
      primeBalls{&Bullets::orangeBall, &Bullets::yellowBall, &Bullets::greenBall, &Bullets::blueBall},
      primeDots{&Bullets::orangeDot, &Bullets::yellowDot, &Bullets::greenDot, &Bullets::blueDot} {
    graphic = "!Armatures/!Bosses/Godly";
    radius = 155;
    collisionRadius = 138;
    initBoss();
    particle.texture = "WhiteDot";
    particle.max = 1400;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = &Effects::FIERY;
    patternHP = 1330;
    score = 11500;
    dieSound = 99;
    hitSound = 176;
    hitSound2 = 24;
    hurtSound = 175;
    hurtSound2 = 309;
    initY = 180;
    armX = 181 / 1.5;
    armY = 66 / 1.5;
    buildHalo("!Armatures/!Bosses/Halo", "bosses2");
    bossFactory = "bosses2";
    // Static, so the table is built once and shared by later spawns; it is made from member
    // function pointers and holds nothing of one boss.
    static const auto table = patternTable<BossGodly>(
        &BossGodly::featherWheel, &BossGodly::featherRings, &BossGodly::twistedSpokes,
        &BossGodly::orbitingBalls, &BossGodly::rainbowDrops, &BossGodly::dashAndSpray,
        &BossGodly::whiteScatter, &BossGodly::starWings, &BossGodly::yellowStarRain,
        &BossGodly::colourWheel, &BossGodly::fourColours, &BossGodly::colourSpiral);
    setPatterns(table);
    init(params);
    if (refused()) return;
    kit::playSound(304);
    kit::playSound(309);
    listenForFrames();
    if (armature) armature->play("idle");
    if (halo) halo->play("idle");
    updateSpecials();
}

// Frame labels trigger only the effects listed here. Bullets come from the pattern methods, so
// animation timing does not set the rate of fire.
void BossGodly::shoot(const FrameEvent& event) {
    static constexpr LabelEffect labels[] = {{"thrash", 301}};
    labelEffects(event, labels);
}

void BossGodly::updateSpecials() {
    keepHalo(0, 100);
}

// Drops the links to the orbiting balls first, so orbitingBalls has nothing left to move once the
// boss is dying.
void BossGodly::deathBlast() {
    for (auto& ball : balls)
        ball.reset();
    deathBurst(blastRow("BossGodly"));
    fadeHalo();
}

void BossGodly::swing(std::string_view property, double to, double seconds) {
    if (!kit::gameClock()) return;
    pf::TweenProps props{{property, float(to)}};
    props.transition = EASE;
    // Reverse turns each second pass back and a repeat count of 0 means without end, so 3 seconds
    // up are followed by 3 seconds down, over and over.
    props.reverse = true;
    props.repeatCount = 0;
    Tweens::plainTween(*this, seconds, std::move(props));
}

// ---- patterns ----

// Six points round the boss, each throwing four feathers at right angles; the wheel turns.
void BossGodly::featherWheel() {
    patternTime = 25;
    if (initPattern(-100)) {
        kit::waveSpeed(0.86);
        if (armature) armature->play("idle2");
        sweep("x", 300, 2, 500, 4, -1, EASE);
        p = 0;
        a = 0;
    }
    // The gap between volleys in p, one value per difficulty. The early return also skips the turn
    // at the end, so a shorter gap spins the wheel faster: 4.632 degrees per 24, 12 or 6.
    const int k = byDifficulty(24, 12, 6);
    if (p % k != 0) return;
    makeSound(252);
    // Six points 60 degrees apart with four feathers each make 24 feathers in 12 directions. With
    // a at 0, the point at 60 degrees throws at -120, -30, 60 and 150.
    for (d = 0; d <= 5; d += 1) {
        const double spoke = a + 60 * d;
        const pf::Point at = getPointOnCircle(180, spoke, x(), y());
        Bullet::setOrigin(at.x, at.y);
        bulletWave("WhiteDot", 2.3);
        for (double turn : {-180.0, -90.0, 0.0, 90.0})
            fire(Bullets::feather, spoke + turn, 1.8 + rnd(1) / 3);
    }
    a += 4.632;
}

// Two curving feather rings from the hands, then fast pale-dot streams, on a 60-tick cycle.
void BossGodly::featherRings() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        if (armature) armature->play("idle4");
        glide("y", y() - 66, 2, EASE);
        p = 0;
        a = 0;
    }
    t = byDifficulty(16, 8, 5);
    // Feathers leave at q 0 and 10, dots on even counts from q 40 to 58, and the span between is a
    // pause.
    const int q = p % 60;
    if (q == 0 || q == 10) {
        // Only the feather volleys move a, so the ten dot volleys that follow share one angle and
        // line up into straight streams.
        a += t / 5.0 + 0.234;
        makeSound(248);
        Bullet::setOrigin(x() + 45, y() - 20);
        bulletWave("WhiteDot", 2.8);
        kit::ringFrom(Bullets::feather, 0, t, 2, Bullets::curve, {-0.2});
        Bullet::setOrigin(x() - 45, y() - 20);
        bulletWave("WhiteDot", 2.8);
        kit::ringFrom(Bullets::feather, 0, t, 2, Bullets::curve, {0.2});
    }
    if (q >= 40 && p % 2 == 0) {
        makeSound(252);
        // Speed climbs from 5 at q 40 to 8 at q 58, so later dots gain on the earlier ones.
        const double v = 5 + (q - 40) / 6.0;
        Bullet::setOrigin(x() + 45, y() - 20);
        bulletWave("PaleBall", 1.5);
        kit::ringFrom(Bullets::paleDot, a, 2 * t, v);
        Bullet::setOrigin(x() - 45, y() - 20);
        bulletWave("PaleBall", 1.5);
        kit::ringFrom(Bullets::paleDot, -a, 4 * t, v);
    }
}

// Nine twisted spokes of white dots from each hand, and curving pale-ball rings.
void BossGodly::twistedSpokes() {
    patternTime = 24;
    if (initPattern(50)) {
        kit::waveSpeed(0.93);
        if (armature) armature->play("idle2");
        glide("y", y() - 66, 2, EASE);
        p = 0;
        a = 0;
    }
    t = byDifficulty(4, 8, 12);
    if (p % 20 == 0) {
        makeSound(248);
        for (int side : {1, -1}) {
            Bullet::setOrigin(x() + 85 * side, y() - 20);
            bulletWave("WhiteDot", 3.3);
            // Nine spokes 40 degrees apart, each t + 1 dots wide because the inner bound is
            // inclusive: 45, 81 or 117 dots per hand. The sign of side mirrors both turn and
            // curve.
            for (d = 0; d <= 320; d += 40)
                for (s = 0; s <= t; s += 1)
                    fire(Bullets::whiteDot, d + s + side * a, 2.7, Bullets::curve, {-0.5 * side});
        }
        a += 11.134;
    }
    if (p % 60 == 0) {
        makeSound(253);
        for (int side : {1, -1}) {
            Bullet::setOrigin(x() + 85 * side, y() - 20);
            bulletWave("PaleBall", 2);
            kit::ringFrom(Bullets::paleBall, 0, 20, 3.3, Bullets::curve, {-0.6 * side});
        }
    }
}

// Three rainbow balls circle the boss; rings of pale dots and balls leave from where each ball is.
void BossGodly::orbitingBalls() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.97);
        if (armature) armature->play("idle");
        p = 0;
        a = 0;
        for (auto& ball : balls) {
            // Fired with speed 0 because the loop below places each ball on its circle.
            Bullet& made = fire(Bullets::rainbowBall, 0, 0);
            ball = made.inert() ? nullptr : &made;
        }
    }
    t = byDifficulty(20, 10, 10);
    c = byDifficulty(100, 90, 50);
    for (s = 0; s < 3; s += 1) {
        const pf::Point at = getPointOnCircle(150, a + 120 * s, x(), y());
        Bullet::setOrigin(at.x, at.y);
        // A ball the clear took is not made again; its ring still leaves from its point.
        if (Bullet* ball = balls[std::size_t(int(s))].get()) ball->setPosition(at.x, at.y);
        // Added inside the loop, so the orbit moves three times a run, 1.569 degrees in all, and
        // the balls sit 120.523 degrees apart. A full circle takes about 229 runs.
        a += 0.523;
        if (p % c == 0) {
            bulletWave("WhiteDot", 3.3);
            makeSound(248);
            for (d = 0; d < 360; d += t) {
                fire(Bullets::paleDot, d, 1.7);
                fire(Bullets::paleBall, d, 1.8);
                fire(Bullets::paleDot, d, 1.9);
            }
        }
    }
}

// Rainbow balls and white glows dropped from both hands, slowing to a hover.
void BossGodly::rainbowDrops() {
    patternTime = 28;
    if (initPattern(350)) {
        kit::waveSpeed(1);
        if (armature) armature->play("idle");
        glide("y", y() - 66, 2, EASE);
        sweep("x", 120, 2, 680, 4, -1, EASE);
        p = 0;
    }
    const int k = byDifficulty(44, 22, 14);
    if (p % k != 0) return;
    kit::shake(5);
    makeSound(255);
    // The lambda runs once per hand with its own draws, so the two drops differ; a volley is two
    // rainbow balls and six glows.
    bothEmitters([this] {
        bulletWave("RainbowBall", 1.1);
        const double angle = 90 + rnd(30) - 15;
        fire(Bullets::rainbowBall, angle, rnd(12), Bullets::slowdown, {0.7, 0.95});
        for (int n = 0; n < 3; ++n) {
            const double glowAngle = 90 + rnd(50) - 25;
            fire(Bullets::whiteGlow, glowAngle, rnd(14), Bullets::slowdown, {1, 0.95});
        }
    });
}

// Waits, dashes over the nearest player, bursts on arrival and sprays for nineteen ticks.
void BossGodly::dashAndSpray() {
    patternTime = 28;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        if (armature) armature->play("idle");
        glide("y", y() - 66, 2, EASE);
        p = 0;
        // Starting at 20 keeps both the burst (c at 1) and the spray (c below 20) off until a dash
        // has ended and set c to 0.
        c = 20;
    }
    t = byDifficulty(2, 4, 8);
    // Does double duty: it lengthens the wait, so the dash starts at p 146, 101 or 91, and it is
    // the angle step of the burst, giving 6, 24 or 72 clusters per hand.
    s = byDifficulty(60, 15, 5);
    if (p == 86 + s && kit::gameClock()) {
        targetNearestPlayer();
        // The clamp keeps the boss 120 pixels inside a field 800 wide; with no target it dashes to
        // where it already is.
        const double to = targetPlayer ? std::clamp(double(targetPlayer->x()), 120.0, 680.0) : x();
        pf::TweenProps dash{{"x", float(to)}};
        dash.transition = EASE;
        // The dash's end starts the attack: the next run raises c to 1 for the burst, and c from 1
        // to 19 sprays.
        dash.onComplete = [this] { c = 0; };
        Tweens::plainTween(*this, 0.8, std::move(dash));
    }
    c += 1;
    if (c == 1) {
        makeSound(253);
        bothEmitters([this] {
            bulletWave("RainbowBall", 1.3);
            for (d = 0; d < 360; d += s)
                kit::cluster(Bullets::paleDot, d, {{0, 2.5}, {0, 2.3}, {0, 2.1}, {0, 2.2}, {0, 2.4}});
        });
        kit::shake(7);
    }
    if (c < 20) {
        bothEmitters([this] {
            double angle = 90 + rnd(20) - 10;
            fire(Bullets::rainbowBall, angle, 1.2 + rnd(2.3));
            for (int n = 0; n < t; ++n) {
                angle = 90 + rnd(30) - 15;
                fire(Bullets::whiteGlow, angle, 1 + rnd(4));
            }
            for (int n = 0; n < t; ++n) {
                angle = 90 + rnd(50) - 25;
                fire(Bullets::whiteWeb, angle, 1 + rnd(4));
            }
        });
        // Held at 0 for the whole spray, so the wait for the next dash counts from the last spray
        // run.
        p = 0;
    }
}

// A white scatter from both hands, and rainbow balls falling straight down.
void BossGodly::whiteScatter() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.85);
        if (armature) armature->play("idle2");
        sweep("x", 250, 3, 550, 6, -1, EASE);
        p = 0;
    }
    t = byDifficulty(4, 2, 1);
    c = byDifficulty(120, 60, 30);
    if (p % t == 0) {
        // Matters only where t is 1, halving the sound to each second run; with t at 4 or 2, p is
        // even here anyway.
        if (p % 2 == 0) makeSound(252);
        bothEmitters([this] {
            bulletWave("WhiteDot", 3.5);
            double angle = rnd(360);
            fire(Bullets::whiteDot, angle, 1.3 + rnd(1));
            angle = rnd(360);
            fire(Bullets::paleStar, angle, 1.6 + rnd(1));
            angle = rnd(360);
            fire(Bullets::whiteGlow, angle, 1 + rnd(1));
        });
    }
    if (p % c == 0) {
        makeSound(255);
        kit::shake(3);
        bothEmitters([this] {
            bulletWave("RainbowBall", 0.9);
            fire(Bullets::rainbowBall, 90, 4);
        });
    }
}

// Star wings from both sides, and big falling stars that toss sparks up as they go.
void BossGodly::starWings() {
    patternTime = 25;
    if (initPattern(300)) {
        kit::waveSpeed(1.1);
        if (armature) armature->play("idle3");
        swing("y", y() - 60, 3);
        p = 0;
    }
    t = byDifficulty(16, 14, 7);
    if (p > 20) {
        if (p % 3 == 0) makeSound(252);
        for (int n = 0; n < 2; ++n) {
            double ox = x() + 210 + rnd(130);
            double oy = y() + rnd(50) - 45;
            Bullet::setOrigin(ox, oy);
            bulletWave("PaleDot", 1.5);
            fire(Bullets::paleStar, rnd(40), 8);
            ox = x() - 210 - rnd(130);
            oy = y() + rnd(50) - 45;
            Bullet::setOrigin(ox, oy);
            bulletWave("PaleDot", 1.5);
            fire(Bullets::paleStar, 180 - rnd(40), 8);
        }
    }
    if (p % t == 0) {
        makeSound(249);
        kit::shake(3);
        bothEmitters([this] {
            bulletWave("PaleDot", 3.5);
            // The sine swings the aim between -20 and 200 degrees around straight down.
            Bullet& carrier =
                fire(Bullets::paleStarBig, 90 + 110 * pf::trig::sin(p / 50.0), 3, Bullets::gravity, {0, 0.05, 4});
            // Leaves the lambda and not the pattern: an inert carrier gets no sparks, and the
            // other hand still throws its own.
            if (carrier.inert()) return;
            core = &carrier;
            carrier.setAltFunction(&BossGodly::sparks, {});
        });
    }
}

void BossGodly::sparks(Bullet& b, BehaviorParams&) {
    const int k = byDifficulty(40, 20, 18);
    // Counts on the carrier's own p, which must pass 30 and be a multiple of k, so the first spark
    // comes at 40, 40 or 36.
    if (b.p > 30 && b.p % k == 0 && !b.dead) {
        // This overwrites the shared origin, so a pattern cannot rely on one it set on an earlier
        // run. The negative speed at 90 degrees sends the spark up before gravity turns it.
        Bullet::setOrigin(b.x(), b.y());
        fire(Bullets::paleStar, 90, -1, Bullets::gravity, {0, 0.05, 3});
    }
}

// Yellow star wings, then stars drifting in from both edges, the big ones more rarely.
void BossGodly::yellowStarRain() {
    patternTime = 30;
    if (initPattern(400)) {
        kit::waveSpeed(1.12);
        if (armature) armature->play("idle3");
        swing("y", y() - 70, 4);
        p = 0;
    }
    t = byDifficulty(8, 4, 2);
    if (p > 20) {
        if (p % 2 == 0) makeSound(252);
        for (int n = 0; n < 3; ++n) {
            double ox = x() + 210 + rnd(130);
            double oy = y() + rnd(50) - 45;
            Bullet::setOrigin(ox, oy);
            bulletWave("YellowDot", 1.5);
            fire(Bullets::yellowStar2, rnd(20) - 10, 8);
            ox = x() - 210 - rnd(130);
            oy = y() + rnd(50) - 45;
            Bullet::setOrigin(ox, oy);
            bulletWave("YellowDot", 1.5);
            fire(Bullets::yellowStar, 180 + rnd(20) - 10, 8);
        }
    }
    // Small stars come at multiples of 8, 4 or 2 and big ones at multiples of 128, 64 or 32, so
    // small ones leave on a big star's turn as well.
    if (p > 90 && p % t == 0) {
        Bullet::setOrigin(-9, rnd(600));
        fire(Bullets::yellowStar, 0, 1 + rnd(0.5));
        Bullet::setOrigin(800 + 9, rnd(600));
        fire(Bullets::yellowStar2, 180, 1 + rnd(0.5));
    }
    if (p > 90 && p % (16 * t) == 0) {
        Bullet::setOrigin(-16, rnd(600));
        fire(Bullets::yellowStarBig, 0, 0.5 + rnd(0.3));
        Bullet::setOrigin(800 + 16, rnd(600));
        fire(Bullets::yellowStarBig2, 180, 0.5 + rnd(0.3));
    }
}

// Seven emitters in the seven colours round the boss, each firing a pair that turns as the wheel does.
void BossGodly::colourWheel() {
    patternTime = 28;
    if (initPattern(200)) {
        kit::waveSpeed(0.9);
        if (armature) armature->play("idle2");
        sweep("x", 300, 3, 500, 6, -1, EASE);
        p = 0;
        a = 0;
        a2 = 0;
    }
    c = byDifficulty(8, 4, 2);
    if (p % c != 0) return;
    makeSound(252);
    for (std::size_t k = 0; k < rainbow.size(); ++k) {
        const ProjectileType& type = *rainbow[k];
        // Casting k first keeps the division fractional: the emitters stand 51.43 degrees apart,
        // not 51. Position follows a2 while all seven fire along a and its opposite, so the shots
        // of a volley run parallel.
        const pf::Point at = getPointOnCircle(180, a2 + double(k) * 360 / 7, x(), y());
        Bullet::setOrigin(at.x, at.y);
        bulletWave(type.graphic, 1.8);
        fire(type, a, 1.6);
        fire(type, 180 + a, 1.6);
    }
    a2 += 3.34;
    a += 5.632;
}

// Four emitters of four colours circling the boss: ball pairs, then dot sprays.
void BossGodly::fourColours() {
    patternTime = 27;
    if (initPattern(200)) {
        kit::waveSpeed(1.11);
        if (armature) armature->play("idle2");
        sweep("x", 500, 3, 300, 6, -1, EASE);
        p = 0;
        a = 0;
    }
    c = byDifficulty(16, 8, 4);
    t = byDifficulty(12, 6, 3);
    if (p % c == 0) {
        makeSound(249);
        for (std::size_t k = 0; k < primeBalls.size(); ++k) {
            const ProjectileType& type = *primeBalls[k];
            const double at = a + 90 * double(k);
            const pf::Point point = getPointOnCircle(180, at, x(), y());
            Bullet::setOrigin(point.x, point.y);
            bulletWave(type.graphic, 1.4);
            fire(type, at + 30, 2);
            fire(type, at - 30, 2);
        }
        // Moved before the dots read a, so when both fire on one run the dots leave 12.632 degrees
        // behind the balls. With periods 8 and 6 that is every 24 counts of p.
        a -= 12.632;
    }
    if (p % t == 0) {
        makeSound(252);
        for (std::size_t k = 0; k < primeDots.size(); ++k) {
            const ProjectileType& type = *primeDots[k];
            const double at = a + 90 * double(k);
            const pf::Point point = getPointOnCircle(180, at, x(), y());
            Bullet::setOrigin(point.x, point.y);
            bulletWave(type.graphic, 1.4);
            for (int n = 0; n < 2; ++n)
                fire(type, at + rnd(50) - 25, 2);
        }
    }
}

// Rings of rainbow balls, and a seven-colour spiral from the boss's heart.
void BossGodly::colourSpiral() {
    patternTime = 33;
    if (initPattern(300)) {
        kit::waveSpeed(1.1);
        if (armature) armature->play("idle4");
        p = 0;
        a = 0;
        a2 = 0;
    }
    // Here d is the gap between rings, t their angle step (9, 12 or 15 balls) and c the gap
    // between spiral shots. With d at 19 the first ring comes at p 38, since 19 is not above 20.
    d = byDifficulty(32, 24, 19);
    t = byDifficulty(40, 30, 24);
    c = byDifficulty(8, 4, 2);
    if (p > 20 && p % d == 0) {
        makeSound(255);
        kit::shake(2);
        Bullet::setOrigin(x(), y() + 20);
        bulletWave("RainbowBall", 0.9);
        for (s = 0; s < 360; s += t)
            fire(Bullets::rainbowBall, s + a, 2);
        // Half a step puts the next ring's balls in the gaps of the last one, and the extra 1.243
        // keeps the rings from repeating: with t at 40 the turn is 21.243 degrees.
        a += t / 2.0 + 1.243;
    }
    if (p % c == 0) {
        Bullet::setOrigin(x(), y() + 20);
        makeSound(252);
        for (std::size_t k = 0; k < rainbow.size(); ++k)
            fire(*rainbow[k], a2 + double(k) * 360 / 7, 2.5);
        a2 += 4.124;
    }
}
