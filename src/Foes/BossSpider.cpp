#include "Foes/BossSpider.h"
#include "platform/system/Trig.h"

#include <cmath>

TORVASSE2_FOE_KIND(BossSpider);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

constexpr SpiderWalker::Patrol COLUMNS_WALK{-150, 1.5, 150, 300, 3, 450, -150, "idle"};
constexpr SpiderWalker::Patrol NET_WALK{-150, 1.5, 150, 300, 3, 450, -150, "idle4"};
constexpr SpiderWalker::Patrol CORES_WALK{-250, 1.5, 100, 500, 3, 300, -150, "idle"};
constexpr SpiderWalker::Patrol LONG_WALK{-100, 3, 360, 200, 6, 780, 0, "idle"};

} // namespace

BossSpider::BossSpider(SpawnParams params) {
    graphic = "!Armatures/!Bosses/BigSpider";
    radius = 140;
    collisionRadius = 170;
    initBoss();
    spiderBody();
    particle.texture = "GreenGlow";
    particle.color = &Effects::GREEN;
    patternHP = 1250;
    score = 11000;
    bossFactory = "bosses2";
    static const auto table = patternTable<BossSpider>(
        &BossSpider::webSpiral, &BossSpider::dotColumns, &BossSpider::webRosette, &BossSpider::webNet,
        &BossSpider::webCores, &BossSpider::spokesAndRings, &BossSpider::longSpiral, &BossSpider::sideStreams,
        &BossSpider::webBallSpiral, &BossSpider::doubleRing, &BossSpider::tripleStreams,
        &BossSpider::burstSequence);
    setPatterns(table);
    init(params);
    if (refused()) return;
    walkIn();
}

void BossSpider::deathBlast() {
    deathBurst(blastRow("BossSpider"));
}

void BossSpider::switchType(const ProjectileType& first, const ProjectileType& second) {
    o = o == &first ? &second : &first;
}

void BossSpider::originAround(pf::Point centre, double r, double angle) {
    const pf::Point at = getPointOnCircle(r, angle, centre.x, centre.y);
    Bullet::setOrigin(at.x, at.y);
}

// ---- patterns ----

// Web spokes grow outward from below the body; all bullets of a tick share one heading and their speed
// flips sign from tick to tick.
void BossSpider::webSpiral() {
    patternTime = 24;
    if (initPattern(300)) {
        kit::waveSpeed(0.82);
        playAnimation("idle");
        p = 0;
        c = 1;
        space = byDifficulty(8.0, 5.5, 4.0);
    }
    d = byDifficulty(120, 90, 60);
    period = byDifficulty(310, 275, 240);
    const int k = p % period;
    if (k == 0) switchType(Bullets::redWeb, Bullets::whiteWeb);
    if (k <= 170) {
        if (p % 2 == 0) makeSound(252);
        for (s = 0; s < 360; s += d) {
            originAround(webPoint(), k * space, s + a);
            bulletWave(o->graphic, 1.2);
            kit::fire(*o, pf::trig::sin(k / 60.0) * 360, c);
        }
    }
    a += d;
    c = -c;
}

// Two columns of dots cross the field from the side edges while sliding down; white columns sit half a
// row lower than red ones.
void BossSpider::dotColumns() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(0.94);
        playAnimation("idle");
        p = 0;
        startPatrol(COLUMNS_WALK);
    }
    patrol(COLUMNS_WALK);
    d = byDifficulty(100, 72, 50);
    period = 150;
    const int k = p % period;
    if (k == 0) {
        if (o == &Bullets::redDot) {
            o = &Bullets::whiteDot;
            t = d / 2;
        } else {
            o = &Bullets::redDot;
            t = 0;
        }
    }
    if (p % 2 != 0) return;
    makeSound(252);
    for (int y0 = 0; y0 < 600; y0 += d) {
        for (double x0 : {-5.0 + 6 * k, 805.0 - 6 * k}) {
            Bullet::setOrigin(x0, y0 + 3 * k + t);
            bulletWave(o->graphic, 1.1);
            kit::fire(*o, 90, pf::trig::sin(p / 10.0) * 0.3, Bullets::doNothing, {150});
        }
    }
}

