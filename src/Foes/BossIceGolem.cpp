/*
 * Runs a boss through twelve firing patterns built on one skeleton. The constructor sets the stats
 * and hands over a table of pattern methods; each method picks its wave speed and pose at set-up,
 * returns until ready() accepts that pose, then times its shots by taking p modulo an interval.
 * Shots leave from the shared Bullet::setOrigin point, so it has to be set before them and again
 * whenever the muzzle moves. The fields a, b, c, s and t hold angles, steps and loop counters
 * whose meaning changes from pattern to pattern. Two bullet behaviors finish the attack when a
 * carrier leaves the field sideways.
 */
#include "Foes/BossIceGolem.h"

#include <cmath>
#include <span>
#include <vector>

#include "Foes/IceGolemPoses.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossIceGolem);

using kit::isHard;
using kit::isHell;

BossIceGolem::BossIceGolem(SpawnParams params) {
    graphic = "!Armatures/!Bosses/IceGolem";
    radius = 140;
    collisionRadius = 120;
    initBoss();
    particle.texture = "CrystalSmall";
    particle.max = 1200;
    particle.size = 1.5;
    particle.alpha = 1;
    particle.color = &Effects::BLUE;
    scale = 0.45;
    patternHP = 1170;
    score = 9000;
    dieSound = 88;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 23;
    hurtSound2 = 310;
    armX = 30;
    armY = 80;
    partY = 100;
    bossFactory = "bosses1";
    // A function-local static is built once and shared by later golems, so it can hold method
    // pointers but nothing that belongs to one boss.
    static const auto table = patternTable<BossIceGolem>(
        &BossIceGolem::sawtoothPairs, &BossIceGolem::twinFans, &BossIceGolem::icicleColumns,
        &BossIceGolem::swordBloom, &BossIceGolem::leftCarriers, &BossIceGolem::rightCarriers,
        &BossIceGolem::mirroredSwords, &BossIceGolem::turningBloom, &BossIceGolem::orbitingFlakes,
        &BossIceGolem::crystalPoints, &BossIceGolem::crystalStream, &BossIceGolem::gapRings);
    setPatterns(table);
    kit::playSound(306);
    init(params);
    registerShoot(&BossIceGolem::shoot);
}

// The pose logic lives in golem::, which BossIceGolemB calls too, so a change there reaches both
// bosses.
void BossIceGolem::onComplete2() { golem::poseCompleted(*this); }

void BossIceGolem::shoot(const FrameEvent& event) { golem::stomp(*this, event, "CrystalBig"); }

bool BossIceGolem::ready(int pose) { return golem::inStance(*this, pose); }

void BossIceGolem::sawtoothPairs() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.85);
        golem::strikePose(*this, 6);
    }
    if (!ready(6)) return;
    Bullet::setOrigin(x(), y() - 100);
    if (p % (isHell() ? 2 : 4) != 0) return;
    makeSound(252);
    flash("BlueBall", 1.7);
    // The gate above lets only multiples of 4 through (2 on Heavenly), so the target is chosen
    // again every 180 ticks, or every 90 on Heavenly. The aim at that target is still recomputed
    // for each volley.
    if (p % 90 == 0) targetNearestPlayer();
    const double aim = kit::aimAngle(*this, targetPlayer);
    // The pairs speed up through each 90-tick cycle, then drop back.
    const double v = 1 + (p % 90) / 14.0;
    // Each shot draws its own offset, so a pair straddles the aim line without being symmetrical.
    // Speed runs from 1 at phase 0 to about 7.3 at phase 88.
    kit::fire(Bullets::snowflake, aim + kit::random(0, 30), v);
    kit::fire(Bullets::snowflake, aim - kit::random(0, 30), v);
    if (isHard()) {
        kit::fire(Bullets::snowflakeWhite2, aim + 35 + kit::random(0, 40), v);
        kit::fire(Bullets::snowflakeWhite2, aim - 35 - kit::random(0, 40), v);
    }
}

