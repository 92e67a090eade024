/*
 * Runs an ice boss through twelve patterns of crystals, icicles and snowflakes, listed in one
 * table and played tick by tick on the counter p. A pattern sets its tempo on its first tick, then
 * turns phases of p into volleys, in several cases by hanging orbiters on a core bullet that
 * carries them along. The schedule methods walk the boss on their own counter, c. The fields a, b,
 * s, t and j are scratch values with a new meaning in each pattern, so a pattern gives them a
 * value before it reads them. The behaviours iceBounce and shatter run later, on the bullets they
 * were given to.
 */
#include "Foes/BossProtectorB.h"

TORVASSE2_FOE_KIND(BossProtectorB);

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

BossProtectorB::BossProtectorB(SpawnParams params) {
    graphic = "!Armatures/!Bosses/ProtectorB";
    radius = 140;
    collisionRadius = 110;
    initBoss();
    particle.texture = "CrystalSmall";
    particle.max = 1200;
    particle.size = 1.5;
    particle.alpha = 1;
    particle.color = &Effects::BLUE;
    patternHP = 1150;
    score = 12000;
    dieSound = 88;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 175;
    bossFactory = "bosses3";
    // An entry's place here is its number, counted from 0; the note on patterns 0, 1, 2 and 9 goes
    // by this order, so moving an entry changes which pattern inherits whose phase of p.
    static const auto table = patternTable<BossProtectorB>(
        &BossProtectorB::clusterRings, &BossProtectorB::glidingCores, &BossProtectorB::shatteringIcicle,
        &BossProtectorB::breathingSpirals, &BossProtectorB::icicleRain, &BossProtectorB::sideStreams,
        &BossProtectorB::swayingClusters, &BossProtectorB::growingArms, &BossProtectorB::ringedIcicles,
        &BossProtectorB::snowMines, &BossProtectorB::bouncingFans, &BossProtectorB::crystalLattices);
    setPatterns(table);
    init(params);
    walkIn();
}

void BossProtectorB::deathBlast() {
    deathBurst({.hell = &Bullets::snowflake2,
                .hard = &Bullets::snowflake,
                .base = &Bullets::icicle,
                .ring = "Wave",
                .flash = "BlueDot"});
}

// Moves the shared bullet origin instead of returning a point, so the next shot starts there. It
// must not need an object: the lambda in swayingClusters calls it without capturing this.
void BossProtectorB::topPoint(double y) { Bullet::setOrigin(kit::random(0, 800), y); }

// ---- walking ----

void BossProtectorB::scheduleE() {
    ++c;
    if (c == 190) walk(200, 4, "idle");
    if (c == 440) {
        walk(-200, 4, "idle");
        // A lap is 560 ticks: 250 from 190 to 440, then 310 from -120 back up to 190.
        c = -120;
    }
}

// Same timing as scheduleE, with twice the distance and another pose.
void BossProtectorB::scheduleF() {
    ++c;
    if (c == 190) walk(400, 4, "idle3");
    if (c == 440) {
        walk(-400, 4, "idle3");
        c = -120;
    }
}

// ---- patterns ----
// Patterns 0, 1, 2 and 9 run on from the phase of p that the pattern before left.

void BossProtectorB::icicleShot(double offset) {
    const double aim = kit::aimAngle(*this) + offset;
    bulletWave("BlueDot", 2.2);
    kit::fire(Bullets::icicle, aim, 6);
    // Flies along with the first, a little slower, drawn the other way round.
    kit::fire(Bullets::icicle, aim + 180, -5.7);
    // At 5.85 it flies between the two icicles, which move along the same line at 6 and 5.7, so
    // the three stay close together.
    kit::fire(Bullets::crystalBig, aim, 5.85);
}

