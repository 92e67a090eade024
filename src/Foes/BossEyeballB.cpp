/*
 * Runs a boss fight of twelve patterns, most of them fired from the positions of small eyes. A
 * pattern method runs tick by tick: the block under initPattern sets it up and makes the eyes,
 * then c steps on and eachEye walks the living eyes, opens them and runs the pattern's lambda for
 * them. Counter p sets the firing rhythm, while a, d, s, t and period are shared scratch fields
 * whose meaning changes with the pattern. Shots leave from the current bullet origin, so muzzle or
 * setOrigin must come before bulletWave and fire. Once no eye lives, preBlock sprays instead in
 * the patterns that allow it.
 */
#include "Foes/BossEyeballB.h"

#include <cmath>
#include <numbers>

#include "Foes/BossEyeballBabyB.h"
#include "platform/system/Trig.h"

TORVASSE2_FOE_KIND(BossEyeballB);

using kit::byDifficulty;
using kit::fire;
using kit::isHard;
using kit::isHell;

namespace {

constexpr std::string_view EASE = pf::Transitions::EASE_IN_OUT;
constexpr std::string_view EASE2 = pf::Transitions::EASE_IN_OUT_2;

double rnd(double k) {
    return kit::random() * k;
}

} // namespace

BossEyeballB::BossEyeballB(SpawnParams params)
    : rainbowDots{&Bullets::redDot,  &Bullets::orangeDot, &Bullets::yellowDot, &Bullets::greenDot,
                  &Bullets::blueDot, &Bullets::pinkDot,   &Bullets::purpleDot},
      rainbowBalls{&Bullets::redBall2,  &Bullets::orangeBall, &Bullets::yellowBall, &Bullets::greenBall,
                   &Bullets::blueBall,  &Bullets::pinkBall2,  &Bullets::purpleBall},
      primeBalls{&Bullets::orangeBall, &Bullets::yellowBall, &Bullets::greenBall, &Bullets::blueBall} {
    graphic = "!Armatures/!Bosses/BigEyeB";
    radius = 110;
    collisionRadius = 100;
    initBoss();
    particle.texture = "WhiteDot";
    particle.max = 1400;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = &Effects::YELLOW;
    plat = Platform{.size = 3.5, .y = 90, .fly = true};
    patternHP = 1200;
    score = 14500;
    dieSound = 13;
    dieSound2 = 222;
    hitSound = 25;
    hitSound2 = 24;
    hurtSound = 201;
    initY = 180;
    armX = -20;
    armY = 55;
    buildHalo("!Armatures/!Bosses/HaloB", "bosses4");
    bossFactory = "bosses4";
    // Built once and shared by later bosses of this kind. The order must match the array in
    // openingTick, which is indexed by pattern number: moving an entry here without moving its
    // tick there makes eyes open at the wrong time.
    static const auto table = patternTable<BossEyeballB>(
        &BossEyeballB::turretHubs, &BossEyeballB::thornLines, &BossEyeballB::thornRing,
        &BossEyeballB::cornerRings, &BossEyeballB::ringPairs, &BossEyeballB::tripleRings,
        &BossEyeballB::chevrons, &BossEyeballB::crossedArms, &BossEyeballB::starPinwheel,
        &BossEyeballB::rainbowEyes, &BossEyeballB::rainbowRain, &BossEyeballB::rainbowSpiral);
    setPatterns(table);
    init(params);
    // A refused boss stops here, before it listens for frames or plays any animation.
    if (refused()) return;
    listenForFrames();
    if (armature) armature->play("hurt");
    if (halo) halo->play("idle");
    updateSpecials();
}

void BossEyeballB::shoot(const FrameEvent& event) {
    static constexpr LabelEffect labels[] = {{"roll", 300}};
    labelEffects(event, labels);
}

void BossEyeballB::updateSpecials() {
    keepHalo(0, 0);
}

void BossEyeballB::deathBlast() {
    deathBurst(blastRow("BossEyeballB"));
    fadeHalo();
}

void BossEyeballB::onComplete2() {
    // Falls back to "idle" only from "open"; the end of another animation, such as "hurt", changes
    // nothing here.
    if (armature && armature->currentAnimation() == "open") armature->play("idle");
}

