/*
 * Sets the stats of six small flying foes and gives each a volley and a parting burst. Each
 * constructor fills in the fields and then hands over to init. Five kinds fire from pattern(),
 * which returns early unless the tick counter p sits on the right tick of its cycle; the thunder
 * bird fires when its armature raises an event. Volleys and bursts first move the shared firing
 * origin with kit::originAt and only then take their aim, so swapping the two would aim from the
 * wrong spot.
 */
#include "Foes/Flyers.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- ButterflyYellow ----

ButterflyYellow::ButterflyYellow(SpawnParams params) {
    graphic = "!Armatures/PurpleYellow";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"TopazSmall", 70, 0.8, 0.5, &Effects::YELLOW};
    plat = Platform{1, 40, true};
    dieSound = 21;
    hitSound = 20;
    init(params);
    period = 110;
}

void ButterflyYellow::pattern() {
    // With a period of 110 this lets ticks 50, 160, 270 and so on through, so the first volley
    // does not come at once.
    if (p % period != 50) return;
    targetNearestPlayer();
    kit::originAt(*this, 0, -10);
    const double a = getAngleToPlayer();
    makeSound(249);
    // Pairs in front of and behind an invisible point, turning in opposite senses: a scissor figure.
    Bullet& carrier = kit::fire(Bullets::emptyBullet, a, 1.5);
    // The two dots of a pair start half a turn apart and turn at opposite rates. The pairs added
    // below scale radius and rate together: 7 with 4, 14 with 8, 21 with 12.
    kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {7, 4, a});
    kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {7, -4, a + 180});
    if (isHard()) {
        kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {14, 8, a});
        kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {14, -8, a + 180});
    }
    if (isHell()) {
        kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {21, 12, a});
        kit::orbiter(carrier, Bullets::orangeDot, 0, 0, {21, -12, a + 180});
    }
    bulletWave("OrangeDot", 2.2);
}

void ButterflyYellow::onDeath() {
    kit::originAt(*this);
    bulletWave("YellowDot", 7);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::yellowDot, aim, 30, 2.2);
    if (isHell()) kit::ringFrom(Bullets::spore, aim, 30, 3.3);
    deathWave();
}

TORVASSE2_FOE_KIND(ButterflyYellow);

// ---- ButterflyRed ----

ButterflyRed::ButterflyRed(SpawnParams params) {
    graphic = "!Armatures/RedButterfly";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"RedHeart", 70, 0.8, 0.5, &Effects::RED, true};
    plat = Platform{1, 40, true};
    dieSound = 21;
    dieSound2 = 210;
    hitSound = 20;
    init(params);
    period = 80;
}

void ButterflyRed::pattern() {
    if (p % period != 60) return;
    makeSound(248);
    kit::originAt(*this, 0, -10);
    const double a = getAngleToPlayer();
    kit::ringFrom(Bullets::redHeart, a, 30, 1.5);
    if (isHard()) kit::ringFrom(Bullets::redHeart, a + 8, 30, 1.5);
    // The pink ring starts at a + 4, midway between the red rings at a and a + 8, and its 1.6
    // against their 1.5 lets it edge ahead as they spread.
    if (isHell()) kit::ringFrom(Bullets::pinkHeart, a + 4, 30, 1.6);
    bulletWave("RedDot", 2);
}

void ButterflyRed::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redHeart, aim, 30, 2);
    if (isHell()) {
        kit::ringFrom(Bullets::redHeart, aim + 8, 30, 2);
        kit::ringFrom(Bullets::pinkHeart, aim + 4, 30, 2.1);
    }
    bulletWave("RedDot", 7);
    deathWave();
}

TORVASSE2_FOE_KIND(ButterflyRed);

// ---- ButterflyPurple ----

ButterflyPurple::ButterflyPurple(SpawnParams params) {
    graphic = "!Armatures/PurpleButterfly";
    radius = 28;
    HP = 12;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"FlowerSmall", 70, 0.8, 0.5, &Effects::PURPLE, true};
    plat = Platform{1, 40, true};
    dieSound = 21;
    dieSound2 = 211;
    hitSound = 20;
    init(params);
    period = 90;
}

void ButterflyPurple::pattern() {
    if (p % period != 45) return;
    targetNearestPlayer();
    kit::originAt(*this, 0, -10);
    makeSound(249);
    // On the lowest setting specks stays 0 and only the ball flies. The Heavenly test comes second
    // so that its 4 replaces the 2 where both tests hold.
    if (isHard()) specks = 2;
    if (isHell()) specks = 4;
    for (int k = 0; k < specks; ++k) {
        const double angle = getAngleToPlayer(targetPlayer) + kit::random(-10, 10);
        const double speed = 1 + kit::random() * 0.7;
        Bullet& speck =
            kit::fire(Bullets::pinkDot, angle, speed, Bullets::chase, {0.05, 0.05, 3, 120 + kit::random() * 60});
        speck.targetPlayer = targetPlayer;
    }
    Bullet& ball =
        kit::fire(Bullets::pinkBall, getAngleToPlayer(targetPlayer), 1.7, Bullets::chase, {0.07, 0.07, 3, 180});
    ball.targetPlayer = targetPlayer;
    bulletWave("WhiteDot", 2);
}

void ButterflyPurple::onDeath() {
    kit::originAt(*this);
    bulletWave("PinkDot", 7);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::pinkDot, aim, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::smallFlower, aim, 30, 3);
    deathWave();
}