void BossIceGolem::twinFans() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.93);
        golem::strikePose(*this, 6);
    }
    if (!ready(6)) return;
    Bullet::setOrigin(x(), y() - 100);
    t = kit::byDifficulty(24, 14, 12);
    if (p % t != 0) return;
    makeSound(249);
    flash("BlueBall", 1.7);
    a += 14.2;
    // The two halves lie 180 degrees apart. With a + h = 0 the ten snowflakes cover 0 to 90, the
    // huge ball sits at 120 and the nine dots fill 148 to 164, leaving room before the other half
    // starts at 180.
    for (double h : {0.0, 180.0}) {
        if (isHard()) kit::fire(Bullets::blueHuge, a + h + 120, 2);
        if (isHell()) kit::ring(Bullets::blueDot, 9, a + h + 148, 2, 2);
        kit::ring(Bullets::snowflake, 10, a + h, 10, 2);
    }
}

void BossIceGolem::icicleColumns() {
    patternTime = 24;
    if (initPattern(150)) {
        kit::waveSpeed(0.87);
        golem::strikePose(*this, 3);
        c = 20;
    }
    if (!ready(3)) return;
    t = kit::byDifficulty(16, 13, 10);
    if (p % t != 0) return;
    c += 50 + kit::random(0, 10);
    if (c >= kit::FIELD_WIDTH - 20) c = 20;
    icicle();
    // icicle() reads its position from c, so c is mirrored for the second column and mirrored back
    // afterwards. Without the second flip the next step would advance from the wrong side of the
    // field.
    c = kit::FIELD_WIDTH - c;
    icicle();
    c = kit::FIELD_WIDTH - c;
}

void BossIceGolem::icicle() {
    struct Drop {
        double dx, y0;
        const ProjectileType* type;
        double max;
        int level; // 0 always, 1 on Hard, 2 on Heavenly
    };
    static const Drop column[] = {
        {-32, -10, &Bullets::icicle, 3, 2},  {-24, -10, &Bullets::icicle, 3.5, 1}, {-16, -10, &Bullets::icicle, 4, 0},
        {-8, -10, &Bullets::icicle, 4.5, 0}, {0, -10, &Bullets::icicle, 5, 0},     {8, -10, &Bullets::icicle, 4.5, 0},
        {16, -10, &Bullets::icicle, 4, 0},   {24, -10, &Bullets::icicle, 3.5, 1},  {32, -10, &Bullets::icicle, 3, 2},
        {0, -20, &Bullets::blueBall, 2.5, 2},
    };
    // All icicles start at speed 2 in a flat row, but the middle one has the highest max (5,
    // against 3 at the outer edges), so the row becomes a downward point as it falls. Normal gets
    // the five middle icicles, from -16 to 16.
    for (const Drop& drop : column) {
        if ((drop.level == 1 && !isHard()) || (drop.level == 2 && !isHell())) continue;
        Bullet::setOrigin(c + drop.dx, drop.y0);
        kit::fire(*drop.type, 90, 2, Bullets::gravity, {0, 0.05, drop.max});
    }
}

void BossIceGolem::swordBloom() {
    patternTime = 24;
    if (initPattern()) {
        kit::waveSpeed(0.88);
        golem::strikePose(*this, 2);
    }
    if (!ready(2)) return;
    Bullet::setOrigin(x(), y() - 20);
    const int cycle = kit::byDifficulty(250, 220, 190);
    s = kit::byDifficulty(90, 45, 24);
    const int k = p % cycle;
    if (k == 0) a = kit::aimAngle(*this);
    if (p % 2 != 0 || k > 90) return;
    makeSound(246);
    // The swords start on a circle that widens from radius 0 to 180 as k goes from 0 to 90.
    // Because a grows by 10 inside the loop, neighbours are s + 10 degrees apart, and the next
    // volley starts further round: on Normal, four swords turn it by 40 degrees.
    for (t = 0; t < 360; t += s) {
        const pf::Point at = getPointOnCircle(2 * k, t + a, x(), y() + 70);
        Bullet::setOrigin(at.x, at.y);
        flash("CrystalSmall", 1.3);
        // The sine term swings the heading up to 90 degrees either side of the sword's own
        // bearing, while speed falls from 2.5 to 1.5 over the burst.
        kit::fire(Bullets::blueSword, 90 * pf::trig::sin(4 * (p % 360)) + t + a, 2.5 - k / 90.0);
        a += 10;
    }
}

