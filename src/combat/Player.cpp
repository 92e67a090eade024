/*
 * Runs a player: sets up the display and costume, turns input into movement, keeps charges and
 * power-ups, and carries the player through hit, bomb, death and revival. update() advances the
 * timers once a frame, while processInputs() does the moving. hit() either deals the damage at
 * once or opens a short window, marked by inRed and timed by damageDelay, in which a bomb saves
 * the player; when it runs out, update() calls takeDamage(), which may lead to die() and
 * afterDeath(). Game::playersAlive is shared by all players, so init(), die() and revive() must
 * keep it in step.
 */
#include "combat/Player.h"

#include <cmath>
#include <exception>

#include "combat/Bullet.h"
#include "combat/Foe.h"
#include "combat/PlayerField.h"
#include "combat/Players/Brodin.h"
#include "combat/Players/Characters.h"
#include "combat/Players/Roster.h"
#include "core/Bones.h"
#include "core/Debug.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/HUD.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/Achievements.h"
#include "text/Dialogue.h"
#include "text/Strings.h"

namespace {

// The juggler for the tweens started here. It can be null, so callers then set the end state at
// once or skip the effect.
pf::Juggler* realClock() {
    return Game::gameJuggler3.get();
}

// Gauges, rings and hit dots live in atlas 3, effect images in atlas 4.
pf::TexturePtr texture(std::string_view name) {
    pf::TexturePtr t = Graphics::getTextureFromAtlas(name);
    return t ? t : Graphics::getTextureFromAtlas3(name);
}

std::unique_ptr<pf::Image> picture(std::string_view name, float scale, float alpha = 1) {
    auto img = std::make_unique<pf::Image>(texture(name));
    img->setPivot(img->width() / 2, img->height() / 2);
    img->setScale(scale);
    img->setAlpha(alpha);
    return img;
}

HUD* hud() {
    return Level::instance ? Level::instance->hud : nullptr;
}

int aliveCount() {
    return Game::playersAlive;
}

} // namespace

// Keeps the value even without an armature, and shows or hides the figure at the same moment,
// which lets update() blink it by flipping the flag.
Player::VisibleFlag& Player::VisibleFlag::operator=(bool v) {
    value_ = v;
    if (p_.armature) p_.armature->setVisible(v);
    return *this;
}

Player::Player() = default;

// init() reads graphic and the skin fields to build the figure, so Roster::apply() has to run
// before it.
Player::Player(int slot_, int character_) {
    character = character_;
    Roster::apply(*this, character_);
    init(slot_);
}

// The hit dot and the bomb hang in the level's display but belong to the player, so they are taken
// off it before their memory goes.
Player::~Player() {
    if (hitCircle) hitCircle->removeFromParent();
    if (bomb) bomb->removeFromParent();
}

// Brodin, then the other seven by roster index; an unknown index flies the base with its table values.
std::unique_ptr<Player> Player::create(int character, int slot) {
    if (character == 0) return std::make_unique<Brodin>(slot);
    if (auto p = makeCharacter(character, slot)) return p;
    return std::make_unique<Player>(slot, character);
}

std::unique_ptr<pf::Armature> Player::buildPlayerArmature(const std::string& name) {
    return Bones::players.buildArmature(name);
}

void Player::sound(int id, int category) {
    Main::playSound(id, category);
}

void Player::floatText(const std::string& text, int size) {
    displayText(text, "Score", size);
}

void Player::face(const char* mood) {
    if (HUD* h = hud()) h->playerFace(playerNo, mood);
}

// ---------------------------------------------------------------- set-up