// Aimed rings of crystal clusters; aimed icicle triplets from both arms.
void BossProtectorB::clusterRings() {
    patternTime = 22;
    if (initPattern(50)) {
        kit::waveSpeed(1.03);
        playAnimation("idle4");
        period = byDifficulty(70, 62, 48);
    }
    // All three periods are longer than 40, so this phase comes once per cycle, ten ticks after
    // the arms' window closes at 30.
    if (p % period == 40) {
        muzzle();
        bulletWave("BlueDot", 4);
        makeSound(248);
        const double aim = kit::aimAngle(*this);
        for (s = 0; s < 360; s += 30) {
            // One of twelve spokes. The speeds from 2.3 to 2.7 draw its crystals apart in flight,
            // so what leaves as a point opens into a cluster round the one at 2.5. Hard adds the
            // front and back tips and a wider middle.
            const double h = aim + s;
            if (isHard()) kit::fire(Bullets::crystalSmall, h, 2.3);
            kit::pair(Bullets::crystalSmall, h, 2, 2.4);
            kit::fire(Bullets::crystalSmall, h, 2.5);
            if (isHard()) kit::pair(Bullets::crystalSmall, h, 4, 2.5);
            kit::pair(Bullets::crystalSmall, h, 2, 2.6);
            if (isHard()) kit::fire(Bullets::crystalSmall, h, 2.7);
            if (isHell()) {
                // A second, smaller cluster 15 degrees beside the spoke.
                kit::fire(Bullets::crystalSmall, h + 15, 2.4);
                kit::fire(Bullets::crystalSmall, h + 17, 2.5);
                kit::fire(Bullets::crystalSmall, h + 13, 2.5);
                kit::fire(Bullets::crystalSmall, h + 15, 2.6);
            }
        }
    }
    if (p % period <= 30 && p % 5 == 0) {
        makeSound(252);
        for (bool right : {true, false}) {
            right ? rightEmitter() : leftEmitter();
            icicleShot(0);
            // Each arm sends one line of fire on Normal, three on Hard and five on Hell, 25
            // degrees apart.
            if (isHard()) {
                icicleShot(25);
                icicleShot(-25);
            }
            if (isHell()) {
                icicleShot(50);
                icicleShot(-50);
            }
        }
    }
}

// A core glides to the player carrying four arcs of orbiting crystals, which fly off when it fades.
void BossProtectorB::glidingCores() {
    patternTime = 25;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        playAnimation("idle4");
        period = byDifficulty(140, 70, 40);
    }
    if (p % period != 0) return;
    muzzle();
    bulletWave("BlueDot", 4);
    targetNearestPlayer();
    makeSound(246);
    Bullet& core = kit::fire(Bullets::icicleBig, 0, 0, Bullets::doNothing, {300});
    // The glide goes to where the player stands now and does not follow afterwards. Without a
    // target, or with an inert core, there is no glide, but the orbiters below are still added.
    if (targetPlayer && !core.inert()) {
        pf::TweenProps glide{{"x", targetPlayer->x()}, {"y", targetPlayer->y()}};
        glide.transition = pf::Transitions::EASE_OUT_2;
        Tweens::bulletTween(core, 1.33, std::move(glide));
    }
    // One draw shared by all orbiters of this core, so none of them differs from the rest in it.
    a = kit::random(-1, 1);
    for (b = 0; b < 360; b += 90) {
        if (isHell()) kit::orbiter(core, Bullets::icicle, b, 2, {40, a, b, true});
        // Four crystals in each quarter, at 18, 36, 54 and 72 degrees, make 16 round the core. On
        // Hell an icicle takes the free spoke at 0 degrees. Heading and orbit angle are the same
        // number, so each one points away from the core.
        for (const auto& [radius, offset] : {std::pair{35, 18}, {30, 36}, {40, 54}, {35, 72}})
            kit::orbiter(core, Bullets::crystalSmall, b + offset, 2, {radius, a, b + offset, true});
    }
}

// An aimed big icicle that shatters at the field's edge.
void BossProtectorB::shatteringIcicle() {
    patternTime = 23;
    if (initPattern(50)) {
        kit::waveSpeed(1);
        playAnimation("idle4");
        period = byDifficulty(65, 55, 50);
    }
    if (p % period != 0) return;
    muzzle();
    bulletWave("BlueDot", 3.3);
    makeSound(246);
    kit::fire(Bullets::icicleBig, kit::aimAngle(*this), 5, &BossProtectorB::shatter);
}