// The volley guards in the patterns sit two ticks past these values: pattern 0 opens at 30 and
// fires from c > 32, pattern 2 opens at 120 and fires from c > 122. Change a value and its guard
// together. A number outside 0 to 11 gives 60.
int BossEyeballB::openingTick(int n) {
    static constexpr int K[12] = {30, 60, 120, 60, 60, 60, 30, 60, 120, 60, 60, 60};
    return n >= 0 && n < 12 ? K[n] : 60;
}

void BossEyeballB::spawnEyes(int count, double spacing_, double radius_, double degreesPerFrame, bool newList,
                             double startAngle, int growthFrames) {
    if (newList) eyes.clear();
    // An eye that can't be made is left out, so the list may be shorter than `count`. With 5 eyes
    // spaced 72 from 0, the angles are 0, 72, 144, 216 and 288. Passing newList as false lets
    // several calls build one formation.
    for (int k = 0; k < count; ++k)
        if (BossEyeballBabyB* eye =
                orbitPart<BossEyeballBabyB>(radius_, degreesPerFrame, spacing_ * k + startAngle, growthFrames))
            eyes.emplace_back(eye);
}

void BossEyeballB::spawnEyeWall(int count, double stepX, double firstX, double targetY, bool newList,
                                bool fromBelow) {
    // The old list is dropped even if the boss is refused and no new eyes follow.
    if (newList) eyes.clear();
    if (refused()) return;
    for (int k = 0; k < count; ++k) {
        // The start position has to be set before the spawn, as the empty SpawnParams carry none.
        // With firstX 80 and stepX 213, four eyes start at x 80, 293, 506 and 719.
        Formations::setManual(firstX + stepX * k, fromBelow ? 700 : -100);
        BossEyeballBabyB* eye = Foe::spawn<BossEyeballBabyB>(SpawnParams{});
        if (!eye) continue;
        eyes.emplace_back(eye);
        eye->setParentEntity(this);
        // Without a game clock no flight is started, so the eye is not sent on to targetY.
        if (kit::gameClock()) {
            pf::TweenProps in{{"y", float(targetY)}};
            in.transition = EASE2;
            Tweens::plainTween(*eye, 1.5, std::move(in));
        }
    }
}

void BossEyeballB::eyeDeath(const Foe& eye) {
    // ringFrom takes no position, so the origin must move to the dying eye first.
    Bullet::setOrigin(eye.x(), eye.y());
    kit::ringFrom(Bullets::yellowBall, 0, byDifficulty(30, 15, 10), 3.3);
}

double BossEyeballB::getEyeAngle(const Foe& eye) const {
    // The vector runs from eye to boss. An eye straight to the right of the boss gives 180, and
    // adding 180 makes 360, which points right again, away from the boss.
    return pf::trig::atan2(y() - eye.y(), x() - eye.x()) * 180 / std::numbers::pi;
}

bool BossEyeballB::anyEyeAlive() const {
    for (const PartRef& eye : eyes)
        if (eye && !eye->dead) return true;
    return false;
}

void BossEyeballB::turret(Bullet& carrier, BehaviorParams& list) {
    // The step is tested against the carrier's own p, but bd and ba are shared, so the carriers
    // turn in unison. With bd at 5, ba moves on 5 * 1.789 = 8.945 degrees between two shots while
    // the pattern runs. bd must not be 0, since it is a divisor.
    if (carrier.p % bd != 0 || carrier.dead) return;
    const ProjectileType* type = list[0].type();
    if (!type) return;
    makeSound(252);
    kit::originAt(carrier);
    carrier.bulletWave(type->graphic, 1);
    fire(*type, list.num(1) + ba, 2.5);
}

void BossEyeballB::muzzle(const Foe& eye) {
    Bullet::setOrigin(eye.x(), eye.y() + 15);
}