void Player::init(int slotNo) {
    graphic2 = {"HitDot1", "HitDot2", "HitDot3", "HitDot4"};
    if (Options::players > 1 || Options::oneHP || Options::survivalMode) {
        HP = 1;
        maxHP = 1;
    } else {
        maxHP = PlayerRules::maxHearts();
        HP = maxHP;
    }
    initParticles();
    respawnTimer = 0;
    scale = 0.45;
    boned = true;
    // die() takes this back and revive() adds it again.
    ++Game::playersAlive;
    damageMultiplier = PlayerRules::damageMultiplier(Options::players);
    playerNo = slotNo;
    subType = Options::playerSub[static_cast<std::size_t>(slotNo & 3)];
    // The display has to exist before the skin, which is put on the armature; both already need
    // playerNo.
    buildDisplay();
    setSkin();

    const double sx = PlayerRules::startX(slotNo, Options::players);
    moveTo(sx, PlayerRules::START_Y);
    Game::mouseX = 400;
    Game::mouseY = 500;
    lastX = 400;
    lastY = 500;

    // The perk was filled in by setSkin(), so applying it and choosing the first armour come
    // after.
    Unlockables::applyPerks(*this);
    superArmor = PlayerRules::spawnArmor(perk);
    initDone_ = true;
}

void Player::buildDisplay() {
    auto text = [this](float x) {
        // A dark backing under the readout: with three or four players one player's sub-charge readout
        // lies on the next one's main-charge readout, and the one drawn later then covers the other
        // instead of mixing digits with it.
        auto back = std::make_unique<pf::Quad>(54.f, 17.f, 0x101018u);
        back->setAlpha(0.92f);
        back->setPosition(x + 3, 42.5f);
        back->setTouchable(false);
        addChild(std::move(back));
        auto& t = addChild(std::make_unique<pf::TextField>(60.f, 30.f, "0%", "font3", 14.f, 0xFFFFFFu));
        t.setAlpha(0.66f);
        t.setPosition(x, 36);
        return &t;
    };
    chargeText1 = text(-102);
    chargeText2 = text(42);
    auto bar = [this](std::string_view name, float alpha, float x) {
        auto img = std::make_unique<pf::Image>(texture(name));
        // Pivot at the bottom edge: applyCharges() changes only the vertical scale, and the bar
        // then grows upward from y 40.
        img->setPivot(img->width() / 2, img->height());
        img->setScaleX(0.3f);
        img->setScaleY(0.6f);
        img->setAlpha(alpha);
        img->setPosition(x, 40);
        return &addChild(std::move(img));
    };
    chargeBar1 = bar("BarGrey", 0.5f, -72);
    chargeBar2 = bar("BarGrey", 0.5f, 72);
    chargeBar1B = bar("BarWhite", 0.8f, -72);
    chargeBar2B = bar("BarWhite", 0.8f, 72);
    chargeBar1B->setVisible(false);
    chargeBar2B->setVisible(false);
    chargeRing1 = &addChild(picture("ChargeRing", 0.6f));

    // Without a graphic there is no armature, so later code has to check for null before using it.
    if (!graphic.empty()) {
        armature = buildPlayerArmature(graphic);
        armature->setAlpha(Options::transparentPlayer ? 0.5f : 1.f);
        armature->setScale(float(0.45 * 1.5));
        armature->setPosition(float(gxo), float(-30 + gyo));
        armature->play("idle");
        addChild(*armature);
    }

    // Not a child of the player: the dot goes into a level layer, so it does not move along by
    // itself and processInputs() positions it. Until then it waits at -100, -100.
    hitCircle = std::make_unique<pf::Sprite>();
    hitCircle->setPosition(-100, -100);
    i2 = &hitCircle->addChild(picture(graphic2[static_cast<std::size_t>(playerNo & 3)], 0.5f, 0.99f));
    placeHitCircle();
}

void Player::placeHitCircle() {
    // The level builds its bullet-wave layer after the players: the dot joins it once it exists.
    if (!hitCircle || hitCircle->parent()) return;
    if (Level::instance && Level::instance->bulletWaveLayer)
        Level::instance->bulletWaveLayer->addChild(*hitCircle);
}

// The costume decides the perk as well as the look, so the perk is set even when there is no
// armature to dress.
void Player::setSkin() {
    const int k = Options::playerSkin[static_cast<std::size_t>(playerNo & 3)];
    const Costume c = PlayerRules::costume(character, k);
    perk = std::string(c.perk);
    perkVal = c.value;
    if (armature) wearCostume(*armature, graphic, SkinParts, SkinPath, k);
}

