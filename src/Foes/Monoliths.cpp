/*
 * Six stationary shooters, from monoliths that run on a tick cycle to a small cosmic one that also
 * listens to its animation. A pattern takes p modulo its cycle to decide when to charge, when to
 * fix the aim and when to fire, and angles kept in fields carry the aim or the turn of a spiral
 * from tick to tick. Shots leave from one shared origin, so a method places it before it fires.
 * Normal gets the bare pattern; the death rings belong to Hard, and Heavenly adds to them.
 */
#include "Foes/Monoliths.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- MonolithEmerald ----

MonolithEmerald::MonolithEmerald(SpawnParams params) {
    graphic = "!Armatures/EmeraldMonolith";
    radius = 46;
    HP = 150;
    score = 1200;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"WhiteDot", 400, 0.8, 1, &Effects::GREEN};
    plat = Platform{1.5, 70, true};
    dieSound = 23;
    hitSound = 25;
    age = 70; // past a miniboss orbit's 30-frame ramp at once
    init(params);
}

void MonolithEmerald::pattern() {
    kit::originAt(*this);
    const int phase = p % 250;
    if (phase == 70) startCharging(0.5, &Effects::GREEN);
    if (phase == 100) {
        // Fixed before the volley test below, because a volley can fall on this very tick: p = 600
        // is phase 100 and a multiple of 12. The crosses then keep this direction to the end of
        // the cycle.
        baseAngle = getAngleToPlayer();
        stopCharging();
    }
    // 12 does not divide 250: the crosses fall on other phases from cycle to cycle.
    if (phase < 100 || p % 12 != 0) return;
    bulletWave("GreenDot", 2);
    makeSound(249);
    // A double, so the divisions below keep their fractions. Speeds climb during the window: at t
    // = 120 the inner pair leaves at 4.2 and the Heavenly outer pair at 6.2.
    const double t = phase - 100;
    // Four arms at right angles with 2, 4 or 6 bullets each, so 8 on Normal, 16 on Hard and 24 on
    // Heavenly. The two sides of an arm get opposite curve signs and bend as mirror images.
    for (j = 0; j < 4; ++j) {
        const double arm = baseAngle + j * 90;
        if (isHell()) kit::fire(Bullets::greenLong, arm + 30, 2.2 + t / 30, Bullets::curve, {-curve});
        kit::fire(Bullets::greenLong, arm + 15, 2.2 + t / 60, Bullets::curve, {-curve});
        if (isHard()) kit::fire(Bullets::greenGlow, arm, 2.5);
        kit::fire(Bullets::greenLong, arm - 15, 2.2 + t / 60, Bullets::curve, {curve});
        if (isHell()) kit::fire(Bullets::greenLong, arm - 30, 2.2 + t / 30, Bullets::curve, {curve});
        if (isHard()) kit::fire(Bullets::greenLong, arm + 45, 2.5);
    }
}

void MonolithEmerald::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Each ring has 24 bullets, 15 degrees apart, and the faster one is turned by half a step.
    // Heavenly repeats both with the opposite curve, so two bullets start on each heading and
    // part.
    if (isHard()) kit::ringFrom(Bullets::greenGlow, aim + 7.5, 15, 2.6, Bullets::curve, {0.5});
    if (isHell()) kit::ringFrom(Bullets::greenGlow, aim + 7.5, 15, 2.6, Bullets::curve, {-0.5});
    if (isHard()) kit::ringFrom(Bullets::greenGlow, aim, 15, 2, Bullets::curve, {0.5});
    if (isHell()) kit::ringFrom(Bullets::greenGlow, aim, 15, 2, Bullets::curve, {-0.5});
    deathWave("Wave", 1.2, 0.6);
    bulletWave("GreenDot", 10);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(MonolithEmerald);

// ---- MonolithRuby ----

MonolithRuby::MonolithRuby(SpawnParams params) {
    graphic = "!Armatures/RubyMonolith";
    radius = 40;
    HP = 120;
    score = 1200;
    item = &Item::GOLD_COIN;
    items = 3;
    particle = {"RubySmall", 400, 0.8, 1, &Effects::FIERY};
    plat = Platform{1.5, 60, true};
    dieSound = 23;
    hitSound = 25;
    age = 4;
    init(params);
}