// With every eye down (and the pattern under way), the big eye sprays in their place.
void BossEyeballB::preBlock() {
    // The cheap tests come first, so the eye list is searched only when the spray could start.
    // Patterns that pass false to setUp never get past this line.
    if (!(c > 30 && HP < 2000 && noEyeAttack) || anyEyeAlive()) return;
    Bullet::setOrigin(x(), y() + 50);
    if (p % 4 == 0) bulletWave("YellowBall", 1.1);
    // This overwrites the pattern's own t. rainbowEyes and rainbowSpiral keep their ring setting
    // in t, but read it only inside eye volleys, and none run once the eyes are down. A pattern
    // that needs t after that must not allow the spray.
    t = isHell() ? 1 : 2;
    if (p % t != 0) return;
    // On hell t is 1 and shots leave on every tick, so this test keeps the sound to every second
    // one.
    if (p % 2 == 0) makeSound(252);
    fire(Bullets::yellowBall, a + rnd(360), 2);
    fire(Bullets::yellowBall, a + rnd(360), 2);
    if (isHard()) {
        fire(Bullets::yellowDot, a + rnd(360), 4);
        fire(Bullets::paleDot, a + rnd(360), 3);
        fire(Bullets::yellowDot, a + rnd(360), 4);
        fire(Bullets::paleDot, a + rnd(360), 3);
    }
}

void BossEyeballB::setUp(bool fallBack, double speed) {
    noEyeAttack = fallBack;
    kit::waveSpeed(speed);
    if (armature) armature->play("idle");
}

template <class F> void BossEyeballB::eachEye(bool resetP, F&& each) {
    const int opening = openingTick(patternNumber);
    int rank = 0;
    for (const PartRef& ref : eyes) {
        // The cast relies on spawnEyes and spawnEyeWall, which put only this type in the list.
        BossEyeballBabyB* eye = static_cast<BossEyeballBabyB*>(ref.get());
        if (!eye || eye->dead) continue;
        e = eye;
        // An exact match opens an eye once. It works because the patterns add 1 to c before they
        // call eachEye; a larger step could jump over the opening tick and leave the eyes shut.
        if (c == opening) {
            // Happens only if an eye still lives on the opening tick; otherwise p runs on
            // unchanged. The reset also shifts whatever the boss itself fires by p later in the
            // same pattern.
            if (resetP) p = 0;
            if (eye->armature) eye->armature->play("open");
        }
        // rank counts living eyes only: if the second of four is down, the others get 0, 1 and 2.
        each(*eye, rank);
        ++rank;
    }
}

// ---- patterns ----

// Two still eyes fire aimed balls; every 180 ticks an unseen hub flies at the players with seven carriers
// round it that fire on their own, their seven directions turning together.
void BossEyeballB::turretHubs() {
    patternTime = 24;
    if (initPattern(0)) {
        setUp(true, 0.95);
        glide("y", y() - 80, 3, EASE);
        sweep("x", 300, 3, 500, 6);
        // Zero degrees per frame keeps the two eyes on opposite sides of the boss, and the growth
        // of 30 frames fits this pattern's opening tick of 30.
        spawnEyes(2, 180, 140, 0, true, 0, 30);
        period = byDifficulty(100, 80, 60);
        bd = byDifficulty(16, 9, 5);
        ba = 0;
    }
    // Turns on every tick, whether or not a carrier fires, so the shared angle does not depend on
    // bd.
    ba += 1.789;
    c += 1;
    const bool volley = c > 32 && p % period == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        bulletWave("YellowDot", 2.2);
        a = getAngleToPlayer();
        fire(Bullets::paleBall, a, 5);
        if (isHard()) fire(Bullets::yellowRing, a, 5.3);
        if (isHell()) fire(Bullets::yellowRing, a, 5.6);
    });
    // Played after the loop so that two eyes firing together make one sound, and none if both are
    // down.
    if (volley && anyEyeAlive()) makeSound(246);
    if (p % 180 != 0) return;
    makeSound(253);
    kit::shake(7);
    Bullet::setOrigin(x(), y() + 50);
    bulletWave("YellowRing", 1.1);
    bulletWave("YellowDot", 4);
    Bullet& hub = fire(Bullets::emptyBulletBig2, getAngleToPlayer(), 1.2);
    core = &hub;
    // 360 / 7 taken up to the next whole degree.
    for (int base = 0; base < 360; base += 52) {
        Bullet& carrier = fire(Bullets::yellowHuge, base, 0, Bullets::orbit, {60, 0.66, double(base)});
        core2 = &carrier;
        // An inert bullet gets no parent and no turret function; the loop goes on with the next
        // base.
        if (carrier.inert()) continue;
        carrier.parentEntity = &hub;
        carrier.setAltFunction(turret, {Bullets::yellowDot, double(base)});
    }
}