// A picture name is path, part and skin number: for bone LeftWing and skin 2 it ends in LeftWing2,
// but in Wing2 on the three figures named below, where left and right share one picture. The
// picture is still set under the bone's own name, and a bone with no picture found keeps the one
// it has.
void Player::wearCostume(pf::Armature& figure, const std::string& graphic, const std::vector<std::string>& parts,
                         const std::string& path, int skin) {
    const bool wingNames = graphic == "!Players/PlayerZelv" || graphic == "!Players/PlayerSelvine" ||
                           graphic == "!Players/PlayerZerivEraza";
    for (const std::string& b : parts) {
        std::string part = b;
        if (wingNames) {
            if (b == "RightWing" || b == "LeftWing") part = "Wing";
            if (b == "RightFeather" || b == "LeftFeather") part = "Feather";
        }
        pf::BonePicture pic = Bones::players.getPartPicture(path + part + std::to_string(skin));
        if (pic.texture) figure.setBonePicture(b, std::move(pic));
    }
}

// "gamepad_2" gives pad 2. Other kinds, and a suffix that is not a number or is too large, give
// -1, which means no pad.
void Player::setControls(const std::string& kind) {
    controls = kind;
    gamepadNo = -1;
    const auto us = kind.find('_');
    if (us != std::string::npos && kind.substr(0, us) == "gamepad") {
        try {
            gamepadNo = std::stoi(kind.substr(us + 1));
        } catch (const std::exception&) {
            gamepadNo = -1;
        }
    }
}

std::string Player::getControl() const {
    return VerifyTool::MobileMode ? Options::controls[0] : controls;
}

// ---------------------------------------------------------------- movement

void Player::playMove(const char* animation) {
    if (!armature) return;
    // Starting the same animation again each frame would hold it at its beginning, so one that is
    // still running is left alone.
    if (armature->currentAnimation() != animation || !armature->isPlaying()) armature->play(animation);
}

void Player::processInputs() {
    // A dead player moves only as a ghost, a state afterDeath() grants when there are several
    // players.
    if (dead && !ghostMode) return;
    const double step = Level::inbetweenTime;
    const std::string kind = getControl();
    if (cooldown2 <= 0 && Keys::isSubDown(kind, gamepadNo)) Dialogue::subbflag = 0;
    movingLeft = movingRight = false;
    double nx = px(), ny = py();
    auto apply = [&](const PlayerRules::Move& m) {
        nx += m.dx;
        ny += m.dy;
        movingLeft = movingLeft || m.movingLeft;
        movingRight = movingRight || m.movingRight;
        if (m.focused) Dialogue::focusflag = 0;
    };

    if (gamepadNo != -1 && Keys::binder) {
        const std::string n = std::to_string(gamepadNo);
        const auto& b = *Keys::binder;
        PlayerRules::PadState in;
        in.focus = b.isActivated("focus" + n);
        in.ax = b.getValue("axis-x" + n);
        in.ay = b.getValue("axis-y" + n);
        in.left = b.isActivated("left" + n);
        in.right = b.isActivated("right" + n);
        in.up = b.isActivated("up" + n);
        in.down = b.isActivated("down" + n);
        speed = maxSpeed * step;
        apply(PlayerRules::padMove(in, speed, Options::autofocus));
    }
    // Not an else of the pad branch: in MobileMode the kind comes from the first slot's setting
    // while gamepadNo comes from setControls(), so both can add a move in one frame.
    if (kind == Options::KEYBOARD || kind == Options::TOUCH) {
        PlayerRules::KeyState in;
        in.focus = Keys::keyIsDown[Keys::focusKey];
        in.left = Keys::keyIsDown[Keys::leftKey];
        in.up = Keys::keyIsDown[Keys::upKey];
        in.right = Keys::keyIsDown[Keys::rightKey];
        in.down = Keys::keyIsDown[Keys::downKey];
        speed = maxSpeed * step;
        apply(PlayerRules::keyMove(in, speed, Options::autofocus));
    } else if (kind == Options::MOUSE && Main::drag) {
        speed = maxSpeed * step;
        const bool single = Options::players == 1;
        apply(PlayerRules::pointerMove(nx, ny, Game::mouseX, Game::mouseY, speed,
                                       Keys::keyIsDown[Keys::focusKey], Options::autofocus, single));
        if (single) {
            // Runs down only while the pointer is off screen; coming back refills it. When it runs
            // out the game pauses, and mouseOnScreen is set so that the countdown does not carry
            // straight on.
            if (!Main::mouseOnScreen)
                mouseTimeout -= step;
            else
                mouseTimeout = PlayerRules::MOUSE_TIMEOUT;
            if (mouseTimeout <= 0) {
                mouseTimeout = PlayerRules::MOUSE_TIMEOUT;
                Main::mouseOnScreen = true;
                Game::pause();
            }
        }
    }

    PlayerRules::clamp(nx, ny);
    moveTo(nx, ny);
    placeHitCircle();
    if (hitCircle) hitCircle->setPosition(float(nx), float(ny));
    lastX = nx;
    lastY = ny;
    if (movingLeft == movingRight)
        playMove("idle");
    else
        playMove(movingLeft ? "left" : "right");
}

