#pragma once
// The projectile type table (player shots first, then foe bullets) and the stock bullet behaviours.
// Records are constant data; projectiles keep a pointer to the record they were made from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

class Bullet;

struct ProjectileType {
    std::string_view name = {};
    std::string_view graphic = {}; // texture in atlas 4
    double scale = 0;
    double radius = 0; // px
    double spin = 0;   // radians per step
    bool pulsate = false;
    int score = 10;
    int space = 0; // removal margin beyond the field, px
    // Player-shot records only.
    bool shot = false;
    double damage = 0;
    std::string_view spark = {}; // empty: no spark
    double scale2 = 0;
};

// One value of a behaviour's parameter list: a number (flags are 0 or 1), a projectile record or a text
// (a graphic name; the text must outlive the list, as literals do).
class BehaviorParam {
public:
    enum class Kind : std::uint8_t { Number, Type, Text };

    constexpr BehaviorParam() : num_(0) {}
    constexpr BehaviorParam(double v) : num_(v) {}
    constexpr BehaviorParam(int v) : num_(v) {}
    constexpr BehaviorParam(bool v) : num_(v ? 1 : 0) {}
    constexpr BehaviorParam(const ProjectileType& t) : type_(&t), kind_(Kind::Type) {}
    constexpr BehaviorParam(const char* text) : text_(text), kind_(Kind::Text) {}

    Kind kind() const { return kind_; }
    double num() const { return kind_ == Kind::Number ? num_ : 0; }
    bool flag() const { return num() != 0; }
    const ProjectileType* type() const { return kind_ == Kind::Type ? type_ : nullptr; }
    std::string_view text() const {
        return kind_ == Kind::Text && text_ ? std::string_view(text_) : std::string_view();
    }
    // Behaviours that keep state in their own list write numbers back.
    void setNum(double v) {
        num_ = v;
        kind_ = Kind::Number;
    }

private:
    union {
        double num_;
        const ProjectileType* type_;
        const char* text_;
    };
    Kind kind_ = Kind::Number;
};

// A behaviour's parameter list, kept inline in the bullet (no allocation). Reading past its end gives 0,
// so optional trailing flags may be left out.
class BehaviorParams {
public:
    static constexpr std::size_t CAPACITY = 8;

    BehaviorParams() = default;
    BehaviorParams(std::initializer_list<BehaviorParam> values);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const BehaviorParam& operator[](std::size_t k) const { return k < size_ ? values_[k] : none_; }
    double num(std::size_t k) const { return (*this)[k].num(); }
    bool flag(std::size_t k) const { return (*this)[k].flag(); }
    // Writes a number at k (growing the list up to k when needed; ignored past the capacity).
    void setNum(std::size_t k, double v);
    void push(BehaviorParam p);

private:
    static constexpr BehaviorParam none_{};
    // The count before the values: every read checks it, and a behaviour reading its first few values
    // then stays on one cache line.
    std::uint8_t size_ = 0;
    std::array<BehaviorParam, CAPACITY> values_{};
};

// A bullet behaviour: run every frame after the motion step (or on the pattern tick as a second one).
using BulletBehavior = void (*)(Bullet&, BehaviorParams&);

class Bullets {
public:
    static constexpr std::size_t SHOT_RECORDS = 35;
    static constexpr std::size_t RECORDS = 169;