// Three eyes turn round the boss as it sways, each throwing thorn lines downward.
void BossEyeballB::thornLines() {
    patternTime = 27;
    if (initPattern(-350)) {
        setUp(true, 1.02);
        // Kept in a variable so both ends of the swing are measured from the same height, 50 above
        // and 50 below it.
        const double y0 = y();
        sweep("x", 150, 2, 650, 4, -1, EASE2);
        sweep("y", y0 - 50, 1, y0 + 50, 2, -1, EASE2);
        c = 0;
        spawnEyes(3, 120, 160, 2);
    }
    c += 1;
    d = byDifficulty(22, 10, 5);
    const bool volley = c > 62 && p % d == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        bulletWave("YellowDot", 1.3);
        a = 85 + rnd(10);
        fire(Bullets::yellowRing, rnd(360), 1.2);
        fire(Bullets::yellowThorn, a, 3.5);
        fire(Bullets::yellowDot, a, 3.43);
        // A negative speed on the opposite heading still travels along a, but with the thorn
        // turned round. Speeds 3.5, 3.43 and 3.36 let the three shots draw apart slowly into a
        // line.
        fire(Bullets::yellowThorn, a + 180, -3.36);
    });
    if (volley && anyEyeAlive()) makeSound(252);
}

// Five far eyes fire past the boss; thorns leave from a circle round it.
void BossEyeballB::thornRing() {
    patternTime = 24;
    if (initPattern(100)) {
        setUp(true, 1.06);
        glide("y", 280, 2, EASE);
        c = 0;
        a = 0;
        s = byDifficulty(1, 3, 6);
        spawnEyes(5, 72, 290, 0.5, true, 0, 90);
    }
    c += 1;
    // Set by the eyes themselves, so it stays false with none alive and the sound needs no
    // anyEyeAlive test.
    bool volley = false;
    eachEye(true, [&](Foe& eye, int) {
        // p went back to 0 when c was 120, so the first volley falls at p 10, when c is 130.
        if (c <= 122 || p % 10 != 0) return;
        volley = true;
        muzzle(eye);
        bulletWave("YellowDot", 5);
        // Measured from the bullet origin, so muzzle must run first. From 290 px away, a ball 45
        // degrees off the line to the boss passes its centre at about 290 * sin 45 = 205 px.
        const double toBoss = getAngleToPointFromBulletOrigin(x(), y());
        fire(Bullets::yellowBall, toBoss - 45, 4);
        fire(Bullets::yellowDot, toBoss - 55, 3.2);
    });
    if (volley) makeSound(255);
    if (p % 4 != 0) return;
    makeSound(252);
    for (int k = 0; k < s; ++k) {
        a = rnd(360);
        // The same angle places the thorn on the circle and aims it, so it flies straight out from
        // the boss.
        const pf::Point at = getPointOnCircle(100, a, x(), y());
        Bullet::setOrigin(at.x, at.y);
        bulletWave("YellowDot", 2);
        fire(Bullets::yellowThorn, a, 1.3 + rnd(0.5));
    }
}

// Four eyes in the corners fire aimed rings of rings and thorns.
void BossEyeballB::cornerRings() {
    patternTime = 28;
    if (initPattern(150)) {
        setUp(false, 1);
        glide("y", 300, 2, EASE);
        c = 0;
        spawnEyeWall(2, 700, 50, 50);
        // Passing false keeps the top pair in the list; a new list here would leave only the
        // bottom eyes firing.
        spawnEyeWall(2, 700, 50, 550, false, true);
        a = 0;
        d = byDifficulty(30, 15, 15);
        s = byDifficulty(140, 100, 60);
    }
    c += 1;
    const bool volley = c > 62 && p % s == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        a = getAngleToPlayer();
        bulletWave("YellowRing", 0.8);
        // Up to 360 inclusive: the aimed direction gets two of each.
        for (int f = 0; f <= 360; f += d) {
            fire(Bullets::yellowRing, a + f, 2);
            fire(Bullets::yellowThorn, a + f, 2.2);
            // Reversed heading and negative speed again: this thorn trails the ring at 1.8 while
            // the other leads it at 2.2.
            fire(Bullets::yellowThorn, a + f + 180, -1.8);
        }
    });
    if (volley) makeSound(248);
}

