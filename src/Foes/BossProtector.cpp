/*
 * Runs a boss fight as twelve bullet patterns held in one table, each a method that runs tick by
 * tick and fires by the phase of the counter p. A pattern's first tick passes through its
 * initPattern block, which sets tempo and counters, and the rest of the method runs on that same
 * tick. The schedule methods move the boss on a separate counter, c, so walking and firing keep
 * their own rhythms. The fields a, c, d, s, t and bool_ are shared scratch state whose meaning
 * changes between patterns. The bullet behaviours bounce and explode act later, on bullets that
 * were handed them when fired.
 */
#include "Foes/BossProtector.h"

#include "Foes/IceSprites.h"
#include "Foes/Runes.h"
#include "Foes/Shield.h"

TORVASSE2_FOE_KIND(BossProtector);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

BossProtector::BossProtector(SpawnParams params) {
    graphic = "!Armatures/!Bosses/Protector";
    radius = 140;
    collisionRadius = 110;
    initBoss();
    particle.texture = "WhiteDot";
    particle.max = 1200;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = &Effects::FIERY;
    particle.spin = true;
    patternHP = 1150;
    score = 8500;
    dieSound = 42;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 175;
    bossFactory = "bosses1";
    // Built on the first construction and shared by later bosses of this type. The order of the
    // entries is the order of the patterns.
    static const auto table = patternTable<BossProtector>(
        &BossProtector::tripletRamps, &BossProtector::thornSpirals, &BossProtector::walkingRings,
        &BossProtector::sideBouncers, &BossProtector::emitterRings, &BossProtector::squareSweep,
        &BossProtector::bombBursts, &BossProtector::bombQuota, &BossProtector::rotatingFans,
        &BossProtector::edgeSweepers, &BossProtector::runeMaze, &BossProtector::runeGrid);
    setPatterns(table);
    init(params);
    walkIn();
}

void BossProtector::deathBlast() {
    deathBurst({.hell = &Bullets::topazBig,
                .hard = &Bullets::topazSmall,
                .base = &Bullets::paleDot,
                .ring = "FireWave",
                .flash = "OrangeDot"});
}

// ---- walking ----

void BossProtector::scheduleA() {
    // One lap takes 780 ticks: out at 360, back at 780, then c starts from 0 again. The two
    // distances are equal and opposite, so a lap adds no drift.
    ++c;
    if (c == 360) walk(200, 6, "idle4");
    if (c == 780) {
        walk(-200, 6, "idle4");
        c = 0;
    }
}

void BossProtector::scheduleB() {
    ++c;
    if (c == 130) walk(400, 4, "idle4");
    if (c == 380) {
        walk(-400, 4, "idle4");
        // Restarting at -120 keeps the walks evenly spaced: 130 to 380 is 250 ticks, and so is
        // -120 to 130.
        c = -120;
    }
}

void BossProtector::scheduleC() {
    ++c;
    if (c == 100) {
        walk(300, 2, "idle4");
        // Clearing bool_ and s with each walk gives bombQuota a fresh quota at the next halt.
        // Without it s would stay at its limit and no more bombs would fall.
        bool_ = false;
        s = 0;
    }
    if (c == 260) {
        walk(-300, 2, "idle4");
        c = -60;
        bool_ = false;
        s = 0;
    }
}

void BossProtector::scheduleD() {
    ++c;
    if (c == 360) walk(400, 6, "idle4");
    if (c == 780) {
        walk(-400, 6, "idle4");
        c = 0;
    }
}

// ---- patterns ----

