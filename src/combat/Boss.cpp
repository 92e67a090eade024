/*
 * Runs a boss through its phases and its final death. On each tick of a phase pattern() calls one
 * table entry, which relies on initPattern() to set hit points, clock and level flags the first
 * time. nextPattern() closes the phase: it restores infinite HP, clears bullets, advances
 * patternNumber and sends the boss home, inactive until the "hurt" animation completes in
 * onComplete(). The "dead" animation instead fires the last burst and schedules the end of the
 * level.
 */
#include "combat/Boss.h"

#include "combat/Bullet.h"
#include "combat/Player.h"
#include "combat/Volley.h"
#include "core/Effects.h"
#include "core/Game.h"
#include "core/HUD.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/Tweens.h"
#include "menus/MainMenu.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureEvent.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"

Boss::Boss() = default;

void Boss::initBoss() {
    boned = true;
    patterns = 11;
    patternTime = 200;
    HP = INFINITE_HP;
    lifespan = 1000;
    waiting = true;
    patternNumber = FoeRules::bossStartPhase(Options::startWave);
    if (Level* level = Level::instance; level && level->hud) level->hud->createBossBar();
}

void Boss::update() {
    if (armatureVisible) {
        armatureVisible = false;
        if (armatureSprite) armatureSprite->setVisible(true);
    }
    Foe::update();
}

void Boss::pattern() {
    if (patternNumber >= 0 && std::size_t(patternNumber) < patternTable_.size())
        (this->*patternTable_[std::size_t(patternNumber)])();
}

// A pattern must assign patternTime before calling this, since the first tick hands it to the
// clock. The lines above the patternInit test run on every tick: they withdraw the forced clear,
// which oneShot() must then ask for again.
bool Boss::initPattern(int offset) {
    Level* level = Level::instance;
    if (level) {
        level->forceClearBullets = false;
        // Only while the pattern's clock runs: a tick between its running out and the pattern's end
        // must not allow a second "TimeOut" for the same ending.
        if (Game::time > 0) level->timeOutable = true;
    }
    if (patternInit) return false;
    patternInit = true;
    HP = FoeRules::phaseHP(patternHP, offset);
    if (level && level->hud) level->hud->bossMaxHP = HP;
    Game::setTime(patternTime);
    // Set again here because the check above read the clock before setTime() restarted it.
    if (level) level->timeOutable = true;
    refreshBossBar();
    if (level) level->perfect = !(level->isBombActive() || level->isRedActive());
    if (Game::isBonus && Game::gameover) {
        HP = 0;
        lifespan = 0;
        if (level) level->perfect = false;
    }
    return true;
}

void Boss::flyHome() {
    pf::Juggler* clock = Game::gameJuggler.get();
    if (!clock) return;
    // Without this an endless sweep() would go on writing x or y against the move home.
    clock->removeTweens(*this);
    pf::TweenProps home{{"x", float(Level::width / 2)}, {"y", float(initY)}};
    home.transition = pf::Transitions::EASE_IN_OUT;
    Tweens::plainTween(*this, 1, std::move(home));
}

void Boss::nextPattern() {
    Level* level = Level::instance;
    Options::enemySpeedMultiplier = 1;
    Options::setEnemySpeed();
    HP = INFINITE_HP;
    if (hurtSound != 0) Main::playSound(hurtSound);
    if (hurtSound2 != 0) Main::playSound(hurtSound2);
    giveItem(nullptr);
    bossCoins();
    dropItem2();
    waiting = true;
    if (level) {
        level->initWave();
        // oneShot() leaves its request in forceClearBullets, so the clear has to read it before
        // the next initPattern() resets it.
        level->clearBullets(60, true, level->forceClearBullets);
    }
    ++patternNumber;
    // patternNumber counts from 0 and wave from 1: closing phase 0 gives patternNumber 1 and wave
    // 2.
    if (level) level->wave = patternNumber + 1;
    patternInit = false;
    active = false;
    lifespan = 100;
    xSwaySpeed = ySwaySpeed = xSwayDistance = ySwayDistance = 0;
    flyHome();
    displayScore();
    if (armature) {
        armature->setTimeScale(1);
        // With patterns at 11, closing phase 10 gives 11 and plays "hurt", whose completion sets
        // active again; closing phase 11 gives 12, so no "hurt" starts.
        if (patternNumber <= patterns) armature->play("hurt");
    }
}