// ---------------------------------------------------------------- charges, power-ups, pickups

void Player::applyCharges(double step) {
    // The public charges are the master copy, as pickups and die() write them directly; the gauges
    // take them in, advance and hand them back.
    mainGauge_.value = mainCharge;
    subGauge_.value = subCharge;
    const bool alive = !dead;
    if (mainGauge_.advance(mainChargeSpeed, step, alive)) sound(316, 0);
    if (subGauge_.advance(subChargeSpeed, step, alive)) sound(315, 0);
    mainCharge = mainGauge_.value;
    subCharge = subGauge_.value;
    mainBeep = mainGauge_.beep;
    subBeep = subGauge_.beep;
    // Full height is scale 0.6, so a charge of 50 gives 0.3.
    if (chargeBar1) chargeBar1->setScaleY(float(0.6 * mainCharge / 100));
    if (chargeBar2) chargeBar2->setScaleY(float(0.6 * subCharge / 100));
    if (chargeBar1B) chargeBar1B->setVisible(mainGauge_.whiteVisible);
    if (chargeBar2B) chargeBar2B->setVisible(subGauge_.whiteVisible);
    // Texts are laid out again only when the shown number changes.
    if (chargeText1 && int(mainCharge) != shownMain_) {
        shownMain_ = int(mainCharge);
        chargeText1->setText(std::to_string(shownMain_) + "%");
    }
    if (chargeText2 && int(subCharge) != shownSub_) {
        shownSub_ = int(subCharge);
        chargeText2->setText(std::to_string(shownSub_) + "%");
    }
    // Comes last, because the lines above may have shown the white bars again.
    if (Options::pacifistMode)
        for (pf::DisplayObject* o :
             {static_cast<pf::DisplayObject*>(chargeBar1), static_cast<pf::DisplayObject*>(chargeBar2),
              static_cast<pf::DisplayObject*>(chargeBar1B), static_cast<pf::DisplayObject*>(chargeBar2B),
              static_cast<pf::DisplayObject*>(chargeText1), static_cast<pf::DisplayObject*>(chargeText2)})
            if (o) o->setVisible(false);
}

// A shield picked up while one is already on only updates the time: take() reports it as not fresh
// and the existing picture stays.
void Player::getShield() {
    Achievements::bounceCount = 0;
    floatText(Strings::get("HUDdefenceup"), 18);
    shieldUp_.on = shieldOn;
    const bool fresh = shieldUp_.take(PlayerRules::shieldSteps(perk));
    shieldTime = shieldUp_.time;
    // The old picture may be in the hidden half of its blink.
    if (shield) shield->setVisible(true);
    if (!fresh) return;
    shieldOn = true;
    shield = &addChild(picture("Shield", 0));
    if (realClock())
        realClock()->tween(*shield, 1).to("scale", 0.6f).transition(pf::Transitions::EASE_OUT_BOUNCE);
    else
        shield->setScale(0.6f);
}