// Aimed rectangle triplets from both arms, each window's volleys faster than the one before.
void BossProtector::tripletRamps() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.8);
        playAnimation("idle4");
        p = 0;
    }
    d = byDifficulty(2, 4, 8);
    // The 3-tick rhythm runs on p, not on the 40-tick window: 10, 9 and 10 volleys in turn.
    if (p % 40 <= 28 && p % 3 == 0) {
        makeSound(252);
        for (bool right : {true, false}) {
            right ? rightEmitter() : leftEmitter();
            const double aim = kit::aimAngle(*this);
            bulletWave("YellowDot", 2);
            // Speed climbs with the window's phase: 2 at phase 0, 5 at phase 12, 9 at phase 28, so
            // later volleys close up on earlier ones.
            const double v = 2 + (p % 40) / 4.0;
            kit::fire(Bullets::yellowRectangle, aim, v);
            kit::fire(Bullets::yellowRectangle, aim + d, v);
            kit::fire(Bullets::yellowRectangle, aim - d, v);
        }
    }
    // Not tied to the 40-tick window, so these loose shots go on through the 11 ticks in which the
    // arms pause.
    if (isHard() && p % 3 == 0) {
        Bullet::setOrigin(x() + 2, y() + 120);
        const double aim = kit::aimAngle(*this);
        bulletWave("TopazBig", 1.3);
        kit::fire(Bullets::topazBig, aim + kit::random(-90, 90), 2.5);
        if (isHell())
            for (int k = 0; k < 2; ++k)
                kit::fire(Bullets::topazSmall, aim + kit::random(-110, 110), 2.5);
    }
}

// Rings of thorns (then cacti) that spiral out, each volley turning the other way.
void BossProtector::thornSpirals() {
    patternTime = 21;
    if (initPattern()) {
        kit::waveSpeed(0.83);
        playAnimation("idle");
        p = 0;
        t = 1;
    }
    Bullet::setOrigin(x() + 2, y() - 100);
    d = byDifficulty(36, 24, 12);
    if (p % 30 != 0) return;
    bulletWave("PaleBall", 1);
    a += 2.234;
    const ProjectileType& type = t == 1 ? Bullets::greenThorn : Bullets::cactus;
    makeSound(248);
    struct Spin {
        double speed, step;
    };
    static constexpr Spin spins[] = {{2.5, 11}, {2.8, 11.5}, {3.1, 12}, {3.4, 12.5},
                                     {3.7, 13}, {4, 13.5},   {4.3, 14}};
    // Normal uses the first four rows of the table, Hard and Hell all seven. With d at 36, 24 and
    // 12 a volley is 10 x 4 = 40, 15 x 7 = 105 or 30 x 7 = 210 bullets.
    const std::size_t n = isHard() ? 7 : 4;
    for (s = 0; s < 360; s += d)
        for (std::size_t k = 0; k < n; ++k)
            kit::fire(type, a + s, spins[k].speed, &WraithIce::spiral, {0.95, spins[k].step * t});
    // The sign of t picks both the bullet type and the direction of the spiral step, so it flips
    // only once the whole volley is out.
    t = -t;
}

// Aimed rings of thorns and cacti while it walks; aimed rectangles from both arms.
void BossProtector::walkingRings() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.8);
        playAnimation("idle");
        p = 0;
        walk(-100, 3, "idle4");
    }
    scheduleA();
    if (p % 85 == 0) {
        Bullet::setOrigin(x() + 2, y() - 100);
        d = byDifficulty(36, 24, 12);
        makeSound(248);
        bulletWave("PaleBall", 1);
        const double aim = kit::aimAngle(*this);
        for (s = 0; s < 360; s += d)
            for (int k = 0; k < 6; ++k) {
                // Six layers: cacti at 2 to 3.5, thorns 0.35 faster. The cacti sit half a step
                // beside the thorns, 18 degrees on Normal where d is 36, and fill the gaps of the
                // thorn ring.
                const double v = 2 + 0.3 * k;
                kit::fire(Bullets::greenThorn, aim + s, v + 0.35);
                kit::fire(Bullets::cactus, aim + s + d / 2.0, v);
            }
    }
    // Normal fires during phases 0 to 12 of each 70 ticks, with speeds up to 2 + 12 / 4 = 5. On
    // Hell every multiple of 3 below 30 lies inside the window, so the arms never pause; the speed
    // climbs to 8.75 and drops back.
    const int window = byDifficulty(12, 20, 28);
    period = byDifficulty(70, 40, 30);
    if (p % period <= window && p % 3 == 0) {
        makeSound(252);
        for (bool right : {true, false}) {
            right ? rightEmitter() : leftEmitter();
            bulletWave("YellowDot", 2);
            kit::fire(Bullets::yellowRectangle, kit::aimAngle(*this), 2 + (p % period) / 4.0);
        }
    }
}

