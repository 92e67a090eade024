/*
 * Runs six ground foes that differ in what sets off their fire: four test the tick counter against
 * `period`, two wait for a "shoot" frame event. A shot sets the origin, flashes and fires at the
 * player, except the wooden idol's, which sprays downwards. Deaths add bullets on the upper
 * difficulties, and Heavenly's come on top of Hard's because `isHard` holds there too. Most then
 * play "dead", while the big ice idol hides its sprite and leaves two small idols to carry on the
 * fight.
 */
#include "Foes/Idols.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The crystal star of the blue and small ice idols' deaths: fast shards that brake hard.
void crystalStar(double aim) {
    // The small shards start half a step off the aim. On Heavenly the big ones therefore head
    // straight for the player, with the small ones in the gaps between them.
    if (isHard()) kit::ringFrom(Bullets::crystalSmall, aim + 20, 40, 10, Bullets::slowdown, {1.8, 0.88});
    if (isHell()) kit::ringFrom(Bullets::crystalBig, aim, 40, 13, Bullets::slowdown, {1.5, 0.88});
}

} // namespace

// ---- IdolWood ----

IdolWood::IdolWood(SpawnParams params) {
    graphic = "!Armatures/WoodenIdol";
    radius = 30;
    HP = 10;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Bark", 50, 0.6, 0.5, &Effects::ORANGE, true};
    plat = Platform{1, 25};
    dieSound = 174;
    // Drawn once when the idol is built, so neighbouring idols can die with different sounds.
    dieSound2 = kit::pick({17, 18});
    hitSound = 19;
    init(params);
    period = 70;
}

void IdolWood::pattern() {
    // With `period` at 70 the creak below falls on ticks 2, 72 and 142 and the spray on 65, 135
    // and 205: 63 ticks pass from a creak to its spray.
    if (p % period == 65) {
        kit::originAt(*this, 0, 12);
        bulletWave("OrangeDot", 2);
        makeSound(252);
        kit::scatter(Bullets::orangeDot, byDifficulty(3, 5, 8), 80, 20, 1.7, 1);
    }
    // A creak half a period before the spray, with nothing fired.
    if (p % period == 2) makeSound(252);
}

void IdolWood::onDeath() {
    kit::originAt(*this);
    // Chosen before the seeds are fired, so that both are given the same player to chase.
    targetNearestPlayer();
    if (isHard()) bulletExplosion(20, Bullets::orangeDot);
    // The difficulty test sits in the loop condition: below Heavenly the body does not run at all.
    // The seeds leave within 10 degrees of straight down and then turn by `chase`.
    for (int k = 0; k < 2 && isHell(); ++k) {
        const double angle = 80 + kit::random() * 20;
        Bullet& seed = kit::fire(Bullets::greenOrbit, angle, 2, Bullets::chase, {0.03, 0.03, 4, 180});
        seed.targetPlayer = targetPlayer;
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 4);
}

TORVASSE2_FOE_KIND(IdolWood);

// ---- IdolBlue ----

IdolBlue::IdolBlue(SpawnParams params) {
    graphic = "!Armatures/IdolBlue";
    radius = 30;
    HP = 16;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"CrystalSmall", 60, 0.7, 0.6, &Effects::BLUE};
    plat = Platform{1, 26};
    dieSound = 147;
    hitSound = 148;
    init(params);
    registerShoot(&IdolBlue::shoot);
}

void IdolBlue::shoot(const FrameEvent& event) {
    if (event.name != "shoot" || !active) return;
    kit::originAt(*this, 0, -10);
    makeSound(246);
    bulletWave("BlueDot", 2);
    // Taken once for the whole volley, which keeps the dots on one line even though their speeds
    // differ.
    const double aim = getAngleToPlayer();
    // Turned away and driven backwards: the dots fly at the player, the later ones a little faster.
    const int n = byDifficulty(2, 4, 8);
    // Facing `aim + 180` with a negative speed moves a dot along `aim`. Normal's two go at 3.0 and
    // 3.1, Heavenly's eight at 3.0 up to 3.7, so the line stretches as it flies.
    for (int k = 0; k < n; ++k)
        kit::fire(Bullets::blueDot, aim + 180, -(3 + k / 10.0));
}