// Bullets leave tangentially from a growing circle; the turn and the sign of the speed change by period.
void BossSpider::webRosette() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.5);
        playAnimation("idle");
        p = 0;
        c = 1;
    }
    d = byDifficulty(120, 72, 45);
    period = byDifficulty(88, 77, 66);
    const int k = p % period;
    if (k == 0) {
        switchType(Bullets::redWeb, Bullets::whiteWeb);
        a += 30;
        c = -c;
    }
    if (k > 50) return;
    makeSound(252);
    for (s = 0; s < 360; s += d) {
        originAround(webPoint(), 14 * k, s + a);
        bulletWave(o->graphic, 1.2);
        kit::fire(*o, s + a + 90, (2 + pf::trig::sin(p / 3.0)) * c);
    }
}

// A net of swaying white dots between two columns of red balls, laid once from the top; a bomb tears it
// down and it is laid again. It stays until the pattern ends, whatever the clearing option says.
void BossSpider::webNet() {
    patternTime = 25;
    if (initPattern(-100)) {
        kit::waveSpeed(0.99);
        playAnimation("idle4");
        p = 0;
        startPatrol(NET_WALK);
    }
    if (oneShot()) p = 0;
    t = byDifficulty(100, 66, 50);
    patrol(NET_WALK);
    if (p >= 200 || p % 3 != 0) return;
    makeSound(252);
    for (int x0 = t; x0 < 800; x0 += t) {
        Bullet::setOrigin(x0, 3 * p);
        bulletWave("WhiteDot", 1);
        kit::fire(Bullets::whiteDot, 0, 0, Bullets::sway, {1, 3});
    }
    for (int x0 : {12, 788}) {
        Bullet::setOrigin(x0, 8 * p);
        bulletWave("RedBall", 1.1);
        kit::fire(Bullets::redBall, 0, 0);
    }
}

// An aimed web core carrying rings and spokes that turn opposite ways; when the core is gone they fly on.
void BossSpider::webCores() {
    patternTime = 24;
    if (initPattern(-100)) {
        kit::waveSpeed(0.95);
        playAnimation("idle");
        p = 0;
        startPatrol(CORES_WALK);
    }
    patrol(CORES_WALK);
    d = byDifficulty(50, 70, 90);
    period = byDifficulty(90, 85, 80);
    if (p % period != 0) return;
    makeSound(248);
    Bullet::setOrigin(webPoint().x, webPoint().y);
    bulletWave("RedDot", 2.6);
    Bullet& carrier = kit::fire(Bullets::redWeb, kit::aimAngle(*this), 2, Bullets::doNothing, {120});
    core = &carrier;
    struct Ring {
        double step, radius;
        bool shown;
    };
    const Ring rings[] = {{15, 30, true}, {10, 50, isHard()}, {8, 70, isHell()}};
    for (const Ring& ring : rings) {
        if (!ring.shown) continue;
        for (s = 0; s < 360; s += ring.step)
            kit::orbiter(carrier, Bullets::redWeb, s, 2, {ring.radius, 2, double(s), 1});
    }
    for (s = 0; s < 360; s += 30)
        for (int r = 0; r <= d; r += 8)
            kit::orbiter(carrier, Bullets::redWeb, s, 2, {double(r), -3, double(s), 1});
}

// Still spokes grow outward; on the same circle full rings drift out, on whole steps of t in one period
// and half steps in the next.
void BossSpider::spokesAndRings() {
    patternTime = 22;
    if (initPattern(100)) {
        kit::waveSpeed(0.6);
        playAnimation("idle");
        p = 0;
        c = 1;
        bool1 = true;
        a = 0;
    }
    d = byDifficulty(180, 40, 15);
    period = 100;
    t = byDifficulty(18, 14, 12);
    const int k = p % period;
    if (k == 0) {
        switchType(Bullets::redWeb, Bullets::whiteWeb);
        a += d / 4.0;
        bool1 = !bool1;
    }
    if ((!bool1 && k % t == 0) || (bool1 && k % t == t / 2)) {
        c = 2 + (100 - k) / 50;
        for (s = 0; s < 360; s += c) {
            originAround(webPoint(), 6 * k, s + a);
            bulletWave(o->graphic, 1);
            kit::fire(*o, s + a, 0.5, Bullets::doNothing, {80});
        }
    }
    if (p % 2 != 0) return;
    makeSound(252);
    for (s = 0; s < 360; s += d) {
        originAround(webPoint(), 6 * k, s + a);
        bulletWave(o->graphic, 1);
        kit::fire(*o, s + a, 0, Bullets::doNothing, {100});
    }
}