// Bouncers thrown from both sides that turn back toward the player at the edge.
void BossProtector::sideBouncers() {
    patternTime = 21;
    if (initPattern(50)) {
        kit::waveSpeed(0.87);
        playAnimation("idle3");
        p = 0;
    }
    if (p % byDifficulty(6, 6, 5) != 0) return;
    makeSound(252);
    for (const double side : {1.0, -1.0}) {
        // The sign of side mirrors the start point and the heading points outward. A side's shots
        // share one start point, but each draws its own scatter of up to 5 degrees.
        const double heading = side > 0 ? 0 : 180;
        Bullet::setOrigin(x() + 180 * side, y() - 50 - kit::random(0, 80));
        bulletWave("YellowDot", 2);
        if (isHard()) kit::fire(Bullets::yellowSword, heading + kit::random(-5, 5), 4, &BossProtector::bounce);
        kit::fire(Bullets::yellowDot, heading + kit::random(-5, 5), 3, &BossProtector::bounce);
        if (isHell()) kit::fire(Bullets::yellowDot, heading + kit::random(-5, 5), 3, &BossProtector::bounce);
    }
}

// Rings of rectangles from both arms, faster through each window, while it walks far out.
void BossProtector::emitterRings() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.92);
        playAnimation("idle4");
        p = 0;
        c = 0;
        walk(-200, 2, "idle4");
    }
    scheduleB();
    d = byDifficulty(60, 36, 20);
    // Eleven volleys, at phases 0, 3 and so on to 30, then a rest until 60. The last rings fly at
    // 2 + 30 / 9, about 5.3.
    if (p % 60 > 30 || p % 3 != 0) return;
    makeSound(252);
    for (bool right : {true, false}) {
        right ? rightEmitter() : leftEmitter();
        bulletWave("YellowDot", 2);
        kit::ringFrom(Bullets::yellowRectangle, 0, d, 2 + (p % 60) / 9.0);
    }
}

// Square rings from the right arm, their turn sweeping back and forth; pale counter-rings on Hard.
void BossProtector::squareSweep() {
    patternTime = 23;
    if (initPattern()) {
        kit::waveSpeed(0.81);
        playAnimation("idle4");
        p = 0;
        c = 0;
        walk(-100, 3, "idle4");
    }
    scheduleA();
    d = byDifficulty(60, 45, 36);
    if (p % 2 == 0) {
        rightEmitter();
        bulletWave("YellowBall", 1);
        // The direction flips every 60 ticks, so 30 rings turn one way, by 30 x 2.44 = 73.2
        // degrees, before the sweep comes back.
        a += bool_ ? 2.44 : -2.44;
        makeSound(252);
        kit::ringFrom(Bullets::yellowSquare, a, d, 2.8);
    }
    if (isHard() && p % 10 == 0) {
        leftEmitter();
        bulletWave("PaleBall", 1);
        // Between two of these rings a moves by 5 x 2.44 = 12.2 degrees, so they turn about 3
        // degrees the other way.
        kit::ringFrom(Bullets::paleDot, -a / 4, d, 2);
    }
    if (p % 60 == 0) bool_ = !bool_;
}

// Bursts of huge bombs thrown down and out; each bursts into rings on the floor.
void BossProtector::bombBursts() {
    patternTime = 25;
    if (initPattern(150)) {
        kit::waveSpeed(0.8);
        playAnimation("idle4");
        period = byDifficulty(260, 230, 200);
        t = byDifficulty(20, 25, 30);
        p = 0;
    }
    // Here t is the length of the burst in ticks. On Normal bombs leave at phases 0, 4 and so on
    // to 20, six in all; on Hell at 0 to 28, eight in all.
    if (p % period > t || p % 4 != 0) return;
    muzzle();
    makeSound(254);
    bulletWave("YellowDot", 4);
    kit::fire(Bullets::yellowHuge, 45 + kit::random(0, 90), 6, &BossProtector::explode);
}

