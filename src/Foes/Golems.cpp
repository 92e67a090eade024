/*
 * Runs three golems and the pair of wings that each one attaches at the end of its construction.
 * Golem and wings are separate foes with their own health and volleys; the link between them is
 * wingTest, which each wing calls as the last step of its pattern. Shared helpers build the wings,
 * place their muzzles and fire most of the death bursts. The gold golem alone runs a cycle of
 * modes, advanced partly by its tick counter in pattern() and partly by finished animations in
 * onComplete(). Its squares and balls carry static bounce functions as their behaviour.
 */
#include "Foes/Golems.h"

#include <algorithm>

#include "platform/system/Trig.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The wings hang 100 px either side of the golem and 20 px higher, left (skin 0) first. Each is put
// there at once, so its first tick is taken where it hangs, not where it was made.
template <class Wing> void buildWings(Foe& golem, bool& gunsOut) {
    if (gunsOut) return;
    // The flag goes up before anything is attached, so a repeated call adds no second pair, and a
    // wing that could not be made is skipped below and not tried again.
    gunsOut = true;
    for (int skin : {0, 1}) {
        const double dx = skin == 0 ? -100 : 100, dy = -20;
        if (Wing* wing = golem.attachPart<Wing>(dx, dy, SpawnParams{.skin = skin}))
            wing->setPosition(float(golem.x() + dx), float(golem.y() + dy));
    }
}

// A wing's last word on each tick: once its golem is gone it brings itself down, with its full death.
void wingTest(Foe& wing) {
    // 9999 is far above the wings' 180 or 200 health, so one hit is enough. Callers keep this
    // outside their period test; inside it, an orphaned wing would live on until its next volley.
    if (wing.ownerKilled()) wing.hit(9999);
}

// The wing's muzzle: a random point in a box round its centre, x drawn first.
void aroundCentre(const Foe& wing, double w, double h) {
    const double dx = kit::random(-w, w);
    const double dy = kit::random(-h, h);
    kit::originAt(wing, dx, dy);
}

// A golem's end: from the centre a big random burst on Hard and a second, faster one on Heavenly.
struct GolemBurst {
    // The shot kinds are held by reference and must outlive the call. Callers fill the braces in
    // this order: Hard kind, Heavenly kind, Hard count, Heavenly count.
    const ProjectileType &hard, &hell;
    int hardCount, hellCount;
};
void golemBurst(Foe& golem, const GolemBurst& b) {
    kit::originAt(golem);
    if (isHard()) kit::spread(b.hard, b.hardCount, 0.2, 3);
    if (isHell()) kit::spread(b.hell, b.hellCount, 0.4, 6);
}

// The rock and ice wings' end: 33 loose shots round the aim, one of `hard` on Hard and one of `hell`
// beside it on Heavenly each time.
void wingFan(Foe& wing, const ProjectileType& hard, const ProjectileType& hell) {
    kit::originAt(wing);
    // The aim is read once for the whole fan; each shot then strays up to 60 degrees from it at a
    // speed between 1 and 2.
    const double a = wing.getAngleToPlayer();
    for (int k = 0; k < 33; ++k) {
        if (isHard()) kit::fire(hard, a + kit::random(-60, 60), 1 + kit::random(0, 1));
        if (isHell()) kit::fire(hell, a + kit::random(-60, 60), 1 + kit::random(0, 1));
    }
}

} // namespace

// ---- GolemRock ----

GolemRock::GolemRock(SpawnParams params) {
    graphic = "!Armatures/Golem";
    radius = 60;
    HP = 700;
    score = 8000;
    item = &Item::RUPEE_GREEN;
    items = 15;
    particle = {"RubySmall", 900, 1.4, 1, &Effects::FIERY};
    plat = Platform{1.8, 90, true};
    dieSound = 41;
    hitSound = 24;
    disableRing = false;
    kit::playSound(310);
    init(params);
    makeWings();
}

void GolemRock::makeWings() { buildWings<GolemRockWing>(*this, gunsOut); }