// Works like getShield(), but also fills the main charge, even when the sword is already on.
void Player::getSword() {
    floatText(Strings::get("HUDattackup"), 18);
    swordUp_.on = swordOn;
    const bool fresh = swordUp_.take(PlayerRules::swordSteps(perk));
    swordTime = swordUp_.time;
    mainCharge = maxCharge;
    if (sword) sword->setVisible(true);
    if (!fresh) return;
    swordOn = true;
    sword = &addChild(picture("SwordGlow", 0));
    if (realClock())
        realClock()->tween(*sword, 1).to("scale", 0.6f).transition(pf::Transitions::EASE_OUT_BOUNCE);
    else
        sword->setScale(0.6f);
}

void Player::fadePicture(pf::Image*& pic) {
    if (!pic) return;
    pf::Image* img = pic;
    // The caller's pointer is cleared before the fade, so a pickup taken meanwhile makes a new
    // picture and does not reuse one about to vanish.
    pic = nullptr;
    if (Game::gameJuggler)
        Graphics::fadeOut(*img, 0.3);
    else
        img->removeFromParent();
}

void Player::getHeart() {
    HP += 1;
    // At full health the extra heart is cut off and the HUD is not told: with maxHP 3, HP goes 3,
    // 4, 3.
    if (HP > maxHP)
        HP = maxHP;
    else if (HUD* h = hud())
        h->getHeart();
    face(HP == maxHP ? "heal" : "hurt");
    Options::setEnemySpeed();
    deathWave("HeartGlow", 1.3, 0.7);
}

void Player::getBomb() {
    Game::bombs += 1;
    if (Game::bombs > Game::maxBombs)
        Game::bombs = Game::maxBombs;
    else if (HUD* h = hud())
        h->getBomb();
    deathWave("ItemGlow", 1.3, 0.7);
}

// The dot flies to where the player is now, without following later moves, and leaves its layer
// when the tween ends.
void Player::grazeEffect(Bullet& bullet) {
    Level* level = Level::instance;
    if (!level || !level->bulletWaveLayer || !realClock()) return;
    auto& dot = level->bulletWaveLayer->addChild(picture("WhiteDot", 0.5f));
    dot.setPosition(bullet.x(), bullet.y());
    realClock()
        ->tween(dot, 0.2)
        .to("x", x())
        .to("y", y())
        .to("scale", 0.1f)
        .transition(pf::Transitions::EASE_OUT)
        .onComplete([&dot] { dot.removeFromParent(); });
}

// ---------------------------------------------------------------- bombs

bool Player::bombConditions(const std::string& kind, int pad) {
    return PlayerRules::bombAllowed(Keys::isBombDown(kind, pad), inRed, superArmor, bombActive, Game::bombs);
}

// Clears the window of every player in the level, not just the bomber: one bomb saves all who are
// waiting in it. The enemy speed that hit() cut is set again.
void Player::clearRed() {
    Options::setEnemySpeed();
    if (Level::instance)
        for (Player* p : Level::instance->players)
            p->inRed = false;
}

void Player::initBomb(std::function<void(const pf::ArmatureEvent&)> frameEvent,
                      std::function<void()> endEvent) {
    // Asked before clearRed(), which wipes the flag.
    if (inRed) Achievements::unlock(Achievements::medal("bombRed"));
    clearRed();
    if (!Options::infiniteBombs) Game::bombs -= 1;
    Keys::clearBombKeys();
    if (HUD* h = hud()) h->loseBomb();
    Level* level = Level::instance;
    if (level) level->perfect = false;
    // Without an armature the bomb is still spent, but bombActive stays off, as there would be no
    // Complete event to clear it.
    if (!bomb) return;
    bombActive = true;
    bombEnd_ = std::move(endEvent);
    if (level) {
        // Above the players, below the items.
        const int at = level->itemLayer ? level->getChildIndex(*level->itemLayer) : -1;
        if (at >= 0)
            level->addChildAt(*bomb, at);
        else
            level->addChild(*bomb);
    }
    if (frameEvent)
        bomb->addEventListener(pf::ArmatureEventType::Frame, *this,
                               [fe = std::move(frameEvent)](const pf::ArmatureEvent& e) { fe(e); });
    // Fires from inside the bomb's own advanceTime(), so the armature is moved to retired_ instead
    // of being deleted while it runs; the next update() frees it.
    bomb->addEventListener(pf::ArmatureEventType::Complete, *this, [this](const pf::ArmatureEvent&) {
        if (!Options::noClearScreen && Level::instance) Level::instance->bombFlag = true;
        bomb->removeFromParent();
        retired_.push_back(std::move(bomb));
        bombActive = false;
        if (bombEnd_) {
            // Moved out first, so that end() can start a new bomb and set bombEnd_ without having
            // it wiped afterwards.
            auto end = std::move(bombEnd_);
            bombEnd_ = nullptr;
            end();
        }
    });
    bomb->play("in");
}