void BossIceGolem::leftCarriers() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.85);
        golem::strikePose(*this, 4);
        glide("x", x() + 200, 1);
    }
    if (!ready(4)) return;
    const int cycle = isHard() ? 60 : 90;
    auto carrier = [this](double dx, double dy) {
        makeSound(248);
        Bullet::setOrigin(x() + dx, y() + dy);
        flash("CrystalBig", 1.7);
        // With 90 pointing down, 155 is left and slightly down. The carrier therefore leaves by
        // the left side, where the right-facing fan of swordBounce2 opens back into the field.
        kit::fire(Bullets::blueBall, 155 + kit::random(-5, 5), 5, &BossIceGolem::swordBounce2);
    };
    if (p % cycle == 0) carrier(-30, 90);
    if (p % cycle == cycle / 2) carrier(-290, 0);
}

void BossIceGolem::rightCarriers() {
    patternTime = 22;
    if (initPattern()) {
        kit::waveSpeed(0.88);
        golem::strikePose(*this, 5);
        glide("x", x() - 200, 1);
    }
    if (!ready(5)) return;
    t = kit::byDifficulty(6, 3, 2);
    c = kit::byDifficulty(24, 12, 6);
    if (p % 90 == 0) {
        makeSound(248);
        Bullet::setOrigin(x() + 340, y() + 12);
        flash("CrystalSmall", 3);
        kit::ringFrom(Bullets::snowflake2, kit::aimAngle(*this), c, 2);
    }
    if (p % t == 0) {
        makeSound(246);
        Bullet::setOrigin(x() + 120, y() + 60);
        flash("CrystalSmall", 2);
        kit::fire(Bullets::blueSword, kit::random(-10, 10), 5, &BossIceGolem::swordBounce);
    }
}

void BossIceGolem::mirroredSwords() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.8);
        golem::strikePose(*this, 1);
        glide("y", y() - 70, 1);
    }
    if (!ready(1)) return;
    if (p % (isHard() ? 6 : 20) == 0) {
        makeSound(246);
        Bullet::setOrigin(x(), y() + 150);
        flash("CrystalBig", 1.5);
        const int n = kit::byDifficulty(1, 3, 4);
        // The four headings are a and its reflections: a = 10 gives 10, 190, -10 and 170. Further
        // passes repeat them one unit faster, so each heading becomes a line of swords.
        for (int k = 0; k < n; ++k)
            for (double angle : {a, a + 180, -a, -a + 180}) kit::fire(Bullets::blueSword, angle, 5 + k);
        a += 9.2;
    }
    auto loose = [](const ProjectileType& type, double speed) {
        // The angle is drawn in its own statement because C++ leaves the evaluation order of
        // arguments open; two draws inside one call could come out in either order.
        const double angle = kit::random(0, 360);
        kit::fire(type, angle, speed + kit::random(0, 0.5));
    };
    // The origin is set again because the sword branch above runs only on some ticks.
    Bullet::setOrigin(x(), y() + 150);
    if (p % 2 == 0) {
        loose(Bullets::snowflake2, 2);
        if (isHard()) loose(Bullets::snowflake, 1.5);
    } else if (isHell()) {
        loose(Bullets::snowflake2, 2);
        loose(Bullets::snowflake, 1.5);
    }
}

void BossIceGolem::turningBloom() {
    patternTime = 25;
    if (initPattern(100)) {
        kit::waveSpeed(0.88);
        golem::strikePose(*this, 2);
        c = 1;
    }
    if (!ready(2)) return;
    Bullet::setOrigin(x(), y() - 20);
    const int cycle = kit::byDifficulty(200, 180, 160);
    s = kit::byDifficulty(180, 60, 45);
    const int k = p % cycle;
    if (k == 0) {
        // c is the turning direction, 1 or -1. It multiplies both the position and the heading of
        // each sword below, so the two must keep the same factor for the bloom to reverse as a
        // whole.
        c = -c;
        a = kit::aimAngle(*this);
    }
    // These rings fall in the pause after the swords stop at k = 80, so this test has to stand
    // before the return below.
    if (isHell() && (k == 100 || k == 120)) {
        Bullet::setOrigin(x(), y() - 100);
        flash("CrystalSmall", 2.5);
        kit::ringFrom(Bullets::snowflake2, k == 100 ? 3 : 0, 10, 1.6);
    }
    if (p % 2 != 0 || k > 80) return;
    makeSound(246);
    for (t = 0; t < 360; t += s) {
        const pf::Point at = getPointOnCircle(4 * k, c * (t + a), x(), y() + 70);
        Bullet::setOrigin(at.x, at.y);
        flash("CrystalSmall", 1.3);
        // Relative to the sword's position angle, the heading goes from 45 degrees behind at k = 0
        // to 35 ahead at k = 80.
        kit::fire(Bullets::blueSword, c * (k + t + a - 45), 1.5);
        a += 10;
    }
}