void IdolBlue::onDeath() {
    kit::originAt(*this);
    crystalStar(getAngleToPlayer());
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("BlueDot", 6);
}

TORVASSE2_FOE_KIND(IdolBlue);

// ---- IdolRed ----

IdolRed::IdolRed(SpawnParams params) {
    graphic = "!Armatures/IdolRed";
    radius = 30;
    HP = 16;
    score = 150;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"RubySmall", 60, 0.7, 0.6, &Effects::RED};
    plat = Platform{1, 26};
    dieSound = 147;
    hitSound = 148;
    init(params);
    registerShoot(&IdolRed::shoot);
}

void IdolRed::shoot(const FrameEvent& event) {
    if (event.name != "shoot" || !active) return;
    kit::originAt(*this, 0, -18);
    makeSound(249);
    bulletWave("RubySmall", 1.6);
    // The fan is 120 degrees wide and begins 60 to one side of the aim, which centres it on the
    // player.
    kit::scatter(Bullets::rubySmall, byDifficulty(1, 2, 4), getAngleToPlayer() - 60, 120, 11, 4, Bullets::slowdown,
                 {1, 0.88});
}

void IdolRed::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Six rubies 60 degrees apart, turned by half a step; Heavenly's bigger ones fill the gaps and
    // include one straight at the player.
    if (isHard()) kit::ringFrom(Bullets::rubySmall, aim + 30, 60, 15, Bullets::slowdown, {1.2, 0.88});
    if (isHell()) kit::ringFrom(Bullets::rubyBig, aim, 60, 14, Bullets::slowdown, {1, 0.88});
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RubySmall", 5);
}

TORVASSE2_FOE_KIND(IdolRed);

// ---- IdolIceBig ----

IdolIceBig::IdolIceBig(SpawnParams params) {
    graphic = "!Armatures/IdolIceBig";
    radius = 25;
    HP = 30;
    score = 250;
    item = &Item::SILVER_COIN;
    items = 2;
    particle = {"CrystalBig", 120, 1, 0.5, &Effects::BLUE};
    plat = Platform{1, 24};
    dieSound = 92;
    hitSound = 89;
    init(params);
    period = byDifficulty(190, 160, 110);
}

void IdolIceBig::pattern() {
    // On Normal this fires at ticks 50, 240 and 430. The remainder of 50 holds back the first shot
    // after the idol appears.
    if (p % period != 50) return;
    makeSound(249);
    kit::originAt(*this);
    bulletWave("CrystalBig", 2);
    const double a = getAngleToPlayer();
    // Pairs of angle offset and speed. The four big crystals leave one point and open into a
    // diamond: 2.11 becomes the tip, the two at 2.7 degrees the sides and 1.89 the tail. The small
    // crystals below extend the same shape, for 4, 10 and 16 shards by difficulty.
    kit::cluster(Bullets::crystalBig, a, {{0, 2.11}, {2.7, 2}, {-2.7, 2}, {0, 1.89}});
    if (isHard())
        kit::cluster(Bullets::crystalSmall, a,
                     {{0, 2.3}, {0, 1.7}, {2.475, 1.8}, {2.475, 2.2}, {-2.475, 1.8}, {-2.475, 2.2}});
    if (isHell())
        kit::cluster(Bullets::crystalSmall, a,
                     {{7.5, 2}, {-7.5, 2}, {4.95, 2.1}, {4.95, 1.9}, {-4.95, 2.1}, {-4.95, 1.9}});
}

void IdolIceBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Steps of 20 give eighteen shards a ring, twice as many as the small idol's star, again
    // offset by half a step.
    if (isHard()) kit::ringFrom(Bullets::crystalSmall, aim + 10, 20, 10, Bullets::slowdown, {1.8, 0.88});
    if (isHell()) kit::ringFrom(Bullets::crystalBig, aim, 20, 13, Bullets::slowdown, {1.5, 0.88});
    // The shell breaks open: two small idols slide out sideways and the big one is gone at once.
    spawnChild<IdolIce>({x() - 35, std::nullopt});
    // The children appear 35 to either side of the parent's x, with no y handed over.
    spawnChild<IdolIce>({x() + 35, std::nullopt});
    if (armatureSprite) armatureSprite->setVisible(false);
    deathWave();
    bulletWave("CrystalBig", 3.2);
}