// Long bullets from points that swing through the boss 500 px either way.
void BossSpider::longSpiral() {
    patternTime = 24;
    if (initPattern(100)) {
        kit::waveSpeed(0.55);
        playAnimation("idle");
        p = 0;
        startPatrol(LONG_WALK);
    }
    patrol(LONG_WALK);
    d = isHell() ? 45 : 90;
    if (p % 2 == 0 || isHard()) {
        makeSound(252);
        o = &Bullets::redLong;
        for (s = 0; s < 360; s += d) {
            originAround(webPoint(), pf::trig::sin(p / 60.0) * 500, s + a);
            bulletWave("RedBall", 0.9);
            kit::fire(Bullets::redLong, s + a + pf::trig::sin(p / 15.0) * 180, 1.5);
        }
    }
    a += 1;
}

// Aimed ball rings, and two side points streaming ever faster dots along the angles aimed at tick 60.
void BossSpider::sideStreams() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(0.92);
        playAnimation("idle3");
        p = 0;
        c = 1;
    }
    period = 150;
    d = byDifficulty(40, 35, 30);
    t = byDifficulty(24, 18, 12);
    const int k = p % period;
    const pf::Point right{float(x() + 200), float(y() + 180)};
    const pf::Point left{float(x() - 200), float(y() + 180)};
    if (k == 60) {
        Bullet::setOrigin(right.x, right.y);
        a = kit::aimAngle(*this);
        Bullet::setOrigin(left.x, left.y);
        a2 = kit::aimAngle(*this);
    }
    if (p % d == 0) {
        makeSound(248);
        Bullet::setOrigin(webPoint().x, webPoint().y);
        bulletWave("RedBall", 1.5);
        b = kit::aimAngle(*this);
        for (s = 0; s < 360; s += t)
            kit::fire(Bullets::redBall, b + s, 2);
    }
    if (k < 60 || p % 2 != 0) return;
    const double v = 1.5 + (k - 60) / 15.0;
    const double w = pf::trig::sin(p / 5.0) * 10;
    for (auto [from, aim] : {std::pair{right, a}, std::pair{left, a2}}) {
        Bullet::setOrigin(from.x, from.y);
        bulletWave("WhiteDot", 1.4);
        makeSound(252);
        kit::fire(Bullets::paleDot, aim + w, v);
        if (isHard()) {
            kit::fire(Bullets::whiteDot, aim + w + 10, v);
            kit::fire(Bullets::whiteDot, aim + w - 10, v);
        }
        if (isHell()) {
            kit::fire(Bullets::paleDot, aim + w + 20, v);
            kit::fire(Bullets::paleDot, aim + w - 20, v);
        }
    }
}

// A turning spiral from a growing circle, webs and balls by period, the balls half a step round.
void BossSpider::webBallSpiral() {
    patternTime = 27;
    if (initPattern(300)) {
        kit::waveSpeed(0.96);
        playAnimation("idle");
        p = 0;
        c = 1;
    }
    d = byDifficulty(60, 45, 40);
    const int q = byDifficulty(4, 3, 2);
    period = 150;
    const int k = p % period;
    if (k == 0) {
        if (o == &Bullets::redWeb) {
            o = &Bullets::redBall;
            t = d / 2;
        } else {
            o = &Bullets::redWeb;
            t = 0;
        }
    }
    if (p % q != 0) return;
    a += 3;
    makeSound(252);
    for (s = 0; s < 360; s += d) {
        originAround(webPoint(), 3 * k, s + a + t);
        bulletWave(o->graphic, 1);
        kit::fire(*o, 5 * a + s, 0.7, Bullets::doNothing, {240});
    }
}