// Two breathing spirals of snowflakes and crystals round the boss while it walks.
void BossProtectorB::breathingSpirals() {
    patternTime = 23;
    if (initPattern(50)) {
        kit::waveSpeed(0.92);
        // Degrees between arms: two arms on Normal, four on Hard and Hell.
        t = byDifficulty(180, 90, 90);
        a = 0;
        b = 0;
        s = 10;
        p = 0;
        period = 3;
        c = 0;
        walk(-100, 2, "idle");
    }
    scheduleE();
    if (p % 3 != 0) return;
    makeSound(252);
    a += 12.346;
    // The turn is tested before the step, so b swings between 150 and -150 without passing either.
    // In steps of 10 a full swing takes 60 volleys, or 180 ticks.
    if (b >= 150 || b <= -150) s = -s;
    b += s;
    for (int i = 0; i < 360; i += t) {
        // This spiral turns with a and its radius runs from -100 to 200. The second one uses b
        // alone and turns with -a, so the two wind against each other.
        pf::Point at = getPointOnCircle(50 + b, i + a);
        Bullet::setOrigin(at.x, at.y);
        bulletWave("BlueDot", 2.1);
        kit::fire(Bullets::snowflake, i + a + 90, 2.6);
        if (isHell()) kit::fire(Bullets::snowflake2, i + a - 90, 2.8);
        at = getPointOnCircle(b, i - a);
        Bullet::setOrigin(at.x, at.y);
        bulletWave("CrystalSmall", 2.1);
        kit::fire(Bullets::crystalBig2, i + a, 3);
        // The negative speed sends this crystal the opposite way from the big one on the same
        // heading.
        if (isHell()) kit::fire(Bullets::crystalSmall, i + a, -3.3);
    }
}

// Icicle rain; the big ones bounce off the sides or the floor.
void BossProtectorB::icicleRain() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.99);
        // Big and small icicles per volley. On Normal t is 0, so the second loop does not run and
        // just the bouncing ones fall.
        s = byDifficulty(1, 1, 2);
        t = byDifficulty(0, 2, 3);
        a = 0;
        b = 0;
        p = 0;
        c = 0;
        period = 12;
        playAnimation("idle2");
    }
    if (p % 12 != 0) return;
    makeSound(252);
    for (int k = 0; k < s; ++k) {
        topPoint();
        kit::fire(Bullets::icicleBig, 90 + kit::random(-15, 15), 4.5, &BossProtectorB::iceBounce);
    }
    for (int k = 0; k < t; ++k) {
        topPoint();
        kit::fire(Bullets::icicle, 90, 2.3 + kit::random(0, 1));
    }
}

// Snowflake streams from one side, changing sides every 150 ticks (the left first).
void BossProtectorB::sideStreams() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(1.14);
        s = byDifficulty(1, 2, 4);
        // Set to the opposite of the side that begins: p is 0 on this same tick, so the test below
        // flips it at once.
        bool_ = true;
        a = 0;
        b = 0;
        p = 0;
        c = 0;
        period = 150;
        playAnimation("idle2");
    }
    if (p % 150 == 0) bool_ = !bool_;
    if (p % 8 != 0) return;
    makeSound(252);
    // Indexed by i, which stays below s, at most 4. A larger s would need longer arrays on both
    // sides.
    static const ProjectileType* const right[] = {&Bullets::snowflake, &Bullets::snowflakeBig, &Bullets::snowflake2,
                                                  &Bullets::snowflake};
    static const ProjectileType* const left[] = {&Bullets::snowflakeWhite, &Bullets::snowflakeBig2,
                                                 &Bullets::snowflakeWhite2, &Bullets::snowflakeWhite};
    for (int i = 0; i < s; ++i) {
        // Speed grows through each 150-tick turn, from 1 to 2 at its start to about 4 to 5 at its
        // end, and drops back when the side changes.
        const double v = 1 + (p % 150) / 50.0 + kit::random(0, 1);
        if (bool_) {
            Bullet::setOrigin(810, kit::random(0, 600));
            kit::fire(*right[i], 180 + kit::random(-10, 10), v);
        } else {
            Bullet::setOrigin(-10, kit::random(0, 600));
            kit::fire(*left[i], kit::random(-10, 10), v);
        }
    }
}