void MonolithRuby::pattern() {
    // Re-aimed every tick, so the stream follows its target through the whole window.
    kit::originAt(*this, 0, 4);
    baseAngle = getAngleToPlayer(targetPlayer);
    const int phase = p % 120;
    if (phase == 10) startCharging(0.5, &Effects::RED);
    // The aim above was already taken for this tick, so the new target counts from the next one,
    // well before the firing starts at phase 40.
    if (phase == 30) targetNearestPlayer();
    if (phase == 40) stopCharging();
    if (phase < 40) return;
    if (p % 10 == 5) {
        makeSound(249);
        bulletWave("OrangeDot", 2);
    }
    // The stream speeds up from 1.8 to about 8.4 at phase 119, so later bullets close in on
    // earlier ones.
    const double t = phase - 40;
    // The cycle of 120 is a multiple of 3, so the same phases fire in each cycle.
    const int third = p % 3;
    // Every third tick on Normal, two of three on Hard, every tick on Heavenly; wider on the later ones.
    if (third == 1 && !isHard()) return;
    if (third == 2 && !isHell()) return;
    const double wobble = third == 0 ? 5 : third == 1 ? 7 : 9;
    // One stream at the player and one at right angles on either side; nothing is fired backward.
    for (j = 0; j < 3; ++j)
        kit::fire(Bullets::rubySmall, baseAngle - 90 + j * 90 + kit::random(-wobble, wobble), 1.8 + t / 12);
}

void MonolithRuby::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Unlike the emerald, both curves come together on Hard: 24 headings with two bullets each
    // make 48, and Heavenly doubles that.
    if (isHard()) {
        kit::ringFrom(Bullets::rubyBig, aim + 7.5, 15, 2.6, Bullets::curve, {0.5});
        kit::ringFrom(Bullets::rubyBig, aim + 7.5, 15, 2.6, Bullets::curve, {-0.5});
    }
    if (isHell()) {
        kit::ringFrom(Bullets::rubyBig, aim, 15, 2, Bullets::curve, {0.5});
        kit::ringFrom(Bullets::rubyBig, aim, 15, 2, Bullets::curve, {-0.5});
    }
    deathWave("FireWave", 1.5, 0.7);
    bulletWave("RubyBig", 5);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(MonolithRuby);

// ---- MonolithIce ----

MonolithIce::MonolithIce(SpawnParams params) {
    graphic = "!Armatures/MonolithIce";
    radius = 40;
    HP = 120;
    score = 1200;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"CrystalSmall", 400, 0.8, 1, &Effects::BLUE};
    plat = Platform{1.5, 60, true};
    dieSound = 92;
    hitSound = 89;
    age = 6;
    init(params);
}

void MonolithIce::pattern() {
    kit::originAt(*this, 0, 4);
    // Two spirals turning against each other: the Heavenly one falls 3.235 degrees a tick.
    if (isHell() && p % 3 == 0) {
        makeSound(252);
        // A shot every 3 ticks turns the spiral back by 9.705 degrees. Neither spiral looks at the
        // player.
        const double b = -p * 3.235;
        kit::fire(Bullets::crystalSmall, b, 2.5);
        kit::fire(Bullets::crystalSmall, b + 180, 2.5);
    }
    if (p % 10 != 5) return;
    makeSound(249);
    // Volleys are 10 ticks apart, so the two opposite arms advance by 22.45 degrees between them.
    const double b = p * 2.245;
    for (double arm : {b, b + 180}) {
        kit::fire(Bullets::crystalBig, arm, 2.11);
        // Pairs of angle offset and speed: two crystals beside the heading and a slower one behind
        // the leading 2.11 form a small diamond.
        if (isHard()) kit::cluster(Bullets::crystalBig, arm, {{2.7, 2}, {-2.7, 2}, {0, 1.89}});
    }
    bulletWave("BlueDot", 2.8);
}

void MonolithIce::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Each ring twice over: two bullets on every direction.
    for (int k = 0; k < 2 && isHard(); ++k)
        kit::ringFrom(Bullets::crystalBig, aim + 5, 10, 2.6);
    for (int k = 0; k < 2 && isHell(); ++k)
        kit::ringFrom(Bullets::crystalBig, aim, 10, 2);
    deathWave("Wave", 1.5, 0.7);
    bulletWave("CrystalBig", 5);
    kit::shake(4);
}

TORVASSE2_FOE_KIND(MonolithIce);

// ---- CrystalBlue ----