// A wall of four eyes fires turning ring pairs; the boss bursts stars.
void BossEyeballB::ringPairs() {
    patternTime = 29;
    if (initPattern(-250)) {
        setUp(false, 0.98);
        glide("y", 100, 2, EASE);
        // The swing starts while the move runs, and wins from then on.
        sweep("x", 200, 4, 600, 8, 3);
        c = 0;
        spawnEyeWall(4, 213, 80, 220);
        d = byDifficulty(25, 12, 6);
        s = byDifficulty(60, 60, 30);
    }
    c += 1;
    a += 2.954;
    // Gives three bursts in a row: with s at 60 or 30, p % s passes both tests at 0, 6 and 12,
    // then pauses until the next round.
    if (p % s <= 13 && p % 6 == 0) {
        makeSound(248);
        Bullet::setOrigin(x(), y() + 50);
        bulletWave("YellowDot", 2);
        for (int k = 0; k < 3; ++k) {
            if (isHard()) {
                const double angle = 45 + rnd(90);
                fire(Bullets::yellowStarBig, angle, 2 + rnd(1));
            }
            const double angle = 30 + rnd(120);
            fire(Bullets::yellowStar, angle, 1.5 + rnd(2));
        }
    }
    const bool volley = c > 62 && p % d == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        bulletWave("YellowRing", 0.8);
        // The two rings mirror each other about the horizontal. With d at 12, a has turned 12 *
        // 2.954 = 35.448 degrees since the last pair.
        fire(Bullets::yellowRing, a, 2.3);
        fire(Bullets::yellowRing, -a, 2.3);
    });
    if (volley) makeSound(246);
}

// The corner eyes fire aimed triple rings; star rings leave a circle round the boss.
void BossEyeballB::tripleRings() {
    patternTime = 28;
    if (initPattern(150)) {
        setUp(false, 1);
        glide("y", 300, 2, EASE);
        c = 0;
        spawnEyeWall(2, 700, 50, 50);
        spawnEyeWall(2, 700, 50, 550, false, true);
        a = 0;
        t = 0;
        s = byDifficulty(120, 70, 40);
        period = byDifficulty(200, 100, 50);
    }
    if (p % period == 0) {
        makeSound(249);
        // Half the 10-degree step, so a ring's stars leave through the gaps of the one before: 5,
        // 15, 25 and so on, then 10, 20, 30.
        t += 5;
        for (int f = 0; f < 360; f += 10) {
            const pf::Point at = getPointOnCircle(100, f + t, x(), y());
            Bullet::setOrigin(at.x, at.y);
            bulletWave("YellowDot", 1.3);
            fire(Bullets::yellowStar, f + t, 1.95);
        }
    }
    c += 1;
    const bool volley = c > 62 && p % s == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        a = getAngleToPlayer();
        bulletWave("YellowRing", 0.8);
        // Nine passes, as 0 and 360 are the same direction: 27 rings per eye, with the aimed three
        // doubled.
        for (int f = 0; f <= 360; f += 45)
            for (double v : {3.0, 3.25, 3.5})
                fire(Bullets::yellowRing, a + f, v);
    });
    if (volley) makeSound(248);
}

// Four turning eyes fire star chevrons outward.
void BossEyeballB::chevrons() {
    patternTime = 26;
    if (initPattern(-300)) {
        setUp(true, 1.1);
        sweep("y", y() - 30, 2, y(), 2);
        sweep("x", 350, 3, 450, 6);
        c = 0;
        spawnEyes(4, 90, 200, 1.5);
    }
    c += 1;
    d = byDifficulty(22, 12, 8);
    const bool volley = c > 32 && p % d == 0;
    eachEye(false, [&](Foe& eye, int) {
        if (!volley) return;
        muzzle(eye);
        bulletWave("YellowDot", 1.8);
        a = getEyeAngle(eye) + 180;
        // The factor makes this loose ring's heading turn a third faster than the eye circles.
        fire(Bullets::yellowRing, a * 1.33 + 180, 1.5);
        fire(Bullets::yellowStarBig, a, 3);
        // The big star leads at 3 and the pairs follow at 2.5, 2.2 and 1.7, each set wider than
        // the last, which forms the point.
        kit::pair(Bullets::yellowStar, a, 2, 2.5);
        if (isHard()) kit::pair(Bullets::yellowStar, a, 4, 2.2);
        if (isHell()) kit::pair(Bullets::yellowStarBig, a, 6, 1.7);
    });
    if (volley && anyEyeAlive()) makeSound(248);
}