TORVASSE2_FOE_KIND(IdolIceBig);

// ---- IdolIce ----

IdolIce::IdolIce(SpawnParams params) {
    graphic = "!Armatures/IdolIce";
    radius = 26;
    HP = 10;
    score = 100;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"CrystalBig", 80, 0.8, 0.5, &Effects::BLUE};
    plat = Platform{1, 21};
    dieSound = 96;
    hitSound = 89;
    init(params);
    period = byDifficulty(160, 130, 80);
}

void IdolIce::pattern() {
    // The same remainder as the big idol's but a shorter period: ticks 50, 210 and 370 on Normal.
    if (p % period != 50) return;
    makeSound(249);
    kit::originAt(*this);
    bulletWave("CrystalBig", 1.6);
    const double a = getAngleToPlayer();
    kit::fire(Bullets::crystalBig, a, 2);
    // One small crystal runs ahead of the big one and one behind, all on the same aim. Hard adds
    // four around them and Heavenly two at the sides: 3, 7 or 9 in all.
    kit::cluster(Bullets::crystalSmall, a, {{0, 2.2}, {0, 1.8}});
    if (isHard()) kit::cluster(Bullets::crystalSmall, a, {{-2.5, 2.1}, {2.5, 2.1}, {-2.5, 1.9}, {2.5, 1.9}});
    if (isHell()) kit::cluster(Bullets::crystalSmall, a, {{-5, 2}, {5, 2}});
}

void IdolIce::onDeath() {
    kit::originAt(*this);
    crystalStar(getAngleToPlayer());
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("CrystalBig", 2.5);
}

TORVASSE2_FOE_KIND(IdolIce);

// ---- IdolFire ----

IdolFire::IdolFire(SpawnParams params) {
    graphic = "!Armatures/IdolFire";
    radius = 30;
    HP = 22;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"BigFireball", 50, 0.7, 0.6, &Effects::FIERY, true};
    plat = Platform{1, 22};
    dieSound = 143;
    dieSound2 = 222;
    hitSound = 25;
    init(params);
    period = 100;
}

void IdolFire::pattern() {
    if (p % period != 60) return;
    makeSound(246);
    kit::originAt(*this, 0, -25);
    bulletWave("OrangeDot", 2.2);
    // The 60 is the age limit that `explode` reads as its first parameter.
    kit::fire(Bullets::bigFireball, getAngleToPlayer(), 2.2, &IdolFire::explode, {60});
}

void IdolFire::explode(Bullet& b, BehaviorParams& params) {
    // A bullet whose age equals the limit still flies on; the burst comes at the first step beyond
    // it.
    if (b.age <= params.num(0)) return;
    makeSound(250);
    kit::originAt(b);
    // The last but one number is the step between fireballs: 90, 60 or 30 degrees give 4, 6 or 12
    // of them, the first one aimed at the player.
    kit::ringFrom(Bullets::fireball, b.getAngleToPlayer(), byDifficulty(90, 60, 30), 1.3);
    b.explodeAnimation();
    // The age stays past the limit, so a further step would burst the bullet again.
    b.behavior = nullptr;
}

void IdolFire::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Six waves, and on Heavenly six more at the same speed halfway between them, which together
    // make an even ring of twelve.
    if (isHard()) kit::ringFrom(Bullets::orangeWave, aim, 60, 1.3);
    if (isHell()) kit::ringFrom(Bullets::orangeWave, aim + 30, 60, 1.3);
    if (armature) armature->play("dead");
    deathWave("FireWave", 0.8, 0.5);
    bulletWave("OrangeDot", 4);
}

TORVASSE2_FOE_KIND(IdolFire);