void GolemRock::pattern() {
    period = byDifficulty(12, 6, 6);
    if (p % period != 0) return;
    makeSound(252);
    kit::originAt(*this, 0, -25);
    bulletWave("RedBall", 1.2);
    // The sweep's phase in radians; the constants added to it are radians too.
    const double u = p / 50.0;
    // The pair is mirrored about 90, straight down. At p = 78 the phase is 1.56 and its sine about
    // 1, so the diamonds leave at 40 and 140; at a sine of 0 they leave together, and past that
    // they swap sides. A full sweep takes about 314 ticks.
    const auto fan = [](double phase, double speed) {
        kit::pair(Bullets::redDiamond, 90, 50 * pf::trig::sin(phase), speed);
    };
    fan(u, 3.5);
    // Taken in radians, 120, 240 and 360 leave about 0.62, 1.24 and 1.86 after whole turns, so the
    // four fans follow one another at even steps. Reading them as degrees would change the figure.
    fan(u + 240, 2.5);
    if (isHell()) {
        fan(u + 120, 3.5);
        fan(u + 360, 2.5);
    }
}

void GolemRock::onDeath() {
    golemBurst(*this, {Bullets::rubyBig, Bullets::rubySmall, 200, 200});
    deathWave("FireWave", 1.7, 0.8);
    deathWave("FireWave", 1.2, 0.6);
    bulletWave("RubyBig", 7.5);
    kit::shake(9);
}

TORVASSE2_FOE_KIND(GolemRock);

// ---- GolemIce ----

GolemIce::GolemIce(SpawnParams params) {
    graphic = "!Armatures/GolemIce";
    radius = 60;
    HP = 700;
    score = 8000;
    item = &Item::RUPEE_BLUE;
    items = 8;
    particle = {"CrystalSmall", 900, 1.4, 1, &Effects::BLUE};
    plat = Platform{1.8, 90, true};
    dieSound = 88;
    hitSound = 87;
    disableRing = false;
    kit::playSound(310);
    init(params);
    makeWings();
}

void GolemIce::makeWings() { buildWings<GolemIceWing>(*this, gunsOut); }

void GolemIce::pattern() {
    if (p % 60 != 50) return;
    makeSound(248);
    kit::originAt(*this, 0, -36);
    bulletWave("CrystalBig", 1.6);
    targetNearestPlayer();
    Bullet& carrier = kit::fire(Bullets::crystalBig2, getAngleToPlayer(targetPlayer), 1.5);
    // This is the angle between neighbouring shards, so each ring holds 5, 9 or 18 of them. With
    // 80 they sit at 0, 80, 160, 240 and 320, which leaves a narrower gap of 40 before the first.
    const int s = byDifficulty(80, 40, 20);
    // Two rings of shards round the crystal, turning against each other.
    for (int a = 0; a < 360; a += s) {
        kit::orbiter(carrier, Bullets::crystalSmall, 0, 0, {95, 0.25, a});
        kit::orbiter(carrier, Bullets::crystalSmall, 0, 0, {110, -0.25, a});
    }
}