TORVASSE2_FOE_KIND(ButterflyPurple);

// ---- BirdThunder ----

BirdThunder::BirdThunder(SpawnParams params) {
    graphic = "!Armatures/BirdThunder";
    radius = 33;
    HP = 33;
    score = 350;
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"Feather", 70, 0.6, 0.5, &Effects::YELLOW, true};
    plat = Platform{1.1, 40, true};
    dieSound = kit::pick({111, 113, 49});
    hitSound = 20;
    init(params);
    // The animation's events drive the attack, so this bird has no pattern() of its own and its
    // rhythm is that of the armature.
    registerShoot(&BirdThunder::shoot);
}

// Only once in place: a bird still flying in (or leaving) holds its ball.
void BirdThunder::shoot(const FrameEvent& event) {
    if (event.name == "shoot1" && active) pew();
}

void BirdThunder::pew() {
    kit::originAt(*this, 0, 55);
    bulletWave("YellowDot", 2);
    Bullet& ball = kit::fire(Bullets::yellowBall, getAngleToPlayer(), 4);
    const double r = byDifficulty(11, 29, 37);
    const double s = byDifficulty(90, 45, 30);
    makeSound(246);
    kit::orbiters(ball, Bullets::yellowDot, r, 12, s);
}

void BirdThunder::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) {
        kit::ringFrom(Bullets::yellowthunder, aim, 30, 4.3);
        kit::ringFrom(Bullets::yellowthunder, aim, 30, 3.7);
    }
    if (isHell()) {
        // Together with the two rings above, this puts one bolt ahead at 4.3, one behind at 3.7
        // and two abreast at 4, four degrees to either side: a diamond that opens as it flies.
        kit::ringFrom(Bullets::yellowthunder, aim + 4, 30, 4);
        kit::ringFrom(Bullets::yellowthunder, aim - 4, 30, 4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("YellowDot", 5);
}

TORVASSE2_FOE_KIND(BirdThunder);

// ---- BatBlack ----

BatBlack::BatBlack(SpawnParams params) {
    graphic = "!Armatures/BatBlack";
    radius = 30;
    HP = 30;
    score = 350;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"Feather", 60, 0.5, 0.5, &Effects::RED, true};
    plat = Platform{1, 42, true};
    dieSound = 118;
    dieSound2 = kit::pick({193, 194, 195});
    hitSound = 116;
    init(params);
    // pattern() takes p modulo d, so d must not become 0. A smaller value brings the volleys
    // closer together.
    d = byDifficulty(45, 27, 15);
}

// One dot from a random point beside a wing (side +1 right, -1 left), loosely aimed from there.
void BatBlack::wingShot(double side) {
    // The shot starts 40 to 100 px out on the given side, so dx runs from -100 to -40 for side -1
    // and stays clear of the 30 px body radius.
    const double dx = side * 70 + kit::random(-30, 30);
    const double dy = kit::random(-25, 25);
    kit::originAt(*this, dx, dy);
    bulletWave("RedDot", 1.5);
    // The aim is read after the origin has moved to the random point, so each wing's dot gets its
    // own line before up to 20 degrees of scatter is added.
    kit::fire(Bullets::redDot, getAngleToPlayer() + kit::random(-20, 20), 2.2);
}

void BatBlack::pattern() {
    if (p % d != 0) return;
    makeSound(252);
    wingShot(1);
    wingShot(-1);
}

void BatBlack::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redGlow, aim, 20, 2);
    if (isHell()) {
        kit::ringFrom(Bullets::redGlow, aim, 20, 2.2);
        kit::ringFrom(Bullets::redGlow, aim, 20, 2.4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(BatBlack);

// ---- BatPink ----

BatPink::BatPink(SpawnParams params) {
    graphic = "!Armatures/BatFluffy";
    radius = 30;
    HP = 27;
    score = 350;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"Feather", 60, 0.5, 0.5, &Effects::PINK, true};
    plat = Platform{1, 42, true};
    dieSound = 118;
    dieSound2 = kit::pick({193, 194, 195});
    hitSound = 116;
    init(params);
    d = byDifficulty(120, 100, 80);
    // The ball wheels wider as the volleys come closer together: 40 px every 120 ticks, 50 every
    // 100, 60 every 80.
    g = byDifficulty(40, 50, 60);
}

void BatPink::pattern() {
    if (p % d != 0) return;
    makeSound(249);
    kit::originAt(*this, 0, -40);
    bulletWave("PinkDot", 2.2);
    Bullet& carrier = kit::fire(Bullets::emptyBulletBig, getAngleToPlayer(), 2.2);
    core = &carrier;
    kit::orbiter(carrier, Bullets::pinkBall, 0, 0, {g, 2.5, 0});
}

void BatPink::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) {
        const double r = byDifficulty(0, 10, 30);
        // Twelve carriers leave 30 degrees apart, k = 3 at aim + 90 for instance, each with one
        // dot. The dots share a start angle and a turn rate, so they wheel in step while the ring
        // grows.
        for (int k = 0; k < 12; ++k) {
            Bullet& carrier = kit::fire(Bullets::emptyBullet, aim + k * 30, 2);
            kit::orbiter(carrier, Bullets::pinkDot, 0, 0, {r, 3, 0});
        }
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("PinkDot", 4);
}

TORVASSE2_FOE_KIND(BatPink);
