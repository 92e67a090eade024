#pragma once
// The arithmetic and the decisions of the foe and boss bases, apart from the objects that carry them out,
// so each rule reads in one place: difficulty tests, power-up rolls, the boss coin shower, the firing
// zone, sway, bullet-mode bounds, time-out flights and the boss's phase rules.
#include <string_view>

enum class PowerUp { None, Sword, Shield, Star, Bomb, Heart };

// The drop settings a roll reads (the options, gathered so the rolls can be tested on their own).
struct DropSwitches {
    bool sword = false, shield = false, star = false, bomb = false, heart = false;
    bool moreDrops = false;
    bool survival = false;
    double dropRate = 2;
};

// What one boss coin shower drops, in order: copper, silver, gold, green gems, blue gems, then one last
// single item (the power-up, or one more gem of the kind dropped last).
struct CoinShower {
    int copper = 6, silver = 5, gold = 4;
    int green = 0, blue = 0;
    PowerUp powerUp = PowerUp::None;
    bool lastGemBlue = false;
};

// Bounds of a foe in bullet mode, cut to integers as the fields that hold them.
struct BulletModeLimits {
    int limitX = 0, limitY = 0, limitX2 = 0, limitY2 = 0;
    bool outside(double x, double y) const { return y < limitY2 || y > limitY || x > limitX || x < limitX2; }
};

class FoeRules {
public:
    static bool isNormal(std::string_view difficulty);
    // True on the two upper difficulties.
    static bool isHard(std::string_view difficulty);
    static bool isHell(std::string_view difficulty);

    // Chance of the bonus power-up every foe rolls for at set-up.
    static double bonusChance(int score, const DropSwitches& drops);
    // The set-up roll: a kind drawn only when the chance comes up, kept only when its condition holds.
    static PowerUp rollFoeBonus(int score, const DropSwitches& drops);
    // The boss shower's roll: chance 0.4 x drop rate (doubled with more drops), options only.
    static PowerUp rollBossPowerUp(const DropSwitches& drops);
    static CoinShower coinShower(int world, PowerUp picked);

    // Whether a scored foe at (x, y) may attack: inside x -15..815 and y -15..450.
    static bool insideFiringZone(double x, double y);
    // The sway offset of one frame on one axis (none when the speed is 0).
    static double swayStep(double age, double swaySpeed, double swayDistance, double step);
    static BulletModeLimits bulletModeLimits(double radius);
    // Seconds of game clock a time-out flight from y to -100 takes.
    static double timeOutSeconds(double y);
    // Whether a player at squared distance d2 touches a foe.
    static bool touches(double d2, double collisionRadius, double radius);

    // Hit points of a boss phase.
    static double phaseHP(double patternHP, int offset);
    // The phase a boss starts at when the run starts at a later wave.
    static int bossStartPhase(int startWave);
    // Whether a boss whose phase has just ended goes on to another one (else it dies for good).
    static bool bossGoesOn(int patternNumber, int bonus, bool gameover, bool isBonus, int startWave, bool allBonus);
    // Bullets of a boss's final burst on a difficulty: 600, 1000 or 1400.
    static int deathBurstBullets(std::string_view difficulty);

private:
    static PowerUp pick(int k, const DropSwitches& drops, bool bossShower);
};