// A quota of bombs dropped straight down at every halt, none while it walks.
void BossProtector::bombQuota() {
    patternTime = 24;
    if (initPattern(200)) {
        kit::waveSpeed(0.91);
        playAnimation("idle4");
        t = byDifficulty(6, 8, 10);
        p = 0;
        bool_ = false;
        s = 0;
        c = 0;
        walk(-150, 1, "idle4");
    }
    scheduleC();
    // The count restarts on the tick a walk ends.
    if (!walking && !bool_) {
        p = 0;
        bool_ = true;
    }
    if (walking || p % 4 != 0 || s >= t) return;
    muzzle();
    bulletWave("YellowDot", 4);
    s += 1;
    makeSound(254);
    kit::fire(Bullets::yellowHuge, 90, 8, &BossProtector::explode);
}

// Rotating fans of squares and their edges while it walks far out.
void BossProtector::rotatingFans() {
    patternTime = 28;
    if (initPattern(200)) {
        kit::waveSpeed(0.88);
        d = byDifficulty(12, 16, 20);
        period = byDifficulty(80, 55, 40);
        p = 0;
        spacing = 0;
        c = 0;
        walk(-200, 3, "idle4");
    }
    scheduleD();
    Bullet::setOrigin(x(), y() + 120);
    const int q = p % period;
    // Half of the 30-degree spacing, so each new set covers the gaps of the one before.
    if (q == 0) spacing += 15;
    // All squares fly at 2, so what leaves over 25 ticks keeps its shape: a filled arc first, then
    // the two edges every third tick, then a second arc to close it. This draws twelve hollow
    // frames, d degrees wide.
    if (q == 0 || q == 25) {
        makeSound(252);
        bulletWave("YellowBall", 1.8);
        for (s = 0; s < 360; s += 30)
            for (int u = 0; u < d; u += 2)
                kit::fire(Bullets::yellowSquare, s + u + spacing, 2);
    }
    if (q > 0 && q < 25 && p % 3 == 0) {
        makeSound(252);
        bulletWave("PaleBall", 1.2);
        for (s = 0; s < 360; s += 30) {
            kit::fire(Bullets::yellowSquare, s + spacing, 2);
            kit::fire(Bullets::yellowSquare, s + d + spacing, 2);
        }
    }
}

void BossProtector::edgeShot(double px, double py) {
    Bullet::setOrigin(px, py);
    const double heading = kit::aimAngle(*this, targetPlayer);
    // The rectangles share a heading and differ in speed alone. On Hell, with a at 2.2, three
    // leave together at 2.2, 1.76 and 1.32 and string out into a line.
    kit::fire(Bullets::yellowRectangle, heading, a, Bullets::doNothing, {180});
    if (isHard()) kit::fire(Bullets::yellowRectangle, heading, 0.8 * a, Bullets::doNothing, {180});
    if (isHell()) kit::fire(Bullets::yellowRectangle, heading, 0.6 * a, Bullets::doNothing, {180});
}

// Sweepers along the field's edges firing at the first player (the same one all pattern long).
void BossProtector::edgeSweepers() {
    patternTime = 25;
    if (initPattern()) {
        kit::waveSpeed(0.88);
        playAnimation("idle");
        glide("y", y() - 80, 2);
        const auto players = kit::players();
        targetPlayer = players.empty() ? nullptr : players.front();
        p = 0;
        c = 0;
        bool_ = false;
    }
    a = byDifficulty(1.6, 1.9, 2.2);
    if (p % 2 == 0) makeSound(252);
    // Two firing points circle the border half a lap apart. Here one runs rightward below the
    // field and the other leftward above it; the other branch takes them up the right side and
    // down the left. At 20 units a tick the legs last 41 and 31 ticks, as both end values are
    // included.
    if (!bool_) {
        edgeShot(c, 605);
        edgeShot(800 - c, -5);
        c += 20;
        if (c > 800) {
            bool_ = !bool_;
            c = 0;
        }
    } else {
        edgeShot(-5, c);
        edgeShot(805, 600 - c);
        c += 20;
        if (c > 600) {
            bool_ = !bool_;
            c = 0;
        }
    }
}