// Falling, swaying crystal clusters while it walks; swaying snowflakes on Hard.
void BossProtectorB::swayingClusters() {
    patternTime = 26;
    if (initPattern(150)) {
        kit::waveSpeed(1);
        t = byDifficulty(14, 11, 7);
        p = 0;
        c = 0;
        walk(-200, 2, "idle3");
    }
    scheduleF();
    // The volleys sit at fixed phases from 0 to 4, so t must stay above 4 for all of them to be
    // reached; the shortest cycle, on Hell, is 7.
    const int q = p % t;
    // The reference return type matters: the orbiters must hang on the very bullet that was fired,
    // and without it the lambda would return a copy.
    auto swaying = [](const ProjectileType& type, double speed) -> Bullet& {
        topPoint();
        return kit::fire(type, 90, speed, Bullets::sway, {0.5, 1 - kit::random(0, 2)});
    };
    if (isHard() && q == 0) swaying(Bullets::snowflakeWhite, 1.6);
    if (isHard() && q == 1) swaying(Bullets::snowflakeWhite2, 1.7);
    if (isHell() && q == 3) swaying(Bullets::snowflakeBig2, 1.8);
    if (q == 2) {
        makeSound(252);
        Bullet& core = swaying(Bullets::crystalSmall, 2.1);
        a = kit::random(-1, 1);
        for (b = 0; b < 360; b += 90)
            kit::orbiter(core, Bullets::crystalSmall, 0, 2, {13, a, b, true, true});
    }
    if (q == 4) {
        makeSound(252);
        Bullet& core = swaying(Bullets::crystalSmall, 2.4);
        a = kit::random(-1, 1);
        // Two rings of four, at radius 15 and 28. The outer one is turned by 45 degrees and sits
        // in the gaps of the inner.
        for (b = 0; b < 360; b += 90) {
            kit::orbiter(core, Bullets::crystalBig, 0, 2, {15, a, b, true, true});
            kit::orbiter(core, Bullets::crystalSmall, 0, 2, {28, a, b + 45, true, true});
        }
    }
}

// Arms of still snowflakes growing outward, each point shedding crystals.
void BossProtectorB::growingArms() {
    patternTime = 23;
    if (initPattern(100)) {
        kit::waveSpeed(0.96);
        t = byDifficulty(120, 60, 30);
        a = 0;
        b = 0;
        p = 0;
        c = 0;
        period = 7;
        playAnimation("idle3");
    }
    if (p % 7 != 0) return;
    makeSound(252);
    // In steps of 20, b first passes 450 at 460, after 23 steps or 161 ticks. The arms then start
    // again at the centre, turned by half their spacing (15 degrees on Hell), and grow between the
    // old ones.
    if (b >= 450) {
        b = 0;
        a += t / 2.0;
    }
    b += 20;
    for (j = 0; j < 360; j += t) {
        const pf::Point at = getPointOnCircle(b, j + a);
        Bullet::setOrigin(at.x, at.y);
        bulletWave("CrystalSmall", 1.8);
        // Speed 0 leaves the flake where it was set, so the steps build up an arm, while three
        // crystals drift off from the same point. With t at 120, 60 and 30 there are 3, 6 or 12
        // arms.
        kit::fire(Bullets::snowflakeBig2, j, 0, Bullets::doNothing, {60});
        for (const double h : {0.0, 120.0, 240.0})
            kit::fire(Bullets::crystalSmall, h + kit::random(-15, 15), 1.5);
    }
}

// Falling big icicles ringed by crystals; snowflake rain.
void BossProtectorB::ringedIcicles() {
    patternTime = 28;
    if (initPattern(300)) {
        kit::waveSpeed(0.99);
        playAnimation("idle3");
        period = byDifficulty(45, 25, 15);
        t = byDifficulty(12, 6, 3);
        p = 0;
        c = 0;
        walk(-200, 2, "idle3");
    }
    scheduleF();
    if (p % period == 0) {
        makeSound(246);
        topPoint(-15);
        Bullet& core = kit::fire(Bullets::icicleBig, 90 + kit::random(-10, 10), 2);
        a = kit::random(-1, 1);
        for (b = 0; b < 360; b += 90) {
            // The arcs of glidingCores with a fifth crystal at 0 degrees, which closes the ring at
            // 20.
            for (const auto& [radius, offset] : {std::pair{40, 0}, {35, 18}, {30, 36}, {40, 54}, {35, 72}})
                kit::orbiter(core, Bullets::crystalSmall, 0, 2, {radius, a, b + offset, true, true});
            // Over the whole loop b + 90 covers the same four spokes as b. The extra crystals
            // therefore line up with those at radius 40 and form spikes, out to 50 on Hard and 62
            // on Hell.
            if (isHard()) kit::orbiter(core, Bullets::crystalBig2, 0, 2, {50, a, b + 90, true, true});
            if (isHell()) kit::orbiter(core, Bullets::crystalBig2, 0, 2, {62, a, b + 90, true, true});
        }
    }
    if (p % t == 0) {
        makeSound(252);
        topPoint(-15);
        kit::fire(Bullets::snowflake, 90 + kit::random(-10, 10), 1.2 + kit::random(0, 1));
        kit::fire(Bullets::snowflake2, 90 + kit::random(-10, 10), 1.2 + kit::random(0, 1));
    }
}

