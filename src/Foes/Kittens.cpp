/*
 * Ground foes that attack on a repeating tick cycle, read from p, and answer their own death with
 * rings on the harder difficulties. The kitten shoots a straight line at the nearest player, while
 * the igloo and the fort lob a motionless ball whose behaviour does the shooting after it has left
 * them. Both of these hand over to the kitten when they break, through Kitten::release. Shots and
 * flashes start from one shared bullet origin, so it has to be set before they are made.
 */
#include "Foes/Kittens.h"

#include <string>

TORVASSE2_FOE_KIND(Kitten);
TORVASSE2_FOE_KIND(KittenIgloo);
TORVASSE2_FOE_KIND(KittenFort);

Kitten::Kitten(SpawnParams params) {
    // A missing skin and a skin of 0 are treated alike. The choice has to be made before init
    // takes the record, because skin() dereferences the optional without testing it.
    if (!params.skin || *params.skin == 0) params.skin = 1 + int(kit::random(0, 6));
    graphic = "!Armatures/Kitten" + std::to_string(*params.skin);
    radius = 28;
    HP = 5;
    score = 50;
    item = &Item::COPPER_COIN;
    items = 1;
    particle = {.texture = "OrangeDiamond", .max = 10, .size = 0.6, .alpha = 0.5, .color = &Effects::ORANGE,
                .spin = true};
    plat = Platform{.size = 1, .y = 30, .fly = false};
    dieSound = 28 + int(kit::random(0, 5));
    // About half of the kittens swap the sound just drawn for sound 1.
    if (kit::random(0, 1) < 0.5) dieSound = 1;
    hitSound = 20;
    init(params);
}

Kitten* Kitten::release(const Foe& from, int skin) {
    // The formation point must be set before the spawn, which takes its place from it.
    Formations::setManual(from.x(), from.y());
    Kitten* kitten = Foe::spawn<Kitten>(SpawnParams{.skin = skin});
    if (kitten) Tweens::simpleTween(*kitten, 0.5, pf::TweenProps{{"y", from.y()}});
    return kitten;
}

void Kitten::pattern() {
    Bullet::setOrigin(x(), y() - 10);
    // Fires on ticks 80, 180, 280 and so on, which leaves a new kitten 80 quiet ticks.
    if (p % 100 != 80) return;
    bulletWave("OrangeDot", 1.5);
    targetNearestPlayer();
    makeSound(249);
    const double aim = getAngleToPlayer(targetPlayer);
    // One line of diamonds along the aim, longer on the harder difficulties.
    for (double speed : {2.0, 2.5}) kit::fire(Bullets::orangeDiamond, aim, speed);
    if (isHard())
        for (double speed : {3.0, 3.5}) kit::fire(Bullets::orangeDiamond, aim, speed);
    // The difficulty tests add up, since isHard() holds on Heavenly too: 2 diamonds on Normal, 4
    // on Hard and 6 on Heavenly. They share one start and one angle, so the speed steps of 0.5
    // stretch them into a line.
    if (isHell())
        for (double speed : {4.0, 4.5}) kit::fire(Bullets::orangeDiamond, aim, speed);
}

void Kitten::onDeath() {
    Bullet::setOrigin(x(), y());
    const double a = getAngleToPlayer();
    // Starting 45 degrees off the aim leaves the player between two diamonds; the Heavenly ring
    // fills that gap with one flying straight at them.
    if (isHard()) kit::ring(Bullets::orangeDiamond, 4, a + 45, 90, 2);
    if (isHell()) kit::ring(Bullets::orangeDiamond, 4, a, 90, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 4);
}

KittenIgloo::KittenIgloo(SpawnParams params) {
    graphic = "!Armatures/KittenIgloo";
    radius = 36;
    HP = 80;
    score = 500;
    item = &Item::RUPEE_GREEN;
    items = 1;
    particle = {.texture = "Fire", .max = 250, .size = 1, .alpha = 1, .color = &Effects::FIERY};
    plat = Platform{.size = 1.4, .y = 50, .fly = false};
    dieSound = 40;
    dieSound2 = 28 + int(kit::random(0, 5));
    hitSound = 22;
    init(params);
}

void KittenIgloo::pattern() {
    Bullet::setOrigin(x(), y() + 30);
    switch (p % 180) {
    case 40:
        startCharging(0.5, &Effects::BLUE, 0, 30);
        break;
    case 62:
        stopCharging();
        break;
    case 70: {
        bulletWave("BlueDot", 4);
        makeSound(246);
        // The ball is fired with speed 0, so the tween alone carries it, from 30 below the centre
        // to 180 below.
        Bullet& ball = kit::fire(Bullets::blueBall, 0, 0);
        ball.setAltFunction(&spincicle, {});
        pf::TweenProps lob{{"y", float(y() + 180)}};
        lob.transition = pf::Transitions::EASE_OUT;
        Tweens::bulletTween(ball, 0.45, std::move(lob));
        bounceAnimation(1.1, 0.2);
        break;
    }
    default:
        break;
    }
}