// The armature must be built before initBomb(), which places and starts it. A startSound of 0
// stays silent but the screen still shakes; soundFirst only moves sound and shake ahead of
// initBomb().
void Player::launchBomb(pf::ArmatureFactory& factory, float scale, double x, double y,
                        std::function<void(const pf::ArmatureEvent&)> frameEvent,
                        std::function<void()> endEvent, int startSound, bool soundFirst) {
    const RosterRow& row = Roster::row(character);
    PlayerField::clearBullets(row.bombClearSteps);
    bomb = factory.buildArmature(bombGraphic);
    Level::useBomb(row.bombArmorSteps);
    bomb->setScale(scale);
    bomb->setPosition(float(x), float(y));
    auto announce = [&] {
        if (startSound != 0) sound(startSound, 0);
        PlayerField::screenShake(3);
    };
    if (soundFirst) announce();
    initBomb(std::move(frameEvent), std::move(endEvent));
    if (!soundFirst) announce();
}

void Player::endSub() {
    if (!sub) return;
    sub->removeFromParent();
    // Kept until the next update(), so a callback from sub's own animation may call this.
    retired_.push_back(std::move(sub));
}

void Player::consumeSub() {
    // The touch sub-weapon toggle is left as it is: while it stays on the sub-weapon is wanted again, which
    // is how a touch player holds a sub-weapon.
    Keys::consumeKey(controls, gamepadNo, "sub");
}

// ---------------------------------------------------------------- per frame

void Player::update() {
    if (killed) return;
    // None of these armatures is in the middle of a callback here, so the ones put aside earlier
    // can go.
    retired_.clear();
    placeHitCircle();
    const double step = Level::inbetweenTime;
    if (dead && Options::players > 1) {
        respawnTimer += step;
        // Nobody is revived when all are down, but the timer restarts either way.
        if (respawnTimer > PlayerRules::respawnLimit()) {
            if (aliveCount() > 0) revive();
            respawnTimer = 0;
        }
    }
    cooldown -= step;
    cooldown2 -= step;
    applyCharges(step);

    // The public fields are copied in and out around advance(), since pickups and die() change
    // them.
    shieldUp_.on = shieldOn;
    shieldUp_.time = shieldTime;
    if (shieldUp_.advance(step) == PlayerRules::PowerUp::Tick::Expired) {
        shieldOn = false;
        fadePicture(shield);
    } else if (shield && shieldOn) {
        // Steady until fewer than BLINK_STEPS remain, then it follows the blink.
        shield->setVisible(shieldUp_.time >= PlayerRules::BLINK_STEPS || shieldUp_.pictureVisible);
    }
    shieldTime = shieldUp_.time;
    swordUp_.on = swordOn;
    swordUp_.time = swordTime;
    if (swordUp_.advance(step) == PlayerRules::PowerUp::Tick::Expired) {
        swordOn = false;
        fadePicture(sword);
    } else if (sword && swordOn) {
        sword->setVisible(swordUp_.time >= PlayerRules::BLINK_STEPS || swordUp_.pictureVisible);
    }
    swordTime = swordUp_.time;

    damageDelay -= step;
    superArmor -= step;
    // The window ran out without a bomb: clearRed() would have lowered inRed and spared the
    // player.
    if (damageDelay <= 0 && inRed) {
        takeDamage();
        inRed = false;
    }
    // Flipping the flag each frame makes the figure flicker while it cannot be hit.
    if (superArmor > 0 || damageDelay > 0)
        armatureVisible = !armatureVisible;
    else
        armatureVisible = true;

    // Animations run on passedTime, not on the step unit used above. An exception from the bomb or
    // its listeners ends here, so sub and the figure still advance.
    const double dt = Level::passedTime;
    if (bomb) {
        try {
            bomb->advanceTime(dt);
        } catch (const std::exception&) {
        }
    }
    if (sub) {
        try {
            sub->advanceTime(dt);
        } catch (const std::exception&) {
        }
    }
    if (armature) armature->advanceTime(dt);
}