void GolemIce::onDeath() {
    golemBurst(*this, {Bullets::crystalBig, Bullets::crystalSmall, 200, 200});
    deathWave("Wave", 1.7, 0.8);
    deathWave("Wave", 1.2, 0.6);
    bulletWave("CrystalBig", 7.5);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(GolemIce);

// ---- GolemGold ----

GolemGold::GolemGold(SpawnParams params) {
    graphic = "!Armatures/GoldBot";
    radius = 60;
    HP = 850;
    score = 8000;
    item = &Item::GOLD_COIN;
    items = 27;
    particle = {"WhiteDot", 900, 1.4, 1, &Effects::FIERY};
    plat = Platform{1.8, 90, true};
    dieSound = 41;
    hitSound = 22;
    disableRing = false;
    init(params);
    // pattern() takes p modulo d and the field starts as 0, so it has to be set before the first
    // tick.
    d = byDifficulty(19, 19, 12);
    makeWings();
    kit::playSound(308);
}

void GolemGold::makeWings() { buildWings<GolemGoldWing>(*this, gunsOut); }

void GolemGold::pattern() {
    switch (mode) {
    case 0:
        // The stream runs until tick 360, and on Heavenly that tick still fires, since 360 is a
        // multiple of 12. From then on p is ignored until onComplete() sets it again.
        if (p % d == 0) pew3();
        if (p == 360) {
            mode = 1;
            if (armature) armature->play("in");
        }
        break;
    case 2:
        if (p == 70) startCharging(0.5, &Effects::YELLOW, 0, 10);
        if (p == 115) stopCharging();
        // Mode 2 is entered with p at 60, so the charge starts ten ticks later. Volleys then fall
        // at 120, 135 and 150, six balls in all, followed by a pause until 300.
        if (p >= 120 && p <= 150 && p % 15 == 0) {
            makeSound(254);
            pew(-30);
            pew(100);
        }
        if (p == 300) {
            mode = 3;
            if (armature) armature->play("out");
        }
        break;
    default: // 1 and 3 wait for their animation to end
        break;
    }
}

// The wind-up and wind-down last as long as their animations.
void GolemGold::onComplete(const pf::ArmatureEvent& event) {
    Foe::onComplete(event);
    // A golem killed during its wind-up or wind-down must not go on to the next mode or return to
    // its idle animation.
    if (dead) return;
    if (mode == 1 && event.name == "in") {
        mode = 2;
        p = 60;
    } else if (mode == 3 && event.name == "out") {
        mode = 0;
        p = 0;
        if (armature) armature->play("idle");
    }
}

void GolemGold::pew3() {
    makeSound(252);
    // The left points stream down-left and the right ones down-right; Hard fires both ways from each.
    for (double dy : {-15, 65}) {
        kit::originAt(*this, -50, dy);
        bulletWave("YellowDot", 1.8);
        pew2(115, 1);
        if (isHard()) pew2(65, -1);
        kit::originAt(*this, 50, dy);
        bulletWave("YellowDot", 1.8);
        if (isHard()) pew2(115, 1);
        pew2(65, -1);
    }
}

void GolemGold::pew2(double angle, double sign) {
    // Opposite signs make the left and right streams mirror each other about straight down. At p =
    // 95 the sine is about 1, so 115 becomes 145 and 65 becomes 35, each 55 degrees from the
    // vertical.
    kit::fire(Bullets::yellowSquare, angle + 30 * pf::trig::sin(p / 60.0) * sign, 3, &GolemGold::bounce2);
}

void GolemGold::pew(double dy) {
    kit::originAt(*this, 0, dy);
    bulletWave("PaleBall", 2.2);
    kit::fire(Bullets::rainbowBall, 90, 6, &GolemGold::bounce, {300});
}

void GolemGold::bounce2(Bullet& b, BehaviorParams&) {
    if (b.x() <= kit::FIELD_WIDTH && b.x() >= 0) return;
    // Putting the bullet back on the wall keeps the next check from seeing it outside and flipping
    // it again. The flip reverses only the sideways motion: 145 becomes 35.
    b.setX(float(std::clamp(double(b.x()), 0.0, double(kit::FIELD_WIDTH))));
    kit::originAt(b);
    b.angle = 180 - b.angle;
    makeSound(251);
    b.rotate(0);
    b.bulletWave("YellowDot", 1);
}

void GolemGold::bounce(Bullet& b, BehaviorParams& p) {
    if (!kit::offField(b.x(), b.y())) return;
    b.setPosition(float(std::clamp(double(b.x()), 0.0, double(kit::FIELD_WIDTH))),
                  float(std::clamp(double(b.y()), 0.0, double(kit::FIELD_HEIGHT))));
    kit::originAt(b);
    b.angle = b.getAngleToPlayer();
    b.rotate(0);
    b.bulletWave("PaleDot", 3);
    makeSound(255);
    // The bursts below make new bullets, so the serial is noted first; b is aged and faded only if
    // it is still the same bullet afterwards.
    const auto serial = b.serial();
    if (isHell()) kit::spread(Bullets::whiteDot, 16, 2, 2);
    if (isHard()) kit::spread(Bullets::paleDot, 12, 1, 2);
    const double life = p.num(0);
    if (b.serial() == serial && life != 0 && b.age > life && !b.dead) b.fadeAnimation();
}

void GolemGold::onDeath() {
    golemBurst(*this, {Bullets::orangeBall, Bullets::orangeDot, 100, 300});
    deathWave("FireWave", 2, 1);
    bulletWave("OrangeDot", 12);
    kit::shake(8);
}

TORVASSE2_FOE_KIND(GolemGold);

// ---- the wings ----

GolemRockWing::GolemRockWing(SpawnParams params) {
    graphic = params.skin.value_or(0) == 0 ? "!Armatures/GolemWingLeft" : "!Armatures/GolemWingRight";
    radius = 40;
    HP = 180;
    score = 1500;
    item = &Item::RUPEE_GREEN;
    items = 4;
    particle = {"RubySmall", 300, 1, 1, &Effects::FIERY};
    plat = Platform{1.1, 100, true};
    dieSound = 23;
    hitSound = 25;
    init(params);
}

void GolemRockWing::pattern() {
    period = byDifficulty(36, 18, 12);
    if (p % period == 0) {
        makeSound(249);
        aroundCentre(*this, 25, 25);
        const double a = getAngleToPlayer();
        bulletWave("RubySmall", 2);
        kit::fire(Bullets::rubySmall, a + kit::random(-60, 60), 1 + kit::random(0, 1));
        kit::fire(Bullets::rubyBig, a + kit::random(-60, 60), 1 + kit::random(0, 1));
    }
    wingTest(*this);
}

void GolemRockWing::onDeath() {
    wingFan(*this, Bullets::rubySmall, Bullets::rubyBig);
    deathWave("FireWave", 1.3, 0.6);
    bulletWave("RubyBig", 6);
    kit::shake(6);
}

TORVASSE2_FOE_KIND(GolemRockWing);

GolemIceWing::GolemIceWing(SpawnParams params) {
    dir = params.skin.value_or(0);
    graphic = dir == 0 ? "!Armatures/GolemIceLeft" : "!Armatures/GolemIceRight";
    radius = 40;
    HP = 180;
    score = 1500;
    item = &Item::RUPEE_BLUE;
    items = 2;
    particle = {"CrystalSmall", 300, 1, 1, &Effects::BLUE};
    plat = Platform{1.1, 100, true};
    dieSound = 92;
    hitSound = 89;
    init(params);
}

void GolemIceWing::pattern() {
    period = byDifficulty(8, 4, 2);
    if (p % period == 0) {
        makeSound(252);
        // All four icicles of a volley leave from this one random point, and differ only in their
        // angle.
        aroundCentre(*this, 25, 25);
        bulletWave("CrystalSmall", 1.2);
        // Outward: the left wing to the left, the right wing to the right.
        for (int k = 0; k < 4; ++k)
            kit::fire(Bullets::icicle, 180 + 180 * dir + kit::random(-20, 20), 8, Bullets::icicleBounce);
    }
    wingTest(*this);
}

void GolemIceWing::onDeath() {
    wingFan(*this, Bullets::crystalSmall, Bullets::crystalBig);
    deathWave("Wave", 1.3, 0.6);
    bulletWave("CrystalBig", 6);
    kit::shake(3);
}

TORVASSE2_FOE_KIND(GolemIceWing);

GolemGoldWing::GolemGoldWing(SpawnParams params) {
    dir = params.skin.value_or(0);
    // One picture serves both wings: the left one is drawn mirrored.
    graphic = "!Armatures/GoldWingRight";
    radius = 40;
    HP = 200;
    score = 1500;
    item = &Item::GOLD_COIN;
    items = 7;
    particle = {"WhiteDot", 300, 1, 1, &Effects::FIERY};
    plat = Platform{1.1, 100, true};
    dieSound = 40;
    hitSound = 168;
    d = byDifficulty(4, 2, 1);
    init(params);
    // Scaling needs the armature, so the left wing is flipped after init.
    if (dir == 0 && armature) armature->setScaleX(-armature->scaleX());
}

void GolemGoldWing::pattern() {
    if (p % d == 0) {
        makeSound(252);
        aroundCentre(*this, 40, 30);
        bulletWave("PaleDot", 1.3);
        // The base angle is 180 for the left wing and 360, which points right, for the right one.
        // The two shots swing up to 30 degrees to opposite sides of it and cross over about every
        // 31 ticks.
        const double a = 180 + 180 * dir, sweep = 30 * pf::trig::sin(p / 10.0);
        kit::fire(Bullets::yellowSquare, a + sweep, 8, &GolemGoldWing::bounce);
        kit::fire(Bullets::yellowRectangle, a - sweep, 8, &GolemGoldWing::bounce);
    }
    wingTest(*this);
}

void GolemGoldWing::bounce(Bullet& b, BehaviorParams&) {
    const double x = b.x();
    if (x > kit::FIELD_WIDTH)
        b.angle = 90 + kit::random(0, 20);
    else if (x < 0)
        b.angle = 90 - kit::random(0, 20);
    else
        return;
    kit::originAt(b);
    b.rotate(0);
    b.bulletWave("PaleDot", 1.2);
    // The bullet is not moved back inside, so with its behaviour still set it could be turned
    // again on the next step while beyond the wall.
    b.behavior = nullptr;
}

void GolemGoldWing::onDeath() {
    kit::originAt(*this);
    if (isHard()) kit::spread(Bullets::orangeBall, 33, 0.2, 3);
    if (isHell()) kit::spread(Bullets::orangeDot, 100, 0.4, 6);
    deathWave("FireWave", 1.3, 0.6);
    bulletWave("OrangeDot", 6);
    kit::shake(3);
}

TORVASSE2_FOE_KIND(GolemGoldWing);