    // One record a row, in table order: shots 0 to 34, foe bullets 35 to 168.
    // clang-format off
    static constexpr ProjectileType table[RECORDS] = {
        {.name = "sword", .graphic = "Sword", .scale = 0.9, .radius = 2, .space = 300, .shot = true, .damage = 5.8, .spark = "pow1", .scale2 = 0.45},
        {.name = "sword2", .graphic = "Sword2", .scale = 0.9, .radius = 3, .space = 10, .shot = true, .damage = 5, .spark = "ball1", .scale2 = 0.5},
        {.name = "sword4", .graphic = "Sword2", .scale = 0.9, .radius = 3, .space = 10, .shot = true, .damage = 5.6, .spark = "ball1", .scale2 = 0.5},
        {.name = "sword5", .graphic = "Sword3", .scale = 0.9, .radius = 3, .space = 10, .shot = true, .damage = 5, .spark = "pow2", .scale2 = 0.5},
        {.name = "zelvOrange", .graphic = "Flame1", .scale = 0.9, .radius = 2, .shot = true, .damage = 4.3, .spark = "ball2", .scale2 = 0.4},
        {.name = "zelvWhite", .graphic = "Flame2", .scale = 0.9, .radius = 2, .shot = true, .damage = 6.4, .spark = "glow2", .scale2 = 0.45},
        {.name = "zelvBall", .graphic = "ZelvBall", .scale = 0.5, .radius = 33, .spin = 0.2, .pulsate = true, .shot = true, .damage = 40, .spark = "ball2", .scale2 = 0.8},
        {.name = "zelvBall2", .graphic = "ZelvBall2", .scale = 0.4, .radius = 16, .spin = 0.2, .pulsate = true, .space = 150, .shot = true, .damage = 18, .spark = "ball2", .scale2 = 0.7},
        {.name = "zelvBall3", .graphic = "ZelvBall", .scale = 0.4, .radius = 28, .spin = 0.2, .pulsate = true, .shot = true, .damage = 15, .spark = "ball2", .scale2 = 0.8},
        {.name = "kestorBullet", .graphic = "Bullet", .scale = 0.9, .radius = 2, .shot = true, .damage = 3.9, .spark = "ball2", .scale2 = 0.4},
        {.name = "kestorLazor", .graphic = "Lazor", .scale = 0.9, .radius = 2, .space = 40, .shot = true, .damage = 11, .spark = "ball1", .scale2 = 0.6},
        {.name = "kestorCluster", .graphic = "ClusterBomb", .scale = 0.5, .radius = 25, .spin = 0.005, .shot = true, .damage = 10},
        {.name = "kestorAim", .graphic = "Aim1", .scale = 0.7, .radius = 0, .shot = true, .damage = 0},
        {.name = "arrow", .graphic = "Arrow", .scale = 0.9, .radius = 2, .shot = true, .damage = 6, .spark = "pow1", .scale2 = 0.5},
        {.name = "imriLeaf", .graphic = "Leaf2", .scale = 0.9, .radius = 2, .shot = true, .damage = 2, .spark = "sparks4", .scale2 = 0.45},
        {.name = "imriLeafBig", .graphic = "Leaf3", .scale = 0.5, .radius = 17, .shot = true, .damage = 15, .spark = "sparks4", .scale2 = 0.6},
        {.name = "imriAim", .graphic = "Aim2", .scale = 0.7, .radius = 0, .shot = true, .damage = 0},
        {.name = "tumbStar", .graphic = "TumbStar", .scale = 0.85, .radius = 2, .space = 30, .shot = true, .damage = 2.8, .spark = "ball1", .scale2 = 0.45},
        {.name = "tumbStar2", .graphic = "TumbStar", .scale = 0.85, .radius = 2, .space = 30, .shot = true, .damage = 4.2, .spark = "ball1", .scale2 = 0.45},
        {.name = "tumbStarMedium", .graphic = "TumbStarMedium", .scale = 0.62, .radius = 15, .space = 40, .shot = true, .damage = 8, .spark = "ball1", .scale2 = 0.7},
        {.name = "tumbStarBig", .graphic = "TumbStarBig", .scale = 0.66, .radius = 25, .space = 55, .shot = true, .damage = 20, .spark = "ball1", .scale2 = 0.8},
        {.name = "tumbStarBig2", .graphic = "TumbStarBig", .scale = 0.77, .radius = 27, .spin = 0.06, .space = 55, .shot = true, .damage = 30, .spark = "ball1", .scale2 = 0.8},
        {.name = "knife", .graphic = "Knife", .scale = 0.9, .radius = 2, .shot = true, .damage = 5.6, .spark = "pow1", .scale2 = 0.45},
        {.name = "knife2", .graphic = "Knife2", .scale = 0.9, .radius = 2, .shot = true, .damage = 3.8, .spark = "pow2", .scale2 = 0.5},
        {.name = "dryFlame", .graphic = "TumbFlame", .scale = 0.9, .radius = 2, .shot = true, .damage = 3, .spark = "ball2", .scale2 = 0.4},
        {.name = "dryFlame2", .graphic = "Flame1", .scale = 0.9, .radius = 2, .shot = true, .damage = 3, .spark = "ball2", .scale2 = 0.5},
        {.name = "sword3", .graphic = "Sword3", .scale = 0.9, .radius = 3, .space = 40, .shot = true, .damage = 9, .spark = "glow1", .scale2 = 0.5},
        {.name = "carrotBunny", .graphic = "Carrot2", .scale = 0.9, .radius = 2, .shot = true, .damage = 2.8, .spark = "sparks3", .scale2 = 0.45},
        {.name = "fireBunny", .graphic = "Flame2", .scale = 0.8, .radius = 2, .shot = true, .damage = 3, .spark = "sparks1", .scale2 = 0.45},
        {.name = "ballBunny", .graphic = "BunnyBall", .scale = 0.6, .radius = 18, .spin = 0.3, .pulsate = true, .space = 150, .shot = true, .damage = 5, .spark = "glow2", .scale2 = 0.6},
        {.name = "quorlFire", .graphic = "BlueFire", .scale = 1, .radius = 2, .shot = true, .damage = 5.8, .spark = "ball3", .scale2 = 0.45},
        {.name = "quorlNote", .graphic = "Note1", .scale = 0.7, .radius = 5, .space = 30, .shot = true, .damage = 4, .spark = "sparks2", .scale2 = 0.5},
        {.name = "quorlNote2", .graphic = "Note2", .scale = 0.7, .radius = 5, .space = 30, .shot = true, .damage = 4, .spark = "sparks2", .scale2 = 0.5},
        {.name = "quorlAim", .graphic = "Aim3", .scale = 0.7, .radius = 0, .space = 500, .shot = true, .damage = 0},
        {.name = "shieldShot", .graphic = "ShieldShot", .scale = 0.6, .radius = 2, .shot = true, .damage = 3},
        {.name = "emptyBullet", .graphic = "WhiteDot", .scale = 0, .radius = 0},
        {.name = "emptyBulletBig", .graphic = "WhiteDot", .scale = 0, .radius = 0, .space = 70},
        {.name = "emptyBulletBig2", .graphic = "WhiteDot", .scale = 0, .radius = 0, .space = 150},
        {.name = "emptyBulletBig3", .graphic = "WhiteDot", .scale = 0, .radius = 0, .space = 110},
        {.name = "whiteDot", .graphic = "WhiteDot", .scale = 0.6, .radius = 4},
        {.name = "whiteWeb", .graphic = "WhiteWeb", .scale = 0.6, .radius = 5},
        {.name = "paleDot", .graphic = "PaleDot", .scale = 0.6, .radius = 4, .pulsate = true},
        {.name = "paleBall", .graphic = "PaleBall", .scale = 0.6, .radius = 11, .spin = 0.03, .pulsate = true, .score = 30},
        {.name = "rainbowBall", .graphic = "RainbowBall", .scale = 0.6, .radius = 24, .pulsate = true, .score = 60},
        {.name = "whiteGlow", .graphic = "WhiteGlow", .scale = 0.6, .radius = 5, .space = 20},
        {.name = "cactus", .graphic = "Cactus", .scale = 0.6, .radius = 5.5},
        {.name = "snowflakeWhite", .graphic = "SnowflakeWhite", .scale = 0.6, .radius = 6, .spin = 0.02},
        {.name = "snowflakeWhite2", .graphic = "SnowflakeWhite2", .scale = 0.6, .radius = 6, .spin = 0.03},
        {.name = "feather", .graphic = "Feather2", .scale = 0.5, .radius = 4},
        {.name = "rainbowDots", .graphic = "RainbowDots", .scale = 0.6, .radius = 14, .spin = 0.12, .score = 40},
        {.name = "wind", .graphic = "Wind", .scale = 0.6, .radius = 6, .spin = -0.07},
        {.name = "greenThorn", .graphic = "GreenThorn", .scale = 0.6, .radius = 5.5},
        {.name = "greenLong", .graphic = "GreenLong", .scale = 0.6, .radius = 4, .space = 20},
        {.name = "greenDot", .graphic = "GreenDot", .scale = 0.6, .radius = 4},
        {.name = "greenBall", .graphic = "GreenBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "greenGlow", .graphic = "GreenGlow", .scale = 0.6, .radius = 5, .pulsate = true, .space = 20},
        {.name = "greenOrbit", .graphic = "GreenOrbit", .scale = 0.5, .radius = 6, .spin = 0.04, .score = 15},
        {.name = "leaf", .graphic = "Leaf", .scale = 0.5, .radius = 4},
        {.name = "bigLeaf", .graphic = "BigLeaf", .scale = 0.55, .radius = 8, .score = 15},
        {.name = "lilypad", .graphic = "Pad", .scale = 0.6, .radius = 11, .spin = 0.07, .score = 15},
        {.name = "clover", .graphic = "Clover", .scale = 0.6, .radius = 4, .spin = 0.04},
        {.name = "redCoralBig", .graphic = "RedCoralBig", .scale = 0.55, .radius = 10, .spin = 0.16, .score = 15},
        {.name = "paleCoralBig", .graphic = "PaleCoralBig", .scale = 0.55, .radius = 10, .spin = 0.14, .score = 15},
        {.name = "redCoral", .graphic = "RedCoral", .scale = 0.55, .radius = 7, .spin = 0.31},
        {.name = "paleCoral", .graphic = "PaleCoral", .scale = 0.55, .radius = 7, .spin = 0.27},
        {.name = "pinkCoral", .graphic = "PinkCoral", .scale = 0.55, .radius = 7, .spin = 0.24},
        {.name = "greenCoral", .graphic = "GreenCoral", .scale = 0.55, .radius = 7, .spin = 0.22},
        {.name = "blueCoral", .graphic = "BlueCoral", .scale = 0.55, .radius = 7, .spin = 0.2},
        {.name = "topazSmall", .graphic = "TopazSmall", .scale = 0.5, .radius = 4.5, .pulsate = true},
        {.name = "topazBig", .graphic = "TopazBig", .scale = 0.5, .radius = 6, .pulsate = true, .score = 15},
        {.name = "yellowthunder", .graphic = "Thunderbolt", .scale = 0.5, .radius = 6},
        {.name = "spore", .graphic = "Spore", .scale = 0.6, .radius = 4},
        {.name = "yellowDot", .graphic = "YellowDot", .scale = 0.5, .radius = 4},
        {.name = "yellowSquare", .graphic = "YellowSquare", .scale = 0.6, .radius = 6},
        {.name = "yellowRectangle", .graphic = "YellowRectangle", .scale = 0.6, .radius = 5},
        {.name = "yellowTriangle", .graphic = "YellowTriangle", .scale = 0.6, .radius = 7, .spin = 0.03, .score = 15},
        {.name = "yellowHexagon", .graphic = "YellowHexagon", .scale = 0.6, .radius = 13, .spin = 0.02, .score = 20},
        {.name = "yellowHuge", .graphic = "HugeYellow", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50},
        {.name = "yellowBall", .graphic = "YellowBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "yellowBall2", .graphic = "YellowBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30, .space = 9999},
        {.name = "yellowSword", .graphic = "YellowSword", .scale = 0.55, .radius = 6},
        {.name = "yellowShuriken", .graphic = "YellowShuriken", .scale = 0.6, .radius = 6, .spin = 0.1},
        {.name = "yellowThorn", .graphic = "YellowThorn", .scale = 0.6, .radius = 5.5, .pulsate = true},
        {.name = "yellowWeb", .graphic = "YellowWeb", .scale = 0.6, .radius = 5},
        {.name = "yellowRing", .graphic = "YellowRing", .scale = 0.6, .radius = 15, .score = 25},
        {.name = "yellowStar", .graphic = "YellowStar", .scale = 0.6, .radius = 6, .spin = 0.06, .score = 15},
        {.name = "yellowStar2", .graphic = "YellowStar", .scale = 0.6, .radius = 6, .spin = -0.06, .score = 15},
        {.name = "paleStar", .graphic = "PaleStar", .scale = 0.6, .radius = 6, .spin = 0.04, .score = 15},
        {.name = "yellowStarBig", .graphic = "YellowStarBig", .scale = 0.6, .radius = 12, .spin = 0.03, .score = 30},
        {.name = "yellowStarBig2", .graphic = "YellowStarBig", .scale = 0.6, .radius = 12, .spin = -0.03, .score = 30},
        {.name = "paleStarBig", .graphic = "PaleStarBig", .scale = 0.6, .radius = 12, .spin = 0.02, .score = 30},
        {.name = "paleStarBig2", .graphic = "PaleStarBig", .scale = 0.6, .radius = 12, .spin = 0.02, .score = 30, .space = 60},
        {.name = "orangeBall", .graphic = "OrangeBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "orangeBallGlow", .graphic = "OrangeBallGlow", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30, .space = 15},
        {.name = "orangeBallGlow2", .graphic = "OrangeBallGlow", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30, .space = 110},
        {.name = "orangeThorn", .graphic = "OrangeThorn", .scale = 0.6, .radius = 5.5},
        {.name = "orangeLeaf", .graphic = "OrangeLeaf", .scale = 0.5, .radius = 4},
        {.name = "orangeDot", .graphic = "OrangeDot", .scale = 0.5, .radius = 4},
        {.name = "orangeDot2", .graphic = "OrangeDot", .scale = 0.5, .radius = 4, .space = 90},
        {.name = "orangeDot3", .graphic = "OrangeDot", .scale = 0.5, .radius = 4, .space = 230},
        {.name = "carrot", .graphic = "Carrot", .scale = 0.5, .radius = 4.5},
        {.name = "orangeLong", .graphic = "OrangeLong", .scale = 0.6, .radius = 4.5},
        {.name = "orangeWave", .graphic = "OrangeWave", .scale = 0.6, .radius = 8, .pulsate = true, .score = 15},
        {.name = "orangeWave2", .graphic = "OrangeWave", .scale = 0.6, .radius = 8, .pulsate = true, .score = 15, .space = 230},
        {.name = "orangeDiamond", .graphic = "OrangeDiamond", .scale = 0.6, .radius = 5.5},
        {.name = "orangeHuge", .graphic = "HugeOrange", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50},
        {.name = "orangeHuge2", .graphic = "HugeOrange", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50, .space = 120},
        {.name = "orangeHuge3", .graphic = "HugeOrange", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50, .space = 520},
        {.name = "fireball", .graphic = "Fireball", .scale = 0.6, .radius = 6, .spin = -0.08},
        {.name = "bigFireball", .graphic = "BigFireball", .scale = 0.6, .radius = 12, .spin = -0.1, .score = 20},
        {.name = "orangeBigLeaf", .graphic = "OrangeBigLeaf", .scale = 0.55, .radius = 8, .score = 15},
        {.name = "orangeGiga", .graphic = "OrangeGiga", .scale = 0.6, .radius = 40, .pulsate = true, .score = 75},
        {.name = "rubySmall", .graphic = "RubySmall", .scale = 0.5, .radius = 4.5, .pulsate = true},
        {.name = "rubyBig", .graphic = "RubyBig", .scale = 0.5, .radius = 6, .pulsate = true, .score = 15},
        {.name = "redHeart", .graphic = "RedHeart", .scale = 0.6, .radius = 5.5},
        {.name = "redDot", .graphic = "RedDot", .scale = 0.6, .radius = 4},
        {.name = "redWeb", .graphic = "RedWeb", .scale = 0.6, .radius = 5},
        {.name = "redLong", .graphic = "RedLong", .scale = 0.6, .radius = 4.5},
        {.name = "redDiamond", .graphic = "RedDiamond", .scale = 0.6, .radius = 5, .pulsate = true},
        {.name = "redGlow", .graphic = "RedGlow", .scale = 0.6, .radius = 4, .pulsate = true},
        {.name = "redWave", .graphic = "RedWave", .scale = 0.6, .radius = 8, .pulsate = true, .score = 15},
        {.name = "redWave2", .graphic = "RedWave", .scale = 0.6, .radius = 8, .pulsate = true, .score = 15, .space = 230},
        {.name = "redOrbit", .graphic = "RedOrbit", .scale = 0.5, .radius = 6, .spin = 0.04, .score = 15},
        {.name = "redThorn", .graphic = "RedThorn", .scale = 0.6, .radius = 5.5},
        {.name = "redSquare", .graphic = "RedSquare", .scale = 0.6, .radius = 6},
        {.name = "redRectangle", .graphic = "RedRectangle", .scale = 0.6, .radius = 5},
        {.name = "redTriangle", .graphic = "RedTriangle", .scale = 0.6, .radius = 7, .spin = 0.04, .score = 15},
        {.name = "redHexagon", .graphic = "RedHexagon", .scale = 0.6, .radius = 13, .spin = 0.025, .score = 20},
        {.name = "redBall", .graphic = "RedBall", .scale = 0.6, .radius = 11, .spin = 0.04, .pulsate = true, .score = 30},
        {.name = "redCluster", .graphic = "RedCluster", .scale = 0.6, .radius = 13, .spin = 0.05, .score = 40},
        {.name = "redShuriken", .graphic = "RedShuriken", .scale = 0.6, .radius = 6, .spin = 0.12},
        {.name = "redHuge", .graphic = "HugeRed", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50},
        {.name = "redGiga", .graphic = "RedGiga", .scale = 0.6, .radius = 40, .pulsate = true, .score = 75},
        {.name = "redBall2", .graphic = "RedBall2", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "pinkHeart", .graphic = "PinkHeart", .scale = 0.6, .radius = 5.5},
        {.name = "smallFlower", .graphic = "FlowerSmall", .scale = 0.6, .radius = 4, .spin = 0.05},
        {.name = "flower", .graphic = "Flower", .scale = 0.6, .radius = 10, .spin = 0.04, .score = 15},
        {.name = "flower2", .graphic = "Flower2", .scale = 0.6, .radius = 7, .spin = 0.03, .score = 15},
        {.name = "flower3", .graphic = "Flower3", .scale = 0.6, .radius = 10, .spin = 0.02, .score = 15},
        {.name = "flower4", .graphic = "Flower3", .scale = 0.6, .radius = 10, .spin = 0.02, .score = 15, .space = 80},
        {.name = "pinkDot", .graphic = "PinkDot", .scale = 0.6, .radius = 4},
        {.name = "purpleDot", .graphic = "PurpleDot", .scale = 0.6, .radius = 4},
        {.name = "purpleLong", .graphic = "PurpleLong", .scale = 0.7, .radius = 5, .space = 20},
        {.name = "pinkBall", .graphic = "PinkBall", .scale = 0.6, .radius = 11, .spin = 0.03, .pulsate = true, .score = 30},
        {.name = "pinkBall2", .graphic = "PinkBall2", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "purpleBall", .graphic = "PurpleBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "crystalSmall", .graphic = "CrystalSmall", .scale = 0.5, .radius = 4.5, .pulsate = true},
        {.name = "crystalBig", .graphic = "CrystalBig", .scale = 0.5, .radius = 6, .pulsate = true, .score = 15},
        {.name = "crystalBig2", .graphic = "CrystalBig", .scale = 0.5, .radius = 6, .pulsate = true, .score = 15, .space = 120},
        {.name = "bluethunder", .graphic = "Thunderbolt2", .scale = 0.5, .radius = 6},
        {.name = "blueDot", .graphic = "BlueDot", .scale = 0.6, .radius = 4},
        {.name = "blueDot2", .graphic = "BlueDot", .scale = 0.6, .radius = 4, .space = 80},
        {.name = "blueBall", .graphic = "BlueBall", .scale = 0.6, .radius = 11, .pulsate = true, .score = 30},
        {.name = "waterDrop", .graphic = "WaterDrop", .scale = 0.6, .radius = 6},
        {.name = "snowflake", .graphic = "Snowflake", .scale = 0.6, .radius = 6, .spin = 0.04},
        {.name = "snowflake2", .graphic = "Snowflake2", .scale = 0.6, .radius = 6, .spin = 0.05},
        {.name = "icicle", .graphic = "Icicle", .scale = 0.6, .radius = 5.5},
        {.name = "blueSword", .graphic = "BlueSword", .scale = 0.55, .radius = 6},
        {.name = "blueWave", .graphic = "BlueWave", .scale = 0.6, .radius = 8, .score = 15},
        {.name = "blueWave2", .graphic = "BlueWave2", .scale = 0.6, .radius = 11, .score = 15},
        {.name = "blueHuge", .graphic = "HugeBlue", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50},
        {.name = "blueHuge2", .graphic = "HugeBlue", .scale = 0.6, .radius = 24, .spin = 0.03, .pulsate = true, .score = 50, .space = 999},
        {.name = "blueRing", .graphic = "BlueRing", .scale = 0.6, .radius = 15, .score = 25},
        {.name = "snowflakeBig", .graphic = "SnowflakeBig", .scale = 0.6, .radius = 9, .spin = 0.03},
        {.name = "snowflakeBig2", .graphic = "SnowflakeBig2", .scale = 0.6, .radius = 9, .spin = 0.02},
        {.name = "icicleBig", .graphic = "IcicleBig", .scale = 0.6, .radius = 10, .spin = 0.1},
        {.name = "blueSquare", .graphic = "BlueSquare", .scale = 0.6, .radius = 6},
        {.name = "blueTriangle", .graphic = "BlueTriangle", .scale = 0.6, .radius = 7, .spin = 0.06, .score = 15},
        {.name = "blueHexagon", .graphic = "BlueHexagon", .scale = 0.6, .radius = 11, .spin = 0.04, .score = 20},
    };
    // clang-format on

    static constexpr const ProjectileType& sword = table[0];
    static constexpr const ProjectileType& sword2 = table[1];
    static constexpr const ProjectileType& sword4 = table[2];
    static constexpr const ProjectileType& sword5 = table[3];
    static constexpr const ProjectileType& zelvOrange = table[4];
    static constexpr const ProjectileType& zelvWhite = table[5];
    static constexpr const ProjectileType& zelvBall = table[6];
    static constexpr const ProjectileType& zelvBall2 = table[7];
    static constexpr const ProjectileType& zelvBall3 = table[8];
    static constexpr const ProjectileType& kestorBullet = table[9];
    static constexpr const ProjectileType& kestorLazor = table[10];
    static constexpr const ProjectileType& kestorCluster = table[11];
    static constexpr const ProjectileType& kestorAim = table[12];
    static constexpr const ProjectileType& arrow = table[13];
    static constexpr const ProjectileType& imriLeaf = table[14];
    static constexpr const ProjectileType& imriLeafBig = table[15];
    static constexpr const ProjectileType& imriAim = table[16];
    static constexpr const ProjectileType& tumbStar = table[17];
    static constexpr const ProjectileType& tumbStar2 = table[18];
    static constexpr const ProjectileType& tumbStarMedium = table[19];
    static constexpr const ProjectileType& tumbStarBig = table[20];
    static constexpr const ProjectileType& tumbStarBig2 = table[21];
    static constexpr const ProjectileType& knife = table[22];
    static constexpr const ProjectileType& knife2 = table[23];
    static constexpr const ProjectileType& dryFlame = table[24];
    static constexpr const ProjectileType& dryFlame2 = table[25];
    static constexpr const ProjectileType& sword3 = table[26];
    static constexpr const ProjectileType& carrotBunny = table[27];
    static constexpr const ProjectileType& fireBunny = table[28];
    static constexpr const ProjectileType& ballBunny = table[29];
    static constexpr const ProjectileType& quorlFire = table[30];
    static constexpr const ProjectileType& quorlNote = table[31];
    static constexpr const ProjectileType& quorlNote2 = table[32];
    static constexpr const ProjectileType& quorlAim = table[33];
    static constexpr const ProjectileType& shieldShot = table[34];
    static constexpr const ProjectileType& emptyBullet = table[35];
    static constexpr const ProjectileType& emptyBulletBig = table[36];
    static constexpr const ProjectileType& emptyBulletBig2 = table[37];
    static constexpr const ProjectileType& emptyBulletBig3 = table[38];
    static constexpr const ProjectileType& whiteDot = table[39];
    static constexpr const ProjectileType& whiteWeb = table[40];
    static constexpr const ProjectileType& paleDot = table[41];
    static constexpr const ProjectileType& paleBall = table[42];
    static constexpr const ProjectileType& rainbowBall = table[43];
    static constexpr const ProjectileType& whiteGlow = table[44];
    static constexpr const ProjectileType& cactus = table[45];
    static constexpr const ProjectileType& snowflakeWhite = table[46];
    static constexpr const ProjectileType& snowflakeWhite2 = table[47];
    static constexpr const ProjectileType& feather = table[48];
    static constexpr const ProjectileType& rainbowDots = table[49];
    static constexpr const ProjectileType& wind = table[50];
    static constexpr const ProjectileType& greenThorn = table[51];
    static constexpr const ProjectileType& greenLong = table[52];
    static constexpr const ProjectileType& greenDot = table[53];
    static constexpr const ProjectileType& greenBall = table[54];
    static constexpr const ProjectileType& greenGlow = table[55];
    static constexpr const ProjectileType& greenOrbit = table[56];
    static constexpr const ProjectileType& leaf = table[57];
    static constexpr const ProjectileType& bigLeaf = table[58];
    static constexpr const ProjectileType& lilypad = table[59];
    static constexpr const ProjectileType& clover = table[60];
    static constexpr const ProjectileType& redCoralBig = table[61];
    static constexpr const ProjectileType& paleCoralBig = table[62];
    static constexpr const ProjectileType& redCoral = table[63];
    static constexpr const ProjectileType& paleCoral = table[64];
    static constexpr const ProjectileType& pinkCoral = table[65];
    static constexpr const ProjectileType& greenCoral = table[66];
    static constexpr const ProjectileType& blueCoral = table[67];
    static constexpr const ProjectileType& topazSmall = table[68];
    static constexpr const ProjectileType& topazBig = table[69];
    static constexpr const ProjectileType& yellowthunder = table[70];
    static constexpr const ProjectileType& spore = table[71];
    static constexpr const ProjectileType& yellowDot = table[72];
    static constexpr const ProjectileType& yellowSquare = table[73];
    static constexpr const ProjectileType& yellowRectangle = table[74];
    static constexpr const ProjectileType& yellowTriangle = table[75];
    static constexpr const ProjectileType& yellowHexagon = table[76];
    static constexpr const ProjectileType& yellowHuge = table[77];
    static constexpr const ProjectileType& yellowBall = table[78];
    static constexpr const ProjectileType& yellowBall2 = table[79];
    static constexpr const ProjectileType& yellowSword = table[80];
    static constexpr const ProjectileType& yellowShuriken = table[81];
    static constexpr const ProjectileType& yellowThorn = table[82];
    static constexpr const ProjectileType& yellowWeb = table[83];
    static constexpr const ProjectileType& yellowRing = table[84];
    static constexpr const ProjectileType& yellowStar = table[85];
    static constexpr const ProjectileType& yellowStar2 = table[86];
    static constexpr const ProjectileType& paleStar = table[87];
    static constexpr const ProjectileType& yellowStarBig = table[88];
    static constexpr const ProjectileType& yellowStarBig2 = table[89];
    static constexpr const ProjectileType& paleStarBig = table[90];
    static constexpr const ProjectileType& paleStarBig2 = table[91];
    static constexpr const ProjectileType& orangeBall = table[92];
    static constexpr const ProjectileType& orangeBallGlow = table[93];
    static constexpr const ProjectileType& orangeBallGlow2 = table[94];
    static constexpr const ProjectileType& orangeThorn = table[95];
    static constexpr const ProjectileType& orangeLeaf = table[96];
    static constexpr const ProjectileType& orangeDot = table[97];
    static constexpr const ProjectileType& orangeDot2 = table[98];
    static constexpr const ProjectileType& orangeDot3 = table[99];
    static constexpr const ProjectileType& carrot = table[100];
    static constexpr const ProjectileType& orangeLong = table[101];
    static constexpr const ProjectileType& orangeWave = table[102];
    static constexpr const ProjectileType& orangeWave2 = table[103];
    static constexpr const ProjectileType& orangeDiamond = table[104];
    static constexpr const ProjectileType& orangeHuge = table[105];
    static constexpr const ProjectileType& orangeHuge2 = table[106];
    static constexpr const ProjectileType& orangeHuge3 = table[107];
    static constexpr const ProjectileType& fireball = table[108];
    static constexpr const ProjectileType& bigFireball = table[109];
    static constexpr const ProjectileType& orangeBigLeaf = table[110];
    static constexpr const ProjectileType& orangeGiga = table[111];
    static constexpr const ProjectileType& rubySmall = table[112];
    static constexpr const ProjectileType& rubyBig = table[113];
    static constexpr const ProjectileType& redHeart = table[114];
    static constexpr const ProjectileType& redDot = table[115];
    static constexpr const ProjectileType& redWeb = table[116];
    static constexpr const ProjectileType& redLong = table[117];
    static constexpr const ProjectileType& redDiamond = table[118];
    static constexpr const ProjectileType& redGlow = table[119];
    static constexpr const ProjectileType& redWave = table[120];
    static constexpr const ProjectileType& redWave2 = table[121];
    static constexpr const ProjectileType& redOrbit = table[122];
    static constexpr const ProjectileType& redThorn = table[123];
    static constexpr const ProjectileType& redSquare = table[124];
    static constexpr const ProjectileType& redRectangle = table[125];
    static constexpr const ProjectileType& redTriangle = table[126];
    static constexpr const ProjectileType& redHexagon = table[127];
    static constexpr const ProjectileType& redBall = table[128];
    static constexpr const ProjectileType& redCluster = table[129];
    static constexpr const ProjectileType& redShuriken = table[130];
    static constexpr const ProjectileType& redHuge = table[131];
    static constexpr const ProjectileType& redGiga = table[132];
    static constexpr const ProjectileType& redBall2 = table[133];
    static constexpr const ProjectileType& pinkHeart = table[134];
    static constexpr const ProjectileType& smallFlower = table[135];
    static constexpr const ProjectileType& flower = table[136];
    static constexpr const ProjectileType& flower2 = table[137];
    static constexpr const ProjectileType& flower3 = table[138];
    static constexpr const ProjectileType& flower4 = table[139];
    static constexpr const ProjectileType& pinkDot = table[140];
    static constexpr const ProjectileType& purpleDot = table[141];
    static constexpr const ProjectileType& purpleLong = table[142];
    static constexpr const ProjectileType& pinkBall = table[143];
    static constexpr const ProjectileType& pinkBall2 = table[144];
    static constexpr const ProjectileType& purpleBall = table[145];
    static constexpr const ProjectileType& crystalSmall = table[146];
    static constexpr const ProjectileType& crystalBig = table[147];
    static constexpr const ProjectileType& crystalBig2 = table[148];
    static constexpr const ProjectileType& bluethunder = table[149];
    static constexpr const ProjectileType& blueDot = table[150];
    static constexpr const ProjectileType& blueDot2 = table[151];
    static constexpr const ProjectileType& blueBall = table[152];
    static constexpr const ProjectileType& waterDrop = table[153];
    static constexpr const ProjectileType& snowflake = table[154];
    static constexpr const ProjectileType& snowflake2 = table[155];
    static constexpr const ProjectileType& icicle = table[156];
    static constexpr const ProjectileType& blueSword = table[157];
    static constexpr const ProjectileType& blueWave = table[158];
    static constexpr const ProjectileType& blueWave2 = table[159];
    static constexpr const ProjectileType& blueHuge = table[160];
    static constexpr const ProjectileType& blueHuge2 = table[161];
    static constexpr const ProjectileType& blueRing = table[162];
    static constexpr const ProjectileType& snowflakeBig = table[163];
    static constexpr const ProjectileType& snowflakeBig2 = table[164];
    static constexpr const ProjectileType& icicleBig = table[165];
    static constexpr const ProjectileType& blueSquare = table[166];
    static constexpr const ProjectileType& blueTriangle = table[167];
    static constexpr const ProjectileType& blueHexagon = table[168];

    static std::span<const ProjectileType> shotRecords() { return {table, SHOT_RECORDS}; }
    static std::span<const ProjectileType> bulletRecords() {
        return {table + SHOT_RECORDS, RECORDS - SHOT_RECORDS};
    }

    // Nothing to set up: the records are constant.
    static void init() {}

    // age mod 5 for the 5-step pulse of pulsing projectiles (a floor instead of fmod: this runs for
    // thousands of bullets a frame and only sizes a picture).
    static double pulsePhase(double age) {
        double r = age - 5.0 * static_cast<double>(static_cast<long long>(age / 5.0));
        if (r < 0) r += 5.0;
        if (r >= 5.0) r -= 5.0;
        return r;
    }

    // Stock behaviours.
    static void orbit(Bullet& b, BehaviorParams& p);
    static void leafBomb(Bullet& b, BehaviorParams& p);
    static void plasmaFire(Bullet& b, BehaviorParams& p);
    static void swordBounce(Bullet& b, BehaviorParams& p);
    static void icicleBounce(Bullet& b, BehaviorParams& p);
    static void slowdown(Bullet& b, BehaviorParams& p);
    static void explode(Bullet& b, BehaviorParams& p);
    static void gravity(Bullet& b, BehaviorParams& p);
    static void chase(Bullet& b, BehaviorParams& p);
    static void doNothing(Bullet& b, BehaviorParams& p);
    static void speedBursts(Bullet& b, BehaviorParams& p);
    // count bullets of the record from the bullet at random angles, speeds 1.5 to 3.5.
    static void bulletExplosion(Bullet& b, int count, const ProjectileType& type);
    static void setXYspeed(Bullet& b);
    static void explode2(Bullet& b, BehaviorParams& p);
    static void explode3(Bullet& b, BehaviorParams& p);
    static void sway(Bullet& b, BehaviorParams& p);
    static void swayY(Bullet& b, BehaviorParams& p);
    static void curve(Bullet& b, BehaviorParams& p);
    static void curveOut(Bullet& b, BehaviorParams& p);
    static void whirlpool(Bullet& b, BehaviorParams& p);
    static void sCurve(Bullet& b, BehaviorParams& p);
    static void splitInTwo(Bullet& b, BehaviorParams& p);
    static void wallBounceOnce(Bullet& b, BehaviorParams& p);
};