void Boss::onDeath() {
    flyHome();
    if (Level* level = Level::instance) level->clearBullets();
    Options::enemySpeedMultiplier = 1;
    Options::setEnemySpeed();
}

void Boss::onComplete(const pf::ArmatureEvent& event) {
    onComplete2();
    if (event.name == "dead") {
        Level* level = Level::instance;
        if (level)
            for (Player* player : level->players)
                if (player) player->superArmor = 999999;
        Game::gameover = true;
        if (Game::gameJuggler)
            Game::gameJuggler->delayCall(
                *this,
                [this] {
                    MainMenu::levelComplete = true;
                    if (Level* l = Level::instance) l->createText("LevelComplete");
                    kill(); // frees the boss: nothing may follow
                },
                2.2);
        setParticleOrigin(x() + partX, y() + partY);
        if (dieSound != 0) Main::playSound(dieSound);
        particle.size *= 1.3;
        createParticle();
        deathBlast();
        giveItem(nullptr);
        Effects::screenShake(10);
        if (armature) armature->stop();
        // Only hidden, not removed: the boss object has to last until the delayed call above runs
        // kill(), 2.2 seconds later.
        if (armatureSprite) armatureSprite->setVisible(false);
    } else if (event.name == "hurt") {
        if (armature) armature->stop();
        active = true;
    }
}

void Boss::deathBurst(const DeathBurst& burst) {
    Bullet::setOrigin(x(), y() + burst.originDY);
    auto ring = [](int count, const ProjectileType* type, double base, double range) {
        if (type) kit::spread(*type, count, base, range);
    };
    // The tiers add up: on the highest difficulty both tests pass, so with all three types set 400
    // + 400 + 600 = 1400 bullets are thrown.
    if (isHell()) ring(400, burst.hell, 0.5, 6);
    if (isHard()) ring(400, burst.hard, 4, 5);
    ring(600, burst.base, 3, 14);
    deathWave(burst.ring, 2.8, 1.2);
    deathWave(burst.ring, 1.8, 0.8);
    bulletWave(burst.flash, 12);
    if (!burst.flash2.empty()) bulletWave(burst.flash2, burst.flash2Scale);
    Effects::screenShake(10);
}

void Boss::glide(std::string_view property, double to, double seconds, std::string_view easing) {
    if (!Game::gameJuggler) return;
    pf::TweenProps props{{property, float(to)}};
    props.transition = easing;
    Tweens::plainTween(*this, seconds, std::move(props));
}

void Boss::sweep(std::string_view property, double first, double seconds, double second, double leg,
                 double legsFrom, std::string_view easing) {
    if (!Game::gameJuggler) return;
    glide(property, first, seconds, easing);
    // Takes its start value when its delay is over, so after a whole glide each leg runs from one end to
    // the other.
    pf::TweenProps legs{{property, float(second)}};
    legs.transition = easing;
    // With seconds = 2, the default legsFrom of -1 delays the legs by the full 2 seconds, while
    // 0.5 starts them with 1.5 seconds of the glide still to run.
    legs.delay = legsFrom < 0 ? seconds : legsFrom;
    legs.reverse = true;
    legs.repeatCount = 0;
    Tweens::plainTween(*this, leg, std::move(legs));
}

bool Boss::oneShot() {
    Level* level = Level::instance;
    if (!level) return false;
    // Requested before the bomb test, so it holds on ticks that return false too.
    level->forceClearBullets = true;
    if (!level->bombFlag) return false;
    level->bombFlag = false;
    return true;
}