void Player::timePattern() {
    if (dead || Game::gameover) return;
    if (Options::pacifistMode && !Options::survivalMode) return;
    shoot();
}

// ---------------------------------------------------------------- damage and death

bool Player::hittable() const {
    // Strictly below zero: a timer at exactly 0 does not count yet, though hit() turns away only
    // values above 0.
    return superArmor < 0 && damageDelay < 0 && !dead;
}

// Returns true when the hit counted, by damage or by an opened window; invincibility, armour, a
// window already open or death turn it away.
bool Player::hit() {
    if (Debug::invincibility) return false;
    if (superArmor > 0 || damageDelay > 0 || dead) return false;
    Level* level = Level::instance;
    if (level) level->perfect2 = false;
    if (PlayerRules::directDamage(Game::bombs, Options::players, aliveCount())) {
        damageDelay = 0;
        takeDamage();
        return true;
    }
    if (level) level->perfect = false;
    const bool group = Options::players > 1;
    damageDelay = PlayerRules::bombWindow(group, HP, maxHP, Game::bombs, Options::difficulty, perk);
    sound(318, 0);
    // Enemies slow down for the window; clearRed() or takeDamage() sets the speed again.
    Options::setEnemySpeed(0.1);
    deathWave("Wave", 0.9, 0.6);
    sound(71, 0);
    inRed = true; // before the glow, which lasts while the window does
    // The window's steps are divided by 60 for the tint: 30 steps give 0.5.
    Effects::redTint2(*this, damageDelay / 60, 5);
    Effects::screenShake(5);
    if (Options::difficulty == Options::NORMAL) floatText(Strings::get("bombChance"), 22);
    return true;
}

void Player::takeDamage() {
    Level* level = Level::instance;
    deathWave("Wave", 0.9, 0.6);
    if (level) level->perfect = false;
    Game::addCombo(-10);
    sound(8, 0);
    Effects::screenShake(7);
    for (double s : {3.0, 3.5, 4.0})
        Effects::redTint(*this, s);
    deathWave("YellowWave", 3.5, 1.5);
    if (!Options::infiniteHealth) {
        HP -= 1;
        if (HUD* h = hud()) h->loseHeart();
    }
    Options::setEnemySpeed();
    // Asked before die() lowers the count, so the last player's last heart gives the long flash.
    Effects::redFlash(HP <= 0 && aliveCount() <= 1 ? 2.5 : 0.3);
    const int bullets = level ? level->bulletCount : 0;
    // In a bonus the last living player does not die at 0 HP: with two players the first to fall
    // dies, while the second gets INFINITE_ARMOR and failBonus() is called.
    if (HP <= 0 && (!Game::isBonus || aliveCount() > 1)) {
        Achievements::unlock(Achievements::medal("die999"), bullets);
        die();
        face("dead");
    } else if (HP <= 0) {
        Achievements::unlock(Achievements::medal("die999"), bullets);
        superArmor = INFINITE_ARMOR;
        if (level) level->failBonus();
    } else {
        superArmor = PlayerRules::damageArmor(perk);
        face(HP == 1 ? "last" : "hurt");
    }
}

// Turning everything on for a revival includes the white bars; the next applyCharges() settles
// which of them should show.
void Player::showGauges(bool on) {
    for (pf::DisplayObject* o :
         {static_cast<pf::DisplayObject*>(chargeRing1), static_cast<pf::DisplayObject*>(chargeBar1),
          static_cast<pf::DisplayObject*>(chargeBar2), static_cast<pf::DisplayObject*>(chargeBar1B),
          static_cast<pf::DisplayObject*>(chargeBar2B), static_cast<pf::DisplayObject*>(chargeText1),
          static_cast<pf::DisplayObject*>(chargeText2)})
        if (o) o->setVisible(on);
}