// Swaying dot rings every other tick over slow ball rings that turn half a step each.
void BossSpider::doubleRing() {
    patternTime = 26;
    if (initPattern(200)) {
        kit::waveSpeed(1.05);
        playAnimation("idle2");
        p = 0;
        c = 1;
        a2 = 0;
    }
    d = byDifficulty(60, 36, 30);
    t = byDifficulty(40, 30, 20);
    b = byDifficulty(40, 30, 20);
    if (p % 2 == 0) {
        makeSound(252);
        Bullet::setOrigin(lowPoint().x, lowPoint().y);
        bulletWave("RedDot", 1.7);
        a = pf::trig::sin(p / 80.0) * 40;
        for (s = 0; s < 360; s += t)
            kit::fire(Bullets::redDot, s + a, 3.3);
    }
    if (p % d == 0) {
        makeSound(248);
        Bullet::setOrigin(lowPoint().x, lowPoint().y);
        bulletWave("RedBall", 1.4);
        a = pf::trig::sin(p / 80.0) * 50;
        for (s = 0; s < 360; s += b)
            kit::fire(Bullets::redBall, s + a2, 1.1);
        a2 += d / 2.0;
    }
}

// Streams of a long bullet between two dots, paused for 20 ticks after every ball ring.
void BossSpider::tripleStreams() {
    patternTime = 26;
    if (initPattern(200)) {
        kit::waveSpeed(1);
        playAnimation("idle2");
        p = 0;
        c = 1;
        a2 = 0;
    }
    t = byDifficulty(45, 30, 20);
    c += 1;
    if (p % 3 == 0 && c >= 20) {
        makeSound(252);
        Bullet::setOrigin(lowPoint().x, lowPoint().y);
        bulletWave("RedBall", 1.3);
        a = pf::trig::sin(p / 40.0) * 40;
        for (s = 0; s < 360; s += t) {
            kit::fire(Bullets::redLong, s + a + a2, 4);
            kit::fire(Bullets::redDot, s + a + a2 + 3.5, 3.6);
            kit::fire(Bullets::redDot, s + a + a2 - 3.5, 3.6);
        }
    }
    if (p % 60 == 0) {
        makeSound(248);
        Bullet::setOrigin(lowPoint().x, lowPoint().y);
        bulletWave("RedBall", 1.6);
        for (s = 0; s < 360; s += t)
            kit::fire(Bullets::redBall, s + a + a2, 3.5);
        a2 += t / 2.0;
        c = 0;
    }
}

// Ball bursts turning one way and back, long-bullet bursts the same, then huge balls; every 280 ticks.
void BossSpider::burstSequence() {
    patternTime = 30;
    if (initPattern(300)) {
        kit::waveSpeed(0.97);
        playAnimation("idle2");
        p = 0;
        c = 1;
        a2 = 0;
    }
    a2 = byDifficulty(45, 30, 20);
    b = byDifficulty(45, 36, 30);
    auto burst = [this](int sound, double flash, const ProjectileType& type, double step, double speed) {
        makeSound(sound);
        Bullet::setOrigin(lowPoint().x, lowPoint().y);
        bulletWave("RedBall", flash);
        for (u = 0; u < 360; u += step)
            kit::fire(type, u + a, speed);
    };
    if (p < 30 && p % 3 == 0) {
        burst(248, 1.2, Bullets::redBall, a2, 5);
        a += 3;
    } else if (p > 40 && p < 70 && p % 3 == 0) {
        burst(248, 1.2, Bullets::redBall, a2, 5);
        a -= 3;
    } else if (p > 80 && p < 110 && p % 2 == 0) {
        burst(252, 1.2, Bullets::redLong, a2 / 2, 5);
        a += 1.5;
    } else if (p > 120 && p < 150 && p % 2 == 0) {
        burst(252, 1.2, Bullets::redLong, a2 / 2, 5);
        a -= 1.5;
    } else if (p > 150 && p < 250 && p % 12 == 0) {
        burst(255, 1.6, Bullets::redHuge, b, 3);
        a += b / 2;
    }
    if (p == 280) p = 0;
}