void BossProtector::rune(double delay, bool silent) {
    Foe* foe = Foe::spawn<RuneYellow>(SpawnParams{.delay = delay, .stayTime = 99});
    // A spawn that yields nothing is skipped, so shieldBits holds no null entries.
    if (!foe) return;
    if (silent) foe->activateAt(99);
    shieldBits.push_back(foe);
}

void BossProtector::raiseShield() {
    // Hands over the runes gathered so far, so the rune() calls must come first; one added later
    // would not be among this shield's sources.
    Foe::spawn<Shield>(SpawnParams{.parent = this, .params = {0, 0}, .sources = {shieldBits.begin(), shieldBits.end()}});
}

// A maze of still squares over the lower field, behind a shield that eight runes hold up.
void BossProtector::runeMaze() {
    patternTime = 45;
    if (initPattern(-1050)) {
        kit::waveSpeed(0.85);
        // The vector holds plain pointers and deletes nothing. Emptying it keeps the runes of an
        // earlier pattern out of the new shield.
        shieldBits.clear();
        Formations::setFormation(53);
        for (int k = 0; k < 4; ++k) {
            rune(0.3 * k + 4, false);
            rune(0.3 * k + 4, false);
        }
        raiseShield();
        p = 0;
        c = 0;
    }
    const double w = byDifficulty(0.0, 0.3, 0.5);
    d = byDifficulty(1, 2, 1);
    // Rows are laid at y 300 + 4c, from 300 to 600 in steps of 60. Normal lays just the first and
    // last, the two without gaps.
    if (c % 15 == 0 && c <= 75 && (isHard() || c == 0 || c == 75)) {
        bool_ = !bool_;
        const bool full = c == 0 || c == 75;
        for (int px = -30; px <= 825; px += 15) {
            const int m = px % 80;
            const bool gap = !full && px >= 0 && (bool_ ? m >= 11 && m <= 40 : m >= 40 && m <= 69);
            if (gap) continue;
            Bullet::setOrigin(px, 300 + 4 * c);
            kit::fire(Bullets::yellowSquare, 0, 0, Bullets::sway, {1, bool_ ? -w : w});
            bulletWave("PaleDot", 1.2);
        }
    }
    if (c == 60)
        for (int py = 0; py <= 285; py += 15)
            for (const double px : {240.0, 560.0}) {
                Bullet::setOrigin(px, py);
                kit::fire(Bullets::yellowSquare, 90, 0);
                bulletWave("PaleDot", 1.2);
            }
    // Columns close in from both sides. With d at 1 they are 80 units apart; Hard has d at 2 and
    // gets every second one.
    if (c % (20 * d) == 0 && c <= 100) {
        bool2 = !bool2;
        makeSound(248);
        for (s = 0; s <= 315; s += 15) {
            // The outermost columns are closed. The others open near the top (y 315 and 330) or
            // near the bottom (570 and 585) in turn, so the way through winds up and down.
            const bool gap = c != 0 && (bool2 ? s == 15 || s == 30 : s == 270 || s == 285);
            if (gap) continue;
            Bullet::setOrigin(4 * c, 300 + s);
            kit::fire(Bullets::yellowSquare, 90, 0, Bullets::swayY, {1, -w});
            bulletWave("PaleDot", 1.2);
            // At c 100 both formulas give x 400, so a second column would lie on top of the first.
            if (c == 100) continue;
            Bullet::setOrigin(800 - 4 * c, 300 + s);
            kit::fire(Bullets::yellowSquare, 90, 0, Bullets::swayY, {1, w});
            bulletWave("PaleDot", 1.2);
        }
    }
    // Counted at the end, unlike in the schedules, because the first tick must see c at 0. Past
    // 100 no condition holds and the maze is complete.
    c += 1;
}