CrystalBlue::CrystalBlue(SpawnParams params) {
    graphic = "!Armatures/CrystalBlue";
    radius = 45;
    HP = 220;
    score = 2500;
    item = &Item::GOLD_COIN;
    items = 1;
    scale = 0.6;
    particle = {"CrystalSmall", 600, 1.1, 1, &Effects::BLUE};
    plat = Platform{1.6, 80, true};
    dieSound = 92;
    hitSound = 89;
    disableRing = false;
    age = 6;
    init(params);
    period = 600;
    d = byDifficulty(4, 2, 2);
}

void CrystalBlue::pattern() {
    const int phase = p % period;
    if (phase >= 50 && phase <= 500 && p % d == 0) {
        makeSound(252);
        kit::originAt(*this, 3, -70);
        bulletWave("BlueDot", 2);
        // The turn grows along with the window. On Hard a is 4 after phase 50 and about 8.17 after
        // phase 52; by phase 500 a shot adds 41.5 degrees. The speed goes from 1 to 5.5 over the
        // same stretch.
        const double k = phase - 50;
        // Normal shoots half as often and so turns twice as far per shot.
        a += k / 12 + 4;
        if (kit::isNormal()) a += k / 12 + 4;
        kit::fire(Bullets::crystalSmall, 90 + a, 1 + k / 100);
        // The same spiral mirrored about straight down.
        if (isHell()) kit::fire(Bullets::crystalSmall, 90 - a, 1 + k / 100);
    }
    if (phase == 500) startCharging(0.5, &Effects::BLUE);
    if (phase == 550) stopCharging();
    // One ball on Normal, two on Hard and four on Heavenly, 10 ticks apart.
    if (phase == 560 || (isHard() && phase == 570) || (isHell() && (phase == 580 || phase == 590))) {
        makeSound(138);
        // The angle is a running sum, so it is cleared here for the next cycle to open the same
        // way.
        a = 0;
        kit::originAt(*this, 3, 70);
        bulletWave("BlueDot", 3.3);
        kit::fire(Bullets::blueBall, getAngleToPlayer(), 6, &CrystalBlue::shatter);
    }
}

void CrystalBlue::shatter(Bullet& b, BehaviorParams&) {
    // The ball flies on untouched while it is inside the field, edges included, and breaks on the
    // first tick beyond. Being static, this uses nothing of the crystal that fired it.
    if (b.x() >= 0 && b.x() <= kit::FIELD_WIDTH && b.y() >= 0 && b.y() <= kit::FIELD_HEIGHT) return;
    kit::originAt(b);
    b.explodeAnimation();
    // Without this the ball would shatter again on each further tick outside.
    b.behavior = nullptr;
    makeSound(87);
    kit::spread(Bullets::crystalSmall, 30, 2.5, 1);
    kit::spread(Bullets::crystalBig, 15, 2, 1);
}

void CrystalBlue::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Twelve headings 30 degrees apart. Each carries a big crystal with a small one ahead and one
    // behind, and Heavenly sets six more around them: 36 bullets on Hard, 108 on Heavenly.
    for (int k = 0; k < 12 && isHard(); ++k) {
        const double dir = aim + k * 30;
        kit::fire(Bullets::crystalBig, dir, 2);
        kit::cluster(Bullets::crystalSmall, dir, {{0, 2.2}, {0, 1.8}});
        if (isHell()) kit::cluster(Bullets::crystalSmall, dir, {{2.5, 2.1}, {-2.5, 2.1}, {2.5, 1.9}, {-2.5, 1.9}, {5, 2}, {-5, 2}});
    }
    deathWave("Wave", 1.7, 0.7);
    bulletWave("CrystalBig", 6);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(CrystalBlue);

// ---- MonolithCosmicSmall ----

MonolithCosmicSmall::MonolithCosmicSmall(SpawnParams params) {
    graphic = "!Armatures/MonolithCosmicSmall";
    radius = 22;
    HP = 40;
    score = 300;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"WhiteDot", 70, 0.8, 1, &Effects::RED};
    plat = Platform{0.8, 60, true};
    dieSound = 40;
    dieSound2 = 220;
    hitSound = 26;
    init(params);
    registerShoot(&MonolithCosmicSmall::shoot);
}

void MonolithCosmicSmall::shoot(const FrameEvent& event) {
    kit::originAt(*this);
    if (event.name == "shoot" && active) {
        // Flips at each label so that every second one fires.
        alt = !alt;
        if (alt) return;
        bulletWave("RedBall", 1);
        const double a = getAngleToPlayer();
        const int n = byDifficulty(6, 10, 14);
        makeSound(246);
        // One line of ever faster bullets.
        for (int i = 0; i < n; ++i)
            kit::fire(Bullets::redLong, a, 1.5 + i / 2.0);
    }
    // The rings need no slot: they come while it is still flying in.
    if (event.name == "shoot2" && isHard()) {
        bulletWave("RedBall", 1);
        makeSound(250);
        const double a = getAngleToPlayer();
        kit::ringFrom(Bullets::redGlow, a, 60, 2.2);
        if (isHell()) kit::ringFrom(Bullets::redGlow, a + 30, 60, 2.2);
    }
}

