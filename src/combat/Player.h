#pragma once
// Base of the eight playable characters: set-up per slot and control kind, movement and focus, charges
// and gauges, power-ups, the shared bomb sequence, the bomb-chance window, damage, death, ghosts and
// revival. A character sets its contract fields, calls init(slot) and overrides shoot().
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/PlayerRules.h"
#include "core/Effects.h"
#include "core/Entity.h"
#include "platform/armature/Armature.h"
#include "platform/armature/ArmatureFactory.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class Bullet;
class Foe;

class Player : public Entity {
public:
    static constexpr double INFINITE_ARMOR = std::numeric_limits<double>::infinity();

    // Hearts of a full player; every init sets it, so all players share one value.
    static inline int maxHP = 3;
    // Position of the player that moved last (the pointer drag starts from it).
    static inline double lastX = 0;
    static inline double lastY = 0;

    // A bare player: nothing is built until init (tests and characters call it).
    Player();
    // The roster's character `character` with its table values for slot `slot` (the level's stand-in
    // for a character whose class is not written yet).
    Player(int slot, int character);
    ~Player() override;

    // The character of roster index `character` for a player slot.
    static std::unique_ptr<Player> create(int character, int slot);

    // ---- contract fields, set by the character before init ----
    std::string graphic;
    std::string subGraphic;
    std::string bombGraphic;
    double gxo = 0, gyo = 0;
    double maxSpeed = 10;
    double mainChargeSpeed = 1, subChargeSpeed = 0.16;
    int dieSound = 0;
    int hitSound = 0;
    std::vector<std::string> SkinParts;
    std::string SkinPath;
    // Roster index (the slot's entry of `player` of Options).
    int character = 0;

    // ---- state ----
    int playerNo = 0;
    int& slot = playerNo; // the level's name for it
    int HP = 3;
    std::string perk;
    double perkVal = 0;
    std::string controls = "mouse";
    int gamepadNo = -1;
    double damageMultiplier = 1;
    std::vector<std::string> graphic2;
    double mainCharge = 0, subCharge = 0;
    double maxCharge = PlayerRules::MAX_CHARGE;
    int subType = 0;
    double cooldown = 0, cooldown2 = 0;
    double shotBoost = 1;
    bool shieldOn = false, swordOn = false;
    double shieldTime = 0, swordTime = 0;
    double superArmor = PlayerRules::SPAWN_ARMOR;
    double damageDelay = 0;
    bool inRed = false;
    bool& redActive = inRed; // the level's name for it
    // A bomb animation of this player runs.
    bool bombActive = false;
    double respawnTimer = 0;
    bool ghostMode = false;
    bool movingLeft = false, movingRight = false;
    double padding = PlayerRules::PADDING;
    double deadzone = PlayerRules::DEAD_ZONE;
    double mouseTimeout = PlayerRules::MOUSE_TIMEOUT;
    bool mainBeep = true, subBeep = true;

    // Visibility of the armature; the game root sets it when pausing so a blinking player shows.
    class VisibleFlag {
    public:
        explicit VisibleFlag(Player& p) : p_(p) {}
        VisibleFlag& operator=(bool v);
        operator bool() const { return value_; }

    private:
        Player& p_;
        bool value_ = true;
    };
    VisibleFlag armatureVisible{*this};

    // The bomb and sub-weapon animations, owned here and shown as borrowed children (null when none);
    // the player's own figure is the entity's `armature`.
    std::unique_ptr<pf::Armature> bomb;
    std::unique_ptr<pf::Armature> sub;
    // Pictures, owned by the display tree (null until built or after removal).
    pf::Image* shield = nullptr;
    pf::Image* sword = nullptr;
    pf::Image* halo = nullptr;
    pf::Image* i2 = nullptr;
    pf::Image* chargeRing1 = nullptr;
    pf::Image *chargeBar1 = nullptr, *chargeBar2 = nullptr, *chargeBar1B = nullptr, *chargeBar2B = nullptr;
    pf::TextField *chargeText1 = nullptr, *chargeText2 = nullptr;
    // Follows the hit point on the bullet-wave layer; holds the hit dot and the halo.
    std::unique_ptr<pf::Sprite> hitCircle;

    // ---- operations ----
    void init(int slot);
    void setSkin();
    virtual void setControls(const std::string& kind);
    std::string getControl() const;
    virtual void processInputs();
    void getShield();
    virtual void grazeEffect(Bullet& bullet);
    virtual void shoot() {}

    void getHeart();
    void getBomb();
    void getSword();
    bool bombConditions(const std::string& kind, int pad);
    // The shared start of a bomb; the character has built `bomb` and placed it.
    void initBomb(std::function<void(const pf::ArmatureEvent&)> frameEvent,
                  std::function<void()> endEvent = nullptr);
    void update() override;
    virtual bool hittable() const;
    bool canBeHit() const { return hittable(); }
    virtual bool hit();
    void takeDamage();
    void die();
    void revive();
    void deathAnimation();
    void afterDeath();
    void timePattern() override;
    void kill() override;
    static void clearRed();

    // Consumes the sub-weapon input for this player's controls (keys, double click, controller press); the
    // touch toggle stays on, so the sub-weapon is wanted again once its cooldown ends.
    void consumeSub();
    // A character's bomb, in the shared order: bullets cleared for the roster's bullet-free steps, the
    // animation built from `factory`, the roster's invulnerability for every living player, placed at
    // (x, y) at `scale`, started through initBomb, then its start sound (0: none) and a shake of 3;
    // with `soundFirst` the sound and the shake come before the start.
    void launchBomb(pf::ArmatureFactory& factory, float scale, double x, double y,
                    std::function<void(const pf::ArmatureEvent&)> frameEvent,
                    std::function<void()> endEvent = nullptr, int startSound = 0, bool soundFirst = false);
    // Takes `sub` off the player (safe inside its own events).
    void endSub();
    // Builds an armature of the players' factory (a stand-in when the name is unknown).
    static std::unique_ptr<pf::Armature> buildPlayerArmature(const std::string& name);
    // Dresses a character's figure in costume `skin` (1 to 4): each of its costume parts shows that
    // costume's piece from the players' data set. The menus dress their costume pictures the same way.
    static void wearCostume(pf::Armature& figure, const std::string& graphic, const std::vector<std::string>& parts,
                            const std::string& path, int skin);

    // Where the player is, as doubles.
    double px() const { return x(); }
    double py() const { return y(); }
    void moveTo(double nx, double ny) { setPosition(float(nx), float(ny)); }

protected:
    // Sounds go through here; weapons play in the player category (1), the base's own sounds plainly (0).
    static void sound(int id, int category = 1);
    // A floating text over the player.
    void floatText(const std::string& text, int size);
    // The player's HUD portrait.
    void face(const char* mood);
    // Fades a power-up picture out and drops it.
    void fadePicture(pf::Image*& picture);
    void placeHitCircle();
    void playMove(const char* animation);
    PlayerRules::Charge mainGauge_, subGauge_;
    PlayerRules::PowerUp shieldUp_, swordUp_;

private:
    void buildDisplay();
    void showGauges(bool on);
    void applyCharges(double step);
    bool dying_ = false;
    int shownMain_ = 0, shownSub_ = 0;
    std::function<void()> bombEnd_;
    // Armatures that ended inside their own event, freed at the next update.
    std::vector<std::unique_ptr<pf::Armature>> retired_;
    bool initDone_ = false;
};