void BossIceGolem::orbitingFlakes() {
    patternTime = 26;
    if (initPattern(400)) {
        kit::waveSpeed(1);
        golem::strikePose(*this, 6);
    }
    if (!ready(6)) return;
    if (p % kit::byDifficulty(60, 30, 15) != 0) return;
    a += 33;
    makeSound(249);
    for (c = 0; c < 2; ++c) {
        // Two half turns per volley put the carriers opposite each other and cancel out, so from
        // volley to volley the pair advances by just the 33 degrees added above.
        a += 180;
        Bullet::setOrigin(x(), y() - 36);
        flash("BlueBall", 1.7);
        Bullet& carrier = kit::fire(Bullets::blueHuge, a, 1.4);
        for (t = 0; t < 360; t += 30) {
            kit::orbiter(carrier, Bullets::snowflake2, 0, 0, {80, 0.25, double(t)});
            kit::orbiter(carrier, Bullets::snowflake2, 0, 0, {100, -0.25, double(t)});
        }
    }
}

void BossIceGolem::crystalPoints() {
    patternTime = 24;
    if (initPattern(250)) {
        kit::waveSpeed(0.98);
        golem::strikePose(*this, 2);
        s = 0;
    }
    if (!ready(2)) return;
    if (p % kit::byDifficulty(45, 30, 20) != 0) return;
    makeSound(249);
    s += 45;
    for (t = s; t <= s + 180; t += 180) {
        const pf::Point at = getPointOnCircle(100, t, x(), y() + 70);
        Bullet::setOrigin(at.x, at.y);
        flash("CrystalSmall", 2);
        b = kit::aimAngle(*this);
        // Big crystals go out every 30 degrees from the aim line, and the faster small ones split
        // the gaps at 15.
        for (int k = 0; k < 360; k += 30) {
            const double e = b + k;
            if (isHard()) kit::fire(Bullets::crystalBig, e, 2.2);
            kit::fire(Bullets::crystalBig, e, 2.5);
            if (isHell()) kit::fire(Bullets::crystalBig, e, 2.8);
            if (isHard()) kit::fire(Bullets::crystalSmall, e + 15, 3.2);
            kit::fire(Bullets::crystalSmall, e + 15, 3.5);
            if (isHell()) kit::fire(Bullets::crystalSmall, e + 15, 3.8);
        }
    }
}

void BossIceGolem::crystalStream() {
    patternTime = 26;
    if (initPattern(300)) {
        kit::waveSpeed(1);
        golem::strikePose(*this, 3);
    }
    if (!ready(3)) return;
    Bullet::setOrigin(x(), y() - 100);
    const int cycle = isHell() ? 150 : 180;
    if (p % (isHard() ? 2 : 4) == 0) {
        flash("CrystalSmall", 1.8);
        kit::fire(Bullets::crystalSmall, a, 3);
        if (isHell()) kit::fire(Bullets::crystalSmall, -a, 3);
        kit::fire(Bullets::crystalSmall, a + 180, 3);
        if (isHell()) kit::fire(Bullets::crystalSmall, -a + 180, 3);
        a += 4.2;
    }
    struct Ring {
        int at, at2;
        double shift;
        const ProjectileType* type;
        int level; // 0 always, 1 on Hard, 2 on Heavenly
    };
    // This table must not be made static like the others: its last entry depends on cycle, and a
    // static copy would keep the value from the first difficulty played.
    const Ring rings[] = {
        {0, 48, 0, &Bullets::snowflake, 0},       {12, 60, 3, &Bullets::snowflake, 0},
        {24, 72, 0, &Bullets::snowflakeWhite, 1}, {36, 84, 3, &Bullets::snowflakeWhite, 1},
        {96, 96, 0, &Bullets::crystalBig, 2},     {cycle - 12, cycle - 12, 3, &Bullets::crystalBig, 2},
    };
    const int k = p % cycle;
    for (const Ring& r : rings) {
        if (k != r.at && k != r.at2) continue;
        if ((r.level == 1 && !isHard()) || (r.level == 2 && !isHell())) continue;
        makeSound(248);
        flash("CrystalSmall", 2.5);
        for (c = 0; c < 360; c += 6) kit::fire(*r.type, c + r.shift, 2);
    }
}