void MonolithCosmicSmall::pattern() {
    td -= kit::step();
    // Return from the absence: the touch radius comes back and HP is set to 20, whatever it was by
    // then. Clearing tp2 makes this run once, though td goes on falling.
    if (tp2 && td <= 0) {
        tp2 = false;
        radius = 22;
        HP = 20;
        if (armature) armature->play("in");
    }
    // At half of its 40 HP the monolith slips away. tp stays set afterwards, which keeps the HP of
    // 20 it returns with from sending it off again.
    if (!tp && HP <= 20) {
        if (armature) armature->play("out");
        if (platform) platform->setVisible(false);
        radius = 0; // harmless to touch and hard to hit while away
        tp = tp2 = true;
        td = 30;
    }
}

void MonolithCosmicSmall::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    // A monolith that died meanwhile must not be put back into its idle. The platform reappears
    // here and not in pattern, so it waits for the entrance to finish.
    if (event.name != "in" || !armature || dead) return;
    armature->play("idle");
    if (platform) platform->setVisible(true);
}

void MonolithCosmicSmall::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redBall, aim, 60, 2);
    if (isHell()) kit::ringFrom(Bullets::redBall, aim + 30, 60, 2.5);
    deathWave("FireWave", 1.3, 0.7);
    bulletWave("RedBall", 3);
}

TORVASSE2_FOE_KIND(MonolithCosmicSmall);

// ---- MonolithCosmic ----

MonolithCosmic::MonolithCosmic(SpawnParams params) {
    graphic = "!Armatures/MonolithCosmic";
    radius = 50;
    HP = kit::survivalMode() ? 800 : 400;
    score = 5000;
    item = &Item::GOLD_COIN;
    items = 15;
    particle = {"WhiteDot", 500, 1.6, 1, &Effects::RED};
    plat = Platform{1.8, 80, true};
    dieSound = 41;
    dieSound2 = 219;
    hitSound = 26;
    disableRing = false;
    period = 130;
    init(params);
}

void MonolithCosmic::pattern() {
    kit::originAt(*this);
    // Counted on p itself and not on the cycle, so this ring drifts against the sweep; 60 and 130
    // meet again after 780 ticks. Heavenly's step of 5 degrees gives 72 bullets, the other step of
    // 20 gives 18.
    if (p % 60 == 0) {
        makeSound(248);
        const double a = getAngleToPlayer();
        const double step = isHell() ? 5 : 20;
        kit::ringFrom(Bullets::redGlow, a, step, 18, Bullets::slowdown, {1.5, 0.91});
    }
    const int q = p % period;
    // Taken before the test below, as the sweep can open on this same tick.
    if (q == 30) w = getAngleToPlayer();
    // 130 is no multiple of 4: the sweep fires on q = 32, 36, ... in one cycle, 30, 34, ... in the next.
    if (q < 30 || q > 100 || p % 4 != 0) return;
    makeSound(255);
    bulletWave("RedBall", 1.7);
    // Eight bullets 45 degrees apart, turning slowly off the fixed aim: about 0.7 degrees at q =
    // 30 and 16.2 at q = 100. The Hard ring below turns the other way by the same amounts.
    kit::ringFrom(Bullets::redBall, w + q / 4.5 - 6, 45, 15, Bullets::sCurve, {0.15, 0.25, 60, 12});
    if (!isHard()) return;
    bulletWave("RedBall", 1.7);
    kit::ringFrom(Bullets::redBall, w - q / 4.5 + 6, 45, 15, Bullets::sCurve, {0.15, 0.25, 60, 12});
}

void MonolithCosmic::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::orangeHuge, aim, 30, 2);
    // Offset by half of the 30-degree step, so the faster ring flies through the gaps of the
    // first.
    if (isHell()) kit::ringFrom(Bullets::orangeHuge, aim + 15, 30, 2.5);
    deathWave("FireWave", 2.2, 0.7);
    deathWave("FireWave", 1.6, 0.9);
    bulletWave("RedBall", 6);
    kit::shake(8);
}

TORVASSE2_FOE_KIND(MonolithCosmic);