// A grid of warnings, orbiting clusters and falling bombs while it walks under a shield of four runes
// that hold their fire.
void BossProtector::runeGrid() {
    patternTime = 40;
    if (initPattern(-500)) {
        kit::waveSpeed(0.75);
        playAnimation("idle4");
        p = 0;
        c = 0;
        bool_ = false;
        shieldBits.clear();
        Formations::setFormation(Formations::BOSS_BACKUP_X4);
        for (const double delay : {0.0, 0.0, 1.0, 1.0})
            rune(delay, true);
        sendToBack();
        raiseShield();
        walk(-100, 3, "idle4");
    }
    scheduleA();
    int q = p % 130;
    // Normal skips the cycle's ticks 11 to 30.
    if (kit::isNormal() && q == 10) {
        // Moving p itself makes q jump from 10 to 30, so a Normal cycle lasts 110 ticks. The flip
        // is repeated here because the later one is tied to q 10, which Normal no longer has by
        // then.
        p += 20;
        bool_ = !bool_;
        q = p % 130;
    }
    // Three flashes, 10 ticks apart, announce each volley at its own points: 10, 20 and 30 before
    // the clusters at 40, and 80, 90 and 100 before the bombs at 110.
    const bool early = q == 10 || q == 20 || q == 30 || q == 40;
    const bool late = q == 80 || q == 90 || q == 100 || q == 110;
    if (!late && !(early && isHard())) return;
    if (q == 10) bool_ = !bool_;
    const int g = bool_ ? 0 : 50;
    if (q == 110) makeSound(253);
    if (q == 40) makeSound(248);
    for (int gy = 0; gy <= 700; gy += 50)
        for (t = -g; t <= 900; t += 100) {
            if (q == 110) {
                // Bombs start midway between the columns where the clusters stood. They are not
                // given explode, so these do not burst on the floor.
                Bullet::setOrigin(t - 50, gy);
                bulletWave("YellowBall", 1.6);
                kit::fire(Bullets::yellowHuge, 90, 3, Bullets::doNothing, {50});
            } else if (q == 40) {
                Bullet::setOrigin(t, gy);
                bulletWave("YellowDot", 1.8);
                Bullet& carrier = kit::fire(Bullets::emptyBulletBig, 0, 0, Bullets::doNothing, {120});
                const int step = isHell() ? 60 : 120;
                for (int k = 0; k < 360; k += step)
                    kit::orbiter(carrier, Bullets::yellowDot, 0, 0, {33, 1.5, double(k)});
            } else if (late) {
                Bullet::setOrigin(t - 50, gy);
                bulletWave("YellowDot", 1);
            } else {
                Bullet::setOrigin(t, gy);
                bulletWave("YellowDot", 0.8);
            }
        }
}

// ---- bullet behaviours ----

void BossProtector::bounce(Bullet& b, BehaviorParams&) {
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0 && b.y() <= kit::FIELD_HEIGHT && b.y() >= 0) return;
    kit::originAt(b);
    b.angle = b.getAngleToPlayer() + kit::random(-25, 25);
    b.rotate(0);
    b.bulletWave("YellowDot", 1.3);
    Foe::makeSound(251);
    // With no behaviour left the edge test is not run for this bullet again, which keeps it to a
    // single turn.
    b.behavior = nullptr;
}

void BossProtector::explode(Bullet& b, BehaviorParams&) {
    if (b.y() <= kit::FIELD_HEIGHT) return;
    // Placed on the floor line itself, since a bomb at speed 6 or 8 may already be some way below
    // it.
    Bullet::setOrigin(b.x(), kit::FIELD_HEIGHT);
    b.explodeAnimation();
    b.behavior = nullptr;
    Foe::makeSound(254);
    kit::ringFrom(Bullets::yellowRectangle, aa, 20, 1.5);
    if (isHard()) kit::ringFrom(Bullets::yellowRectangle, aa + 5, 20, 2);
    if (isHell()) kit::ringFrom(Bullets::yellowRectangle, aa + 10, 20, 2.5);
    // Shared by all bombs and raised after the rings, so the layers of one burst keep their
    // offsets of 0, 5 and 10 degrees. A ring has 18 rectangles and looks the same after 20
    // degrees, which takes about nine bursts.
    aa += 2.2;
}