void KittenIgloo::spincicle(Bullet& ball, BehaviorParams&) {
    if (ball.p == 30) {
        Bullet::setOrigin(ball.x(), ball.y());
        // The aim is kept on the ball as a whole number of degrees, so later volleys do not follow
        // the player.
        ball.tempNum2 = int(ball.getAngleToPlayer());
    }
    // The first volley comes at tick 35, as tick 30 only takes the aim. The origin is set again
    // each time because other foes move it between volleys.
    if (ball.p > 30 && ball.p % 5 == 0 && !ball.dead) {
        Bullet::setOrigin(ball.x(), ball.y());
        makeSound(252);
        const double aim = ball.tempNum2, spread = ball.tempNum;
        auto pairAt = [spread](double around) { kit::pair(Bullets::icicle, around, spread, 2.5); };
        pairAt(aim);
        // One pair on Normal, two opposite pairs on Hard, four at right angles on Heavenly.
        if (isHard()) pairAt(aim + 180);
        if (isHell()) {
            pairAt(aim + 90);
            pairAt(aim + 270);
        }
        // The spread widens after a volley has been thrown; Normal takes steps of 15 degrees, the
        // others a denser 10.
        ball.tempNum += isNormal() ? 15 : 10;
    }
    if (ball.age > 100) {
        ball.fadeAnimation();
        // Removing the behaviour stops the icicles and keeps the fade from being started again on
        // the next tick.
        ball.setAltFunction(nullptr, {});
    }
}

void KittenIgloo::onDeath() {
    if (armatureSprite) armatureSprite->setVisible(false);
    Bullet::setOrigin(x(), y());
    const double a = getAngleToPlayer();
    // 24 bullets 15 degrees apart close the circle. The Hard ring is turned by half a step, so the
    // aim falls in a gap, and the faster Heavenly ring covers it.
    if (isHard()) kit::ring(Bullets::orangeWave, 24, a + 7.5, 15, 3.2);
    if (isHell()) kit::ring(Bullets::orangeWave, 24, a, 15, 3.6);
    Kitten::release(*this, 5);
    deathWave("FireWave", 1.1, 0.6);
    deathWave("YellowWave", 1.3, 0.8);
    // A kitten has been spawned since the origin was last set, so it is put back on the igloo for
    // the flash.
    Bullet::setOrigin(x(), y());
    bulletWave("OrangeDot", 8);
    Effects::screenShake(5);
}

KittenFort::KittenFort(SpawnParams params) {
    graphic = "!Armatures/KittenTank";
    radius = 36;
    HP = 80;
    score = 500;
    item = &Item::COPPER_COIN;
    items = 5;
    particle = {.texture = "Fire", .max = 250, .size = 1, .alpha = 1, .color = &Effects::FIERY};
    plat = Platform{.size = 1.4, .y = 50, .fly = false};
    dieSound = 23;
    dieSound2 = 28 + int(kit::random(0, 5));
    hitSound = 25;
    init(params);
}

void KittenFort::pattern() {
    Bullet::setOrigin(x(), y() + 30);
    switch (p % 120) {
    case 70:
        startCharging(0.5, &Effects::FIERY, 0, 30);
        break;
    case 92:
        stopCharging();
        break;
    case 100: {
        makeSound(255);
        // A step of 40 degrees makes 9 diamonds, 20 makes 18 and 10 makes 36.
        bulletWave("OrangeDot", 4);
        // The ball sinks to its low point in 0.45 s and bursts once its age passes 60: the ring is fixed,
        // so its density is the difficulty's only say.
        const double step = kit::byDifficulty(40.0, 20.0, 10.0);
        Bullet& ball = kit::fire(Bullets::orangeBall, 0, 0, &Bullets::explode,
                                 {60.0, Bullets::orangeDiamond, step, 2.5});
        pf::TweenProps lob{{"y", float(y() + 180)}};
        lob.transition = pf::Transitions::EASE_OUT;
        Tweens::bulletTween(ball, 0.45, std::move(lob));
        bounceAnimation(1.1, 0.2);
        break;
    }
    default:
        break;
    }
}

void KittenFort::onDeath() {
    if (armatureSprite) armatureSprite->setVisible(false);
    Bullet::setOrigin(x(), y());
    const double a = getAngleToPlayer();
    if (isHard()) kit::ring(Bullets::orangeDot, 36, a + 5, 10, 2);
    if (isHell()) kit::ring(Bullets::orangeDiamond, 36, a, 10, 4);
    Kitten::release(*this, 6);
    deathWave("FireWave", 1.1, 0.6);
    deathWave("YellowWave", 1.3, 0.8);
    Bullet::setOrigin(x(), y());
    bulletWave("OrangeDot", 8);
    Effects::screenShake(5);
}