// Two crossed arms of four eyes each fire fast rings and loose stars outward.
void BossEyeballB::crossedArms() {
    patternTime = 25;
    if (initPattern(-450)) {
        setUp(true, 1);
        sweep("y", y() - 30, 2, y(), 2);
        sweep("x", 350, 3, 450, 6);
        c = 0;
        spawnEyes(2, 30, 130, 2);
        // Eyes stand at 0 and 30 degrees and again at 180 and 210, on radii 130 and 180. All four
        // calls need the same turning speed, or the arms would come apart.
        spawnEyes(2, 30, 180, 2, false);
        spawnEyes(2, 30, 130, 2, false, 180);
        spawnEyes(2, 30, 180, 2, false, 180);
    }
    c += 1;
    eachEye(false, [&](Foe& eye, int) {
        d = byDifficulty(40, 20, 10);
        if (c > 62 && p % d == 0) {
            makeSound(248);
            muzzle(eye);
            bulletWave("YellowRing", 1.2);
            a = getEyeAngle(eye);
            for (double v : {4.0, 5.3, 6.6})
                fire(Bullets::yellowRing, a + 180, v);
        }
        // d is reused for the second rhythm, which is why both values are set again for each eye.
        d = byDifficulty(12, 6, 3);
        if (c > 62 && p % d == 0) {
            makeSound(252);
            muzzle(eye);
            bulletWave("YellowDot", 2);
            a = getEyeAngle(eye);
            fire(Bullets::yellowStar, a + 180, 1.6 + rnd(0.4));
        }
    });
}

// Four far eyes fire big stars past the boss; a five-armed pinwheel of stars turns both ways round it.
void BossEyeballB::starPinwheel() {
    patternTime = 30;
    if (initPattern(200)) {
        setUp(true, 1.02);
        glide("y", 280, 2, EASE);
        c = 0;
        a = 0;
        spawnEyes(4, 90, 290, 0.55, true, 0, 90);
        period = byDifficulty(28, 12, 6);
    }
    c += 1;
    bool volley = false;
    eachEye(true, [&](Foe& eye, int) {
        if (c <= 122 || p % 5 != 0) return;
        volley = true;
        muzzle(eye);
        bulletWave("YellowDot", 5);
        fire(Bullets::yellowStarBig, getAngleToPointFromBulletOrigin(x(), y()) + 55, 4);
    });
    if (volley) makeSound(255);
    a += 2.35;
    if (p % period != 0) return;
    makeSound(252);
    for (int f = 0; f < 360; f += 72) {
        for (int turn : {-1, 1}) {
            // The place turns by a, the heading by three times a. With a at 10 and f at 72, one
            // star starts at 82 heading 102, its counterpart at 62 heading 42.
            const pf::Point at = getPointOnCircle(100, f + turn * a, x(), y());
            Bullet::setOrigin(at.x, at.y);
            bulletWave("YellowDot", 2);
            fire(Bullets::yellowStar, f + turn * 3 * a, 1.2);
        }
    }
}