void Player::die() {
    mainCharge = subCharge = 0;
    dead = true;
    inRed = false;
    // Lowered before the test below: the last player takes it from 1 to 0, which ends the game.
    --Game::playersAlive;
    Options::setEnemySpeed();
    if (Game::playersAlive <= 0) {
        Game::gameover = true;
        if (!Options::survivalMode)
            if (HUD* h = hud()) h->showRank("F");
    }
    if (armature) armature->play("die");
    if (i2) i2->setVisible(false);
    if (dieSound != 0) sound(dieSound, 0);
    if (swordOn) {
        // The flag goes off along with the picture, so a later pickup counts as fresh.
        swordOn = false;
        fadePicture(sword);
    }
    if (shieldOn) {
        shieldOn = false;
        fadePicture(shield);
    }
    deathAnimation();
}

void Player::deathAnimation() {
    showGauges(false);
    dying_ = true;
    if (!armature || !realClock()) {
        afterDeath();
        return;
    }
    armature->setAlpha(0.99f);
    realClock()->tween(*armature, 0.7).to("alpha", 0).transition(pf::Transitions::EASE_IN).onComplete([this] {
        afterDeath();
    });
}

void Player::afterDeath() {
    // A heart item may have revived the player during the fade: the end of the fade then leaves it be.
    if (!dying_) return;
    dying_ = false;
    if (!dead) return;
    if (Options::players > 1) {
        if (armature) {
            armature->setAlpha(1);
            armature->play("idle");
        }
        superArmor = INFINITE_ARMOR;
        ghostMode = true;
        if (hitCircle && !halo) {
            halo = &hitCircle->addChild(picture("Halo", 0.3f, 0.99f));
            halo->setPosition(0, -40);
        }
    }
    // Everything below is the end of the level, reached only when nobody is left alive.
    if (Game::playersAlive > 0) return;
    Dialogue::bombflag += Game::bombs;
    Level* level = Level::instance;
    const bool complete = Game::isBonus || Options::survivalMode;
    MainMenu::levelComplete = complete;
    // Players who fall together each end their fade here: the ending already up is not shown again.
    // A different one still is (the last player lost after "LevelComplete" fails the level).
    if (!level || level->lastText == (complete ? "LevelComplete" : "LevelFailed")) return;
    if (Game::isBonus) level->createText("BonusFailed");
    level->createText(complete ? "LevelComplete" : "LevelFailed");
}

// Only for a dead player: it raises playersAlive without a check of its own, so calling it on a
// living one would count that player twice. HP comes back as 1, whatever maxHP is.
void Player::revive() {
    face("heal");
    dying_ = false;
    if (armature) {
        // Drops an unfinished fade, which would go on lowering alpha after the reset.
        if (realClock()) realClock()->removeTweens(*armature);
        armature->setAlpha(1);
        armature->play("idle");
    }
    dead = false;
    HP = 1;
    showGauges(true);
    floatText("REVIVE!", 21);
    {
        // The pulse starts at the bullet origin: put it on the player for this one.
        const double ox = Bullet::originX, oy = Bullet::originY;
        Bullet::setOrigin(px(), py());
        bulletWave("WhiteGlow", 2.8);
        // The origin is shared by the bullet code, so it is put back at once.
        Bullet::setOrigin(ox, oy);
    }
    deathWave("Wave", 1, 0.9);
    deathWave("Wave", 1.7, 0.7);
    sound(311, 0);
    ++Game::playersAlive;
    superArmor = PlayerRules::spawnArmor(perk);
    if (i2) i2->setVisible(true);
    if (halo) {
        halo->removeFromParent();
        // Cleared so that afterDeath() can hang a new one at the next death.
        halo = nullptr;
    }
    ghostMode = false;
    Options::setEnemySpeed();
}

void Player::kill() {
    if (killed) return;
    if (hitCircle) {
        hitCircle->removeFromParent();
        hitCircle.reset();
        // Both were children of the circle and went with it.
        i2 = nullptr;
        halo = nullptr;
    }
    for (pf::Juggler* j : {Game::gameJuggler3.get(), Game::gameJuggler.get()})
        if (j) j->removeTweens(*this);
    if (bomb) bomb->removeFromParent();
    if (sub) sub->removeFromParent();
    teardown();
}