// Snowflake mines that glide to points near the player and wait there.
void BossProtectorB::snowMines() {
    patternTime = 27;
    if (initPattern(100)) {
        kit::waveSpeed(1);
        playAnimation("idle4");
        period = byDifficulty(35, 14, 6);
    }
    if (p % period != 0) return;
    muzzle();
    bulletWave("BlueDot", 4);
    targetNearestPlayer();
    makeSound(252);
    struct Mine {
        const ProjectileType* type;
        double life, seconds, spread;
    };
    // The mines with the longest life also glide slowest and land closest: at most 100, 75 or 50
    // units from the player's position on each axis.
    static const Mine mines[] = {{&Bullets::snowflakeWhite, 660, 2.5, 100},
                                 {&Bullets::snowflakeWhite2, 720, 2.75, 75},
                                 {&Bullets::snowflakeBig2, 780, 3, 50}};
    for (const Mine& m : mines) {
        Bullet& mine = kit::fire(*m.type, 0, 0, Bullets::doNothing, {m.life});
        const double dx = kit::random(-m.spread, m.spread);
        const double dy = kit::random(-m.spread, m.spread);
        // Without a target, or with an inert mine, this one gets no glide, but the loop still goes
        // on to the other types.
        if (!targetPlayer || mine.inert()) continue;
        pf::TweenProps glide{{"x", float(targetPlayer->x() + dx)}, {"y", float(targetPlayer->y() + dy)}};
        glide.transition = pf::Transitions::EASE_OUT_2;
        Tweens::bulletTween(mine, m.seconds, std::move(glide));
    }
}

// Aimed icicle fans that bounce once; snowflakes thrown back that fall.
void BossProtectorB::bouncingFans() {
    patternTime = 25;
    if (initPattern(100)) {
        kit::waveSpeed(0.95);
        s = byDifficulty(40, 20, 10);
        a = 0;
        b = 0;
        p = 0;
        c = 0;
        period = 120;
        playAnimation("idle4");
    }
    // Five volleys, at phases 0, 15, 30, 45 and 60, then nothing until the next cycle at 120.
    if (p % 15 != 0 || p % 120 > 60) return;
    makeSound(252);
    muzzle();
    const double aim = kit::aimAngle(*this);
    bulletWave("BlueDot", 2.4);
    // The fan reaches 60 degrees to either side of the aim, and s is the gap between headings: 4
    // of them on Normal, 7 on Hard, 13 on Hell. Each sends one icicle forward and one snowflake
    // roughly backward.
    for (int i = 0; i <= 120; i += s) {
        const double heading = aim + i - 60 + 180 + kit::random(-30, 30);
        const double v = 1.5 + kit::random(0, 0.5);
        kit::fire(Bullets::snowflake, heading, v, Bullets::gravity, {0, 0.1, 1.2 + kit::random(0, 0.5)});
        kit::fire(Bullets::icicle, aim + i - 60, 3, Bullets::wallBounceOnce, {"BlueDot"});
    }
}