void BossIceGolem::gapRings() {
    patternTime = 30;
    if (initPattern(350)) {
        kit::waveSpeed(1.6);
        golem::strikePose(*this, 2);
        s = 0;
        b = 0;
    }
    if (!ready(2)) return;
    Bullet::setOrigin(x(), y() - 120);
    if (p % 10 != 0) return;
    s += 3;
    makeSound(249);
    b += 0.335;
    // Six gaps turn one way and six the other as s grows; an offset that takes s below 0 marks nothing,
    // so the first volleys' gaps are narrower.
    static const int normal[] = {-9, -6, -3, 0, 3, 6}, hard[] = {-6, -3, 0, 3}, hell[] = {-3, 0};
    const std::span<const int> offsets = isHell() ? std::span<const int>(hell)
                                         : isHard() ? std::span<const int>(hard)
                                                    : std::span<const int>(normal);
    std::vector<int> marks;
    for (int o : offsets) {
        // C++ remainder keeps the sign, so a negative s + o stays negative and is skipped. On
        // Normal the first volley has s = 3: offsets -9 and -6 are dropped, and the rest give 0,
        // 3, 6 and 9.
        const int r = (s + o) % 360;
        if (r < 0) continue;
        marks.push_back(r);
        marks.push_back(360 - r);
    }
    for (t = 0; t < 360; t += 3) {
        bool gap = false;
        for (int k = 0; k < 360 && !gap; k += 60) {
            const int u = (t + k) % 360;
            // Exact comparison works because s, the offsets and t all move in steps of 3; changing
            // one step alone would close the gaps. On Heavenly at s = 12 the marks 9, 12, 351 and
            // 348 repeat every 60 degrees.
            for (int m : marks) gap = gap || u == m;
        }
        // The slow drift b is added only when firing. Inside the gap test it would break the
        // whole-degree match.
        if (!gap) kit::fire(Bullets::crystalBig, t + b, 2);
    }
    flash("CrystalBig", 2.2);
}

void BossIceGolem::deathBlast() {
    deathBurst({.hell = &Bullets::crystalBig,
                .hard = &Bullets::crystalSmall,
                .base = &Bullets::blueSword,
                .ring = "Wave",
                .flash = "BlueDot",
                .originDY = 100});
}

void BossIceGolem::swordBounce(Bullet& b, BehaviorParams&) {
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0) return;
    kit::originAt(b);
    b.bulletWave("CrystalSmall", 1.2);
    // Clearing the behavior makes the burst happen once. The carrier is killed last because its
    // position and its angle to the player are still needed.
    b.behavior = nullptr;
    const double aim = b.getAngleToPlayer() + kit::random(-45, 45);
    for (double v : {3.0, 3.4}) kit::fire(Bullets::blueSword, aim, v);
    if (isHard())
        for (double v : {3.8, 4.2}) kit::fire(Bullets::blueSword, aim, v);
    if (isHell())
        for (double v : {4.6, 5.0, 2.6}) kit::fire(Bullets::blueSword, aim, v);
    Foe::makeSound(251);
    b.kill();
}

void BossIceGolem::swordBounce2(Bullet& b, BehaviorParams&) {
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0) return;
    kit::originAt(b);
    b.bulletWave("CrystalSmall", 2.6);
    b.behavior = nullptr;
    // Thirty steps of 6 lead from -90 to 90, the right half-plane. The fans that start at -87 are
    // shifted by half a step and fill the gaps between these swords.
    kit::ring(Bullets::blueSword, 31, -90, 6, 3);
    if (isHard()) kit::ring(Bullets::blueSword, 31, -87, 6, 2);
    if (isHell()) {
        kit::ring(Bullets::blueSword, 31, -87, 6, 4);
        kit::ring(Bullets::blueSword, 31, -90, 6, 5);
    }
    Foe::makeSound(251);
    b.kill();
}