// Seven eyes in the seven colours fire balls away from the players' shots and dot rings.
void BossEyeballB::rainbowEyes() {
    patternTime = 28;
    if (initPattern(0)) {
        setUp(true, 1.03);
        glide("y", 280, 2, EASE);
        sweep("x", 350, 2, 450, 4);
        c = 0;
        spawnEyes(7, 51.4, 290, 0.66, true, 0, 90);
        period = byDifficulty(150, 130, 90);
        t = byDifficulty(30, 20, 15);
        d = byDifficulty(12, 6, 3);
    }
    s = 0;
    c += 1;
    // A dead eye takes no rank: the colours of the eyes after it move down by one.
    eachEye(false, [&](Foe& eye, int rank) {
        s = rank;
        const ProjectileType& dot = *rainbowDots[std::size_t(rank % 7)];
        const ProjectileType& ball = *rainbowBalls[std::size_t(rank % 7)];
        if (c > 62 && p % d == 0) {
            muzzle(eye);
            bulletWave(dot.graphic, 1.4);
            b = getAngleToFoe(&eye);
            fire(ball, b, 5);
        }
        if (c > 62 && p % period == 0) {
            muzzle(eye);
            bulletWave(dot.graphic, 2.5);
            kit::ringFrom(dot, 0, t, 1.8);
        }
        // After the loop s holds the number of living eyes, or 0 if there are none.
        s = rank + 1;
    });
    if (c > 62 && anyEyeAlive()) {
        if (p % period == 0) makeSound(248);
        if (p % d == 0) makeSound(252);
    }
}

// A wall of seven eyes in the seven colours rains falling dots and balls.
void BossEyeballB::rainbowRain() {
    patternTime = 30;
    if (initPattern(-100)) {
        setUp(false, 1.03);
        sweep("y", y() + 30, 2, y(), 2);
        // The swing starts while the move runs, and wins from then on.
        sweep("x", 200, 4, 600, 8, 3);
        c = 0;
        spawnEyeWall(7, 117, 51, 50);
        d = byDifficulty(10, 5, 3);
        s = byDifficulty(30, 15, 7);
    }
    c += 1;
    t = 0;
    eachEye(false, [&](Foe& eye, int rank) {
        t = rank;
        const ProjectileType& dot = *rainbowDots[std::size_t(rank % 7)];
        const ProjectileType& ball = *rainbowBalls[std::size_t(rank % 7)];
        // The two tests are separate, so on a tick that suits both, an eye drops a dot and a ball.
        if (c > 62) {
            if (p % d == 0) {
                muzzle(eye);
                bulletWave(dot.graphic, 1.2);
                fire(dot, 55 + rnd(70), 0.5, Bullets::gravity, {0, 0.03, 2.8});
            }
            if (p % s == 0) {
                muzzle(eye);
                bulletWave(dot.graphic, 1.5);
                fire(ball, 65 + rnd(50), 1, Bullets::gravity, {0, 0.03, 3.5});
            }
        }
        t = rank + 1;
    });
    if (c > 62 && p % d == 0) makeSound(252);
}

// Four far eyes turning the other way fire rings of the four prime colours; a rainbow spiral from the
// boss.
void BossEyeballB::rainbowSpiral() {
    patternTime = 33;
    if (initPattern(-100)) {
        setUp(true, 1.1);
        glide("y", 280, 2, EASE);
        sweep("x", 450, 2, 350, 4);
        c = 0;
        a = 0;
        spawnEyes(4, 90, 290, -0.66, true, 0, 90);
        period = byDifficulty(120, 110, 100);
        t = byDifficulty(120, 60, 30);
        d = byDifficulty(360, 180, 120);
    }
    s = 0;
    c += 1;
    eachEye(true, [&](Foe& eye, int rank) {
        s = rank;
        // Eye k flashes in rainbow dot k's colour while its balls take prime ball k's.
        if (c > 62 && p % period == 0) {
            muzzle(eye);
            bulletWave(rainbowDots[std::size_t(rank % 7)]->graphic, 2.5);
            kit::ringFrom(*primeBalls[std::size_t(rank % 4)], 0, t, 1);
        }
        s = rank + 1;
    });
    if (c > 62 && p % period == 0 && anyEyeAlive()) makeSound(248);
    if (p % 4 != 0) return;
    // Below the return, so the spiral turns 3.342 degrees per shot and not per tick.
    a += 3.342;
    makeSound(255);
    Bullet::setOrigin(x(), y() + 50);
    if (p % 12 == 0) bulletWave("Rainbow", 0.9);
    bulletWave("RainbowBall", 1);
    // d is the gap between arms: 360 gives one, 180 two and 120 three.
    for (int f = 0; f < 360; f += d)
        fire(Bullets::rainbowBall, a + f, 7);
}