// Falling lattices of crystal diamonds, drawn row by row; dot streams on Hard.
void BossProtectorB::crystalLattices() {
    patternTime = 30;
    if (initPattern(200)) {
        kit::waveSpeed(0.83);
        playAnimation("idle3");
        j = 0;
        a = 0;
        p = 0;
        period = 3;
        s = 2;
    }
    if (p % 3 != 0) return;
    makeSound(252);
    // Each step of 10 is one row, so a cycle of 20 rows lasts 60 ticks. The wrap comes before any
    // drawing, so j is below 200 from here on.
    j += 10;
    if (j == 200) j = 0;
    auto drop = [this](const ProjectileType& type, double px) {
        Bullet::setOrigin(px + a, -10);
        kit::fire(type, 90, s);
    };
    // One row of a lattice, m rows from its middle, round its centre x: small crystals on its edges
    // (the tips and the widest row's ends on Heavenly only), big ones filling its middle rows.
    auto row = [&](int m, double cx) {
        // The lattice is the same above and below its middle, so just the distance k counts. The
        // edges stand 60 - 10k from the centre: 60 in the middle row, 10 at k 5, and they meet in
        // the tip at k 6.
        const int k = m < 0 ? -m : m;
        if (k > 6) return;
        if (k == 6) {
            if (isHell()) drop(Bullets::crystalSmall, cx);
        } else if (k > 0 || isHell()) {
            drop(Bullets::crystalSmall, cx - (60 - 10 * k));
            drop(Bullets::crystalSmall, cx + (60 - 10 * k));
        }
        // The big crystals form a smaller diamond inside: one at k 2, two at k 1, three at k 0.
        if (k == 2) drop(Bullets::crystalBig, cx);
        if (k == 1) {
            drop(Bullets::crystalBig, cx - 10);
            drop(Bullets::crystalBig, cx + 10);
        }
        if (k == 0)
            for (const double dx : {-20.0, 0.0, 20.0})
                drop(Bullets::crystalBig, cx + dx);
    };
    for (int i = 0; i <= 800; i += 200) {
        // Hell drops dots in ten rows of a cycle, Hard in five (j at 20, 60 and so on to 180). One
        // set moves right with j and the other left. As i steps by 200 and j wraps at 200, each
        // stream carries on where its neighbour began.
        if ((isHell() && j % 20 == 10) || (isHard() && !isHell() && j % 40 == 20)) {
            drop(Bullets::blueDot, i + j);
            drop(Bullets::blueDot, 800 - i - j);
        }
        // Two sets of lattices, half a cycle apart. This one has its middle row at j 100. The set
        // shifted by 100 has its middle at j 0, so it is drawn in two parts: rows -6 to -1 at the
        // end of one cycle, rows 0 to 6 at the start of the next.
        if (j >= 40 && j <= 160) row((j - 100) / 10, i);
        if (j <= 60) row(j / 10, i + 100);
        if (j >= 140) row((j - 200) / 10, i + 100);
    }
}

// ---- bullet behaviours ----

void BossProtectorB::iceBounce(Bullet& b, BehaviorParams& list) {
    if (b.x() > kit::FIELD_WIDTH || b.x() < 0) {
        // Mirrors left and right: 100 degrees becomes 80, still falling. With the behaviour
        // cleared below, the icicle gets no floor bounce later.
        b.angle = 180 - b.angle;
        b.rotate(0);
        kit::originAt(b);
        b.bulletWave("BlueDot", 1.6);
        b.behavior = nullptr;
        Foe::makeSound(251);
    }
    // Not an else: an icicle past a side and the floor on the same tick takes both turns, and the
    // gravity set here replaces the cleared behaviour.
    if (b.y() > kit::FIELD_HEIGHT) {
        // Sends it upward but keeps its sideways drift: 100 degrees becomes -100. The speed of 4.5
        // then ends up between 3 and 5.
        b.angle = -b.angle;
        b.speed += kit::random(-1.5, 0.5);
        b.rotate(0);
        kit::originAt(b);
        b.bulletWave("BlueDot", 1.6);
        b.behavior = &Bullets::gravity;
        // These values are for gravity, the behaviour just set, so the two lines must change
        // together.
        list = {0, 0.015, 5};
        Foe::makeSound(251);
    }
}

void BossProtectorB::shatter(Bullet& b, BehaviorParams&) {
    // All four edges count, and a position exactly on one is still inside.
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0 && b.y() <= kit::FIELD_HEIGHT && b.y() >= 0) return;
    kit::originAt(b);
    b.explodeAnimation();
    // Cleared so that the icicle does not burst again on a later tick.
    b.behavior = nullptr;
    Foe::makeSound(87);
    // Fifteen icicles, 24 degrees apart, from Hard up; the big crystals that follow come on every
    // difficulty.
    if (isHard()) kit::ringFrom(Bullets::icicle, 0, 24, 4);
    kit::scatter(Bullets::crystalBig, 20, 0, 360, 1.6, 0.5);
    if (isHell()) kit::scatter(Bullets::crystalSmall, 40, 0, 360, 1.4, 1);
}
